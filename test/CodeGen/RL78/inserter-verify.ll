; Expansions whose physical registers and classes must hold up through register
; allocation: the sign extension leaves the discarded low byte of AX
; defined, and the signed memory compare keeps AX live up to the read of its
; high byte after the compare.
;
; RUN: llc -mtriple=rl78 -O2 -verify-machineinstrs < %s \
; RUN:   | FileCheck --check-prefixes=CHECK,O2 %s
; RUN: llc -mtriple=rl78 -O0 -verify-machineinstrs < %s | FileCheck %s

define i16 @sext(i8 %a) {
; CHECK-LABEL: _sext:
; CHECK:       sarw ax, 8
; CHECK-NEXT:  ret
  %c = sext i8 %a to i16
  ret i16 %c
}

define i1 @slt_mem(i16 %a, ptr %p) {
; CHECK-LABEL: _slt_mem:
; O2:          cmpw ax, [hl+4]
; O2-NEXT:     xor1 cy, a.7
; O2-NEXT:     mov a, [hl+5]
; O2-NEXT:     xor1 cy, a.7
  %q = getelementptr i16, ptr %p, i16 2
  %b = load i16, ptr %q
  %c = icmp slt i16 %a, %b
  ret i1 %c
}

; OR with an absolute address takes its operands in A-only registers; once
; they are bound to A the values themselves may live anywhere, also while the
; incoming argument occupies A.
@g = global i8 0
define i8 @or_abs16(i8 %a, i8 %b, i8 %c) {
; CHECK-LABEL: _or_abs16:
; O2:          or a, !_g
  %x = load i8, ptr @g
  %o = or i8 %c, %x
  %r = add i8 %o, %a
  ret i8 %r
}
