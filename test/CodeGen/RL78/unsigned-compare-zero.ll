; An unsigned compare with zero is tested at run time when the optimiser
; has not folded it: x < 0 is false and x >= 0 true for every x (here the
; values with the sign bit set, which a signed correction would turn
; round). Expected output by hand: "01".
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | FileCheck %s
; RUN: %run-ir -O0 -mcpu=RL78_S1 %s | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S3 %s | FileCheck %s
; CHECK: 01

declare i16 @putchar(i16)

define i1 @ult0(i8 %x) noinline {
  %c = icmp ult i8 %x, 0
  ret i1 %c
}

define i1 @uge0(i16 %x) noinline {
  %c = icmp uge i16 %x, 0
  ret i1 %c
}

define i16 @main() {
  %a = call i1 @ult0(i8 -128)
  %b = call i1 @uge0(i16 -1)
  %az = zext i1 %a to i16
  %bz = zext i1 %b to i16
  %a1 = add i16 %az, 48
  %b1 = add i16 %bz, 48
  call i16 @putchar(i16 %a1)
  call i16 @putchar(i16 %b1)
  call i16 @putchar(i16 10)
  ret i16 0
}
