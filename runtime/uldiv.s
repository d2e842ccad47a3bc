; unsigned long _COM_uldiv(unsigned long a, unsigned long b): a / b (BC:AX =
; a, b on the stack at [SP+4] (low word) and [SP+6]; result in BC:AX).
; a / 0 is 0xffffffff.

        .text
        .globl  __COM_uldiv
__COM_uldiv:
        movw    hl, ax
        movw    ax, [sp+4]
        movw    de, ax
        movw    ax, [sp+6]
        xchw    ax, hl          ; HL:DE = b, BC:AX = a
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        ret
        .else
        br      !!___rl78_udivmodsi4
        .endif
