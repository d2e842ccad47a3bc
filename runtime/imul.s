; int _COM_imul(int a, int b): the low 16 bits of a * b (AX = a, BC = b,
; result in AX). Shift and add, one multiplier bit per step, ending as soon
; as no multiplier bits are left.
;
; __mulqihi3 multiplies two bytes already sign-extended to 16 bits; their
; product always fits in 16 bits, so it is the same routine.

        .text
        .globl  __COM_imul
        .globl  ___mulqihi3
___mulqihi3:
__COM_imul:
        xchw    ax, bc          ; AX = multiplier, BC = multiplicand
        movw    de, #0          ; DE = product
1:      shrw    ax, 1           ; next multiplier bit into CY
        bnc     $2f
        xchw    ax, de
        addw    ax, bc
        xchw    ax, de
2:      shlw    bc, 1
        cmpw    ax, #0
        bnz     $1b
        movw    ax, de
        ret
