; Shifts and rotates: SHL, SHR, SAR, SHLW, SHRW, SARW by 1..15, ROL, ROR,
; ROLC, RORC and ROLWC. CY receives the last bit shifted out; Z and AC are
; left alone (Z is kept at 1 throughout).

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        mov     psw, #0x46
        movw    ax, #0x8100
        shl     a, 1
        mov     0xfff02, #1
; CHECK: dump 1: ax=0200 {{.*}} z=1 ac=0 cy=1
        shl     a, 7
        mov     0xfff02, #2
; CHECK: dump 2: ax=0000 {{.*}} z=1 ac=0 cy=1
        movw    bc, #0x4001
        shl     b, 2
        shl     c, 3
        mov     0xfff02, #3
; CHECK: dump 3: ax=0000 bc=0008 {{.*}} z=1 ac=0 cy=0
        mov     a, #0x81
        shr     a, 1
        mov     0xfff02, #4
; CHECK: dump 4: ax=4000 {{.*}} cy=1
        shr     a, 7
        mov     0xfff02, #5
; CHECK: dump 5: ax=0000 {{.*}} cy=1
        mov     a, #0x84
        sar     a, 2
        mov     0xfff02, #6
; CHECK: dump 6: ax=e100 {{.*}} cy=0
        sar     a, 1
        mov     0xfff02, #7
; CHECK: dump 7: ax=f000 {{.*}} cy=1
        movw    ax, #0x8001
        shlw    ax, 1
        movw    bc, #0x00ff
        shlw    bc, 8
        mov     0xfff02, #8
; CHECK: dump 8: ax=0002 bc=ff00 {{.*}} cy=0
        shlw    bc, 1
        mov     0xfff02, #9
; CHECK: dump 9: ax=0002 bc=fe00 {{.*}} cy=1
        movw    ax, #0x8001
        shrw    ax, 1
        mov     0xfff02, #10
; CHECK: dump 10: ax=4000 {{.*}} cy=1
        shrw    ax, 15
        mov     0xfff02, #11
; CHECK: dump 11: ax=0000 {{.*}} cy=1
        movw    ax, #0x8000
        sarw    ax, 15
        mov     0xfff02, #12
; CHECK: dump 12: ax=ffff {{.*}} cy=0
        movw    ax, #0x8003
        sarw    ax, 2
        mov     0xfff02, #13
; CHECK: dump 13: ax=e000 {{.*}} cy=1
        ; Rotates.
        clr1    cy
        mov     a, #0x81
        rol     a, 1
        mov     0xfff02, #14
; CHECK: dump 14: ax=0300 {{.*}} cy=1
        clr1    cy
        mov     a, #0x01
        ror     a, 1
        mov     0xfff02, #15
; CHECK: dump 15: ax=8000 {{.*}} cy=1
        clr1    cy
        rolc    a, 1
        mov     0xfff02, #16
; CHECK: dump 16: ax=0000 {{.*}} cy=1
        rolc    a, 1
        mov     0xfff02, #17
; CHECK: dump 17: ax=0100 {{.*}} cy=0
        set1    cy
        mov     a, #0x02
        rorc    a, 1
        mov     0xfff02, #18
; CHECK: dump 18: ax=8100 {{.*}} cy=0
        set1    cy
        movw    ax, #0x8000
        rolwc   ax, 1
        movw    bc, #0x4000
        rolwc   bc, 1
        mov     0xfff02, #19
; CHECK: dump 19: ax=0001 bc=8001 {{.*}} z=1 ac=0 cy=0
        mov     0xfff01, #0
