; long _COM_sldiv(long a, long b): a / b truncated toward zero (BC:AX = a,
; b on the stack at [SP+4] (low word) and [SP+6]; result in BC:AX).
; -2147483648 / -1 is -2147483648; a / 0 is -1 for a >= 0 and 1 for a < 0.

        .text
        .globl  __COM_sldiv
__COM_sldiv:
        movw    hl, ax
        movw    ax, [sp+4]
        movw    de, ax
        movw    ax, [sp+6]
        xchw    ax, hl          ; HL:DE = b, BC:AX = a
        br      !!___rl78_sdivmodsi4
