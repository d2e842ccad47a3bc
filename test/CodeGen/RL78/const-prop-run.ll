; Copies of known immediates become immediate loads and the sources of
; multiplies and commutative operations are exchanged so that their copies
; coalesce away; the programs still compute the same values. Inline assembly
; that writes A through a later operand makes the immediate load of A before
; it stale.
;
; RUN: llc -O2 -mtriple=rl78 -mcpu=RL78_S3 %s -o - | FileCheck --check-prefix=ASM %s
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | FileCheck --check-prefix=OUT %s
; RUN: %run-ir -O2 -mcpu=RL78_S1 %s | FileCheck --check-prefix=OUT %s
; RUN: %run-ir -O2 -mcpu=RL78_S3 %s | FileCheck --check-prefix=OUT %s
; RUN: %run-ir -Os -mcpu=RL78_S2 %s | FileCheck --check-prefix=OUT %s

target triple = "rl78"

declare i16 @putchar(i16)

; ASM-LABEL: _mul16:
; ASM:       mulhu
; ASM-NEXT:  ret
define i16 @mul16(i16 %a, i16 %b) noinline {
  %c = mul i16 %b, %a
  ret i16 %c
}

; ASM-LABEL: _mul8:
; ASM:       mulu x
; ASM-NEXT:  mov a, x
; ASM-NEXT:  ret
define i8 @mul8(i8 %a, i8 %b) noinline {
  %c = mul i8 %b, %a
  ret i8 %c
}

; ASM-LABEL: _add_xor:
; ASM:       add a, x
; ASM-NEXT:  xor a, c
; ASM-NEXT:  ret
define i8 @add_xor(i8 %a, i8 %b, i8 %c) noinline {
  %s = add i8 %b, %a
  %t = xor i8 %s, %c
  ret i8 %t
}

; ASM-LABEL: _inc_in_asm:
; ASM:       mov a, #7
; ASM-NEXT:  ;APP
; ASM-NEXT:  inc a
; ASM-NEXT:  ;NO_APP
; ASM-NEXT:  ret
define i8 @inc_in_asm() noinline {
  %r = call i8 asm sideeffect "inc a", "={R1},{R1}"(i8 7)
  ret i8 %r
}

define void @hex(i16 %v) noinline {
  br label %loop
loop:
  %i = phi i16 [ 12, %0 ], [ %i.next, %loop ]
  %sh = lshr i16 %v, %i
  %d = and i16 %sh, 15
  %big = icmp ugt i16 %d, 9
  %off = select i1 %big, i16 87, i16 48
  %ch = add i16 %d, %off
  call i16 @putchar(i16 %ch)
  %i.next = sub i16 %i, 4
  %more = icmp ne i16 %i, 0
  br i1 %more, label %loop, label %done
done:
  call i16 @putchar(i16 10)
  ret void
}

; OUT:      0e76
; OUT-NEXT: 0051
; OUT-NEXT: 0048
; OUT-NEXT: 0008
define i16 @main() {
  %m16 = call i16 @mul16(i16 1234, i16 3)
  call void @hex(i16 %m16)
  %m8 = call i8 @mul8(i8 27, i8 3)
  %m8w = zext i8 %m8 to i16
  call void @hex(i16 %m8w)
  %ax = call i8 @add_xor(i8 16, i8 33, i8 121)
  %axw = zext i8 %ax to i16
  call void @hex(i16 %axw)
  %r = call i8 @inc_in_asm()
  %rw = zext i8 %r to i16
  call void @hex(i16 %rw)
  ret i16 0
}
