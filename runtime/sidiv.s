; int _COM_sidiv(int a, int b): a / b truncated toward zero (AX = a, BC = b,
; result in AX). -32768 / -1 is -32768; a / 0 is -1 for a >= 0 and 1 for
; a < 0.

        .text
        .globl  __COM_sidiv
__COM_sidiv:
        call    !!___rl78_sdivmodhi4
        ret
