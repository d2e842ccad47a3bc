; void *memset(void *dst, int c, size_t n): stores the low byte of c into n
; bytes from dst on and returns dst (AX = dst, BC = c, DE = n, result in
; AX). Near pointers.

        .text
        .globl  _memset
_memset:
        push    ax              ; the result
        movw    hl, ax          ; HL = dst
1:      movw    ax, de
        or      a, x
        bz      $2f
        mov     a, c
        mov     [hl], a
        incw    hl
        decw    de
        br      $1b
2:      pop     ax
        ret
