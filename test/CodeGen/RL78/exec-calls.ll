; Execution of loops, recursion and calls on rl78-sim: a counted loop, a while
; loop, nested loops and a count-down with an early exit; recursion 201 calls
; deep with a local array in every frame (well within the simulator's stack),
; a doubly recursive Fibonacci, recursion with stack arguments; calls with nine
; i8 and seven i16 arguments (registers and stack), mixed widths, arguments
; passed on; i8, i16 and i32 results (i32 packed from and unpacked to halves).
; main's status is a call's result.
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

; --- Loops

; Counted: the sum of i*i for i in 0..99, wrapping at 16 bits.
define internal i16 @squares(i16 %n) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %s = phi i16 [ 0, %entry ], [ %s.next, %loop ]
  %sq = mul i16 %i, %i
  %s.next = add i16 %s, %sq
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  ret i16 %s.next
}

; While: the number of Collatz steps from n down to 1.
define internal i16 @collatz(i16 %n) noinline {
entry:
  br label %test
test:
  %x = phi i16 [ %n, %entry ], [ %x.next, %step ]
  %k = phi i16 [ 0, %entry ], [ %k.next, %step ]
  %one = icmp eq i16 %x, 1
  br i1 %one, label %done, label %body
body:
  %bit = and i16 %x, 1
  %odd = icmp ne i16 %bit, 0
  br i1 %odd, label %odd.b, label %even.b
odd.b:
  %t3 = mul i16 %x, 3
  %t31 = add i16 %t3, 1
  br label %step
even.b:
  %h = lshr i16 %x, 1
  br label %step
step:
  %x.next = phi i16 [ %t31, %odd.b ], [ %h, %even.b ]
  %k.next = add i16 %k, 1
  br label %test
done:
  ret i16 %k
}

; Nested: a hash over the products i*j, one result per row, printed.
define internal void @table(i8 %rows) noinline {
entry:
  br label %outer
outer:
  %i = phi i8 [ 1, %entry ], [ %i.next, %outer.latch ]
  br label %inner
inner:
  %j = phi i8 [ 1, %outer ], [ %j.next, %inner ]
  %h = phi i16 [ 0, %outer ], [ %h.next, %inner ]
  %iw = zext i8 %i to i16
  %jw = zext i8 %j to i16
  %p = mul i16 %iw, %jw
  %h7 = mul i16 %h, 7
  %h.next = xor i16 %h7, %p
  %j.next = add i8 %j, 1
  %jmore = icmp ule i8 %j.next, %i
  br i1 %jmore, label %inner, label %outer.latch
outer.latch:
  call void @p16(i16 %h.next)
  %i.next = add i8 %i, 1
  %imore = icmp ult i8 %i, %rows
  br i1 %imore, label %outer, label %done
done:
  ret void
}

; Count-down with an i8 counter and an early exit: the first k (from 200
; down) whose square, wrapped to 16 bits, is below the limit.
define internal i8 @countdown(i16 %limit) noinline {
entry:
  br label %loop
loop:
  %k = phi i8 [ -56, %entry ], [ %k.next, %cont ]
  %kw = zext i8 %k to i16
  %sq = mul i16 %kw, %kw
  %below = icmp ult i16 %sq, %limit
  br i1 %below, label %found, label %cont
cont:
  %k.next = add i8 %k, -1
  %zero = icmp eq i8 %k.next, 0
  br i1 %zero, label %found, label %loop
found:
  %r = phi i8 [ %k, %loop ], [ 0, %cont ]
  ret i8 %r
}

; --- Recursion

; Depth n+1 with a local array in every frame that must survive the call.
define internal i16 @deep(i16 %n, i16 %x) noinline {
entry:
  %loc = alloca [8 x i16]
  br label %fill
fill:
  %i = phi i16 [ 0, %entry ], [ %i.next, %fill ]
  %p = getelementptr [8 x i16], ptr %loc, i16 0, i16 %i
  %v0 = mul i16 %i, %n
  %v = xor i16 %v0, %x
  store i16 %v, ptr %p
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, 8
  br i1 %more, label %fill, label %filled
filled:
  %last = icmp eq i16 %n, 0
  br i1 %last, label %base, label %rec
base:
  ret i16 %x
rec:
  %n1 = sub i16 %n, 1
  %x3 = mul i16 %x, 3
  %x1 = add i16 %x3, %n
  %r = call i16 @deep(i16 %n1, i16 %x1)
  %idx = and i16 %n, 7
  %q = getelementptr [8 x i16], ptr %loc, i16 0, i16 %idx
  %l = load i16, ptr %q
  %l0 = load i16, ptr %loc
  %r1 = add i16 %r, %l
  %r2 = xor i16 %r1, %l0
  ret i16 %r2
}

; Two recursive calls per level.
define internal i16 @fib(i8 %n) noinline {
entry:
  %small = icmp ult i8 %n, 2
  br i1 %small, label %base, label %rec
base:
  %b = zext i8 %n to i16
  ret i16 %b
rec:
  %n1 = add i8 %n, -1
  %n2 = add i8 %n, -2
  %f1 = call i16 @fib(i8 %n1)
  %f2 = call i16 @fib(i8 %n2)
  %f = add i16 %f1, %f2
  ret i16 %f
}

