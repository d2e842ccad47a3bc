; Start-up code of the simulator's device-layout tests (device.ld): set SP,
; call main and end the run with the low byte of its result. RAM starts
; zeroed in rl78-sim, so it copies no data: the test programs keep to data
; that starts as zero. A vector with no handler ends the run with status 99.

        .text
        .globl  _reset
_reset:
        movw    sp, #__stack_top
        call    !!_main
        mov     a, x
        mov     0xfff01, a

        .globl  __unused_vector
__unused_vector:
        mov     0xfff01, #99
