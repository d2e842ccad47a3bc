; A select of a value wider than a word on (x & 1) != 0 is made a word at a
; time, on the condition widened to a word with undefined bits above the low
; one, from which the mask may have been dropped: the compare with zero must
; still test only the low bit of x (exec-select-low-bit.ll runs such
; selects).
; RUN: llc -O0 -mtriple=rl78 < %s | FileCheck %s
; RUN: llc -O2 -mtriple=rl78 < %s | FileCheck %s

; CHECK-LABEL: select_wide_low_bit:
; CHECK:       and a, #1
; CHECK:       cmpw ax, #0
; CHECK:       bnz
define i16 @select_wide_low_bit(i16 %n) {
  %a = and i16 %n, 1
  %c = icmp ne i16 %a, 0
  %s = select i1 %c, i32 32767, i32 -32768
  %t = trunc i32 %s to i16
  ret i16 %t
}
