; Near and far functions in one module: a near function reaches a far one
; through its entry stub (with CALL !addr16), a far one reaches the body
; directly; a local far function that a near function calls has a stub even
; though its address is not taken, and one that only far code calls has none.
; RUN: llc -mtriple=rl78 < %s | FileCheck %s

target triple = "rl78"

; CHECK-LABEL: .type _far_local.far,@function
; CHECK:       .text
; CHECK-NEXT:  .type _far_local,@function
; CHECK-NEXT:  _far_local:
; CHECK-NEXT:  br !!_far_local.far
; CHECK:       .section .textf
; CHECK-NEXT:  _far_local.far:
define internal void @far_local() #0 {
  call void asm sideeffect "nop", ""()
  ret void
}

; CHECK-LABEL: .type _far_only,@function
; CHECK-NEXT:  _far_only:
define internal void @far_only() #0 {
  call void asm sideeffect "nop", ""()
  ret void
}

; CHECK-LABEL: _near_caller:
; CHECK:       call !_far_local{{$}}
define void @near_caller() {
  call void @far_local()
  ret void
}

; CHECK-LABEL: _far_caller.far:
; CHECK:       call !!_far_local.far
; CHECK-NEXT:  call !!_far_only{{$}}
define void @far_caller() #0 {
  call void @far_local()
  call void @far_only()
  ret void
}

attributes #0 = { "target-features"="+far-code" }
