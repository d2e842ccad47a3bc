; A program of the random code generator test (seed 64200000, program 73)
; in which, at -Os, the register coalescer rematerialised a word constant
; into register pair AX at the copy of its low byte to X, after its high
; byte had been copied to A: the MOVW overwrote the live A (the machine
; verifier: "Using an undefined physical register"). Word constants are
; rematerialised by the register allocator only. Checked with the verifier
; against lli-16 running the same IR, on RL78_S1 and RL78_S3 at -Os and -O2.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: %run-ir -Os -mcpu=RL78_S1 --llc-arg=-verify-machineinstrs %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 --llc-arg=-verify-machineinstrs %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --llc-arg=-verify-machineinstrs %s | diff %t.expected -

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

@g0 = addrspace(1) global i16 128

define i32 @f0(i16 %a0, i32 %a1, i64 %a2) nounwind {
entry:
  %l0 = alloca i64
  store i64 0, ptr %l0
  store i64 %a2, ptr %l0
  %t1 = addrspacecast ptr %l0 to ptr addrspace(1)
  store i64 %a2, ptr addrspace(1) %t1
  %t2 = load i16, ptr addrspace(1) @g0
  %t3 = load i16, ptr addrspace(1) @g0
  %t4 = icmp eq i16 %t3, 0
  %t5 = select i1 %t4, i16 1, i16 %t3
  %t6 = icmp eq i16 %t2, -32768
  %t7 = icmp eq i16 %t5, -1
  %t8 = and i1 %t6, %t7
  %t9 = select i1 %t8, i16 0, i16 %t2
  %t10 = srem i16 %t9, %t5
  %t11 = add i16 %a0, %a0
  %t12 = and i16 %t10, %t11
  store i16 %t12, ptr addrspace(1) @g0
  %t13 = addrspacecast ptr addrspace(1) @g0 to ptr
  %t14 = load i16, ptr %t13
  %t15 = load i16, ptr addrspace(1) @g0
  %t16 = add i16 %t15, %a0
  %t17 = icmp sle i16 %t14, %t16
  br i1 %t17, label %then1, label %else2
then1:
  %t18 = mul i64 %a2, %a2
  %t19 = ashr i64 %a2, 52
  %t20 = add i64 %t18, %t19
  store i64 %t20, ptr %l0
  br label %join3
else2:
  %t21 = sub i32 -1775818793, %a1
  %t22 = mul i32 %t21, %a1
  %t23 = trunc i32 %t22 to i16
  store i16 %t23, ptr addrspace(1) @g0
  br label %loop1.head
loop1.head:
  %i1 = phi i32 [ 0, %else2 ], [ %i1.next, %loop1.latch ]
  %c1 = icmp ult i32 %i1, 2
  br i1 %c1, label %loop1.body, label %loop1.exit
loop1.body:
  %t24 = trunc i32 %i1 to i16
  %t25 = icmp eq i16 %a0, 0
  %t26 = select i1 %t25, i16 1, i16 %a0
  %t27 = icmp eq i16 %t24, -32768
  %t28 = icmp eq i16 %t26, -1
  %t29 = and i1 %t27, %t28
  %t30 = select i1 %t29, i16 0, i16 %t24
  %t31 = srem i16 %t30, %t26
  %t32 = trunc i32 %i1 to i16
  %t33 = load i16, ptr addrspace(1) @g0
  %t34 = and i16 %t33, 15
  %t35 = shl i16 %t32, %t34
  %t36 = or i16 %t31, %t35
  store i16 %t36, ptr addrspace(1) @g0
  %t37 = trunc i32 %i1 to i16
  %t38 = shl i16 %t37, 2
  %t39 = trunc i32 %i1 to i16
  %t40 = trunc i32 %i1 to i16
  %t41 = add i16 %t39, %t40
  %t42 = sub i16 %t38, %t41
  store i16 %t42, ptr addrspace(1) @g0
  br label %loop1.latch
loop1.latch:
  %i1.next = add i32 %i1, 1
  br label %loop1.head
loop1.exit:
  br label %join3
join3:
  ret i32 %a1
}

