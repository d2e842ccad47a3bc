; unsigned char __rotrqi3(unsigned char value, char count): value rotated
; right by count modulo 8 (A = value, X = count, result in A).

        .text
        .globl  ___rotrqi3
___rotrqi3:
        xch     a, x
        and     a, #7
        xch     a, x
        bz      $2f
1:      ror     a, 1
        dec     x
        bnz     $1b
2:      ret
