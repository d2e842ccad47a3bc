; Signed 16-bit division, shared by the division and remainder routines, with
; C's rules: the quotient is truncated toward zero and the remainder has the
; sign of the dividend.
; In: AX = dividend, BC = divisor. Out: AX = quotient, BC = remainder.
; Clobbers DE and HL.
;
; The magnitudes are divided unsigned. So -32768 / -1 is -32768 (the true
; quotient wraps) with remainder 0, and a zero divisor gives the quotient -1
; for a dividend >= 0 and 1 for a negative one, with the dividend as the
; remainder.

        .text
        .globl  ___rl78_sdivmodhi4
___rl78_sdivmodhi4:
        push    ax              ; the signs, for the end
        push    bc
        bf      a.7, $1f        ; AX = |dividend|
        movw    hl, ax
        clrw    ax
        subw    ax, hl
1:      xchw    ax, bc
        bf      a.7, $2f        ; BC = |divisor|
        movw    hl, ax
        clrw    ax
        subw    ax, hl
2:      xchw    ax, bc
        call    !!___rl78_udivmodhi4
        movw    de, ax          ; DE = |quotient|, BC = |remainder|
        pop     hl              ; H = divisor's high byte
        pop     ax              ; A = dividend's high byte
        xor     h, a            ; H bit 7: the quotient is negative
        bf      a.7, $3f
        movw    ax, bc          ; a negative dividend: negate the remainder
        movw    bc, #0
        xchw    ax, bc
        subw    ax, bc
        movw    bc, ax
3:      movw    ax, de
        xch     a, h
        bf      a.7, $4f
        xch     a, h
        movw    de, ax          ; negate the quotient
        clrw    ax
        subw    ax, de
        ret
4:      xch     a, h
        ret
