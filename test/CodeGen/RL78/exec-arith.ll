; Execution of i8 and i16 arithmetic, logic, shifts and rotates on rl78-sim:
; add, sub, mul, and, or, xor of two registers over a table of edge values
; (every pair), with constant operands and with a global in memory; shl, lshr
; and ashr by every constant count and by every variable count; rotates by
; every constant count (fshl and fshr, and the shift-or idiom).
;
; The expected output comes from Debian's lli-16 running the same IR on the
; host (without the target line); main's status is compared as well.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: diff %t.expected %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: diff %t.expected %t.s1O2
; RUN: %run-ir -Os -mcpu=RL78_S1 %s > %t.s1Os; echo "status $?" >> %t.s1Os
; RUN: diff %t.expected %t.s1Os
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: diff %t.expected %t.s3Os

target triple = "rl78"

declare i16 @putchar(i16)

@w = internal global [11 x i16] [i16 0, i16 1, i16 -1, i16 127, i16 128, i16 32767, i16 -32768, i16 255, i16 256, i16 4660, i16 -23101]
@b = internal global [9 x i8] [i8 0, i8 1, i8 -1, i8 127, i8 -128, i8 2, i8 90, i8 -61, i8 16]
@gw = internal global i16 0
@gb = internal global i8 0

define internal void @ops16(i16 %a, i16 %b) noinline {
  %t1 = add i16 %a, %b
  call void @p16(i16 %t1)
  %t2 = sub i16 %a, %b
  call void @p16(i16 %t2)
  %t3 = mul i16 %a, %b
  call void @p16(i16 %t3)
  %t4 = and i16 %a, %b
  call void @p16(i16 %t4)
  %t5 = or i16 %a, %b
  call void @p16(i16 %t5)
  %t6 = xor i16 %a, %b
  call void @p16(i16 %t6)
  ret void
}

define internal void @const16(i16 %a) noinline {
  %t1 = add i16 %a, 1
  call void @p16(i16 %t1)
  %t2 = add i16 %a, -1
  call void @p16(i16 %t2)
  %t3 = add i16 %a, 4660
  call void @p16(i16 %t3)
  %t4 = add i16 %a, 256
  call void @p16(i16 %t4)
  %t5 = sub i16 1000, %a
  call void @p16(i16 %t5)
  %t6 = sub i16 %a, 32767
  call void @p16(i16 %t6)
  %t7 = and i16 %a, 255
  call void @p16(i16 %t7)
  %t8 = and i16 %a, -256
  call void @p16(i16 %t8)
  %t9 = and i16 %a, 4080
  call void @p16(i16 %t9)
  %t10 = or i16 %a, -32767
  call void @p16(i16 %t10)
  %t11 = or i16 %a, 255
  call void @p16(i16 %t11)
  %t12 = xor i16 %a, -1
  call void @p16(i16 %t12)
  %t13 = xor i16 %a, 23130
  call void @p16(i16 %t13)
  %t14 = xor i16 %a, 128
  call void @p16(i16 %t14)
  %t15 = mul i16 %a, 3
  call void @p16(i16 %t15)
  %t16 = mul i16 %a, 10
  call void @p16(i16 %t16)
  %t17 = mul i16 %a, -7
  call void @p16(i16 %t17)
  %t18 = mul i16 %a, 256
  call void @p16(i16 %t18)
  %t19 = mul i16 %a, 4661
  call void @p16(i16 %t19)
  ret void
}

define internal void @mem16(i16 %a) noinline {
  %t1 = load i16, ptr @gw
  %t2 = add i16 %a, %t1
  call void @p16(i16 %t2)
  %t3 = load i16, ptr @gw
  %t4 = sub i16 %a, %t3
  call void @p16(i16 %t4)
  %t5 = load i16, ptr @gw
  %t6 = sub i16 %t5, %a
  call void @p16(i16 %t6)
  %t7 = load i16, ptr @gw
  %t8 = mul i16 %a, %t7
  call void @p16(i16 %t8)
  %t9 = load i16, ptr @gw
  %t10 = and i16 %a, %t9
  call void @p16(i16 %t10)
  %t11 = load i16, ptr @gw
  %t12 = or i16 %a, %t11
  call void @p16(i16 %t12)
  %t13 = load i16, ptr @gw
  %t14 = xor i16 %a, %t13
  call void @p16(i16 %t14)
  ret void
}

