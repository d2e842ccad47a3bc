; One bit of a byte in memory set or cleared (also of a volatile byte, as
; device registers are) is SET1 or CLR1 on the byte's address, !addr16 or
; saddr; a mask of more than one bit, or a byte whose old value is used
; otherwise, goes through A. The expected output comes from lli on the same
; IR; the first line is checked by hand: 0x5a | 0x01 & ~0x08 | 0x80 & ~0x40
; is 0x93, and 0xa5 | 0x10 & ~0x04 is 0xb1.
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
; CHECK: bits: 93 b1

; ASM-LABEL: _bits:
; ASM-NEXT:  .cfi_startproc
; ASM-NEXT:  ; %bb.0:
; ASM-NEXT:  set1 !_g.0
; ASM-NEXT:  clr1 !_g.3
; ASM-NEXT:  set1 !_g.7
; ASM-NEXT:  clr1 !_g.6
; ASM-NEXT:  set1 _s.4
; ASM-NEXT:  clr1 _s.2
; ASM-NEXT:  ret
; ASM-LABEL: _two_bits:
; ASM:       mov a, #36
; ASM-NEXT:  or a, !_g
; ASM-NEXT:  mov !_g, a
; ASM-LABEL: _old_value_used:
; ASM-NOT:   !_g.
; ASM:       set1 a.3
; ASM-NOT:   !_g.
; ASM:       ret

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)

@g = global i8 0
@s = global i8 0 "saddr"
@digits = private constant [16 x i8] c"0123456789abcdef"

define void @byte(i8 %v) {
  %w = zext i8 %v to i16
  %h = lshr i16 %w, 4
  %ph = getelementptr [16 x i8], ptr @digits, i16 0, i16 %h
  %ch = load i8, ptr %ph
  %wh = zext i8 %ch to i16
  call i16 @putchar(i16 32)
  call i16 @putchar(i16 %wh)
  %l = and i16 %w, 15
  %pl = getelementptr [16 x i8], ptr @digits, i16 0, i16 %l
  %cl = load i8, ptr %pl
  %wl = zext i8 %cl to i16
  call i16 @putchar(i16 %wl)
  ret void
}

define void @bits() noinline {
  %a = load volatile i8, ptr @g
  %a1 = or i8 %a, 1
  store volatile i8 %a1, ptr @g
  %b = load volatile i8, ptr @g
  %b1 = and i8 %b, -9
  store volatile i8 %b1, ptr @g
  %c = load volatile i8, ptr @g
  %c1 = or i8 %c, -128
  store volatile i8 %c1, ptr @g
  %d = load volatile i8, ptr @g
  %d1 = and i8 %d, -65
  store volatile i8 %d1, ptr @g
  %e = load volatile i8, ptr @s
  %e1 = or i8 %e, 16
  store volatile i8 %e1, ptr @s
  %f = load volatile i8, ptr @s
  %f1 = and i8 %f, -5
  store volatile i8 %f1, ptr @s
  ret void
}

define void @two_bits() noinline {
  %a = load volatile i8, ptr @g
  %a1 = or i8 %a, 36
  store volatile i8 %a1, ptr @g
  ret void
}

define i8 @old_value_used() noinline {
  %a = load volatile i8, ptr @g
  %a1 = or i8 %a, 8
  store volatile i8 %a1, ptr @g
  %r = xor i8 %a, %a1
  ret i8 %r
}

define i16 @main() {
  store i8 90, ptr @g
  store i8 165, ptr @s
  call void @bits()
  %g1 = load i8, ptr @g
  %s1 = load i8, ptr @s
  call i16 @putchar(i16 98)
  call i16 @putchar(i16 105)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 58)
  call void @byte(i8 %g1)
  call void @byte(i8 %s1)
  call i16 @putchar(i16 10)
  call void @two_bits()
  %g3 = load i8, ptr @g
  call void @byte(i8 %g3)
  %r = call i8 @old_value_used()
  %g4 = load i8, ptr @g
  call void @byte(i8 %r)
  call void @byte(i8 %g4)
  call i16 @putchar(i16 10)
  ret i16 0
}
