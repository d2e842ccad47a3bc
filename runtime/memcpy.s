; void *memcpy(void *dst, const void *src, size_t n): copies n bytes from src
; to dst, lowest address first, and returns dst (AX = dst, BC = src, DE = n,
; result in AX). Near pointers.

        .text
        .globl  _memcpy
_memcpy:
        push    ax              ; the result
        movw    hl, ax          ; HL = dst
        movw    ax, de
        xchw    ax, bc          ; BC = n
        movw    de, ax          ; DE = src
1:      movw    ax, bc
        or      a, x
        bz      $2f
        mov     a, [de]
        mov     [hl], a
        incw    de
        incw    hl
        decw    bc
        br      $1b
2:      pop     ax
        ret
