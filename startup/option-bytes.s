; The default option bytes (0x000C0-0x000C3) of programs linked for a
; device; a program replaces all four by defining __option_bytes in section
; .option_bytes (RL78_OPTION_BYTES in <rl78-device.h>):
;   0x000C0  0xEE  watchdog timer stopped
;   0x000C1  0xFF  voltage detector off
;   0x000C2  0xE8  flash operation in high-speed mode, on-chip oscillator at
;                  32 MHz
;   0x000C3  0x84  on-chip debugging enabled
; Check them against the device's manual before programming a part.

        .section .option_bytes,"a",@progbits
        .globl  ___option_bytes
        .type   ___option_bytes,@object
___option_bytes:
        .byte   0xee, 0xff, 0xe8, 0x84
        .size   ___option_bytes, 4
