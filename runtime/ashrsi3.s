; long __ashrsi3(long value, int count): value >> count, filling with copies
; of the sign bit (BC:AX = value, DE = count; result in BC:AX). The count is
; unsigned; counts of 32 and more give 0 or -1 (the sign of value), as 31
; does.

        .text
        .globl  ___ashrsi3
___ashrsi3:
        xchw    ax, de          ; DE = low word, BC = high word, AX = count
        cmpw    ax, #32
        bc      $6f
        movw    ax, #31
6:      mov     a, x            ; A = count
        cmp     a, #16
        bc      $1f
        sub     a, #16          ; a whole word at once
        mov     l, a
        movw    ax, bc
        movw    de, ax
        sarw    ax, 15
        movw    bc, ax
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
        sar     a, 7
        mov     b, a
        mov     a, l
2:      mov     l, a            ; L = bits left
        cmp0    a               ; (not L: CMP0 L goes through L's address
        movw    ax, bc          ; in bank 0; MOVW leaves the flags)
        bz      $4f
3:      sarw    ax, 1           ; CY = bit 16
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