define internal void @shc16(i16 %a) noinline {
  call void @label(i16 108)
  %t1 = shl i16 %a, 0
  call void @p16(i16 %t1)
  %t2 = shl i16 %a, 1
  call void @p16(i16 %t2)
  %t3 = shl i16 %a, 2
  call void @p16(i16 %t3)
  %t4 = shl i16 %a, 3
  call void @p16(i16 %t4)
  %t5 = shl i16 %a, 4
  call void @p16(i16 %t5)
  %t6 = shl i16 %a, 5
  call void @p16(i16 %t6)
  %t7 = shl i16 %a, 6
  call void @p16(i16 %t7)
  %t8 = shl i16 %a, 7
  call void @p16(i16 %t8)
  %t9 = shl i16 %a, 8
  call void @p16(i16 %t9)
  %t10 = shl i16 %a, 9
  call void @p16(i16 %t10)
  %t11 = shl i16 %a, 10
  call void @p16(i16 %t11)
  %t12 = shl i16 %a, 11
  call void @p16(i16 %t12)
  %t13 = shl i16 %a, 12
  call void @p16(i16 %t13)
  %t14 = shl i16 %a, 13
  call void @p16(i16 %t14)
  %t15 = shl i16 %a, 14
  call void @p16(i16 %t15)
  %t16 = shl i16 %a, 15
  call void @p16(i16 %t16)
  call void @label(i16 114)
  %t17 = lshr i16 %a, 0
  call void @p16(i16 %t17)
  %t18 = lshr i16 %a, 1
  call void @p16(i16 %t18)
  %t19 = lshr i16 %a, 2
  call void @p16(i16 %t19)
  %t20 = lshr i16 %a, 3
  call void @p16(i16 %t20)
  %t21 = lshr i16 %a, 4
  call void @p16(i16 %t21)
  %t22 = lshr i16 %a, 5
  call void @p16(i16 %t22)
  %t23 = lshr i16 %a, 6
  call void @p16(i16 %t23)
  %t24 = lshr i16 %a, 7
  call void @p16(i16 %t24)
  %t25 = lshr i16 %a, 8
  call void @p16(i16 %t25)
  %t26 = lshr i16 %a, 9
  call void @p16(i16 %t26)
  %t27 = lshr i16 %a, 10
  call void @p16(i16 %t27)
  %t28 = lshr i16 %a, 11
  call void @p16(i16 %t28)
  %t29 = lshr i16 %a, 12
  call void @p16(i16 %t29)
  %t30 = lshr i16 %a, 13
  call void @p16(i16 %t30)
  %t31 = lshr i16 %a, 14
  call void @p16(i16 %t31)
  %t32 = lshr i16 %a, 15
  call void @p16(i16 %t32)
  call void @label(i16 115)
  %t33 = ashr i16 %a, 0
  call void @p16(i16 %t33)
  %t34 = ashr i16 %a, 1
  call void @p16(i16 %t34)
  %t35 = ashr i16 %a, 2
  call void @p16(i16 %t35)
  %t36 = ashr i16 %a, 3
  call void @p16(i16 %t36)
  %t37 = ashr i16 %a, 4
  call void @p16(i16 %t37)
  %t38 = ashr i16 %a, 5
  call void @p16(i16 %t38)
  %t39 = ashr i16 %a, 6
  call void @p16(i16 %t39)
  %t40 = ashr i16 %a, 7
  call void @p16(i16 %t40)
  %t41 = ashr i16 %a, 8
  call void @p16(i16 %t41)
  %t42 = ashr i16 %a, 9
  call void @p16(i16 %t42)
  %t43 = ashr i16 %a, 10
  call void @p16(i16 %t43)
  %t44 = ashr i16 %a, 11
  call void @p16(i16 %t44)
  %t45 = ashr i16 %a, 12
  call void @p16(i16 %t45)
  %t46 = ashr i16 %a, 13
  call void @p16(i16 %t46)
  %t47 = ashr i16 %a, 14
  call void @p16(i16 %t47)
  %t48 = ashr i16 %a, 15
  call void @p16(i16 %t48)
  ret void
}

