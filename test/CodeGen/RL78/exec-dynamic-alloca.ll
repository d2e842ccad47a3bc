; Execution of dynamic allocas (outside the entry block or of a variable
; size, lowered through DYNAMIC_STACKALLOC) in functions that make calls on
; rl78-sim: constant and variable sizes, two allocas live at once, allocas in
; loops (with and without llvm.stacksave/llvm.stackrestore), and calls through
; a function pointer with five and with seven arguments (all of AX, BC and DE
; taken, so the callee goes through HL, the frame pointer), direct calls, and
; calls with few arguments. The buffers are filled by the callees and read back
; by the callers; locals of the static frame are written and read after the
; allocations.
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
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2

target triple = "rl78"

declare i16 @putchar(i16)
declare ptr @llvm.stacksave()
declare void @llvm.stackrestore(ptr)

; The function pointers, read through volatile loads so that the calls stay
; indirect.
@fill.ptr = internal global ptr @fill
@fill7.ptr = internal global ptr @fill7
@fill2.ptr = internal global ptr @fill2

; buf[i] = seed + 3 * i for i < n; *out = n; the result is the sum of the
; bytes written plus the first byte of tag (when tag is not null).
define internal i16 @fill(ptr %buf, ptr %tag, i16 %n, i16 %seed, ptr %out) noinline {
entry:
  store i16 %n, ptr %out
  %t = icmp eq ptr %tag, null
  br i1 %t, label %start, label %tagged
tagged:
  %tb = load i8, ptr %tag
  %tw = zext i8 %tb to i16
  br label %start
start:
  %s0 = phi i16 [ 0, %entry ], [ %tw, %tagged ]
  %none = icmp eq i16 %n, 0
  br i1 %none, label %done, label %loop
loop:
  %i = phi i16 [ 0, %start ], [ %i.next, %loop ]
  %s = phi i16 [ %s0, %start ], [ %s.next, %loop ]
  %i3 = mul i16 %i, 3
  %v = add i16 %seed, %i3
  %b = trunc i16 %v to i8
  %p = getelementptr i8, ptr %buf, i16 %i
  store i8 %b, ptr %p
  %bw = zext i8 %b to i16
  %s.next = add i16 %s, %bw
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  %r = phi i16 [ %s0, %start ], [ %s.next, %loop ]
  ret i16 %r
}

; Seven arguments: the last two on the stack. Fills buf with a..e rotated by
; k, returns a + 2b + 3c + 4d + 5e.
define internal i16 @fill7(ptr %buf, i16 %a, i16 %b, i16 %c, i16 %d, i16 %e, i16 %k) noinline {
  %ka = add i16 %a, %k
  %kb = add i16 %b, %k
  %kc = add i16 %c, %k
  %kd = add i16 %d, %k
  %ke = add i16 %e, %k
  store i16 %ka, ptr %buf
  %p1 = getelementptr i16, ptr %buf, i16 1
  store i16 %kb, ptr %p1
  %p2 = getelementptr i16, ptr %buf, i16 2
  store i16 %kc, ptr %p2
  %p3 = getelementptr i16, ptr %buf, i16 3
  store i16 %kd, ptr %p3
  %p4 = getelementptr i16, ptr %buf, i16 4
  store i16 %ke, ptr %p4
  %b2 = mul i16 %b, 2
  %c3 = mul i16 %c, 3
  %d4 = mul i16 %d, 4
  %e5 = mul i16 %e, 5
  %s1 = add i16 %a, %b2
  %s2 = add i16 %s1, %c3
  %s3 = add i16 %s2, %d4
  %s4 = add i16 %s3, %e5
  ret i16 %s4
}

; Two arguments: buf[0] = buf[1] = v.
define internal i16 @fill2(ptr %buf, i16 %v) noinline {
  store i16 %v, ptr %buf
  %p = getelementptr i16, ptr %buf, i16 1
  store i16 %v, ptr %p
  %r = xor i16 %v, 4660
  ret i16 %r
}

; The sum of n bytes at p.
define internal i16 @sum(ptr %p, i16 %n) noinline {
entry:
  %none = icmp eq i16 %n, 0
  br i1 %none, label %done, label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %s = phi i16 [ 0, %entry ], [ %s.next, %loop ]
  %q = getelementptr i8, ptr %p, i16 %i
  %b = load i8, ptr %q
  %w = zext i8 %b to i16
  %s.next = add i16 %s, %w
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  %r = phi i16 [ 0, %entry ], [ %s.next, %loop ]
  ret i16 %r
}

