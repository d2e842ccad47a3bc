; RUN: llc -mtriple=rl78 -mcpu=RL78_S1 -O2 < %s | FileCheck %s --check-prefixes=CHECK,S1
; RUN: llc -mtriple=rl78 -mcpu=RL78_S3 -O2 < %s | FileCheck %s --check-prefixes=CHECK,S3
;
; How 32- and 64-bit integer operations are done: the runtime routines each
; core calls, and the RL78_S3 instructions that replace some of them.

; A 32-bit product is a call of _COM_lmul, except that RL78_S3 multiplies
; two extended 16-bit values itself.
define i32 @mul32(i32 %a, i32 %b) {
; CHECK-LABEL: mul32:
; CHECK: call !__COM_lmul
  %r = mul i32 %a, %b
  ret i32 %r
}

define i32 @mul32_zext(i16 %a, i16 %b) {
; CHECK-LABEL: mul32_zext:
; S1: call !__COM_lmul
; S3-NOT: call
; S3: mulhu
  %x = zext i16 %a to i32
  %y = zext i16 %b to i32
  %r = mul i32 %x, %y
  ret i32 %r
}

define i32 @mul32_sext(i16 %a, i16 %b) {
; CHECK-LABEL: mul32_sext:
; S1: call !__COM_lmul
; S3-NOT: call
; S3: mulh
  %x = sext i16 %a to i32
  %y = sext i16 %b to i32
  %r = mul i32 %x, %y
  ret i32 %r
}

; Unsigned 32-bit quotient and remainder: DIVWU on RL78_S3 (divisor in
; HL:DE, dividend in BC:AX).
define i32 @udiv32(i32 %a, i32 %b) {
; CHECK-LABEL: udiv32:
; S1: call !__COM_uldiv
; S3-NOT: call
; S3: divwu
; S3-NEXT: nop
  %r = udiv i32 %a, %b
  ret i32 %r
}

define i32 @urem32(i32 %a, i32 %b) {
; CHECK-LABEL: urem32:
; S1: call !__COM_ulrem
; S3-NOT: call
; S3: divwu
  %r = urem i32 %a, %b
  ret i32 %r
}

define i32 @sdiv32(i32 %a, i32 %b) {
; CHECK-LABEL: sdiv32:
; CHECK: call !__COM_sldiv
  %r = sdiv i32 %a, %b
  ret i32 %r
}

; Shifts by a variable amount call the runtime at every width above 16 bits.
define i32 @shl32(i32 %a, i32 %n) {
; CHECK-LABEL: shl32:
; CHECK: call !___ashlsi3
  %r = shl i32 %a, %n
  ret i32 %r
}

define i64 @lshr64(i64 %a, i64 %n) {
; CHECK-LABEL: lshr64:
; CHECK-NOT: call !___lshrhi3
; CHECK: call !___lshrdi3
; CHECK-NOT: call
; CHECK: ret
  %r = lshr i64 %a, %n
  ret i64 %r
}

define i64 @ashr64(i64 %a, i64 %n) {
; CHECK-LABEL: ashr64:
; CHECK: call !___ashrdi3
  %r = ashr i64 %a, %n
  ret i64 %r
}

define i64 @mul64(i64 %a, i64 %b) {
; CHECK-LABEL: mul64:
; CHECK: call !__COM_llmul
  %r = mul i64 %a, %b
  ret i64 %r
}

define i64 @urem64(i64 %a, i64 %b) {
; CHECK-LABEL: urem64:
; CHECK: call !__COM_ullrem
  %r = urem i64 %a, %b
  ret i64 %r
}

; A 32-bit byte swap: A with X, AX with BC, A with X.
define i32 @bswap32(i32 %a) {
; CHECK-LABEL: bswap32:
; CHECK:      xch a, x
; CHECK-NEXT: xchw ax, bc
; CHECK-NEXT: xch a, x
; CHECK-NEXT: ret
  %r = call i32 @llvm.bswap.i32(i32 %a)
  ret i32 %r
}
declare i32 @llvm.bswap.i32(i32)
