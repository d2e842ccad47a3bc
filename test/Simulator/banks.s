; Register banks: SEL RBn switches the bank that register names refer to;
; every bank's registers are also bytes of memory (bank 0 at 0xffef8, bank
; 3 at 0xffee0), and RL78_S1 has bank 0 only.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim --dump-regs %t.elf 2>&1 | FileCheck %s
; RUN: rl78-sim --mcpu=RL78_S1 %t.elf > %t.s1 2>&1; test $? -eq 121
; RUN: FileCheck --check-prefix=S1 %s < %t.s1

        .text
        .globl  _main
_main:
        mov     psw, #0x06
        movw    ax, #0x0a0a
        sel     rb1
; S1: error: instruction 'SEL' at pc 0x{{[0-9a-f]+}} is not available on RL78_S1
        movw    ax, #0x1111
        movw    bc, #0x2222
        mov     0xfff02, #1
; CHECK: dump 1: ax=1111 bc=2222 {{.*}} rb=1
        sel     rb2
        movw    ax, #0x3333
        mov     a, psw
        mov     0xfff02, #2
; CHECK: dump 2: ax=2633 bc=0000 {{.*}} rb=2
        sel     rb3
        movw    hl, #0x4444
        ; Bank 1's AX and bank 0's AX through their addresses.
        movw    ax, !0xfef0
        movw    bc, ax
        movw    ax, !0xfef8
        movw    de, ax
        mov     0xfff02, #3
; CHECK: dump 3: ax=0a0a bc=1111 de=0a0a hl=4444 {{.*}} rb=3
        ; A memory write is a register write.
        movw    ax, #0xbeef
        movw    !0xfee4, ax
        mov     0xffee0, #0x5a
        mov     0xfff02, #4
; CHECK: dump 4: ax=be5a bc=1111 de=beef hl=4444 {{.*}} rb=3
        sel     rb0
        mov     0xfff02, #5
; CHECK: dump 5: ax=0a0a bc=0000 de=fe20 {{.*}} rb=0
        mov     0xfff01, #0
; CHECK:      rb0: ax=0x0a0a bc=0x0000 de=0xfe20
; CHECK-NEXT: rb1: ax=0x1111 bc=0x2222 de=0x0000 hl=0x0000
; CHECK-NEXT: rb2: ax=0x2633 bc=0x0000 de=0x0000 hl=0x0000
; CHECK-NEXT: rb3: ax=0xbe5a bc=0x1111 de=0xbeef hl=0x4444
; CHECK:      flags: z={{.}} ac={{.}} cy={{.}} ie=0 rb=0
