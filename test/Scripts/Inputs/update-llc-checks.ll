; RUN: llc -mtriple=rl78 < %s | FileCheck %s
; RUN: llc -march=RL78 -mcpu=RL78_S1 < %s | FileCheck %s --check-prefix=S1

define void @first() nounwind {
  ret void
}

define void @_second() nounwind {
  ret void
}

define i16 @add(i16 %a, i16 %b) nounwind {
  %s = add i16 %a, %b
  ret i16 %s
}
