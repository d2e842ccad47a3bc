; A word OR, XOR or AND where one operand has a byte known to be zero is a
; pair of bytes: the byte that the other operand gives unchanged is not
; operated on, two bytes joined into a word (lo | hi << 8) take no operation
; at all, and a byte ORed or XORed into a word leaves its high byte alone.
; The results are checked against lli-16 running the same IR, on RL78_S1 and
; RL78_S3 at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -

; DATA: 3412 ff80 0001 8000
; DATA-NEXT: 1235 ffaa 00ff 7e81
; DATA-NEXT: 1274 ff55 0000 8000
; DATA-NEXT: 3400 8000 0000 a000

target datalayout = "e-m:e-p:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"

@bytes = global [8 x i8] c"\12\34\80\FF\01\00\00\80"

; CHECK-LABEL: _join:
; CHECK-NOT:     shlw
; CHECK-NOT:     or
; CHECK:         ret
define i16 @join(ptr %p) noinline {
  %lo = load i8, ptr %p
  %q = getelementptr i8, ptr %p, i16 1
  %hi = load i8, ptr %q
  %zl = zext i8 %lo to i16
  %zh = zext i8 %hi to i16
  %sh = shl i16 %zh, 8
  %r = or i16 %zl, %sh
  ret i16 %r
}

; CHECK-LABEL: _or_byte:
; CHECK:         or a,
; CHECK-NOT:     or
; CHECK:         ret
define i16 @or_byte(i16 %w, i8 %b) noinline {
  %z = zext i8 %b to i16
  %r = or i16 %w, %z
  ret i16 %r
}

; CHECK-LABEL: _xor_byte:
; CHECK:         xor a,
; CHECK-NOT:     xor
; CHECK:         ret
define i16 @xor_byte(i16 %w, i8 %b) noinline {
  %z = zext i8 %b to i16
  %r = xor i16 %z, %w
  ret i16 %r
}

; The low byte of the result is zero: only the high bytes are ANDed.
; CHECK-LABEL: _and_high:
; CHECK:         and a,
; CHECK-NOT:     and
; CHECK:         ret
define i16 @and_high(i16 %w, i8 %b) noinline {
  %z = zext i8 %b to i16
  %sh = shl i16 %z, 8
  %r = and i16 %w, %sh
  ret i16 %r
}

declare i16 @putchar(i16)

define void @nibble(i16 %v) {
  %m = and i16 %v, 15
  %lt = icmp ult i16 %m, 10
  %a = add i16 %m, 48
  %b = add i16 %m, 87
  %c = select i1 %lt, i16 %a, i16 %b
  call i16 @putchar(i16 %c)
  ret void
}

define void @hex16(i16 %v) {
  %n3 = lshr i16 %v, 12
  call void @nibble(i16 %n3)
  %n2 = lshr i16 %v, 8
  call void @nibble(i16 %n2)
  %n1 = lshr i16 %v, 4
  call void @nibble(i16 %n1)
  call void @nibble(i16 %v)
  call i16 @putchar(i16 32)
  ret void
}

define i16 @main() {
  %j1 = call i16 @join(ptr @bytes)
  call void @hex16(i16 %j1)
  %p2 = getelementptr i8, ptr @bytes, i16 2
  %j2 = call i16 @join(ptr %p2)
  call void @hex16(i16 %j2)
  %p4 = getelementptr i8, ptr @bytes, i16 4
  %j3 = call i16 @join(ptr %p4)
  call void @hex16(i16 %j3)
  %p6 = getelementptr i8, ptr @bytes, i16 6
  %j4 = call i16 @join(ptr %p6)
  call void @hex16(i16 %j4)
  call i16 @putchar(i16 10)
  %o1 = call i16 @or_byte(i16 u0x1234, i8 u0x01)
  call void @hex16(i16 %o1)
  %o2 = call i16 @or_byte(i16 u0xff00, i8 u0xaa)
  call void @hex16(i16 %o2)
  %o3 = call i16 @or_byte(i16 u0x00f0, i8 u0x0f)
  call void @hex16(i16 %o3)
  %o4 = call i16 @or_byte(i16 u0x7e80, i8 u0x01)
  call void @hex16(i16 %o4)
  call i16 @putchar(i16 10)
  %x1 = call i16 @xor_byte(i16 u0x1234, i8 u0x40)
  call void @hex16(i16 %x1)
  %x2 = call i16 @xor_byte(i16 u0xffaa, i8 u0xff)
  call void @hex16(i16 %x2)
  %x3 = call i16 @xor_byte(i16 u0x00ff, i8 u0xff)
  call void @hex16(i16 %x3)
  %x4 = call i16 @xor_byte(i16 u0x807f, i8 u0x7f)
  call void @hex16(i16 %x4)
  call i16 @putchar(i16 10)
  %a1 = call i16 @and_high(i16 u0x34ff, i8 u0xff)
  call void @hex16(i16 %a1)
  %a2 = call i16 @and_high(i16 u0xffff, i8 u0x80)
  call void @hex16(i16 %a2)
  %a3 = call i16 @and_high(i16 u0x00ff, i8 u0xff)
  call void @hex16(i16 %a3)
  %a4 = call i16 @and_high(i16 u0xa5a5, i8 u0xf0)
  call void @hex16(i16 %a4)
  call i16 @putchar(i16 10)
  ret i16 0
}
