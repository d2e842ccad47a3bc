; Variable arguments on rl78-sim: a variadic function walks its arguments by
; a format string and sums them as a 64-bit value: chars (promoted to int as
; C passes them, and as plain bytes), ints, longs, long longs, far pointers
; (the pointed-to word is added) and near pointers. va_copy walks the same
; list twice. A fixed byte argument on the stack that ends at an odd offset
; comes before the variable ones. Expected output from Debian's lli-16 on the same IR (the va_list
; objects are big enough for the host's va_list as well).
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

; CHECK:      0000 0000 0000 0006
; CHECK-NEXT: 0000 0000 0000 007F
; CHECK-NEXT: 0000 0000 0001 2344
; CHECK-NEXT: 1234 5678 9ABD 0112
; CHECK-NEXT: 0000 0000 0000 BEEF
; CHECK-NEXT: 1234 5678 1ABE 1FED
; CHECK-NEXT: 2468 ACF0 357C 3FDA
; CHECK-NEXT: 0000 0000 0000 03EC
; CHECK-NEXT: status 0

target triple = "rl78"

declare i16 @putchar(i16)
declare void @llvm.va_start(ptr)
declare void @llvm.va_copy(ptr, ptr)
declare void @llvm.va_end(ptr)

@farword = addrspace(1) global i16 -16657
@nearword = global i16 300

; Adds the arguments the format describes: c = char promoted to int,
; b = byte, i = int, l = long, q = long long, p = far pointer to an int,
; n = near pointer to an int.
define internal i64 @walk(ptr %fmt, ptr %ap) noinline {
entry:
  br label %loop
loop:
  %f = phi ptr [ %fmt, %entry ], [ %f1, %next ]
  %s = phi i64 [ 0, %entry ], [ %s1, %next ]
  %k = load i8, ptr %f
  switch i8 %k, label %done [ i8 99, label %char
                              i8 98, label %byte
                              i8 105, label %int
                              i8 108, label %long
                              i8 113, label %quad
                              i8 112, label %far
                              i8 110, label %near ]
char:
  %cv = va_arg ptr %ap, i16
  %cb = trunc i16 %cv to i8
  %cx = sext i8 %cb to i64
  br label %next
byte:
  %bv = va_arg ptr %ap, i8
  %bx = zext i8 %bv to i64
  br label %next
int:
  %iv = va_arg ptr %ap, i16
  %ix = sext i16 %iv to i64
  br label %next
long:
  %lv = va_arg ptr %ap, i32
  %lx = sext i32 %lv to i64
  br label %next
quad:
  %qv = va_arg ptr %ap, i64
  br label %next
far:
  %pv = va_arg ptr %ap, ptr addrspace(1)
  %pw = load i16, ptr addrspace(1) %pv
  %px = zext i16 %pw to i64
  br label %next
near:
  %nv = va_arg ptr %ap, ptr
  %nw = load i16, ptr %nv
  %nx = zext i16 %nw to i64
  br label %next
next:
  %add = phi i64 [ %cx, %char ], [ %bx, %byte ], [ %ix, %int ], [ %lx, %long ],
                 [ %qv, %quad ], [ %px, %far ], [ %nx, %near ]
  %s1 = add i64 %s, %add
  %f1 = getelementptr i8, ptr %f, i16 1
  br label %loop
done:
  ret i64 %s
}

define internal i64 @vsum(ptr %fmt, ...) noinline {
  %ap = alloca [32 x i8], align 8
  call void @llvm.va_start(ptr %ap)
  %s = call i64 @walk(ptr %fmt, ptr %ap)
  call void @llvm.va_end(ptr %ap)
  ret i64 %s
}

; Walks the list twice, the second time through a copy made at the start.
define internal i64 @vsum2(ptr %fmt, ...) noinline {
  %ap = alloca [32 x i8], align 8
  %aq = alloca [32 x i8], align 8
  call void @llvm.va_start(ptr %ap)
  call void @llvm.va_copy(ptr %aq, ptr %ap)
  %s1 = call i64 @walk(ptr %fmt, ptr %ap)
  %s2 = call i64 @walk(ptr %fmt, ptr %aq)
  call void @llvm.va_end(ptr %aq)
  call void @llvm.va_end(ptr %ap)
  %s = add i64 %s1, %s2
  ret i64 %s
}

@f1 = internal constant [4 x i8] c"ccc\00"
@f2 = internal constant [3 x i8] c"bc\00"
@f3 = internal constant [4 x i8] c"ilb\00"
@f4 = internal constant [3 x i8] c"qi\00"
@f5 = internal constant [2 x i8] c"p\00"
@f6 = internal constant [9 x i8] c"cbilqpnc\00"

; The format and two ints fill AX, BC and DE, so the char goes to the stack
; (one byte at offset 0) and the first variable argument to offset 2.
define internal i64 @vsum_after_char(ptr %fmt, i16 %a, i16 %b, i8 %d, ...) noinline {
  %ap = alloca [32 x i8], align 8
  call void @llvm.va_start(ptr %ap)
  %s = call i64 @walk(ptr %fmt, ptr %ap)
  call void @llvm.va_end(ptr %ap)
  %dx = sext i8 %d to i64
  %t = add i64 %s, %dx
  ret i64 %t
}

define i16 @main() {
  %r1 = call i64 (ptr, ...) @vsum(ptr @f1, i16 1, i16 2, i16 3)
  call void @p64(i64 %r1)
  %r2 = call i64 (ptr, ...) @vsum(ptr @f2, i8 127, i16 -256)
  call void @p64(i64 %r2)
  %r3 = call i64 (ptr, ...) @vsum(ptr @f3, i16 -1, i32 74565, i8 0)
  call void @p64(i64 %r3)
  %r4 = call i64 (ptr, ...) @vsum(ptr @f4, i64 1311768467463790320, i16 8738)
  call void @p64(i64 %r4)
  %r5 = call i64 (ptr, ...) @vsum(ptr @f5, ptr addrspace(1) @farword)
  call void @p64(i64 %r5)
  %r6 = call i64 (ptr, ...) @vsum(ptr @f6, i16 -128, i8 255, i16 32767, i32 -2147483648, i64 1311768467463790320, ptr addrspace(1) @farword, ptr @nearword, i16 100)
  call void @p64(i64 %r6)
  %r7 = call i64 (ptr, ...) @vsum2(ptr @f6, i16 -128, i8 255, i16 32767, i32 -2147483648, i64 1311768467463790320, ptr addrspace(1) @farword, ptr @nearword, i16 100)
  call void @p64(i64 %r7)
  %r8 = call i64 (ptr, i16, i16, i8, ...) @vsum_after_char(ptr @f3, i16 2, i16 3, i8 -2, i16 1000, i32 -1, i8 7)
  call void @p64(i64 %r8)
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

define internal void @p64(i64 %v) noinline {
  %s3 = lshr i64 %v, 48
  %w3 = trunc i64 %s3 to i16
  call void @p16(i16 %w3)
  call i16 @putchar(i16 32)
  %s2 = lshr i64 %v, 32
  %w2 = trunc i64 %s2 to i16
  call void @p16(i16 %w2)
  call i16 @putchar(i16 32)
  %s1 = lshr i64 %v, 16
  %w1 = trunc i64 %s1 to i16
  call void @p16(i16 %w1)
  call i16 @putchar(i16 32)
  %w0 = trunc i64 %v to i16
  call void @p16(i16 %w0)
  call i16 @putchar(i16 10)
  ret void
}
