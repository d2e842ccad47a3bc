/* Memory map of the rl78-sim machine, for programs linked with ld.lld:
     ld.lld -T rl78-sim.ld crt0.o hostio.o program.o -o program.elf

   Read-only data comes first in flash, at 0x02000, so that it lies in the
   window that is mirrored at 0xF2000-0xF9EFF and near pointers reach it.
   Initialised data is copied from flash to RAM by crt0 (its load image may
   lie anywhere in flash, across 64 KiB boundaries too), and .bss is
   cleared; the stack grows down from the start of the short direct area to
   the end of .bss (__stack_limit, which rl78-sim checks). */

ENTRY(_start)

MEMORY
{
  VECTORS (r)  : ORIGIN = 0x00000, LENGTH = 0x00080
  CALLT   (r)  : ORIGIN = 0x00080, LENGTH = 0x00040
  ROM     (rx) : ORIGIN = 0x02000, LENGTH = 0x3E000
  RAM     (rw) : ORIGIN = 0xF9F00, LENGTH = 0x05F20
  SADDR   (rw) : ORIGIN = 0xFFE20, LENGTH = 0x000C0
}

SECTIONS
{
  .vectors : { SHORT(_start) KEEP(*(.vectors)) } > VECTORS
  .callt0 : { KEEP(*(.callt0)) } > CALLT

  .rodata : {
    *(.rodata .rodata.* .const .const.* .data.rel.ro .data.rel.ro.*)
  } > ROM
  .text : { KEEP(*(.text.crt0)) *(.text .text.*) } > ROM
  .textf : { *(.textf .textf.*) } > ROM
  .frodata : { *(.frodata .frodata.* .constf .constf.*) } > ROM
  /* Constructors (run by crt0 before main, in this order) and destructors:
     16-bit function addresses, read by crt0 through ES. */
  .init_array : ALIGN(2) {
    __init_array_start = .;
    KEEP(*(.preinit_array))
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  } > ROM
  __init_array_size = __init_array_end - __init_array_start;
  .fini_array : ALIGN(2) {
    __fini_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.fini_array.*)))
    KEEP(*(.fini_array))
    __fini_array_end = .;
  } > ROM

  .data : ALIGN(2) {
    __data = .;
    __data_start = .;
    *(.data .data.* .dataf .dataf.*)
    . = ALIGN(2);
    __data_end = .;
  } > RAM AT> ROM
  __data_load = LOADADDR(.data);
  __data_size = __data_end - __data_start;

  .bss (NOLOAD) : ALIGN(2) {
    __bss_start = .;
    *(.bss .bss.* .bssf .bssf.* COMMON)
    . = ALIGN(2);
    __bss_end = .;
  } > RAM
  __bss_size = __bss_end - __bss_start;
  __stack_limit = __bss_end;
  __stack_top = ORIGIN(SADDR);

  .sdata : ALIGN(2) {
    __sdata_start = .;
    *(.sdata .sdata.*)
    . = ALIGN(2);
    __sdata_end = .;
  } > SADDR AT> ROM
  __sdata_load = LOADADDR(.sdata);
  __sdata_size = __sdata_end - __sdata_start;

  .sbss (NOLOAD) : ALIGN(2) {
    __sbss_start = .;
    *(.sbss .sbss.*)
    . = ALIGN(2);
    __sbss_end = .;
  } > SADDR
  __sbss_size = __sbss_end - __sbss_start;

  /* Near calls and function pointers, and so the entry stubs of far-model
     functions, reach .text through 16-bit addresses. */
  ASSERT(ADDR(.text) + SIZEOF(.text) <= 0x10000,
         "near code (.text) does not fit below 0x10000: compile the code with -mfar-code")
  /* Near pointers reach read-only data through the mirror, which RAM covers
     from 0xF9F00. */
  ASSERT(ADDR(.rodata) + SIZEOF(.rodata) <= 0x9F00,
         "near read-only data (.rodata) does not fit below 0x9F00, where the mirror meets RAM")
}
