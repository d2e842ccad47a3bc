; Execution of i8 and i16 operations that are expanded rather than selected
; directly, on rl78-sim: rotates by variable counts (every count), ctpop, ctlz,
; cttz, abs, signed and unsigned min and max, saturating addition and
; subtraction. Not here yet: byte swaps (llc cannot select them) and the high
; halves of 16x16-bit products (on RL78_S1 they call a 32-bit multiply that
; the runtime library does not have).
;
; The expected output comes from Debian's lli-16 running the same IR on the
; host (without the target line); main's status is compared as well.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected; echo "status $?" >> %t.expected
; RUN: FileCheck %s < %t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: diff %t.expected %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: diff %t.expected %t.s1O2
; RUN: %run-ir -Os -mcpu=RL78_S1 %s > %t.s1Os; echo "status $?" >> %t.s1Os
; RUN: diff %t.expected %t.s1Os
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: diff %t.expected %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: diff %t.expected %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: diff %t.expected %t.s3Os

target triple = "rl78"

declare i16 @putchar(i16)

@w = internal global [10 x i16] [i16 0, i16 1, i16 -1, i16 127, i16 128, i16 32767, i16 -32768, i16 4660, i16 -23101, i16 3840]
@b = internal global [7 x i8] [i8 0, i8 1, i8 -1, i8 127, i8 -128, i8 90, i8 -61]

define internal void @un16(i16 %a) noinline {
  %t1 = call i16 @llvm.ctpop.i16(i16 %a)
  call void @p16(i16 %t1)
  %t2 = call i16 @llvm.ctlz.i16(i16 %a, i1 false)
  call void @p16(i16 %t2)
  %t3 = call i16 @llvm.cttz.i16(i16 %a, i1 false)
  call void @p16(i16 %t3)
  %t4 = call i16 @llvm.abs.i16(i16 %a, i1 false)
  call void @p16(i16 %t4)
  ret void
}

define internal void @bin16(i16 %a, i16 %b) noinline {
  %t1 = call i16 @llvm.smin.i16(i16 %a, i16 %b)
  call void @p16(i16 %t1)
  %t2 = call i16 @llvm.smax.i16(i16 %a, i16 %b)
  call void @p16(i16 %t2)
  %t3 = call i16 @llvm.umin.i16(i16 %a, i16 %b)
  call void @p16(i16 %t3)
  %t4 = call i16 @llvm.umax.i16(i16 %a, i16 %b)
  call void @p16(i16 %t4)
  %t5 = call i16 @llvm.uadd.sat.i16(i16 %a, i16 %b)
  call void @p16(i16 %t5)
  %t6 = call i16 @llvm.usub.sat.i16(i16 %a, i16 %b)
  call void @p16(i16 %t6)
  %t7 = call i16 @llvm.sadd.sat.i16(i16 %a, i16 %b)
  call void @p16(i16 %t7)
  %t8 = call i16 @llvm.ssub.sat.i16(i16 %a, i16 %b)
  call void @p16(i16 %t8)
  ret void
}

define internal void @rotv16(i16 %a, i16 %n) noinline {
  %t1 = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 %n)
  call void @p16(i16 %t1)
  %t2 = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 %n)
  call void @p16(i16 %t2)
  ret void
}

define internal void @un8(i8 %a) noinline {
  %t1 = call i8 @llvm.ctpop.i8(i8 %a)
  call void @p8(i8 %t1)
  %t2 = call i8 @llvm.ctlz.i8(i8 %a, i1 false)
  call void @p8(i8 %t2)
  %t3 = call i8 @llvm.cttz.i8(i8 %a, i1 false)
  call void @p8(i8 %t3)
  %t4 = call i8 @llvm.abs.i8(i8 %a, i1 false)
  call void @p8(i8 %t4)
  ret void
}

