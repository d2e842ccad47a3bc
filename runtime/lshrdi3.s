; unsigned long long __lshrdi3(unsigned long long value, int count): value
; >> count, filling with zeros (the result through the pointer in AX, which
; is returned in AX; value on the stack at [SP+4] to [SP+11], low word
; first; BC = count). The count is unsigned; counts of 64 and more give 0.
;
; The value is copied to the result and shifted there: by whole words, then
; by a byte, then bit by bit.

        .text
        .globl  ___lshrdi3
___lshrdi3:
        movw    hl, ax          ; HL = result
        movw    ax, [sp+4]
        movw    [hl], ax
        movw    ax, [sp+6]
        movw    [hl+2], ax
        movw    ax, [sp+8]
        movw    [hl+4], ax
        movw    ax, [sp+10]
        movw    [hl+6], ax
        movw    ax, bc          ; AX = count
        cmpw    ax, #64
        bc      $2f
        movw    ax, #64
2:      mov     a, x
        mov     c, a            ; C = count
        movw    de, #0          ; DE = what comes in
        mov     a, c
3:      cmp     a, #16
        bc      $4f
        sub     a, #16          ; a whole word at once
        mov     c, a
        movw    ax, [hl+2]
        movw    [hl], ax
        movw    ax, [hl+4]
        movw    [hl+2], ax
        movw    ax, [hl+6]
        movw    [hl+4], ax
        movw    ax, de
        movw    [hl+6], ax
        mov     a, c
        br      $3b
4:      cmp     a, #8
        bc      $5f
        sub     a, #8           ; a whole byte at once
        mov     c, a
        mov     a, [hl+1]
        mov     [hl], a
        mov     a, [hl+2]
        mov     [hl+1], a
        mov     a, [hl+3]
        mov     [hl+2], a
        mov     a, [hl+4]
        mov     [hl+3], a
        mov     a, [hl+5]
        mov     [hl+4], a
        mov     a, [hl+6]
        mov     [hl+5], a
        mov     a, [hl+7]
        mov     [hl+6], a
        mov     a, e
        mov     [hl+7], a
        mov     a, c
5:      mov     c, a            ; C = bits left
        cmp0    c
        bz      $7f
6:      movw    ax, [hl+6]
        shrw    ax, 1
        movw    [hl+6], ax
        movw    ax, [hl+4]
        rorc    a, 1
        xch     a, x
        rorc    a, 1
        xch     a, x
        movw    [hl+4], ax
        movw    ax, [hl+2]
        rorc    a, 1
        xch     a, x
        rorc    a, 1
        xch     a, x
        movw    [hl+2], ax
        movw    ax, [hl]
        rorc    a, 1
        xch     a, x
        rorc    a, 1
        xch     a, x
        movw    [hl], ax
        dec     c
        bnz     $6b
7:      movw    ax, hl
        ret
