; The default on-chip debug security ID (0x000C4-0x000CD) of programs linked
; for a device: ten bytes of 0x00. A program replaces it by defining
; __security_id in section .security_id (RL78_SECURITY_ID in
; <rl78-device.h>).

        .section .security_id,"a",@progbits
        .globl  ___security_id
        .type   ___security_id,@object
___security_id:
        .fill   10, 1, 0
        .size   ___security_id, 10
