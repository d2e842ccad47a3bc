; Unsigned and signed 64-bit division, shared by the four 64-bit division
; and remainder routines, which jump here with C = what to compute: bit 0
; clear for the quotient, set for the remainder; bit 1 set for a signed
; division. The rest is as at their entry: the result through the pointer
; in AX, which is returned in AX; a on the stack at [SP+4] to [SP+11] and b
; at [SP+12] to [SP+19], low words first.
;
; C's rules: the quotient is truncated toward zero and the remainder has the
; sign of the dividend; signed operands are divided as magnitudes. A zero
; divisor gives the quotient 0xffffffffffffffff (unsigned), or -1 for a
; dividend >= 0 and 1 for a negative one (signed), and the dividend as the
; remainder. The most negative value divided by -1 is itself, remainder 0.
;
; A zero divisor gives its results at once, operands within 32 bits take
; the 32-bit divider, and a divisor below 65536 four steps of
; ___rl78_udivmodsihi4, each giving a 16-bit quotient digit. The others take restoring
; division, one quotient bit per step (after skipping the dividend's leading
; zero bytes), on a frame that HL points to:
;   [HL+0]  dividend, becoming the quotient    [HL+16] divisor
;   [HL+8]  partial remainder                  [HL+24] step count
;   [HL+25] C, bit 6 set for a negative remainder, bit 7 for a negative
;           quotient                           [HL+26] the result pointer

        .text
        .globl  ___rl78_divmoddi4
___rl78_divmoddi4:
        push    ax
        subw    sp, #26
        movw    ax, sp
        movw    hl, ax
        movw    ax, [sp+32]
        movw    [sp+0], ax
        movw    ax, [sp+34]
        movw    [sp+2], ax
        movw    ax, [sp+36]
        movw    [sp+4], ax
        movw    ax, [sp+38]
        movw    [sp+6], ax
        movw    ax, [sp+40]
        movw    [sp+16], ax
        movw    ax, [sp+42]
        movw    [sp+18], ax
        movw    ax, [sp+44]
        movw    [sp+20], ax
        movw    ax, [sp+46]
        movw    [sp+22], ax
        mov     a, c
        mov     [hl+25], a
        bf      a.1, $2f
        mov     a, [hl+7]       ; signed: the signs of the results
        mov1    cy, a.7
        mov     a, [hl+25]
        mov1    a.6, cy
        mov     [hl+25], a
        mov     a, [hl+23]
        xor1    cy, a.7
        mov     a, [hl+25]
        mov1    a.7, cy
        mov     [hl+25], a
        mov     a, [hl+7]       ; the magnitudes
        bf      a.7, $1f
        mov     b, #0
        call    !!9f
1:      mov     a, [hl+23]
        bf      a.7, $2f
        mov     b, #16
        call    !!9f

2:      mov     a, [hl+16]      ; a zero divisor: all ones and the dividend
        or      a, [hl+17]
        or      a, [hl+18]
        or      a, [hl+19]
        or      a, [hl+20]
        or      a, [hl+21]
        or      a, [hl+22]
        or      a, [hl+23]
        bnz     $3f
        movw    de, #-1
        movw    ax, [hl+0]
        movw    [hl+8], ax
        movw    ax, de
        movw    [hl+0], ax
        movw    ax, [hl+2]
        movw    [hl+10], ax
        movw    ax, de
        movw    [hl+2], ax
        movw    ax, [hl+4]
        movw    [hl+12], ax
        movw    ax, de
        movw    [hl+4], ax
        movw    ax, [hl+6]
        movw    [hl+14], ax
        movw    ax, de
        movw    [hl+6], ax
        br      $!7f

3:      movw    ax, [hl+4]      ; both within 32 bits?
        or      a, x
        or      a, [hl+6]
        or      a, [hl+7]
        or      a, [hl+20]
        or      a, [hl+21]
        or      a, [hl+22]
        or      a, [hl+23]
        bnz     $4f
        movw    ax, [hl+16]
        movw    de, ax
        movw    ax, [hl+18]
        movw    bc, ax
        movw    ax, [hl+2]
        push    ax
        movw    ax, [hl]
        push    ax
        movw    ax, bc
        movw    hl, ax
        pop     ax
        pop     bc              ; BC:AX = dividend, HL:DE = divisor
        .ifdef  .Lrl78_muldiv
        divwu
        nop
        .else
        call    !!___rl78_udivmodsi4
        .endif
        movw    [sp+0], ax
        movw    ax, bc
        movw    [sp+2], ax
        movw    ax, de
        movw    [sp+8], ax
        movw    ax, hl
        movw    [sp+10], ax
        clrw    ax
        movw    [sp+4], ax
        movw    [sp+6], ax
        movw    [sp+12], ax
        movw    [sp+14], ax
        movw    ax, sp
        movw    hl, ax
        br      $!7f

