; Each malformed statement gets one error at the offending place; the
; statement is dropped and assembly goes on with the next one.
; RUN: not llvm-mc -triple=rl78 %s 2>&1 | FileCheck %s --implicit-check-not=error:

; CHECK: [[#@LINE+1]]:12: error: unexpected token in argument list
	mov a, #1 x
; CHECK: [[#@LINE+1]]:9: error: unexpected token in argument list
	bt a.3 x
; CHECK: [[#@LINE+1]]:11: error: unexpected token in argument list
	mov a, Es:[hl]
; CHECK: [[#@LINE+1]]:2: error: invalid instruction mnemonic
	foo a
; CHECK: [[#@LINE+1]]:2: error: invalid instruction mnemonic
	bx $lab
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	mov a, [de].3
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	add a, rb1
; CHECK: [[#@LINE+1]]:8: error: invalid operand for instruction
	set1 a.8
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	mov a, 5[de]
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	rol a, 2
; Shift counts: 1..7 for a byte, 1..15 for a word, with or without "#".
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	shl a, 0
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	shl a, 8
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	shl b, 9
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	shr a, 15
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	sar a, #8
; CHECK: [[#@LINE+1]]:9: error: invalid operand for instruction
	shl c, #12
; CHECK: [[#@LINE+1]]:11: error: invalid operand for instruction
	shlw ax, 16
; CHECK: [[#@LINE+1]]:11: error: invalid operand for instruction
	sarw ax, #0
; CHECK: [[#@LINE+1]]:24: error: invalid operand for instruction
	mov a, b, c, d, e, x, h
; CHECK: [[#@LINE+1]]:2: error: too few operands for instruction
	mov a
; CHECK: [[#@LINE+1]]:18: error: unsupported expression operator
	mov a, #%lo(sym)
; CHECK: [[#@LINE+1]]:21: error: unsupported expression operator
	movw ax, #%neg(sym)
; CHECK: [[#@LINE+1]]:8: error: invalid bit number
	set1 a.99999999999
; CHECK: [[#@LINE+1]]:8: error: invalid address
	set1 !0xFFFFFFFFFFFFFFFFFFFF.1
; CHECK: [[#@LINE+1]]:10: error: invalid register name
	mov a, [foo]
; CHECK: [[#@LINE+1]]:12: error: expected ']' or '+'
	mov a, [hl
; CHECK: [[#@LINE+1]]:17: error: expected ']'
	mov a, es:[hl+5
; CHECK: [[#@LINE+1]]:13: error: expected '['
	mov a, es:5
; CHECK: [[#@LINE+1]]:9: error: invalid hexadecimal number
	mov a, 0x

; Register names of the frame directives go through the same matcher.
	.cfi_startproc
; CHECK: [[#@LINE+1]]:18: error: invalid register name
	.cfi_def_cfa foo, 0
	.cfi_endproc

; The statements around the errors are assembled.
	nop
; CHECK: nop
