; long _COM_lmul(long a, long b): the low 32 bits of a * b, signed and
; unsigned alike (BC:AX = a, b on the stack at [SP+4] (low word) and [SP+6]
; after the return address; result in BC:AX, BC the high word).
;
; a * b mod 2^32 = aL * bL + ((aL * bH + aH * bL) << 16): one full 16 x 16
; product and the low words of the two cross products.

        .text
        .globl  __COM_lmul
__COM_lmul:
        .ifdef  .Lrl78_muldiv
        movw    de, ax          ; DE = aL
        movw    ax, [sp+4]      ; aH * bL: only the low word counts
        mulhu
        movw    hl, ax
        movw    ax, [sp+6]
        movw    bc, ax
        movw    ax, de          ; aL * bH
        mulhu
        addw    ax, hl
        movw    hl, ax          ; HL = the cross products' sum
        movw    ax, [sp+4]
        movw    bc, ax
        movw    ax, de          ; aL * bL, in full
        mulhu
        xchw    ax, bc
        addw    ax, hl
        xchw    ax, bc
        ret
        .else
        push    bc              ; [SP+2] = aH
        push    ax              ; [SP+0] = aL; b is at [SP+8] and [SP+10] now
        movw    ax, [sp+10]
        movw    bc, ax
        movw    ax, [sp+0]
        call    !!.Lcross       ; aL * bH
        movw    hl, ax
        movw    ax, [sp+2]
        movw    bc, ax
        movw    ax, [sp+8]
        call    !!.Lcross       ; bL * aH
        addw    ax, hl
        movw    hl, ax          ; HL = the cross products' sum
        movw    ax, [sp+8]
        movw    bc, ax
        movw    ax, [sp+0]
        call    !!___rl78_umulhisi3     ; aL * bL, keeping HL
        xchw    ax, bc
        addw    ax, hl
        xchw    ax, bc
        addw    sp, #4
        ret

; The low word of AX * BC: with MULU from ___rl78_umulhisi3; without it from
; _COM_imul, which ends early for a small multiplier (BC).
.Lcross:
        .ifdef  .Lrl78_mulu
        br      !!___rl78_umulhisi3
        .else
        br      !!__COM_imul
        .endif
        .endif
