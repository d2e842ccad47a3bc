; INC and DEC (Z and AC change, CY is kept), CLRB/ONEB/CLRW/ONEW (no flags)
; and CMP0 (Z from the value, AC and CY cleared), on registers and memory.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        movw    ax, #0x0f00
        set1    cy
        inc     a
        mov     0xfff02, #1
; CHECK: dump 1: ax=1000 {{.*}} z=0 ac=1 cy=1
        mov     a, #0xff
        inc     a
        mov     0xfff02, #2
; CHECK: dump 2: ax=0000 {{.*}} z=1 ac=1 cy=1
        dec     a
        mov     0xfff02, #3
; CHECK: dump 3: ax=ff00 {{.*}} z=0 ac=1 cy=1
        clr1    cy
        movw    bc, #0x0201
        dec     c
        inc     b
        mov     0xfff02, #4
; CHECK: dump 4: ax=ff00 bc=0300 {{.*}} z=0 ac=0 cy=0
        dec     c
        mov     0xfff02, #5
; CHECK: dump 5: ax=ff00 bc=03ff {{.*}} z=0 ac=1 cy=0
        ; Memory: short direct, !addr16, [HL+byte] and ES:!addr16.
        mov     0xffe20, #0x0f
        inc     0xffe20
        inc     !var
        movw    hl, #var
        dec     [hl+1]
        mov     es, #0x0f
        inc     es:!var
        mov     a, 0xffe20
        mov     x, a
        mov     a, !var
        mov     c, a
        mov     a, [hl+1]
        mov     b, a
        mov     0xfff02, #6
; CHECK: dump 6: ax=ff10 bc=ff81 {{.*}} z=0 ac=0 cy=0
        ; Clears and ones keep the flags.
        set1    cy
        clrb    a
        oneb    x
        oneb    !var
        clrb    0xffe20
        movw    bc, #0x1234
        clrw    bc
        mov     0xfff02, #7
; CHECK: dump 7: ax=0001 bc=0000 {{.*}} z=0 ac=0 cy=1
        onew    ax
        onew    bc
        mov     0xfff02, #8
; CHECK: dump 8: ax=0001 bc=0001 {{.*}} cy=1
        clrw    ax
        mov     a, !var
        mov     x, a
        mov     a, 0xffe20
        mov     0xfff02, #9
; CHECK: dump 9: ax=0001 {{.*}} z=0 ac=0 cy=1
        ; CMP0 clears CY and AC.
        cmp0    a
        mov     0xfff02, #10
; CHECK: dump 10: {{.*}} z=1 ac=0 cy=0
        set1    cy
        cmp0    x
        mov     0xfff02, #11
; CHECK: dump 11: {{.*}} z=0 ac=0 cy=0
        cmp0    0xffe20
        mov     0xfff02, #12
; CHECK: dump 12: {{.*}} z=1 ac=0 cy=0
        cmp0    !var
        mov     0xfff02, #13
; CHECK: dump 13: {{.*}} z=0 ac=0 cy=0
        cmp0    es:!zero
        mov     0xfff02, #14
; CHECK: dump 14: {{.*}} z=1 ac=0 cy=0
        mov     0xfff01, #0

        .data
var:    .byte   0x7f, 0x00
zero:   .byte   0
