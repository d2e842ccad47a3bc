; 32-bit shifts by one move the bit between the 16-bit halves through CY:
; ADDW AX, AX and ROLWC BC, 1 to the left; SHRW or SARW AX, 1 on the high
; half and RORC A, 1 on each byte of the low half, high byte first, to the
; right. Other amounts keep the shifts of each half; a 64-bit shift by one
; is taken apart into 32-bit ones, which take the form by one.
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -mcpu=RL78_S1 -O0 < %s | FileCheck %s --check-prefix=O0

; CHECK-LABEL: _shl1:
; CHECK:       addw ax, ax
; CHECK-NEXT:  rolwc bc, 1
; CHECK-NEXT:  ret
; O0-LABEL:    _shl1:
; O0:          addw ax, ax
; O0-NEXT:     rolwc bc, 1
define i32 @shl1(i32 %x) {
  %r = shl i32 %x, 1
  ret i32 %r
}

; CHECK-LABEL: _lsr1:
; CHECK:       shrw ax, 1
; CHECK-NOT:   shlw
; CHECK:       rorc a, 1
; CHECK-NEXT:  xch a, x
; CHECK-NEXT:  rorc a, 1
; CHECK-NEXT:  xch a, x
; CHECK-NEXT:  ret
define i32 @lsr1(i32 %x) {
  %r = lshr i32 %x, 1
  ret i32 %r
}

; CHECK-LABEL: _asr1:
; CHECK:       sarw ax, 1
; CHECK-NOT:   shlw
; CHECK:       rorc a, 1
; CHECK-NEXT:  xch a, x
; CHECK-NEXT:  rorc a, 1
; CHECK-NEXT:  xch a, x
; CHECK-NEXT:  ret
define i32 @asr1(i32 %x) {
  %r = ashr i32 %x, 1
  ret i32 %r
}

; CHECK-LABEL: _shl2:
; CHECK-NOT:   rolwc
; CHECK:       ret
define i32 @shl2(i32 %x) {
  %r = shl i32 %x, 2
  ret i32 %r
}

; CHECK-LABEL: _lsr1_64:
; CHECK:       shrw ax, 1
; CHECK:       rorc a, 1
; CHECK-NEXT:  xch a, x
; CHECK-NEXT:  rorc a, 1
; CHECK:       ret
define i64 @lsr1_64(i64 %x) {
  %r = lshr i64 %x, 1
  ret i64 %r
}

; The index of a far pointer is scaled by a 32-bit shift whose halves are
; shifted by an amount that is still 32 bits wide: the type legalizer takes
; its low half (this once went round forever).
; CHECK-LABEL: _far_index:
; CHECK:       ret
; O0-LABEL:    _far_index:
; O0:          ret
define i16 @far_index(i32 %i) {
  %p = getelementptr [4 x i64], ptr addrspace(1) null, i32 0, i32 %i
  %v = load volatile i64, ptr addrspace(1) %p, align 2
  %t = trunc i64 %v to i16
  ret i16 %t
}
