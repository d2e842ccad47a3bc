; 8-bit arithmetic and logic: the result and the Z, AC and CY flags of ADD,
; ADDC, SUB, SUBC, AND, OR, XOR and CMP, through each addressing form. Each
; case ends by writing its number to the check-point port, which prints the
; registers and flags of the selected bank.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        ; ADD: carry out of bit 3 sets AC.
        movw    ax, #0x3a00
        movw    bc, #0x0700
        add     a, b
        mov     0xfff02, #1
; CHECK: dump 1: ax=4100 bc=0700 {{.*}} z=0 ac=1 cy=0
        ; ADD: carry out of bit 7 sets CY.
        movw    ax, #0xf0f0
        add     a, x
        mov     0xfff02, #2
; CHECK: dump 2: ax=e0f0 {{.*}} z=0 ac=0 cy=1
        ; ADD: a zero result with carry.
        movw    ax, #0x8000
        add     a, #0x80
        mov     0xfff02, #3
; CHECK: dump 3: ax=0000 {{.*}} z=1 ac=0 cy=1
        ; ADDC adds the carry, also into the half-carry.
        set1    cy
        movw    ax, #0x0f00
        addc    a, #0
        mov     0xfff02, #4
; CHECK: dump 4: ax=1000 {{.*}} z=0 ac=1 cy=0
        ; SUB: borrow from bit 4 sets AC only.
        movw    ax, #0x1000
        sub     a, #1
        mov     0xfff02, #5
; CHECK: dump 5: ax=0f00 {{.*}} z=0 ac=1 cy=0
        ; SUB: a borrow out of bit 7 sets CY.
        movw    ax, #0x0500
        sub     a, #6
        mov     0xfff02, #6
; CHECK: dump 6: ax=ff00 {{.*}} z=0 ac=1 cy=1
        ; SUBC subtracts the borrow.
        set1    cy
        movw    ax, #0x0500
        subc    a, #5
        mov     0xfff02, #7
; CHECK: dump 7: ax=ff00 {{.*}} z=0 ac=1 cy=1
        clr1    cy
        movw    ax, #0x0505
        subc    a, x
        mov     0xfff02, #8
; CHECK: dump 8: ax=0005 {{.*}} z=1 ac=0 cy=0
        ; AND, OR and XOR set Z and leave AC and CY alone.
        set1    cy
        movw    ax, #0xf00f
        and     a, #0x0f
        mov     0xfff02, #9
; CHECK: dump 9: ax=000f {{.*}} z=1 ac=0 cy=1
        movw    ax, #0x1200
        or      a, #0x34
        mov     0xfff02, #10
; CHECK: dump 10: ax=3600 {{.*}} z=0 ac=0 cy=1
        movw    ax, #0x5555
        xor     a, x
        mov     0xfff02, #11
; CHECK: dump 11: ax=0055 {{.*}} z=1 ac=0 cy=1
        ; CMP sets the flags of a subtraction and keeps A.
        movw    ax, #0x4000
        cmp     a, #0x41
        mov     0xfff02, #12
; CHECK: dump 12: ax=4000 {{.*}} z=0 ac=1 cy=1
        cmp     a, #0x40
        mov     0xfff02, #13
; CHECK: dump 13: ax=4000 {{.*}} z=1 ac=0 cy=0
        movw    bc, #0x3f00
        cmp     a, b
        mov     0xfff02, #14
; CHECK: dump 14: ax=4000 bc=3f00 {{.*}} z=0 ac=1 cy=0
        ; Register destinations other than A.
        movw    bc, #0x2010
        movw    ax, #0x0100
        add     c, a
        sub     b, a
        mov     0xfff02, #15
; CHECK: dump 15: ax=0100 bc=1f11 {{.*}} z=0 ac=1 cy=0
        ; Short direct operands, as source and as destination.
        mov     0xffe20, #0x7f
        add     0xffe20, #1
        mov     0xfff02, #16
; CHECK: dump 16: {{.*}} z=0 ac=1 cy=0
        movw    ax, #0x0100
        add     a, 0xffe20
        mov     0xfff02, #17
; CHECK: dump 17: ax=8100 {{.*}} z=0 ac=0 cy=0
        ; !addr16 and ES:!addr16 operands read initialised data in RAM.
        movw    ax, #0x1100
        add     a, !var
        mov     es, #0x0f
        sub     a, es:!var
        mov     0xfff02, #18
; CHECK: dump 18: ax=1100 {{.*}} z=0 ac=0 cy=0
        ; [HL], [HL+byte], [HL+B] and [HL+C] operands.
        movw    hl, #table
        movw    bc, #0x0301
        movw    ax, #0
        add     a, [hl]
        add     a, [hl+2]
        add     a, [hl+b]
        add     a, [hl+c]
        mov     0xfff02, #19
; CHECK: dump 19: ax=0a00 bc=0301 de={{.*}} hl=9f{{.*}} z=0 ac=0 cy=0
        ; The same forms with ES: ES 0 reaches code flash directly.
        mov     es, #0
        movw    hl, #rom
        movw    ax, #0xff00
        and     a, es:[hl]
        or      a, es:[hl+1]
        xor     a, es:[hl+b]
        cmp     a, es:[hl+c]
        mov     0xfff02, #20
; CHECK: dump 20: ax=3700 {{.*}} hl=2000 z=0 ac=0 cy=0
        ; A near address of read-only data goes through the mirror.
        movw    ax, #0
        add     a, [hl]
        add     a, [hl+1]
        mov     0xfff02, #21
; CHECK: dump 21: ax=3300 {{.*}}
        ; CMP with memory operands and an immediate.
        cmp     !var, #0x23
        mov     0xfff02, #22
; CHECK: dump 22: {{.*}} z=0 ac=1 cy=1
        cmp     0xffe20, #0x80
        mov     0xfff02, #23
; CHECK: dump 23: {{.*}} z=1 ac=0 cy=0
        mov     0xfff01, #0

        .data
var:    .byte   0x22
table:  .byte   1, 2, 3, 4, 5

        .rodata
rom:    .byte   0x30, 0x03, 0x08, 0x04
