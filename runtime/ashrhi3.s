; int __ashrhi3(int value, int count): value >> count, filling with copies
; of the sign bit (AX = value, BC = count, result in AX). The count is
; unsigned; counts of 16 and more give 0 or -1 (the sign of value), as 15
; does.

        .text
        .globl  ___ashrhi3
___ashrhi3:
        xchw    ax, bc          ; AX = count, BC = value
        cmpw    ax, #16
        bc      $1f
        movw    ax, #15
1:      xchw    ax, bc          ; AX = value, C = count left
2:      cmp0    c
        bz      $3f
        sarw    ax, 1
        dec     c
        br      $2b
3:      ret
