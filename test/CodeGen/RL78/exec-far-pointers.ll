; Far (address space 1) pointers on rl78-sim: loads and stores of every
; width through far pointers to RAM (above 0xF0000) and to read-only data in
; code flash, pointer arithmetic with constant and variable offsets,
; compares, a misaligned 16-bit member, and near -> far -> near round trips.
;
; The data values are checked against Debian's lli-16 running the same IR on
; the host. The address halves are the target's own: a near address widened
; to far has the high half 0x000F, read-only data in flash (at 0x02000 in the
; simulator's memory map) has the high half 0, RAM has 0x000F, and data
; placed above 64 KiB of flash has 0x0001.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.host; echo "status $?" >> %t.host
; RUN: FileCheck %s --check-prefix=DATA < %t.host
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s1O2
; RUN: %run-ir -O2 -mcpu=RL78_S2 %s > %t.s2O2; echo "status $?" >> %t.s2O2
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s2O2
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: FileCheck %s --check-prefixes=DATA,TARGET < %t.s3Os

; DATA:      flash sum: 0BBC
; DATA-NEXT: above 64KiB: EEAD 10
; DATA-NEXT: flash bytes: 61 7A
; DATA-NEXT: ram after stores: 1234 FFFF 0000 7FFF 8000
; DATA-NEXT: i32 roundtrip: 89AB CDEF
; DATA-NEXT: i8 stores: 11 22 33 44
; DATA-NEXT: compares: 0001 0000 0001 0001
; DATA-NEXT: packed: BEEF 5A5A
; DATA-NEXT: near roundtrip: 4321 4321
; TARGET-NEXT: halves: 000F 0000 000F 0001
; DATA:      status 0

target triple = "rl78"

declare i16 @putchar(i16)

@flash = addrspace(1) constant [6 x i16] [i16 256, i16 512, i16 768, i16 1024, i16 444, i16 0]
@flashbytes = addrspace(1) constant [4 x i8] c"az!?"
; 64 KiB of padding put the next constant above 0x10000 in flash, where only
; an ES of 1 reaches it.
@pad = addrspace(1) constant [65536 x i8] zeroinitializer, section ".frodata.0"
@high = addrspace(1) constant [3 x i16] [i16 -8531, i16 4097, i16 -1], section ".frodata.1"
@ram = addrspace(1) global [5 x i16] zeroinitializer
@ram32 = addrspace(1) global i32 0
@ram8 = addrspace(1) global [4 x i8] zeroinitializer
@packed = addrspace(1) global <{ i8, i16, i8, i16 }> zeroinitializer
@near = global i16 17185

; Sums N words through a far pointer, stepping the pointer itself.
define internal i16 @sum(ptr addrspace(1) %p, i16 %n) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i1, %loop ]
  %s = phi i16 [ 0, %entry ], [ %s1, %loop ]
  %q = phi ptr addrspace(1) [ %p, %entry ], [ %q1, %loop ]
  %v = load i16, ptr addrspace(1) %q
  %s1 = add i16 %s, %v
  %q1 = getelementptr i16, ptr addrspace(1) %q, i16 1
  %i1 = add i16 %i, 1
  %done = icmp eq i16 %i1, %n
  br i1 %done, label %exit, label %loop
exit:
  ret i16 %s1
}

define internal i8 @byte_at(ptr addrspace(1) %p, i16 %i) noinline {
  %q = getelementptr i8, ptr addrspace(1) %p, i16 %i
  %v = load i8, ptr addrspace(1) %q
  ret i8 %v
}

define internal void @store_at(ptr addrspace(1) %p, i16 %i, i16 %v) noinline {
  %q = getelementptr i16, ptr addrspace(1) %p, i16 %i
  store i16 %v, ptr addrspace(1) %q
  ret void
}

define internal void @store8(ptr addrspace(1) %p, i8 %a, i8 %b, i8 %c, i8 %d) noinline {
  store i8 %a, ptr addrspace(1) %p
  %p1 = getelementptr i8, ptr addrspace(1) %p, i16 1
  store i8 %b, ptr addrspace(1) %p1
  %p2 = getelementptr i8, ptr addrspace(1) %p, i16 2
  store i8 %c, ptr addrspace(1) %p2
  %p3 = getelementptr i8, ptr addrspace(1) %p, i16 3
  store i8 %d, ptr addrspace(1) %p3
  ret void
}

define internal void @store32(ptr addrspace(1) %p, i32 %v) noinline {
  store i32 %v, ptr addrspace(1) %p
  ret void
}

define internal i32 @load32(ptr addrspace(1) %p) noinline {
  %v = load i32, ptr addrspace(1) %p
  ret i32 %v
}

