; Inline assembly operands: registers in lower case, immediates without "#",
; symbols by name, memory operands in brackets; the modifiers "r" and "f"
; print the operand as it is and unknown ones are rejected.
;
; RUN: llc -mtriple=rl78 %s -o - | FileCheck %s
; RUN: sed -e 's/movw ax, \$0/movw ax, ${0:q}/' %s \
; RUN:   | not llc -mtriple=rl78 -o /dev/null 2>&1 | FileCheck --check-prefix=BAD %s

@g = global i16 1

; CHECK-LABEL: _operands:
; CHECK:       movw ax, ax ; 42 7 _g+2
define i16 @operands(i16 %a) {
  %r = call i16 asm "movw $0, $1 ; $2 ${3:r} ${4:f}", "=r,r,i,i,i"(i16 %a, i16 42, i16 7, ptr getelementptr (i16, ptr @g, i16 1))
  ret i16 %r
}

; CHECK-LABEL: _memory:
; CHECK:       movw ax, [ax]
define void @memory(ptr %p) {
  call void asm sideeffect "movw ax, $0", "*m"(ptr elementtype(i16) %p)
  ret void
}

; BAD: error: invalid operand in inline asm: 'movw ax, ${0:q}'
