; unsigned __rotrhi3(unsigned value, int count): value rotated right by count
; modulo 16 (AX = value, BC = count, result in AX), as a rotate left by
; 16 - count.

        .text
        .globl  ___rotrhi3
___rotrhi3:
        xch     a, c
        xor     a, #0xff        ; -count = ~count + 1
        inc     a
        and     a, #15
        br      !!___rl78_rotlhi3_a
