; unsigned __lshrhi3(unsigned value, int count): value >> count, filling
; with zeros (AX = value, BC = count, result in AX). The count is unsigned;
; counts of 16 and more give 0.

        .text
        .globl  ___lshrhi3
___lshrhi3:
        xchw    ax, bc          ; AX = count, BC = value
        cmpw    ax, #16
        bnc     $4f
        cmpw    ax, #8
        bc      $1f
        subw    ax, #8
        xchw    ax, bc          ; AX = value, C = count left
        mov     x, a            ; a whole byte at once
        clrb    a
        br      $2f
1:      xchw    ax, bc          ; AX = value, C = count left
2:      cmp0    c
        bz      $3f
        shrw    ax, 1
        dec     c
        br      $2b
3:      ret
4:      clrw    ax
        ret