; Recursion with stack arguments: six i16 arguments rotate at every level.
define internal i16 @rot6(i16 %n, i16 %a, i16 %b, i16 %c, i16 %d, i16 %e) noinline {
entry:
  %last = icmp eq i16 %n, 0
  br i1 %last, label %base, label %rec
base:
  %ab = mul i16 %a, 3
  %ab1 = add i16 %ab, %b
  %abc = mul i16 %ab1, 5
  %abc1 = add i16 %abc, %c
  %abcd = mul i16 %abc1, 7
  %abcd1 = add i16 %abcd, %d
  %all = mul i16 %abcd1, 11
  %all1 = add i16 %all, %e
  ret i16 %all1
rec:
  %n1 = sub i16 %n, 1
  %a1 = add i16 %a, %n
  %r = call i16 @rot6(i16 %n1, i16 %b, i16 %c, i16 %d, i16 %e, i16 %a1)
  %r1 = xor i16 %r, %n
  ret i16 %r1
}

; --- Arguments and results

; Nine i8 arguments: a weighted sum shows each one's place.
define internal i16 @args8(i8 %a1, i8 %a2, i8 %a3, i8 %a4, i8 %a5, i8 %a6, i8 %a7, i8 %a8, i8 %a9) noinline {
  %w1 = zext i8 %a1 to i16
  %w2 = zext i8 %a2 to i16
  %w3 = zext i8 %a3 to i16
  %w4 = zext i8 %a4 to i16
  %w5 = zext i8 %a5 to i16
  %w6 = zext i8 %a6 to i16
  %w7 = zext i8 %a7 to i16
  %w8 = zext i8 %a8 to i16
  %w9 = zext i8 %a9 to i16
  %s1 = mul i16 %w1, 3
  %s2 = add i16 %s1, %w2
  %s3 = mul i16 %s2, 3
  %s4 = add i16 %s3, %w3
  %s5 = mul i16 %s4, 3
  %s6 = add i16 %s5, %w4
  %s7 = mul i16 %s6, 3
  %s8 = add i16 %s7, %w5
  %s9 = mul i16 %s8, 3
  %s10 = add i16 %s9, %w6
  %s11 = mul i16 %s10, 3
  %s12 = add i16 %s11, %w7
  %s13 = mul i16 %s12, 3
  %s14 = add i16 %s13, %w8
  %s15 = mul i16 %s14, 3
  %s16 = add i16 %s15, %w9
  ret i16 %s16
}

; Seven i16 arguments.
define internal i16 @args16(i16 %a1, i16 %a2, i16 %a3, i16 %a4, i16 %a5, i16 %a6, i16 %a7) noinline {
  %s1 = mul i16 %a1, 31
  %s2 = add i16 %s1, %a2
  %s3 = mul i16 %s2, 31
  %s4 = add i16 %s3, %a3
  %s5 = mul i16 %s4, 31
  %s6 = add i16 %s5, %a4
  %s7 = mul i16 %s6, 31
  %s8 = add i16 %s7, %a5
  %s9 = mul i16 %s8, 31
  %s10 = add i16 %s9, %a6
  %s11 = mul i16 %s10, 31
  %s12 = add i16 %s11, %a7
  ret i16 %s12
}

; Mixed widths, the arguments printed in order.
define internal void @mixed(i8 %a, i16 %b, i8 %c, i8 %d, i16 %e, i8 %f, i16 %g, i8 %h) noinline {
  call void @p8(i8 %a)
  call void @p16(i16 %b)
  call void @p8(i8 %c)
  call void @p8(i8 %d)
  call void @p16(i16 %e)
  call void @p8(i8 %f)
  call void @p16(i16 %g)
  call void @p8(i8 %h)
  ret void
}

; Passes its stack arguments on, reordered, to another call.
define internal i16 @forward(i16 %a1, i16 %a2, i16 %a3, i16 %a4, i16 %a5, i16 %a6, i16 %a7) noinline {
  %r = call i16 @args16(i16 %a7, i16 %a6, i16 %a5, i16 %a4, i16 %a3, i16 %a2, i16 %a1)
  %s = call i16 @args16(i16 %a1, i16 %a1, i16 %a2, i16 %a2, i16 %r, i16 %a7, i16 %a7)
  ret i16 %s
}

define internal i8 @ret8(i8 %a, i8 %b) noinline {
  %s = sub i8 %a, %b
  ret i8 %s
}

define internal i16 @ret16(i8 %a, i8 %b) noinline {
  %hi = zext i8 %a to i16
  %lo = zext i8 %b to i16
  %h = shl i16 %hi, 8
  %r = or i16 %h, %lo
  ret i16 %r
}