define internal void @shv16(i16 %a, i16 %n) noinline {
  %t1 = shl i16 %a, %n
  call void @p16(i16 %t1)
  %t2 = lshr i16 %a, %n
  call void @p16(i16 %t2)
  %t3 = ashr i16 %a, %n
  call void @p16(i16 %t3)
  ret void
}

define internal void @rot16(i16 %a) noinline {
  call void @label(i16 76)
  %t1 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 1)
  call void @p16(i16 %t1)
  %t2 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 2)
  call void @p16(i16 %t2)
  %t3 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 3)
  call void @p16(i16 %t3)
  %t4 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 4)
  call void @p16(i16 %t4)
  %t5 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 5)
  call void @p16(i16 %t5)
  %t6 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 6)
  call void @p16(i16 %t6)
  %t7 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 7)
  call void @p16(i16 %t7)
  %t8 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 9)
  call void @p16(i16 %t8)
  %t9 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 10)
  call void @p16(i16 %t9)
  %t10 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 11)
  call void @p16(i16 %t10)
  %t11 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 12)
  call void @p16(i16 %t11)
  %t12 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 13)
  call void @p16(i16 %t12)
  %t13 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 14)
  call void @p16(i16 %t13)
  %t14 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 15)
  call void @p16(i16 %t14)
  call void @label(i16 82)
  %t15 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 1)
  call void @p16(i16 %t15)
  %t16 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 2)
  call void @p16(i16 %t16)
  %t17 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 3)
  call void @p16(i16 %t17)
  %t18 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 4)
  call void @p16(i16 %t18)
  %t19 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 5)
  call void @p16(i16 %t19)
  %t20 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 6)
  call void @p16(i16 %t20)
  %t21 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 7)
  call void @p16(i16 %t21)
  %t22 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 9)
  call void @p16(i16 %t22)
  %t23 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 10)
  call void @p16(i16 %t23)
  %t24 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 11)
  call void @p16(i16 %t24)
  %t25 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 12)
  call void @p16(i16 %t25)
  %t26 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 13)
  call void @p16(i16 %t26)
  %t27 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 14)
  call void @p16(i16 %t27)
  %t28 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 15)
  call void @p16(i16 %t28)
  call void @label(i16 73)
  %t29 = shl i16 %a, 1
  %t30 = lshr i16 %a, 15
  %t31 = or i16 %t29, %t30
  call void @p16(i16 %t31)
  %t32 = shl i16 %a, 7
  %t33 = lshr i16 %a, 9
  %t34 = or i16 %t32, %t33
  call void @p16(i16 %t34)
  %t35 = shl i16 %a, 15
  %t36 = lshr i16 %a, 1
  %t37 = or i16 %t35, %t36
  call void @p16(i16 %t37)
  ret void
}

define internal void @ops8(i8 %a, i8 %b) noinline {
  %t1 = add i8 %a, %b
  call void @p8(i8 %t1)
  %t2 = sub i8 %a, %b
  call void @p8(i8 %t2)
  %t3 = mul i8 %a, %b
  call void @p8(i8 %t3)
  %t4 = and i8 %a, %b
  call void @p8(i8 %t4)
  %t5 = or i8 %a, %b
  call void @p8(i8 %t5)
  %t6 = xor i8 %a, %b
  call void @p8(i8 %t6)
  ret void
}

