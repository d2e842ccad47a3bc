; long __mulosi4(long a, long b, int *overflow): the low 32 bits of a * b,
; setting *overflow to 1 when the signed product does not fit in 32 bits
; and to 0 when it does (BC:AX = a, b on the stack at [SP+4] (low word) and
; [SP+6], the flag's address in DE; result in BC:AX).
;
; The product of the sign-extended operands, taken from _COM_llmul, fits
; when its high half is the sign extension of its low half.

        .text
        .globl  ___mulosi4
___mulosi4:
        push    de              ; [SP+24] = the flag's address
        subw    sp, #24         ; a and b, sign-extended, at [SP+0] and [SP+8];
        movw    [sp+0], ax      ; the product at [SP+16]
        movw    ax, bc
        movw    [sp+2], ax
        sarw    ax, 15
        movw    [sp+4], ax
        movw    [sp+6], ax
        movw    ax, [sp+30]
        movw    [sp+8], ax
        movw    ax, [sp+32]
        movw    [sp+10], ax
        sarw    ax, 15
        movw    [sp+12], ax
        movw    [sp+14], ax
        movw    ax, sp
        addw    ax, #16
        call    !!__COM_llmul
        movw    ax, [sp+18]
        sarw    ax, 15          ; BC = the low half's sign, as a word
        movw    bc, ax
        movw    ax, [sp+20]
        cmpw    ax, bc
        bnz     $1f
        movw    ax, [sp+22]
        cmpw    ax, bc
        bnz     $1f
        clrw    ax
        br      $2f
1:      onew    ax
2:      movw    de, ax
        movw    ax, [sp+24]
        xchw    ax, de
        movw    [de], ax
        movw    ax, [sp+18]
        movw    bc, ax
        movw    ax, [sp+16]
        addw    sp, #26
        ret
