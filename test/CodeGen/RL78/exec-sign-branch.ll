; A branch on the sign of a byte, word or long (x < 0, x <= -1, x >= 0,
; x > -1) tests bit 7 of the top byte with BT or BF instead of comparing.
; The expected output comes from lli on the same IR and is checked by hand:
; - where x < 0 holds, + where x >= 0 holds, . otherwise, for the bytes 0, 1,
; 127, -128, -1, the words 0xff, 0x80, -0x8000, -1, 0x7fff and the longs 0,
; 0xffff, -0x80000000, -0x10000, 0x7fffffff.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --input-file=%t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S2 %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 -verify-machineinstrs < %s \
; RUN:   | FileCheck %s --check-prefix=ASM
; CHECK:      bw: ...-- +++.. ..--. ++..+
; CHECK-NEXT: ls: ..--. ++..+

; ASM-LABEL: _lt_i8:
; ASM:       ; %bb.0:
; ASM-NEXT:  b{{t|f}} a.7, $
; ASM-LABEL: _ge_i8:
; ASM:       ; %bb.0:
; ASM-NEXT:  b{{t|f}} a.7, $
; ASM-LABEL: _lt_i16:
; ASM:       ; %bb.0:
; ASM-NEXT:  b{{t|f}} a.7, $
; ASM-LABEL: _gt_m1_i16:
; ASM:       ; %bb.0:
; ASM-NEXT:  b{{t|f}} a.7, $
; ASM-LABEL: _le_m1_i32:
; ASM:       ; %bb.0:
; ASM-NEXT:  mov a, b
; ASM-NEXT:  b{{t|f}} a.7, $
; ASM-LABEL: _ge_i32:
; ASM:       ; %bb.0:
; ASM-NEXT:  mov a, b
; ASM-NEXT:  b{{t|f}} a.7, $

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)

; Prints - or + when the condition holds, '.' otherwise.
define void @lt_i8(i8 %x) noinline {
  %c = icmp slt i8 %x, 0
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 45)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @ge_i8(i8 %x) noinline {
  %c = icmp sge i8 %x, 0
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 43)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @lt_i16(i16 %x) noinline {
  %c = icmp slt i16 %x, 0
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 45)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @gt_m1_i16(i16 %x) noinline {
  %c = icmp sgt i16 %x, -1
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 43)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @le_m1_i32(i32 %x) noinline {
  %c = icmp sle i32 %x, -1
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 45)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @ge_i32(i32 %x) noinline {
  %c = icmp sge i32 %x, 0
  br i1 %c, label %yes, label %no
yes:
  call i16 @putchar(i16 43)
  ret void
no:
  call i16 @putchar(i16 46)
  ret void
}

define void @bytes(i8 %a, i8 %b, i8 %c, i8 %d, i8 %e) {
  call void @lt_i8(i8 %a)
  call void @lt_i8(i8 %b)
  call void @lt_i8(i8 %c)
  call void @lt_i8(i8 %d)
  call void @lt_i8(i8 %e)
  call i16 @putchar(i16 32)
  call void @ge_i8(i8 %a)
  call void @ge_i8(i8 %b)
  call void @ge_i8(i8 %c)
  call void @ge_i8(i8 %d)
  call void @ge_i8(i8 %e)
  ret void
}

define void @words(i16 %a, i16 %b, i16 %c, i16 %d, i16 %e) {
  call void @lt_i16(i16 %a)
  call void @lt_i16(i16 %b)
  call void @lt_i16(i16 %c)
  call void @lt_i16(i16 %d)
  call void @lt_i16(i16 %e)
  call i16 @putchar(i16 32)
  call void @gt_m1_i16(i16 %a)
  call void @gt_m1_i16(i16 %b)
  call void @gt_m1_i16(i16 %c)
  call void @gt_m1_i16(i16 %d)
  call void @gt_m1_i16(i16 %e)
  ret void
}

define void @longs(i32 %a, i32 %b, i32 %c, i32 %d, i32 %e) {
  call void @le_m1_i32(i32 %a)
  call void @le_m1_i32(i32 %b)
  call void @le_m1_i32(i32 %c)
  call void @le_m1_i32(i32 %d)
  call void @le_m1_i32(i32 %e)
  call i16 @putchar(i16 32)
  call void @ge_i32(i32 %a)
  call void @ge_i32(i32 %b)
  call void @ge_i32(i32 %c)
  call void @ge_i32(i32 %d)
  call void @ge_i32(i32 %e)
  ret void
}

define void @label(i16 %a, i16 %b) {
  call i16 @putchar(i16 %a)
  call i16 @putchar(i16 %b)
  call i16 @putchar(i16 58)
  call i16 @putchar(i16 32)
  ret void
}

define i16 @main() {
  call void @label(i16 98, i16 119)
  call void @bytes(i8 0, i8 1, i8 127, i8 -128, i8 -1)
  call i16 @putchar(i16 32)
  ; 0x00ff and 0x0080 are positive words: only bit 15 counts.
  call void @words(i16 255, i16 128, i16 -32768, i16 -1, i16 32767)
  call i16 @putchar(i16 10)
  call void @label(i16 108, i16 115)
  call void @longs(i32 0, i32 65535, i32 -2147483648, i32 -65536, i32 2147483647)
  call i16 @putchar(i16 10)
  ret i16 0
}
