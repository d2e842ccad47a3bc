/* The rl78-sim memory map with the load images of .data and .sdata placed
   across 64 KiB boundaries: .data's at 0xFFF0-0x10647 (over 0x10000),
   .sdata's at 0x1FFF0-0x1FFFF and on (over 0x20000). */

ENTRY(_start)

MEMORY
{
  VECTORS (r)  : ORIGIN = 0x00000, LENGTH = 0x00080
  ROM     (rx) : ORIGIN = 0x02000, LENGTH = 0x3E000
  RAM     (rw) : ORIGIN = 0xF9F00, LENGTH = 0x05F20
  SADDR   (rw) : ORIGIN = 0xFFE20, LENGTH = 0x000C0
}

SECTIONS
{
  .vectors : { SHORT(_start) KEEP(*(.vectors)) } > VECTORS
  .rodata : { *(.rodata .rodata.*) } > ROM
  .text : { KEEP(*(.text.crt0)) *(.text .text.*) } > ROM
  .init_array : ALIGN(2) {
    __init_array_start = .;
    KEEP(*(.init_array))
    __init_array_end = .;
  } > ROM
  __init_array_size = __init_array_end - __init_array_start;
  .fini_array : ALIGN(2) {
    __fini_array_start = .;
    KEEP(*(.fini_array))
    __fini_array_end = .;
  } > ROM

  .data : AT(0xFFF0) {
    __data = .;
    __data_start = .;
    *(.data .data.*)
    . = ALIGN(2);
    __data_end = .;
  } > RAM
  __data_load = LOADADDR(.data);
  __data_size = __data_end - __data_start;

  .bss (NOLOAD) : ALIGN(2) {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(2);
    __bss_end = .;
  } > RAM
  __bss_size = __bss_end - __bss_start;
  __stack_limit = __bss_end;
  __stack_top = ORIGIN(SADDR);

  .sdata : AT(0x1FFF0) {
    __sdata_start = .;
    *(.sdata .sdata.*)
    . = ALIGN(2);
    __sdata_end = .;
  } > SADDR
  __sdata_load = LOADADDR(.sdata);
  __sdata_size = __sdata_end - __sdata_start;

  .sbss (NOLOAD) : ALIGN(2) {
    __sbss_start = .;
    *(.sbss .sbss.*)
    . = ALIGN(2);
    __sbss_end = .;
  } > SADDR
  __sbss_size = __sbss_end - __sbss_start;
}
