; unsigned long __lshrsi3(unsigned long value, int count): value >> count,
; filling with zeros (BC:AX = value, DE = count; result in BC:AX). The count
; is unsigned; counts of 32 and more give 0.

        .text
        .globl  ___lshrsi3
___lshrsi3:
        xchw    ax, de          ; DE = low word, BC = high word, AX = count
        cmpw    ax, #32
        bnc     $5f
        mov     a, x            ; A = count
        cmp     a, #16
        bc      $1f
        sub     a, #16          ; a whole word at once
        mov     l, a
        movw    ax, bc
        movw    de, ax
        clrw    bc
        mov     a, l
1:      cmp     a, #8
        bc      $2f
        sub     a, #8           ; a whole byte at once
        mov     l, a
        mov     a, d
        mov     e, a
        mov     a, c
        mov     d, a
        mov     a, b
        mov     c, a
        mov     b, #0
        mov     a, l
2:      mov     l, a            ; L = bits left
        cmp0    a               ; (not L: CMP0 L goes through L's address
        movw    ax, bc          ; in bank 0; MOVW leaves the flags)
        bz      $4f
3:      shrw    ax, 1           ; CY = bit 16
        xchw    ax, de
        rorc    a, 1
        xch     a, x
        rorc    a, 1
        xch     a, x
        xchw    ax, de
        dec     l
        bnz     $3b
4:      movw    bc, ax
        movw    ax, de
        ret
5:      clrw    ax
        clrw    bc
        ret
