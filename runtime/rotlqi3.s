; unsigned char __rotlqi3(unsigned char value, char count): value rotated
; left by count modulo 8 (A = value, X = count, result in A).

        .text
        .globl  ___rotlqi3
___rotlqi3:
        xch     a, x
        and     a, #7
        xch     a, x
        bz      $2f
1:      rol     a, 1
        dec     x
        bnz     $1b
2:      ret
