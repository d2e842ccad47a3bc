; Initialised data whose every byte differs from its neighbours' and from
; the bytes 64 KiB below its load address: image[i] = (7 * i + i / 256 + 3)
; mod 256 for 1624 bytes of .data, simage[i] = (5 * i + 0x41) mod 256 for
; 40 bytes of .sdata (rl78-sim's flash below the images holds other values).

        .data
        .globl  _image
_image:
        i = 0
        .rept   1624
        .byte   (7 * i + i / 256 + 3) & 0xff
        i = i + 1
        .endr

        .section .sdata,"aw",@progbits
        .globl  _simage
_simage:
        i = 0
        .rept   40
        .byte   (5 * i + 0x41) & 0xff
        i = i + 1
        .endr

        .section .sbss,"aw",@nobits
        .globl  _szero
_szero:
        .space  16
