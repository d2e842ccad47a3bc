; Execution of the ten integer compares (eq ne ult ule ugt uge slt sle sgt
; sge), i8 and i16, on rl78-sim: every pair of a table of edge values (0, 1,
; -1, 0x7f/0x80, 0x7fff/0x8000, ...) compared in registers, against constants
; and against a global in memory; each compare is used by a branch (a line of
; 'y'/'n', one per predicate), by a select of constants (a mask, bit k for
; predicate k) and by a select of the operands themselves. Lines: a/b
; register pairs, c/d against constants, A/B a global against constants, e/f
; against a global.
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

@w = internal global [12 x i16] [i16 0, i16 1, i16 -1, i16 127, i16 128, i16 32767, i16 -32768, i16 255, i16 256, i16 2, i16 -2, i16 -32767]
@b = internal global [8 x i8] [i8 0, i8 1, i8 -1, i8 127, i8 -128, i8 2, i8 -2, i8 -127]
@gw = internal global i16 0
@gb = internal global i8 0
@aw = internal global i16 0
@ab = internal global i8 0

define internal void @regi16(i16 %a, i16 %b) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, %b
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, %b
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, %b
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, %b
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, %b
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, %b
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, %b
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, %b
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, %b
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, %b
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, %b
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, %b
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, %b
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, %b
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, %b
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, %b
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, %b
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, %b
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, %b
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, %b
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, %b
  %t42 = select i1 %t41, i16 %a, i16 %b
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, %b
  %t44 = select i1 %t43, i16 %a, i16 %b
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, %b
  %t46 = select i1 %t45, i16 %a, i16 %b
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, %b
  %t48 = select i1 %t47, i16 %a, i16 %b
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, %b
  %t50 = select i1 %t49, i16 %a, i16 %b
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, %b
  %t52 = select i1 %t51, i16 %a, i16 %b
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, %b
  %t54 = select i1 %t53, i16 %a, i16 %b
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, %b
  %t56 = select i1 %t55, i16 %a, i16 %b
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, %b
  %t58 = select i1 %t57, i16 %a, i16 %b
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, %b
  %t60 = select i1 %t59, i16 %a, i16 %b
  call void @p16(i16 %t60)
  ret void
}

