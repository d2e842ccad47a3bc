; Unsigned 16 x 16 -> 32-bit multiply, shared by the 32- and 64-bit multiply
; routines of the cores without MULHU. In: AX, BC. Out: BC:AX = AX * BC (BC
; the high word), as MULHU leaves it. DE and HL are kept.
;
; With MULU (8 x 8 -> 16): four byte products, the two middle ones added
; and placed 8 bits up. Without it: shift and add from the multiplier's top
; bit down. The multiplier starts in the high word of BC:AX and the product
; grows from the low end; each step shifts both left at once, so that after
; step k the low 16 + k bits hold the product so far and the high 16 - k
; bits the multiplier bits still to come (the product never carries into
; them). A zero multiplier (in BC) takes no steps.

        .text
        .globl  ___rl78_umulhisi3
___rl78_umulhisi3:
        .ifdef  .Lrl78_muldiv
        mulhu
        ret
        .else
        .ifdef  .Lrl78_mulu
        push    de
        push    hl
        movw    de, ax          ; D:E = a1:a0, B:C = b1:b0
        mov     a, c
        mov     x, a
        mov     a, e
        mulu    x
        movw    hl, ax          ; HL = a0 * b0
        mov     a, c
        mov     x, a
        mov     a, d
        mulu    x
        push    ax              ; a1 * b0
        mov     a, b
        mov     x, a
        mov     a, d
        mulu    x
        push    ax              ; a1 * b1
        mov     a, b
        mov     x, a
        mov     a, e
        mulu    x               ; AX = a0 * b1
        pop     de              ; DE = a1 * b1
        pop     bc
        addw    ax, bc          ; AX = the middle products' sum, CY its bit 16
        bnc     $1f
        inc     d
1:      xch     a, x            ; DE:HL += AX << 8
        add     a, h
        mov     h, a
        mov     a, x
        addc    a, e
        mov     e, a
        mov     a, d
        addc    a, #0
        mov     d, a
        movw    ax, de
        movw    bc, ax
        movw    ax, hl
        pop     hl
        pop     de
        ret
        .else
        xchw    ax, bc          ; a zero multiplier gives 0 at once
        cmpw    ax, #0
        xchw    ax, bc
        bnz     $3f
        clrw    ax
        ret
3:      push    de
        push    hl
        movw    de, ax          ; DE = multiplicand
        clrw    ax              ; BC:AX = multiplier : 0
        mov     l, #16
1:      shlw    ax, 1
        rolwc   bc, 1           ; CY = next multiplier bit
        bnc     $2f
        addw    ax, de
        bnc     $2f
        incw    bc
2:      dec     l
        bnz     $1b
        pop     hl
        pop     de
        ret
        .endif
        .endif
