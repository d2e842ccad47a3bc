; Branches on the low bit of an exclusive or: ((x ^ y) & 1) == 0 and != 0
; for i8, i16 and i32 operands (an i32 made by widening an i16, as C's
; integer promotions do), with operands that agree in the low bit and differ
; above it, and the reverse. Each test prints 'A' when the branch is taken
; and 'B' when it is not.
;
; The expected output comes from Debian's lli-16 running the same IR on the
; host (without the target line).
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -

; The rows of the table, in order: equal; low bits equal, high bits differ;
; low bits differ, high bits equal; both differ.
; CHECK:      i32 eq: AABB
; CHECK-NEXT: i32 ne: BBAA
; CHECK-NEXT: i16 eq: AABB
; CHECK-NEXT: i16 ne: BBAA
; CHECK-NEXT: i8 eq: AABB
; CHECK-NEXT: i8 ne: BBAA

target datalayout = "e-m:e-p0:16:16:16-p1:32:16:16-i16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"
target triple = "rl78"

@x16 = global [4 x i16] [i16 2, i16 2, i16 3, i16 3]
@y16 = global [4 x i16] [i16 2, i16 4, i16 2, i16 4]
@x32 = global [4 x i32] [i32 2, i32 2147483646, i32 2, i32 65538]
@x8 = global [4 x i8] [i8 2, i8 2, i8 3, i8 3]
@y8 = global [4 x i8] [i8 2, i8 6, i8 2, i8 6]
@name32eq = constant [9 x i8] c"i32 eq: \00"
@name32ne = constant [9 x i8] c"i32 ne: \00"
@name16eq = constant [9 x i8] c"i16 eq: \00"
@name16ne = constant [9 x i8] c"i16 ne: \00"
@name8eq = constant [8 x i8] c"i8 eq: \00"
@name8ne = constant [8 x i8] c"i8 ne: \00"

declare i16 @putchar(i16)

define void @puts_(ptr %s) {
entry:
  br label %loop
loop:
  %p = phi ptr [ %s, %entry ], [ %n, %body ]
  %c = load i8, ptr %p
  %z = icmp eq i8 %c, 0
  br i1 %z, label %done, label %body
body:
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  %n = getelementptr i8, ptr %p, i16 1
  br label %loop
done:
  ret void
}