define internal i16 @ult(ptr addrspace(1) %a, ptr addrspace(1) %b) noinline {
  %c = icmp ult ptr addrspace(1) %a, %b
  %r = zext i1 %c to i16
  ret i16 %r
}

define internal i16 @eq(ptr addrspace(1) %a, ptr addrspace(1) %b) noinline {
  %c = icmp eq ptr addrspace(1) %a, %b
  %r = zext i1 %c to i16
  ret i16 %r
}

; Misaligned 16-bit members of a packed structure behind a far pointer.
define internal void @packed_store(ptr addrspace(1) %p, i16 %a, i16 %b) noinline {
  %m1 = getelementptr <{ i8, i16, i8, i16 }>, ptr addrspace(1) %p, i16 0, i32 1
  store i16 %a, ptr addrspace(1) %m1, align 1
  %m3 = getelementptr <{ i8, i16, i8, i16 }>, ptr addrspace(1) %p, i16 0, i32 3
  store i16 %b, ptr addrspace(1) %m3, align 1
  ret void
}

define internal i16 @packed_load(ptr addrspace(1) %p, i16 %off) noinline {
  %m = getelementptr i8, ptr addrspace(1) %p, i16 %off
  %v = load i16, ptr addrspace(1) %m, align 1
  ret i16 %v
}

define internal ptr addrspace(1) @widen(ptr %p) noinline {
  %q = addrspacecast ptr %p to ptr addrspace(1)
  ret ptr addrspace(1) %q
}

define internal ptr @narrow(ptr addrspace(1) %p) noinline {
  %q = addrspacecast ptr addrspace(1) %p to ptr
  ret ptr %q
}

define internal i16 @high_half(ptr addrspace(1) %p) noinline {
  %i = ptrtoint ptr addrspace(1) %p to i32
  %h = lshr i32 %i, 16
  %r = trunc i32 %h to i16
  ret i16 %r
}

define i16 @main() {
  call void @label(ptr @s_flashsum)
  %s = call i16 @sum(ptr addrspace(1) @flash, i16 5)
  call void @p16(i16 %s)

  call void @label(ptr @s_high)
  %hs = call i16 @sum(ptr addrspace(1) @high, i16 3)
  call void @p16(i16 %hs)
  %hb = call i8 @byte_at(ptr addrspace(1) @high, i16 3)
  call void @p8(i8 %hb)

  call void @label(ptr @s_flashbytes)
  %b0 = call i8 @byte_at(ptr addrspace(1) @flashbytes, i16 0)
  call void @p8(i8 %b0)
  %b1 = call i8 @byte_at(ptr addrspace(1) @flashbytes, i16 1)
  call void @p8(i8 %b1)

  call void @label(ptr @s_ram)
  call void @store_at(ptr addrspace(1) @ram, i16 0, i16 4660)
  call void @store_at(ptr addrspace(1) @ram, i16 1, i16 -1)
  call void @store_at(ptr addrspace(1) @ram, i16 3, i16 32767)
  call void @store_at(ptr addrspace(1) @ram, i16 4, i16 -32768)
  %r0 = load i16, ptr addrspace(1) @ram
  call void @p16(i16 %r0)
  %r1 = load i16, ptr addrspace(1) getelementptr ([5 x i16], ptr addrspace(1) @ram, i16 0, i16 1)
  call void @p16(i16 %r1)
  %r2 = load i16, ptr addrspace(1) getelementptr ([5 x i16], ptr addrspace(1) @ram, i16 0, i16 2)
  call void @p16(i16 %r2)
  %r3 = load i16, ptr addrspace(1) getelementptr ([5 x i16], ptr addrspace(1) @ram, i16 0, i16 3)
  call void @p16(i16 %r3)
  %r4 = load i16, ptr addrspace(1) getelementptr ([5 x i16], ptr addrspace(1) @ram, i16 0, i16 4)
  call void @p16(i16 %r4)

  call void @label(ptr @s_i32)
  call void @store32(ptr addrspace(1) @ram32, i32 -1985229329)
  %w = call i32 @load32(ptr addrspace(1) @ram32)
  %wh = lshr i32 %w, 16
  %wh16 = trunc i32 %wh to i16
  call void @p16(i16 %wh16)
  %wl16 = trunc i32 %w to i16
  call void @p16(i16 %wl16)

  call void @label(ptr @s_i8)
  call void @store8(ptr addrspace(1) @ram8, i8 17, i8 34, i8 51, i8 68)
  %c0 = load i8, ptr addrspace(1) @ram8
  call void @p8(i8 %c0)
  %c1 = call i8 @byte_at(ptr addrspace(1) @ram8, i16 1)
  call void @p8(i8 %c1)
  %c2 = call i8 @byte_at(ptr addrspace(1) @ram8, i16 2)
  call void @p8(i8 %c2)
  %c3 = load i8, ptr addrspace(1) getelementptr ([4 x i8], ptr addrspace(1) @ram8, i16 0, i16 3)
  call void @p8(i8 %c3)

  call void @label(ptr @s_cmp)
  %a1 = getelementptr i16, ptr addrspace(1) @ram, i16 1
  %a3 = getelementptr i16, ptr addrspace(1) @ram, i16 3
  %k0 = call i16 @ult(ptr addrspace(1) %a1, ptr addrspace(1) %a3)
  call void @p16(i16 %k0)
  %k1 = call i16 @ult(ptr addrspace(1) %a3, ptr addrspace(1) %a1)
  call void @p16(i16 %k1)
  %k2 = call i16 @eq(ptr addrspace(1) %a3, ptr addrspace(1) %a3)
  call void @p16(i16 %k2)
  %nr = call ptr addrspace(1) @widen(ptr @near)
  %nn = call ptr @narrow(ptr addrspace(1) %nr)
  %k3 = icmp eq ptr %nn, @near
  %k3w = zext i1 %k3 to i16
  call void @p16(i16 %k3w)

  call void @label(ptr @s_packed)
  call void @packed_store(ptr addrspace(1) @packed, i16 -16657, i16 23130)
  %pk1 = call i16 @packed_load(ptr addrspace(1) @packed, i16 1)
  call void @p16(i16 %pk1)
  %pk3 = call i16 @packed_load(ptr addrspace(1) @packed, i16 4)
  call void @p16(i16 %pk3)

  call void @label(ptr @s_near)
  %nv = load i16, ptr addrspace(1) %nr
  call void @p16(i16 %nv)
  %nv2 = load i16, ptr %nn
  call void @p16(i16 %nv2)

  call void @label(ptr @s_halves)
  %h0 = call i16 @high_half(ptr addrspace(1) %nr)
  call void @p16(i16 %h0)
  %h1 = call i16 @high_half(ptr addrspace(1) @flash)
  call void @p16(i16 %h1)
  %h2 = call i16 @high_half(ptr addrspace(1) @ram)
  call void @p16(i16 %h2)
  %h3 = call i16 @high_half(ptr addrspace(1) @high)
  call void @p16(i16 %h3)

  call void @newline()
  ret i16 0
}

