; A function with a variable-sized object keeps HL for its frame, so bank 0
; has three pairs, and its arguments (a word and a byte, or two words and two
; bytes) occupy all of them at the entry. A byte argument widened to a word
; (the low byte of a pair whose high byte is defined later) has to be
; spilled there: the byte goes straight into its half of the slot instead of
; through a pair no register is left for. The run checks the stored values
; against lli-16 running the same IR, on every core at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -mcpu=RL78_S1 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -mcpu=RL78_S2 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: diff %t.expected %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: diff %t.expected %t.s1O2
; RUN: %run-ir -Os -mcpu=RL78_S1 %s > %t.s1Os; echo "status $?" >> %t.s1Os
; RUN: diff %t.expected %t.s1Os
; RUN: %run-ir -O0 -mcpu=RL78_S2 %s > %t.s2O0; echo "status $?" >> %t.s2O0
; RUN: diff %t.expected %t.s2O0
; RUN: %run-ir -O2 -mcpu=RL78_S2 --check-asm %s > %t.s2O2; echo "status $?" >> %t.s2O2
; RUN: diff %t.expected %t.s2O2
; RUN: %run-ir -Os -mcpu=RL78_S2 %s > %t.s2Os; echo "status $?" >> %t.s2Os
; RUN: diff %t.expected %t.s2Os
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: diff %t.expected %t.s3Os

; DATA:      EF A5
; DATA-NEXT: 00 5A
; DATA-NEXT: FE 01
; DATA-NEXT: 80 1234 00FF
; DATA-NEXT: 7F FFFF 0000
; DATA-NEXT: status 0

@res = global i8 0, align 1
@out = global i8 0, align 1
@b = global i8 0, align 1
@w = global i16 0, align 2
@z = global i16 0, align 2

declare i16 @putchar(i16)

; The i1 in D, widened to a word with the i64's low byte, is spilled at the
; entry.
; CHECK-LABEL: _keep:
; CHECK:         movw hl, sp
; CHECK:         ret
define void @keep(ptr %r, i16 %n, i8 %c, i1 %b, i64 %x) {
entry:
  %vla = alloca i8, i16 %n, align 1
  %s = select i1 %b, i64 %x, i64 0
  %t = trunc i64 %s to i8
  store i8 %t, ptr %r, align 1
  store i8 %c, ptr @out, align 1
  ret void
}

; The byte in B, zero-extended to a word after the other stores.
; CHECK-LABEL: _widen:
; CHECK:         movw hl, sp
; CHECK:         ret
define void @widen(i16 %n, i8 %a1, i16 %a2, i8 %a3) {
entry:
  %vla = alloca i8, i16 %n, align 1
  %e = zext i8 %a3 to i16
  store i8 %a1, ptr @b, align 1
  store volatile i16 %a2, ptr @w, align 2
  store i16 %e, ptr @z, align 2
  ret void
}

define i16 @main() {
  call void @keep(ptr @res, i16 3, i8 -91, i1 true, i64 81985529216486895)
  call void @show()
  call void @keep(ptr @res, i16 200, i8 90, i1 false, i64 -1)
  call void @show()
  call void @keep(ptr @res, i16 1, i8 1, i1 true, i64 -2)
  call void @show()
  call void @widen(i16 5, i8 -128, i16 4660, i8 -1)
  call void @show_widen()
  call void @widen(i16 300, i8 127, i16 -1, i8 0)
  call void @show_widen()
  ret i16 0
}

define internal void @show() noinline {
  %r = load i8, ptr @res, align 1
  %rw = zext i8 %r to i16
  call void @p8(i16 %rw)
  call i16 @putchar(i16 32)
  %o = load i8, ptr @out, align 1
  %ow = zext i8 %o to i16
  call void @p8(i16 %ow)
  call i16 @putchar(i16 10)
  ret void
}

define internal void @show_widen() noinline {
  %bv = load i8, ptr @b, align 1
  %bw = zext i8 %bv to i16
  call void @p8(i16 %bw)
  call i16 @putchar(i16 32)
  %wv = load volatile i16, ptr @w, align 2
  call void @p16(i16 %wv)
  call i16 @putchar(i16 32)
  %zv = load i16, ptr @z, align 2
  call void @p16(i16 %zv)
  call i16 @putchar(i16 10)
  ret void
}

define internal void @digit(i16 %d) noinline {
  %small = icmp ult i16 %d, 10
  %a = add i16 %d, 48
  %b = add i16 %d, 55
  %c = select i1 %small, i16 %a, i16 %b
  call i16 @putchar(i16 %c)
  ret void
}

define internal void @p8(i16 %v) noinline {
  %s1 = lshr i16 %v, 4
  %d1 = and i16 %s1, 15
  call void @digit(i16 %d1)
  %d0 = and i16 %v, 15
  call void @digit(i16 %d0)
  ret void
}

define internal void @p16(i16 %v) noinline {
  %s = lshr i16 %v, 8
  call void @p8(i16 %s)
  %l = and i16 %v, 255
  call void @p8(i16 %l)
  ret void
}
