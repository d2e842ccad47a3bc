; Byte swaps of 16-bit values: llvm.bswap, and rotates by 8 that LLVM turns
; into byte swaps. The expected output comes from lli on the same IR, and
; the first value is also checked by hand (0x1234 swapped is 0x3412).
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --input-file=%t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -
; CHECK: 3412

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)
declare i16 @llvm.bswap.i16(i16)
declare i16 @llvm.fshl.i16(i16, i16, i16)

@digits = private constant [16 x i8] c"0123456789abcdef"

define void @hex(i16 %v) {
  %a = lshr i16 %v, 12
  call void @digit(i16 %a)
  %b0 = lshr i16 %v, 8
  %b = and i16 %b0, 15
  call void @digit(i16 %b)
  %c0 = lshr i16 %v, 4
  %c = and i16 %c0, 15
  call void @digit(i16 %c)
  %d = and i16 %v, 15
  call void @digit(i16 %d)
  call i16 @putchar(i16 10)
  ret void
}

define void @digit(i16 %n) {
  %p = getelementptr [16 x i8], ptr @digits, i16 0, i16 %n
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  ret void
}

define i16 @swap(i16 %x) noinline {
  %r = call i16 @llvm.bswap.i16(i16 %x)
  ret i16 %r
}

define i16 @rot8(i16 %x) noinline {
  %r = call i16 @llvm.fshl.i16(i16 %x, i16 %x, i16 8)
  ret i16 %r
}

define i16 @rot8_shifts(i16 %x) noinline {
  %h = shl i16 %x, 8
  %l = lshr i16 %x, 8
  %r = or i16 %h, %l
  ret i16 %r
}

define i16 @main() {
  %a = call i16 @swap(i16 u0x1234)
  call void @hex(i16 %a)
  %b = call i16 @swap(i16 u0xff00)
  call void @hex(i16 %b)
  %c = call i16 @rot8(i16 u0x8001)
  call void @hex(i16 %c)
  %d = call i16 @rot8_shifts(i16 u0xabcd)
  call void @hex(i16 %d)
  ret i16 0
}
