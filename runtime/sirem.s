; int _COM_sirem(int a, int b): a % b, with the sign of a (AX = a, BC = b,
; result in AX). a % 0 is a; -32768 % -1 is 0.

        .text
        .globl  __COM_sirem
__COM_sirem:
        call    !!___rl78_sdivmodhi4
        movw    ax, bc
        ret
