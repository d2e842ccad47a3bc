; The start-up code copies .data and .sdata from flash to RAM and clears
; .bss and .sbss before main; exit() ends the run with its argument.

; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/hostio.s -o %t.hostio.o
; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.hostio.o %t.o -o %t.elf
; RUN: llvm-readelf -S %t.elf | FileCheck --check-prefix=SECTIONS %s
; RUN: rl78-sim --trace %t.elf > %t.out 2> %t.trace; test $? -eq 9
; RUN: FileCheck %s < %t.out
; RUN: FileCheck --check-prefix=TRACE %s < %t.trace

; SECTIONS: .data  PROGBITS 000f9f00
; SECTIONS: .bss   NOBITS   000f9f06
; SECTIONS: .sdata PROGBITS 000ffe20
; SECTIONS: .sbss  NOBITS   000ffe22

; crt0 clears each byte of .bss (4) and .sbss (2), here at 0xf9f06.
; TRACE-COUNT-6: mov [hl], a
; TRACE-NOT: mov [hl], a

        .text
        .globl  _main
_main:
        movw    ax, !data
        movw    bc, !data+2
        movw    de, !data+4
        movw    hl, !bss
        mov     0xfff02, #1
; CHECK: dump 1: ax=2211 bc=4433 de=6655 hl=0000
        movw    ax, 0xffe20
        movw    bc, 0xffe22
        movw    de, !bss+2
        mov     0xfff02, #2
; CHECK: dump 2: ax=8877 bc=0000 de=0000
        movw    ax, #9
        call    !_exit
        mov     0xfff01, #1

        .data
data:   .byte   0x11, 0x22, 0x33, 0x44, 0x55, 0x66
        .bss
bss:    .space  4
        .section .sdata,"aw",@progbits
        .byte   0x77, 0x88
        .section .sbss,"aw",@nobits
        .space  2
