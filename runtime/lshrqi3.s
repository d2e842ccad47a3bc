; unsigned char __lshrqi3(unsigned char value, char count): value >> count,
; filling with zeros (A = value, X = count, result in A). The count is
; unsigned; counts of 8 and more give 0.

        .text
        .globl  ___lshrqi3
___lshrqi3:
        xch     a, x
        cmp     a, #8
        xch     a, x
        bnc     $2f
1:      cmp0    x
        bz      $3f
        shr     a, 1
        dec     x
        br      $1b
2:      clrb    a
3:      ret
