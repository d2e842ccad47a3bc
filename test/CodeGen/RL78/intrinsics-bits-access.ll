; Each bit intrinsic is one volatile read and one volatile write of its byte:
; two intrinsics on the same byte are neither merged nor dropped, and the
; carry flag passes from instruction to instruction without a copy.
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 -stop-after=finalize-isel < %s \
; RUN:   | FileCheck %s

declare void @llvm.rl78.set1(ptr, i8)
declare void @llvm.rl78.not1(ptr, i8)
declare void @llvm.rl78.and1(ptr, i8, i8, i8)

; CHECK-LABEL: name: twice
; CHECK: LOAD8_r_ri {{.*}} :: (volatile load (s8) from %ir.p)
; CHECK-NEXT: COPY
; CHECK-NEXT: SET1_r {{.*}}, 3
; CHECK: STORE8_ri_r {{.*}} :: (volatile store (s8) into %ir.p)
; CHECK: LOAD8_r_ri {{.*}} :: (volatile load (s8) from %ir.p)
; CHECK-NEXT: COPY
; CHECK-NEXT: SET1_r {{.*}}, 3
; CHECK: STORE8_ri_r {{.*}} :: (volatile store (s8) into %ir.p)
; CHECK-NEXT: RET
define void @twice(ptr %p) {
  call void @llvm.rl78.set1(ptr %p, i8 3)
  call void @llvm.rl78.set1(ptr %p, i8 3)
  ret void
}

; CHECK-LABEL: name: carry
; CHECK: LOAD8_r_ri {{.*}} :: (volatile load (s8) from %ir.p)
; CHECK-NEXT: [[B:%[0-9]+]]:rl78reg = COPY
; CHECK-NEXT: MOV1_cy_r [[B]], 6, implicit-def $ccreg
; CHECK-NEXT: NOT1_cy implicit-def $ccreg, implicit $ccreg
; CHECK-NEXT: [[N:%[0-9]+]]:rl78reg = MOV1_r_cy [[B]], 6, implicit $ccreg
; CHECK: STORE8_ri_r {{.*}} :: (volatile store (s8) into %ir.p)
; CHECK: LOAD8_r_ri {{.*}} :: (volatile load (s8) from %ir.p)
; CHECK-NEXT: [[C:%[0-9]+]]:rl78reg = COPY
; CHECK-NEXT: MOV1_cy_r [[C]], 7, implicit-def $ccreg
; CHECK-NEXT: AND1_cy_r [[S:%[0-9]+]], 2, implicit-def $ccreg, implicit $ccreg
; CHECK-NEXT: MOV1_r_cy [[C]], 7, implicit $ccreg
; CHECK: STORE8_ri_r {{.*}} :: (volatile store (s8) into %ir.p)
define void @carry(ptr %p, i8 %s) {
  call void @llvm.rl78.not1(ptr %p, i8 6)
  call void @llvm.rl78.and1(ptr %p, i8 7, i8 %s, i8 2)
  ret void
}
