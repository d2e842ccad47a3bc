; char __ashlqi3(char value, char count): value << count (A = value, X =
; count, result in A). The count is unsigned; counts of 8 and more give 0.

        .text
        .globl  ___ashlqi3
___ashlqi3:
        xch     a, x
        cmp     a, #8
        xch     a, x
        bnc     $2f
1:      cmp0    x
        bz      $3f
        shl     a, 1
        dec     x
        br      $1b
2:      clrb    a
3:      ret
