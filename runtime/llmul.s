; long long _COM_llmul(long long a, long long b): the low 64 bits of a * b,
; signed and unsigned alike (the result through the pointer in AX, which is
; returned in AX; a on the stack at [SP+4] to [SP+11] and b at [SP+12] to
; [SP+19], low words first).
;
; Schoolbook multiplication on 16-bit limbs, column by column: a0 * b0, the
; two full products of column 1, the three of column 2 and the low words of
; the four of column 3. The 16 x 16 -> 32 products come from MULHU or, on
; the cores without it, from ___rl78_umulhisi3; the low words of column 3
; on RL78_S1 from _COM_imul, which ends early for small multipliers.

        .text
        .globl  __COM_llmul
__COM_llmul:
        movw    hl, ax          ; HL = result

; Column 0.
        movw    ax, [sp+12]
        movw    bc, ax
        movw    ax, [sp+4]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        movw    [hl], ax
        movw    ax, bc
        movw    [hl+2], ax
        clrw    ax
        movw    [hl+4], ax
        movw    [hl+6], ax

; Column 1.
        movw    ax, [sp+14]
        movw    bc, ax
        movw    ax, [sp+4]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        addw    ax, [hl+2]
        movw    [hl+2], ax
        movw    ax, bc
        bnc     $1f
        incw    ax              ; a high word is at most 0xfffe
1:      addw    ax, [hl+4]
        movw    [hl+4], ax
        bnc     $2f
        incw    [hl+6]
2:
        movw    ax, [sp+6]
        movw    bc, ax
        movw    ax, [sp+12]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        addw    ax, [hl+2]
        movw    [hl+2], ax
        movw    ax, bc
        bnc     $1f
        incw    ax              ; a high word is at most 0xfffe
1:      addw    ax, [hl+4]
        movw    [hl+4], ax
        bnc     $2f
        incw    [hl+6]
2:

; Column 2.
        movw    ax, [sp+16]
        movw    bc, ax
        movw    ax, [sp+4]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        addw    ax, [hl+4]
        movw    [hl+4], ax
        movw    ax, bc
        bnc     $1f
        incw    ax              ; a high word is at most 0xfffe
1:      addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, [sp+14]
        movw    bc, ax
        movw    ax, [sp+6]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        addw    ax, [hl+4]
        movw    [hl+4], ax
        movw    ax, bc
        bnc     $1f
        incw    ax              ; a high word is at most 0xfffe
1:      addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, [sp+8]
        movw    bc, ax
        movw    ax, [sp+12]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        call    !!___rl78_umulhisi3
        .endif
        addw    ax, [hl+4]
        movw    [hl+4], ax
        movw    ax, bc
        bnc     $1f
        incw    ax              ; a high word is at most 0xfffe
1:      addw    ax, [hl+6]
        movw    [hl+6], ax

; Column 3: the low words only.
        movw    ax, [sp+18]
        movw    bc, ax
        movw    ax, [sp+4]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        .ifdef  .Lrl78_mulu
        call    !!___rl78_umulhisi3
        .else
        call    !!__COM_imul
        .endif
        .endif
        addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, [sp+16]
        movw    bc, ax
        movw    ax, [sp+6]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        .ifdef  .Lrl78_mulu
        call    !!___rl78_umulhisi3
        .else
        call    !!__COM_imul
        .endif
        .endif
        addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, [sp+8]
        movw    bc, ax
        movw    ax, [sp+14]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        .ifdef  .Lrl78_mulu
        call    !!___rl78_umulhisi3
        .else
        call    !!__COM_imul
        .endif
        .endif
        addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, [sp+10]
        movw    bc, ax
        movw    ax, [sp+12]
        .ifdef  .Lrl78_muldiv
        mulhu
        .else
        .ifdef  .Lrl78_mulu
        call    !!___rl78_umulhisi3
        .else
        call    !!__COM_imul
        .endif
        .endif
        addw    ax, [hl+6]
        movw    [hl+6], ax
        movw    ax, hl
        ret
