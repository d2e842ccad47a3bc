/* Memory layout of an RL78 device, made from a few numbers that the linker
   receives as symbols (clang's -mflash-size=, -mram-size=, -mram-start=,
   -mdata-flash-size=, -mstack-size= and -mmirror-source-1 pass them as
   --defsym; ld.lld takes them directly):

     __flash_size        code flash, from 0x00000 (default 64 KiB)
     __ram_size          RAM, ending at 0xFFEFF (default 4 KiB)
     __ram_start         RAM start (default 0xFFF00 - __ram_size; RAM
                         ends at 0xFFEFF)
     __data_flash_size   data flash, from 0xF1000 (default 0)
     __mirror_source     0: flash 0x00000-0x0FFFF is seen at 0xF0000 (the
                         default); 1: flash 0x10000-0x1FFFF (PMC.MAA = 1,
                         set by the start-up code)
     __stack_size        RAM kept free for the stack (default 256)

   Flash: the vector table (0x00000-0x0007F), the CALLT table
   (0x00080-0x000BF), the option bytes (0x000C0-0x000C3) and the on-chip
   debug security ID (0x000C4-0x000CD); from 0x000CE the start-up code and
   the near code (.text, which near calls reach: below 0x10000) with the
   constructor and destructor tables; then near read-only data (.rodata) in
   the part of flash that the mirror shows below RAM (FLASH_MIRROR), reached by
   near pointers; then far code, far read-only data and the load images of
   .data and .sdata.

   RAM: .data and .bss from __ram_start, then the stack area (.stack, at
   least __stack_size bytes, the stack grows from 0xFFE20 down to the end of
   .bss, __stack_limit); .sdata and .sbss in the short direct area
   0xFFE20-0xFFEDF. Code or data that does not fit, and data that reaches
   into the stack area, stop the link with the region's name and the
   number of bytes. */

ENTRY(_start)

/* The numbers, with their defaults. (The memory regions below repeat these
   expressions: region bounds must not depend on symbols this script
   assigns.) */
__layout_flash = DEFINED(__flash_size) ? __flash_size : 0x10000;
__layout_ram_size = DEFINED(__ram_size) ? __ram_size : 0x1000;
__layout_ram_start = DEFINED(__ram_start) ? __ram_start
                                          : 0xFFF00 - __layout_ram_size;
__layout_data_flash = DEFINED(__data_flash_size) ? __data_flash_size : 0;
__layout_mirror = DEFINED(__mirror_source) ? __mirror_source : 0;
__layout_stack = DEFINED(__stack_size) ? __stack_size : 0x100;

/* The regions repeat these expressions, as region bounds must not depend on
   symbols the script assigns:
     flash size       (DEFINED(__flash_size) ? __flash_size : 0x10000)
     data flash size  (DEFINED(__data_flash_size) ? __data_flash_size : 0)
     RAM start        (DEFINED(__ram_start) ? __ram_start
                       : 0xFFF00 - (DEFINED(__ram_size) ? __ram_size : 0x1000))
     mirror base      (DEFINED(__mirror_source) ? __mirror_source * 0x10000 : 0)
   FLASH_MIRROR is the part of flash that near pointers reach: the mirror
   shows flash from the mirror base + 0x0000 to + 0xFFFF at 0xF0000-0xFFFFF where
   neither the data flash (from 0xF1000: the mirror starts at 0xF2000 or
   after the data flash) nor RAM covers it, and as far as the flash goes. */
