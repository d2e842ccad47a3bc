## PC-relative values that the assembler cannot resolve (the symbol lies in
## another section) are relocated as S + A - P: the distance from the field
## itself to the symbol, in 1, 2 and 4 bytes, in data and in immediates.

# RUN: rm -rf %t && split-file %s %t && cd %t
# RUN: llvm-mc -triple=rl78 -filetype=obj a.s -o a.o
# RUN: llvm-readobj -r a.o | FileCheck %s --check-prefix=RELOCS
# RUN: ld.lld -T link.lds a.o -o out
# RUN: llvm-objdump -s -j .data out | FileCheck %s --check-prefix=DATA
# RUN: llvm-objdump -d out | FileCheck %s --check-prefix=CODE

# RELOCS:      Section ({{[0-9]+}}) .rela.text {
# RELOCS:        0x3 R_RL78_PCREL16 .text.ahead 0x3
# RELOCS-NEXT: }
# RELOCS-NEXT: Section ({{[0-9]+}}) .rela.data {
# RELOCS-NEXT:   0x0 R_RL78_PCREL32 .text.back 0x0
# RELOCS-NEXT:   0x4 R_RL78_PCREL32 .text.ahead 0x0
# RELOCS-NEXT:   0x8 R_RL78_PCREL8 .text.back 0x0
# RELOCS-NEXT:   0x9 R_RL78_PCREL8 .text.ahead 0x0
# RELOCS-NEXT:   0xA R_RL78_PCREL16 .text.back 0x4
# RELOCS-NEXT:   0xC R_RL78_PCREL32 .text.back 0xFFFFFFFE
# RELOCS-NEXT: }

## .data at 0x2000 refers to back (0x1f90) and ahead (0x2050).
## 0x1f90 - 0x2000 = -0x70; 0x2050 - 0x2004 = 0x4c; 0x1f90 - 0x2008 = -0x78;
## 0x2050 - 0x2009 = 0x47; 0x1f90 + 4 - 0x200a = -0x76;
## 0x1f90 - 2 - 0x200c = -0x7e.
# DATA:      Contents of section .data:
# DATA-NEXT: 2000 90ffffff 4c000000 88478aff 82ffffff

## In an immediate, the distance is from the start of the instruction.
## mov a, #ahead-. at 0x2010 (a difference of two symbols, which the linker
## computes on its stack): 0x2050 - 0x2010 = 0x40; movw ax, #ahead-.+2 at
## 0x2012: 0x2050 - 0x2012 + 2 = 0x40.
# CODE:      2010: 51 40    mov a, #64
# CODE-NEXT: 2012: 30 40 00 movw ax, #64

## Fields that do not fit: messages name the place and the range.
# RUN: not ld.lld -T far.lds a.o -o /dev/null 2>&1 | FileCheck %s --check-prefix=RANGE
# RANGE-DAG: error: a.o:(.data+0x8): relocation R_RL78_PCREL8 out of range: -57352 is not in [-128, 255]
# RANGE-DAG: error: a.o:(.data+0xa): relocation R_RL78_PCREL16 out of range: -57350 is not in [-32768, 65535]

## A PC-relative value in a field that cannot hold one is an error of the
## assembler.
# RUN: not llvm-mc -triple=rl78 -filetype=obj bad.s -o /dev/null 2>&1 | FileCheck %s --check-prefix=BAD
# BAD: bad.s:2:9: error: PC-relative value cannot be relocated in this field

#--- a.s
  .data
  .long back - .
  .long ahead - .
  .byte back - .
  .byte ahead - .
  .short back - . + 4
  .long back - 2 - .
  .text
  mov a, #ahead - .
  movw ax, #ahead - . + 2

  .section .text.back,"ax",@progbits
back:
  ret
  .section .text.ahead,"ax",@progbits
ahead:
  ret

#--- link.lds
SECTIONS {
  .text.back 0x1f90 : { *(.text.back) }
  .data 0x2000 : { *(.data) }
  .text 0x2010 : { *(.text) }
  .text.ahead 0x2050 : { *(.text.ahead) }
}

#--- far.lds
SECTIONS {
  .text.back 0x1000 : { *(.text.back) }
  .data 0xf000 : { *(.data) }
  .text 0xf010 : { *(.text) }
  .text.ahead 0xf050 : { *(.text.ahead) }
}

#--- bad.s
  .text
  .quad ahead - .
