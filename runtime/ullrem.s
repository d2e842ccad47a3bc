; unsigned long long _COM_ullrem(unsigned long long a, unsigned long long
; b): a % b (the result through the pointer in AX, which is returned in AX;
; a on the stack at [SP+4] to [SP+11] and b at [SP+12] to [SP+19], low
; words first). a % 0 is a.

        .text
        .globl  __COM_ullrem
__COM_ullrem:
        mov     c, #1
        br      !!___rl78_divmoddi4
