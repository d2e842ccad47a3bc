; The README's demonstration: a program that prints a line through putchar
; and returns 3 from main; crt0 ends the run with that status.

; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/hostio.s -o %t.hostio.o
; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.hostio.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf > %t.out; test $? -eq 3
; RUN: FileCheck %s --match-full-lines < %t.out
; CHECK: Hello from RL78
; CHECK-EMPTY:

        .text
        .globl  _main
_main:
        movw    hl, #msg
1:      mov     a, [hl]
        cmp0    a
        bz      $2f
        mov     x, a
        push    hl
        call    !_putchar
        pop     hl
        incw    hl
        br      $1b
2:      movw    ax, #3
        ret

        .rodata
msg:    .asciz  "Hello from RL78\n"
