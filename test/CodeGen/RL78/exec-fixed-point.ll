; Fixed-point multiply and divide intrinsics (llvm.[su]mul.fix[.sat],
; llvm.[su]div.fix[.sat]) on i8, i16, i32 and i64 (no 64-bit divisions:
; they need a 128-bit division routine), each over every pair of 8 to 15
; edge values (0, 1, MIN, MAX and neighbours, bit patterns) and several
; scales, divisions skipping a zero divisor. Each line is a 16-bit hash of
; one operation's results. The expected lines are lli-16's output for this
; same file.
;
; RUN: %run-ir -O0 -mcpu=RL78_S1 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S1 --llc-arg=-verify-machineinstrs %s | FileCheck %s
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S3 %s | FileCheck %s
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | FileCheck %s
;
; CHECK: {{^}}f8fa{{$}}
; CHECK-NEXT: {{^}}9a52{{$}}
; CHECK-NEXT: {{^}}00fc{{$}}
; CHECK-NEXT: {{^}}a452{{$}}
; CHECK-NEXT: {{^}}8b38{{$}}
; CHECK-NEXT: {{^}}5eae{{$}}
; CHECK-NEXT: {{^}}da0f{{$}}
; CHECK-NEXT: {{^}}733c{{$}}
; CHECK-NEXT: {{^}}5c79{{$}}
; CHECK-NEXT: {{^}}c925{{$}}
; CHECK-NEXT: {{^}}4acc{{$}}
; CHECK-NEXT: {{^}}a4db{{$}}
; CHECK-NEXT: {{^}}e41e{{$}}
; CHECK-NEXT: {{^}}ef39{{$}}
; CHECK-NEXT: {{^}}bfa1{{$}}
; CHECK-NEXT: {{^}}2f51{{$}}
; CHECK-NEXT: {{^}}0776{{$}}
; CHECK-NEXT: {{^}}9fd3{{$}}
; CHECK-NEXT: {{^}}cfab{{$}}
; CHECK-NEXT: {{^}}1e1c{{$}}
; CHECK-NEXT: {{^}}e770{{$}}
; CHECK-NEXT: {{^}}9cd9{{$}}
; CHECK-NEXT: {{^}}a5d0{{$}}
; CHECK-NEXT: {{^}}9c6e{{$}}
; CHECK-NEXT: {{^}}bae3{{$}}
; CHECK-NEXT: {{^}}7d5b{{$}}
; CHECK-NEXT: {{^}}be29{{$}}
; CHECK-NEXT: {{^}}7f30{{$}}

declare i16 @putchar(i16)

define void @hex(i16 %v) noinline {
  %n3 = lshr i16 %v, 12
  call void @digit(i16 %n3)
  %s2 = lshr i16 %v, 8
  %n2 = and i16 %s2, 15
  call void @digit(i16 %n2)
  %s1 = lshr i16 %v, 4
  %n1 = and i16 %s1, 15
  call void @digit(i16 %n1)
  %n0 = and i16 %v, 15
  call void @digit(i16 %n0)
  call i16 @putchar(i16 10)
  ret void
}
define void @digit(i16 %d) noinline {
  %big = icmp ugt i16 %d, 9
  %a = add i16 %d, 48
  %b = add i16 %d, 87
  %c = select i1 %big, i16 %b, i16 %a
  call i16 @putchar(i16 %c)
  ret void
}

@v_i8 = internal constant [15 x i8] [i8 0, i8 1, i8 2, i8 3, i8 5, i8 19, i8 71, i8 90, i8 127, i8 -128, i8 -127, i8 -101, i8 -91, i8 -2, i8 -1]

define i16 @run_smul_fix_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  br label %calc
calc:
  %r0 = call i8 @llvm.smul.fix.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.smul.fix.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.smul.fix.i8(i8 %a, i8 %b, i32 4)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i8 @llvm.smul.fix.i8(i8 %a, i8 %b, i32 7)
  %z3 = zext i8 %r3 to i16
  %f3 = add i16 %z3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  br label %calc
