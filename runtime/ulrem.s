; unsigned long _COM_ulrem(unsigned long a, unsigned long b): a % b (BC:AX =
; a, b on the stack at [SP+4] (low word) and [SP+6]; result in BC:AX).
; a % 0 is a.

        .text
        .globl  __COM_ulrem
__COM_ulrem:
        movw    hl, ax
        movw    ax, [sp+4]
        movw    de, ax
        movw    ax, [sp+6]
        xchw    ax, hl          ; HL:DE = b, BC:AX = a
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        .else
        call    !!___rl78_udivmodsi4
        .endif
        movw    ax, hl
        movw    bc, ax
        movw    ax, de
        ret
