; A word AND with a zero-extended byte, and a word OR or XOR of values whose
; high bytes are zero, are byte operations in A: the high byte of the result
; is cleared, not computed, and a test of such a result against zero is a
; byte test. The results are checked against lli-16 running the same IR, on
; RL78_S1 and RL78_S3 at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S1 %s | diff %t.expected -
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -

; DATA: 0034 0000 00ff 0012
; DATA-NEXT: 007f 00f5 0080 00ff
; DATA-NEXT: 005b 0000 00a5 007f
; DATA-NEXT: 1 0 1 0 1 1 0 0

target datalayout = "e-m:e-p:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"

; CHECK-LABEL: _and_zext:
; CHECK:         and a, c
; CHECK-NEXT:    mov x, a
; CHECK-NEXT:    clrb a
; CHECK-NEXT:    ret
define i16 @and_zext(i8 %a, i16 %b) noinline {
  %z = zext i8 %a to i16
  %r = and i16 %b, %z
  ret i16 %r
}

; CHECK-LABEL: _or_low:
; CHECK:         shrw ax, 9
; CHECK-NEXT:    mov a, c
; CHECK-NEXT:    or a, x
; CHECK-NEXT:    mov x, a
; CHECK-NEXT:    clrb a
; CHECK-NEXT:    ret
define i16 @or_low(i8 %a, i16 %b) noinline {
  %z = zext i8 %a to i16
  %m = lshr i16 %b, 9
  %r = or i16 %z, %m
  ret i16 %r
}

; CHECK-LABEL: _xor_low:
; CHECK:         shrw ax, 8
; CHECK-NEXT:    mov a, x
; CHECK-NEXT:    xor a, c
; CHECK-NEXT:    mov x, a
; CHECK-NEXT:    clrb a
; CHECK-NEXT:    ret
define i16 @xor_low(i8 %a, i16 %b) noinline {
  %z = zext i8 %a to i16
  %m = lshr i16 %b, 8
  %r = xor i16 %m, %z
  ret i16 %r
}

; The bit test of a byte against a word mask.
; CHECK-LABEL: _bit_set:
; CHECK-NOT:     xch
; CHECK:         and a, #1
; CHECK-NEXT:    ret
define i8 @bit_set(i8 %t, i16 %k) noinline {
  %z = zext i8 %t to i16
  %bit = shl i16 1, %k
  %m = and i16 %bit, %z
  %c = icmp ne i16 %m, 0
  %r = zext i1 %c to i8
  ret i8 %r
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

define void @bit(i8 %v) {
  %z = zext i8 %v to i16
  %c = add i16 %z, 48
  call i16 @putchar(i16 %c)
  call i16 @putchar(i16 32)
  ret void
}

define i16 @main() {
  %a1 = call i16 @and_zext(i8 u0x34, i16 u0xff7f)
  call void @hex16(i16 %a1)
  %a2 = call i16 @and_zext(i8 u0x80, i16 u0x807f)
  call void @hex16(i16 %a2)
  %a3 = call i16 @and_zext(i8 u0xff, i16 u0xffff)
  call void @hex16(i16 %a3)
  %a4 = call i16 @and_zext(i8 u0x12, i16 u0x1212)
  call void @hex16(i16 %a4)
  call i16 @putchar(i16 10)
  %o1 = call i16 @or_low(i8 u0x00, i16 u0xfe00)
  call void @hex16(i16 %o1)
  %o2 = call i16 @or_low(i8 u0xf0, i16 u0x0a00)
  call void @hex16(i16 %o2)
  %o3 = call i16 @or_low(i8 u0x80, i16 u0x01ff)
  call void @hex16(i16 %o3)
  %o4 = call i16 @or_low(i8 u0x80, i16 u0xffff)
  call void @hex16(i16 %o4)
  call i16 @putchar(i16 10)
  %x1 = call i16 @xor_low(i8 u0x6d, i16 u0x3600)
  call void @hex16(i16 %x1)
  %x2 = call i16 @xor_low(i8 u0xff, i16 u0xffff)
  call void @hex16(i16 %x2)
  %x3 = call i16 @xor_low(i8 u0xa5, i16 u0x00ff)
  call void @hex16(i16 %x3)
  %x4 = call i16 @xor_low(i8 u0x80, i16 u0xff12)
  call void @hex16(i16 %x4)
  call i16 @putchar(i16 10)
  %b1 = call i8 @bit_set(i8 u0x81, i16 0)
  call void @bit(i8 %b1)
  %b2 = call i8 @bit_set(i8 u0x81, i16 1)
  call void @bit(i8 %b2)
  %b3 = call i8 @bit_set(i8 u0x81, i16 7)
  call void @bit(i8 %b3)
  %b4 = call i8 @bit_set(i8 u0xff, i16 8)
  call void @bit(i8 %b4)
  %b5 = call i8 @bit_set(i8 u0x40, i16 6)
  call void @bit(i8 %b5)
  %b6 = call i8 @bit_set(i8 u0x7f, i16 3)
  call void @bit(i8 %b6)
  %b7 = call i8 @bit_set(i8 u0x7f, i16 15)
  call void @bit(i8 %b7)
  %b8 = call i8 @bit_set(i8 0, i16 2)
  call void @bit(i8 %b8)
  call i16 @putchar(i16 10)
  ret i16 0
}
