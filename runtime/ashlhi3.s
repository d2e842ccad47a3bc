; int __ashlhi3(int value, int count): value << count (AX = value, BC =
; count, result in AX). The count is unsigned; counts of 16 and more give 0.

        .text
        .globl  ___ashlhi3
___ashlhi3:
        xchw    ax, bc          ; AX = count, BC = value
        cmpw    ax, #16
        bnc     $3f
        mov     a, x            ; A = count
        cmp     a, #8
        bc      $1f
        sub     a, #8
        mov     x, a
        mov     a, c            ; a whole byte at once
        mov     b, a
        mov     c, #0
1:      cmp0    x               ; X = count left
        bz      $2f
        shlw    bc, 1
        dec     x
        bnz     $1b
2:      movw    ax, bc
        ret
3:      clrw    ax
        ret
