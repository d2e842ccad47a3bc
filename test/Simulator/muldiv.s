; Multiply, divide and multiply-accumulate: MULU on every core; MULHU, MULH,
; DIVHU, DIVWU, MACHU and MACH on RL78_S3 only (another core stops at the
; first of them). Division by zero gives an all-ones quotient and keeps the
; dividend as the remainder. MACR is the 32-bit register at 0xffff0.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s
; RUN: rl78-sim --mcpu=RL78_S2 %t.elf > %t.s2 2>&1; test $? -eq 121
; RUN: FileCheck --check-prefix=S2 %s < %t.s2

        .text
        .globl  _main
_main:
        mov     psw, #0x06
        movw    ax, #0xff0f
        mulu    x
        mov     0xfff02, #1
; CHECK: dump 1: ax=0ef1 {{.*}} z=0 ac=0 cy=0
; S2: dump 1: ax=0ef1
        movw    ax, #0xffff
        movw    bc, #0xffff
        mulhu
; S2-NEXT: error: instruction 'MULHU' at pc 0x{{[0-9a-f]+}} needs RL78_S3; the core is RL78_S2
        mov     0xfff02, #2
; CHECK: dump 2: ax=0001 bc=fffe
        movw    ax, #0xfffe
        movw    bc, #3
        mulh
        mov     0xfff02, #3
; CHECK: dump 3: ax=fffa bc=ffff
        movw    ax, #0x8000
        movw    bc, #0x8000
        mulh
        mov     0xfff02, #4
; CHECK: dump 4: ax=0000 bc=4000
        movw    ax, #1000
        movw    de, #7
        divhu
        mov     0xfff02, #5
; CHECK: dump 5: ax=008e bc=4000 de=0006
        movw    ax, #0x1234
        movw    de, #0
        divhu
        mov     0xfff02, #6
; CHECK: dump 6: ax=ffff bc=4000 de=1234
        movw    bc, #0x1234
        movw    ax, #0x5678
        movw    hl, #0
        movw    de, #0x1000
        divwu
        mov     0xfff02, #7
; CHECK: dump 7: ax=2345 bc=0001 de=0678 hl=0000
        movw    de, #0
        divwu
        mov     0xfff02, #8
; CHECK: dump 8: ax=ffff bc=ffff de=2345 hl=0001 z=0 ac=0 cy=0
        ; MACHU: unsigned, CY on a carry out of MACR.
        movw    ax, #0xfff0
        movw    0xffff0, ax
        movw    ax, #0xffff
        movw    0xffff2, ax
        movw    ax, #4
        movw    bc, #5
        machu
        movw    ax, 0xffff2
        movw    bc, ax
        movw    ax, 0xffff0
        mov     0xfff02, #9
; CHECK: dump 9: ax=0004 bc=0000 {{.*}} z=0 ac=0 cy=1
        ; MACH: signed, CY on overflow, AC for a negative result.
        movw    ax, #0xffff
        movw    0xffff0, ax
        movw    ax, #0x7fff
        movw    0xffff2, ax
        movw    ax, #1
        movw    bc, #1
        mach
        movw    ax, 0xffff2
        movw    bc, ax
        movw    ax, 0xffff0
        mov     0xfff02, #10
; CHECK: dump 10: ax=0000 bc=8000 {{.*}} z=0 ac=1 cy=1
        movw    ax, #0
        movw    0xffff0, ax
        movw    0xffff2, ax
        movw    ax, #0xfffe
        movw    bc, #3
        mach
        movw    ax, 0xffff2
        movw    bc, ax
        movw    ax, 0xffff0
        mov     0xfff02, #11
; CHECK: dump 11: ax=fffa bc=ffff {{.*}} z=0 ac=1 cy=0
        mov     0xfff01, #0
