; --trace prints each instruction as llvm-objdump does, with the registers
; it changed; --cycles counts clocks (a taken conditional branch costs two
; more than one not taken, a read of code flash three more); --max-steps
; stops the run. The program has its own _start, so no start-up code runs.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.o -o %t.elf
; RUN: rl78-sim --trace --cycles %t.elf 2>&1 | FileCheck %s
; RUN: llvm-objdump -d %t.elf | FileCheck --check-prefix=OBJDUMP %s
; RUN: rl78-sim --trace --max-steps=3 %t.elf > %t.steps 2>&1; test $? -eq 124
; RUN: FileCheck --check-prefix=STEPS %s < %t.steps

        .text
        .globl  _start
_start:
        movw    sp, #0xfe20
; CHECK:      0x02000: movw sp, #65056              sp=0xfe20
; OBJDUMP:    2000: cb f8 20 fe  movw sp, #65056
        movw    ax, #1
; CHECK-NEXT: 0x02004: movw ax, #1                  x=0x01
        addw    ax, #0xffff
; CHECK-NEXT: 0x02007: addw ax, #65535              x=0x00 psw=0x57 (z=1 ac=1 cy=1)
        bnz     $.+2
; CHECK-NEXT: 0x0200a: bnz $0x0{{$}}
        bz      $1f
; CHECK-NEXT: 0x0200c: bz $0x1{{$}}
        nop
1:      sel     rb2
; CHECK-NEXT: 0x0200f: sel rb2                      psw=0x77 (z=1 ac=1 cy=1)
        mov     x, #7
; CHECK-NEXT: 0x02011: mov x, #7                    x=0x07
        sel     rb0
; CHECK-NEXT: 0x02013: sel rb0                      psw=0x57 (z=1 ac=1 cy=1)
        mov     0xffee8, #9
; CHECK-NEXT: 0x02015: mov 0xffee8, #9              rb2.x=0x09
        call    !f
; CHECK-NEXT: 0x02018: call !0x2024                 sp=0xfe1c
; OBJDUMP:    2018: fd 24 20     call !0x2024
; CHECK-NEXT: 0x02024: ret                          sp=0xfe20
        mov     a, !f
; CHECK-NEXT: 0x0201b: mov a, !0xf2024              a=0xd7
; OBJDUMP:    201b: 8f 24 20     mov a, !0xf2024
        divhu
; CHECK-NEXT: 0x0201e: divhu                        ax=0xffff d=0xd7
        mov     0xfff01, #0
; CHECK-NEXT: 0x02021: mov 0xfff01, #0{{$}}
; CHECK-NEXT: instructions: 14
; CHECK-NEXT: cycles: 36
f:      ret

; STEPS:      0x02000: movw sp
; STEPS-NEXT: 0x02004: movw ax
; STEPS-NEXT: 0x02007: addw ax
; STEPS-NEXT: rl78-sim: error: step limit of 3 instructions reached at pc 0x0200a