calc:
  %r0 = call i8 @llvm.umul.fix.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.umul.fix.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.umul.fix.i8(i8 %a, i8 %b, i32 4)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i8 @llvm.umul.fix.i8(i8 %a, i8 %b, i32 7)
  %z3 = zext i8 %r3 to i16
  %f3 = add i16 %z3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_smul_fix_sat_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  br label %calc
calc:
  %r0 = call i8 @llvm.smul.fix.sat.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.smul.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.smul.fix.sat.i8(i8 %a, i8 %b, i32 4)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i8 @llvm.smul.fix.sat.i8(i8 %a, i8 %b, i32 7)
  %z3 = zext i8 %r3 to i16
  %f3 = add i16 %z3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_sat_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  br label %calc
calc:
  %r0 = call i8 @llvm.umul.fix.sat.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.umul.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.umul.fix.sat.i8(i8 %a, i8 %b, i32 4)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i8 @llvm.umul.fix.sat.i8(i8 %a, i8 %b, i32 7)
  %z3 = zext i8 %r3 to i16
  %f3 = add i16 %z3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  %bz = icmp eq i8 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i8 @llvm.sdiv.fix.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.sdiv.fix.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.sdiv.fix.i8(i8 %a, i8 %b, i32 3)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  %bz = icmp eq i8 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i8 @llvm.udiv.fix.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.udiv.fix.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.udiv.fix.i8(i8 %a, i8 %b, i32 3)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_sat_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  %bz = icmp eq i8 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i8 @llvm.sdiv.fix.sat.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.sdiv.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.sdiv.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_sat_i8() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %i
  %a = load i8, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i8], ptr @v_i8, i16 0, i16 %j
  %b = load i8, ptr %pb
  %bz = icmp eq i8 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i8 @llvm.udiv.fix.sat.i8(i8 %a, i8 %b, i32 1)
  %z0 = zext i8 %r0 to i16
  %f0 = add i16 %z0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i8 @llvm.udiv.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z1 = zext i8 %r1 to i16
  %f1 = add i16 %z1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i8 @llvm.udiv.fix.sat.i8(i8 %a, i8 %b, i32 3)
  %z2 = zext i8 %r2 to i16
  %f2 = add i16 %z2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

@v_i16 = internal constant [15 x i16] [i16 0, i16 1, i16 2, i16 3, i16 5, i16 259, i16 16391, i16 23130, i16 32767, i16 -32768, i16 -32767, i16 -23131, i16 -101, i16 -2, i16 -1]

define i16 @run_smul_fix_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  br label %calc
calc:
  %r0 = call i16 @llvm.smul.fix.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.smul.fix.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.smul.fix.i16(i16 %a, i16 %b, i32 8)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i16 @llvm.smul.fix.i16(i16 %a, i16 %b, i32 15)
  %f3 = add i16 %r3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  br label %calc
calc:
  %r0 = call i16 @llvm.umul.fix.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.umul.fix.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.umul.fix.i16(i16 %a, i16 %b, i32 8)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i16 @llvm.umul.fix.i16(i16 %a, i16 %b, i32 15)
  %f3 = add i16 %r3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_smul_fix_sat_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  br label %calc
calc:
  %r0 = call i16 @llvm.smul.fix.sat.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.smul.fix.sat.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.smul.fix.sat.i16(i16 %a, i16 %b, i32 8)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i16 @llvm.smul.fix.sat.i16(i16 %a, i16 %b, i32 15)
  %f3 = add i16 %r3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_sat_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  br label %calc
