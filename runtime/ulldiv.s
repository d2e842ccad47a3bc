; unsigned long long _COM_ulldiv(unsigned long long a, unsigned long long
; b): a / b (the result through the pointer in AX, which is returned in AX;
; a on the stack at [SP+4] to [SP+11] and b at [SP+12] to [SP+19], low
; words first). a / 0 is 0xffffffffffffffff.

        .text
        .globl  __COM_ulldiv
__COM_ulldiv:
        mov     c, #0
        br      !!___rl78_divmoddi4
