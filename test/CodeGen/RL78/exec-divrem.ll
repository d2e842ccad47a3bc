; Execution of i8 and i16 division and remainder on rl78-sim: udiv, urem, sdiv
; and srem of every (dividend, divisor) pair of two tables of edge values
; (0/x, -1/1, -32768/1, 7/-2, -7/2, ...; the signed overflow INT_MIN/-1 is
; skipped as it is undefined), and division and remainder by constants.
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

@w = internal global [12 x i16] [i16 0, i16 1, i16 -1, i16 7, i16 -7, i16 32767, i16 -32768, i16 100, i16 -100, i16 4660, i16 -2, i16 255]
@dw = internal global [12 x i16] [i16 1, i16 -1, i16 2, i16 -2, i16 7, i16 -7, i16 3, i16 10, i16 32767, i16 -32768, i16 255, i16 256]
@b = internal global [10 x i8] [i8 0, i8 1, i8 -1, i8 7, i8 -7, i8 127, i8 -128, i8 100, i8 -100, i8 -2]
@db = internal global [10 x i8] [i8 1, i8 -1, i8 2, i8 -2, i8 7, i8 -7, i8 3, i8 10, i8 127, i8 -128]

define internal void @udiv16(i16 %a, i16 %b) noinline {
  %t1 = udiv i16 %a, %b
  call void @p16(i16 %t1)
  %t2 = urem i16 %a, %b
  call void @p16(i16 %t2)
  ret void
}

define internal void @sdiv16(i16 %a, i16 %b) noinline {
  %t1 = sdiv i16 %a, %b
  call void @p16(i16 %t1)
  %t2 = srem i16 %a, %b
  call void @p16(i16 %t2)
  ret void
}

define internal void @const16(i16 %a) noinline {
  %t1 = udiv i16 %a, 3
  call void @p16(i16 %t1)
  %t2 = udiv i16 %a, 10
  call void @p16(i16 %t2)
  %t3 = udiv i16 %a, 256
  call void @p16(i16 %t3)
  %t4 = udiv i16 %a, 32767
  call void @p16(i16 %t4)
  %t5 = urem i16 %a, 10
  call void @p16(i16 %t5)
  %t6 = urem i16 %a, 16
  call void @p16(i16 %t6)
  %t7 = sdiv i16 %a, 2
  call void @p16(i16 %t7)
  %t8 = sdiv i16 %a, 4
  call void @p16(i16 %t8)
  %t9 = sdiv i16 %a, -2
  call void @p16(i16 %t9)
  %t10 = sdiv i16 %a, 3
  call void @p16(i16 %t10)
  %t11 = sdiv i16 %a, 7
  call void @p16(i16 %t11)
  %t12 = sdiv i16 %a, -32768
  call void @p16(i16 %t12)
  %t13 = srem i16 %a, 3
  call void @p16(i16 %t13)
  %t14 = srem i16 %a, 8
  call void @p16(i16 %t14)
  %t15 = srem i16 %a, -5
  call void @p16(i16 %t15)
  ret void
}

define internal void @udiv8(i8 %a, i8 %b) noinline {
  %t1 = udiv i8 %a, %b
  call void @p8(i8 %t1)
  %t2 = urem i8 %a, %b
  call void @p8(i8 %t2)
  ret void
}

define internal void @sdiv8(i8 %a, i8 %b) noinline {
  %t1 = sdiv i8 %a, %b
  call void @p8(i8 %t1)
  %t2 = srem i8 %a, %b
  call void @p8(i8 %t2)
  ret void
}

define internal void @const8(i8 %a) noinline {
  %t1 = udiv i8 %a, 3
  call void @p8(i8 %t1)
  %t2 = udiv i8 %a, 10
  call void @p8(i8 %t2)
  %t3 = udiv i8 %a, 16
  call void @p8(i8 %t3)
  %t4 = urem i8 %a, 10
  call void @p8(i8 %t4)
  %t5 = urem i8 %a, 8
  call void @p8(i8 %t5)
  %t6 = sdiv i8 %a, 2
  call void @p8(i8 %t6)
  %t7 = sdiv i8 %a, -2
  call void @p8(i8 %t7)
  %t8 = sdiv i8 %a, 3
  call void @p8(i8 %t8)
  %t9 = sdiv i8 %a, 7
  call void @p8(i8 %t9)
  %t10 = sdiv i8 %a, -128
  call void @p8(i8 %t10)
  %t11 = srem i8 %a, 3
  call void @p8(i8 %t11)
  %t12 = srem i8 %a, 4
  call void @p8(i8 %t12)
  %t13 = srem i8 %a, -5
  call void @p8(i8 %t13)
  ret void
}