calc:
  %r0 = call i16 @llvm.umul.fix.sat.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.umul.fix.sat.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.umul.fix.sat.i16(i16 %a, i16 %b, i32 8)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i16 @llvm.umul.fix.sat.i16(i16 %a, i16 %b, i32 15)
  %f3 = add i16 %r3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  %bz = icmp eq i16 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i16 @llvm.sdiv.fix.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.sdiv.fix.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.sdiv.fix.i16(i16 %a, i16 %b, i32 7)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  %bz = icmp eq i16 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i16 @llvm.udiv.fix.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.udiv.fix.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.udiv.fix.i16(i16 %a, i16 %b, i32 7)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_sat_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  %bz = icmp eq i16 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i16 @llvm.sdiv.fix.sat.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.sdiv.fix.sat.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.sdiv.fix.sat.i16(i16 %a, i16 %b, i32 7)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_sat_i16() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %i
  %a = load i16, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i16], ptr @v_i16, i16 0, i16 %j
  %b = load i16, ptr %pb
  %bz = icmp eq i16 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i16 @llvm.udiv.fix.sat.i16(i16 %a, i16 %b, i32 1)
  %f0 = add i16 %r0, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i16 @llvm.udiv.fix.sat.i16(i16 %a, i16 %b, i32 3)
  %f1 = add i16 %r1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i16 @llvm.udiv.fix.sat.i16(i16 %a, i16 %b, i32 7)
  %f2 = add i16 %r2, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

@v_i32 = internal constant [15 x i32] [i32 0, i32 1, i32 2, i32 3, i32 5, i32 65539, i32 1073741831, i32 1515870810, i32 2147483647, i32 -2147483648, i32 -2147483647, i32 -1515870811, i32 -101, i32 -2, i32 -1]

define i16 @run_smul_fix_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  br label %calc
calc:
  %r0 = call i32 @llvm.smul.fix.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.smul.fix.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.smul.fix.i32(i32 %a, i32 %b, i32 16)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i32 @llvm.smul.fix.i32(i32 %a, i32 %b, i32 31)
  %s3_0 = lshr i32 %r3, 0
  %t3_0 = trunc i32 %s3_0 to i16
  %s3_1 = lshr i32 %r3, 16
  %t3_1 = trunc i32 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %f3 = add i16 %x3_1, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  br label %calc
calc:
  %r0 = call i32 @llvm.umul.fix.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.umul.fix.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.umul.fix.i32(i32 %a, i32 %b, i32 16)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i32 @llvm.umul.fix.i32(i32 %a, i32 %b, i32 31)
  %s3_0 = lshr i32 %r3, 0
  %t3_0 = trunc i32 %s3_0 to i16
  %s3_1 = lshr i32 %r3, 16
  %t3_1 = trunc i32 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %f3 = add i16 %x3_1, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_smul_fix_sat_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  br label %calc
calc:
  %r0 = call i32 @llvm.smul.fix.sat.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.smul.fix.sat.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.smul.fix.sat.i32(i32 %a, i32 %b, i32 16)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i32 @llvm.smul.fix.sat.i32(i32 %a, i32 %b, i32 31)
  %s3_0 = lshr i32 %r3, 0
  %t3_0 = trunc i32 %s3_0 to i16
  %s3_1 = lshr i32 %r3, 16
  %t3_1 = trunc i32 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %f3 = add i16 %x3_1, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_sat_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  br label %calc
calc:
  %r0 = call i32 @llvm.umul.fix.sat.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.umul.fix.sat.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.umul.fix.sat.i32(i32 %a, i32 %b, i32 16)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i32 @llvm.umul.fix.sat.i32(i32 %a, i32 %b, i32 31)
  %s3_0 = lshr i32 %r3, 0
  %t3_0 = trunc i32 %s3_0 to i16
  %s3_1 = lshr i32 %r3, 16
  %t3_1 = trunc i32 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %f3 = add i16 %x3_1, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  %bz = icmp eq i32 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i32 @llvm.sdiv.fix.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.sdiv.fix.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.sdiv.fix.i32(i32 %a, i32 %b, i32 15)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  %bz = icmp eq i32 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i32 @llvm.udiv.fix.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.udiv.fix.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.udiv.fix.i32(i32 %a, i32 %b, i32 15)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_sdiv_fix_sat_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  %bz = icmp eq i32 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i32 @llvm.sdiv.fix.sat.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.sdiv.fix.sat.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.sdiv.fix.sat.i32(i32 %a, i32 %b, i32 15)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_udiv_fix_sat_i32() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %i
  %a = load i32, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i32], ptr @v_i32, i16 0, i16 %j
  %b = load i32, ptr %pb
  %bz = icmp eq i32 %b, 0
  br i1 %bz, label %inner.end, label %calc
