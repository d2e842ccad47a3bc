; An empty module compiles, with the default triple and with an explicit one.
; RUN: llc < %s | FileCheck %s
; RUN: llc -mtriple=rl78-unknown-elf < %s | FileCheck %s
; RUN: llc -mtriple=rl78-unknown-elf -O0 < %s | FileCheck %s

; CHECK:      .text
; CHECK-NEXT: .file "<stdin>"
; CHECK-NEXT: .section ".note.GNU-stack"
; CHECK-NOT:  {{.}}
