; DI and EI change the interrupt enable flag that llvm.rl78.get.ie reads and
; that rl78-sim shows at its check points (a byte written to 0xFFF02) and in
; --dump-regs; HALT and STOP end the run with rl78-sim's status 125, as no
; interrupt can end them, so main never returns its 7.
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm --sim-arg=--dump-regs %s > %t.O0 2>&1; echo "status $?" >> %t.O0
; RUN: FileCheck %s --check-prefixes=CHECK,HALT < %t.O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm --sim-arg=--dump-regs %s > %t.O2 2>&1; echo "status $?" >> %t.O2
; RUN: FileCheck %s --check-prefixes=CHECK,HALT < %t.O2
; RUN: sed -e 's/llvm.rl78.halt/llvm.rl78.stop/' %s > %t.stop.ll
; RUN: %run-ir -O2 -mcpu=RL78_S2 --check-asm --sim-arg=--dump-regs %t.stop.ll > %t.stop 2>&1; echo "status $?" >> %t.stop
; RUN: FileCheck %s --check-prefixes=CHECK,STOP < %t.stop

; CHECK:      ie 0
; CHECK-NEXT: dump 1: {{.*}} ie=0
; CHECK-NEXT: ie 1
; CHECK-NEXT: dump 2: {{.*}} ie=1
; CHECK-NEXT: ie 0
; CHECK-NEXT: ie 1
; HALT-NEXT:  rl78-sim: error: halt at pc 0x{{[0-9a-f]+}} with no interrupt source to end it
; STOP-NEXT:  rl78-sim: error: stop at pc 0x{{[0-9a-f]+}} with no interrupt source to end it
; CHECK:      flags: z={{.}} ac={{.}} cy={{.}} ie=1 rb=0
; CHECK-NEXT: status 125

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)
declare void @llvm.rl78.ei()
declare void @llvm.rl78.di()
declare void @llvm.rl78.halt()
declare i8 @llvm.rl78.get.ie()

define void @show_ie() {
  %v = call i8 @llvm.rl78.get.ie()
  call i16 @putchar(i16 105)
  call i16 @putchar(i16 101)
  call i16 @putchar(i16 32)
  %d = add i8 %v, 48
  %w = zext i8 %d to i16
  call i16 @putchar(i16 %w)
  call i16 @putchar(i16 10)
  ret void
}

define void @disable() noinline {
  call void @llvm.rl78.di()
  ret void
}

define void @enable() noinline {
  call void @llvm.rl78.ei()
  ret void
}

define i16 @main() {
  call void @llvm.rl78.di()
  call void @show_ie()
  store volatile i8 1, ptr inttoptr (i16 -254 to ptr)
  call void @llvm.rl78.ei()
  call void @show_ie()
  store volatile i8 2, ptr inttoptr (i16 -254 to ptr)
  call void @disable()
  call void @show_ie()
  call void @enable()
  call void @show_ie()
  call void @llvm.rl78.halt()
  ret i16 7
}
