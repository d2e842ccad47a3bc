; Bit operations: SET1, CLR1, MOV1, AND1, OR1, XOR1 and NOT1 on A, another
; register, short direct and SFR addresses, PSW, !addr16, [HL] and the ES
; forms. Only CY (or the addressed bit) changes.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim --dump-mem=0xfff20:1 %t.elf 2>&1 | FileCheck %s

        .text
        .globl  _main
_main:
        mov     psw, #0x06
        movw    ax, #0
        set1    a.3
        set1    a.7
        clr1    a.3
        movw    bc, #0
        set1    b.5
        set1    c.0
        mov     0xfff02, #1
; CHECK: dump 1: ax=8000 bc=2001 {{.*}} z=0 ac=0 cy=0
        mov     0xffe20, #0
        set1    0xffe20.0
        set1    0xffe20.6
        clr1    0xffe20.0
        mov     a, 0xffe20
        set1    0xfff20.2
        set1    0xfff20.4
        clr1    0xfff20.4
        mov     0xfff02, #2
; CHECK: dump 2: ax=4000 {{.*}} z=0 ac=0 cy=0
        ; PSW bits are the flags.
        set1    psw.0
        set1    psw.6
        mov     0xfff02, #3
; CHECK: dump 3: {{.*}} z=1 ac=0 cy=1
        clr1    psw.6
        clr1    cy
        mov     0xfff02, #4
; CHECK: dump 4: {{.*}} z=0 ac=0 cy=0
        ; !addr16, [HL] and their ES forms.
        set1    !var.4
        clr1    !var.0
        movw    hl, #var
        set1    [hl].7
        clr1    [hl].4
        mov     es, #0x0f
        set1    es:!var.0
        set1    es:[hl].1
        clr1    es:!var.7
        mov     a, !var
        mov     0xfff02, #5
; CHECK: dump 5: ax=0300 {{.*}}
        ; MOV1 between CY and bits.
        mov     a, #0x80
        mov1    cy, a.7
        mov1    a.0, cy
        mov     0xfff02, #6
; CHECK: dump 6: ax=8100 {{.*}} cy=1
        clr1    cy
        mov1    0xffe20.6, cy
        mov1    cy, [hl].0
        mov1    [hl].2, cy
        mov1    cy, b.5
        mov1    es:[hl].3, cy
        mov1    cy, 0xfff20.2
        mov1    psw.6, cy
        mov     a, 0xffe20
        mov     x, a
        mov     a, [hl]
        mov     0xfff02, #7
; CHECK: dump 7: ax=0f00 {{.*}} z=1 ac=0 cy=1
        ; AND1, OR1, XOR1, NOT1.
        mov     a, #0x81
        and1    cy, a.1
        mov     0xfff02, #8
; CHECK: dump 8: {{.*}} cy=0
        or1     cy, [hl].1
        mov     0xfff02, #9
; CHECK: dump 9: {{.*}} cy=1
        xor1    cy, 0xffe20.6
        mov     0xfff02, #10
; CHECK: dump 10: {{.*}} cy=1
        and1    cy, es:[hl].2
        xor1    cy, a.0
        mov     0xfff02, #11
; CHECK: dump 11: {{.*}} cy=0
        not1    cy
        mov     0xfff02, #12
; CHECK: dump 12: {{.*}} cy=1
        or1     cy, psw.4
        and1    cy, 0xfff20.4
        mov     0xfff02, #13
; CHECK: dump 13: {{.*}} z=1 ac=0 cy=0
        mov     0xfff01, #0
; CHECK: mem 0xfff20: 04

        .data
var:    .byte   0x01
