; Branch displacements within a section are resolved by the assembler,
; relative to the end of the instruction; every other field, and branches
; to other sections or undefined symbols, go to the linker.

; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -d %t.o | FileCheck %s --check-prefix=CODE
; RUN: llvm-readelf -r %t.o | FileCheck %s --check-prefix=RELOC
; RUN: not llvm-mc -triple=rl78 -filetype=obj -defsym=FAR=1 %s -o /dev/null \
; RUN:   2>&1 | FileCheck %s --check-prefix=RANGE --implicit-check-not=error:

	.text
start:
	br $next
	nop
next:
	br $start
	br $!start
	br $!ext
	br $ext
	br $other
	br !!next
	call !!ext
	.p2align 3
	nop

; CODE:      <start>:
; CODE-NEXT:  0: ef 01       br $0x1
; CODE-NEXT:  2: 00          nop
; CODE:      <next>:
; CODE-NEXT:  3: ef fb       br $0xfb
; CODE-NEXT:  5: ee f8 ff    br $!0xfff8
; CODE-NEXT:  8: ee 00 00    br $!0x0
; CODE-NEXT:  b: ef 00       br $0x0
; CODE-NEXT:  d: ef 00       br $0x0
; CODE-NEXT:  f: ec 00 00 00 br !!0x0
; CODE-NEXT: 13: fc 00 00 00 call !!0x0
;; Alignment padding in code is NOP (0x00).
; CODE-NEXT: 17: 00          nop
; CODE-NEXT: 18: 00          nop

; RELOC:      Relocation section '.rela.text'
; RELOC-NEXT: Offset Info Type Sym. Value Symbol's Name + Addend
; RELOC-NEXT: 00000009 {{.*}} R_RL78_DIR16S_PCREL 00000000 ext + 0
; RELOC-NEXT: 0000000c {{.*}} R_RL78_DIR8S_PCREL 00000000 ext + 0
; RELOC-NEXT: 0000000e {{.*}} R_RL78_DIR8S_PCREL 00000000 .text.other + 0
;; A 20-bit address is always relocated, even for a local label.
; RELOC-NEXT: 00000010 {{.*}} R_RL78_DIR20U 00000000 .text + 3
; RELOC-NEXT: 00000014 {{.*}} R_RL78_DIR20U 00000000 ext + 0
; RELOC-NOT:  R_RL78

	.section .text.other,"ax"
other:
	ret

;; Displacements that do not fit their field are errors, not truncated.
.ifdef FAR
	.text
; RANGE: :[[#@LINE+1]]:2: error: branch target out of range of a relative 8-bit displacement
	br $far8
	.skip 128
far8:
;; The largest displacements that fit: 127 and -128.
	br $fits8
	.skip 127
fits8:
	.skip 126
	br $fits8
back8:
	.skip 127
; RANGE: :[[#@LINE+1]]:2: error: branch target out of range of a relative 8-bit displacement
	br $back8
; RANGE: :[[#@LINE+1]]:2: error: branch target out of range of a relative 16-bit displacement
	br $!far16
	.skip 32768
far16:
	br $!fits16
	.skip 32767
fits16:
.endif
