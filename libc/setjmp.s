; setjmp and longjmp of the C library.
;
; A call preserves no register on RL78 (the caller saves what it needs), so
; a jmp_buf holds only what locates the caller's frame and where to go back
; to: the stack pointer at the call (pointing at the return address), the
; four bytes of the return address (the caller may have overwritten that
; stack word since), HL (a function with alloca addresses its frame through
; it), ES and CS.
;
;   jmp_buf offset  0: SP   2: return address, low word   4: high word
;                   6: HL   8: ES   9: CS
;
; int setjmp(jmp_buf env): env in AX; returns 0 in AX.
; void longjmp(jmp_buf env, int val): env in AX, val in BC; setjmp returns
; val again, or 1 when val is 0.

        .section .text.setjmp,"ax",@progbits
        .globl  _setjmp
        .type   _setjmp,@function
_setjmp:
        movw    de, ax
        movw    ax, sp
        movw    [de], ax
        movw    ax, [sp+0]
        movw    [de+2], ax
        movw    ax, [sp+2]
        movw    [de+4], ax
        movw    ax, hl
        movw    [de+6], ax
        mov     a, es
        mov     [de+8], a
        mov     a, cs
        mov     [de+9], a
        clrw    ax
        ret
        .size   _setjmp, .-_setjmp

        .section .text.longjmp,"ax",@progbits
        .globl  _longjmp
        .type   _longjmp,@function
_longjmp:
        movw    de, ax
        movw    ax, [de]
        movw    sp, ax
        movw    ax, [de+2]
        movw    [sp+0], ax
        movw    ax, [de+4]
        movw    [sp+2], ax
        movw    ax, [de+6]
        movw    hl, ax
        mov     a, [de+8]
        mov     es, a
        mov     a, [de+9]
        mov     cs, a
        movw    ax, bc
        cmpw    ax, #0
        bnz     $1f
        incw    ax
1:      ret
        .size   _longjmp, .-_longjmp
