; A select on the sign of a byte or word (x < 0, x <= -1, x >= 0, x > -1)
; is an unsigned compare with the sign bit (CMP A,#80H or CMPW AX,#8000H),
; not a signed compare that corrects the carry with XOR1. The results are
; checked against lli-16 running the same IR, on RL78_S1, RL78_S2 and
; RL78_S3 at -O0, -O2 and -Os: '-' where x < 0 holds, '+' where it does not,
; for the bytes 0, 1, 127, -128, -1 and the words 0, 0xff, 0x7fff, -0x8000,
; -1.
; RUN: llc -mtriple=rl78 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S2 %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -

; DATA: lt8 +++-- le8 +++--
; DATA-NEXT: ge8 +++-- gt8 +++--
; DATA-NEXT: lt16 +++-- ge16 +++--
; DATA-NEXT: crc 0e 07 f9 fe 00

target datalayout = "e-m:e-p:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"

; CHECK-LABEL: _lt_i8:
; CHECK-NOT:     xor1
; CHECK:         cmp a, #-128
; CHECK-NOT:     xor1
; CHECK:         ret
define i8 @lt_i8(i8 %x) noinline {
  %c = icmp slt i8 %x, 0
  %r = select i1 %c, i8 45, i8 43
  ret i8 %r
}

; CHECK-LABEL: _le_m1_i8:
; CHECK-NOT:     xor1
; CHECK:         cmp a, #-128
; CHECK:         ret
define i8 @le_m1_i8(i8 %x) noinline {
  %c = icmp sle i8 %x, -1
  %r = select i1 %c, i8 45, i8 43
  ret i8 %r
}

; CHECK-LABEL: _ge_i8:
; CHECK-NOT:     xor1
; CHECK:         cmp a, #-128
; CHECK:         ret
define i8 @ge_i8(i8 %x) noinline {
  %c = icmp sge i8 %x, 0
  %r = select i1 %c, i8 43, i8 45
  ret i8 %r
}

; CHECK-LABEL: _gt_m1_i8:
; CHECK-NOT:     xor1
; CHECK:         cmp a, #-128
; CHECK:         ret
define i8 @gt_m1_i8(i8 %x) noinline {
  %c = icmp sgt i8 %x, -1
  %r = select i1 %c, i8 43, i8 45
  ret i8 %r
}

; CHECK-LABEL: _lt_i16:
; CHECK-NOT:     xor1
; CHECK:         cmpw ax, #-32768
; CHECK:         ret
define i8 @lt_i16(i16 %x) noinline {
  %c = icmp slt i16 %x, 0
  %r = select i1 %c, i8 45, i8 43
  ret i8 %r
}

; CHECK-LABEL: _ge_i16:
; CHECK-NOT:     xor1
; CHECK:         cmpw ax, #-32768
; CHECK:         ret
define i8 @ge_i16(i16 %x) noinline {
  %c = icmp sge i16 %x, 0
  %r = select i1 %c, i8 43, i8 45
  ret i8 %r
}

; One step of a CRC-8 with the polynomial 7.
; CHECK-LABEL: _crc_step:
; CHECK-NOT:     xor1
; CHECK:         ret
define i8 @crc_step(i8 %x) noinline {
  %s = shl i8 %x, 1
  %p = xor i8 %s, 7
  %c = icmp slt i8 %x, 0
  %r = select i1 %c, i8 %p, i8 %s
  ret i8 %r
}

declare i16 @putchar(i16)

define void @put(i8 %c) {
  %z = zext i8 %c to i16
  call i16 @putchar(i16 %z)
  ret void
}

define void @puts3(i8 %a, i8 %b, i8 %c) {
  call void @put(i8 %a)
  call void @put(i8 %b)
  call void @put(i8 %c)
  ret void
}

define void @hex8(i8 %v) {
  %h = lshr i8 %v, 4
  %l = and i8 %v, 15
  %hl = icmp ult i8 %h, 10
  %ha = add i8 %h, 48
  %hb = add i8 %h, 87
  %hc = select i1 %hl, i8 %ha, i8 %hb
  call void @put(i8 %hc)
  %ll = icmp ult i8 %l, 10
  %la = add i8 %l, 48
  %lb = add i8 %l, 87
  %lc = select i1 %ll, i8 %la, i8 %lb
  call void @put(i8 %lc)
  call void @put(i8 32)
  ret void
}

define void @bytes(ptr %f) {
  %r0 = call i8 %f(i8 0)
  call void @put(i8 %r0)
  %r1 = call i8 %f(i8 1)
  call void @put(i8 %r1)
  %r2 = call i8 %f(i8 127)
  call void @put(i8 %r2)
  %r3 = call i8 %f(i8 -128)
  call void @put(i8 %r3)
  %r4 = call i8 %f(i8 -1)
  call void @put(i8 %r4)
  call void @put(i8 32)
  ret void
}

define void @words(ptr %f) {
  %r0 = call i8 %f(i16 0)
  call void @put(i8 %r0)
  %r1 = call i8 %f(i16 255)
  call void @put(i8 %r1)
  %r2 = call i8 %f(i16 32767)
  call void @put(i8 %r2)
  %r3 = call i8 %f(i16 -32768)
  call void @put(i8 %r3)
  %r4 = call i8 %f(i16 -1)
  call void @put(i8 %r4)
  call void @put(i8 32)
  ret void
}

define i16 @main() {
  call void @puts3(i8 108, i8 116, i8 56)
  call void @put(i8 32)
  call void @bytes(ptr @lt_i8)
  call void @puts3(i8 108, i8 101, i8 56)
  call void @put(i8 32)
  call void @bytes(ptr @le_m1_i8)
  call void @put(i8 10)
  call void @puts3(i8 103, i8 101, i8 56)
  call void @put(i8 32)
  call void @bytes(ptr @ge_i8)
  call void @puts3(i8 103, i8 116, i8 56)
  call void @put(i8 32)
  call void @bytes(ptr @gt_m1_i8)
  call void @put(i8 10)
  call void @puts3(i8 108, i8 116, i8 49)
  call void @put(i8 54)
  call void @put(i8 32)
  call void @words(ptr @lt_i16)
  call void @puts3(i8 103, i8 101, i8 49)
  call void @put(i8 54)
  call void @put(i8 32)
  call void @words(ptr @ge_i16)
  call void @put(i8 10)
  call void @puts3(i8 99, i8 114, i8 99)
  call void @put(i8 32)
  %c1 = call i8 @crc_step(i8 7)
  call void @hex8(i8 %c1)
  %c2 = call i8 @crc_step(i8 128)
  call void @hex8(i8 %c2)
  %c3 = call i8 @crc_step(i8 255)
  call void @hex8(i8 %c3)
  %c4 = call i8 @crc_step(i8 127)
  call void @hex8(i8 %c4)
  %c5 = call i8 @crc_step(i8 0)
  call void @hex8(i8 %c5)
  call void @put(i8 10)
  ret i16 0
}
