; RL78_S3 divides 32-bit values with DIVWU, whose divisor and remainder are
; in HL:DE. In a function with stack objects of variable size HL holds the
; frame pointer, and the register allocator could reload a value through HL
; while it still held the remainder (a random program read outside memory):
; such functions call the runtime's division instead. The run checks the
; quotients and remainders against lli-16 on RL78_S3 at -O0, -O2 and -Os.
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 -verify-machineinstrs < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s --check-prefix=DATA < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s > %t.O0; echo "status $?" >> %t.O0
; RUN: diff %t.expected %t.O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.O2; echo "status $?" >> %t.O2
; RUN: diff %t.expected %t.O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.Os; echo "status $?" >> %t.Os
; RUN: diff %t.expected %t.Os

; By hand: 0xFFFFFF01 / 16 = 0x0FFFFFF0 rem 1; 1000000 / 7 = 0x00022E09 rem 1
; (142857 * 7 = 999999); the buffer's first byte is 0x5A.
; DATA:      0FFF FFF0 0000 0001 005A
; DATA-NEXT: 0002 2E09 0000 0001 005A
; DATA-NEXT: status 0

; CHECK-LABEL: _plain:
; CHECK:         divwu
; CHECK-LABEL: _with_vla:
; CHECK-NOT:     divwu
; CHECK-DAG:     call !__COM_uldiv
; CHECK-DAG:     call !__COM_ulrem
; CHECK-NOT:     divwu
; CHECK:         ret

@q = global i32 0, align 2
@r = global i32 0, align 2
@b = global i8 0, align 1

declare i16 @putchar(i16)

define void @plain(i32 %x, i32 %y) noinline {
  %d = udiv i32 %x, %y
  %m = urem i32 %x, %y
  store i32 %d, ptr @q, align 2
  store i32 %m, ptr @r, align 2
  ret void
}

define void @with_vla(i32 %x, i16 %n, i32 %y) noinline {
  %buf = alloca i8, i16 %n, align 1
  store i8 90, ptr %buf, align 1
  call void @touch(ptr %buf)
  %d = udiv i32 %x, %y
  %m = urem i32 %x, %y
  store i32 %d, ptr @q, align 2
  store i32 %m, ptr @r, align 2
  %v = load i8, ptr %buf, align 1
  store i8 %v, ptr @b, align 1
  ret void
}

define void @touch(ptr %p) noinline {
  ret void
}

define internal void @show() noinline {
  %d = load i32, ptr @q, align 2
  %m = load i32, ptr @r, align 2
  call void @p32(i32 %d)
  call i16 @putchar(i16 32)
  call void @p32(i32 %m)
  call i16 @putchar(i16 32)
  %v = load i8, ptr @b, align 1
  %vw = zext i8 %v to i16
  call void @p16(i16 %vw)
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  call void @with_vla(i32 -255, i16 3, i32 16)
  call void @show()
  call void @with_vla(i32 1000000, i16 9, i32 7)
  call void @show()
  ret i16 0
}

define internal void @p32(i32 %v) noinline {
  %h = lshr i32 %v, 16
  %h16 = trunc i32 %h to i16
  call void @p16(i16 %h16)
  call i16 @putchar(i16 32)
  %l16 = trunc i32 %v to i16
  call void @p16(i16 %l16)
  ret void
}

define internal void @digit(i16 %d) noinline {
  %small = icmp ult i16 %d, 10
  %a = add i16 %d, 48
  %c0 = add i16 %d, 55
  %c = select i1 %small, i16 %a, i16 %c0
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
