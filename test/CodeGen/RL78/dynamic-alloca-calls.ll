; Dynamic allocas (outside the entry block or of a variable size) in
; functions that make calls, at -O0 and -O2 on RL78_S1 and RL78_S3. With the
; frame pointer in HL, a call with AX, BC and DE taken by arguments reaches its
; callee through HL: the callee and AX are reloaded from the outgoing area
; just before the call. A glue edge over the reload of AX made a cycle in the
; scheduling units (llc ran out of memory). After a call, the frame pointer
; is reloaded right after the call, before any reload through it; a byte
; constant stored into a local goes through HL in the object too.
;
; RUN: llc -O0 -mcpu=RL78_S1 %s -o - | FileCheck %s
; RUN: llc -O2 -mcpu=RL78_S1 %s -o - | FileCheck %s
; RUN: llc -O0 -mcpu=RL78_S3 %s -o - | FileCheck %s
; RUN: llc -O2 -mcpu=RL78_S3 %s -o - | FileCheck %s
; RUN: llc -O2 -mcpu=RL78_S1 -verify-machineinstrs %s -o /dev/null
; RUN: llc -O2 -mcpu=RL78_S3 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -d %t.o | FileCheck --check-prefix=DIS %s

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78"

declare i16 @g(ptr, ptr, i16, i16, ptr)
declare void @use(ptr)

; CHECK-LABEL: _f:
; CHECK: movw hl, sp
; CHECK: movw ax, [sp+4]
; CHECK-NEXT: movw hl, ax
; CHECK-NEXT: movw ax, [sp+6]
; CHECK-NEXT: call hl
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+8]
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: addw sp, #10
define i16 @f(i1 %cond) {
entry:
  br i1 %cond, label %a, label %b
a:
  %0 = alloca [6 x i8], i32 1, align 2
  ret i16 0
b:
  %c = call i16 null(ptr null, ptr null, i16 0, i16 0, ptr null)
  ret i16 0
}

; CHECK-LABEL: _in_loop:
; CHECK: movw sp, ax
; CHECK: call hl
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+8]
; CHECK-NEXT: xchw ax, hl
define i16 @in_loop(ptr %fp, i16 %n) {
entry:
  br label %loop
loop:
  %i = phi i16 [ 0, %entry ], [ %i.next, %loop ]
  %buf = alloca [6 x i8], align 2
  %r = call i16 %fp(ptr %buf, ptr %buf, i16 %i, i16 %n, ptr %buf)
  %i.next = add i16 %i, 1
  %more = icmp ult i16 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  ret i16 %r
}

; CHECK-LABEL: _var_size:
; CHECK: movw sp, ax
; CHECK: mov [hl+10], #77
; CHECK: call hl
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+8]
; CHECK-NEXT: xchw ax, hl
; CHECK: mov a, [hl+10]
; DIS-LABEL: <_var_size>:
; DIS: cc 0a 4d mov [hl+10], #77
define i16 @var_size(ptr %fp, i16 %n) {
entry:
  %mark = alloca i8
  %buf = alloca i8, i16 %n, align 2
  store volatile i8 77, ptr %mark
  %r = call i16 %fp(ptr %buf, ptr %mark, i16 %n, i16 %n, ptr %buf)
  %v = load volatile i8, ptr %mark
  %w = zext i8 %v to i16
  %s = add i16 %r, %w
  ret i16 %s
}

; CHECK-LABEL: _two:
; CHECK: call hl
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+8]
; CHECK-NEXT: xchw ax, hl
; CHECK: call !_g
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+4]
; CHECK-NEXT: xchw ax, hl
; CHECK: call !_use
; CHECK-NEXT: xchw ax, hl
; CHECK-NEXT: movw ax, [sp+0]
; CHECK-NEXT: xchw ax, hl
define i16 @two(ptr %fp, i16 %n) {
entry:
  %p = alloca i8, i16 %n, align 2
  %q = alloca [10 x i8], align 2
  %r1 = call i16 %fp(ptr %p, ptr %q, i16 %n, i16 1, ptr %p)
  %m = add i16 %n, 3
  %x = alloca i8, i16 %m, align 2
  %r2 = call i16 @g(ptr %x, ptr %p, i16 %r1, i16 %n, ptr %q)
  call void @use(ptr %x)
  %s = add i16 %r1, %r2
  ret i16 %s
}
