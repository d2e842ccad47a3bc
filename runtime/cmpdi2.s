; int __cmpdi2(long long a, long long b): 0 when a < b, 1 when a == b and 2
; when a > b, signed (a on the stack at [SP+4] to [SP+11], b at [SP+12] to
; [SP+19], low words first; result in AX).

        .text
        .globl  ___cmpdi2
___cmpdi2:
        movw    ax, sp
        movw    hl, ax
        movw    ax, [hl+18]     ; the high words with the sign bit flipped,
        xor     a, #0x80        ; so that an unsigned compare orders them
        movw    bc, ax
        movw    ax, [hl+10]
        xor     a, #0x80
        cmpw    ax, bc
        bnz     $1f
        movw    ax, [hl+8]
        cmpw    ax, [hl+16]
        bnz     $1f
        movw    ax, [hl+6]
        cmpw    ax, [hl+14]
        bnz     $1f
        movw    ax, [hl+4]
        cmpw    ax, [hl+12]
        bnz     $1f
        onew    ax
        ret
1:      bc      $2f
        movw    ax, #2
        ret
2:      clrw    ax
        ret
