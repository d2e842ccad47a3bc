; Unsigned 32 / 16-bit division whose quotient fits in 16 bits, shared by the
; 32- and 64-bit division routines, which divide by a 16-bit divisor one
; 16-bit quotient digit at a time. In: BC:AX = dividend (BC the high word),
; DE = divisor, BC below DE. Out: AX = quotient, BC = remainder. DE and HL
; are kept.
;
; DIVWU on RL78_S3; elsewhere restoring division, one quotient bit per step,
; the dividend and the quotient sharing AX as in ___rl78_udivmodhi4.

        .text
        .globl  ___rl78_udivmodsihi4
___rl78_udivmodsihi4:
        push    hl
        .ifdef  .Lrl78_muldiv
        push    de
        movw    hl, #0
        divwu
        nop
        xchw    ax, de          ; AX = remainder, DE = quotient
        movw    bc, ax
        movw    ax, de
        pop     de
        .else
        mov     l, #16
1:      shlw    ax, 1           ; next dividend bit into CY ...
        rolwc   bc, 1           ; ... and into the remainder; CY = bit 16
        xchw    ax, bc          ; AX = remainder, BC = quotient
        bc      $2f             ; a 17-bit remainder is above the divisor
        cmpw    ax, de
        bc      $3f
2:      subw    ax, de
        inc     c               ; quotient bit 1
3:      xchw    ax, bc
        dec     l
        bnz     $1b
        .endif
        pop     hl
        ret