define internal void @const8(i8 %a) noinline {
  %t1 = add i8 %a, 1
  call void @p8(i8 %t1)
  %t2 = add i8 %a, -1
  call void @p8(i8 %t2)
  %t3 = add i8 %a, 53
  call void @p8(i8 %t3)
  %t4 = sub i8 100, %a
  call void @p8(i8 %t4)
  %t5 = sub i8 %a, 127
  call void @p8(i8 %t5)
  %t6 = and i8 %a, 15
  call void @p8(i8 %t6)
  %t7 = and i8 %a, -128
  call void @p8(i8 %t7)
  %t8 = or i8 %a, 129
  call void @p8(i8 %t8)
  %t9 = xor i8 %a, -1
  call void @p8(i8 %t9)
  %t10 = xor i8 %a, 90
  call void @p8(i8 %t10)
  %t11 = mul i8 %a, 3
  call void @p8(i8 %t11)
  %t12 = mul i8 %a, 10
  call void @p8(i8 %t12)
  %t13 = mul i8 %a, -7
  call void @p8(i8 %t13)
  %t14 = mul i8 %a, 65
  call void @p8(i8 %t14)
  ret void
}

define internal void @mem8(i8 %a) noinline {
  %t1 = load i8, ptr @gb
  %t2 = add i8 %a, %t1
  call void @p8(i8 %t2)
  %t3 = load i8, ptr @gb
  %t4 = sub i8 %a, %t3
  call void @p8(i8 %t4)
  %t5 = load i8, ptr @gb
  %t6 = sub i8 %t5, %a
  call void @p8(i8 %t6)
  %t7 = load i8, ptr @gb
  %t8 = mul i8 %a, %t7
  call void @p8(i8 %t8)
  %t9 = load i8, ptr @gb
  %t10 = and i8 %a, %t9
  call void @p8(i8 %t10)
  %t11 = load i8, ptr @gb
  %t12 = or i8 %a, %t11
  call void @p8(i8 %t12)
  %t13 = load i8, ptr @gb
  %t14 = xor i8 %a, %t13
  call void @p8(i8 %t14)
  ret void
}

define internal void @shc8(i8 %a) noinline {
  call void @label(i16 108)
  %t1 = shl i8 %a, 0
  call void @p8(i8 %t1)
  %t2 = shl i8 %a, 1
  call void @p8(i8 %t2)
  %t3 = shl i8 %a, 2
  call void @p8(i8 %t3)
  %t4 = shl i8 %a, 3
  call void @p8(i8 %t4)
  %t5 = shl i8 %a, 4
  call void @p8(i8 %t5)
  %t6 = shl i8 %a, 5
  call void @p8(i8 %t6)
  %t7 = shl i8 %a, 6
  call void @p8(i8 %t7)
  %t8 = shl i8 %a, 7
  call void @p8(i8 %t8)
  call void @label(i16 114)
  %t9 = lshr i8 %a, 0
  call void @p8(i8 %t9)
  %t10 = lshr i8 %a, 1
  call void @p8(i8 %t10)
  %t11 = lshr i8 %a, 2
  call void @p8(i8 %t11)
  %t12 = lshr i8 %a, 3
  call void @p8(i8 %t12)
  %t13 = lshr i8 %a, 4
  call void @p8(i8 %t13)
  %t14 = lshr i8 %a, 5
  call void @p8(i8 %t14)
  %t15 = lshr i8 %a, 6
  call void @p8(i8 %t15)
  %t16 = lshr i8 %a, 7
  call void @p8(i8 %t16)
  call void @label(i16 115)
  %t17 = ashr i8 %a, 0
  call void @p8(i8 %t17)
  %t18 = ashr i8 %a, 1
  call void @p8(i8 %t18)
  %t19 = ashr i8 %a, 2
  call void @p8(i8 %t19)
  %t20 = ashr i8 %a, 3
  call void @p8(i8 %t20)
  %t21 = ashr i8 %a, 4
  call void @p8(i8 %t21)
  %t22 = ashr i8 %a, 5
  call void @p8(i8 %t22)
  %t23 = ashr i8 %a, 6
  call void @p8(i8 %t23)
  %t24 = ashr i8 %a, 7
  call void @p8(i8 %t24)
  ret void
}

