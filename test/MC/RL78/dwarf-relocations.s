; The debug information and call-frame information of an object refer to code
; through relocations; the DWARF readers apply them, so the addresses read
; from the object are those of the labels.

; RUN: llvm-mc -triple=rl78 -filetype=obj -g %s -o %t.o
; RUN: llvm-readobj -r %t.o | FileCheck %s --check-prefix=RELOCS
; RUN: llvm-dwarfdump --debug-info --debug-line %t.o 2>&1 | FileCheck %s --check-prefix=INFO --implicit-check-not=warning:
; RUN: llvm-objdump --dwarf=frames %t.o 2>&1 | FileCheck %s --check-prefix=FRAMES --implicit-check-not=warning:

; RELOCS:      .rela.eh_frame {
; RELOCS-NEXT:   0x20 R_RL78_PCREL32 .text 0x0
; RELOCS-NEXT:   0x34 R_RL78_PCREL32 .text 0x2
; RELOCS:      .rela.debug_info {
; RELOCS:        R_RL78_DIR32U .text 0x2
; RELOCS:      .rela.debug_line {
; RELOCS-NEXT:   R_RL78_DIR32U .text 0x0
; RELOCS-NEXT:   R_RL78_DIR32U .text.h 0x0
; RELOCS-NEXT: }

; INFO:      DW_AT_name ("f")
; INFO:      DW_AT_low_pc (0x00000000)
; INFO:      DW_AT_name ("g")
; INFO:      DW_AT_low_pc (0x00000002)
; INFO:      DW_AT_name ("h")
; INFO:      DW_AT_low_pc (0x00000000)
; INFO:      .debug_line contents:
; INFO:      end_sequence
; INFO:      end_sequence

; FRAMES: FDE cie=00000000 pc=00000000...00000002
; FRAMES: FDE cie=00000000 pc=00000002...00000005

  .text
f:
  .cfi_startproc
  nop
  ret
  .cfi_endproc
g:
  .cfi_startproc
  nop
  nop
  ret
  .cfi_endproc
  .section .text.h,"ax",@progbits
h:
  ret
