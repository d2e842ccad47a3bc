; Moves and exchanges: MOV, MOVW, XCH and XCHW through registers, short
; direct and SFR addresses, !addr16, [DE], [HL] with displacements and
; indices, word[B]/word[C]/word[BC], [SP+byte] and the ES-prefixed forms.
; Stored bytes are checked in a dump of memory at exit.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: llvm-readelf -s %t.elf | FileCheck --check-prefix=SYM %s
; RUN: rl78-sim --dump-mem=0xf9f00:16 --dump-mem=0xf9f10:12 \
; RUN:   --dump-mem=0xf9f1c:6 %t.elf \
; RUN:   2>&1 | FileCheck %s

; SYM: 000f9f00 {{.*}} buf
; SYM: 000f9f10 {{.*}} wbuf

        .text
        .globl  _main
_main:
        mov     x, #0x11
        mov     a, #0x22
        mov     c, #0x33
        mov     b, #0x44
        mov     e, #0x55
        mov     d, #0x66
        mov     l, #0x77
        mov     h, #0x88
        mov     0xfff02, #1
; CHECK: dump 1: ax=2211 bc=4433 de=6655 hl=8877
        mov     a, b
        mov     e, a
        xch     a, x
        xch     a, d
        xchw    ax, hl
        mov     0xfff02, #2
; CHECK: dump 2: ax=8877 bc=4433 de=1144 hl=6644
        movw    de, ax
        movw    ax, bc
        movw    bc, de
        mov     0xfff02, #3
; CHECK: dump 3: ax=4433 bc=8877 de=8877 hl=6644

        ; Byte stores.
        movw    hl, #buf
        mov     a, #1
        mov     [hl], a
        mov     [hl+1], #2
        movw    de, #buf
        mov     a, #3
        mov     [de+2], a
        mov     [de+3], #4
        mov     a, #5
        mov     !buf+4, a
        mov     !buf+5, #6
        mov     c, #6
        mov     a, #7
        mov     buf[c], a
        mov     b, #7
        mov     a, #8
        mov     buf[b], a
        movw    bc, #8
        mov     buf[bc], #9
        movw    bc, #0x0a09
        mov     a, #10
        mov     [hl+c], a
        mov     a, #11
        mov     [hl+b], a
        mov     es, #0x0f
        mov     es:!buf+11, #12
        mov     a, #13
        mov     es:[hl+12], a
        mov     a, #14
        movw    de, #buf+13
        mov     [de], a
        mov     a, #15
        mov     0xffe20, a
        mov     a, 0xffe20
        mov     es:[de+1], a

        ; Byte loads, each into its own register.
        movw    bc, #0x0304
        mov     a, [hl+c]
        mov     x, a
        mov     a, [hl+b]
        mov     e, a
        movw    bc, #7
        mov     a, buf[bc]
        mov     d, a
        mov     a, es:[hl+2]
        mov     0xfff02, #4
; CHECK: dump 4: ax=0305 bc=0007 de=0804
        mov     a, [hl]
        mov     x, a
        movw    de, #buf+1
        mov     a, [de]
        mov     c, a
        mov     a, [de+7]
        mov     b, a
        mov     a, !buf+14
        mov     0xfff02, #5
; CHECK: dump 5: ax=0f01 bc=0902
        mov     a, buf[c]
        mov     x, a
        mov     a, es:buf[b]
        mov     0xfff02, #6
; CHECK: dump 6: ax=0a03

        ; Word stores.
        movw    ax, #0x2019
        movw    !wbuf, ax
        movw    de, #wbuf
        movw    ax, #0x2221
        movw    [de+2], ax
        movw    hl, #wbuf
        movw    ax, #0x2423
        movw    [hl+4], ax
        movw    ax, #0x2625
        movw    es:!wbuf+6, ax
        movw    bc, #8
        movw    ax, #0x2827
        movw    wbuf[bc], ax
        movw    0xffe22, #0x2a29
        movw    ax, 0xffe22
        movw    es:[hl+10], ax

        ; Word loads.
        movw    ax, [de+2]
        movw    bc, ax
        movw    ax, [hl+4]
        movw    de, ax
        movw    ax, es:!wbuf+10
        movw    hl, ax
        mov     0xfff02, #7
; CHECK: dump 7: ax=2a29 bc=2221 de=2423 hl=2a29
        movw    de, es:!wbuf+6
        movw    bc, #2
        movw    ax, wbuf[bc]
        movw    bc, !wbuf
        mov     0xfff02, #8
; CHECK: dump 8: ax=2221 bc=2019 de=2625 hl=2a29

        ; [SP+byte].
        subw    sp, #2
        mov     a, #0x0e
        mov     [sp+0], a
        mov     [sp+1], #0x0f
        movw    ax, [sp+0]
        movw    bc, ax
        movw    ax, #0x3130
        movw    [sp+0], ax
        mov     a, [sp+1]
        addw    sp, #2
        mov     0xfff02, #9
; CHECK: dump 9: ax=3130 bc=0f0e

        ; Special registers: PSW, CS, ES, SP.
        mov     psw, #0x41
        mov     0xfff02, #10
; CHECK: dump 10: {{.*}} z=1 ac=0 cy=1 rb=0
        mov     a, psw
        mov     x, a
        mov     cs, #3
        mov     a, cs
        mov     0xfff02, #11
; CHECK: dump 11: ax=0341 {{.*}} cs=3
        mov     a, #5
        mov     es, a
        clrb    a
        mov     a, es
        mov     x, a
        mov     0xffe20, #0x0f
        mov     es, 0xffe20
        mov     a, es
        mov     0xfff02, #12
; CHECK: dump 12: ax=0f05 {{.*}} es=f
        movw    bc, sp
        movw    ax, sp
        movw    de, #0xfe00
        movw    ax, de
        movw    sp, ax
        movw    ax, #0x1234
        push    ax
        movw    hl, sp
        movw    sp, #0xfe1c
        mov     0xfff02, #13
; CHECK: dump 13: ax=1234 bc=fe1c de=fe00 hl=fdfe {{.*}} sp=fe1c
        ; XCH with memory.
        mov     0xffe20, #0x11
        movw    hl, #xbuf
        movw    de, #xbuf+3
        movw    bc, #0x0405
        mov     a, #0xa0
        xch     a, 0xffe20
        xch     a, !xbuf
        xch     a, [hl+1]
        xch     a, [hl+b]
        xch     a, [hl+c]
        xch     a, [de]
        mov     es, #0x0f
        xch     a, es:[hl+2]
        mov     x, a
        mov     a, 0xffe20
        mov     0xfff02, #14
; CHECK: dump 14: ax=a003 bc=0405 de=9f1f hl=9f1c
        ; PMC.MAA selects which 64 KiB of flash the mirror shows.
        mov     a, !rom
        mov     x, a
        mov     0xffffe, #1
        mov     a, !rom
        mov     0xffffe, #0
        mov     0xfff02, #15
; CHECK: dump 15: ax=005a
        mov     0xfff01, #0

; The bytes stored above, printed at exit.
; CHECK: mem 0xf9f00: 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 00
; CHECK: mem 0xf9f10: 19 20 21 22 23 24 25 26 27 28 29 2a
; CHECK: mem 0xf9f1c: 11 01 04 06 02 05

        .data
buf:    .space  16
wbuf:   .space  12
xbuf:   .byte   1, 2, 3, 4, 5, 6

        .rodata
rom:    .byte   0x5a
