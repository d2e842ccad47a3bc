## Call-frame information of several objects links: lld merges the .eh_frame
## sections into one and applies their relocations there. The FDE pointers
## are PC-relative and come out as the addresses of the functions.

# RUN: rm -rf %t && split-file %s %t && cd %t
# RUN: llvm-mc -triple=rl78 -filetype=obj a.s -o a.o
# RUN: llvm-mc -triple=rl78 -filetype=obj b.s -o b.o
# RUN: llc -mtriple=rl78 -filetype=obj c.ll -o c.o
# RUN: ld.lld -T link.lds -e first a.o b.o c.o -o out
# RUN: llvm-readelf -s out > dump
# RUN: llvm-objdump --dwarf=frames out >> dump
# RUN: FileCheck %s < dump

# CHECK:      [[FIRST:[0-9a-f]{8}]] {{.*}} first
# CHECK-NEXT: [[SECOND:[0-9a-f]{8}]] {{.*}} second
# CHECK-NEXT: [[THIRD:[0-9a-f]{8}]] {{.*}} third
# CHECK-NEXT: 00003000 {{.*}} fourth
# CHECK-NEXT: [[ADD:[0-9a-f]{8}]] {{.*}} {{_?}}add

## The objects' CIEs are the same and merged into one; each FDE covers its
## function.
# CHECK:     .eh_frame contents:
# CHECK:     CIE
# CHECK:     FDE cie=00000000 pc=[[FIRST]]...[[SECOND]]
# CHECK:     FDE cie=00000000 pc=[[SECOND]]...
# CHECK:     FDE cie=00000000 pc=[[THIRD]]...
# CHECK:     FDE cie=00000000 pc=00003000...00003001
# CHECK:     FDE cie=00000000 pc=[[ADD]]...
# CHECK-NOT: {{CIE|FDE}}

## With .eh_frame_hdr, lld reads the FDE pointers back for its search table.
# RUN: ld.lld -T link.lds -e first --eh-frame-hdr a.o b.o c.o -o out-hdr
# RUN: llvm-readelf -s out-hdr > dump-hdr
# RUN: llvm-objdump --dwarf=frames out-hdr >> dump-hdr
# RUN: FileCheck %s < dump-hdr

#--- link.lds
SECTIONS {
  .text 0x2000 : { *(.text) }
  .text.far 0x3000 : { *(.text.far) }
  .eh_frame 0x4000 : { *(.eh_frame) }
  .eh_frame_hdr : { *(.eh_frame_hdr) }
}

#--- a.s
  .text
  .globl first
first:
  .cfi_startproc
  push ax
  .cfi_adjust_cfa_offset 2
  pop ax
  ret
  .cfi_endproc

  .globl second
second:
  .cfi_startproc
  nop
  ret
  .cfi_endproc

#--- b.s
  .text
  .globl third
third:
  .cfi_startproc
  nop
  ret
  .cfi_endproc

  .section .text.far,"ax",@progbits
  .globl fourth
fourth:
  .cfi_startproc
  ret
  .cfi_endproc

#--- c.ll
define i16 @add(i16 %a, i16 %b) {
  %s = add i16 %a, %b
  ret i16 %s
}
