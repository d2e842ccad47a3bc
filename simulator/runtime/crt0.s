; Start-up code for programs run by rl78-sim (and linked with rl78-sim.ld):
; set the stack pointer, copy initialised data from flash to RAM, clear
; .bss, run the constructors of .init_array, call main and pass its result
; to exit (or, linked without one, end the program with its low byte).
;
; The load images of .data and .sdata are read through ES:HL with their
; 20-bit flash addresses; when HL steps over a 64 KiB boundary ES is
; advanced, so an image may lie anywhere in flash.

        .weak   _exit
        .section .text.crt0,"ax",@progbits
        .globl  _start
_start:
        movw    sp, #__stack_top

        ; .data and .sdata: BC bytes from ES:HL in flash to DE.
        mov     es, #__data_load
        movw    hl, #__data_load
        movw    de, #__data_start
        movw    bc, #__data_size
        call    !__crt0_copy
        mov     es, #__sdata_load
        movw    hl, #__sdata_load
        movw    de, #__sdata_start
        movw    bc, #__sdata_size
        call    !__crt0_copy

        ; .bss and .sbss: BC bytes from HL on.
        movw    hl, #__bss_start
        movw    bc, #__bss_size
        call    !__crt0_clear
        movw    hl, #__sbss_start
        movw    bc, #__sbss_size
        call    !__crt0_clear

        ; The constructors, in the order of .init_array: BC bytes of 16-bit
        ; function addresses from ES:HL.
        mov     es, #__init_array_start
        movw    hl, #__init_array_start
        movw    bc, #__init_array_size
1:      movw    ax, bc
        or      a, x
        bz      $2f
        push    bc
        push    hl
        mov     a, es
        push    ax
        movw    ax, es:[hl]
        call    ax
        pop     ax
        mov     es, a
        pop     hl
        pop     bc
        incw    hl
        call    !__crt0_next
        incw    hl
        call    !__crt0_next
        decw    bc
        decw    bc
        br      $1b

2:      call    !!_main
        ; exit, where the program is linked with one (the C library's, or
        ; hostio's: the driver asks for it), runs the atexit functions and
        ; flushes the C library's streams. A link without one leaves the weak
        ; reference 0, and the low byte of main's result ends the program.
        movw    de, ax
        movw    ax, #_exit
        or      a, x
        movw    ax, de
        bz      $3f
        call    !!_exit
3:      mov     a, x
        mov     0xfff01, a
        halt

; Copy BC bytes from ES:HL to DE; when HL wraps to 0, the next byte is in
; the next 64 KiB segment.
__crt0_copy:
        movw    ax, bc
        or      a, x
        bz      $3f
1:      mov     a, es:[hl]
        mov     [de], a
        incw    de
        incw    hl
        mov     a, l
        or      a, h
        bnz     $2f
        mov     a, es
        inc     a
        mov     es, a
2:      decw    bc
        movw    ax, bc
        or      a, x
        bnz     $1b
3:      ret

; After HL has been incremented: when it wrapped to 0, the next byte is in
; the next 64 KiB segment. Keeps AX.
__crt0_next:
        xchw    ax, hl
        cmpw    ax, #0
        xchw    ax, hl
        bnz     $1f
        push    ax
        mov     a, es
        inc     a
        mov     es, a
        pop     ax
1:      ret

; Clear BC bytes from HL on (near RAM).
__crt0_clear:
        movw    ax, bc
        or      a, x
        bz      $1f
        clrb    a
        mov     [hl], a
        incw    hl
        decw    bc
        br      $__crt0_clear
1:      ret