; x is widened from an i16 kept in memory; y is an i32 in memory.
define i16 @eq32(ptr %py, i16 %x) noinline {
  %v = alloca i16, align 2
  store volatile i16 %x, ptr %v, align 2
  %l = load volatile i16, ptr %v, align 2
  %w = zext i16 %l to i32
  %y = load i32, ptr %py, align 2
  %e = xor i32 %y, %w
  %b = and i32 %e, 1
  %c = icmp eq i32 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @ne32(ptr %py, i16 %x) noinline {
  %v = alloca i16, align 2
  store volatile i16 %x, ptr %v, align 2
  %l = load volatile i16, ptr %v, align 2
  %w = zext i16 %l to i32
  %y = load i32, ptr %py, align 2
  %e = xor i32 %y, %w
  %b = and i32 %e, 1
  %c = icmp ne i32 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @eq16(i16 %x, i16 %y) noinline {
  %e = xor i16 %x, %y
  %b = and i16 %e, 1
  %c = icmp eq i16 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @ne16(i16 %x, i16 %y) noinline {
  %e = xor i16 %x, %y
  %b = and i16 %e, 1
  %c = icmp ne i16 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @eq8(i8 %x, i8 %y) noinline {
  %e = xor i8 %x, %y
  %b = and i8 %e, 1
  %c = icmp eq i8 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @ne8(i8 %x, i8 %y) noinline {
  %e = xor i8 %x, %y
  %b = and i8 %e, 1
  %c = icmp ne i8 %b, 0
  br i1 %c, label %a, label %n
a:
  ret i16 65
n:
  ret i16 66
}

define i16 @main() {
entry:
  call void @puts_(ptr @name32eq)
  br label %l32eq
l32eq:
  %i = phi i16 [ 0, %entry ], [ %i1, %l32eq ]
  %px = getelementptr [4 x i16], ptr @x16, i16 0, i16 %i
  %x = load i16, ptr %px
  %py = getelementptr [4 x i32], ptr @x32, i16 0, i16 %i
  %r = call i16 @eq32(ptr %py, i16 %x)
  call i16 @putchar(i16 %r)
  %i1 = add i16 %i, 1
  %d = icmp eq i16 %i1, 4
  br i1 %d, label %s32ne, label %l32eq
s32ne:
  call i16 @putchar(i16 10)
  call void @puts_(ptr @name32ne)
  br label %l32ne
l32ne:
  %j = phi i16 [ 0, %s32ne ], [ %j1, %l32ne ]
  %qx = getelementptr [4 x i16], ptr @x16, i16 0, i16 %j
  %xj = load i16, ptr %qx
  %qy = getelementptr [4 x i32], ptr @x32, i16 0, i16 %j
  %rj = call i16 @ne32(ptr %qy, i16 %xj)
  call i16 @putchar(i16 %rj)
  %j1 = add i16 %j, 1
  %dj = icmp eq i16 %j1, 4
  br i1 %dj, label %s16eq, label %l32ne
s16eq:
  call i16 @putchar(i16 10)
  call void @puts_(ptr @name16eq)
  br label %l16eq
l16eq:
  %k = phi i16 [ 0, %s16eq ], [ %k1, %l16eq ]
  %kx = getelementptr [4 x i16], ptr @x16, i16 0, i16 %k
  %xk = load volatile i16, ptr %kx
  %ky = getelementptr [4 x i16], ptr @y16, i16 0, i16 %k
  %yk = load volatile i16, ptr %ky
  %rk = call i16 @eq16(i16 %xk, i16 %yk)
  call i16 @putchar(i16 %rk)
  %k1 = add i16 %k, 1
  %dk = icmp eq i16 %k1, 4
  br i1 %dk, label %s16ne, label %l16eq
s16ne:
  call i16 @putchar(i16 10)
  call void @puts_(ptr @name16ne)
  br label %l16ne
l16ne:
  %m = phi i16 [ 0, %s16ne ], [ %m1, %l16ne ]
  %mx = getelementptr [4 x i16], ptr @x16, i16 0, i16 %m
  %xm = load volatile i16, ptr %mx
  %my = getelementptr [4 x i16], ptr @y16, i16 0, i16 %m
  %ym = load volatile i16, ptr %my
  %rm = call i16 @ne16(i16 %xm, i16 %ym)
  call i16 @putchar(i16 %rm)
  %m1 = add i16 %m, 1
  %dm = icmp eq i16 %m1, 4
  br i1 %dm, label %s8eq, label %l16ne
s8eq:
  call i16 @putchar(i16 10)
  call void @puts_(ptr @name8eq)
  br label %l8eq
l8eq:
  %a = phi i16 [ 0, %s8eq ], [ %a1, %l8eq ]
  %ax = getelementptr [4 x i8], ptr @x8, i16 0, i16 %a
  %xa = load volatile i8, ptr %ax
  %ay = getelementptr [4 x i8], ptr @y8, i16 0, i16 %a
  %ya = load volatile i8, ptr %ay
  %ra = call i16 @eq8(i8 %xa, i8 %ya)
  call i16 @putchar(i16 %ra)
  %a1 = add i16 %a, 1
  %da = icmp eq i16 %a1, 4
  br i1 %da, label %s8ne, label %l8eq
s8ne:
  call i16 @putchar(i16 10)
  call void @puts_(ptr @name8ne)
  br label %l8ne
l8ne:
  %b = phi i16 [ 0, %s8ne ], [ %b1, %l8ne ]
  %bx = getelementptr [4 x i8], ptr @x8, i16 0, i16 %b
  %xb = load volatile i8, ptr %bx
  %by = getelementptr [4 x i8], ptr @y8, i16 0, i16 %b
  %yb = load volatile i8, ptr %by
  %rb = call i16 @ne8(i8 %xb, i8 %yb)
  call i16 @putchar(i16 %rb)
  %b1 = add i16 %b, 1
  %db = icmp eq i16 %b1, 4
  br i1 %db, label %end, label %l8ne
end:
  call i16 @putchar(i16 10)
  ret i16 0
}
