; Signed 32-bit division, shared by the 32-bit division and remainder
; routines, with C's rules: the quotient is truncated toward zero and the
; remainder has the sign of the dividend. In: BC:AX = dividend, HL:DE =
; divisor (BC and HL the high words). Out: BC:AX = quotient, HL:DE =
; remainder.
;
; The magnitudes are divided unsigned. So -2147483648 / -1 is -2147483648
; (the true quotient wraps) with remainder 0, and a zero divisor gives the
; quotient -1 for a dividend >= 0 and 1 for a negative one, with the
; dividend as the remainder.

        .text
        .globl  ___rl78_sdivmodsi4
___rl78_sdivmodsi4:
        push    bc              ; [SP+2] = dividend high: the signs, for the end
        push    hl              ; [SP+0] = divisor high
        call    !!3f            ; BC:AX = |dividend|
        call    !!2f
        call    !!3f            ; BC:AX = |divisor|
        call    !!2f
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        .else
        call    !!___rl78_udivmodsi4
        .endif
        call    !!2f            ; BC:AX = remainder
        push    ax
        mov     a, [sp+5]       ; negative when the dividend is
        mov1    cy, a.7
        pop     ax
        call    !!5f
        call    !!2f            ; BC:AX = quotient
        push    ax
        mov     a, [sp+5]       ; negative when the signs differ
        mov1    cy, a.7
        mov     a, [sp+3]
        xor1    cy, a.7
        pop     ax
        call    !!5f
        addw    sp, #4
        ret

; Exchange BC:AX and HL:DE.
2:      xchw    ax, de
        xchw    ax, bc
        xchw    ax, hl
        xchw    ax, bc
        ret

; BC:AX = |BC:AX|.
3:      xchw    ax, bc
        mov1    cy, a.7
        xchw    ax, bc
; BC:AX = -BC:AX when CY is set.
5:      bnc     $6f
        xor     a, #0xff
        xch     a, x
        xor     a, #0xff
        xch     a, x
        xchw    ax, bc
        xor     a, #0xff
        xch     a, x
        xor     a, #0xff
        xch     a, x
        xchw    ax, bc
        addw    ax, #1
        bnc     $6f
        incw    bc
6:      ret
