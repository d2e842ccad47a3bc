; A subsection that cannot be used is an error, not a fatal stop.

; RUN: not llvm-mc -triple=rl78 -filetype=obj %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --implicit-check-not=error:

; CHECK: [[#@LINE+1]]:8: error: cannot evaluate subsection number
	.text	undefined_symbol
; CHECK: error: subsection number out of range
	.text	100000
	.text	3
	nop
