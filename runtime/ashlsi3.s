; long __ashlsi3(long value, int count): value << count (BC:AX = value, DE =
; count; result in BC:AX). The count is unsigned; counts of 32 and more
; give 0.

        .text
        .globl  ___ashlsi3
___ashlsi3:
        xchw    ax, de          ; DE = low word, BC = high word, AX = count
        cmpw    ax, #32
        bnc     $5f
        mov     a, x            ; A = count
        cmp     a, #16
        bc      $1f
        sub     a, #16          ; a whole word at once
        mov     l, a
        movw    ax, de
        movw    bc, ax
        movw    de, #0
        mov     a, l
1:      cmp     a, #8
        bc      $2f
        sub     a, #8           ; a whole byte at once
        mov     l, a
        mov     a, c
        mov     b, a
        mov     a, d
        mov     c, a
        mov     a, e
        mov     d, a
        mov     e, #0
        mov     a, l
2:      mov     l, a            ; L = bits left
        cmp0    a               ; (not L: CMP0 L goes through L's address
        movw    ax, de          ; in bank 0; MOVW leaves the flags)
        bz      $4f
3:      shlw    ax, 1
        rolwc   bc, 1
        dec     l
        bnz     $3b
4:      ret
5:      clrw    ax
        clrw    bc
        ret
