; signed char __ashrqi3(signed char value, char count): value >> count,
; filling with copies of the sign bit (A = value, X = count, result in A).
; The count is unsigned; counts of 8 and more give 0 or -1 (the sign of
; value), as 7 does.

        .text
        .globl  ___ashrqi3
___ashrqi3:
        xch     a, x
        cmp     a, #8
        xch     a, x
        bc      $1f
        mov     x, #7
1:      cmp0    x
        bz      $2f
        sar     a, 1
        dec     x
        br      $1b
2:      ret
