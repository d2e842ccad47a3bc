; A variable with the "saddr" attribute is reached by its short direct
; address; a constant with it stays in flash and a common symbol wherever the
; linker puts common symbols, so both are reached by their 16-bit address
; and link (the short form would not fit them).
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -O2 -filetype=obj < %s -o %t.o
; RUN: ld.lld -T %S/../../../simulator/runtime/rl78-sim.ld %t.o -o %t.elf
; RUN: llvm-readelf -s %t.elf | FileCheck %s --check-prefix=SYMS

@v = global i8 5 "saddr"
@c = constant i8 7 "saddr"
@m = common global i8 0 "saddr"

define i8 @sum() {
; CHECK-LABEL: sum:
; CHECK:       mov a, _v
; CHECK:       !_c
; CHECK:       !_m
  %a = load volatile i8, ptr @v
  %b = load volatile i8, ptr @c
  %d = load volatile i8, ptr @m
  %s = add i8 %a, %b
  %t = add i8 %s, %d
  ret i8 %t
}

define void @start() {
  call i8 @sum()
  ret void
}

; The variable in the short direct area, the constant in flash.
; SYMS-DAG: {{000ffe[2-9a-f][0-9a-f]|000fff[01][0-9a-f]}} {{.*}} _v
; SYMS-DAG: 0000{{[0-9a-f][0-9a-f][0-9a-f][0-9a-f]}} {{.*}} _c
