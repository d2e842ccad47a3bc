; Input llc must refuse gets a clear message and exit status 1, never a
; crash (`not` without --crash fails on an abort): register names that are
; not RL78 registers, an inline-assembly constraint the target does not
; know, a register bank selected on a core without banks, a code model the
; target does not have, thread-local variables without emulated TLS, and the
; frame or return address of a caller.
; RUN: rm -rf %t && split-file %s %t
; RUN: not llc -mtriple=rl78 %t/regname.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=REGNAME
; RUN: not llc -mtriple=rl78 %t/regname-sp.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=REGNAME
; RUN: not llc -mtriple=rl78 %t/constraint.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=CONSTRAINT
; RUN: not llc -mtriple=rl78 -mcpu=RL78_S1 %t/bank.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=BANK
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 %t/bank.ll -o - \
; RUN:   | FileCheck %s --check-prefix=BANK-S3
; RUN: not llc -mtriple=rl78 -code-model=kernel %t/constraint.ll \
; RUN:   -o /dev/null 2>&1 | FileCheck %s --check-prefix=CODEMODEL
; RUN: not llc -mtriple=rl78 %t/tls.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=TLS
; RUN: not llc -mtriple=rl78 %t/frameaddr.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=FRAMEADDR
; RUN: not llc -mtriple=rl78 %t/returnaddr.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=RETURNADDR

; REGNAME: LLVM ERROR: Invalid register name global variable
; REGNAME-NOT: Assertion
; CONSTRAINT: error: couldn't allocate output register for constraint 'q'
; BANK: LLVM ERROR: Bank selection is not supported for S1 core type
; BANK-S3: sel rb1
; CODEMODEL: LLVM ERROR: Target does not support the kernel CodeModel
; TLS: LLVM ERROR: RL78: thread-local variables need emulated TLS (-emulated-tls)
; FRAMEADDR: LLVM ERROR: RL78: frame addresses of callers are not available
; RETURNADDR: LLVM ERROR: RL78: return addresses of callers are not available
; REGNAME-NOT: Stack dump
; BANK-NOT: Stack dump

;--- regname.ll
define i16 @f() {
  %r = call i16 @llvm.read_register.i16(metadata !0)
  ret i16 %r
}
declare i16 @llvm.read_register.i16(metadata)
!0 = !{!"R99"}

;--- regname-sp.ll
define void @f(i16 %v) {
  call void @llvm.write_register.i16(metadata !0, i16 %v)
  ret void
}
declare void @llvm.write_register.i16(metadata, i16)
!0 = !{!"sp"}

;--- constraint.ll
define i16 @f(i16 %x) {
  %r = call i16 asm "mov $0, $1", "=q,q"(i16 %x)
  ret i16 %r
}

;--- bank.ll
; Bits 8-9 of the interrupt value select register bank 1 on entry.
define void @h() #0 {
  ret void
}
attributes #0 = { "interrupt"="0x104" }

;--- tls.ll
@t = thread_local global i16 0
define i16 @f() {
  %v = load i16, ptr @t
  ret i16 %v
}

;--- frameaddr.ll
define ptr @f() {
  %p = call ptr @llvm.frameaddress.p0(i32 1)
  ret ptr %p
}
declare ptr @llvm.frameaddress.p0(i32)

;--- returnaddr.ll
define ptr @f() {
  %p = call ptr @llvm.returnaddress(i32 2)
  ret ptr %p
}
declare ptr @llvm.returnaddress(i32)