define i8 @f1(i64 %a0, i64 %a1, i64 %a2, i64 %a3, i64 %a4) nounwind {
entry:
  %t1 = addrspacecast ptr addrspace(1) @g0 to ptr
  %t2 = load i16, ptr %t1
  %t3 = load i16, ptr addrspace(1) @g0
  %t4 = and i16 %t3, 15
  %t5 = lshr i16 %t2, %t4
  store i16 %t5, ptr addrspace(1) @g0
  %t6 = addrspacecast ptr addrspace(1) @g0 to ptr
  %t7 = load i16, ptr %t6
  store i16 %t7, ptr addrspace(1) @g0
  br label %loop2.head
loop2.head:
  %i2 = phi i16 [ 0, %entry ], [ %i2.next, %loop2.latch ]
  %c2 = icmp ult i16 %i2, 5
  br i1 %c2, label %loop2.body, label %loop2.exit
loop2.body:
  store i16 1, ptr addrspace(1) @g0
  %t8 = load i16, ptr addrspace(1) @g0
  store i16 %t8, ptr addrspace(1) @g0
  store i16 %i2, ptr addrspace(1) @g0
  br label %loop2.latch
loop2.latch:
  %i2.next = add i16 %i2, 1
  br label %loop2.head
loop2.exit:
  ret i8 -49
}

define i8 @f2(i64 %a0, ...) nounwind {
entry:
  %ap = alloca ptr
  call void @llvm.va_start(ptr %ap)
  call void @llvm.va_end(ptr %ap)
  %t1 = load i16, ptr addrspace(1) @g0
  %t2 = load i16, ptr addrspace(1) @g0
  %t3 = or i16 %t1, %t2
  %t4 = addrspacecast ptr addrspace(1) @g0 to ptr
  store i16 %t3, ptr %t4
  %t5 = shl i8 0, 5
  %t6 = icmp sgt i8 86, %t5
  br i1 %t6, label %then1, label %else2
then1:
  %t7 = xor i64 %a0, %a0
  %t8 = and i64 %t7, 7
  %t9 = add i64 %t8, 2147483672
  switch i64 %t9, label %sw.join4 [ i64 2147483680, label %sw.case5 i64 2147483697, label %sw.case5 i64 2147483692, label %sw.case5 i64 2147483701, label %sw.case5 i64 2147483711, label %sw.case5 i64 2147483675, label %sw.case5 ]
sw.case5:
  store i16 26013, ptr addrspace(1) @g0
  store i16 3341, ptr addrspace(1) @g0
  br label %sw.join4
sw.join4:
  %t10 = load i16, ptr addrspace(1) @g0
  %t11 = addrspacecast ptr addrspace(1) @g0 to ptr
  %t12 = load i16, ptr %t11
  %t13 = sub i16 %t10, %t12
  %t14 = addrspacecast ptr addrspace(1) @g0 to ptr
  store i16 %t13, ptr %t14
  br label %join3
else2:
  br label %join3
join3:
  %t15 = load i16, ptr addrspace(1) @g0
  %t16 = xor i16 -7770, %t15
  %t17 = icmp eq i32 32, 0
  %t18 = select i1 %t17, i32 1, i32 32
  %t19 = icmp eq i32 128, -2147483648
  %t20 = icmp eq i32 %t18, -1
  %t21 = and i1 %t19, %t20
  %t22 = select i1 %t21, i32 0, i32 128
  %t23 = srem i32 %t22, %t18
  %t24 = or i64 -1080662535236801404, %a0
  %t25 = call i32 (i16, i32, i64) @f0(i16 %t16, i32 %t23, i64 %t24)
  %t26 = trunc i32 %t25 to i16
  store i16 %t26, ptr addrspace(1) @g0
  %t27 = and i32 -1206568332, 379819991
  %t28 = xor i32 16711935, 127
  %t29 = icmp ugt i32 %t27, %t28
  %t30 = sext i1 %t29 to i8
  ret i8 %t30
}

