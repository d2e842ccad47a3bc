; Branches on a compare of a value with itself that only becomes visible
; after its operands fold together: the block keeps one branch per
; successor (the machine verifier checks the successor list), and the
; branches go where the compare says. Expected output by hand (and lli-16):
; 2 from the false "sgt", + 16 from the true "sle", + 64 = 'R'.
;
; RUN: %run-ir -O0 -mcpu=RL78_S1 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S1 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; RUN: %run-ir -O0 -mcpu=RL78_S3 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; RUN: %run-ir -Os -mcpu=RL78_S3 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; CHECK: {{^R$}}
@g = global i16 0
declare i16 @putchar(i16)

define void @f(i8 %a, i8 %b) noinline {
entry:
  %o = or i8 %a, %a
  %c = icmp sgt i8 %a, %o
  br i1 %c, label %then, label %else
then:
  store i16 1, ptr @g
  br label %next
else:
  store i16 2, ptr @g
  br label %next
next:
  %p = and i8 %b, %b
  %d = icmp sle i8 %p, %b
  br i1 %d, label %t2, label %e2
t2:
  %v = load i16, ptr @g
  %v2 = add i16 %v, 16
  store i16 %v2, ptr @g
  ret void
e2:
  ret void
}

define i16 @main() {
  call void @f(i8 5, i8 -3)
  %v = load i16, ptr @g
  %ch = add i16 %v, 64
  call i16 @putchar(i16 %ch)
  call i16 @putchar(i16 10)
  ret i16 0
}
