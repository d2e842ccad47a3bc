; A label's address in far code is 20 bits, which a 16-bit pointer cannot
; hold: the far code model refuses it with a message that names the
; function; the near model takes it.
; RUN: not llc -mtriple=rl78 -mattr=+far-code < %s -o /dev/null 2>&1 | FileCheck %s
; RUN: llc -mtriple=rl78 < %s | FileCheck %s --check-prefix=NEAR

; CHECK: error: <unknown>:0:0: in function goto_ptr void (i16): label addresses are not available with far code (-mfar-code)
; CHECK-NOT: error
; NEAR-LABEL: _goto_ptr:
; NEAR: br ax

target triple = "rl78"

@targets = global [2 x ptr] [ptr blockaddress(@goto_ptr, %a), ptr blockaddress(@goto_ptr, %b)]

define void @goto_ptr(i16 %i) {
entry:
  %p = getelementptr [2 x ptr], ptr @targets, i16 0, i16 %i
  %t = load ptr, ptr %p
  indirectbr ptr %t, [label %a, label %b]
a:
  call void asm sideeffect "nop", ""()
  ret void
b:
  ret void
}
