; A program calling a routine that the runtime library does not have fails
; at link time, and the linker names the missing symbol; run-ir reports a
; failed link with status 118 and runs nothing.

; RUN: %run-ir -mcpu=RL78_S1 %s > %t.out 2> %t.err; test $? -eq 118
; RUN: FileCheck %s < %t.err
; RUN: count 0 < %t.out
; CHECK: ld.lld: error: undefined symbol: ___rl78_no_such_routine
; CHECK: run-ir: ld.lld failed

target triple = "rl78"

declare i32 @__rl78_no_such_routine(i32)

define i16 @main() {
  %r = call i32 @__rl78_no_such_routine(i32 1)
  %t = trunc i32 %r to i16
  ret i16 %t
}
