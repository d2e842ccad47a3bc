; Data directives: 2-byte address halves and symbol differences become
; relocation-stack sequences; other values become plain data relocations.

; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-readelf -r %t.o | FileCheck %s --check-prefix=RELOC
; RUN: llvm-objdump -s -j .data %t.o | FileCheck %s --check-prefix=DATA

	.data
	.globl	ext
; RELOC:      Relocation section '.rela.data'
; RELOC:      Offset Info Type Sym. Value Symbol's Name + Addend
lo:
	.short	%lo16(ext)              ; 0x00
; RELOC-NEXT: 00000000 {{.*}} R_RL78_OPlowW 00000000 ext + 0
; RELOC-NEXT: 00000000 {{.*}} R_RL78_ABS16U 00000000 ext + 0
hi:
	.short	%hi16(ext+4)            ; 0x02
; RELOC-NEXT: 00000002 {{.*}} R_RL78_OPhighW 00000000 ext + 4
; RELOC-NEXT: 00000002 {{.*}} R_RL78_ABS16U 00000000 ext + 4
diff:
	.short	ext - lo                ; 0x04
; RELOC-NEXT: 00000004 {{.*}} R_RL78_SYM 00000000 ext + 0
; RELOC-NEXT: 00000004 {{.*}} R_RL78_SYM 00000000 .data + 0
; RELOC-NEXT: 00000004 {{.*}} R_RL78_OPsub 00000000 .data + 0
; RELOC-NEXT: 00000004 {{.*}} R_RL78_ABS16U 00000000 .data + 0
;; Two labels of the same section still go to the linker.
local_diff:
	.short	diff - hi               ; 0x06
; RELOC-NEXT: 00000006 {{.*}} R_RL78_SYM 00000000 .data + 4
; RELOC-NEXT: 00000006 {{.*}} R_RL78_SYM 00000000 .data + 2
; RELOC-NEXT: 00000006 {{.*}} R_RL78_OPsub 00000000 .data + 2
; RELOC-NEXT: 00000006 {{.*}} R_RL78_ABS16U 00000000 .data + 2
half_diff:
	.short	%hi16(ext) - lo         ; 0x08
; RELOC-NEXT: 00000008 {{.*}} R_RL78_OPhighW 00000000 ext + 0
; RELOC-NEXT: 00000008 {{.*}} R_RL78_SYM 00000000 .data + 0
; RELOC-NEXT: 00000008 {{.*}} R_RL78_OPsub 00000000 .data + 0
; RELOC-NEXT: 00000008 {{.*}} R_RL78_ABS16U 00000000 .data + 0
sum:
	.short	6 + %lo16(ext)          ; 0x0a
; RELOC-NEXT: 0000000a {{.*}} R_RL78_OPlowW 00000000 ext + 6
; RELOC-NEXT: 0000000a {{.*}} R_RL78_ABS16U 00000000 ext + 6
plain:
	.short	ext                     ; 0x0c
; RELOC-NEXT: 0000000c {{.*}} R_RL78_DIR16U 00000000 ext + 0
	.long	ext+2                   ; 0x0e
; RELOC-NEXT: 0000000e {{.*}} R_RL78_DIR32U 00000000 ext + 2
	.byte	ext                     ; 0x12
; RELOC-NEXT: 00000012 {{.*}} R_RL78_DIR8U 00000000 ext + 0
;; Halves of constants are folded by the assembler, in data of every size:
;; the high half of 0x12345 is 1, and the halves are signed 16-bit values.
	.short	%hi16(0x12345)          ; 0x13
; RELOC-NOT:  R_RL78
	.long	%hi16(0x12345)          ; 0x15
	.long	%lo16(0x12345)          ; 0x19
	.long	%lo16(0x18000)          ; 0x1d
	.long	%hi16(0xfffe0000)       ; 0x21
; DATA:      Contents of section .data:
; DATA-NEXT: 0000 00000000 00000000 00000000 00000000
; DATA-NEXT: 0010 00000001 00010000 00452300 000080ff
; DATA-NEXT: 0020 fffeffff ff
