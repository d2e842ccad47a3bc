; long long _COM_slldiv(long long a, long long b): a / b truncated toward
; zero (the result through the pointer in AX, which is returned in AX; a on
; the stack at [SP+4] to [SP+11] and b at [SP+12] to [SP+19], low words
; first). -9223372036854775808 / -1 is -9223372036854775808; a / 0 is -1
; for a >= 0 and 1 for a < 0.

        .text
        .globl  __COM_slldiv
__COM_slldiv:
        mov     c, #2
        br      !!___rl78_divmoddi4