MEMORY
{
  VECTORS   (r)  : ORIGIN = 0x00000, LENGTH = 0x80
  CALLT     (r)  : ORIGIN = 0x00080, LENGTH = 0x40
  OPTION    (r)  : ORIGIN = 0x000C0, LENGTH = 4
  SECURITY  (r)  : ORIGIN = 0x000C4, LENGTH = 10
  FLASH_NEAR (rx) : ORIGIN = 0x000CE,
    LENGTH = MIN((DEFINED(__flash_size) ? __flash_size : 0x10000), 0x10000)
             - 0xCE
  FLASH_MIRROR (r) :
    ORIGIN = (DEFINED(__mirror_source) ? __mirror_source * 0x10000 : 0)
             + MAX(0x2000, ALIGN(0x1000 + (DEFINED(__data_flash_size)
                                           ? __data_flash_size : 0), 0x1000)),
    LENGTH = MAX(MIN(MIN((DEFINED(__ram_start) ? __ram_start
                          : 0xFFF00 - (DEFINED(__ram_size) ? __ram_size
                                       : 0x1000)) - 0xF0000, 0x10000)
                     + (DEFINED(__mirror_source) ? __mirror_source * 0x10000
                        : 0),
                     (DEFINED(__flash_size) ? __flash_size : 0x10000)),
                 (DEFINED(__mirror_source) ? __mirror_source * 0x10000 : 0)
                 + MAX(0x2000, ALIGN(0x1000 + (DEFINED(__data_flash_size)
                                               ? __data_flash_size : 0),
                                     0x1000)))
             - ((DEFINED(__mirror_source) ? __mirror_source * 0x10000 : 0)
                + MAX(0x2000, ALIGN(0x1000 + (DEFINED(__data_flash_size)
                                              ? __data_flash_size : 0),
                                    0x1000)))
  FLASH     (rx) : ORIGIN = 0x000CE,
    LENGTH = (DEFINED(__flash_size) ? __flash_size : 0x10000) - 0xCE
  DATAFLASH (r)  : ORIGIN = 0xF1000,
    LENGTH = (DEFINED(__data_flash_size) ? __data_flash_size : 0)
  RAM       (rw) :
    ORIGIN = (DEFINED(__ram_start) ? __ram_start
              : 0xFFF00 - (DEFINED(__ram_size) ? __ram_size : 0x1000)),
    LENGTH = 0xFFE20 - (DEFINED(__ram_start) ? __ram_start
                        : 0xFFF00 - (DEFINED(__ram_size) ? __ram_size
                                     : 0x1000))
  SADDR     (rw) : ORIGIN = 0xFFE20, LENGTH = 0xC0
}

/* Each slot of the vector table that the program leaves empty. */
EXTERN(___option_bytes ___security_id)
PROVIDE(___vector2 = ___default_handler);
PROVIDE(___vector4 = ___default_handler);
PROVIDE(___vector6 = ___default_handler);
PROVIDE(___vector8 = ___default_handler);
PROVIDE(___vector10 = ___default_handler);
PROVIDE(___vector12 = ___default_handler);
PROVIDE(___vector14 = ___default_handler);
PROVIDE(___vector16 = ___default_handler);
PROVIDE(___vector18 = ___default_handler);
PROVIDE(___vector20 = ___default_handler);
PROVIDE(___vector22 = ___default_handler);
PROVIDE(___vector24 = ___default_handler);
PROVIDE(___vector26 = ___default_handler);
PROVIDE(___vector28 = ___default_handler);
PROVIDE(___vector30 = ___default_handler);
PROVIDE(___vector32 = ___default_handler);
PROVIDE(___vector34 = ___default_handler);
PROVIDE(___vector36 = ___default_handler);
PROVIDE(___vector38 = ___default_handler);
PROVIDE(___vector40 = ___default_handler);
PROVIDE(___vector42 = ___default_handler);
PROVIDE(___vector44 = ___default_handler);
PROVIDE(___vector46 = ___default_handler);
PROVIDE(___vector48 = ___default_handler);
PROVIDE(___vector50 = ___default_handler);
PROVIDE(___vector52 = ___default_handler);
PROVIDE(___vector54 = ___default_handler);
PROVIDE(___vector56 = ___default_handler);
PROVIDE(___vector58 = ___default_handler);
PROVIDE(___vector60 = ___default_handler);
PROVIDE(___vector62 = ___default_handler);
PROVIDE(___vector64 = ___default_handler);
PROVIDE(___vector66 = ___default_handler);
PROVIDE(___vector68 = ___default_handler);
PROVIDE(___vector70 = ___default_handler);
PROVIDE(___vector72 = ___default_handler);
PROVIDE(___vector74 = ___default_handler);
PROVIDE(___vector76 = ___default_handler);
PROVIDE(___vector78 = ___default_handler);
PROVIDE(___vector80 = ___default_handler);
PROVIDE(___vector82 = ___default_handler);
PROVIDE(___vector84 = ___default_handler);
PROVIDE(___vector86 = ___default_handler);
PROVIDE(___vector88 = ___default_handler);
PROVIDE(___vector90 = ___default_handler);
PROVIDE(___vector92 = ___default_handler);
PROVIDE(___vector94 = ___default_handler);
PROVIDE(___vector96 = ___default_handler);
PROVIDE(___vector98 = ___default_handler);
PROVIDE(___vector100 = ___default_handler);
PROVIDE(___vector102 = ___default_handler);
PROVIDE(___vector104 = ___default_handler);
PROVIDE(___vector106 = ___default_handler);
PROVIDE(___vector108 = ___default_handler);
PROVIDE(___vector110 = ___default_handler);
PROVIDE(___vector112 = ___default_handler);
PROVIDE(___vector114 = ___default_handler);
PROVIDE(___vector116 = ___default_handler);
PROVIDE(___vector118 = ___default_handler);
PROVIDE(___vector120 = ___default_handler);
PROVIDE(___vector122 = ___default_handler);
PROVIDE(___vector124 = ___default_handler);
PROVIDE(___vector126 = ___default_handler);

