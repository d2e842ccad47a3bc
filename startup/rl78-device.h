/* Definitions for programs linked for an RL78 device (clang -mflash-size=...
   -mram-size=..., the start-up code crt0-device.o and the layout
   rl78-device.ld).

   Interrupt handlers: the vector table slot at address N (0x04-0x7C) holds
   __vector<N in decimal>; a handler takes its slot by that name:

     RL78_INTERRUPT(20) { ... }            the handler of vector 0x14
     RL78_BRK_INTERRUPT { ... }            what BRK reaches through 0x7E

   A handler declared with its vector, __attribute__((interrupt(0x14))),
   takes the slot as well (through the global label ___vector20).

   Slots without a handler hold __default_handler, which stays in a HALT
   loop with interrupts disabled; a program may define its own.

   Option bytes (0x000C0-0x000C3) and the on-chip debug security ID
   (0x000C4-0x000CD): without these, the defaults of libdevice.a (option
   bytes 0xEE 0xFF 0xE8 0x84, security ID ten bytes of 0x00); at most one
   of each per program, at file scope:

     RL78_OPTION_BYTES(0x6E, 0xFF, 0xE8, 0x85);
     RL78_SECURITY_ID(0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                      0x0A);  */

#ifndef RL78_DEVICE_H
#define RL78_DEVICE_H

#ifdef __cplusplus
#define RL78_EXTERN_C extern "C"
#else
#define RL78_EXTERN_C
#endif

#define RL78_INTERRUPT(vector)                                                 \
  RL78_EXTERN_C void __attribute__((interrupt)) __vector##vector(void)
#define RL78_BRK_INTERRUPT                                                     \
  RL78_EXTERN_C void __attribute__((brk_interrupt)) __vector126(void)

#define RL78_OPTION_BYTES(b0, b1, b2, b3)                                      \
  RL78_EXTERN_C const unsigned char __option_bytes[4]                          \
      __attribute__((section(".option_bytes"), used)) = {b0, b1, b2, b3}
#define RL78_SECURITY_ID(...)                                                  \
  RL78_EXTERN_C const unsigned char __security_id[10]                          \
      __attribute__((section(".security_id"), used)) = {__VA_ARGS__}

#ifdef __cplusplus
extern "C" {
#endif
void __default_handler(void);
#ifdef __cplusplus
}
#endif

#endif