; i32 as two halves: packed into the result, and unpacked by the caller.
define internal i32 @pack32(i16 %hi, i16 %lo) noinline {
  %h = zext i16 %hi to i32
  %l = zext i16 %lo to i32
  %hs = shl i32 %h, 16
  %r = or i32 %hs, %l
  ret i32 %r
}

define internal i32 @swap32(i32 %x) noinline {
  %lo = trunc i32 %x to i16
  %h = lshr i32 %x, 16
  %hi = trunc i32 %h to i16
  %r = call i32 @pack32(i16 %lo, i16 %hi)
  ret i32 %r
}

define internal void @p32(i32 %x) noinline {
  %h = lshr i32 %x, 16
  %hi = trunc i32 %h to i16
  %lo = trunc i32 %x to i16
  call void @p16(i16 %hi)
  call void @p16(i16 %lo)
  ret void
}

define i16 @main() {
entry:
  call void @label(i16 108)
  %sq = call i16 @squares(i16 100)
  call void @p16(i16 %sq)
  %sq1 = call i16 @squares(i16 1)
  call void @p16(i16 %sq1)
  %c27 = call i16 @collatz(i16 27)
  call void @p16(i16 %c27)
  %c1 = call i16 @collatz(i16 1)
  call void @p16(i16 %c1)
  %c97 = call i16 @collatz(i16 97)
  call void @p16(i16 %c97)
  %cd1 = call i8 @countdown(i16 1000)
  call void @p8(i8 %cd1)
  %cd2 = call i8 @countdown(i16 0)
  call void @p8(i8 %cd2)
  call void @label(i16 116)
  call void @table(i8 12)

  call void @label(i16 114)
  %d200 = call i16 @deep(i16 200, i16 1)
  call void @p16(i16 %d200)
  %d0 = call i16 @deep(i16 0, i16 77)
  call void @p16(i16 %d0)
  %f15 = call i16 @fib(i8 15)
  call void @p16(i16 %f15)
  %f24 = call i16 @fib(i8 24)
  call void @p16(i16 %f24)
  %r6 = call i16 @rot6(i16 50, i16 1, i16 2, i16 3, i16 4, i16 5)
  call void @p16(i16 %r6)

  call void @label(i16 97)
  %a8 = call i16 @args8(i8 1, i8 2, i8 3, i8 4, i8 5, i8 6, i8 7, i8 8, i8 9)
  call void @p16(i16 %a8)
  %a8b = call i16 @args8(i8 -1, i8 0, i8 -128, i8 127, i8 1, i8 -2, i8 3, i8 -4, i8 5)
  call void @p16(i16 %a8b)
  %a16 = call i16 @args16(i16 1, i16 2, i16 3, i16 4, i16 5, i16 6, i16 7)
  call void @p16(i16 %a16)
  %a16b = call i16 @args16(i16 -1, i16 32767, i16 -32768, i16 0, i16 4660, i16 -2, i16 256)
  call void @p16(i16 %a16b)
  %fw = call i16 @forward(i16 10, i16 20, i16 30, i16 40, i16 50, i16 60, i16 70)
  call void @p16(i16 %fw)
  call void @label(i16 109)
  call void @mixed(i8 17, i16 8738, i8 51, i8 68, i16 21845, i8 102, i16 30583, i8 -120)
  ; Results of other calls as arguments.
  %x1 = call i8 @ret8(i8 5, i8 7)
  %x2 = call i16 @ret16(i8 -85, i8 -51)
  %x3 = call i8 @ret8(i8 -128, i8 1)
  call void @mixed(i8 %x1, i16 %x2, i8 %x3, i8 %x1, i16 %sq, i8 %x3, i16 %x2, i8 %cd1)

  call void @label(i16 120)
  call void @p8(i8 %x1)
  call void @p16(i16 %x2)
  %w1 = call i32 @pack32(i16 4660, i16 -4370)
  call void @p32(i32 %w1)
  %w2 = call i32 @swap32(i32 %w1)
  call void @p32(i32 %w2)
  %w2.lo = trunc i32 %w2 to i16
  call void @p16(i16 %w2.lo)
  %st = trunc i16 %c27 to i8
  call i16 @putchar(i16 10)
  ret i16 %fw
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

; The reference run, against values computed separately: sum of squares
; 328350 mod 2^16, Collatz steps of 27 and 97 (111, 118), fib(15) and
; fib(24) (610, 46368), and the rest by a short Python model of the
; functions above.
; CHECK: l:029e 0000 006f 0000 0076 1f 00 {{$}}
; CHECK-NEXT: t:0001 000a 008c 0390 33a5 7886 a5b0 a800 a231 6c32 860c 5400 {{$}}
; CHECK-NEXT: r:2019 004d 0262 b520 c837 {{$}}
; CHECK-NEXT: a:39a5 8a9b 1804 4216 0528 {{$}}
; CHECK-NEXT: m:11 2222 33 44 5555 66 7777 88 fe abcd 7f fe 029e 7f abcd 1f {{$}}
; CHECK-NEXT: x:fe abcd 1234 eeee eeee 1234 1234 {{$}}
; CHECK-NEXT: status 40