SECTIONS
{
  .vectors : { KEEP(*(.vectors)) } > VECTORS
  .callt0 : { KEEP(*(.callt0)) } > CALLT
  .option_bytes : { KEEP(*(.option_bytes)) } > OPTION
  .security_id : { KEEP(*(.security_id)) } > SECURITY

  .text : {
    KEEP(*(.text.crt0))
    *(.text .text.*)
  } > FLASH_NEAR
  /* Constructors (run by the start-up code before main, in this order) and
     destructors (run by exit): 16-bit function addresses. */
  .init_array : ALIGN(2) {
    __init_array_start = .;
    KEEP(*(.preinit_array))
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  } > FLASH_NEAR
  __init_array_size = __init_array_end - __init_array_start;
  .fini_array : ALIGN(2) {
    __fini_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.fini_array.*)))
    KEEP(*(.fini_array))
    __fini_array_end = .;
  } > FLASH_NEAR

  /* Near read-only data where the mirror shows it (the gap below it, when
     the code ends earlier, stays empty). */
  .rodata MAX(ADDR(.fini_array) + SIZEOF(.fini_array),
              ORIGIN(FLASH_MIRROR)) : {
    *(.rodata .rodata.* .const .const.* .data.rel.ro .data.rel.ro.*)
  } > FLASH_MIRROR
  __near_end = MAX(ADDR(.fini_array) + SIZEOF(.fini_array),
                   ADDR(.rodata) + SIZEOF(.rodata));

  .textf __near_end : { *(.textf .textf.*) } > FLASH
  .frodata : { *(.frodata .frodata.* .constf .constf.*) } > FLASH

  .data : ALIGN(2) {
    __data = .;
    __data_start = .;
    *(.data .data.* .dataf .dataf.*)
    . = ALIGN(2);
    __data_end = .;
  } > RAM AT> FLASH
  __data_load = LOADADDR(.data);
  __data_size = __data_end - __data_start;

  .bss (NOLOAD) : ALIGN(2) {
    __bss_start = .;
    *(.bss .bss.* .bssf .bssf.* COMMON)
    . = ALIGN(2);
    __bss_end = .;
  } > RAM
  __bss_size = __bss_end - __bss_start;

  /* The stack area: what RAM leaves below 0xFFE20, at least __stack_size
     bytes. */
  .stack (NOLOAD) : {
    __stack_limit = .;
    . += __layout_stack;
  } > RAM
  __stack_top = ORIGIN(SADDR);

  .sdata : ALIGN(2) {
    __sdata_start = .;
    *(.sdata .sdata.*)
    . = ALIGN(2);
    __sdata_end = .;
  } > SADDR AT> FLASH
  __sdata_load = LOADADDR(.sdata);
  __sdata_size = __sdata_end - __sdata_start;

  .sbss (NOLOAD) : ALIGN(2) {
    __sbss_start = .;
    *(.sbss .sbss.*)
    . = ALIGN(2);
    __sbss_end = .;
  } > SADDR
  __sbss_size = __sbss_end - __sbss_start;

  /* Contents of the data flash, programmed with the code flash. */
  .dataflash : { KEEP(*(.dataflash .dataflash.*)) } > DATAFLASH

  ASSERT(SIZEOF(.option_bytes) == 4,
         "the option bytes (.option_bytes, 0x000C0) must be 4 bytes")
  ASSERT(SIZEOF(.security_id) == 10,
         "the security ID (.security_id, 0x000C4) must be 10 bytes")
}
