; Accesses at a negative constant offset from a pointer go through word[BC]
; with the offset as a 16-bit displacement; the object holds its two's
; complement and the assembly text assembles to the same bytes.
; RUN: llc -O2 -mtriple=rl78 %s -o - | FileCheck %s --check-prefix=ASM
; RUN: llc -O2 -mtriple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -d %t.o | FileCheck %s --check-prefix=OBJ
; RUN: llc -O2 -mtriple=rl78 %s -o - | llvm-mc -triple=rl78 -filetype=obj -o %t.mc.o
; RUN: llvm-objdump -d %t.mc.o | FileCheck %s --check-prefix=OBJ

target triple = "rl78"

; ASM-LABEL: _store_before:
; ASM: mov -1[bc], a
; OBJ-LABEL: <_store_before>:
; OBJ: 48 ff ff mov 65535[bc], a
define void @store_before(ptr %p, i8 %v) {
  %q = getelementptr i8, ptr %p, i16 -1
  store i8 %v, ptr %q
  ret void
}

; ASM-LABEL: _load_before:
; ASM: movw ax, -8[bc]
; OBJ-LABEL: <_load_before>:
; OBJ: 79 f8 ff movw ax, 65528[bc]
define i16 @load_before(ptr %p) {
  %q = getelementptr i16, ptr %p, i16 -4
  %v = load i16, ptr %q
  ret i16 %v
}

; ASM-LABEL: _store_imm_before:
; ASM: mov -2[bc], #7
; OBJ-LABEL: <_store_imm_before>:
; OBJ: 39 fe ff 07 mov 65534[bc], #7
define void @store_imm_before(ptr %p) {
  %q = getelementptr i8, ptr %p, i16 -2
  store i8 7, ptr %q
  ret void
}
