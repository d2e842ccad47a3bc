; Expressions the assembler cannot represent are diagnosed at their place;
; none of them may crash the assembler.

; RUN: not llvm-mc -triple=rl78 -filetype=obj %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --implicit-check-not=error:

	.data
;; The half of a symbol value is only relocatable on its own, in a symbol
;; difference, or after a constant.
; CHECK: [[#@LINE+1]]:9: error: unsupported expression with %lo16 or %hi16
	.short	%lo16(x)+4
; CHECK: [[#@LINE+1]]:9: error: unsupported expression with %lo16 or %hi16
	.short	%hi16(ext) - !lo
	.text
; CHECK: [[#@LINE+1]]:1: error: unsupported expression with %lo16 or %hi16
movw ax, #%hi16(x)+1
; CHECK: [[#@LINE+1]]:1: error: unsupported expression with %lo16 or %hi16
mov a, #-%lo16(x)

;; A variant without a symbol name.
; CHECK: [[#@LINE+1]]:8: error: expected a symbol reference
	.byte	@l
;; Local label numbers are limited to 32 bits, less two reserved values.
; CHECK: [[#@LINE+1]]:8: error: directional label number out of range
	.byte	0xffffffff b
; CHECK: [[#@LINE+1]]:5: error: directional label number out of range
bc	$4294967294b
; CHECK: [[#@LINE+1]]:1: error: unexpected token at start of statement
4294967295:
;; Ordinary local labels keep working.
1:	.byte	1b
