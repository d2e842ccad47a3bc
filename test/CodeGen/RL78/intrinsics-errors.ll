; The bit numbers of the bit intrinsics are encoded in the instructions: a bit
; number that is not a constant, or a constant above 7, is an error naming
; the intrinsic and the argument, and compilation goes on with bit 0 so that
; every such error is reported.
; RUN: split-file %s %t
; RUN: not llc -mtriple=rl78 -o /dev/null %t/set1.ll 2>&1 | FileCheck %s --check-prefix=SET1
; RUN: not llc -mtriple=rl78 -o /dev/null %t/clr1.ll 2>&1 | FileCheck %s --check-prefix=CLR1
; RUN: not llc -mtriple=rl78 -mcpu=RL78_S1 -o /dev/null %t/others.ll 2>&1 \
; RUN:   | FileCheck %s --check-prefix=OTHERS --implicit-check-not=error:
; RUN: not llc -mtriple=rl78 -o /dev/null %t/range.ll 2>&1 \
; RUN:   | FileCheck %s --check-prefix=RANGE --implicit-check-not=error:

; SET1: error: set1 2nd argument must be constant
; CLR1: error: clr1 2nd argument must be constant

; OTHERS-DAG: error: not1 2nd argument must be constant
; OTHERS-DAG: error: mov1 2nd argument must be constant
; OTHERS-DAG: error: mov1 4th argument must be constant
; OTHERS-DAG: error: and1 4th argument must be constant
; OTHERS-DAG: error: or1 2nd argument must be constant
; OTHERS-DAG: error: xor1 4th argument must be constant

; RANGE-DAG: error: set1 2nd argument must be a bit number from 0 to 7
; RANGE-DAG: error: xor1 4th argument must be a bit number from 0 to 7

;--- set1.ll
declare void @llvm.rl78.set1(ptr, i8)
define void @f(ptr %p, i8 %b) {
  call void @llvm.rl78.set1(ptr %p, i8 %b)
  ret void
}

;--- clr1.ll
declare void @llvm.rl78.clr1(ptr, i8)
define void @f(ptr %p, i8 %b) {
  call void @llvm.rl78.clr1(ptr %p, i8 %b)
  ret void
}

;--- others.ll
declare void @llvm.rl78.not1(ptr, i8)
declare void @llvm.rl78.mov1(ptr, i8, i8, i8)
declare void @llvm.rl78.and1(ptr, i8, i8, i8)
declare void @llvm.rl78.or1(ptr, i8, i8, i8)
declare void @llvm.rl78.xor1(ptr, i8, i8, i8)
define void @f(ptr %p, i8 %b, i8 %s) {
  call void @llvm.rl78.not1(ptr %p, i8 %b)
  call void @llvm.rl78.mov1(ptr %p, i8 %b, i8 %s, i8 %b)
  call void @llvm.rl78.and1(ptr %p, i8 1, i8 %s, i8 %b)
  call void @llvm.rl78.or1(ptr %p, i8 %b, i8 %s, i8 2)
  call void @llvm.rl78.xor1(ptr %p, i8 3, i8 %s, i8 %b)
  ret void
}

;--- range.ll
declare void @llvm.rl78.set1(ptr, i8)
declare void @llvm.rl78.xor1(ptr, i8, i8, i8)
define void @f(ptr %p, i8 %s) {
  call void @llvm.rl78.set1(ptr %p, i8 8)
  call void @llvm.rl78.xor1(ptr %p, i8 7, i8 %s, i8 -1)
  ret void
}
