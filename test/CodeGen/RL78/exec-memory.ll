; Execution of memory accesses on rl78-sim: initialised globals (.data) and
; zero-initialised ones (.bss) read before and after being changed;
; read-modify-write of globals (increments, decrements, additions, bit
; operations; bytes and words); global and local arrays of records with byte
; and word fields; a packed record with unaligned i16 fields; locals of more
; than 256 bytes indexed dynamically. main's status is a counter in memory.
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

%rec = type { i8, i16, i8, i16 }
%packed = type <{ i8, i16, i8, i16 }>

; Initialised data and zero-initialised data.
@d16 = internal global i16 4660
@d8 = internal global i8 -85
@darr = internal global [6 x i16] [i16 1, i16 -1, i16 256, i16 32767, i16 -32768, i16 4660]
@drec = internal global %rec { i8 17, i16 8738, i8 51, i16 17476 }
@dpk = internal global %packed <{ i8 -1, i16 -21555, i8 1, i16 4660 }>
@z16 = internal global i16 0
@z8 = internal global i8 0
@zarr = internal global [20 x i16] zeroinitializer
@zrecs = internal global [4 x %rec] zeroinitializer
@zpk = internal global [3 x %packed] zeroinitializer
@cnt8 = internal global i8 0
@cnt16 = internal global i16 0

define internal void @show_globals() noinline {
  %a = load i16, ptr @d16
  call void @p16(i16 %a)
  %b = load i8, ptr @d8
  call void @p8(i8 %b)
  %c = load i16, ptr @z16
  call void @p16(i16 %c)
  %d = load i8, ptr @z8
  call void @p8(i8 %d)
  ret void
}

define internal void @show_rec(ptr %r) noinline {
  %f0 = load i8, ptr %r
  call void @p8(i8 %f0)
  %p1 = getelementptr %rec, ptr %r, i16 0, i32 1
  %f1 = load i16, ptr %p1
  call void @p16(i16 %f1)
  %p2 = getelementptr %rec, ptr %r, i16 0, i32 2
  %f2 = load i8, ptr %p2
  call void @p8(i8 %f2)
  %p3 = getelementptr %rec, ptr %r, i16 0, i32 3
  %f3 = load i16, ptr %p3
  call void @p16(i16 %f3)
  ret void
}

define internal void @show_packed(ptr %r) noinline {
  %f0 = load i8, ptr %r, align 1
  call void @p8(i8 %f0)
  %p1 = getelementptr %packed, ptr %r, i16 0, i32 1
  %f1 = load i16, ptr %p1, align 1
  call void @p16(i16 %f1)
  %p2 = getelementptr %packed, ptr %r, i16 0, i32 2
  %f2 = load i8, ptr %p2, align 1
  call void @p8(i8 %f2)
  %p3 = getelementptr %packed, ptr %r, i16 0, i32 3
  %f3 = load i16, ptr %p3, align 1
  call void @p16(i16 %f3)
  ret void
}

; Fills a record from four values.
define internal void @set_rec(ptr %r, i8 %a, i16 %b, i8 %c, i16 %d) noinline {
  store i8 %a, ptr %r
  %p1 = getelementptr %rec, ptr %r, i16 0, i32 1
  store i16 %b, ptr %p1
  %p2 = getelementptr %rec, ptr %r, i16 0, i32 2
  store i8 %c, ptr %p2
  %p3 = getelementptr %rec, ptr %r, i16 0, i32 3
  store i16 %d, ptr %p3
  ret void
}

; The unaligned i16 field of element i of a packed array, read-modify-write.
define internal void @bump_packed(ptr %base, i16 %i, i16 %by) noinline {
  %p = getelementptr [3 x %packed], ptr %base, i16 0, i16 %i, i32 1
  %v = load i16, ptr %p, align 1
  %v1 = add i16 %v, %by
  store i16 %v1, ptr %p, align 1
  %q = getelementptr [3 x %packed], ptr %base, i16 0, i16 %i, i32 3
  %w = load i16, ptr %q, align 1
  %w1 = xor i16 %w, %v1
  store i16 %w1, ptr %q, align 1
  ret void
}

