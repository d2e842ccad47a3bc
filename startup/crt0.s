; Start-up code for RL78 devices (linked with rl78-device.ld, for instance by
; clang -mflash-size=... -mram-size=...).
;
; The vector table at 0x00000-0x0007F: the reset vector (0x00000) holds
; _start; every other slot N (0x02-0x7E) holds the symbol ___vector<N in
; decimal>, a C function named __vector<N> (__vector20 for 0x14), defined
; with __attribute__((interrupt)), or for slot 0x7E, the one BRK takes,
; with __attribute__((brk_interrupt)): __vector126; a handler declared with
; __attribute__((interrupt(N))) defines the symbol too. A slot whose symbol
; the program leaves undefined gets __default_handler (the linker script
; provides it), which stays in a HALT loop; a program may define its own.
;
; _start sets the stack pointer, selects the flash window of the mirror
; (PMC.MAA = 1 for programs linked for mirror source 1), copies .data and
; .sdata from their load images in flash (anywhere in flash: ES advances when
; HL steps over a 64 KiB boundary), clears .bss and .sbss, runs the
; constructors of .init_array in order, registers the destructors of
; .fini_array with atexit, calls main and passes its result to exit (the C
; library's, or libdevice.a's without one: the atexit functions, then _exit,
; whose default disables interrupts and stays in a HALT loop).

        .section .vectors,"a",@progbits
        .globl  __vectors
__vectors:
        .short  _start
        .short  ___vector2
        .short  ___vector4
        .short  ___vector6
        .short  ___vector8
        .short  ___vector10
        .short  ___vector12
        .short  ___vector14
        .short  ___vector16
        .short  ___vector18
        .short  ___vector20
        .short  ___vector22
        .short  ___vector24
        .short  ___vector26
        .short  ___vector28
        .short  ___vector30
        .short  ___vector32
        .short  ___vector34
        .short  ___vector36
        .short  ___vector38
        .short  ___vector40
        .short  ___vector42
        .short  ___vector44
        .short  ___vector46
        .short  ___vector48
        .short  ___vector50
        .short  ___vector52
        .short  ___vector54
        .short  ___vector56
        .short  ___vector58
        .short  ___vector60
        .short  ___vector62
        .short  ___vector64
        .short  ___vector66
        .short  ___vector68
        .short  ___vector70
        .short  ___vector72
        .short  ___vector74
        .short  ___vector76
        .short  ___vector78
        .short  ___vector80
        .short  ___vector82
        .short  ___vector84
        .short  ___vector86
        .short  ___vector88
        .short  ___vector90
        .short  ___vector92
        .short  ___vector94
        .short  ___vector96
        .short  ___vector98
        .short  ___vector100
        .short  ___vector102
        .short  ___vector104
        .short  ___vector106
        .short  ___vector108
        .short  ___vector110
        .short  ___vector112
        .short  ___vector114
        .short  ___vector116
        .short  ___vector118
        .short  ___vector120
        .short  ___vector122
        .short  ___vector124
        .short  ___vector126

        .section .text.crt0,"ax",@progbits
        .globl  _start
        .type   _start,@function
_start:
        movw    sp, #__stack_top

        ; The flash window of the mirror.
        mov     a, #__layout_mirror
        cmp0    a
        bz      $1f
        mov     0xffffe, a
1:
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

        ; The destructors of .fini_array run at exit, after the functions
        ; that the program registers with atexit.
2:      movw    ax, #___rl78_run_fini_array
        call    !!_atexit
        call    !!_main
        call    !!_exit
        ; exit does not return; should a replacement of _exit return, stay.
        di
3:      halt
        br      $3b
        .size   _start, .-_start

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

; The handler of every vector the program leaves alone: an unexpected
; interrupt stays here, in a HALT loop with interrupts disabled.
        .weak   ___default_handler
        .type   ___default_handler,@function
___default_handler:
        di
1:      halt
        br      $1b
        .size   ___default_handler, .-___default_handler
