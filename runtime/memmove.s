; void *memmove(void *dst, const void *src, size_t n): copies n bytes from
; src to dst as if through a temporary buffer, so the two may overlap, and
; returns dst (AX = dst, BC = src, DE = n, result in AX). Near pointers.
; Below the source the copy runs upward, above it downward.

        .text
        .globl  _memmove
_memmove:
        push    ax              ; the result
        cmpw    ax, bc
        bz      $4f             ; the same place: nothing to do
        bc      $2f             ; dst < src: upward
        addw    ax, de
        movw    hl, ax          ; HL = dst + n
        movw    ax, bc
        addw    ax, de
        xchw    ax, de          ; DE = src + n
        movw    bc, ax          ; BC = n
1:      movw    ax, bc
        or      a, x
        bz      $4f
        decw    de
        decw    hl
        mov     a, [de]
        mov     [hl], a
        decw    bc
        br      $1b
2:      movw    hl, ax          ; HL = dst
        movw    ax, de
        xchw    ax, bc          ; BC = n
        movw    de, ax          ; DE = src
3:      movw    ax, bc
        or      a, x
        bz      $4f
        mov     a, [de]
        mov     [hl], a
        incw    de
        incw    hl
        decw    bc
        br      $3b
4:      pop     ax
        ret