; Locals of more than 256 bytes: a 400-byte word array and a 300-byte byte
; array, filled and read back through dynamic indices; the scalars after
; them sit beyond 256 bytes of the stack pointer.
define internal i16 @big_locals(i16 %seed, i16 %k) noinline {
entry:
  %s = alloca i16
  %words = alloca [200 x i16]
  %bytes = alloca [300 x i8]
  %t = alloca i8
  store i16 %seed, ptr %s
  store i8 7, ptr %t
  br label %fill
fill:
  %i = phi i16 [ 0, %entry ], [ %i.next, %fill ]
  %pw = getelementptr [200 x i16], ptr %words, i16 0, i16 %i
  %v0 = mul i16 %i, 257
  %v = xor i16 %v0, %seed
  store i16 %v, ptr %pw
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, 200
  br i1 %more, label %fill, label %fillb
fillb:
  %j = phi i16 [ 0, %fill ], [ %j.next, %fillb ]
  %pb = getelementptr [300 x i8], ptr %bytes, i16 0, i16 %j
  %jb = trunc i16 %j to i8
  %b = mul i8 %jb, 3
  store i8 %b, ptr %pb
  %j.next = add i16 %j, 1
  %moreb = icmp ult i16 %j.next, 300
  br i1 %moreb, label %fillb, label %sum
sum:
  ; Backwards over both arrays, a rotating hash.
  %n = phi i16 [ 199, %fillb ], [ %n.next, %sum ]
  %h = phi i16 [ 0, %fillb ], [ %h.next, %sum ]
  %qw = getelementptr [200 x i16], ptr %words, i16 0, i16 %n
  %w = load i16, ptr %qw
  %nb = add i16 %n, 100
  %qb = getelementptr [300 x i8], ptr %bytes, i16 0, i16 %nb
  %bb = load i8, ptr %qb
  %bw = zext i8 %bb to i16
  %h1 = mul i16 %h, 5
  %h2 = add i16 %h1, %w
  %h.next = xor i16 %h2, %bw
  %n.next = sub i16 %n, 1
  %done = icmp eq i16 %n, 0
  br i1 %done, label %out, label %sum
out:
  ; Elements picked by the caller's index, and the scalars.
  %kw = getelementptr [200 x i16], ptr %words, i16 0, i16 %k
  %x = load i16, ptr %kw
  %kb2 = add i16 %k, 100
  %kb = getelementptr [300 x i8], ptr %bytes, i16 0, i16 %kb2
  %y = load i8, ptr %kb
  %yw = zext i8 %y to i16
  %sv = load i16, ptr %s
  %tv = load i8, ptr %t
  %tw = zext i8 %tv to i16
  call void @p16(i16 %x)
  call void @p16(i16 %yw)
  call void @p16(i16 %sv)
  call void @p16(i16 %tw)
  ret i16 %h.next
}

; A local array of records, indexed dynamically.
define internal i16 @local_recs(i16 %n) noinline {
entry:
  %rs = alloca [5 x %rec]
  br label %fill
fill:
  %i = phi i16 [ 0, %entry ], [ %i.next, %fill ]
  %r = getelementptr [5 x %rec], ptr %rs, i16 0, i16 %i
  %i8 = trunc i16 %i to i8
  %a = add i8 %i8, 100
  %b = mul i16 %i, -1000
  %c = sub i8 0, %i8
  %d = add i16 %b, %n
  call void @set_rec(ptr %r, i8 %a, i16 %b, i8 %c, i16 %d)
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, 5
  br i1 %more, label %fill, label %show
show:
  %r3 = getelementptr [5 x %rec], ptr %rs, i16 0, i16 3
  call void @show_rec(ptr %r3)
  %pk = getelementptr [5 x %rec], ptr %rs, i16 0, i16 %n, i32 3
  %v = load i16, ptr %pk
  ret i16 %v
}

; Read-modify-write of globals: increments, decrements, additions and bit
; operations in memory.
define internal void @rmw(i16 %times) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %a = load i8, ptr @cnt8
  %a1 = add i8 %a, 1
  store i8 %a1, ptr @cnt8
  %b = load i16, ptr @cnt16
  %b1 = add i16 %b, 1
  store i16 %b1, ptr @cnt16
  %c = load i8, ptr @z8
  %c1 = add i8 %c, -1
  store i8 %c1, ptr @z8
  %d = load i16, ptr @z16
  %d1 = sub i16 %d, 1
  store i16 %d1, ptr @z16
  %e = load i16, ptr @d16
  %e1 = add i16 %e, 4369
  store i16 %e1, ptr @d16
  %f = load i8, ptr @d8
  %f1 = add i8 %f, 37
  store i8 %f1, ptr @d8
  %pz = getelementptr [20 x i16], ptr @zarr, i16 0, i16 %i
  %g = load i16, ptr %pz
  %g1 = add i16 %g, %i
  store i16 %g1, ptr %pz
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %times
  br i1 %more, label %loop, label %bits
bits:
  %p = load i8, ptr @drec
  %p1 = or i8 %p, -128
  store i8 %p1, ptr @drec
  %q = load i8, ptr @dpk
  %q1 = and i8 %q, -3
  store i8 %q1, ptr @dpk
  %r = load i16, ptr @darr
  %r1 = xor i16 %r, 255
  store i16 %r1, ptr @darr
  %pa = getelementptr [6 x i16], ptr @darr, i16 0, i16 5
  %s = load i16, ptr %pa
  %s1 = shl i16 %s, 1
  store i16 %s1, ptr %pa
  ret void
}

