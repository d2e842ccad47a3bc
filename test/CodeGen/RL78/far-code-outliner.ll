; The machine outliner in the far code model: far functions reach an outlined
; sequence with CALL !!addr20, and it lies in .textf with them; a near
; function never shares an outlined function with far ones (it could not
; reach one in .textf with its near call).
; RUN: llc -mtriple=rl78 < %s | FileCheck %s

; CHECK-LABEL: _near1:
; CHECK-NOT:   call
; CHECK:       ret
; CHECK-LABEL: _near2:
; CHECK-NOT:   call
; CHECK:       ret
; CHECK-LABEL: _far1.far:
; CHECK:       call !!_OUTLINED_FUNCTION_0
; CHECK-LABEL: _far2.far:
; CHECK:       call !!_OUTLINED_FUNCTION_0
; CHECK-NOT:   .text
; CHECK-NOT:   .section
; CHECK:       _OUTLINED_FUNCTION_0:
; CHECK:       movw ax, #11
; CHECK:       ret
; CHECK-NEXT:  .Lfunc_end

target triple = "rl78"

@a = global [8 x i16] zeroinitializer

define void @near1() minsize optsize {
  store volatile i16 11, ptr @a
  store volatile i16 22, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 1)
  store volatile i16 33, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 2)
  store volatile i16 44, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 3)
  store volatile i16 1, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 7)
  ret void
}
define void @near2() minsize optsize {
  store volatile i16 11, ptr @a
  store volatile i16 22, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 1)
  store volatile i16 33, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 2)
  store volatile i16 44, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 3)
  store volatile i16 2, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 7)
  ret void
}
define void @far1() minsize optsize "target-features"="+far-code" {
  store volatile i16 11, ptr @a
  store volatile i16 22, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 1)
  store volatile i16 33, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 2)
  store volatile i16 44, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 3)
  store volatile i16 3, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 7)
  ret void
}
define void @far2() minsize optsize "target-features"="+far-code" {
  store volatile i16 11, ptr @a
  store volatile i16 22, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 1)
  store volatile i16 33, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 2)
  store volatile i16 44, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 3)
  store volatile i16 4, ptr getelementptr ([8 x i16], ptr @a, i16 0, i16 7)
  ret void
}