define internal void @bin8(i8 %a, i8 %b) noinline {
  %t1 = call i8 @llvm.smin.i8(i8 %a, i8 %b)
  call void @p8(i8 %t1)
  %t2 = call i8 @llvm.smax.i8(i8 %a, i8 %b)
  call void @p8(i8 %t2)
  %t3 = call i8 @llvm.umin.i8(i8 %a, i8 %b)
  call void @p8(i8 %t3)
  %t4 = call i8 @llvm.umax.i8(i8 %a, i8 %b)
  call void @p8(i8 %t4)
  %t5 = call i8 @llvm.uadd.sat.i8(i8 %a, i8 %b)
  call void @p8(i8 %t5)
  %t6 = call i8 @llvm.usub.sat.i8(i8 %a, i8 %b)
  call void @p8(i8 %t6)
  %t7 = call i8 @llvm.sadd.sat.i8(i8 %a, i8 %b)
  call void @p8(i8 %t7)
  %t8 = call i8 @llvm.ssub.sat.i8(i8 %a, i8 %b)
  call void @p8(i8 %t8)
  ret void
}

define internal void @rotv8(i8 %a, i8 %n) noinline {
  %t1 = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 %n)
  call void @p8(i8 %t1)
  %t2 = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 %n)
  call void @p8(i8 %t2)
  ret void
}

declare i16 @llvm.abs.i16(i16, i1)
declare i16 @llvm.ctlz.i16(i16, i1)
declare i16 @llvm.ctpop.i16(i16)
declare i16 @llvm.cttz.i16(i16, i1)
declare i16 @llvm.fshl.i16(i16, i16, i16)
declare i16 @llvm.fshr.i16(i16, i16, i16)
declare i16 @llvm.sadd.sat.i16(i16, i16)
declare i16 @llvm.smax.i16(i16, i16)
declare i16 @llvm.smin.i16(i16, i16)
declare i16 @llvm.ssub.sat.i16(i16, i16)
declare i16 @llvm.uadd.sat.i16(i16, i16)
declare i16 @llvm.umax.i16(i16, i16)
declare i16 @llvm.umin.i16(i16, i16)
declare i16 @llvm.usub.sat.i16(i16, i16)
declare i8 @llvm.abs.i8(i8, i1)
declare i8 @llvm.ctlz.i8(i8, i1)
declare i8 @llvm.ctpop.i8(i8)
declare i8 @llvm.cttz.i8(i8, i1)
declare i8 @llvm.fshl.i8(i8, i8, i8)
declare i8 @llvm.fshr.i8(i8, i8, i8)
declare i8 @llvm.sadd.sat.i8(i8, i8)
declare i8 @llvm.smax.i8(i8, i8)
declare i8 @llvm.smin.i8(i8, i8)
declare i8 @llvm.ssub.sat.i8(i8, i8)
declare i8 @llvm.uadd.sat.i8(i8, i8)
declare i8 @llvm.umax.i8(i8, i8)
declare i8 @llvm.umin.i8(i8, i8)
declare i8 @llvm.usub.sat.i8(i8, i8)

