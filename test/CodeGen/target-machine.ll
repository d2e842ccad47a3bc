; The default triple is RL78, and an explicit rl78 triple works too.
; RUN: llc < %s | FileCheck %s
; RUN: llc -mtriple=rl78 < %s | FileCheck %s
; RUN: llc -mtriple=rl78-unknown-elf -O0 < %s | FileCheck %s

; Symbols take a leading underscore.
; CHECK:      .text
; CHECK-LABEL: _f:
; CHECK:      ret

; Every code model except tiny and kernel is accepted.
; RUN: llc -mtriple=rl78 -code-model=small < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -code-model=medium < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -code-model=large < %s | FileCheck %s
; RUN: not llc -mtriple=rl78 -code-model=tiny < %s 2>&1 \
; RUN:   | FileCheck %s --check-prefix=TINY
; RUN: not llc -mtriple=rl78 -code-model=kernel < %s 2>&1 \
; RUN:   | FileCheck %s --check-prefix=KERNEL
; TINY: LLVM ERROR: Target does not support the tiny CodeModel
; KERNEL: LLVM ERROR: Target does not support the kernel CodeModel

; Any relocation model is accepted.
; RUN: llc -mtriple=rl78 -relocation-model=pic < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -relocation-model=static < %s | FileCheck %s

; An unknown CPU is warned about and compiled for as RL78_S3.
; RUN: llc -mtriple=rl78 -mcpu=RL78_G14 < %s 2>&1 >/dev/null \
; RUN:   | FileCheck %s --check-prefix=UNKNOWN
; RUN: llc -mtriple=rl78 -mcpu=RL78_G14 < %s 2>/dev/null | FileCheck %s
; UNKNOWN: 'RL78_G14' is not a recognized processor for this target (ignoring processor)

define void @f() {
  ret void
}
