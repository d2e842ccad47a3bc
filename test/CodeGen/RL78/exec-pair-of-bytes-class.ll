; A word made of two bytes (a byte ORed into the high half) takes the class of
; the registers its bytes come from: a byte that OR with a direct address
; leaves in A made the pair AX alone, which the allocator could not give it
; while AX held the multiplication's operand (it ran out of registers). The
; pair is of any register pair. The run checks the stored values against
; lli-16 running the same IR, on every core at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -mcpu=RL78_S1 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -mcpu=RL78_S2 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' -e 's/addrspacecast ptr @out to ptr addrspace(1)/getelementptr i8, ptr @out, i16 0/' -e 's/addrspace(1)//g' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 %s > %t.s1O0; echo "status $?" >> %t.s1O0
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

; By hand: x = 0x1234, hi = 0x56: 0x5634 * 0x1234 mod 2^16 = 0x2A90;
; x = 0x00FF, hi = 0x80: 0x80FF * 0x00FF mod 2^16 = 0x7E01; x = 1, hi = 0x80:
; 0x8001, negative, sign-extended to 0xFFFF8001.
; DATA:      0000 2A90
; DATA-NEXT: 0000 7E01
; DATA-NEXT: FFFF 8001
; DATA-NEXT: status 0

; CHECK-LABEL: _join:
; CHECK:         or a, !_hi
; CHECK:         ret

@hi = global i8 0, align 1
@out = global i32 0, align 2

declare i16 @putchar(i16)

define void @join(i16 %x, ptr addrspace(1) %p) noinline {
entry:
  %b = load i8, ptr @hi, align 1
  %w = zext i8 %b to i16
  %s = shl i16 %w, 8
  %o = or i16 %s, %x
  %m = mul i16 %x, %o
  %e = sext i16 %m to i64
  %t = trunc i64 %e to i32
  store i32 %t, ptr addrspace(1) %p, align 2
  ret void
}

define internal void @show() noinline {
  %v = load volatile i32, ptr @out, align 2
  %h = lshr i32 %v, 16
  %h16 = trunc i32 %h to i16
  call void @p16(i16 %h16)
  call i16 @putchar(i16 32)
  %l16 = trunc i32 %v to i16
  call void @p16(i16 %l16)
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  %far = addrspacecast ptr @out to ptr addrspace(1)
  store i8 86, ptr @hi, align 1
  call void @join(i16 4660, ptr addrspace(1) %far)
  call void @show()
  store i8 128, ptr @hi, align 1
  call void @join(i16 255, ptr addrspace(1) %far)
  call void @show()
  call void @join(i16 1, ptr addrspace(1) %far)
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
