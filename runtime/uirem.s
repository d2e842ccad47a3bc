; unsigned _COM_uirem(unsigned a, unsigned b): a % b (AX = a, BC = b, result
; in AX). a % 0 is a.

        .text
        .globl  __COM_uirem
__COM_uirem:
        call    !!___rl78_udivmodhi4
        movw    ax, bc
        ret
