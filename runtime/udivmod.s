; Unsigned 16-bit division, shared by the division and remainder routines.
; In: AX = dividend, BC = divisor. Out: AX = quotient, BC = remainder.
; Clobbers DE and L.
;
; Restoring division, one quotient bit per step. A zero divisor gives the
; quotient 0xffff and leaves the dividend as the remainder (as the hardware
; divider does); no case loops for longer than 16 steps.

        .text
        .globl  ___rl78_udivmodhi4
___rl78_udivmodhi4:
        xchw    ax, bc
        movw    de, ax          ; DE = divisor
        movw    ax, bc          ; AX = dividend, becomes the quotient
        clrw    bc              ; BC = partial remainder
        mov     l, #16
1:      shlw    ax, 1           ; next dividend bit into CY ...
        rolwc   bc, 1           ; ... and into the remainder; CY = bit 16
        xchw    ax, bc          ; AX = remainder, BC = quotient
        bc      $2f             ; 17-bit remainder: above any divisor
        cmpw    ax, de
        bc      $3f             ; remainder < divisor: quotient bit 0
2:      subw    ax, de
        inc     c               ; quotient bit 1 (bit 0 is clear after the shift)
3:      xchw    ax, bc
        dec     l
        bnz     $1b
        ret
