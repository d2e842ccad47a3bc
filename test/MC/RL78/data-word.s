; .word is 2-byte data, as in the assemblers that RL78 sources are written
; for: the same bytes, relocations and range check as .2byte.

; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -s -j .data %t.o | FileCheck %s --check-prefix=DATA
; RUN: llvm-readelf -r %t.o | FileCheck %s --check-prefix=RELOC
; RUN: llvm-mc -triple=rl78 %s | FileCheck %s --check-prefix=ASM
; RUN: not llvm-mc -triple=rl78 -filetype=obj -defsym=RANGE=1 %s -o /dev/null \
; RUN:   2>&1 | FileCheck %s --check-prefix=ERR --implicit-check-not=error:

	.data
.ifndef RANGE
	.word	0x1234, -1
	.2byte	0x1234, -1
	.word	%lo16(ext), ext
	.2byte	%lo16(ext), ext
	.WORD	0x5678
.else
; ERR: [[#@LINE+1]]:8: error: out of range literal value
	.word	0x10000
; ERR: [[#@LINE+1]]:9: error: out of range literal value
	.2byte	0x10000
.endif

; DATA:      Contents of section .data:
; DATA-NEXT: 0000 3412ffff 3412ffff 00000000 00000000
; DATA-NEXT: 0010 7856{{ }}

; RELOC:      Relocation section '.rela.data'
; RELOC:      Offset Info Type
; RELOC-NEXT: 00000008 00000189 R_RL78_OPlowW 00000000 ext + 0
; RELOC-NEXT: 00000008 00000134 R_RL78_ABS16U 00000000 ext + 0
; RELOC-NEXT: 0000000a 00000104 R_RL78_DIR16U 00000000 ext + 0
; RELOC-NEXT: 0000000c 00000189 R_RL78_OPlowW 00000000 ext + 0
; RELOC-NEXT: 0000000c 00000134 R_RL78_ABS16U 00000000 ext + 0
; RELOC-NEXT: 0000000e 00000104 R_RL78_DIR16U 00000000 ext + 0
; RELOC-NOT:  R_RL78

; ASM:      .short 4660
; ASM-NEXT: .short -1
; ASM-NEXT: .short 4660
; ASM-NEXT: .short -1
; ASM-NEXT: .short %lo16(ext)
; ASM-NEXT: .short ext
; ASM-NEXT: .short %lo16(ext)
; ASM-NEXT: .short ext
; ASM-NEXT: .short 22136
