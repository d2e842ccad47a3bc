; llvm-objdump disassembles a linked RL78 executable: resolved addresses and
; displacements appear as raw numbers.
; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: ld.lld -Ttext=0x1000 %t.o -o %t.elf
; RUN: llvm-objdump -d %t.elf | FileCheck %s

; CHECK:      file format elf32-rl78
; CHECK:      00001000 <_start>:
	.text
	.globl	_start
_start:
; CHECK-NEXT: 1000: fc 09 10 00 call !!0x1009
	call	!!func
; CHECK-NEXT: 1004: fd 09 10 call !0x1009
	call	!func
; CHECK-NEXT: 1007: ef f7 br $0xf7
	br	$_start
; CHECK:      00001009 <func>:
func:
; CHECK-NEXT: 1009: 30 34 12 movw ax, #4660
	movw	ax, #0x1234
; CHECK-NEXT: 100c: d7 ret
	ret
