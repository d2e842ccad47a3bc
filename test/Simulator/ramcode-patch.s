; A store into code in RAM takes effect the next time that code runs, when
; the store goes through a register pair (as the quick forms of stores do)
; and writes the instruction right after it, or its own opcode: the
; instruction that is running completes as it was fetched.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim --trace %t.elf > %t.out 2> %t.trace
; RUN: FileCheck %s < %t.out
; RUN: FileCheck --check-prefix=TRACE %s < %t.trace

; The immediate of MOV X that follows the store is A.
; CHECK: dump 1: ax=0707
; CHECK: dump 2: ax=0909
; The store replaces itself with INC X: the first call stores, the second
; increments X instead.
; CHECK: dump 3: ax=8010
; CHECK: dump 4: ax=8011
; CHECK-NOT: dump

; TRACE:      0x[[NEXT:[0-9a-f]+]]: mov [hl], a
; TRACE-NEXT: mov x, #7 x=0x07
; TRACE:      0x[[NEXT]]: mov [hl], a
; TRACE-NEXT: mov x, #9 x=0x09
; TRACE:      0x[[SELF:[0-9a-f]+]]: mov [hl], a
; TRACE-NEXT: ret sp=
; TRACE:      0x[[SELF]]: inc x x=0x11 psw=
; TRACE-NEXT: ret sp=

        .text
        .globl  _main
_main:
        mov     a, #7
        call    !!next
        mov     0xfff02, #1
        mov     a, #9
        call    !!next
        mov     0xfff02, #2
        call    !!self
        mov     0xfff02, #3
        call    !!self
        mov     0xfff02, #4
        movw    ax, #0
        ret

        .data
next:
        movw    hl, #next_mov + 1
        mov     [hl], a
next_mov:
        mov     x, #0
        ret
self:
        movw    hl, #self_store
        mov     a, #0x80
        mov     x, #0x10
self_store:
        mov     [hl], a
        ret
