; long long _COM_sllrem(long long a, long long b): the remainder of a / b
; truncated toward zero, with the sign of a (the result through the pointer
; in AX, which is returned in AX; a on the stack at [SP+4] to [SP+11] and b
; at [SP+12] to [SP+19], low words first). -9223372036854775808 % -1 is 0;
; a % 0 is a.

        .text
        .globl  __COM_sllrem
__COM_sllrem:
        mov     c, #3
        br      !!___rl78_divmoddi4