define internal void @show_words(ptr %a, i16 %n) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %p = getelementptr i16, ptr %a, i16 %i
  %v = load i16, ptr %p
  call void @p16(i16 %v)
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  ret void
}

define i16 @main() {
entry:
  %lp = alloca %packed, align 1
  call void @label(i16 103)
  call void @show_globals()
  call void @show_words(ptr @darr, i16 6)
  call void @show_rec(ptr @drec)
  call void @show_packed(ptr @dpk)
  call void @show_words(ptr @zarr, i16 3)
  %zr = getelementptr [4 x %rec], ptr @zrecs, i16 0, i16 3
  call void @show_rec(ptr %zr)

  call void @label(i16 119)
  call void @rmw(i16 20)
  call void @show_globals()
  %c8 = load i8, ptr @cnt8
  call void @p8(i8 %c8)
  %c16 = load i16, ptr @cnt16
  call void @p16(i16 %c16)
  call void @show_words(ptr @zarr, i16 20)
  call void @label(i16 87)
  call void @rmw(i16 3)
  call void @show_globals()
  call void @show_words(ptr @darr, i16 6)
  call void @show_rec(ptr @drec)
  call void @show_packed(ptr @dpk)

  call void @label(i16 115)
  %r1 = getelementptr [4 x %rec], ptr @zrecs, i16 0, i16 1
  call void @set_rec(ptr %r1, i8 -1, i16 -2, i8 -3, i16 -4)
  %r2 = getelementptr [4 x %rec], ptr @zrecs, i16 0, i16 2
  call void @set_rec(ptr %r2, i8 1, i16 2, i8 3, i16 4)
  %r0 = getelementptr [4 x %rec], ptr @zrecs, i16 0, i16 0
  call void @show_rec(ptr %r0)
  call void @show_rec(ptr %r1)
  call void @show_rec(ptr %r2)
  %lr = call i16 @local_recs(i16 4)
  call void @p16(i16 %lr)

  call void @label(i16 112)
  store i8 90, ptr %lp, align 1
  %lp1 = getelementptr %packed, ptr %lp, i16 0, i32 1
  store i16 -13570, ptr %lp1, align 1
  %lp2 = getelementptr %packed, ptr %lp, i16 0, i32 2
  store i8 -91, ptr %lp2, align 1
  %lp3 = getelementptr %packed, ptr %lp, i16 0, i32 3
  store i16 4097, ptr %lp3, align 1
  call void @show_packed(ptr %lp)
  call void @bump_packed(ptr @zpk, i16 1, i16 1000)
  call void @bump_packed(ptr @zpk, i16 2, i16 -1)
  call void @bump_packed(ptr @zpk, i16 1, i16 -3000)
  %pk0 = getelementptr [3 x %packed], ptr @zpk, i16 0, i16 0
  call void @show_packed(ptr %pk0)
  %pk1 = getelementptr [3 x %packed], ptr @zpk, i16 0, i16 1
  call void @show_packed(ptr %pk1)
  %pk2 = getelementptr [3 x %packed], ptr @zpk, i16 0, i16 2
  call void @show_packed(ptr %pk2)

  call void @label(i16 98)
  %h1 = call i16 @big_locals(i16 4660, i16 0)
  call void @p16(i16 %h1)
  %h2 = call i16 @big_locals(i16 -1, i16 199)
  call void @p16(i16 %h2)
  %h3 = call i16 @big_locals(i16 0, i16 130)
  call void @p16(i16 %h3)
  call i16 @putchar(i16 10)
  %st = load i8, ptr @cnt8
  %stw = zext i8 %st to i16
  ret i16 %stw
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

; The reference run, against values worked out separately (e.g. after 23
; passes d16 = 0x1234 + 23 * 0x1111, d8 = 0xab + 23 * 37; the 'b' line by a
; Python model of big_locals).
; CHECK: g:1234 ab 0000 00 0001 ffff 0100 7fff 8000 1234 11 2222 33 4444 ff abcd 01 1234 0000 0000 0000 00 0000 00 0000 {{$}}
; CHECK-NEXT: w:6788 8f ffec ec 14 0014 0000 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c 000d 000e 000f 0010 0011 0012 0013 {{$}}
; CHECK-NEXT: W:9abb fe ffe9 e9 0001 ffff 0100 7fff 8000 48d0 91 2222 33 4444 fd abcd 01 1234 {{$}}
; CHECK-NEXT: s:00 0000 00 0000 ff fffe fd fffc 01 0002 03 0004 67 f448 fd f44c f064 {{$}}
; CHECK-NEXT: p:5a cafe a5 1001 00 0000 00 0000 00 f830 00 fbd8 00 ffff 00 ffff {{$}}
; CHECK-NEXT: b:1234 002c 1234 0007 5c70 3838 0081 ffff 0007 2830 8282 00b2 0000 0007 5940 {{$}}
; CHECK-NEXT: status 23