define i16 @main() nounwind {
entry:
  %buf = alloca i64
  %t1 = call i32 (i16, i32, i64) @f0(i16 30135, i32 32767, i64 8584674063890923817)
  store i32 %t1, ptr %buf
  call void @print.tagged(i16 114, i16 97, ptr %buf, i16 2)
  %t2 = call i32 (i16, i32, i64) @f0(i16 14683, i32 1960158556, i64 -3815945168158068592)
  store i32 %t2, ptr %buf
  call void @print.tagged(i16 114, i16 98, ptr %buf, i16 2)
  %t3 = call i8 (i64, i64, i64, i64, i64) @f1(i64 -7388813291393078277, i64 1603257686564339786, i64 -5724244453794942813, i64 -2200038248628241047, i64 1821231780688245116)
  %t4 = zext i8 %t3 to i16
  store i16 %t4, ptr %buf
  call void @print.tagged(i16 114, i16 99, ptr %buf, i16 1)
  %t5 = call i8 (i64, i64, i64, i64, i64) @f1(i64 -3436910106530053666, i64 0, i64 -238680900445639279, i64 -4629319711054801522, i64 8598406721714152625)
  %t6 = zext i8 %t5 to i16
  store i16 %t6, ptr %buf
  call void @print.tagged(i16 114, i16 100, ptr %buf, i16 1)
  %t7 = call i8 (i64, i64, i64, i64, i64) @f1(i64 -8399051219633716940, i64 -5478424763318074641, i64 6741326686259536046, i64 256, i64 65536)
  %t8 = zext i8 %t7 to i16
  store i16 %t8, ptr %buf
  call void @print.tagged(i16 114, i16 101, ptr %buf, i16 1)
  %t9 = call i8 (i64, ...) @f2(i64 -4530400760906065569)
  %t10 = zext i8 %t9 to i16
  store i16 %t10, ptr %buf
  call void @print.tagged(i16 114, i16 102, ptr %buf, i16 1)
  %t11 = load i16, ptr addrspace(1) @g0
  store i16 %t11, ptr %buf
  call void @print.tagged(i16 103, i16 48, ptr %buf, i16 1)
  ret i16 0
}

@hex.digits = private unnamed_addr constant [16 x i8] c"0123456789abcdef"

; Prints "<tag1><tag2>:" and the n 16-bit words at p, the last (most
; significant) first, each as 4 hex digits, and a new line.
define void @print.tagged(i16 %tag1, i16 %tag2, ptr %p, i16 %n) nounwind {
entry:
  call i16 @putchar(i16 %tag1)
  call i16 @putchar(i16 %tag2)
  call i16 @putchar(i16 58)
  br label %head
head:
  %i = phi i16 [ %n, %entry ], [ %k, %body ]
  %more = icmp ne i16 %i, 0
  br i1 %more, label %body, label %done
body:
  %k = sub i16 %i, 1
  %q = getelementptr i16, ptr %p, i16 %k
  %v = load i16, ptr %q
  call void @print.word(i16 %v)
  br label %head
done:
  call i16 @putchar(i16 10)
  ret void
}

define void @print.word(i16 %v) nounwind {
entry:
  %n3 = lshr i16 %v, 12
  call void @print.digit(i16 %n3)
  %s2 = lshr i16 %v, 8
  %n2 = and i16 %s2, 15
  call void @print.digit(i16 %n2)
  %s1 = lshr i16 %v, 4
  %n1 = and i16 %s1, 15
  call void @print.digit(i16 %n1)
  %n0 = and i16 %v, 15
  call void @print.digit(i16 %n0)
  ret void
}

define void @print.digit(i16 %n) nounwind {
entry:
  %p = getelementptr [16 x i8], ptr @hex.digits, i16 0, i16 %n
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  ret void
}

declare i16 @putchar(i16) nounwind
declare void @llvm.va_start(ptr)
declare void @llvm.va_end(ptr)