define internal void @memi16(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @gw
  %t2 = icmp eq i16 %a, %t1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @gw
  %t4 = icmp ne i16 %a, %t3
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @gw
  %t6 = icmp ult i16 %a, %t5
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @gw
  %t8 = icmp ule i16 %a, %t7
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @gw
  %t10 = icmp ugt i16 %a, %t9
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @gw
  %t12 = icmp uge i16 %a, %t11
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @gw
  %t14 = icmp slt i16 %a, %t13
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @gw
  %t16 = icmp sle i16 %a, %t15
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @gw
  %t18 = icmp sgt i16 %a, %t17
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @gw
  %t20 = icmp sge i16 %a, %t19
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @gw
  %t22 = icmp eq i16 %a, %t21
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @gw
  %t26 = icmp ne i16 %a, %t25
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @gw
  %t30 = icmp ult i16 %a, %t29
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @gw
  %t34 = icmp ule i16 %a, %t33
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @gw
  %t38 = icmp ugt i16 %a, %t37
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @gw
  %t42 = icmp uge i16 %a, %t41
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @gw
  %t46 = icmp slt i16 %a, %t45
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @gw
  %t50 = icmp sle i16 %a, %t49
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @gw
  %t54 = icmp sgt i16 %a, %t53
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @gw
  %t58 = icmp sge i16 %a, %t57
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @gw
  %t62 = icmp eq i16 %a, %t61
  %t63 = select i1 %t62, i16 %a, i16 %t61
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @gw
  %t65 = icmp ne i16 %a, %t64
  %t66 = select i1 %t65, i16 %a, i16 %t64
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @gw
  %t68 = icmp ult i16 %a, %t67
  %t69 = select i1 %t68, i16 %a, i16 %t67
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @gw
  %t71 = icmp ule i16 %a, %t70
  %t72 = select i1 %t71, i16 %a, i16 %t70
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @gw
  %t74 = icmp ugt i16 %a, %t73
  %t75 = select i1 %t74, i16 %a, i16 %t73
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @gw
  %t77 = icmp uge i16 %a, %t76
  %t78 = select i1 %t77, i16 %a, i16 %t76
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @gw
  %t80 = icmp slt i16 %a, %t79
  %t81 = select i1 %t80, i16 %a, i16 %t79
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @gw
  %t83 = icmp sle i16 %a, %t82
  %t84 = select i1 %t83, i16 %a, i16 %t82
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @gw
  %t86 = icmp sgt i16 %a, %t85
  %t87 = select i1 %t86, i16 %a, i16 %t85
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @gw
  %t89 = icmp sge i16 %a, %t88
  %t90 = select i1 %t89, i16 %a, i16 %t88
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_0(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 0
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 0
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 0
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 0
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 0
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 0
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 0
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 0
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 0
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 0
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 0
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 0
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 0
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 0
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 0
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 0
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 0
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 0
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 0
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 0
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 0
  %t42 = select i1 %t41, i16 %a, i16 0
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 0
  %t44 = select i1 %t43, i16 %a, i16 0
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 0
  %t46 = select i1 %t45, i16 %a, i16 0
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 0
  %t48 = select i1 %t47, i16 %a, i16 0
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 0
  %t50 = select i1 %t49, i16 %a, i16 0
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 0
  %t52 = select i1 %t51, i16 %a, i16 0
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 0
  %t54 = select i1 %t53, i16 %a, i16 0
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 0
  %t56 = select i1 %t55, i16 %a, i16 0
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 0
  %t58 = select i1 %t57, i16 %a, i16 0
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 0
  %t60 = select i1 %t59, i16 %a, i16 0
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_0() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 0
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 0
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 0
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 0
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 0
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 0
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 0
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 0
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 0
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 0
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 0
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 0
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 0
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 0
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 0
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 0
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 0
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 0
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 0
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 0
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 0
  %t63 = select i1 %t62, i16 %t61, i16 0
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 0
  %t66 = select i1 %t65, i16 %t64, i16 0
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 0
  %t69 = select i1 %t68, i16 %t67, i16 0
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 0
  %t72 = select i1 %t71, i16 %t70, i16 0
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 0
  %t75 = select i1 %t74, i16 %t73, i16 0
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 0
  %t78 = select i1 %t77, i16 %t76, i16 0
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 0
  %t81 = select i1 %t80, i16 %t79, i16 0
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 0
  %t84 = select i1 %t83, i16 %t82, i16 0
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 0
  %t87 = select i1 %t86, i16 %t85, i16 0
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 0
  %t90 = select i1 %t89, i16 %t88, i16 0
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_1(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 1
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 1
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 1
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 1
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 1
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 1
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 1
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 1
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 1
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 1
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 1
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 1
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 1
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 1
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 1
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 1
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 1
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 1
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 1
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 1
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 1
  %t42 = select i1 %t41, i16 %a, i16 1
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 1
  %t44 = select i1 %t43, i16 %a, i16 1
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 1
  %t46 = select i1 %t45, i16 %a, i16 1
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 1
  %t48 = select i1 %t47, i16 %a, i16 1
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 1
  %t50 = select i1 %t49, i16 %a, i16 1
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 1
  %t52 = select i1 %t51, i16 %a, i16 1
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 1
  %t54 = select i1 %t53, i16 %a, i16 1
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 1
  %t56 = select i1 %t55, i16 %a, i16 1
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 1
  %t58 = select i1 %t57, i16 %a, i16 1
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 1
  %t60 = select i1 %t59, i16 %a, i16 1
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_1() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 1
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 1
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 1
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 1
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 1
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 1
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 1
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 1
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 1
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 1
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 1
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 1
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 1
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 1
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 1
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 1
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 1
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 1
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 1
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 1
  %t63 = select i1 %t62, i16 %t61, i16 1
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 1
  %t66 = select i1 %t65, i16 %t64, i16 1
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 1
  %t69 = select i1 %t68, i16 %t67, i16 1
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 1
  %t72 = select i1 %t71, i16 %t70, i16 1
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 1
  %t75 = select i1 %t74, i16 %t73, i16 1
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 1
  %t78 = select i1 %t77, i16 %t76, i16 1
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 1
  %t81 = select i1 %t80, i16 %t79, i16 1
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 1
  %t84 = select i1 %t83, i16 %t82, i16 1
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 1
  %t87 = select i1 %t86, i16 %t85, i16 1
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 1
  %t90 = select i1 %t89, i16 %t88, i16 1
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_2(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, -1
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, -1
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, -1
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, -1
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, -1
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, -1
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, -1
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, -1
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, -1
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, -1
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, -1
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, -1
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, -1
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, -1
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, -1
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, -1
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, -1
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, -1
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, -1
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, -1
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, -1
  %t42 = select i1 %t41, i16 %a, i16 -1
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, -1
  %t44 = select i1 %t43, i16 %a, i16 -1
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, -1
  %t46 = select i1 %t45, i16 %a, i16 -1
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, -1
  %t48 = select i1 %t47, i16 %a, i16 -1
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, -1
  %t50 = select i1 %t49, i16 %a, i16 -1
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, -1
  %t52 = select i1 %t51, i16 %a, i16 -1
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, -1
  %t54 = select i1 %t53, i16 %a, i16 -1
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, -1
  %t56 = select i1 %t55, i16 %a, i16 -1
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, -1
  %t58 = select i1 %t57, i16 %a, i16 -1
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, -1
  %t60 = select i1 %t59, i16 %a, i16 -1
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_2() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, -1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, -1
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, -1
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, -1
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, -1
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, -1
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, -1
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, -1
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, -1
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, -1
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, -1
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, -1
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, -1
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, -1
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, -1
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, -1
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, -1
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, -1
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, -1
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, -1
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, -1
  %t63 = select i1 %t62, i16 %t61, i16 -1
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, -1
  %t66 = select i1 %t65, i16 %t64, i16 -1
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, -1
  %t69 = select i1 %t68, i16 %t67, i16 -1
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, -1
  %t72 = select i1 %t71, i16 %t70, i16 -1
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, -1
  %t75 = select i1 %t74, i16 %t73, i16 -1
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, -1
  %t78 = select i1 %t77, i16 %t76, i16 -1
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, -1
  %t81 = select i1 %t80, i16 %t79, i16 -1
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, -1
  %t84 = select i1 %t83, i16 %t82, i16 -1
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, -1
  %t87 = select i1 %t86, i16 %t85, i16 -1
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, -1
  %t90 = select i1 %t89, i16 %t88, i16 -1
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_3(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 127
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 127
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 127
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 127
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 127
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 127
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 127
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 127
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 127
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 127
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 127
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 127
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 127
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 127
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 127
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 127
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 127
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 127
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 127
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 127
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 127
  %t42 = select i1 %t41, i16 %a, i16 127
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 127
  %t44 = select i1 %t43, i16 %a, i16 127
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 127
  %t46 = select i1 %t45, i16 %a, i16 127
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 127
  %t48 = select i1 %t47, i16 %a, i16 127
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 127
  %t50 = select i1 %t49, i16 %a, i16 127
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 127
  %t52 = select i1 %t51, i16 %a, i16 127
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 127
  %t54 = select i1 %t53, i16 %a, i16 127
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 127
  %t56 = select i1 %t55, i16 %a, i16 127
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 127
  %t58 = select i1 %t57, i16 %a, i16 127
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 127
  %t60 = select i1 %t59, i16 %a, i16 127
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_3() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 127
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 127
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 127
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 127
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 127
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 127
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 127
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 127
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 127
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 127
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 127
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 127
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 127
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 127
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 127
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 127
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 127
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 127
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 127
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 127
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 127
  %t63 = select i1 %t62, i16 %t61, i16 127
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 127
  %t66 = select i1 %t65, i16 %t64, i16 127
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 127
  %t69 = select i1 %t68, i16 %t67, i16 127
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 127
  %t72 = select i1 %t71, i16 %t70, i16 127
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 127
  %t75 = select i1 %t74, i16 %t73, i16 127
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 127
  %t78 = select i1 %t77, i16 %t76, i16 127
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 127
  %t81 = select i1 %t80, i16 %t79, i16 127
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 127
  %t84 = select i1 %t83, i16 %t82, i16 127
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 127
  %t87 = select i1 %t86, i16 %t85, i16 127
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 127
  %t90 = select i1 %t89, i16 %t88, i16 127
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_4(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 128
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 128
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 128
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 128
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 128
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 128
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 128
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 128
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 128
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 128
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 128
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 128
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 128
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 128
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 128
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 128
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 128
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 128
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 128
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 128
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 128
  %t42 = select i1 %t41, i16 %a, i16 128
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 128
  %t44 = select i1 %t43, i16 %a, i16 128
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 128
  %t46 = select i1 %t45, i16 %a, i16 128
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 128
  %t48 = select i1 %t47, i16 %a, i16 128
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 128
  %t50 = select i1 %t49, i16 %a, i16 128
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 128
  %t52 = select i1 %t51, i16 %a, i16 128
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 128
  %t54 = select i1 %t53, i16 %a, i16 128
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 128
  %t56 = select i1 %t55, i16 %a, i16 128
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 128
  %t58 = select i1 %t57, i16 %a, i16 128
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 128
  %t60 = select i1 %t59, i16 %a, i16 128
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_4() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 128
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 128
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 128
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 128
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 128
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 128
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 128
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 128
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 128
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 128
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 128
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 128
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 128
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 128
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 128
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 128
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 128
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 128
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 128
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 128
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 128
  %t63 = select i1 %t62, i16 %t61, i16 128
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 128
  %t66 = select i1 %t65, i16 %t64, i16 128
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 128
  %t69 = select i1 %t68, i16 %t67, i16 128
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 128
  %t72 = select i1 %t71, i16 %t70, i16 128
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 128
  %t75 = select i1 %t74, i16 %t73, i16 128
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 128
  %t78 = select i1 %t77, i16 %t76, i16 128
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 128
  %t81 = select i1 %t80, i16 %t79, i16 128
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 128
  %t84 = select i1 %t83, i16 %t82, i16 128
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 128
  %t87 = select i1 %t86, i16 %t85, i16 128
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 128
  %t90 = select i1 %t89, i16 %t88, i16 128
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_5(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 32767
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 32767
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 32767
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 32767
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 32767
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 32767
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 32767
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 32767
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 32767
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 32767
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 32767
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 32767
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 32767
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 32767
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 32767
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 32767
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 32767
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 32767
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 32767
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 32767
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 32767
  %t42 = select i1 %t41, i16 %a, i16 32767
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 32767
  %t44 = select i1 %t43, i16 %a, i16 32767
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 32767
  %t46 = select i1 %t45, i16 %a, i16 32767
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 32767
  %t48 = select i1 %t47, i16 %a, i16 32767
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 32767
  %t50 = select i1 %t49, i16 %a, i16 32767
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 32767
  %t52 = select i1 %t51, i16 %a, i16 32767
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 32767
  %t54 = select i1 %t53, i16 %a, i16 32767
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 32767
  %t56 = select i1 %t55, i16 %a, i16 32767
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 32767
  %t58 = select i1 %t57, i16 %a, i16 32767
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 32767
  %t60 = select i1 %t59, i16 %a, i16 32767
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_5() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 32767
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 32767
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 32767
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 32767
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 32767
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 32767
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 32767
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 32767
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 32767
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 32767
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 32767
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 32767
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 32767
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 32767
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 32767
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 32767
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 32767
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 32767
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 32767
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 32767
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 32767
  %t63 = select i1 %t62, i16 %t61, i16 32767
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 32767
  %t66 = select i1 %t65, i16 %t64, i16 32767
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 32767
  %t69 = select i1 %t68, i16 %t67, i16 32767
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 32767
  %t72 = select i1 %t71, i16 %t70, i16 32767
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 32767
  %t75 = select i1 %t74, i16 %t73, i16 32767
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 32767
  %t78 = select i1 %t77, i16 %t76, i16 32767
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 32767
  %t81 = select i1 %t80, i16 %t79, i16 32767
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 32767
  %t84 = select i1 %t83, i16 %t82, i16 32767
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 32767
  %t87 = select i1 %t86, i16 %t85, i16 32767
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 32767
  %t90 = select i1 %t89, i16 %t88, i16 32767
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_6(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, -32768
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, -32768
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, -32768
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, -32768
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, -32768
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, -32768
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, -32768
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, -32768
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, -32768
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, -32768
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, -32768
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, -32768
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, -32768
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, -32768
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, -32768
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, -32768
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, -32768
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, -32768
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, -32768
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, -32768
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, -32768
  %t42 = select i1 %t41, i16 %a, i16 -32768
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, -32768
  %t44 = select i1 %t43, i16 %a, i16 -32768
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, -32768
  %t46 = select i1 %t45, i16 %a, i16 -32768
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, -32768
  %t48 = select i1 %t47, i16 %a, i16 -32768
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, -32768
  %t50 = select i1 %t49, i16 %a, i16 -32768
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, -32768
  %t52 = select i1 %t51, i16 %a, i16 -32768
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, -32768
  %t54 = select i1 %t53, i16 %a, i16 -32768
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, -32768
  %t56 = select i1 %t55, i16 %a, i16 -32768
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, -32768
  %t58 = select i1 %t57, i16 %a, i16 -32768
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, -32768
  %t60 = select i1 %t59, i16 %a, i16 -32768
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_6() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, -32768
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, -32768
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, -32768
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, -32768
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, -32768
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, -32768
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, -32768
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, -32768
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, -32768
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, -32768
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, -32768
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, -32768
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, -32768
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, -32768
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, -32768
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, -32768
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, -32768
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, -32768
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, -32768
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, -32768
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, -32768
  %t63 = select i1 %t62, i16 %t61, i16 -32768
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, -32768
  %t66 = select i1 %t65, i16 %t64, i16 -32768
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, -32768
  %t69 = select i1 %t68, i16 %t67, i16 -32768
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, -32768
  %t72 = select i1 %t71, i16 %t70, i16 -32768
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, -32768
  %t75 = select i1 %t74, i16 %t73, i16 -32768
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, -32768
  %t78 = select i1 %t77, i16 %t76, i16 -32768
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, -32768
  %t81 = select i1 %t80, i16 %t79, i16 -32768
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, -32768
  %t84 = select i1 %t83, i16 %t82, i16 -32768
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, -32768
  %t87 = select i1 %t86, i16 %t85, i16 -32768
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, -32768
  %t90 = select i1 %t89, i16 %t88, i16 -32768
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_7(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 255
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 255
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 255
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 255
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 255
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 255
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 255
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 255
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 255
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 255
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 255
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 255
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 255
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 255
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 255
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 255
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 255
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 255
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 255
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 255
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 255
  %t42 = select i1 %t41, i16 %a, i16 255
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 255
  %t44 = select i1 %t43, i16 %a, i16 255
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 255
  %t46 = select i1 %t45, i16 %a, i16 255
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 255
  %t48 = select i1 %t47, i16 %a, i16 255
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 255
  %t50 = select i1 %t49, i16 %a, i16 255
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 255
  %t52 = select i1 %t51, i16 %a, i16 255
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 255
  %t54 = select i1 %t53, i16 %a, i16 255
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 255
  %t56 = select i1 %t55, i16 %a, i16 255
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 255
  %t58 = select i1 %t57, i16 %a, i16 255
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 255
  %t60 = select i1 %t59, i16 %a, i16 255
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_7() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 255
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 255
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 255
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 255
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 255
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 255
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 255
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 255
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 255
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 255
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 255
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 255
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 255
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 255
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 255
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 255
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 255
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 255
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 255
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 255
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 255
  %t63 = select i1 %t62, i16 %t61, i16 255
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 255
  %t66 = select i1 %t65, i16 %t64, i16 255
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 255
  %t69 = select i1 %t68, i16 %t67, i16 255
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 255
  %t72 = select i1 %t71, i16 %t70, i16 255
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 255
  %t75 = select i1 %t74, i16 %t73, i16 255
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 255
  %t78 = select i1 %t77, i16 %t76, i16 255
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 255
  %t81 = select i1 %t80, i16 %t79, i16 255
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 255
  %t84 = select i1 %t83, i16 %t82, i16 255
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 255
  %t87 = select i1 %t86, i16 %t85, i16 255
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 255
  %t90 = select i1 %t89, i16 %t88, i16 255
  call void @p16(i16 %t90)
  ret void
}

define internal void @consti16_8(i16 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i16 %a, 256
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i16 %a, 256
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i16 %a, 256
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i16 %a, 256
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i16 %a, 256
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i16 %a, 256
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i16 %a, 256
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i16 %a, 256
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i16 %a, 256
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i16 %a, 256
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i16 %a, 256
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i16 %a, 256
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i16 %a, 256
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i16 %a, 256
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i16 %a, 256
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i16 %a, 256
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i16 %a, 256
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i16 %a, 256
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i16 %a, 256
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i16 %a, 256
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i16 %a, 256
  %t42 = select i1 %t41, i16 %a, i16 256
  call void @p16(i16 %t42)
  %t43 = icmp ne i16 %a, 256
  %t44 = select i1 %t43, i16 %a, i16 256
  call void @p16(i16 %t44)
  %t45 = icmp ult i16 %a, 256
  %t46 = select i1 %t45, i16 %a, i16 256
  call void @p16(i16 %t46)
  %t47 = icmp ule i16 %a, 256
  %t48 = select i1 %t47, i16 %a, i16 256
  call void @p16(i16 %t48)
  %t49 = icmp ugt i16 %a, 256
  %t50 = select i1 %t49, i16 %a, i16 256
  call void @p16(i16 %t50)
  %t51 = icmp uge i16 %a, 256
  %t52 = select i1 %t51, i16 %a, i16 256
  call void @p16(i16 %t52)
  %t53 = icmp slt i16 %a, 256
  %t54 = select i1 %t53, i16 %a, i16 256
  call void @p16(i16 %t54)
  %t55 = icmp sle i16 %a, 256
  %t56 = select i1 %t55, i16 %a, i16 256
  call void @p16(i16 %t56)
  %t57 = icmp sgt i16 %a, 256
  %t58 = select i1 %t57, i16 %a, i16 256
  call void @p16(i16 %t58)
  %t59 = icmp sge i16 %a, 256
  %t60 = select i1 %t59, i16 %a, i16 256
  call void @p16(i16 %t60)
  ret void
}

define internal void @memconsti16_8() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i16, ptr @aw
  %t2 = icmp eq i16 %t1, 256
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i16, ptr @aw
  %t4 = icmp ne i16 %t3, 256
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i16, ptr @aw
  %t6 = icmp ult i16 %t5, 256
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i16, ptr @aw
  %t8 = icmp ule i16 %t7, 256
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i16, ptr @aw
  %t10 = icmp ugt i16 %t9, 256
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i16, ptr @aw
  %t12 = icmp uge i16 %t11, 256
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i16, ptr @aw
  %t14 = icmp slt i16 %t13, 256
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i16, ptr @aw
  %t16 = icmp sle i16 %t15, 256
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i16, ptr @aw
  %t18 = icmp sgt i16 %t17, 256
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i16, ptr @aw
  %t20 = icmp sge i16 %t19, 256
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i16, ptr @aw
  %t22 = icmp eq i16 %t21, 256
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i16, ptr @aw
  %t26 = icmp ne i16 %t25, 256
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i16, ptr @aw
  %t30 = icmp ult i16 %t29, 256
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i16, ptr @aw
  %t34 = icmp ule i16 %t33, 256
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i16, ptr @aw
  %t38 = icmp ugt i16 %t37, 256
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i16, ptr @aw
  %t42 = icmp uge i16 %t41, 256
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i16, ptr @aw
  %t46 = icmp slt i16 %t45, 256
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i16, ptr @aw
  %t50 = icmp sle i16 %t49, 256
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i16, ptr @aw
  %t54 = icmp sgt i16 %t53, 256
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i16, ptr @aw
  %t58 = icmp sge i16 %t57, 256
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i16, ptr @aw
  %t62 = icmp eq i16 %t61, 256
  %t63 = select i1 %t62, i16 %t61, i16 256
  call void @p16(i16 %t63)
  %t64 = load i16, ptr @aw
  %t65 = icmp ne i16 %t64, 256
  %t66 = select i1 %t65, i16 %t64, i16 256
  call void @p16(i16 %t66)
  %t67 = load i16, ptr @aw
  %t68 = icmp ult i16 %t67, 256
  %t69 = select i1 %t68, i16 %t67, i16 256
  call void @p16(i16 %t69)
  %t70 = load i16, ptr @aw
  %t71 = icmp ule i16 %t70, 256
  %t72 = select i1 %t71, i16 %t70, i16 256
  call void @p16(i16 %t72)
  %t73 = load i16, ptr @aw
  %t74 = icmp ugt i16 %t73, 256
  %t75 = select i1 %t74, i16 %t73, i16 256
  call void @p16(i16 %t75)
  %t76 = load i16, ptr @aw
  %t77 = icmp uge i16 %t76, 256
  %t78 = select i1 %t77, i16 %t76, i16 256
  call void @p16(i16 %t78)
  %t79 = load i16, ptr @aw
  %t80 = icmp slt i16 %t79, 256
  %t81 = select i1 %t80, i16 %t79, i16 256
  call void @p16(i16 %t81)
  %t82 = load i16, ptr @aw
  %t83 = icmp sle i16 %t82, 256
  %t84 = select i1 %t83, i16 %t82, i16 256
  call void @p16(i16 %t84)
  %t85 = load i16, ptr @aw
  %t86 = icmp sgt i16 %t85, 256
  %t87 = select i1 %t86, i16 %t85, i16 256
  call void @p16(i16 %t87)
  %t88 = load i16, ptr @aw
  %t89 = icmp sge i16 %t88, 256
  %t90 = select i1 %t89, i16 %t88, i16 256
  call void @p16(i16 %t90)
  ret void
}

define internal void @regi8(i8 %a, i8 %b) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, %b
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, %b
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, %b
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, %b
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, %b
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, %b
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, %b
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, %b
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, %b
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, %b
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, %b
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, %b
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, %b
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, %b
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, %b
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, %b
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, %b
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, %b
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, %b
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, %b
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, %b
  %t42 = select i1 %t41, i8 %a, i8 %b
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, %b
  %t44 = select i1 %t43, i8 %a, i8 %b
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, %b
  %t46 = select i1 %t45, i8 %a, i8 %b
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, %b
  %t48 = select i1 %t47, i8 %a, i8 %b
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, %b
  %t50 = select i1 %t49, i8 %a, i8 %b
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, %b
  %t52 = select i1 %t51, i8 %a, i8 %b
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, %b
  %t54 = select i1 %t53, i8 %a, i8 %b
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, %b
  %t56 = select i1 %t55, i8 %a, i8 %b
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, %b
  %t58 = select i1 %t57, i8 %a, i8 %b
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, %b
  %t60 = select i1 %t59, i8 %a, i8 %b
  call void @p8(i8 %t60)
  ret void
}

define internal void @memi8(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @gb
  %t2 = icmp eq i8 %a, %t1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @gb
  %t4 = icmp ne i8 %a, %t3
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @gb
  %t6 = icmp ult i8 %a, %t5
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @gb
  %t8 = icmp ule i8 %a, %t7
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @gb
  %t10 = icmp ugt i8 %a, %t9
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @gb
  %t12 = icmp uge i8 %a, %t11
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @gb
  %t14 = icmp slt i8 %a, %t13
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @gb
  %t16 = icmp sle i8 %a, %t15
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @gb
  %t18 = icmp sgt i8 %a, %t17
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @gb
  %t20 = icmp sge i8 %a, %t19
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @gb
  %t22 = icmp eq i8 %a, %t21
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @gb
  %t26 = icmp ne i8 %a, %t25
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @gb
  %t30 = icmp ult i8 %a, %t29
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @gb
  %t34 = icmp ule i8 %a, %t33
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @gb
  %t38 = icmp ugt i8 %a, %t37
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @gb
  %t42 = icmp uge i8 %a, %t41
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @gb
  %t46 = icmp slt i8 %a, %t45
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @gb
  %t50 = icmp sle i8 %a, %t49
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @gb
  %t54 = icmp sgt i8 %a, %t53
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @gb
  %t58 = icmp sge i8 %a, %t57
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @gb
  %t62 = icmp eq i8 %a, %t61
  %t63 = select i1 %t62, i8 %a, i8 %t61
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @gb
  %t65 = icmp ne i8 %a, %t64
  %t66 = select i1 %t65, i8 %a, i8 %t64
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @gb
  %t68 = icmp ult i8 %a, %t67
  %t69 = select i1 %t68, i8 %a, i8 %t67
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @gb
  %t71 = icmp ule i8 %a, %t70
  %t72 = select i1 %t71, i8 %a, i8 %t70
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @gb
  %t74 = icmp ugt i8 %a, %t73
  %t75 = select i1 %t74, i8 %a, i8 %t73
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @gb
  %t77 = icmp uge i8 %a, %t76
  %t78 = select i1 %t77, i8 %a, i8 %t76
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @gb
  %t80 = icmp slt i8 %a, %t79
  %t81 = select i1 %t80, i8 %a, i8 %t79
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @gb
  %t83 = icmp sle i8 %a, %t82
  %t84 = select i1 %t83, i8 %a, i8 %t82
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @gb
  %t86 = icmp sgt i8 %a, %t85
  %t87 = select i1 %t86, i8 %a, i8 %t85
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @gb
  %t89 = icmp sge i8 %a, %t88
  %t90 = select i1 %t89, i8 %a, i8 %t88
  call void @p8(i8 %t90)
  ret void
}

define internal void @consti8_0(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, 0
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, 0
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, 0
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, 0
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, 0
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, 0
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, 0
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, 0
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, 0
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, 0
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, 0
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, 0
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, 0
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, 0
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, 0
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, 0
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, 0
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, 0
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, 0
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, 0
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, 0
  %t42 = select i1 %t41, i8 %a, i8 0
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, 0
  %t44 = select i1 %t43, i8 %a, i8 0
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, 0
  %t46 = select i1 %t45, i8 %a, i8 0
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, 0
  %t48 = select i1 %t47, i8 %a, i8 0
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, 0
  %t50 = select i1 %t49, i8 %a, i8 0
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, 0
  %t52 = select i1 %t51, i8 %a, i8 0
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, 0
  %t54 = select i1 %t53, i8 %a, i8 0
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, 0
  %t56 = select i1 %t55, i8 %a, i8 0
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, 0
  %t58 = select i1 %t57, i8 %a, i8 0
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, 0
  %t60 = select i1 %t59, i8 %a, i8 0
  call void @p8(i8 %t60)
  ret void
}

define internal void @memconsti8_0() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @ab
  %t2 = icmp eq i8 %t1, 0
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @ab
  %t4 = icmp ne i8 %t3, 0
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @ab
  %t6 = icmp ult i8 %t5, 0
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @ab
  %t8 = icmp ule i8 %t7, 0
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @ab
  %t10 = icmp ugt i8 %t9, 0
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @ab
  %t12 = icmp uge i8 %t11, 0
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @ab
  %t14 = icmp slt i8 %t13, 0
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @ab
  %t16 = icmp sle i8 %t15, 0
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @ab
  %t18 = icmp sgt i8 %t17, 0
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @ab
  %t20 = icmp sge i8 %t19, 0
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @ab
  %t22 = icmp eq i8 %t21, 0
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @ab
  %t26 = icmp ne i8 %t25, 0
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @ab
  %t30 = icmp ult i8 %t29, 0
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @ab
  %t34 = icmp ule i8 %t33, 0
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @ab
  %t38 = icmp ugt i8 %t37, 0
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @ab
  %t42 = icmp uge i8 %t41, 0
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @ab
  %t46 = icmp slt i8 %t45, 0
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @ab
  %t50 = icmp sle i8 %t49, 0
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @ab
  %t54 = icmp sgt i8 %t53, 0
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @ab
  %t58 = icmp sge i8 %t57, 0
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @ab
  %t62 = icmp eq i8 %t61, 0
  %t63 = select i1 %t62, i8 %t61, i8 0
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @ab
  %t65 = icmp ne i8 %t64, 0
  %t66 = select i1 %t65, i8 %t64, i8 0
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @ab
  %t68 = icmp ult i8 %t67, 0
  %t69 = select i1 %t68, i8 %t67, i8 0
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @ab
  %t71 = icmp ule i8 %t70, 0
  %t72 = select i1 %t71, i8 %t70, i8 0
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @ab
  %t74 = icmp ugt i8 %t73, 0
  %t75 = select i1 %t74, i8 %t73, i8 0
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @ab
  %t77 = icmp uge i8 %t76, 0
  %t78 = select i1 %t77, i8 %t76, i8 0
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @ab
  %t80 = icmp slt i8 %t79, 0
  %t81 = select i1 %t80, i8 %t79, i8 0
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @ab
  %t83 = icmp sle i8 %t82, 0
  %t84 = select i1 %t83, i8 %t82, i8 0
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @ab
  %t86 = icmp sgt i8 %t85, 0
  %t87 = select i1 %t86, i8 %t85, i8 0
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @ab
  %t89 = icmp sge i8 %t88, 0
  %t90 = select i1 %t89, i8 %t88, i8 0
  call void @p8(i8 %t90)
  ret void
}

define internal void @consti8_1(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, 1
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, 1
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, 1
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, 1
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, 1
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, 1
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, 1
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, 1
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, 1
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, 1
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, 1
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, 1
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, 1
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, 1
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, 1
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, 1
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, 1
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, 1
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, 1
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, 1
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, 1
  %t42 = select i1 %t41, i8 %a, i8 1
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, 1
  %t44 = select i1 %t43, i8 %a, i8 1
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, 1
  %t46 = select i1 %t45, i8 %a, i8 1
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, 1
  %t48 = select i1 %t47, i8 %a, i8 1
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, 1
  %t50 = select i1 %t49, i8 %a, i8 1
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, 1
  %t52 = select i1 %t51, i8 %a, i8 1
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, 1
  %t54 = select i1 %t53, i8 %a, i8 1
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, 1
  %t56 = select i1 %t55, i8 %a, i8 1
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, 1
  %t58 = select i1 %t57, i8 %a, i8 1
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, 1
  %t60 = select i1 %t59, i8 %a, i8 1
  call void @p8(i8 %t60)
  ret void
}

define internal void @memconsti8_1() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @ab
  %t2 = icmp eq i8 %t1, 1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @ab
  %t4 = icmp ne i8 %t3, 1
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @ab
  %t6 = icmp ult i8 %t5, 1
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @ab
  %t8 = icmp ule i8 %t7, 1
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @ab
  %t10 = icmp ugt i8 %t9, 1
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @ab
  %t12 = icmp uge i8 %t11, 1
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @ab
  %t14 = icmp slt i8 %t13, 1
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @ab
  %t16 = icmp sle i8 %t15, 1
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @ab
  %t18 = icmp sgt i8 %t17, 1
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @ab
  %t20 = icmp sge i8 %t19, 1
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @ab
  %t22 = icmp eq i8 %t21, 1
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @ab
  %t26 = icmp ne i8 %t25, 1
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @ab
  %t30 = icmp ult i8 %t29, 1
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @ab
  %t34 = icmp ule i8 %t33, 1
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @ab
  %t38 = icmp ugt i8 %t37, 1
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @ab
  %t42 = icmp uge i8 %t41, 1
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @ab
  %t46 = icmp slt i8 %t45, 1
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @ab
  %t50 = icmp sle i8 %t49, 1
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @ab
  %t54 = icmp sgt i8 %t53, 1
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @ab
  %t58 = icmp sge i8 %t57, 1
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @ab
  %t62 = icmp eq i8 %t61, 1
  %t63 = select i1 %t62, i8 %t61, i8 1
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @ab
  %t65 = icmp ne i8 %t64, 1
  %t66 = select i1 %t65, i8 %t64, i8 1
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @ab
  %t68 = icmp ult i8 %t67, 1
  %t69 = select i1 %t68, i8 %t67, i8 1
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @ab
  %t71 = icmp ule i8 %t70, 1
  %t72 = select i1 %t71, i8 %t70, i8 1
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @ab
  %t74 = icmp ugt i8 %t73, 1
  %t75 = select i1 %t74, i8 %t73, i8 1
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @ab
  %t77 = icmp uge i8 %t76, 1
  %t78 = select i1 %t77, i8 %t76, i8 1
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @ab
  %t80 = icmp slt i8 %t79, 1
  %t81 = select i1 %t80, i8 %t79, i8 1
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @ab
  %t83 = icmp sle i8 %t82, 1
  %t84 = select i1 %t83, i8 %t82, i8 1
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @ab
  %t86 = icmp sgt i8 %t85, 1
  %t87 = select i1 %t86, i8 %t85, i8 1
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @ab
  %t89 = icmp sge i8 %t88, 1
  %t90 = select i1 %t89, i8 %t88, i8 1
  call void @p8(i8 %t90)
  ret void
}

define internal void @consti8_2(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, -1
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, -1
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, -1
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, -1
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, -1
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, -1
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, -1
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, -1
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, -1
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, -1
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, -1
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, -1
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, -1
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, -1
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, -1
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, -1
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, -1
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, -1
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, -1
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, -1
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, -1
  %t42 = select i1 %t41, i8 %a, i8 -1
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, -1
  %t44 = select i1 %t43, i8 %a, i8 -1
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, -1
  %t46 = select i1 %t45, i8 %a, i8 -1
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, -1
  %t48 = select i1 %t47, i8 %a, i8 -1
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, -1
  %t50 = select i1 %t49, i8 %a, i8 -1
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, -1
  %t52 = select i1 %t51, i8 %a, i8 -1
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, -1
  %t54 = select i1 %t53, i8 %a, i8 -1
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, -1
  %t56 = select i1 %t55, i8 %a, i8 -1
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, -1
  %t58 = select i1 %t57, i8 %a, i8 -1
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, -1
  %t60 = select i1 %t59, i8 %a, i8 -1
  call void @p8(i8 %t60)
  ret void
}

define internal void @memconsti8_2() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @ab
  %t2 = icmp eq i8 %t1, -1
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @ab
  %t4 = icmp ne i8 %t3, -1
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @ab
  %t6 = icmp ult i8 %t5, -1
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @ab
  %t8 = icmp ule i8 %t7, -1
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @ab
  %t10 = icmp ugt i8 %t9, -1
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @ab
  %t12 = icmp uge i8 %t11, -1
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @ab
  %t14 = icmp slt i8 %t13, -1
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @ab
  %t16 = icmp sle i8 %t15, -1
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @ab
  %t18 = icmp sgt i8 %t17, -1
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @ab
  %t20 = icmp sge i8 %t19, -1
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @ab
  %t22 = icmp eq i8 %t21, -1
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @ab
  %t26 = icmp ne i8 %t25, -1
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @ab
  %t30 = icmp ult i8 %t29, -1
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @ab
  %t34 = icmp ule i8 %t33, -1
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @ab
  %t38 = icmp ugt i8 %t37, -1
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @ab
  %t42 = icmp uge i8 %t41, -1
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @ab
  %t46 = icmp slt i8 %t45, -1
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @ab
  %t50 = icmp sle i8 %t49, -1
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @ab
  %t54 = icmp sgt i8 %t53, -1
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @ab
  %t58 = icmp sge i8 %t57, -1
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @ab
  %t62 = icmp eq i8 %t61, -1
  %t63 = select i1 %t62, i8 %t61, i8 -1
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @ab
  %t65 = icmp ne i8 %t64, -1
  %t66 = select i1 %t65, i8 %t64, i8 -1
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @ab
  %t68 = icmp ult i8 %t67, -1
  %t69 = select i1 %t68, i8 %t67, i8 -1
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @ab
  %t71 = icmp ule i8 %t70, -1
  %t72 = select i1 %t71, i8 %t70, i8 -1
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @ab
  %t74 = icmp ugt i8 %t73, -1
  %t75 = select i1 %t74, i8 %t73, i8 -1
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @ab
  %t77 = icmp uge i8 %t76, -1
  %t78 = select i1 %t77, i8 %t76, i8 -1
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @ab
  %t80 = icmp slt i8 %t79, -1
  %t81 = select i1 %t80, i8 %t79, i8 -1
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @ab
  %t83 = icmp sle i8 %t82, -1
  %t84 = select i1 %t83, i8 %t82, i8 -1
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @ab
  %t86 = icmp sgt i8 %t85, -1
  %t87 = select i1 %t86, i8 %t85, i8 -1
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @ab
  %t89 = icmp sge i8 %t88, -1
  %t90 = select i1 %t89, i8 %t88, i8 -1
  call void @p8(i8 %t90)
  ret void
}

define internal void @consti8_3(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, 127
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, 127
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, 127
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, 127
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, 127
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, 127
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, 127
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, 127
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, 127
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, 127
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, 127
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, 127
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, 127
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, 127
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, 127
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, 127
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, 127
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, 127
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, 127
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, 127
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, 127
  %t42 = select i1 %t41, i8 %a, i8 127
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, 127
  %t44 = select i1 %t43, i8 %a, i8 127
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, 127
  %t46 = select i1 %t45, i8 %a, i8 127
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, 127
  %t48 = select i1 %t47, i8 %a, i8 127
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, 127
  %t50 = select i1 %t49, i8 %a, i8 127
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, 127
  %t52 = select i1 %t51, i8 %a, i8 127
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, 127
  %t54 = select i1 %t53, i8 %a, i8 127
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, 127
  %t56 = select i1 %t55, i8 %a, i8 127
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, 127
  %t58 = select i1 %t57, i8 %a, i8 127
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, 127
  %t60 = select i1 %t59, i8 %a, i8 127
  call void @p8(i8 %t60)
  ret void
}

define internal void @memconsti8_3() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @ab
  %t2 = icmp eq i8 %t1, 127
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @ab
  %t4 = icmp ne i8 %t3, 127
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @ab
  %t6 = icmp ult i8 %t5, 127
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @ab
  %t8 = icmp ule i8 %t7, 127
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @ab
  %t10 = icmp ugt i8 %t9, 127
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @ab
  %t12 = icmp uge i8 %t11, 127
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @ab
  %t14 = icmp slt i8 %t13, 127
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @ab
  %t16 = icmp sle i8 %t15, 127
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @ab
  %t18 = icmp sgt i8 %t17, 127
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @ab
  %t20 = icmp sge i8 %t19, 127
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @ab
  %t22 = icmp eq i8 %t21, 127
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @ab
  %t26 = icmp ne i8 %t25, 127
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @ab
  %t30 = icmp ult i8 %t29, 127
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @ab
  %t34 = icmp ule i8 %t33, 127
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @ab
  %t38 = icmp ugt i8 %t37, 127
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @ab
  %t42 = icmp uge i8 %t41, 127
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @ab
  %t46 = icmp slt i8 %t45, 127
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @ab
  %t50 = icmp sle i8 %t49, 127
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @ab
  %t54 = icmp sgt i8 %t53, 127
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @ab
  %t58 = icmp sge i8 %t57, 127
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @ab
  %t62 = icmp eq i8 %t61, 127
  %t63 = select i1 %t62, i8 %t61, i8 127
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @ab
  %t65 = icmp ne i8 %t64, 127
  %t66 = select i1 %t65, i8 %t64, i8 127
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @ab
  %t68 = icmp ult i8 %t67, 127
  %t69 = select i1 %t68, i8 %t67, i8 127
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @ab
  %t71 = icmp ule i8 %t70, 127
  %t72 = select i1 %t71, i8 %t70, i8 127
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @ab
  %t74 = icmp ugt i8 %t73, 127
  %t75 = select i1 %t74, i8 %t73, i8 127
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @ab
  %t77 = icmp uge i8 %t76, 127
  %t78 = select i1 %t77, i8 %t76, i8 127
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @ab
  %t80 = icmp slt i8 %t79, 127
  %t81 = select i1 %t80, i8 %t79, i8 127
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @ab
  %t83 = icmp sle i8 %t82, 127
  %t84 = select i1 %t83, i8 %t82, i8 127
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @ab
  %t86 = icmp sgt i8 %t85, 127
  %t87 = select i1 %t86, i8 %t85, i8 127
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @ab
  %t89 = icmp sge i8 %t88, 127
  %t90 = select i1 %t89, i8 %t88, i8 127
  call void @p8(i8 %t90)
  ret void
}

define internal void @consti8_4(i8 %a) noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = icmp eq i8 %a, -128
  br i1 %t1, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t2 = icmp ne i8 %a, -128
  br i1 %t2, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t3 = icmp ult i8 %a, -128
  br i1 %t3, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t4 = icmp ule i8 %a, -128
  br i1 %t4, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t5 = icmp ugt i8 %a, -128
  br i1 %t5, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t6 = icmp uge i8 %a, -128
  br i1 %t6, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t7 = icmp slt i8 %a, -128
  br i1 %t7, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t8 = icmp sle i8 %a, -128
  br i1 %t8, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t9 = icmp sgt i8 %a, -128
  br i1 %t9, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t10 = icmp sge i8 %a, -128
  br i1 %t10, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t11 = icmp eq i8 %a, -128
  %t12 = select i1 %t11, i16 1, i16 0
  %t13 = or i16 0, %t12
  %t14 = icmp ne i8 %a, -128
  %t15 = select i1 %t14, i16 2, i16 0
  %t16 = or i16 %t13, %t15
  %t17 = icmp ult i8 %a, -128
  %t18 = select i1 %t17, i16 4, i16 0
  %t19 = or i16 %t16, %t18
  %t20 = icmp ule i8 %a, -128
  %t21 = select i1 %t20, i16 8, i16 0
  %t22 = or i16 %t19, %t21
  %t23 = icmp ugt i8 %a, -128
  %t24 = select i1 %t23, i16 16, i16 0
  %t25 = or i16 %t22, %t24
  %t26 = icmp uge i8 %a, -128
  %t27 = select i1 %t26, i16 32, i16 0
  %t28 = or i16 %t25, %t27
  %t29 = icmp slt i8 %a, -128
  %t30 = select i1 %t29, i16 64, i16 0
  %t31 = or i16 %t28, %t30
  %t32 = icmp sle i8 %a, -128
  %t33 = select i1 %t32, i16 128, i16 0
  %t34 = or i16 %t31, %t33
  %t35 = icmp sgt i8 %a, -128
  %t36 = select i1 %t35, i16 256, i16 0
  %t37 = or i16 %t34, %t36
  %t38 = icmp sge i8 %a, -128
  %t39 = select i1 %t38, i16 512, i16 0
  %t40 = or i16 %t37, %t39
  call void @p16(i16 %t40)
  %t41 = icmp eq i8 %a, -128
  %t42 = select i1 %t41, i8 %a, i8 -128
  call void @p8(i8 %t42)
  %t43 = icmp ne i8 %a, -128
  %t44 = select i1 %t43, i8 %a, i8 -128
  call void @p8(i8 %t44)
  %t45 = icmp ult i8 %a, -128
  %t46 = select i1 %t45, i8 %a, i8 -128
  call void @p8(i8 %t46)
  %t47 = icmp ule i8 %a, -128
  %t48 = select i1 %t47, i8 %a, i8 -128
  call void @p8(i8 %t48)
  %t49 = icmp ugt i8 %a, -128
  %t50 = select i1 %t49, i8 %a, i8 -128
  call void @p8(i8 %t50)
  %t51 = icmp uge i8 %a, -128
  %t52 = select i1 %t51, i8 %a, i8 -128
  call void @p8(i8 %t52)
  %t53 = icmp slt i8 %a, -128
  %t54 = select i1 %t53, i8 %a, i8 -128
  call void @p8(i8 %t54)
  %t55 = icmp sle i8 %a, -128
  %t56 = select i1 %t55, i8 %a, i8 -128
  call void @p8(i8 %t56)
  %t57 = icmp sgt i8 %a, -128
  %t58 = select i1 %t57, i8 %a, i8 -128
  call void @p8(i8 %t58)
  %t59 = icmp sge i8 %a, -128
  %t60 = select i1 %t59, i8 %a, i8 -128
  call void @p8(i8 %t60)
  ret void
}

define internal void @memconsti8_4() noinline {
entry:
  call i16 @putchar(i16 32)
  %t1 = load i8, ptr @ab
  %t2 = icmp eq i8 %t1, -128
  br i1 %t2, label %y0, label %n0
y0:
  call i16 @putchar(i16 121)
  br label %j0
n0:
  call i16 @putchar(i16 110)
  br label %j0
j0:
  %t3 = load i8, ptr @ab
  %t4 = icmp ne i8 %t3, -128
  br i1 %t4, label %y1, label %n1
y1:
  call i16 @putchar(i16 121)
  br label %j1
n1:
  call i16 @putchar(i16 110)
  br label %j1
j1:
  %t5 = load i8, ptr @ab
  %t6 = icmp ult i8 %t5, -128
  br i1 %t6, label %y2, label %n2
y2:
  call i16 @putchar(i16 121)
  br label %j2
n2:
  call i16 @putchar(i16 110)
  br label %j2
j2:
  %t7 = load i8, ptr @ab
  %t8 = icmp ule i8 %t7, -128
  br i1 %t8, label %y3, label %n3
y3:
  call i16 @putchar(i16 121)
  br label %j3
n3:
  call i16 @putchar(i16 110)
  br label %j3
j3:
  %t9 = load i8, ptr @ab
  %t10 = icmp ugt i8 %t9, -128
  br i1 %t10, label %y4, label %n4
y4:
  call i16 @putchar(i16 121)
  br label %j4
n4:
  call i16 @putchar(i16 110)
  br label %j4
j4:
  %t11 = load i8, ptr @ab
  %t12 = icmp uge i8 %t11, -128
  br i1 %t12, label %y5, label %n5
y5:
  call i16 @putchar(i16 121)
  br label %j5
n5:
  call i16 @putchar(i16 110)
  br label %j5
j5:
  %t13 = load i8, ptr @ab
  %t14 = icmp slt i8 %t13, -128
  br i1 %t14, label %y6, label %n6
y6:
  call i16 @putchar(i16 121)
  br label %j6
n6:
  call i16 @putchar(i16 110)
  br label %j6
j6:
  %t15 = load i8, ptr @ab
  %t16 = icmp sle i8 %t15, -128
  br i1 %t16, label %y7, label %n7
y7:
  call i16 @putchar(i16 121)
  br label %j7
n7:
  call i16 @putchar(i16 110)
  br label %j7
j7:
  %t17 = load i8, ptr @ab
  %t18 = icmp sgt i8 %t17, -128
  br i1 %t18, label %y8, label %n8
y8:
  call i16 @putchar(i16 121)
  br label %j8
n8:
  call i16 @putchar(i16 110)
  br label %j8
j8:
  %t19 = load i8, ptr @ab
  %t20 = icmp sge i8 %t19, -128
  br i1 %t20, label %y9, label %n9
y9:
  call i16 @putchar(i16 121)
  br label %j9
n9:
  call i16 @putchar(i16 110)
  br label %j9
j9:
  call i16 @putchar(i16 32)
  %t21 = load i8, ptr @ab
  %t22 = icmp eq i8 %t21, -128
  %t23 = select i1 %t22, i16 1, i16 0
  %t24 = or i16 0, %t23
  %t25 = load i8, ptr @ab
  %t26 = icmp ne i8 %t25, -128
  %t27 = select i1 %t26, i16 2, i16 0
  %t28 = or i16 %t24, %t27
  %t29 = load i8, ptr @ab
  %t30 = icmp ult i8 %t29, -128
  %t31 = select i1 %t30, i16 4, i16 0
  %t32 = or i16 %t28, %t31
  %t33 = load i8, ptr @ab
  %t34 = icmp ule i8 %t33, -128
  %t35 = select i1 %t34, i16 8, i16 0
  %t36 = or i16 %t32, %t35
  %t37 = load i8, ptr @ab
  %t38 = icmp ugt i8 %t37, -128
  %t39 = select i1 %t38, i16 16, i16 0
  %t40 = or i16 %t36, %t39
  %t41 = load i8, ptr @ab
  %t42 = icmp uge i8 %t41, -128
  %t43 = select i1 %t42, i16 32, i16 0
  %t44 = or i16 %t40, %t43
  %t45 = load i8, ptr @ab
  %t46 = icmp slt i8 %t45, -128
  %t47 = select i1 %t46, i16 64, i16 0
  %t48 = or i16 %t44, %t47
  %t49 = load i8, ptr @ab
  %t50 = icmp sle i8 %t49, -128
  %t51 = select i1 %t50, i16 128, i16 0
  %t52 = or i16 %t48, %t51
  %t53 = load i8, ptr @ab
  %t54 = icmp sgt i8 %t53, -128
  %t55 = select i1 %t54, i16 256, i16 0
  %t56 = or i16 %t52, %t55
  %t57 = load i8, ptr @ab
  %t58 = icmp sge i8 %t57, -128
  %t59 = select i1 %t58, i16 512, i16 0
  %t60 = or i16 %t56, %t59
  call void @p16(i16 %t60)
  %t61 = load i8, ptr @ab
  %t62 = icmp eq i8 %t61, -128
  %t63 = select i1 %t62, i8 %t61, i8 -128
  call void @p8(i8 %t63)
  %t64 = load i8, ptr @ab
  %t65 = icmp ne i8 %t64, -128
  %t66 = select i1 %t65, i8 %t64, i8 -128
  call void @p8(i8 %t66)
  %t67 = load i8, ptr @ab
  %t68 = icmp ult i8 %t67, -128
  %t69 = select i1 %t68, i8 %t67, i8 -128
  call void @p8(i8 %t69)
  %t70 = load i8, ptr @ab
  %t71 = icmp ule i8 %t70, -128
  %t72 = select i1 %t71, i8 %t70, i8 -128
  call void @p8(i8 %t72)
  %t73 = load i8, ptr @ab
  %t74 = icmp ugt i8 %t73, -128
  %t75 = select i1 %t74, i8 %t73, i8 -128
  call void @p8(i8 %t75)
  %t76 = load i8, ptr @ab
  %t77 = icmp uge i8 %t76, -128
  %t78 = select i1 %t77, i8 %t76, i8 -128
  call void @p8(i8 %t78)
  %t79 = load i8, ptr @ab
  %t80 = icmp slt i8 %t79, -128
  %t81 = select i1 %t80, i8 %t79, i8 -128
  call void @p8(i8 %t81)
  %t82 = load i8, ptr @ab
  %t83 = icmp sle i8 %t82, -128
  %t84 = select i1 %t83, i8 %t82, i8 -128
  call void @p8(i8 %t84)
  %t85 = load i8, ptr @ab
  %t86 = icmp sgt i8 %t85, -128
  %t87 = select i1 %t86, i8 %t85, i8 -128
  call void @p8(i8 %t87)
  %t88 = load i8, ptr @ab
  %t89 = icmp sge i8 %t88, -128
  %t90 = select i1 %t89, i8 %t88, i8 -128
  call void @p8(i8 %t90)
  ret void
}

define i16 @main() {
entry:
  br label %i16.i
i16.i:
  %i16.iv = phi i16 [ 0, %entry ], [ %i16.inext, %i16.ilatch ]
  %i16.pa = getelementptr [12 x i16], ptr @w, i16 0, i16 %i16.iv
  %i16.a = load i16, ptr %i16.pa
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_0(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_1(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_2(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_3(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_4(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_5(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_6(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_7(i16 %i16.a)
  call void @label(i16 99)
  call void @p16(i16 %i16.a)
  call void @consti16_8(i16 %i16.a)
  store i16 %i16.a, ptr @aw
  call void @label(i16 65)
  call void @memconsti16_0()
  call void @label(i16 65)
  call void @memconsti16_1()
  call void @label(i16 65)
  call void @memconsti16_2()
  call void @label(i16 65)
  call void @memconsti16_3()
  call void @label(i16 65)
  call void @memconsti16_4()
  call void @label(i16 65)
  call void @memconsti16_5()
  call void @label(i16 65)
  call void @memconsti16_6()
  call void @label(i16 65)
  call void @memconsti16_7()
  call void @label(i16 65)
  call void @memconsti16_8()
  br label %i16.j
i16.j:
  %i16.jv = phi i16 [ 0, %i16.i ], [ %i16.jnext, %i16.j ]
  %i16.pb = getelementptr [12 x i16], ptr @w, i16 0, i16 %i16.jv
  %i16.b = load i16, ptr %i16.pb
  call void @label(i16 97)
  call void @p16(i16 %i16.a)
  call void @p16(i16 %i16.b)
  call void @regi16(i16 %i16.a, i16 %i16.b)
  store i16 %i16.b, ptr @gw
  call void @label(i16 101)
  call void @memi16(i16 %i16.a)
  %i16.jnext = add i16 %i16.jv, 1
  %i16.jmore = icmp ult i16 %i16.jnext, 12
  br i1 %i16.jmore, label %i16.j, label %i16.ilatch
i16.ilatch:
  %i16.inext = add i16 %i16.iv, 1
  %i16.imore = icmp ult i16 %i16.inext, 12
  br i1 %i16.imore, label %i16.i, label %i16.done
i16.done:
  br label %i8.i
i8.i:
  %i8.iv = phi i16 [ 0, %i16.done ], [ %i8.inext, %i8.ilatch ]
  %i8.pa = getelementptr [8 x i8], ptr @b, i16 0, i16 %i8.iv
  %i8.a = load i8, ptr %i8.pa
  call void @label(i16 100)
  call void @p8(i8 %i8.a)
  call void @consti8_0(i8 %i8.a)
  call void @label(i16 100)
  call void @p8(i8 %i8.a)
  call void @consti8_1(i8 %i8.a)
  call void @label(i16 100)
  call void @p8(i8 %i8.a)
  call void @consti8_2(i8 %i8.a)
  call void @label(i16 100)
  call void @p8(i8 %i8.a)
  call void @consti8_3(i8 %i8.a)
  call void @label(i16 100)
  call void @p8(i8 %i8.a)
  call void @consti8_4(i8 %i8.a)
  store i8 %i8.a, ptr @ab
  call void @label(i16 66)
  call void @memconsti8_0()
  call void @label(i16 66)
  call void @memconsti8_1()
  call void @label(i16 66)
  call void @memconsti8_2()
  call void @label(i16 66)
  call void @memconsti8_3()
  call void @label(i16 66)
  call void @memconsti8_4()
  br label %i8.j
i8.j:
  %i8.jv = phi i16 [ 0, %i8.i ], [ %i8.jnext, %i8.j ]
  %i8.pb = getelementptr [8 x i8], ptr @b, i16 0, i16 %i8.jv
  %i8.b = load i8, ptr %i8.pb
  call void @label(i16 98)
  call void @p8(i8 %i8.a)
  call void @p8(i8 %i8.b)
  call void @regi8(i8 %i8.a, i8 %i8.b)
  store i8 %i8.b, ptr @gb
  call void @label(i16 102)
  call void @memi8(i8 %i8.a)
  %i8.jnext = add i16 %i8.jv, 1
  %i8.jmore = icmp ult i16 %i8.jnext, 8
  br i1 %i8.jmore, label %i8.j, label %i8.ilatch
i8.ilatch:
  %i8.inext = add i16 %i8.iv, 1
  %i8.imore = icmp ult i16 %i8.inext, 8
  br i1 %i8.imore, label %i8.i, label %i8.done
i8.done:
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

; Rows checked by a separate evaluation, so that a broken reference run
; cannot pass.
; CHECK: a:ffff 0001  nynnyyyynn 00f2 0001 ffff 0001 0001 ffff ffff ffff ffff 0001 0001 {{$}}
; CHECK: a:0080 007f  nynnyynnyy 0332 007f 0080 007f 007f 0080 0080 007f 007f 0080 0080 {{$}}
; CHECK: a:7fff 8000  nyyynnnnyy 030e 8000 7fff 7fff 7fff 8000 8000 8000 8000 7fff 7fff {{$}}
; CHECK: c:8000  nynnyyyynn 00f2 7fff 8000 7fff 7fff 8000 8000 8000 8000 7fff 7fff {{$}}
; CHECK: b:ff 01  nynnyyyynn 00f2 01 ff 01 01 ff ff ff ff 01 01 {{$}}
; CHECK: d:80  nyyynnyynn 00ce ff 80 80 80 ff ff 80 80 ff ff {{$}}
; CHECK: b:80 7f  nynnyyyynn 00f2 7f 80 7f 7f 80 80 80 80 7f 7f {{$}}
; CHECK: b:fe fe  ynnynynyny 02a9 fe fe fe fe fe fe fe fe fe fe {{$}}
; CHECK: status 0
