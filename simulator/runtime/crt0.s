; Start-up code for programs run by rl78-sim (and linked with rl78-sim.ld):
; set the stack pointer, copy initialised data from flash to RAM, clear
; .bss, call main and exit with the low byte of its result.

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

        call    !!_main
        mov     a, x
        mov     0xfff01, a
        halt

__crt0_copy:
        movw    ax, bc
        or      a, x
        bz      $1f
        mov     a, es:[hl]
        mov     [de], a
        incw    hl
        incw    de
        decw    bc
        br      $__crt0_copy
1:      ret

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
