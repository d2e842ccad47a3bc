; 16-bit arithmetic: ADDW, SUBW and CMPW with Z and CY, each addressing
; form, SP adjustment, INCW/DECW (which keep the flags), and signed compares
; made from unsigned ones by flipping the sign bits.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        movw    ax, #0x1234
        movw    bc, #0x1111
        addw    ax, bc
        mov     0xfff02, #1
; CHECK: dump 1: ax=2345 bc=1111 {{.*}} z=0 ac=0 cy=0
        movw    ax, #0xffff
        addw    ax, #1
        mov     0xfff02, #2
; CHECK: dump 2: ax=0000 {{.*}} z=1 ac=1 cy=1
        movw    ax, #0x8000
        movw    de, #0x8000
        addw    ax, de
        mov     0xfff02, #3
; CHECK: dump 3: ax=0000 bc=1111 de=8000 {{.*}} z=1 ac=0 cy=1
        movw    ax, #0x1000
        subw    ax, #1
        mov     0xfff02, #4
; CHECK: dump 4: ax=0fff {{.*}} z=0 ac=1 cy=0
        movw    ax, #1
        movw    hl, #2
        subw    ax, hl
        mov     0xfff02, #5
; CHECK: dump 5: ax=ffff {{.*}} hl=0002 z=0 ac=1 cy=1
        movw    ax, #0x1234
        cmpw    ax, #0x1234
        mov     0xfff02, #6
; CHECK: dump 6: ax=1234 {{.*}} z=1 ac=0 cy=0
        movw    bc, #0x1235
        cmpw    ax, bc
        mov     0xfff02, #7
; CHECK: dump 7: ax=1234 bc=1235 {{.*}} z=0 ac=1 cy=1
        ; Memory operands: !addr16, [HL+byte], a short direct word and
        ; ES:!addr16.
        movw    ax, #0x0102
        movw    0xffe20, ax
        movw    ax, #0x1000
        addw    ax, !wvar
        movw    hl, #wvar
        addw    ax, [hl+2]
        subw    ax, 0xffe20
        mov     0xfff02, #8
; CHECK: dump 8: ax=9f30 {{.*}} z=0 {{.*}} cy=0
        mov     es, #0x0f
        cmpw    ax, es:!wvar3
        mov     0xfff02, #9
; CHECK: dump 9: ax=9f30 {{.*}} z=1 ac=0 cy=0
        cmpw    ax, [hl+2]
        mov     0xfff02, #10
; CHECK: dump 10: ax=9f30 {{.*}} z=0 ac=1 cy=0
        ; Signed compare of -2 and 1: unsigned, -2 is the larger (CY 0); with
        ; both sign bits flipped the unsigned compare gives the signed order.
        movw    ax, #0xfffe
        movw    bc, #0x0001
        cmpw    ax, bc
        mov     0xfff02, #11
; CHECK: dump 11: ax=fffe bc=0001 {{.*}} cy=0
        xor     a, #0x80
        xch     a, b
        xor     a, #0x80
        xch     a, b
        cmpw    ax, bc
        mov     0xfff02, #12
; CHECK: dump 12: ax=7ffe bc=8001 {{.*}} z=0 {{.*}} cy=1
        ; The same for bytes: -123 < 16.
        mov     a, #0x85
        xor     a, #0x80
        cmp     a, #0x90
        mov     0xfff02, #13
; CHECK: dump 13: ax=05fe {{.*}} z=0 ac=0 cy=1
        ; SP moves by ADDW/SUBW SP, #byte without touching the flags.
        set1    cy
        subw    sp, #6
        mov     0xfff02, #14
; CHECK: dump 14: {{.*}} cy=1 rb=0 sp=fe16
        addw    sp, #6
        movw    ax, sp
        mov     0xfff02, #15
; CHECK: dump 15: ax=fe1c {{.*}} cy=1 rb=0 sp=fe1c
        ; INCW and DECW wrap and keep the flags.
        clr1    cy
        movw    ax, #0xffff
        incw    ax
        movw    bc, #0
        decw    bc
        mov     0xfff02, #16
; CHECK: dump 16: ax=0000 bc=ffff {{.*}} z=0 ac=0 cy=0
        incw    0xffe20
        incw    !wvar
        incw    [hl+2]
        decw    [hl+2]
        decw    [hl+2]
        movw    ax, 0xffe20
        movw    bc, !wvar
        movw    de, !wvar2
        mov     0xfff02, #17
; CHECK: dump 17: ax=0103 bc=4001 de=5031 {{.*}} z=0 ac=0 cy=0
        mov     0xfff01, #0

        .data
        .p2align 1
wvar:   .short  0x4000
wvar2:  .short  0x5032
wvar3:  .short  0x9f30