4:      movw    ax, [hl+18]     ; a divisor below 65536: four steps of a
        or      a, x            ; 16-bit quotient digit each, the remainder
        or      a, [hl+20]      ; (BC) carried into the next
        or      a, [hl+21]
        or      a, [hl+22]
        or      a, [hl+23]
        bnz     $1f
        clrw    bc
        movw    ax, [hl+16]
        movw    de, ax
        movw    ax, [hl+6]
        call    !!___rl78_udivmodsihi4
        movw    [hl+6], ax
        movw    ax, [hl+4]
        call    !!___rl78_udivmodsihi4
        movw    [hl+4], ax
        movw    ax, [hl+2]
        call    !!___rl78_udivmodsihi4
        movw    [hl+2], ax
        movw    ax, [hl]
        call    !!___rl78_udivmodsihi4
        movw    [hl], ax
        movw    ax, bc
        movw    [hl+8], ax
        clrw    ax
        movw    [hl+10], ax
        movw    [hl+12], ax
        movw    [hl+14], ax
        br      $!7f
1:      clrw    ax              ; remainder = 0
        movw    [hl+8], ax
        movw    [hl+10], ax
        movw    [hl+12], ax
        movw    [hl+14], ax
        mov     [hl+24], #64
1:      mov     a, [hl+7]       ; the dividend's leading zero bytes give
        cmp0    a               ; quotient bits 0 and leave the remainder 0
        bnz     $5f
        mov     a, [hl+6]
        mov     [hl+7], a
        mov     a, [hl+5]
        mov     [hl+6], a
        mov     a, [hl+4]
        mov     [hl+5], a
        mov     a, [hl+3]
        mov     [hl+4], a
        mov     a, [hl+2]
        mov     [hl+3], a
        mov     a, [hl+1]
        mov     [hl+2], a
        mov     a, [hl+0]
        mov     [hl+1], a
        mov     [hl], #0
        mov     a, [hl+24]
        sub     a, #8
        mov     [hl+24], a
        bnz     $1b
        br      $!7f            ; a zero dividend
5:      movw    ax, [hl]        ; remainder:dividend <<= 1
        shlw    ax, 1
        movw    [hl], ax
        movw    ax, [hl+2]
        rolwc   ax, 1
        movw    [hl+2], ax
        movw    ax, [hl+4]
        rolwc   ax, 1
        movw    [hl+4], ax
        movw    ax, [hl+6]
        rolwc   ax, 1
        movw    [hl+6], ax
        movw    ax, [hl+8]
        rolwc   ax, 1
        movw    [hl+8], ax
        movw    ax, [hl+10]
        rolwc   ax, 1
        movw    [hl+10], ax
        movw    ax, [hl+12]
        rolwc   ax, 1
        movw    [hl+12], ax
        movw    ax, [hl+14]
        rolwc   ax, 1
        movw    [hl+14], ax
        bc      $6f             ; a 65-bit remainder is above any divisor
        movw    ax, [hl+14]
        cmpw    ax, [hl+22]
        bnz     $3f
        movw    ax, [hl+12]
        cmpw    ax, [hl+20]
        bnz     $3f
        movw    ax, [hl+10]
        cmpw    ax, [hl+18]
        bnz     $3f
        movw    ax, [hl+8]
        cmpw    ax, [hl+16]
3:      bc      $8f             ; remainder < divisor: quotient bit 0
6:      mov     a, [hl+8]
        sub     a, [hl+16]
        mov     [hl+8], a
        mov     a, [hl+9]
        subc    a, [hl+17]
        mov     [hl+9], a
        mov     a, [hl+10]
        subc    a, [hl+18]
        mov     [hl+10], a
        mov     a, [hl+11]
        subc    a, [hl+19]
        mov     [hl+11], a
        mov     a, [hl+12]
        subc    a, [hl+20]
        mov     [hl+12], a
        mov     a, [hl+13]
        subc    a, [hl+21]
        mov     [hl+13], a
        mov     a, [hl+14]
        subc    a, [hl+22]
        mov     [hl+14], a
        mov     a, [hl+15]
        subc    a, [hl+23]
        mov     [hl+15], a
        set1    [hl].0          ; quotient bit 1
8:      dec     [hl+24]
        skz
        br      $!5b

7:      mov     a, [hl+25]      ; B = the result's offset in the frame
        mov     b, #0
        mov1    cy, a.7
        bf      a.0, $1f
        mov     b, #8
        mov1    cy, a.6
1:      bnc     $2f
        call    !!9f            ; a negative result
2:      mov     a, b
        mov     c, a
        mov     b, #0
        movw    ax, [hl+26]
        movw    de, ax          ; DE = the result pointer
        movw    ax, hl
        addw    ax, bc
        movw    hl, ax
        movw    ax, [hl]
        movw    [de], ax
        movw    ax, [hl+2]
        movw    [de+2], ax
        movw    ax, [hl+4]
        movw    [de+4], ax
        movw    ax, [hl+6]
        movw    [de+6], ax
        addw    sp, #26
        pop     ax
        ret

; Negate the 64-bit value at [HL+B]. Keeps BC and HL.
9:      push    bc
        mov     c, #8
        clr1    cy
1:      mov     a, #0
        subc    a, [hl+b]
        mov     [hl+b], a
        inc     b
        dec     c
        bnz     $1b
        pop     bc
        ret

