; Integer literals in every notation the assembler reads, at the edges of
; 64 bits and beyond: in data, in instruction operands, and their errors.

; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -s -j .data -j .text %t.o | FileCheck %s
; RUN: not llvm-mc -triple=rl78 -filetype=obj -defsym=ERRORS=1 %s \
; RUN:   -o /dev/null 2>&1 | FileCheck %s --check-prefix=ERR \
; RUN:   --implicit-check-not=error:

	.data
.ifndef ERRORS
	.byte	0, 00, 0x0, 0b0, 0x00000000000000000000000000000000
	.byte	255, 0377, 0xff, 0XFF, 0b11111111, 0B11111111
	.2byte	65535, 0177777, 0xffff, 0b1111111111111111
	.4byte	4294967295, 0xdeadbeef, 037777777777
	.8byte	18446744073709551615, 0xffffffffffffffff
	.8byte	9223372036854775807, 0x8000000000000000
	.8byte	0001777777777777777777777
; Values wider than 64 bits.
	.octa	0x0123456789abcdeffedcba9876543210
	.octa	340282366920938463463374607431768211455
	.octa	18446744073709551616, 5
; Leading zeros do not widen a value.
	.8byte	0x00000000000000000000000000000000000000000000000000000001

	.text
	mov	a, #0x7f
	mov	a, #0b10100101
	mov	a, #0377
	movw	ax, #65535
	movw	ax, #0x1234
	mov	a, [hl+0x10]
	mov	a, [hl+010]
.else
; ERR: [[#@LINE+1]]:9: error: literal value out of range for directive
	.8byte	18446744073709551616
; ERR: [[#@LINE+1]]:8: error: out of range literal value
	.byte	0x100
; ERR: [[#@LINE+1]]:8: error: invalid octal number
	.byte	08
; ERR: [[#@LINE+1]]:8: error: invalid hexadecimal number
	.byte	0x
; ERR: [[#@LINE+1]]:8: error: invalid binary number
	.byte	0b2
.endif

; mov a, #0x7f | #0b10100101 | #0377; movw ax, #65535 | #0x1234;
; mov a, [hl+16] | [hl+8]
; CHECK:      Contents of section .text:
; CHECK-NEXT: 0000 517f51a5 51ff30ff ff303412 8c108c08
; Five zeros; 255 six times; 65535 four times; 2^32-1, 0xdeadbeef, 2^32-1;
; 2^64-1 twice, 2^63-1, 2^63, 2^64-1; the three octas (2^64 at 0x67, 5 at
; 0x77); 1.
; CHECK:      Contents of section .data:
; CHECK-NEXT: 0000 00000000 00ffffff ffffffff ffffffff
; CHECK-NEXT: 0010 ffffffff ffffffef beaddeff ffffffff
; CHECK-NEXT: 0020 ffffffff ffffffff ffffffff ffffffff
; CHECK-NEXT: 0030 ffffffff ffff7f00 00000000 000080ff
; CHECK-NEXT: 0040 ffffffff ffffff10 32547698 badcfeef
; CHECK-NEXT: 0050 cdab8967 452301ff ffffffff ffffffff
; CHECK-NEXT: 0060 ffffffff ffffff00 00000000 00000001
; CHECK-NEXT: 0070 00000000 00000005 00000000 00000000
; CHECK-NEXT: 0080 00000000 00000001 00000000 000000{{ }}
