; A variadic function whose fixed arguments take AX, BC, E and D joins its
; byte argument with a load of a "saddr" byte, which only A, X, C and B can
; receive. The join stretches that class back to the copy of E at the entry,
; where AX and BC still hold arguments: the piece of the range the allocator
; splits off there takes another byte register, and the load keeps the short
; direct form. The run checks the stored values against lli-16 running the
; same IR, on every core at -O0, -O2 and -Os.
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

; DATA:      FFFB 0042
; DATA-NEXT: FF80 0042
; DATA-NEXT: 007F 0009
; DATA-NEXT: 0064 007F
; DATA-NEXT: status 0

; CHECK-LABEL: _pick:
; CHECK:         mov {{[axbc]}}, _g
; CHECK:         ret

@g = global i8 -5, align 1 #0
@out = global i16 0, align 2
@sink = global i8 0, align 1
@src = global i8 66, align 1

declare i16 @putchar(i16)

define internal i16 @pick(i16 %a, ptr %p, i8 %c, i1 %b, ...) noinline {
entry:
  %w = zext i16 %a to i32
  %lt = icmp slt i32 0, %w
  %z = zext i1 %lt to i64
  %o = or i64 0, %z
  br i1 %b, label %join, label %load

load:
  %v = load i8, ptr @g, align 1
  %t = trunc i64 %o to i8
  br label %join

join:
  %m = phi i8 [ %v, %load ], [ %c, %entry ]
  %x = load i8, ptr %p, align 1
  store i8 %x, ptr @sink, align 1
  %s = sext i8 %m to i16
  store volatile i16 %s, ptr @out, align 2
  ret i16 0
}

define internal void @show() noinline {
  %o = load volatile i16, ptr @out, align 2
  call void @p16(i16 %o)
  call i16 @putchar(i16 32)
  %k = load i8, ptr @sink, align 1
  %kw = zext i8 %k to i16
  call void @p16(i16 %kw)
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  %r1 = call i16 (i16, ptr, i8, i1, ...) @pick(i16 5, ptr @src, i8 -128, i1 false)
  call void @show()
  %r2 = call i16 (i16, ptr, i8, i1, ...) @pick(i16 0, ptr @src, i8 -128, i1 true)
  call void @show()
  store i8 127, ptr @g, align 1
  store i8 9, ptr @src, align 1
  %r3 = call i16 (i16, ptr, i8, i1, ...) @pick(i16 -1, ptr @src, i8 3, i1 false, i16 7)
  call void @show()
  %r4 = call i16 (i16, ptr, i8, i1, ...) @pick(i16 1, ptr @g, i8 100, i1 true, i32 8)
  call void @show()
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
  ret void
}

attributes #0 = { "saddr" }
