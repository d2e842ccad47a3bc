; An internal function that nothing calls or refers to is dropped; it must
; not reach the assembly printer uncompiled when interprocedural register
; allocation and the machine outliner are both on (every level but -O0).
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -O0 < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -O2 -filetype=obj < %s -o %t.o
; RUN: llvm-readelf -s %t.o | FileCheck %s --check-prefix=SYMS

; CHECK-NOT: _unused
; CHECK: _main:
; CHECK-NOT: _unused
; SYMS-NOT: unused
; SYMS: _main
; SYMS-NOT: unused

declare i16 @putchar(i16)

define internal void @unused(i16 %v) noinline {
  call i16 @putchar(i16 %v)
  call void @unused2(i16 %v)
  ret void
}

; Two dead functions calling each other.
define internal void @unused2(i16 %v) noinline {
  call void @unused(i16 %v)
  ret void
}

define i16 @main() {
  ret i16 0
}