define i16 @main() {
entry:
  br label %Li16.i
Li16.i:
  %Li16.iv = phi i16 [ 0, %entry ], [ %Li16.inext, %Li16.ilatch ]
  %Li16.pa = getelementptr [10 x i16], ptr @w, i16 0, i16 %Li16.iv
  %Li16.a = load i16, ptr %Li16.pa
  call void @label(i16 99)
  call void @p16(i16 %Li16.a)
  call void @un16(i16 %Li16.a)
  call void @label(i16 101)
  br label %Li16.r
Li16.r:
  %Li16.rv = phi i16 [ 0, %Li16.i ], [ %Li16.rnext, %Li16.r ]
  call void @rotv16(i16 %Li16.a, i16 %Li16.rv)
  %Li16.rnext = add i16 %Li16.rv, 1
  %Li16.rmore = icmp ult i16 %Li16.rnext, 16
  br i1 %Li16.rmore, label %Li16.r, label %Li16.r.done
Li16.r.done:
  br label %Li16.j
Li16.j:
  %Li16.jv = phi i16 [ 0, %Li16.r.done ], [ %Li16.jnext, %Li16.j ]
  %Li16.pb = getelementptr [10 x i16], ptr @w, i16 0, i16 %Li16.jv
  %Li16.b = load i16, ptr %Li16.pb
  call void @label(i16 97)
  call void @p16(i16 %Li16.a)
  call void @p16(i16 %Li16.b)
  call void @bin16(i16 %Li16.a, i16 %Li16.b)
  %Li16.jnext = add i16 %Li16.jv, 1
  %Li16.jmore = icmp ult i16 %Li16.jnext, 10
  br i1 %Li16.jmore, label %Li16.j, label %Li16.ilatch
Li16.ilatch:
  %Li16.inext = add i16 %Li16.iv, 1
  %Li16.imore = icmp ult i16 %Li16.inext, 10
  br i1 %Li16.imore, label %Li16.i, label %Li16.done
Li16.done:
  br label %Li8.i
Li8.i:
  %Li8.iv = phi i16 [ 0, %Li16.done ], [ %Li8.inext, %Li8.ilatch ]
  %Li8.pa = getelementptr [7 x i8], ptr @b, i16 0, i16 %Li8.iv
  %Li8.a = load i8, ptr %Li8.pa
  call void @label(i16 100)
  call void @p8(i8 %Li8.a)
  call void @un8(i8 %Li8.a)
  call void @label(i16 102)
  br label %Li8.r
Li8.r:
  %Li8.rv = phi i8 [ 0, %Li8.i ], [ %Li8.rnext, %Li8.r ]
  call void @rotv8(i8 %Li8.a, i8 %Li8.rv)
  %Li8.rnext = add i8 %Li8.rv, 1
  %Li8.rmore = icmp ult i8 %Li8.rnext, 8
  br i1 %Li8.rmore, label %Li8.r, label %Li8.r.done
Li8.r.done:
  br label %Li8.j
Li8.j:
  %Li8.jv = phi i16 [ 0, %Li8.r.done ], [ %Li8.jnext, %Li8.j ]
  %Li8.pb = getelementptr [7 x i8], ptr @b, i16 0, i16 %Li8.jv
  %Li8.b = load i8, ptr %Li8.pb
  call void @label(i16 98)
  call void @p8(i8 %Li8.a)
  call void @p8(i8 %Li8.b)
  call void @bin8(i8 %Li8.a, i8 %Li8.b)
  %Li8.jnext = add i16 %Li8.jv, 1
  %Li8.jmore = icmp ult i16 %Li8.jnext, 7
  br i1 %Li8.jmore, label %Li8.j, label %Li8.ilatch
Li8.ilatch:
  %Li8.inext = add i16 %Li8.iv, 1
  %Li8.imore = icmp ult i16 %Li8.inext, 7
  br i1 %Li8.imore, label %Li8.i, label %Li8.done
Li8.done:
  call i16 @putchar(i16 10)
  ret i16 0
}


; Output: values as hexadecimal digits, each followed by a space.
@hexdigits = internal constant [16 x i8] c"0123456789abcdef"

define internal void @digit(i16 %n) noinline {
  %p = getelementptr [16 x i8], ptr @hexdigits, i16 0, i16 %n
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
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
  call i16 @putchar(i16 32)
  ret void
}

define internal void @p8(i8 %v) noinline {
  %w = zext i8 %v to i16
  %d1 = lshr i16 %w, 4
  call void @digit(i16 %d1)
  %d0 = and i16 %w, 15
  call void @digit(i16 %d0)
  call i16 @putchar(i16 32)
  ret void
}

; A line's label: the character and a colon.
define internal void @label(i16 %c) noinline {
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 %c)
  call i16 @putchar(i16 58)
  ret void
}

; Rows computed separately with Python's arithmetic, so that a broken
; reference run cannot pass.
; CHECK: a:7fff 7fff 7fff 7fff 7fff 7fff fffe 0000 7fff 0000 {{$}}
; CHECK: c:8000 0001 0000 000f 8000 {{$}}
; CHECK-NEXT: e:8000 8000 0001 4000 0002 2000 0004 1000 0008 0800 0010 0400 0020 0200 0040 0100 0080 0080 0100 0040 0200 0020 0400 0010 0800 0008 1000 0004 2000 0002 4000 0001 {{$}}
; CHECK: a:8000 ffff 8000 ffff 8000 ffff ffff 0000 8000 8001 {{$}}
; CHECK: d:5a 04 01 01 5a {{$}}
; CHECK-NEXT: f:5a 5a b4 2d 69 96 d2 4b a5 a5 4b d2 96 69 2d b4 {{$}}
; CHECK: b:5a 7f 5a 7f 5a 7f d9 00 7f db {{$}}
; CHECK: status 0
