; long _COM_slrem(long a, long b): the remainder of a / b truncated toward
; zero, with the sign of a (BC:AX = a, b on the stack at [SP+4] (low word)
; and [SP+6]; result in BC:AX). -2147483648 % -1 is 0; a % 0 is a.

        .text
        .globl  __COM_slrem
__COM_slrem:
        movw    hl, ax
        movw    ax, [sp+4]
        movw    de, ax
        movw    ax, [sp+6]
        xchw    ax, hl          ; HL:DE = b, BC:AX = a
        call    !!___rl78_sdivmodsi4
        movw    ax, hl
        movw    bc, ax
        movw    ax, de
        ret
