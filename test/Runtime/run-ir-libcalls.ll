; Compiled code calling the runtime routines: division, remainder, variable
; shifts, the multiply of cores without one and a variable rotate, run with
; scripts/run-ir on RL78_S1 and RL78_S3 at -O0 and -O2, with llc's assembly
; checked against its object. main returns a mask of the wrong results. The
; variable shifts and the rotate are in functions built for the smallest
; size, where they stay calls (elsewhere they are loops in the function).

; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s

; The routines are really called on RL78_S1:
; RUN: llc -mcpu=RL78_S1 < %s | FileCheck %s
; CHECK-DAG: call {{.*}}__COM_sidiv
; CHECK-DAG: call {{.*}}__COM_uirem
; CHECK-DAG: call {{.*}}___ashlhi3
; CHECK-DAG: call {{.*}}___ashrqi3
; CHECK-DAG: call {{.*}}__COM_imul
; CHECK-DAG: call {{.*}}___rotlhi3

define i16 @div(i16 %a, i16 %b) noinline nounwind {
  %q = sdiv i16 %a, %b
  ret i16 %q
}

define i16 @rem(i16 %a, i16 %b) noinline nounwind {
  %q = urem i16 %a, %b
  ret i16 %q
}

define i16 @shl(i16 %a, i16 %b) noinline nounwind minsize optsize {
  %q = shl i16 %a, %b
  ret i16 %q
}

define i8 @ashr8(i8 %a, i8 %b) noinline nounwind minsize optsize {
  %q = ashr i8 %a, %b
  ret i8 %q
}

define i16 @mul(i16 %a, i16 %b) noinline nounwind {
  %q = mul i16 %a, %b
  ret i16 %q
}

define i16 @rotl(i16 %a, i16 %b) noinline nounwind minsize optsize {
  %q = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 %b)
  ret i16 %q
}

declare i16 @llvm.fshl.i16(i16, i16, i16)

define i16 @main() nounwind {
  %a = call i16 @div(i16 -100, i16 7)
  %a.bad = icmp ne i16 %a, -14
  %a.bit = select i1 %a.bad, i16 1, i16 0
  %b = call i16 @rem(i16 1000, i16 7)
  %b.bad = icmp ne i16 %b, 6
  %b.bit = select i1 %b.bad, i16 2, i16 0
  %c = call i16 @shl(i16 3, i16 4)
  %c.bad = icmp ne i16 %c, 48
  %c.bit = select i1 %c.bad, i16 4, i16 0
  %d = call i8 @ashr8(i8 -64, i8 3)
  %d.bad = icmp ne i8 %d, -8
  %d.bit = select i1 %d.bad, i16 8, i16 0
  %e = call i16 @mul(i16 300, i16 -3)
  %e.bad = icmp ne i16 %e, -900
  %e.bit = select i1 %e.bad, i16 16, i16 0
  %f = call i16 @rotl(i16 u0x8001, i16 4)
  %f.bad = icmp ne i16 %f, u0x0018
  %f.bit = select i1 %f.bad, i16 32, i16 0
  %m1 = or i16 %a.bit, %b.bit
  %m2 = or i16 %m1, %c.bit
  %m3 = or i16 %m2, %d.bit
  %m4 = or i16 %m3, %e.bit
  %m5 = or i16 %m4, %f.bit
  ret i16 %m5
}
