; long long __mulodi4(long long a, long long b, int *overflow): the low 64
; bits of a * b, setting *overflow to 1 when the signed product does not fit
; in 64 bits and to 0 when it does (the result through the pointer in AX,
; which is returned in AX; BC = the flag's address; a on the stack at [SP+4]
; to [SP+11] and b at [SP+12] to [SP+19], low words first).
;
; The product p comes from _COM_llmul. It is exact when a is 0, or when
; p / a (from _COM_slldiv) gives b back, except for a = -1 and b = the most
; negative value, whose product does not fit although the quotient matches.

        .text
        .globl  ___mulodi4
___mulodi4:
        push    bc              ; [SP+26] = the flag's address
        push    ax              ; [SP+24] = the result's address
        subw    sp, #24         ; [SP+0] the calls' operands, [SP+16] p / a;
                                ; a at [SP+32], b at [SP+40]
        movw    ax, [sp+32]
        movw    [sp+0], ax
        movw    ax, [sp+34]
        movw    [sp+2], ax
        movw    ax, [sp+36]
        movw    [sp+4], ax
        movw    ax, [sp+38]
        movw    [sp+6], ax
        movw    ax, [sp+40]
        movw    [sp+8], ax
        movw    ax, [sp+42]
        movw    [sp+10], ax
        movw    ax, [sp+44]
        movw    [sp+12], ax
        movw    ax, [sp+46]
        movw    [sp+14], ax
        movw    ax, [sp+24]
        call    !!__COM_llmul   ; the result: p = a * b
        movw    ax, sp
        movw    hl, ax
        mov     a, [hl+32]      ; a = 0: exact
        or      a, [hl+33]
        or      a, [hl+34]
        or      a, [hl+35]
        or      a, [hl+36]
        or      a, [hl+37]
        or      a, [hl+38]
        or      a, [hl+39]
        bz      $2f
        movw    ax, [hl+24]
        movw    de, ax
        movw    ax, [de]
        movw    [sp+0], ax
        movw    ax, [de+2]
        movw    [sp+2], ax
        movw    ax, [de+4]
        movw    [sp+4], ax
        movw    ax, [de+6]
        movw    [sp+6], ax
        movw    ax, [sp+32]
        movw    [sp+8], ax
        movw    ax, [sp+34]
        movw    [sp+10], ax
        movw    ax, [sp+36]
        movw    [sp+12], ax
        movw    ax, [sp+38]
        movw    [sp+14], ax
        movw    ax, sp
        addw    ax, #16
        call    !!__COM_slldiv  ; p / a
        movw    ax, sp
        movw    hl, ax
        movw    ax, [hl+16]
        cmpw    ax, [hl+40]
        bnz     $1f
        movw    ax, [hl+18]
        cmpw    ax, [hl+42]
        bnz     $1f
        movw    ax, [hl+20]
        cmpw    ax, [hl+44]
        bnz     $1f
        movw    ax, [hl+22]
        cmpw    ax, [hl+46]
        bnz     $1f
        movw    ax, [hl+46]     ; b = 0x8000000000000000 ...
        cmpw    ax, #0x8000
        bnz     $2f
        movw    ax, [hl+44]
        or      a, x
        or      a, [hl+42]
        or      a, [hl+43]
        or      a, [hl+40]
        or      a, [hl+41]
        bnz     $2f
        movw    ax, [hl+32]     ; ... and a = -1
        and     a, x
        and     a, [hl+34]
        and     a, [hl+35]
        and     a, [hl+36]
        and     a, [hl+37]
        and     a, [hl+38]
        and     a, [hl+39]
        cmp     a, #0xff
        bnz     $2f
1:      onew    ax              ; overflow
        br      $3f
2:      clrw    ax
3:      movw    de, ax
        movw    ax, [sp+26]
        xchw    ax, de
        movw    [de], ax
        addw    sp, #24
        pop     ax
        pop     bc
        ret
