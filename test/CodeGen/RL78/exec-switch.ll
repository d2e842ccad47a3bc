; Execution of switches and indirect calls on rl78-sim: a dense i16 switch of
; twelve cases (a jump table) with values below, inside and above its range,
; a dense i8 switch over negative and positive cases, a sparse switch of
; edge values; tables of function pointers (constant and writable) called in a
; loop, indirect calls with three register arguments, and a call through a
; selected function pointer. main's status is an indirect call's result.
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

; Dense cases 0..11 (a jump table), with a default.
define internal i16 @dense(i16 %x) noinline {
entry:
  switch i16 %x, label %def [
    i16 0, label %c0
    i16 1, label %c1
    i16 2, label %c2
    i16 3, label %c3
    i16 4, label %c4
    i16 5, label %c5
    i16 6, label %c6
    i16 7, label %c7
    i16 8, label %c8
    i16 9, label %c9
    i16 10, label %c10
    i16 11, label %c11
  ]
c0:
  ret i16 100
c1:
  %r1 = add i16 %x, 1000
  ret i16 %r1
c2:
  %r2 = mul i16 %x, 333
  ret i16 %r2
c3:
  ret i16 -3
c4:
  %r4 = shl i16 %x, 10
  ret i16 %r4
c5:
  call i16 @putchar(i16 53)
  ret i16 5
c6:
  br label %c7
c7:
  %r7 = phi i16 [ 6, %c6 ], [ 7, %entry ]
  %r7b = xor i16 %r7, 4660
  ret i16 %r7b
c8:
  ret i16 8888
c9:
  ret i16 -9
c10:
  ret i16 10
c11:
  ret i16 1111
def:
  ret i16 -1
}

; Dense cases on an i8 that does not start at 0, falling through to a
; common block.
define internal i8 @dense8(i8 %x) noinline {
entry:
  switch i8 %x, label %def [
    i8 -3, label %a
    i8 -2, label %b
    i8 -1, label %c
    i8 0, label %d
    i8 1, label %e
    i8 2, label %a
    i8 3, label %b
    i8 4, label %c
    i8 5, label %d
  ]
a:
  br label %join
b:
  br label %join
c:
  br label %join
d:
  br label %join
e:
  br label %join
def:
  br label %join
join:
  %v = phi i8 [ 1, %a ], [ 2, %b ], [ 3, %c ], [ 4, %d ], [ 5, %e ], [ 0, %def ]
  %m = mul i8 %v, 16
  %r = add i8 %m, %x
  ret i8 %r
}

; Sparse cases: compares, not a table.
define internal i16 @sparse(i16 %x) noinline {
entry:
  switch i16 %x, label %def [
    i16 -32768, label %a
    i16 -1, label %b
    i16 7, label %c
    i16 300, label %d
    i16 4660, label %e
    i16 32767, label %f
  ]
a:
  ret i16 1
b:
  ret i16 2
c:
  ret i16 3
d:
  ret i16 4
e:
  ret i16 5
f:
  ret i16 6
def:
  ret i16 0
}

; Function pointers: a table of functions of the same type, called in a
; loop.
define internal i16 @op_add(i16 %a, i16 %b, i16 %c) noinline {
  %s = add i16 %a, %b
  %t = add i16 %s, %c
  ret i16 %t
}
define internal i16 @op_mix(i16 %a, i16 %b, i16 %c) noinline {
  %s = sub i16 %a, %b
  %t = xor i16 %s, %c
  ret i16 %t
}
define internal i16 @op_mul(i16 %a, i16 %b, i16 %c) noinline {
  %s = mul i16 %a, %b
  %t = sub i16 %s, %c
  ret i16 %t
}
define internal i16 @op_c(i16 %a, i16 %b, i16 %c) noinline {
  ret i16 %c
}

@ops = internal constant [4 x ptr] [ptr @op_add, ptr @op_mix, ptr @op_mul, ptr @op_c]
@ops_rw = internal global [4 x ptr] [ptr @op_c, ptr @op_mul, ptr @op_mix, ptr @op_add]

define internal void @apply_all(ptr %table, i16 %a, i16 %b, i16 %c) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %pf = getelementptr [4 x ptr], ptr %table, i16 0, i16 %i
  %f = load ptr, ptr %pf
  %r = call i16 %f(i16 %a, i16 %b, i16 %c)
  call void @p16(i16 %r)
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, 4
  br i1 %more, label %loop, label %done
done:
  ret void
}

; An indirect call with three register arguments whose callee comes in a
; register too.
define internal i16 @call3(ptr %f, i16 %a, i16 %b, i16 %c) noinline {
  %r = call i16 %f(i16 %a, i16 %b, i16 %c)
  %r2 = call i16 %f(i16 %r, i16 %c, i16 %a)
  ret i16 %r2
}