define internal void @shv8(i8 %a, i8 %n) noinline {
  %t1 = shl i8 %a, %n
  call void @p8(i8 %t1)
  %t2 = lshr i8 %a, %n
  call void @p8(i8 %t2)
  %t3 = ashr i8 %a, %n
  call void @p8(i8 %t3)
  ret void
}

define internal void @rot8(i8 %a) noinline {
  call void @label(i16 76)
  %t1 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 1)
  call void @p8(i8 %t1)
  %t2 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 2)
  call void @p8(i8 %t2)
  %t3 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 3)
  call void @p8(i8 %t3)
  %t4 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 4)
  call void @p8(i8 %t4)
  %t5 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 5)
  call void @p8(i8 %t5)
  %t6 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 6)
  call void @p8(i8 %t6)
  %t7 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 7)
  call void @p8(i8 %t7)
  call void @label(i16 82)
  %t8 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 1)
  call void @p8(i8 %t8)
  %t9 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 2)
  call void @p8(i8 %t9)
  %t10 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 3)
  call void @p8(i8 %t10)
  %t11 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 4)
  call void @p8(i8 %t11)
  %t12 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 5)
  call void @p8(i8 %t12)
  %t13 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 6)
  call void @p8(i8 %t13)
  %t14 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 7)
  call void @p8(i8 %t14)
  call void @label(i16 73)
  %t15 = shl i8 %a, 1
  %t16 = lshr i8 %a, 7
  %t17 = or i8 %t15, %t16
  call void @p8(i8 %t17)
  %t18 = shl i8 %a, 3
  %t19 = lshr i8 %a, 5
  %t20 = or i8 %t18, %t19
  call void @p8(i8 %t20)
  %t21 = shl i8 %a, 7
  %t22 = lshr i8 %a, 1
  %t23 = or i8 %t21, %t22
  call void @p8(i8 %t23)
  ret void
}

declare i16 @llvm.fshl.i16(i16, i16, i16)
declare i16 @llvm.fshr.i16(i16, i16, i16)
declare i8 @llvm.fshl.i8(i8, i8, i8)
declare i8 @llvm.fshr.i8(i8, i8, i8)

