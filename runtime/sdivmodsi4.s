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
        xchw    ax, bc
        bf      a.7, $1f
        xchw    ax, bc
        call    !!8f            ; BC:AX = |dividend|
        xchw    ax, bc
1:      xchw    ax, bc
        xchw    ax, hl
        bf      a.7, $2f
        xchw    ax, hl
        call    !!7f
        call    !!8f            ; HL:DE = |divisor|
        call    !!7f
        xchw    ax, hl
2:      xchw    ax, hl
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        .else
        call    !!___rl78_udivmodsi4
        .endif
        push    ax
        mov     a, [sp+5]       ; the quotient is negative when the signs
        mov1    cy, a.7         ; differ ...
        mov     a, [sp+3]
        xor1    cy, a.7
        pop     ax
        bnc     $3f
        call    !!8f
3:      push    ax
        mov     a, [sp+5]       ; ... and the remainder when the dividend is
        bf      a.7, $4f
        pop     ax
        call    !!7f
        call    !!8f
        call    !!7f
        addw    sp, #4
        ret
4:      pop     ax
        addw    sp, #4
        ret

; Exchange BC:AX and HL:DE.
7:      xchw    ax, de
        xchw    ax, bc
        xchw    ax, hl
        xchw    ax, bc
        ret

; BC:AX = -BC:AX.
8:      xor     a, #0xff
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
        bnc     $9f
        incw    bc
9:      ret