@s_flashsum = internal constant [10 x i8] c"flash sum\00"
@s_flashbytes = internal constant [12 x i8] c"flash bytes\00"
@s_ram = internal constant [17 x i8] c"ram after stores\00"
@s_i32 = internal constant [14 x i8] c"i32 roundtrip\00"
@s_i8 = internal constant [10 x i8] c"i8 stores\00"
@s_cmp = internal constant [9 x i8] c"compares\00"
@s_packed = internal constant [7 x i8] c"packed\00"
@s_near = internal constant [15 x i8] c"near roundtrip\00"
@s_high = internal constant [12 x i8] c"above 64KiB\00"
@s_halves = internal constant [7 x i8] c"halves\00"

define internal void @newline() noinline {
  call i16 @putchar(i16 10)
  ret void
}

; Starts a line: the label text and ": ".
define internal void @label(ptr %s) noinline {
entry:
  %first = load i8, ptr @started
  %nl = icmp ne i8 %first, 0
  br i1 %nl, label %newline, label %text
newline:
  call i16 @putchar(i16 10)
  br label %text
text:
  store i8 1, ptr @started
  br label %loop
loop:
  %p = phi ptr [ %s, %text ], [ %p1, %body ]
  %c = load i8, ptr %p
  %end = icmp eq i8 %c, 0
  br i1 %end, label %done, label %body
body:
  %cw = zext i8 %c to i16
  call i16 @putchar(i16 %cw)
  %p1 = getelementptr i8, ptr %p, i16 1
  br label %loop
done:
  call i16 @putchar(i16 58)
  ret void
}
@started = internal global i8 0

define internal void @digit(i16 %d) noinline {
  %small = icmp ult i16 %d, 10
  %a = add i16 %d, 48
  %b = add i16 %d, 55
  %c = select i1 %small, i16 %a, i16 %b
  call i16 @putchar(i16 %c)
  ret void
}

define internal void @p16(i16 %v) noinline {
  call i16 @putchar(i16 32)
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
  ret void
}

define internal void @p8(i8 %v) noinline {
  call i16 @putchar(i16 32)
  %w = zext i8 %v to i16
  %d1 = lshr i16 %w, 4
  call void @digit(i16 %d1)
  %d0 = and i16 %w, 15
  call void @digit(i16 %d0)
  ret void
}
