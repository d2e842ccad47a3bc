; Misaligned members of packed structures on rl78-sim: 16-, 32- and 64-bit
; members at odd addresses written, read back, incremented in place and
; copied between structures, through globals, through pointers and on the
; stack. Expected output from Debian's lli-16 on the same IR.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: diff %t.expected %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: diff %t.expected %t.s1O2
; RUN: %run-ir -O2 -mcpu=RL78_S2 %s > %t.s2O2; echo "status $?" >> %t.s2O2
; RUN: diff %t.expected %t.s2O2
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: diff %t.expected %t.s3Os

; CHECK:      g: 11 A1B2 C3D4E5F6 22 0123456789ABCDEF
; CHECK-NEXT: p: 11 A1B3 C3D4E5F7 22 0123456789ABCDF0
; CHECK-NEXT: copy: 11 A1B3 C3D4E5F7 22 0123456789ABCDF0
; CHECK-NEXT: stack: 7F 8001 80000001 80 8000000000000001
; CHECK-NEXT: status 0

target triple = "rl78"

%S = type <{ i8, i16, i32, i8, i64 }>

declare i16 @putchar(i16)

@g = global %S zeroinitializer
@h = global %S zeroinitializer

define internal void @fill(ptr %p, i8 %a, i16 %b, i32 %c, i8 %d, i64 %e) noinline {
  store i8 %a, ptr %p, align 1
  %pb = getelementptr %S, ptr %p, i16 0, i32 1
  store i16 %b, ptr %pb, align 1
  %pc = getelementptr %S, ptr %p, i16 0, i32 2
  store i32 %c, ptr %pc, align 1
  %pd = getelementptr %S, ptr %p, i16 0, i32 3
  store i8 %d, ptr %pd, align 1
  %pe = getelementptr %S, ptr %p, i16 0, i32 4
  store i64 %e, ptr %pe, align 1
  ret void
}

; Adds one to every wide member in place.
define internal void @bump(ptr %p) noinline {
  %pb = getelementptr %S, ptr %p, i16 0, i32 1
  %b = load i16, ptr %pb, align 1
  %b1 = add i16 %b, 1
  store i16 %b1, ptr %pb, align 1
  %pc = getelementptr %S, ptr %p, i16 0, i32 2
  %c = load i32, ptr %pc, align 1
  %c1 = add i32 %c, 1
  store i32 %c1, ptr %pc, align 1
  %pe = getelementptr %S, ptr %p, i16 0, i32 4
  %e = load i64, ptr %pe, align 1
  %e1 = add i64 %e, 1
  store i64 %e1, ptr %pe, align 1
  ret void
}

define internal void @show(ptr %p) noinline {
  %a = load i8, ptr %p, align 1
  call void @p8(i8 %a)
  %pb = getelementptr %S, ptr %p, i16 0, i32 1
  %b = load i16, ptr %pb, align 1
  call void @p16(i16 %b)
  %pc = getelementptr %S, ptr %p, i16 0, i32 2
  %c = load i32, ptr %pc, align 1
  call void @p32(i32 %c)
  %pd = getelementptr %S, ptr %p, i16 0, i32 3
  %d = load i8, ptr %pd, align 1
  call void @p8(i8 %d)
  %pe = getelementptr %S, ptr %p, i16 0, i32 4
  %e = load i64, ptr %pe, align 1
  %eh = lshr i64 %e, 32
  %eh32 = trunc i64 %eh to i32
  call void @p32(i32 %eh32)
  %el32 = trunc i64 %e to i32
  call void @p32x(i32 %el32)
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  ; Direct accesses to the global.
  store i8 17, ptr @g, align 1
  store i16 -24142, ptr getelementptr (%S, ptr @g, i16 0, i32 1), align 1
  store i32 -1009457674, ptr getelementptr (%S, ptr @g, i16 0, i32 2), align 1
  store i8 34, ptr getelementptr (%S, ptr @g, i16 0, i32 3), align 1
  store i64 81985529216486895, ptr getelementptr (%S, ptr @g, i16 0, i32 4), align 1
  call void @label(i16 103)
  call void @show(ptr @g)
  call void @bump(ptr @g)
  call void @label(i16 112)
  call void @show(ptr @g)
  ; A structure copy.
  %v = load %S, ptr @g, align 1
  store %S %v, ptr @h, align 1
  call void @label(i16 99)
  call void @show(ptr @h)
  ; On the stack.
  %s = alloca %S, align 1
  call void @fill(ptr %s, i8 127, i16 -32768, i32 -2147483648, i8 -128, i64 -9223372036854775808)
  call void @bump(ptr %s)
  call void @label(i16 115)
  call void @show(ptr %s)
  ret i16 0
}

define internal void @label(i16 %c) noinline {
  switch i16 %c, label %one [ i16 99, label %copy
                              i16 115, label %stack ]
copy:
  call i16 @putchar(i16 99)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 112)
  call i16 @putchar(i16 121)
  br label %end
stack:
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 97)
  call i16 @putchar(i16 99)
  call i16 @putchar(i16 107)
  br label %end
one:
  call i16 @putchar(i16 %c)
  br label %end
end:
  call i16 @putchar(i16 58)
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

define internal void @hex16(i16 %v) noinline {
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

define internal void @p16(i16 %v) noinline {
  call i16 @putchar(i16 32)
  call void @hex16(i16 %v)
  ret void
}

define internal void @p32(i32 %v) noinline {
  call i16 @putchar(i16 32)
  call void @p32x(i32 %v)
  ret void
}

; Without the leading space.
define internal void @p32x(i32 %v) noinline {
  %h = lshr i32 %v, 16
  %h16 = trunc i32 %h to i16
  call void @hex16(i16 %h16)
  %l16 = trunc i32 %v to i16
  call void @hex16(i16 %l16)
  ret void
}

define internal void @p8(i8 %v) noinline {
  call i16 @putchar(i16 32)
  %w = zext i8 %v to i16
  %d1 = lshr i16 %w, 4
  call void @digit(i16 %d1)
  %d0 = and i16 %w, 15
  call void @digit(i16 %d0)
  ret void
}
