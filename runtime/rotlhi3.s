; unsigned __rotlhi3(unsigned value, int count): value rotated left by count
; modulo 16 (AX = value, BC = count, result in AX).

        .text
        .globl  ___rotlhi3
___rotlhi3:
        xch     a, c
        and     a, #15
        ; __rotrhi3 comes in here with A = 16 - count modulo 16, C = the
        ; high byte of the value.
        .globl  ___rl78_rotlhi3_a
___rl78_rotlhi3_a:
        cmp     a, #8
        bc      $1f
        sub     a, #8
        xch     a, c            ; AX = value, C = count left
        xch     a, x            ; a whole byte at once
        br      $2f
1:      xch     a, c            ; AX = value, C = count left
2:      cmp0    c
        bz      $3f
        mov1    cy, a.7         ; bit 15 ...
        rolwc   ax, 1           ; ... into bit 0
        dec     c
        br      $2b
3:      ret
