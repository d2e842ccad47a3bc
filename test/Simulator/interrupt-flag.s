; EI and DI set and clear the interrupt enable flag (PSW bit 7), which the
; check points show as ie=; HALT ends the run with status 125.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf > %t.out 2>&1; echo "status $?" >> %t.out
; RUN: FileCheck %s < %t.out

        .text
        .globl  _main
_main:
        mov     psw, #0x06
        mov     0xfff02, #1
; CHECK: dump 1: {{.*}} cs=0 ie=0
        ei
        mov     0xfff02, #2
; CHECK-NEXT: dump 2: {{.*}} cs=0 ie=1
        mov     a, psw
        mov     x, a
        di
        mov     a, psw
        mov     0xfff02, #3
; CHECK-NEXT: dump 3: ax=0686 {{.*}} ie=0
        ; Writing the PSW sets the flag too.
        mov     psw, #0x86
        mov     0xfff02, #4
; CHECK-NEXT: dump 4: {{.*}} ie=1
        halt
; CHECK-NEXT: error: halt at pc 0x{{[0-9a-f]+}} with no interrupt source to end it
; CHECK-NEXT: status 125
        ret