define i16 @main() {
entry:
  br label %Li16.i
Li16.i:
  %Li16.iv = phi i16 [ 0, %entry ], [ %Li16.inext, %Li16.ilatch ]
  %Li16.pa = getelementptr [12 x i16], ptr @w, i16 0, i16 %Li16.iv
  %Li16.a = load i16, ptr %Li16.pa
  call void @label(i16 99)
  call void @p16(i16 %Li16.a)
  call void @const16(i16 %Li16.a)
  %Li16.amin = icmp eq i16 %Li16.a, -32768
  br label %Li16.j
Li16.j:
  %Li16.jv = phi i16 [ 0, %Li16.i ], [ %Li16.jnext, %Li16.jlatch ]
  %Li16.pd = getelementptr [12 x i16], ptr @dw, i16 0, i16 %Li16.jv
  %Li16.d = load i16, ptr %Li16.pd
  call void @label(i16 97)
  call void @p16(i16 %Li16.a)
  call void @p16(i16 %Li16.d)
  call void @udiv16(i16 %Li16.a, i16 %Li16.d)
  %Li16.dm1 = icmp eq i16 %Li16.d, -1
  %Li16.ub = and i1 %Li16.amin, %Li16.dm1
  br i1 %Li16.ub, label %Li16.jlatch, label %Li16.signed
Li16.signed:
  call void @sdiv16(i16 %Li16.a, i16 %Li16.d)
  br label %Li16.jlatch
Li16.jlatch:
  %Li16.jnext = add i16 %Li16.jv, 1
  %Li16.jmore = icmp ult i16 %Li16.jnext, 12
  br i1 %Li16.jmore, label %Li16.j, label %Li16.ilatch
Li16.ilatch:
  %Li16.inext = add i16 %Li16.iv, 1
  %Li16.imore = icmp ult i16 %Li16.inext, 12
  br i1 %Li16.imore, label %Li16.i, label %Li16.done
Li16.done:
  br label %Li8.i
Li8.i:
  %Li8.iv = phi i16 [ 0, %Li16.done ], [ %Li8.inext, %Li8.ilatch ]
  %Li8.pa = getelementptr [10 x i8], ptr @b, i16 0, i16 %Li8.iv
  %Li8.a = load i8, ptr %Li8.pa
  call void @label(i16 100)
  call void @p8(i8 %Li8.a)
  call void @const8(i8 %Li8.a)
  %Li8.amin = icmp eq i8 %Li8.a, -128
  br label %Li8.j
Li8.j:
  %Li8.jv = phi i16 [ 0, %Li8.i ], [ %Li8.jnext, %Li8.jlatch ]
  %Li8.pd = getelementptr [10 x i8], ptr @db, i16 0, i16 %Li8.jv
  %Li8.d = load i8, ptr %Li8.pd
  call void @label(i16 98)
  call void @p8(i8 %Li8.a)
  call void @p8(i8 %Li8.d)
  call void @udiv8(i8 %Li8.a, i8 %Li8.d)
  %Li8.dm1 = icmp eq i8 %Li8.d, -1
  %Li8.ub = and i1 %Li8.amin, %Li8.dm1
  br i1 %Li8.ub, label %Li8.jlatch, label %Li8.signed
Li8.signed:
  call void @sdiv8(i8 %Li8.a, i8 %Li8.d)
  br label %Li8.jlatch
Li8.jlatch:
  %Li8.jnext = add i16 %Li8.jv, 1
  %Li8.jmore = icmp ult i16 %Li8.jnext, 10
  br i1 %Li8.jmore, label %Li8.j, label %Li8.ilatch
Li8.ilatch:
  %Li8.inext = add i16 %Li8.iv, 1
  %Li8.imore = icmp ult i16 %Li8.inext, 10
  br i1 %Li8.imore, label %Li8.i, label %Li8.done
Li8.done:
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

; Rows computed separately, so that a broken reference run cannot pass.
; CHECK: a:8000 0001 8000 0000 8000 0000 {{$}}
; CHECK: a:8000 ffff 0000 8000 {{$}}
; CHECK: c:ff9c 5534 198f 00ff 0001 0006 000c ffce ffe7 0032 ffdf fff2 0000 ffff fffc 0000 {{$}}
; CHECK: a:ff9c fff9 0000 ff9c 000e fffe {{$}}
; CHECK: b:ff 01 ff 00 ff 00 {{$}}
; CHECK: b:07 fe 00 07 fd 01 {{$}}
; CHECK: b:f9 02 7c 01 fd ff {{$}}
; CHECK: d:80 2a 0c 08 08 00 c0 40 d6 ee 01 fe 00 fd {{$}}
; CHECK: status 0
