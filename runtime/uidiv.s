; unsigned _COM_uidiv(unsigned a, unsigned b): a / b (AX = a, BC = b, result
; in AX). a / 0 is 0xffff.

        .text
        .globl  __COM_uidiv
__COM_uidiv:
        call    !!___rl78_udivmodhi4
        ret
