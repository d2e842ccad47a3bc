; Code in RAM runs, and a store into an instruction that has already run is
; seen the next time it runs (decoded instructions are not stale).

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        movw    ax, #0
        call    !!ramcode
        mov     x, a
        mov     !ramcode+1, #7
        call    !!ramcode
        mov     0xfff02, #1
; CHECK: dump 1: ax=0705
        ; Overwrite the first byte: MOV A, #byte becomes MOV X, #byte.
        mov     !ramcode, #0x50
        mov     a, #0
        call    !!ramcode
        mov     0xfff02, #2
; CHECK: dump 2: ax=0007
        mov     0xfff01, #0

        .data
ramcode:
        mov     a, #5
        ret
