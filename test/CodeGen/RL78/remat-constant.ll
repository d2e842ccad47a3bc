; An address or a constant that a loop needs after a call is moved into a
; register again where it is used (MOVW rp,#imm), not kept in a stack slot
; across the call and reloaded. The results are checked against lli-16
; running the same IR, on RL78_S1 and RL78_S3 at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -

; DATA: habcdefg

target datalayout = "e-m:e-p:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"

@tab = global [8 x i16] zeroinitializer
@seed = global i16 96

define i16 @next() noinline {
  %s = load i16, ptr @seed
  %t = add i16 %s, 1
  store i16 %t, ptr @seed
  ret i16 %t
}

; CHECK-LABEL: _fill:
; CHECK:       .LBB1_[[LOOP:[0-9]+]]:
; CHECK:         call !_next
; CHECK-NOT:     call
; CHECK:         #_tab
; CHECK:         b{{.*}} $.LBB1_[[LOOP]]
define void @fill(i16 %n) noinline {
entry:
  br label %loop

loop:
  %i = phi i16 [ 0, %entry ], [ %i1, %loop ]
  %v = call i16 @next()
  %k = and i16 %v, 7
  %p = getelementptr [8 x i16], ptr @tab, i16 0, i16 %k
  store i16 %v, ptr %p
  %i1 = add i16 %i, 1
  %c = icmp ult i16 %i1, %n
  br i1 %c, label %loop, label %exit

exit:
  ret void
}

declare i16 @putchar(i16)

define i16 @main() {
entry:
  call void @fill(i16 8)
  br label %loop

loop:
  %i = phi i16 [ 0, %entry ], [ %i1, %loop ]
  %p = getelementptr [8 x i16], ptr @tab, i16 0, i16 %i
  %v = load i16, ptr %p
  call i16 @putchar(i16 %v)
  %i1 = add i16 %i, 1
  %c = icmp ult i16 %i1, 8
  br i1 %c, label %loop, label %exit

exit:
  call i16 @putchar(i16 10)
  ret i16 0
}
