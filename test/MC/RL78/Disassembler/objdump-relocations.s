; llvm-objdump finds the RL78 disassembler from the ELF machine alone and
; shows relocated fields as the bytes of the object with the R_RL78_*
; relocations beside them.
; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -d -r %t.o | FileCheck %s

; CHECK:      file format elf32-rl78
; CHECK:      <start>:
	.text
	.globl	start
start:
; CHECK-NEXT: 0: fc 00 00 00 call !!0x0
; CHECK-NEXT: 00000001: R_RL78_DIR20U ext
	call	!!ext
; CHECK-NEXT: 4: fd 00 00 call !0x0
; CHECK-NEXT: 00000005: R_RL78_SYM ext
; CHECK-NEXT: 00000005: R_RL78_ABS16U ext
	call	!ext
; CHECK-NEXT: 7: 8f 00 00 mov a, !0xf0000
; CHECK-NEXT: 00000008: R_RL78_OPlowW var
; CHECK-NEXT: 00000008: R_RL78_ABS16U var
	mov	a, !var
; CHECK-NEXT: a: 30 00 00 movw ax, #0
; CHECK-NEXT: 0000000b: R_RL78_DIR16U var
	movw	ax, #var
; CHECK-NEXT: d: 41 00 mov es, #0
; CHECK-NEXT: 0000000e: R_RL78_OPhighW var
; CHECK-NEXT: 0000000e: R_RL78_ABS8U var
	mov	es, #%hi16(var)
; CHECK-NEXT: f: 11 8f 00 00 mov a, es:!0x0
; CHECK-NEXT: 00000011: R_RL78_DIR20U_16 var
	mov	a, es:!var
; CHECK-NEXT: 13: cd 20 00 mov 0xffe20, #0
; CHECK-NEXT: 00000015: R_RL78_DIR8U var
	mov	0xffe20, #var
; CHECK-NEXT: 16: ee 00 00 br $!0x0
; CHECK-NEXT: 00000017: R_RL78_DIR16S_PCREL ext
	br	$!ext
; CHECK-NEXT: 19: 61 84 callt [0x0080]
; CHECK-NEXT: 0000001a: R_RL78_DIR_CALLT tbl
	callt	[tbl]
; CHECK-NEXT: 1b: 00 nop
	nop
