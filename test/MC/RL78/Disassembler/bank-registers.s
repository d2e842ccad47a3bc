; Registers of banks 1 to 3 (and bank-0 registers that a form cannot name)
; are encoded through their short direct addresses; they disassemble as
; those short direct forms with the raw address.
; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -d %t.o | FileCheck %s

; CHECK:      0a f0 05 add 0xffef0, #5
	add	r8, #5
; CHECK-NEXT: 0b f1 add a, 0xffef1
	add	a, r9
; CHECK-NEXT: 4b e8 cmp a, 0xffee8
	cmp	a, r16
; CHECK-NEXT: cd f1 01 mov 0xffef1, #1
	mov	r9, #1
; CHECK-NEXT: 71 32 f3 set1 0xffef3.3
	set1	r11.3
; CHECK-NEXT: 71 33 fb clr1 0xffefb.3
	clr1	b.3
; CHECK-NEXT: a4 f0 inc 0xffef0
	inc	r8
; CHECK-NEXT: b4 e7 dec 0xffee7
	dec	r31
; CHECK-NEXT: a6 f0 incw 0xffef0
	incw	r8
; CHECK-NEXT: c9 f0 34 12 movw 0xffef0, #4660
	movw	r8, #0x1234
; CHECK-NEXT: 06 f2 addw ax, 0xffef2
	addw	ax, r10
; CHECK-NEXT: 46 e0 cmpw ax, 0xffee0
	cmpw	ax, r24
; CHECK-NEXT: 61 a8 f0 xch a, 0xffef0
	xch	a, r8
; CHECK-NEXT: 71 24 f4 mov1 cy, 0xffef4.2
	mov1	cy, r12.2
; CHECK-NEXT: f4 fc clrb 0xffefc
	clrb	e
; CHECK-NEXT: d4 ff cmp0 0xffeff
	cmp0	h
; CHECK-NEXT: 61 b8 f0 mov es, 0xffef0
	mov	es, r8
; CHECK-NEXT: 8d f0 mov a, 0xffef0
	mov	a, r8
; CHECK-NEXT: 9d f0 mov 0xffef0, a
	mov	r8, a
; CHECK-NEXT: ad f0 movw ax, 0xffef0
	movw	ax, r8
; CHECK-NEXT: bd f0 movw 0xffef0, ax
	movw	r8, ax
