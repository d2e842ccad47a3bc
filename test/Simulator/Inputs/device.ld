/* A small device layout for the simulator's tests, run with
     rl78-sim --device --flash-size=0x4000 --ram-start=0xFF700
   16 KiB of code flash with the vector table at 0x00000 (the reset vector,
   then each maskable interrupt's vector filled from its handler's
   ___vectorN label, N the vector's address, or __unused_vector), 2 KiB of
   RAM from 0xFF700 below the short direct area, the stack at its top.
   device-start.s holds the start-up code. */

ENTRY(_reset)

MEMORY
{
  FLASH (rx) : ORIGIN = 0x00000, LENGTH = 0x04000
  RAM   (rw) : ORIGIN = 0xFF700, LENGTH = 0x00720
  SADDR (rw) : ORIGIN = 0xFFE20, LENGTH = 0x000C0
}

SECTIONS
{
  .vectors 0x00000 : {
    SHORT(_reset)
    SHORT(0)
    SHORT(DEFINED(___vector4) ? ___vector4 : __unused_vector)
    SHORT(DEFINED(___vector6) ? ___vector6 : __unused_vector)
    SHORT(DEFINED(___vector8) ? ___vector8 : __unused_vector)
    SHORT(DEFINED(___vector10) ? ___vector10 : __unused_vector)
    SHORT(DEFINED(___vector12) ? ___vector12 : __unused_vector)
    SHORT(DEFINED(___vector14) ? ___vector14 : __unused_vector)
    SHORT(DEFINED(___vector16) ? ___vector16 : __unused_vector)
    SHORT(DEFINED(___vector18) ? ___vector18 : __unused_vector)
    SHORT(DEFINED(___vector20) ? ___vector20 : __unused_vector)
    SHORT(DEFINED(___vector22) ? ___vector22 : __unused_vector)
    SHORT(DEFINED(___vector24) ? ___vector24 : __unused_vector)
    SHORT(DEFINED(___vector26) ? ___vector26 : __unused_vector)
    SHORT(DEFINED(___vector28) ? ___vector28 : __unused_vector)
    SHORT(DEFINED(___vector30) ? ___vector30 : __unused_vector)
    SHORT(DEFINED(___vector32) ? ___vector32 : __unused_vector)
    SHORT(DEFINED(___vector34) ? ___vector34 : __unused_vector)
    SHORT(DEFINED(___vector36) ? ___vector36 : __unused_vector)
    SHORT(DEFINED(___vector38) ? ___vector38 : __unused_vector)
    SHORT(DEFINED(___vector40) ? ___vector40 : __unused_vector)
    SHORT(DEFINED(___vector42) ? ___vector42 : __unused_vector)
    SHORT(DEFINED(___vector44) ? ___vector44 : __unused_vector)
    SHORT(DEFINED(___vector46) ? ___vector46 : __unused_vector)
    SHORT(DEFINED(___vector48) ? ___vector48 : __unused_vector)
    SHORT(DEFINED(___vector50) ? ___vector50 : __unused_vector)
    SHORT(DEFINED(___vector52) ? ___vector52 : __unused_vector)
    SHORT(DEFINED(___vector54) ? ___vector54 : __unused_vector)
    SHORT(DEFINED(___vector56) ? ___vector56 : __unused_vector)
    SHORT(DEFINED(___vector58) ? ___vector58 : __unused_vector)
    SHORT(DEFINED(___vector60) ? ___vector60 : __unused_vector)
    SHORT(DEFINED(___vector62) ? ___vector62 : __unused_vector)
    SHORT(DEFINED(___vector64) ? ___vector64 : __unused_vector)
    SHORT(DEFINED(___vector66) ? ___vector66 : __unused_vector)
    SHORT(DEFINED(___vector68) ? ___vector68 : __unused_vector)
    SHORT(DEFINED(___vector70) ? ___vector70 : __unused_vector)
    SHORT(DEFINED(___vector72) ? ___vector72 : __unused_vector)
    SHORT(DEFINED(___vector74) ? ___vector74 : __unused_vector)
    SHORT(DEFINED(___vector76) ? ___vector76 : __unused_vector)
    SHORT(DEFINED(___vector78) ? ___vector78 : __unused_vector)
    SHORT(DEFINED(___vector80) ? ___vector80 : __unused_vector)
    SHORT(DEFINED(___vector82) ? ___vector82 : __unused_vector)
    SHORT(DEFINED(___vector84) ? ___vector84 : __unused_vector)
    SHORT(DEFINED(___vector86) ? ___vector86 : __unused_vector)
    SHORT(DEFINED(___vector88) ? ___vector88 : __unused_vector)
    SHORT(DEFINED(___vector90) ? ___vector90 : __unused_vector)
    SHORT(DEFINED(___vector92) ? ___vector92 : __unused_vector)
    SHORT(DEFINED(___vector94) ? ___vector94 : __unused_vector)
    SHORT(DEFINED(___vector96) ? ___vector96 : __unused_vector)
    SHORT(DEFINED(___vector98) ? ___vector98 : __unused_vector)
    SHORT(DEFINED(___vector100) ? ___vector100 : __unused_vector)
    SHORT(DEFINED(___vector102) ? ___vector102 : __unused_vector)
    SHORT(DEFINED(___vector104) ? ___vector104 : __unused_vector)
    SHORT(DEFINED(___vector106) ? ___vector106 : __unused_vector)
    SHORT(DEFINED(___vector108) ? ___vector108 : __unused_vector)
    SHORT(DEFINED(___vector110) ? ___vector110 : __unused_vector)
    SHORT(DEFINED(___vector112) ? ___vector112 : __unused_vector)
    SHORT(DEFINED(___vector114) ? ___vector114 : __unused_vector)
    SHORT(DEFINED(___vector116) ? ___vector116 : __unused_vector)
    SHORT(DEFINED(___vector118) ? ___vector118 : __unused_vector)
    SHORT(DEFINED(___vector120) ? ___vector120 : __unused_vector)
    SHORT(DEFINED(___vector122) ? ___vector122 : __unused_vector)
    SHORT(DEFINED(___vector124) ? ___vector124 : __unused_vector)
    SHORT(__unused_vector)
  } > FLASH

  .text 0x00100 : { *(.text .text.*) } > FLASH
  .rodata 0x02000 : { *(.rodata .rodata.*) } > FLASH

  .bss (NOLOAD) : ALIGN(2) {
    *(.bss .bss.* COMMON)
    . = ALIGN(2);
  } > RAM
  __stack_limit = .;
  __stack_top = ORIGIN(SADDR);

  .sbss (NOLOAD) : { *(.sbss .sbss.*) } > SADDR
}