; Byte-sized indirect calls.
define internal i8 @neg8(i8 %a, i8 %b, i8 %c) noinline {
  %s = add i8 %a, %b
  %t = sub i8 %c, %s
  ret i8 %t
}
define internal i8 @pick(i1 %which, i8 %a) noinline {
  %f = select i1 %which, ptr @neg8, ptr @dense8.wrap
  %r = call i8 %f(i8 %a, i8 2, i8 3)
  ret i8 %r
}
define internal i8 @dense8.wrap(i8 %a, i8 %b, i8 %c) noinline {
  %r = call i8 @dense8(i8 %a)
  ret i8 %r
}

define i16 @main() {
entry:
  call void @label(i16 100)
  br label %dl
dl:
  %i = phi i16 [ -2, %entry ], [ %i.next, %dl ]
  %d = call i16 @dense(i16 %i)
  call void @p16(i16 %d)
  %i.next = add i16 %i, 1
  %dmore = icmp slt i16 %i.next, 14
  br i1 %dmore, label %dl, label %d8
d8:
  call void @label(i16 68)
  br label %d8l
d8l:
  %j = phi i8 [ -6, %d8 ], [ %j.next, %d8l ]
  %e = call i8 @dense8(i8 %j)
  call void @p8(i8 %e)
  %j.next = add i8 %j, 1
  %d8more = icmp slt i8 %j.next, 8
  br i1 %d8more, label %d8l, label %sp
sp:
  call void @label(i16 115)
  %s0 = call i16 @sparse(i16 -32768)
  call void @p16(i16 %s0)
  %s1 = call i16 @sparse(i16 -32767)
  call void @p16(i16 %s1)
  %s2 = call i16 @sparse(i16 -1)
  call void @p16(i16 %s2)
  %s3 = call i16 @sparse(i16 7)
  call void @p16(i16 %s3)
  %s4 = call i16 @sparse(i16 8)
  call void @p16(i16 %s4)
  %s5 = call i16 @sparse(i16 300)
  call void @p16(i16 %s5)
  %s6 = call i16 @sparse(i16 4660)
  call void @p16(i16 %s6)
  %s7 = call i16 @sparse(i16 32767)
  call void @p16(i16 %s7)
  %s8 = call i16 @sparse(i16 0)
  call void @p16(i16 %s8)
  %s9 = call i16 @sparse(i16 44)
  call void @p16(i16 %s9)

  call void @label(i16 102)
  call void @apply_all(ptr @ops, i16 1000, i16 7, i16 -3)
  call void @apply_all(ptr @ops_rw, i16 -1, i16 -32768, i16 4660)
  ; Change an entry of the writable table and call through it again.
  %slot = getelementptr [4 x ptr], ptr @ops_rw, i16 0, i16 2
  store ptr @op_mul, ptr %slot
  call void @apply_all(ptr @ops_rw, i16 12, i16 13, i16 14)

  call void @label(i16 105)
  %k1 = call i16 @call3(ptr @op_add, i16 1, i16 2, i16 3)
  call void @p16(i16 %k1)
  %k2 = call i16 @call3(ptr @op_mix, i16 4660, i16 22136, i16 -21555)
  call void @p16(i16 %k2)
  %k3 = call i16 @call3(ptr @op_mul, i16 300, i16 -7, i16 5)
  call void @p16(i16 %k3)
  %n1 = call i8 @pick(i1 true, i8 10)
  call void @p8(i8 %n1)
  %n2 = call i8 @pick(i1 false, i8 -2)
  call void @p8(i8 %n2)
  %n3 = call i8 @pick(i1 false, i8 100)
  call void @p8(i8 %n3)
  call i16 @putchar(i16 10)
  ret i16 %k1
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

; The reference run, against values worked out by hand from the cases above
; (case 5 of @dense prints its '5' before the value).
; CHECK: d:ffff ffff 0064 03e9 029a fffd 1000 50005 1232 1233 22b8 fff7 000a 0457 ffff ffff {{$}}
; CHECK-NEXT: D:fa fb fc 0d 1e 2f 40 51 12 23 34 45 06 07 {{$}}
; CHECK-NEXT: s:0001 0000 0002 0003 0000 0004 0005 0006 0000 0000 {{$}}
; CHECK-NEXT: f:03ec fc1c 1b5b fffd 1234 6dcc 6dcb 9233 000e 008e 008e 0027 {{$}}
; CHECK-NEXT: i:000a 7690 d5b7 f7 1e 64 {{$}}
; CHECK-NEXT: status 10
