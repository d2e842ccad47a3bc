; Multiplication with overflow (llvm.[su]mul.with.overflow on 16 and 32
; bits) over a table of edge values, and a 32-bit unsigned division in a
; function with a frame pointer (RL78_S3 saves HL, the frame pointer, around
; DIVWU). Expected output from Debian's lli-16 on the same IR.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: diff %t.expected %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: diff %t.expected %t.s1O2
; RUN: %run-ir -O2 -mcpu=RL78_S2 %s > %t.s2O2; echo "status $?" >> %t.s2O2
; RUN: diff %t.expected %t.s2O2
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2

; The first pair: 0 * 0 has no overflow in any form.
; CHECK:      {{^}} 0000 0 0000 0 00000000 0 00000000 0
; The frame-pointer function: 0xFFFFFFFF / 7 and % 7, then / 0x10000; then
; 0xFFFFFFFF / 0x10000, % 0x10000 and / 0x10000.
; CHECK:      div: 24924924 00000003 0000FFFF 0000FFFF 0000FFFF 0000FFFF
; CHECK-NEXT: status 0

target triple = "rl78"

declare i16 @putchar(i16)
declare {i16, i1} @llvm.umul.with.overflow.i16(i16, i16)
declare {i16, i1} @llvm.smul.with.overflow.i16(i16, i16)
declare {i32, i1} @llvm.umul.with.overflow.i32(i32, i32)
declare {i32, i1} @llvm.smul.with.overflow.i32(i32, i32)

@w = internal constant [9 x i16] [i16 0, i16 1, i16 -1, i16 2, i16 255, i16 256, i16 32767, i16 -32768, i16 181]
@l = internal constant [9 x i32] [i32 0, i32 1, i32 -1, i32 65535, i32 65536, i32 2147483647, i32 -2147483648, i32 46341, i32 -46341]

define internal void @mulo16(i16 %a, i16 %b) noinline {
  %u = call {i16, i1} @llvm.umul.with.overflow.i16(i16 %a, i16 %b)
  %uv = extractvalue {i16, i1} %u, 0
  %uo = extractvalue {i16, i1} %u, 1
  call void @p16(i16 %uv)
  call void @pbit(i1 %uo)
  %s = call {i16, i1} @llvm.smul.with.overflow.i16(i16 %a, i16 %b)
  %sv = extractvalue {i16, i1} %s, 0
  %so = extractvalue {i16, i1} %s, 1
  call void @p16(i16 %sv)
  call void @pbit(i1 %so)
  ret void
}

define internal void @mulo32(i32 %a, i32 %b) noinline {
  %u = call {i32, i1} @llvm.umul.with.overflow.i32(i32 %a, i32 %b)
  %uv = extractvalue {i32, i1} %u, 0
  %uo = extractvalue {i32, i1} %u, 1
  call void @p32(i32 %uv)
  call void @pbit(i1 %uo)
  %s = call {i32, i1} @llvm.smul.with.overflow.i32(i32 %a, i32 %b)
  %sv = extractvalue {i32, i1} %s, 0
  %so = extractvalue {i32, i1} %s, 1
  call void @p32(i32 %sv)
  call void @pbit(i1 %so)
  ret void
}

; A dynamic allocation gives the function a frame pointer.
define internal void @divfp(i32 %a, i32 %b, i16 %n) noinline {
  %buf = alloca i32, i16 %n
  store i32 %a, ptr %buf
  %x = load volatile i32, ptr %buf
  %q = udiv i32 %x, %b
  %r = urem i32 %x, %b
  call void @p32(i32 %q)
  call void @p32(i32 %r)
  %y = load volatile i32, ptr %buf
  %q2 = udiv i32 %y, 65536
  call void @p32(i32 %q2)
  ret void
}

define i16 @main() {
entry:
  br label %outer
outer:
  %i = phi i16 [ 0, %entry ], [ %i1, %outer.next ]
  br label %inner
inner:
  %j = phi i16 [ 0, %outer ], [ %j1, %inner ]
  %pa = getelementptr [9 x i16], ptr @w, i16 0, i16 %i
  %a = load i16, ptr %pa
  %pb = getelementptr [9 x i16], ptr @w, i16 0, i16 %j
  %b = load i16, ptr %pb
  call void @mulo16(i16 %a, i16 %b)
  %pla = getelementptr [9 x i32], ptr @l, i16 0, i16 %i
  %la = load i32, ptr %pla
  %plb = getelementptr [9 x i32], ptr @l, i16 0, i16 %j
  %lb = load i32, ptr %plb
  call void @mulo32(i32 %la, i32 %lb)
  call i16 @putchar(i16 10)
  %j1 = add i16 %j, 1
  %jd = icmp eq i16 %j1, 9
  br i1 %jd, label %outer.next, label %inner
outer.next:
  %i1 = add i16 %i, 1
  %id = icmp eq i16 %i1, 9
  br i1 %id, label %div, label %outer
div:
  call i16 @putchar(i16 100)
  call i16 @putchar(i16 105)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 58)
  call void @divfp(i32 -1, i32 7, i16 3)
  call void @divfp(i32 -1, i32 65536, i16 1)
  call i16 @putchar(i16 10)
  ret i16 0
}

define internal void @digit(i16 %d) noinline {
  %small = icmp ult i16 %d, 10
  %a = add i16 %d, 48
  %b = add i16 %d, 55
  %c = select i1 %small, i16 %a, i16 %b
  call i16 @putchar(i16 %c)
  ret void
}

define internal void @hex16(i16 %v) noinline {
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

define internal void @p16(i16 %v) noinline {
  call i16 @putchar(i16 32)
  call void @hex16(i16 %v)
  ret void
}

define internal void @p32(i32 %v) noinline {
  call i16 @putchar(i16 32)
  %h = lshr i32 %v, 16
  %h16 = trunc i32 %h to i16
  call void @hex16(i16 %h16)
  %l16 = trunc i32 %v to i16
  call void @hex16(i16 %l16)
  ret void
}

define internal void @pbit(i1 %b) noinline {
  call i16 @putchar(i16 32)
  %w = zext i1 %b to i16
  call void @digit(i16 %w)
  ret void
}