calc:
  %r0 = call i32 @llvm.udiv.fix.sat.i32(i32 %a, i32 %b, i32 1)
  %s0_0 = lshr i32 %r0, 0
  %t0_0 = trunc i32 %s0_0 to i16
  %s0_1 = lshr i32 %r0, 16
  %t0_1 = trunc i32 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %f0 = add i16 %x0_1, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i32 @llvm.udiv.fix.sat.i32(i32 %a, i32 %b, i32 3)
  %s1_0 = lshr i32 %r1, 0
  %t1_0 = trunc i32 %s1_0 to i16
  %s1_1 = lshr i32 %r1, 16
  %t1_1 = trunc i32 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %f1 = add i16 %x1_1, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i32 @llvm.udiv.fix.sat.i32(i32 %a, i32 %b, i32 15)
  %s2_0 = lshr i32 %r2, 0
  %t2_0 = trunc i32 %s2_0 to i16
  %s2_1 = lshr i32 %r2, 16
  %t2_1 = trunc i32 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %f2 = add i16 %x2_1, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%h1, %inner], [%hr2, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

@v_i64 = internal constant [15 x i64] [i64 0, i64 1, i64 2, i64 3, i64 5, i64 4294967299, i64 4611686018427387911, i64 6510615555426900570, i64 9223372036854775807, i64 -9223372036854775808, i64 -9223372036854775807, i64 -6510615555426900571, i64 -101, i64 -2, i64 -1]

define i16 @run_smul_fix_i64() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %i
  %a = load i64, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %j
  %b = load i64, ptr %pb
  br label %calc
calc:
  %r0 = call i64 @llvm.smul.fix.i64(i64 %a, i64 %b, i32 1)
  %s0_0 = lshr i64 %r0, 0
  %t0_0 = trunc i64 %s0_0 to i16
  %s0_1 = lshr i64 %r0, 16
  %t0_1 = trunc i64 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %s0_2 = lshr i64 %r0, 32
  %t0_2 = trunc i64 %s0_2 to i16
  %x0_2 = xor i16 %x0_1, %t0_2
  %s0_3 = lshr i64 %r0, 48
  %t0_3 = trunc i64 %s0_3 to i16
  %x0_3 = xor i16 %x0_2, %t0_3
  %f0 = add i16 %x0_3, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i64 @llvm.smul.fix.i64(i64 %a, i64 %b, i32 3)
  %s1_0 = lshr i64 %r1, 0
  %t1_0 = trunc i64 %s1_0 to i16
  %s1_1 = lshr i64 %r1, 16
  %t1_1 = trunc i64 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %s1_2 = lshr i64 %r1, 32
  %t1_2 = trunc i64 %s1_2 to i16
  %x1_2 = xor i16 %x1_1, %t1_2
  %s1_3 = lshr i64 %r1, 48
  %t1_3 = trunc i64 %s1_3 to i16
  %x1_3 = xor i16 %x1_2, %t1_3
  %f1 = add i16 %x1_3, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i64 @llvm.smul.fix.i64(i64 %a, i64 %b, i32 32)
  %s2_0 = lshr i64 %r2, 0
  %t2_0 = trunc i64 %s2_0 to i16
  %s2_1 = lshr i64 %r2, 16
  %t2_1 = trunc i64 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %s2_2 = lshr i64 %r2, 32
  %t2_2 = trunc i64 %s2_2 to i16
  %x2_2 = xor i16 %x2_1, %t2_2
  %s2_3 = lshr i64 %r2, 48
  %t2_3 = trunc i64 %s2_3 to i16
  %x2_3 = xor i16 %x2_2, %t2_3
  %f2 = add i16 %x2_3, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i64 @llvm.smul.fix.i64(i64 %a, i64 %b, i32 63)
  %s3_0 = lshr i64 %r3, 0
  %t3_0 = trunc i64 %s3_0 to i16
  %s3_1 = lshr i64 %r3, 16
  %t3_1 = trunc i64 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %s3_2 = lshr i64 %r3, 32
  %t3_2 = trunc i64 %s3_2 to i16
  %x3_2 = xor i16 %x3_1, %t3_2
  %s3_3 = lshr i64 %r3, 48
  %t3_3 = trunc i64 %s3_3 to i16
  %x3_3 = xor i16 %x3_2, %t3_3
  %f3 = add i16 %x3_3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_i64() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %i
  %a = load i64, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %j
  %b = load i64, ptr %pb
  br label %calc
calc:
  %r0 = call i64 @llvm.umul.fix.i64(i64 %a, i64 %b, i32 1)
  %s0_0 = lshr i64 %r0, 0
  %t0_0 = trunc i64 %s0_0 to i16
  %s0_1 = lshr i64 %r0, 16
  %t0_1 = trunc i64 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %s0_2 = lshr i64 %r0, 32
  %t0_2 = trunc i64 %s0_2 to i16
  %x0_2 = xor i16 %x0_1, %t0_2
  %s0_3 = lshr i64 %r0, 48
  %t0_3 = trunc i64 %s0_3 to i16
  %x0_3 = xor i16 %x0_2, %t0_3
  %f0 = add i16 %x0_3, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i64 @llvm.umul.fix.i64(i64 %a, i64 %b, i32 3)
  %s1_0 = lshr i64 %r1, 0
  %t1_0 = trunc i64 %s1_0 to i16
  %s1_1 = lshr i64 %r1, 16
  %t1_1 = trunc i64 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %s1_2 = lshr i64 %r1, 32
  %t1_2 = trunc i64 %s1_2 to i16
  %x1_2 = xor i16 %x1_1, %t1_2
  %s1_3 = lshr i64 %r1, 48
  %t1_3 = trunc i64 %s1_3 to i16
  %x1_3 = xor i16 %x1_2, %t1_3
  %f1 = add i16 %x1_3, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i64 @llvm.umul.fix.i64(i64 %a, i64 %b, i32 32)
  %s2_0 = lshr i64 %r2, 0
  %t2_0 = trunc i64 %s2_0 to i16
  %s2_1 = lshr i64 %r2, 16
  %t2_1 = trunc i64 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %s2_2 = lshr i64 %r2, 32
  %t2_2 = trunc i64 %s2_2 to i16
  %x2_2 = xor i16 %x2_1, %t2_2
  %s2_3 = lshr i64 %r2, 48
  %t2_3 = trunc i64 %s2_3 to i16
  %x2_3 = xor i16 %x2_2, %t2_3
  %f2 = add i16 %x2_3, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i64 @llvm.umul.fix.i64(i64 %a, i64 %b, i32 63)
  %s3_0 = lshr i64 %r3, 0
  %t3_0 = trunc i64 %s3_0 to i16
  %s3_1 = lshr i64 %r3, 16
  %t3_1 = trunc i64 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %s3_2 = lshr i64 %r3, 32
  %t3_2 = trunc i64 %s3_2 to i16
  %x3_2 = xor i16 %x3_1, %t3_2
  %s3_3 = lshr i64 %r3, 48
  %t3_3 = trunc i64 %s3_3 to i16
  %x3_3 = xor i16 %x3_2, %t3_3
  %f3 = add i16 %x3_3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_smul_fix_sat_i64() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %i
  %a = load i64, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %j
  %b = load i64, ptr %pb
  br label %calc
calc:
  %r0 = call i64 @llvm.smul.fix.sat.i64(i64 %a, i64 %b, i32 1)
  %s0_0 = lshr i64 %r0, 0
  %t0_0 = trunc i64 %s0_0 to i16
  %s0_1 = lshr i64 %r0, 16
  %t0_1 = trunc i64 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %s0_2 = lshr i64 %r0, 32
  %t0_2 = trunc i64 %s0_2 to i16
  %x0_2 = xor i16 %x0_1, %t0_2
  %s0_3 = lshr i64 %r0, 48
  %t0_3 = trunc i64 %s0_3 to i16
  %x0_3 = xor i16 %x0_2, %t0_3
  %f0 = add i16 %x0_3, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i64 @llvm.smul.fix.sat.i64(i64 %a, i64 %b, i32 3)
  %s1_0 = lshr i64 %r1, 0
  %t1_0 = trunc i64 %s1_0 to i16
  %s1_1 = lshr i64 %r1, 16
  %t1_1 = trunc i64 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %s1_2 = lshr i64 %r1, 32
  %t1_2 = trunc i64 %s1_2 to i16
  %x1_2 = xor i16 %x1_1, %t1_2
  %s1_3 = lshr i64 %r1, 48
  %t1_3 = trunc i64 %s1_3 to i16
  %x1_3 = xor i16 %x1_2, %t1_3
  %f1 = add i16 %x1_3, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i64 @llvm.smul.fix.sat.i64(i64 %a, i64 %b, i32 32)
  %s2_0 = lshr i64 %r2, 0
  %t2_0 = trunc i64 %s2_0 to i16
  %s2_1 = lshr i64 %r2, 16
  %t2_1 = trunc i64 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %s2_2 = lshr i64 %r2, 32
  %t2_2 = trunc i64 %s2_2 to i16
  %x2_2 = xor i16 %x2_1, %t2_2
  %s2_3 = lshr i64 %r2, 48
  %t2_3 = trunc i64 %s2_3 to i16
  %x2_3 = xor i16 %x2_2, %t2_3
  %f2 = add i16 %x2_3, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i64 @llvm.smul.fix.sat.i64(i64 %a, i64 %b, i32 63)
  %s3_0 = lshr i64 %r3, 0
  %t3_0 = trunc i64 %s3_0 to i16
  %s3_1 = lshr i64 %r3, 16
  %t3_1 = trunc i64 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %s3_2 = lshr i64 %r3, 32
  %t3_2 = trunc i64 %s3_2 to i16
  %x3_2 = xor i16 %x3_1, %t3_2
  %s3_3 = lshr i64 %r3, 48
  %t3_3 = trunc i64 %s3_3 to i16
  %x3_3 = xor i16 %x3_2, %t3_3
  %f3 = add i16 %x3_3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

define i16 @run_umul_fix_sat_i64() noinline {
entry:
  br label %outer
outer:
  %i = phi i16 [0, %entry], [%i1, %outer.end]
  %h0 = phi i16 [7, %entry], [%h3, %outer.end]
  %pa = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %i
  %a = load i64, ptr %pa
  br label %inner
inner:
  %j = phi i16 [0, %outer], [%j1, %inner.end]
  %h1 = phi i16 [%h0, %outer], [%h2, %inner.end]
  %pb = getelementptr [15 x i64], ptr @v_i64, i16 0, i16 %j
  %b = load i64, ptr %pb
  br label %calc
calc:
  %r0 = call i64 @llvm.umul.fix.sat.i64(i64 %a, i64 %b, i32 1)
  %s0_0 = lshr i64 %r0, 0
  %t0_0 = trunc i64 %s0_0 to i16
  %s0_1 = lshr i64 %r0, 16
  %t0_1 = trunc i64 %s0_1 to i16
  %x0_1 = xor i16 %t0_0, %t0_1
  %s0_2 = lshr i64 %r0, 32
  %t0_2 = trunc i64 %s0_2 to i16
  %x0_2 = xor i16 %x0_1, %t0_2
  %s0_3 = lshr i64 %r0, 48
  %t0_3 = trunc i64 %s0_3 to i16
  %x0_3 = xor i16 %x0_2, %t0_3
  %f0 = add i16 %x0_3, 0
  %m0 = mul i16 %h1, 31
  %hh0 = add i16 %m0, %f0
  %hr0 = call i16 @llvm.fshl.i16(i16 %hh0, i16 %hh0, i16 3)
  %r1 = call i64 @llvm.umul.fix.sat.i64(i64 %a, i64 %b, i32 3)
  %s1_0 = lshr i64 %r1, 0
  %t1_0 = trunc i64 %s1_0 to i16
  %s1_1 = lshr i64 %r1, 16
  %t1_1 = trunc i64 %s1_1 to i16
  %x1_1 = xor i16 %t1_0, %t1_1
  %s1_2 = lshr i64 %r1, 32
  %t1_2 = trunc i64 %s1_2 to i16
  %x1_2 = xor i16 %x1_1, %t1_2
  %s1_3 = lshr i64 %r1, 48
  %t1_3 = trunc i64 %s1_3 to i16
  %x1_3 = xor i16 %x1_2, %t1_3
  %f1 = add i16 %x1_3, 0
  %m1 = mul i16 %hr0, 31
  %hh1 = add i16 %m1, %f1
  %hr1 = call i16 @llvm.fshl.i16(i16 %hh1, i16 %hh1, i16 3)
  %r2 = call i64 @llvm.umul.fix.sat.i64(i64 %a, i64 %b, i32 32)
  %s2_0 = lshr i64 %r2, 0
  %t2_0 = trunc i64 %s2_0 to i16
  %s2_1 = lshr i64 %r2, 16
  %t2_1 = trunc i64 %s2_1 to i16
  %x2_1 = xor i16 %t2_0, %t2_1
  %s2_2 = lshr i64 %r2, 32
  %t2_2 = trunc i64 %s2_2 to i16
  %x2_2 = xor i16 %x2_1, %t2_2
  %s2_3 = lshr i64 %r2, 48
  %t2_3 = trunc i64 %s2_3 to i16
  %x2_3 = xor i16 %x2_2, %t2_3
  %f2 = add i16 %x2_3, 0
  %m2 = mul i16 %hr1, 31
  %hh2 = add i16 %m2, %f2
  %hr2 = call i16 @llvm.fshl.i16(i16 %hh2, i16 %hh2, i16 3)
  %r3 = call i64 @llvm.umul.fix.sat.i64(i64 %a, i64 %b, i32 63)
  %s3_0 = lshr i64 %r3, 0
  %t3_0 = trunc i64 %s3_0 to i16
  %s3_1 = lshr i64 %r3, 16
  %t3_1 = trunc i64 %s3_1 to i16
  %x3_1 = xor i16 %t3_0, %t3_1
  %s3_2 = lshr i64 %r3, 32
  %t3_2 = trunc i64 %s3_2 to i16
  %x3_2 = xor i16 %x3_1, %t3_2
  %s3_3 = lshr i64 %r3, 48
  %t3_3 = trunc i64 %s3_3 to i16
  %x3_3 = xor i16 %x3_2, %t3_3
  %f3 = add i16 %x3_3, 0
  %m3 = mul i16 %hr2, 31
  %hh3 = add i16 %m3, %f3
  %hr3 = call i16 @llvm.fshl.i16(i16 %hh3, i16 %hh3, i16 3)
  br label %inner.end
inner.end:
  %h2 = phi i16 [%hr3, %calc]
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 15
  br i1 %jd, label %outer.end, label %inner
outer.end:
  %h3 = phi i16 [%h2, %inner.end]
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 15
  br i1 %id, label %done, label %outer
done:
  ret i16 %h3
}

declare i16 @llvm.sdiv.fix.i16(i16, i16, i32)

declare i16 @llvm.sdiv.fix.sat.i16(i16, i16, i32)

declare i16 @llvm.smul.fix.i16(i16, i16, i32)

declare i16 @llvm.smul.fix.sat.i16(i16, i16, i32)

declare i16 @llvm.udiv.fix.i16(i16, i16, i32)

declare i16 @llvm.udiv.fix.sat.i16(i16, i16, i32)

declare i16 @llvm.umul.fix.i16(i16, i16, i32)

declare i16 @llvm.umul.fix.sat.i16(i16, i16, i32)

declare i32 @llvm.sdiv.fix.i32(i32, i32, i32)

declare i32 @llvm.sdiv.fix.sat.i32(i32, i32, i32)

declare i32 @llvm.smul.fix.i32(i32, i32, i32)

declare i32 @llvm.smul.fix.sat.i32(i32, i32, i32)

declare i32 @llvm.udiv.fix.i32(i32, i32, i32)

declare i32 @llvm.udiv.fix.sat.i32(i32, i32, i32)

declare i32 @llvm.umul.fix.i32(i32, i32, i32)

declare i32 @llvm.umul.fix.sat.i32(i32, i32, i32)

declare i64 @llvm.smul.fix.i64(i64, i64, i32)

declare i64 @llvm.smul.fix.sat.i64(i64, i64, i32)

declare i64 @llvm.umul.fix.i64(i64, i64, i32)

declare i64 @llvm.umul.fix.sat.i64(i64, i64, i32)

declare i8 @llvm.sdiv.fix.i8(i8, i8, i32)

declare i8 @llvm.sdiv.fix.sat.i8(i8, i8, i32)

declare i8 @llvm.smul.fix.i8(i8, i8, i32)

declare i8 @llvm.smul.fix.sat.i8(i8, i8, i32)

declare i8 @llvm.udiv.fix.i8(i8, i8, i32)

declare i8 @llvm.udiv.fix.sat.i8(i8, i8, i32)

declare i8 @llvm.umul.fix.i8(i8, i8, i32)

declare i8 @llvm.umul.fix.sat.i8(i8, i8, i32)

declare i16 @llvm.fshl.i16(i16, i16, i16)

define i16 @main() {
entry:
  %c0 = call i16 @run_smul_fix_i8()
  call void @hex(i16 %c0)
  %c1 = call i16 @run_umul_fix_i8()
  call void @hex(i16 %c1)
  %c2 = call i16 @run_smul_fix_sat_i8()
  call void @hex(i16 %c2)
  %c3 = call i16 @run_umul_fix_sat_i8()
  call void @hex(i16 %c3)
  %c4 = call i16 @run_sdiv_fix_i8()
  call void @hex(i16 %c4)
  %c5 = call i16 @run_udiv_fix_i8()
  call void @hex(i16 %c5)
  %c6 = call i16 @run_sdiv_fix_sat_i8()
  call void @hex(i16 %c6)
  %c7 = call i16 @run_udiv_fix_sat_i8()
  call void @hex(i16 %c7)
  %c8 = call i16 @run_smul_fix_i16()
  call void @hex(i16 %c8)
  %c9 = call i16 @run_umul_fix_i16()
  call void @hex(i16 %c9)
  %c10 = call i16 @run_smul_fix_sat_i16()
  call void @hex(i16 %c10)
  %c11 = call i16 @run_umul_fix_sat_i16()
  call void @hex(i16 %c11)
  %c12 = call i16 @run_sdiv_fix_i16()
  call void @hex(i16 %c12)
  %c13 = call i16 @run_udiv_fix_i16()
  call void @hex(i16 %c13)
  %c14 = call i16 @run_sdiv_fix_sat_i16()
  call void @hex(i16 %c14)
  %c15 = call i16 @run_udiv_fix_sat_i16()
  call void @hex(i16 %c15)
  %c16 = call i16 @run_smul_fix_i32()
  call void @hex(i16 %c16)
  %c17 = call i16 @run_umul_fix_i32()
  call void @hex(i16 %c17)
  %c18 = call i16 @run_smul_fix_sat_i32()
  call void @hex(i16 %c18)
  %c19 = call i16 @run_umul_fix_sat_i32()
  call void @hex(i16 %c19)
  %c20 = call i16 @run_sdiv_fix_i32()
  call void @hex(i16 %c20)
  %c21 = call i16 @run_udiv_fix_i32()
  call void @hex(i16 %c21)
  %c22 = call i16 @run_sdiv_fix_sat_i32()
  call void @hex(i16 %c22)
  %c23 = call i16 @run_udiv_fix_sat_i32()
  call void @hex(i16 %c23)
  %c24 = call i16 @run_smul_fix_i64()
  call void @hex(i16 %c24)
  %c25 = call i16 @run_umul_fix_i64()
  call void @hex(i16 %c25)
  %c26 = call i16 @run_smul_fix_sat_i64()
  call void @hex(i16 %c26)
  %c27 = call i16 @run_umul_fix_sat_i64()
  call void @hex(i16 %c27)
  ret i16 0
}