define i16 @main() {
entry:
  br label %pairs16.i

; --- i16: every pair (a, b) of @w
pairs16.i:
  %i16 = phi i16 [ 0, %entry ], [ %i16.next, %pairs16.inext ]
  %pa16 = getelementptr [11 x i16], ptr @w, i16 0, i16 %i16
  %a16 = load i16, ptr %pa16
  call void @label(i16 97)
  call void @p16(i16 %a16)
  call void @const16(i16 %a16)
  br label %pairs16.j
pairs16.j:
  %j16 = phi i16 [ 0, %pairs16.i ], [ %j16.next, %pairs16.j ]
  %pb16 = getelementptr [11 x i16], ptr @w, i16 0, i16 %j16
  %b16 = load i16, ptr %pb16
  call void @label(i16 98)
  call void @ops16(i16 %a16, i16 %b16)
  store i16 %b16, ptr @gw
  call void @mem16(i16 %a16)
  %j16.next = add i16 %j16, 1
  %j16.more = icmp ult i16 %j16.next, 11
  br i1 %j16.more, label %pairs16.j, label %pairs16.inext
pairs16.inext:
  %i16.next = add i16 %i16, 1
  %i16.more = icmp ult i16 %i16.next, 11
  br i1 %i16.more, label %pairs16.i, label %pairs8.i

; --- i8: every pair (a, b) of @b
pairs8.i:
  %i8 = phi i16 [ 0, %pairs16.inext ], [ %i8.next, %pairs8.inext ]
  %pa8 = getelementptr [9 x i8], ptr @b, i16 0, i16 %i8
  %a8 = load i8, ptr %pa8
  call void @label(i16 99)
  call void @p8(i8 %a8)
  call void @const8(i8 %a8)
  br label %pairs8.j
pairs8.j:
  %j8 = phi i16 [ 0, %pairs8.i ], [ %j8.next, %pairs8.j ]
  %pb8 = getelementptr [9 x i8], ptr @b, i16 0, i16 %j8
  %b8 = load i8, ptr %pb8
  call void @label(i16 100)
  call void @ops8(i8 %a8, i8 %b8)
  store i8 %b8, ptr @gb
  call void @mem8(i8 %a8)
  %j8.next = add i16 %j8, 1
  %j8.more = icmp ult i16 %j8.next, 9
  br i1 %j8.more, label %pairs8.j, label %pairs8.inext
pairs8.inext:
  %i8.next = add i16 %i8, 1
  %i8.more = icmp ult i16 %i8.next, 9
  br i1 %i8.more, label %pairs8.i, label %shifts

; --- shifts and rotates
shifts:
  call void @shc16(i16 -19231)
  call void @shc16(i16 19230)
  call void @rot16(i16 -19231)
  call void @rot16(i16 4660)
  call void @shc8(i8 -75)
  call void @shc8(i8 74)
  call void @rot8(i8 -75)
  call void @rot8(i8 18)
  br label %var16
var16:
  %n16 = phi i16 [ 0, %shifts ], [ %n16.next, %var16 ]
  call void @label(i16 118)
  call void @shv16(i16 -19231, i16 %n16)
  call void @shv16(i16 19230, i16 %n16)
  %n16.next = add i16 %n16, 1
  %n16.more = icmp ult i16 %n16.next, 16
  br i1 %n16.more, label %var16, label %var8
var8:
  %n8 = phi i8 [ 0, %var16 ], [ %n8.next, %var8 ]
  call void @label(i16 86)
  call void @shv8(i8 -75, i8 %n8)
  call void @shv8(i8 74, i8 %n8)
  %n8.next = add i8 %n8, 1
  %n8.more = icmp ult i8 %n8.next, 8
  br i1 %n8.more, label %var8, label %done
done:
  call i16 @putchar(i16 10)
  ret i16 0
}


; Output: values as hexadecimal digits, each followed by a space.
@hexdigits = internal constant [16 x i8] c"0123456789abcdef"

define internal void @digit(i16 %n) noinline {
  %p = getelementptr [16 x i8], ptr @hexdigits, i16 0, i16 %n
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  ret void
}

define internal void @p16(i16 %v) noinline {
  %d3 = lshr i16 %v, 12
  call void @digit(i16 %d3)
  %s2 = lshr i16 %v, 8
  %d2 = and i16 %s2, 15
  call void @digit(i16 %d2)
  %s1 = lshr i16 %v, 4
  %d1 = and i16 %s1, 15
  call void @digit(i16 %d1)
  %d0 = and i16 %v, 15
  call void @digit(i16 %d0)
  call i16 @putchar(i16 32)
  ret void
}

define internal void @p8(i8 %v) noinline {
  %w = zext i8 %v to i16
  %d1 = lshr i16 %w, 4
  call void @digit(i16 %d1)
  %d0 = and i16 %w, 15
  call void @digit(i16 %d0)
  call i16 @putchar(i16 32)
  ret void
}

; A line's label: the character and a colon.
define internal void @label(i16 %c) noinline {
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 %c)
  call i16 @putchar(i16 58)
  ret void
}

; A few rows checked by hand, so that a broken reference run cannot pass.
; CHECK: a:1234 1235 1233 2468 1334 f1b4 9235 0034 1200 0230 9235 12ff edcb 486e 12b4 369c b608 8094 3400 6cc4 {{$}}
; CHECK: b:1233 1235 edcc 1234 ffff edcb 1233 1235 edcb edcc 1234 ffff edcb {{$}}
; CHECK: c:80 81 7f b5 e4 01 00 80 81 7f da 80 00 80 80 {{$}}
; CHECK: v:b4e1 b4e1 b4e1 4b1e 4b1e 4b1e {{$}}
; CHECK: v:d384 2d38 ed38 2c78 12c7 12c7 {{$}}
; CHECK: status 0
