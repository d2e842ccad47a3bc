; Selects on the low bit of a value: (x & 1) != 0, (x & 1) == 0 and
; trunc x to i1, choosing between i8, i16, i32 and i64 values. The value
; types wider than a word are selected a word at a time, on the condition
; widened to a word whose bits above the low one are undefined; the mask
; that made it a boolean may be gone by then, so only the low bit may be
; tested. Each x has its low bit and the bits above it set independently.
; Each row prints, for every x in @xs, the low byte of the selected value
; ('A' for the true value, 'B' for the false one) and, for i32 and i64, the
; digit in its high word ('1' true, '2' false).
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

; x:              0   1   2   3   256 -32767 -32768
; CHECK:      i8 and:  B A B A B A B
; CHECK-NEXT: i16 and: B A B A B A B
; CHECK-NEXT: i32 and: B2 A1 B2 A1 B2 A1 B2
; CHECK-NEXT: i32 eq:  A1 B2 A1 B2 A1 B2 A1
; CHECK-NEXT: i32 trunc: B2 A1 B2 A1 B2 A1 B2
; CHECK-NEXT: i64 and: B2 A1 B2 A1 B2 A1 B2
; CHECK-NEXT: i64 trunc: B2 A1 B2 A1 B2 A1 B2

target datalayout = "e-m:e-p0:16:16:16-p1:32:16:16-i16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"
target triple = "rl78"

@xs = global [7 x i16] [i16 0, i16 1, i16 2, i16 3, i16 256, i16 -32767, i16 -32768]
@n8and = constant [9 x i8] c"i8 and: \00"
@n16and = constant [9 x i8] c"i16 and:\00"
@n32and = constant [9 x i8] c"i32 and:\00"
@n32eq = constant [9 x i8] c"i32 eq: \00"
@n32trunc = constant [11 x i8] c"i32 trunc:\00"
@n64and = constant [9 x i8] c"i64 and:\00"
@n64trunc = constant [11 x i8] c"i64 trunc:\00"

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

define i8 @sel8and(i8 %x) noinline {
  %a = and i8 %x, 1
  %c = icmp ne i8 %a, 0
  %s = select i1 %c, i8 65, i8 66
  ret i8 %s
}

define i16 @sel16and(i16 %x) noinline {
  %a = and i16 %x, 1
  %c = icmp ne i16 %a, 0
  %s = select i1 %c, i16 65, i16 66
  ret i16 %s
}

; True value 0x00010041, false value 0x00020042.
define i32 @sel32and(i16 %x) noinline {
  %a = and i16 %x, 1
  %c = icmp ne i16 %a, 0
  %s = select i1 %c, i32 65601, i32 131138
  ret i32 %s
}

define i32 @sel32eq(i16 %x) noinline {
  %a = and i16 %x, 1
  %c = icmp eq i16 %a, 0
  %s = select i1 %c, i32 65601, i32 131138
  ret i32 %s
}

define i32 @sel32trunc(i16 %x) noinline {
  %c = trunc i16 %x to i1
  %s = select i1 %c, i32 65601, i32 131138
  ret i32 %s
}

; True value 0x0001000000000041, false value 0x0002000000000042.
define i64 @sel64and(i16 %x) noinline {
  %a = and i16 %x, 1
  %c = icmp ne i16 %a, 0
  %s = select i1 %c, i64 281474976710721, i64 562949953421378
  ret i64 %s
}

define i64 @sel64trunc(i16 %x) noinline {
  %c = trunc i16 %x to i1
  %s = select i1 %c, i64 281474976710721, i64 562949953421378
  ret i64 %s
}

define void @lo(i16 %v) {
  %b = and i16 %v, 255
  call i16 @putchar(i16 %b)
  ret void
}

define void @digit(i16 %v) {
  %d = add i16 %v, 48
  call i16 @putchar(i16 %d)
  ret void
}

define void @show32(i32 %v) {
  %l = trunc i32 %v to i16
  call void @lo(i16 %l)
  %h = lshr i32 %v, 16
  %ht = trunc i32 %h to i16
  call void @digit(i16 %ht)
  ret void
}

define void @show64(i64 %v) {
  %l = trunc i64 %v to i16
  call void @lo(i16 %l)
  %h = lshr i64 %v, 48
  %ht = trunc i64 %h to i16
  call void @digit(i16 %ht)
  ret void
}

define i16 @x(i16 %i) {
  %p = getelementptr [7 x i16], ptr @xs, i16 0, i16 %i
  %v = load volatile i16, ptr %p, align 2
  ret i16 %v
}

define void @row(ptr %name, i16 %kind) {
entry:
  call void @puts_(ptr %name)
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i1, %next ]
  call i16 @putchar(i16 32)
  %v = call i16 @x(i16 %i)
  switch i16 %kind, label %k6 [ i16 0, label %k0
                                i16 1, label %k1
                                i16 2, label %k2
                                i16 3, label %k3
                                i16 4, label %k4
                                i16 5, label %k5 ]
k0:
  %v8 = trunc i16 %v to i8
  %r0 = call i8 @sel8and(i8 %v8)
  %r0w = zext i8 %r0 to i16
  call void @lo(i16 %r0w)
  br label %next
k1:
  %r1 = call i16 @sel16and(i16 %v)
  call void @lo(i16 %r1)
  br label %next
k2:
  %r2 = call i32 @sel32and(i16 %v)
  call void @show32(i32 %r2)
  br label %next
k3:
  %r3 = call i32 @sel32eq(i16 %v)
  call void @show32(i32 %r3)
  br label %next
k4:
  %r4 = call i32 @sel32trunc(i16 %v)
  call void @show32(i32 %r4)
  br label %next
k5:
  %r5 = call i64 @sel64and(i16 %v)
  call void @show64(i64 %r5)
  br label %next
k6:
  %r6 = call i64 @sel64trunc(i16 %v)
  call void @show64(i64 %r6)
  br label %next
next:
  %i1 = add i16 %i, 1
  %d = icmp eq i16 %i1, 7
  br i1 %d, label %done, label %loop
done:
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  call void @row(ptr @n8and, i16 0)
  call void @row(ptr @n16and, i16 1)
  call void @row(ptr @n32and, i16 2)
  call void @row(ptr @n32eq, i16 3)
  call void @row(ptr @n32trunc, i16 4)
  call void @row(ptr @n64and, i16 5)
  call void @row(ptr @n64trunc, i16 6)
  ret i16 0
}
