; Frames run on rl78-sim: local areas of 2, 300 and 600 bytes (PUSH AX, two
; SUBW SP steps, SP computed through AX), slots beyond [SP+255] reached
; through word[BC] for bytes and words, loads and stores, and stack
; arguments read by a callee whose frame puts them out of direct reach.
; main returns the number of the first wrong case, 0 and "ok" when all are
; right.
;
; RUN: %run-ir -O0 --check-asm %s > %t.O0; test $? -eq 0
; RUN: FileCheck %s < %t.O0
; RUN: %run-ir -O2 --check-asm %s > %t.O2; test $? -eq 0
; RUN: FileCheck %s < %t.O2
; RUN: %run-ir -Oz %s > %t.Oz; test $? -eq 0
; RUN: FileCheck %s < %t.Oz
; CHECK: ok{{$}}

target triple = "rl78"

declare i16 @putchar(i16)

; Writes seed + i into p[i] for i < n.
define internal void @fill(ptr %p, i16 %n, i16 %seed) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i1, %loop ]
  %q = getelementptr i8, ptr %p, i16 %i
  %v = add i16 %i, %seed
  %b = trunc i16 %v to i8
  store i8 %b, ptr %q
  %i1 = add i16 %i, 1
  %c = icmp ult i16 %i1, %n
  br i1 %c, label %loop, label %done
done:
  ret void
}

; A 2-byte local.
define internal i16 @small(i16 %a) noinline {
  %x = alloca i16
  store volatile i16 %a, ptr %x
  %v = load volatile i16, ptr %x
  %r = add i16 %v, 1
  ret i16 %r
}

; 300 bytes of array and two words behind it, out of [SP+byte] reach.
define internal i16 @medium(i16 %seed) noinline {
  %buf = alloca [300 x i8]
  %w = alloca i16
  %z = alloca i8
  store volatile i16 %seed, ptr %w
  store volatile i8 7, ptr %z
  call void @fill(ptr %buf, i16 300, i16 %seed)
  %p0 = getelementptr [300 x i8], ptr %buf, i16 0, i16 1
  %p1 = getelementptr [300 x i8], ptr %buf, i16 0, i16 299
  %a = load volatile i8, ptr %p0
  %b = load volatile i8, ptr %p1
  %s = load volatile i16, ptr %w
  %zz = load volatile i8, ptr %z
  %a16 = zext i8 %a to i16
  %b16 = zext i8 %b to i16
  %z16 = zext i8 %zz to i16
  %t = add i16 %a16, %b16
  %u = add i16 %t, %s
  %v = add i16 %u, %z16
  ret i16 %v
}

; 600 bytes: the frame is allocated through AX.
define internal i16 @large(i16 %seed) noinline {
  %buf = alloca [600 x i8]
  %x = alloca i16
  store volatile i16 %seed, ptr %x
  call void @fill(ptr %buf, i16 600, i16 %seed)
  %p0 = getelementptr [600 x i8], ptr %buf, i16 0, i16 3
  %p1 = getelementptr [600 x i8], ptr %buf, i16 0, i16 599
  %a = load volatile i8, ptr %p0
  %b = load volatile i8, ptr %p1
  %s = load volatile i16, ptr %x
  %a16 = zext i8 %a to i16
  %b16 = zext i8 %b to i16
  %t = add i16 %a16, %b16
  %u = add i16 %t, %s
  ret i16 %u
}

; The fourth and fifth arguments arrive on the stack, above a 400-byte
; frame.
define internal i16 @args(i16 %a, i16 %b, i16 %c, i16 %d, i16 %e) noinline {
  %buf = alloca [400 x i8]
  call void @fill(ptr %buf, i16 400, i16 %a)
  %p = getelementptr [400 x i8], ptr %buf, i16 0, i16 399
  %v = load volatile i8, ptr %p
  %v16 = zext i8 %v to i16
  %s1 = sub i16 %d, %e
  %s2 = add i16 %s1, %v16
  %s3 = add i16 %s2, %b
  %s4 = sub i16 %s3, %c
  ret i16 %s4
}

define i16 @main() {
entry:
  %r1 = call i16 @small(i16 41)
  %ok1 = icmp eq i16 %r1, 42
  br i1 %ok1, label %t2, label %fail1
t2:
  ; 1+9 + (299+9)&255=52 + 9 + 7 = 78
  %r2 = call i16 @medium(i16 9)
  %ok2 = icmp eq i16 %r2, 78
  br i1 %ok2, label %t3, label %fail2
t3:
  ; 3+5 + (599+5)&255=92 + 5 = 105
  %r3 = call i16 @large(i16 5)
  %ok3 = icmp eq i16 %r3, 105
  br i1 %ok3, label %t4, label %fail3
t4:
  ; 1000-300 + (399+2)&255=145 + 20 - 30 = 835
  %r4 = call i16 @args(i16 2, i16 20, i16 30, i16 1000, i16 300)
  %ok4 = icmp eq i16 %r4, 835
  br i1 %ok4, label %pass, label %fail4
pass:
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 107)
  call i16 @putchar(i16 10)
  ret i16 0
fail1:
  ret i16 1
fail2:
  ret i16 2
fail3:
  ret i16 3
fail4:
  ret i16 4
}