; A constant-size alloca outside the entry block, filled through the function
; pointer; the other path only calls. Prints the callee's sum, the sum read
; back, the count stored into a static local, the last byte and the address's
; low bit.
define internal i16 @const_size(i1 %cond, i16 %seed) noinline {
entry:
  %cnt = alloca i16, align 2
  store i16 0, ptr %cnt
  br i1 %cond, label %a, label %b
a:
  %buf = alloca [6 x i8], i32 1, align 2
  %fp = load volatile ptr, ptr @fill.ptr
  %r = call i16 %fp(ptr %buf, ptr null, i16 6, i16 %seed, ptr %cnt)
  call void @p16(i16 %r)
  %s = call i16 @sum(ptr %buf, i16 6)
  call void @p16(i16 %s)
  %c = load i16, ptr %cnt
  call void @p16(i16 %c)
  %l = getelementptr i8, ptr %buf, i16 5
  %lb = load i8, ptr %l
  call void @p8(i8 %lb)
  %pi = ptrtoint ptr %buf to i16
  %odd = and i16 %pi, 1
  call void @p16(i16 %odd)
  ret i16 %r
b:
  %fp2 = load volatile ptr, ptr @fill.ptr
  %r2 = call i16 %fp2(ptr %cnt, ptr null, i16 0, i16 0, ptr %cnt)
  %c2 = load i16, ptr %cnt
  call void @p16(i16 %c2)
  ret i16 %r2
}

; A variable-size alloca, with a tag byte in the static frame.
define internal i16 @var_size(i16 %n, i16 %seed) noinline {
entry:
  %tag = alloca i8
  %cnt = alloca i16, align 2
  store i8 100, ptr %tag
  %buf = alloca i8, i16 %n, align 2
  %fp = load volatile ptr, ptr @fill.ptr
  %r = call i16 %fp(ptr %buf, ptr %tag, i16 %n, i16 %seed, ptr %cnt)
  call void @p16(i16 %r)
  %s = call i16 @sum(ptr %buf, i16 %n)
  call void @p16(i16 %s)
  %c = load i16, ptr %cnt
  call void @p16(i16 %c)
  %t = load i8, ptr %tag
  call void @p8(i8 %t)
  %pi = ptrtoint ptr %buf to i16
  %odd = and i16 %pi, 1
  call void @p16(i16 %odd)
  ret i16 %s
}

; Two allocas live at once: the second fill must leave the first intact; a
; seven-argument call through the pointer and a direct call in between.
define internal i16 @two(i16 %n, i16 %m) noinline {
entry:
  %cnt = alloca i16, align 2
  %x = alloca [5 x i16], align 2
  %mark = alloca i8
  br label %go
go:
  %p = alloca i8, i16 %n, align 1
  %fp = load volatile ptr, ptr @fill.ptr
  %r1 = call i16 %fp(ptr %p, ptr null, i16 %n, i16 1, ptr %cnt)
  %q = alloca i8, i16 %m, align 2
  store volatile i8 77, ptr %mark
  %r2 = call i16 %fp(ptr %q, ptr %p, i16 %m, i16 200, ptr %cnt)
  %f7 = load volatile ptr, ptr @fill7.ptr
  %r3 = call i16 %f7(ptr %x, i16 11, i16 22, i16 33, i16 44, i16 55, i16 %n)
  %w = alloca [5 x i16], align 2
  %r4 = call i16 @fill7(ptr %w, i16 1, i16 2, i16 3, i16 4, i16 5, i16 %m)
  call void @p16(i16 %r1)
  call void @p16(i16 %r2)
  call void @p16(i16 %r3)
  call void @p16(i16 %r4)
  %s1 = call i16 @sum(ptr %p, i16 %n)
  call void @p16(i16 %s1)
  %s2 = call i16 @sum(ptr %q, i16 %m)
  call void @p16(i16 %s2)
  %s3 = call i16 @sum(ptr %x, i16 10)
  call void @p16(i16 %s3)
  %s4 = call i16 @sum(ptr %w, i16 10)
  call void @p16(i16 %s4)
  %c = load i16, ptr %cnt
  call void @p16(i16 %c)
  %pq = ptrtoint ptr %q to i16
  %pp = ptrtoint ptr %p to i16
  %below = icmp ult i16 %pq, %pp
  %bw = zext i1 %below to i16
  call void @p16(i16 %bw)
  %mk = load volatile i8, ptr %mark
  call void @p8(i8 %mk)
  ret i16 %s2
}

