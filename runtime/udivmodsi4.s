; Unsigned 32-bit division, shared by the 32-bit division and remainder
; routines; it does what DIVWU does. In: BC:AX = dividend, HL:DE = divisor
; (BC and HL the high words). Out: BC:AX = quotient, HL:DE = remainder.
;
; A zero divisor gives the quotient 0xffffffff and leaves the dividend as
; the remainder, as the hardware divider does.
;
; Without DIVWU: a divisor below 65536 takes two steps of
; ___rl78_udivmodsihi4, one for each 16-bit quotient digit. Other divisors
; take restoring division, one quotient bit per step, the dividend's high
; word first. The word being divided is in AX, where its bits leave at the
; top and the quotient's bits come in at the bottom; the partial remainder
; is in DE:BC. The divisor, the other dividend word and the step count live
; in a frame that HL points to. A zero high dividend word takes no steps,
; unless the divisor is 0.

        .text
        .globl  ___rl78_udivmodsi4
___rl78_udivmodsi4:
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        ret
        .else
        xchw    ax, hl          ; a divisor below 65536 (but not 0): two
        cmpw    ax, #0          ; 16-bit quotient digits
        xchw    ax, hl
        bnz     $5f
        xchw    ax, de
        cmpw    ax, #0
        xchw    ax, de
        bz      $5f
        push    ax
        movw    ax, bc
        clrw    bc
        call    !!___rl78_udivmodsihi4
        movw    hl, ax          ; HL = quotient high
        pop     ax
        call    !!___rl78_udivmodsihi4
        xchw    ax, bc          ; BC = quotient low, AX = remainder
        movw    de, ax
        movw    ax, hl
        xchw    ax, bc
        movw    hl, #0
        ret
5:      push    hl              ; [HL+6] = divisor high
        push    de              ; [HL+4] = divisor low
        push    ax              ; [HL+2] = the low dividend word, for later
        push    ax              ; [HL+0] = step count
        movw    ax, sp
        movw    hl, ax
        movw    ax, bc          ; the high dividend word first
        clrw    bc              ; DE:BC = remainder = 0
        movw    de, #0
        cmpw    ax, #0
        bnz     $3f
        movw    ax, [hl+4]      ; unless the divisor is 0, a zero word gives
        or      a, x            ; quotient 0 and leaves the remainder 0
        or      a, [hl+6]
        or      a, [hl+7]
        clrw    ax
        bnz     $4f
3:      call    !!1f
4:      xch     a, [hl+3]       ; swap AX with the low dividend word:
        xch     a, x            ; [HL+2] keeps the high quotient word
        xch     a, [hl+2]
        xch     a, x
        call    !!1f
        xchw    ax, de          ; DE = quotient low, AX = remainder high
        movw    [hl], ax
        movw    ax, bc
        movw    [hl+4], ax
        pop     hl              ; HL = remainder high
        pop     bc              ; BC = quotient high
        movw    ax, de          ; AX = quotient low
        pop     de              ; DE = remainder low
        addw    sp, #2
        ret

; Sixteen steps on the word in AX.
1:      mov     [hl], #16
2:      shlw    ax, 1           ; next dividend bit into CY ...
        xchw    ax, bc
        rolwc   ax, 1           ; ... and into the remainder
        xchw    ax, bc
        xchw    ax, de
        rolwc   ax, 1           ; CY = bit 32 of the remainder
        xchw    ax, de
        push    ax
        bc      $4f             ; a 33-bit remainder is above any divisor
        movw    ax, de
        cmpw    ax, [hl+6]
        bnz     $3f
        movw    ax, bc
        cmpw    ax, [hl+4]
3:      bc      $6f             ; remainder < divisor: quotient bit 0
4:      movw    ax, bc          ; remainder -= divisor
        subw    ax, [hl+4]
        movw    bc, ax
        movw    ax, de
        bnc     $5f
        decw    ax
5:      subw    ax, [hl+6]
        movw    de, ax
        pop     ax
        inc     x               ; quotient bit 1
        br      $7f
6:      pop     ax
7:      dec     [hl]
        bnz     $2b
        ret
        .endif
