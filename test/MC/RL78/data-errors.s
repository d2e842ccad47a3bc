; RUN: not llvm-mc -triple=rl78 -filetype=obj %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --implicit-check-not=error:
;; Relocations are only made once the file has parsed without errors.
; RUN: not llvm-mc -triple=rl78 -filetype=obj -defsym=QUAD=1 %s -o /dev/null \
; RUN:   2>&1 | FileCheck %s --check-prefix=QUAD --implicit-check-not=error:

	.data
.ifndef QUAD
; CHECK: [[#@LINE+1]]:8: error: %lo16 and %hi16 of a symbol are only supported in 2-byte data
	.long	%lo16(ext)
; CHECK: [[#@LINE+1]]:8: error: %lo16 and %hi16 of a symbol are only supported in 2-byte data
	.byte	%hi16(ext)
;; Only %lo16 and %hi16 are operators of this assembler.
; CHECK: [[#@LINE+1]]:18: error: unsupported expression operator
	.short	%neg(ext)
.else
; QUAD: [[#@LINE+1]]:8: error: 8-byte data cannot be relocated
	.quad	ext
.endif