; An alloca in a loop, the stack restored in every iteration; the call has
; two arguments (the callee stays out of HL) and a five-argument one follows.
define internal i16 @loop_restore(i16 %k) noinline {
entry:
  %cnt = alloca i16, align 2
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %acc = phi i16 [ 0, %entry ], [ %acc.next, %loop ]
  %sp = call ptr @llvm.stacksave()
  %sz = add i16 %i, 4
  %buf = alloca i8, i16 %sz, align 2
  %f2 = load volatile ptr, ptr @fill2.ptr
  %v = mul i16 %i, 257
  %r = call i16 %f2(ptr %buf, i16 %v)
  %fp = load volatile ptr, ptr @fill.ptr
  %e = getelementptr i8, ptr %buf, i16 4
  %r5 = call i16 %fp(ptr %e, ptr %buf, i16 %i, i16 %i, ptr %cnt)
  %s = call i16 @sum(ptr %buf, i16 %sz)
  call void @llvm.stackrestore(ptr %sp)
  %t1 = add i16 %acc, %r
  %t2 = add i16 %t1, %r5
  %acc.next = add i16 %t2, %s
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %k
  br i1 %more, label %loop, label %done
done:
  call void @p16(i16 %acc.next)
  %c = load i16, ptr %cnt
  call void @p16(i16 %c)
  ret i16 %acc.next
}

; An alloca in a loop without a restore (a few iterations), each buffer kept
; in a list through its first word (the data follows at offset 8, past a
; host's pointer too); the list is walked afterwards.
define internal i16 @loop_keep(i16 %k) noinline {
entry:
  %cnt = alloca i16, align 2
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %prev = phi ptr [ null, %entry ], [ %buf, %loop ]
  %buf = alloca [14 x i8], align 2
  store ptr %prev, ptr %buf
  %data = getelementptr i8, ptr %buf, i16 8
  %fp = load volatile ptr, ptr @fill.ptr
  %seed = mul i16 %i, 16
  %r = call i16 %fp(ptr %data, ptr null, i16 6, i16 %seed, ptr %cnt)
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %k
  br i1 %more, label %loop, label %walk
walk:
  %node = phi ptr [ %buf, %loop ], [ %next, %walk ]
  %tot = phi i16 [ 0, %loop ], [ %tot.next, %walk ]
  %d = getelementptr i8, ptr %node, i16 8
  %s = call i16 @sum(ptr %d, i16 6)
  %tot.next = add i16 %tot, %s
  %next = load ptr, ptr %node
  %end = icmp eq ptr %next, null
  br i1 %end, label %done, label %walk
done:
  call void @p16(i16 %tot.next)
  ret i16 %tot.next
}

define i16 @main() {
  call void @label(i16 99)
  %a = call i16 @const_size(i1 true, i16 10)
  call void @label(i16 98)
  %b = call i16 @const_size(i1 false, i16 10)
  call void @label(i16 118)
  %c = call i16 @var_size(i16 13, i16 250)
  %c0 = call i16 @var_size(i16 1, i16 5)
  call void @label(i16 116)
  %d = call i16 @two(i16 7, i16 9)
  %d2 = call i16 @two(i16 3, i16 20)
  call void @label(i16 114)
  %e = call i16 @loop_restore(i16 6)
  call void @label(i16 107)
  %f = call i16 @loop_keep(i16 4)
  call i16 @putchar(i16 10)
  %x1 = add i16 %a, %c
  %x2 = add i16 %x1, %d
  %x3 = add i16 %x2, %e
  %x4 = add i16 %x3, %f
  %st = and i16 %x4, 127
  ret i16 %st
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

; The reference run. Checked by hand: fill's sums (10 + 13 + ... + 25 = 105;
; 13 bytes from 250 in steps of 3, wrapping, 668, plus the tag 100), fill7's
; weighted sums (11 + 44 + 99 + 176 + 275 = 605, 1 + 4 + 9 + 16 + 25 = 55) and
; the words it stores (200 for 18, 29, 40, 51, 62); the rest by lli-16.
; CHECK: c:0069 0069 0006 19 0000 {{$}}
; CHECK-NEXT: b:0000 {{$}}
; CHECK-NEXT: v:0300 029c 000d 64 0000 0069 0005 0001 64 0000 {{$}}
; CHECK-NEXT: t:0046 0775 025d 0037 0046 0774 00c8 003c 0009 0001 4d 000c 10db 025d 0037 000c 10da 00b4 0073 0014 0001 4d {{$}}
; CHECK-NEXT: r:7568 0005 {{$}}
; CHECK-NEXT: k:02f4 {{$}}
; CHECK-NEXT: status 85
