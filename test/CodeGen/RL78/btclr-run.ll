; Bit flags taken and cleared on the seldom-taken path: a flag in a global
; byte, bit 7 of a byte in memory, bit 0 of an argument and a bit of a
; volatile byte cleared through the clr1 intrinsic. At -O2 the test and the
; clear of the first three become one BTCLR; the volatile byte is tested in
; memory and cleared by a read-modify-write of its own, which stays.
; Expected output, by hand:
;   poll on 0x03 (bit 2 clear), 0xff and 0x04: flags 03, fb, 00; 2 events
;   take on 0xc1 twice, then on 0x7f: 1 and 41, 0 and 41, 0 and 7f
;   claim on 0x0f twice: 1, then 0; the byte ends as 07
;   strip 0x35, 0x34, 0xff: 0x34+0x10 = 44, 34 unchanged, 0xfe+0x10 = (1)0e
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | FileCheck %s --check-prefix=OUT
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s | FileCheck %s --check-prefix=OUT
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | FileCheck %s --check-prefix=OUT
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | FileCheck %s --check-prefix=OUT
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | FileCheck %s --check-prefix=OUT
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s --check-prefix=ASM
; OUT:      {{^}}03 fb 00 02 {{$}}
; OUT-NEXT: {{^}}01 41 00 41 00 7f {{$}}
; OUT-NEXT: {{^}}01 00 07 {{$}}
; OUT-NEXT: {{^}}44 34 0e {{$}}
; OUT-NOT:  {{.}}

; ASM-LABEL: _poll:
; ASM:       mov a, !_flags
; ASM-NEXT:  btclr a.2, $[[SET:.LBB[0-9_]+]]
; ASM:       [[SET]]:
; ASM-NEXT:  mov !_flags, a
; ASM-LABEL: _take:
; ASM:       btclr a.7, $[[SET:.LBB[0-9_]+]]
; ASM:       [[SET]]:
; ASM-NEXT:  mov [hl], a
; ASM-LABEL: _strip:
; ASM:       btclr a.0, $[[SET:.LBB[0-9_]+]]
; ASM:       [[SET]]:
; ASM-NEXT:  add a, #16
; ASM-LABEL: _claim:
; ASM:       bt [hl].3, $[[SET:.LBB[0-9_]+]]
; ASM:       [[SET]]:
; ASM-NEXT:  mov a, [hl]
; ASM-NEXT:  clr1 a.3
; ASM-NEXT:  mov [hl], a

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)

@flags = global i8 0
@events = global i16 0

; if (flags & 4) { flags &= ~4; events += 1; }   (the flag is seldom set)
define void @poll() noinline {
entry:
  %f = load i8, ptr @flags
  %b = and i8 %f, 4
  %t = icmp ne i8 %b, 0
  br i1 %t, label %set, label %done, !prof !0
set:
  %c = and i8 %f, -5
  store i8 %c, ptr @flags
  %e = load i16, ptr @events
  %e1 = add i16 %e, 1
  store i16 %e1, ptr @events
  br label %done
done:
  ret void
}

; Takes bit 7 of *p: returns 1 and clears it when set, else 0.
define i8 @take(ptr %p) noinline {
entry:
  %f = load i8, ptr %p
  %b = and i8 %f, -128
  %t = icmp ne i8 %b, 0
  br i1 %t, label %set, label %done, !prof !0
set:
  %c = and i8 %f, 127
  store i8 %c, ptr %p
  ret i8 1
done:
  ret i8 0
}

; Returns x with bit 0 cleared, plus 16, when bit 0 was set; else x.
define i8 @strip(i8 %x) noinline {
entry:
  %b = and i8 %x, 1
  %t = icmp ne i8 %b, 0
  br i1 %t, label %set, label %done, !prof !0
set:
  %c = and i8 %x, -2
  %d = add i8 %c, 16
  ret i8 %d
done:
  ret i8 %x
}

; Takes bit 3 of a byte that may change under the program's feet.
define i8 @claim(ptr %p) noinline {
entry:
  %f = load volatile i8, ptr %p
  %b = and i8 %f, 8
  %t = icmp ne i8 %b, 0
  br i1 %t, label %set, label %done, !prof !0
set:
  call void @llvm.rl78.clr1(ptr %p, i8 3)
  ret i8 1
done:
  ret i8 0
}
declare void @llvm.rl78.clr1(ptr, i8)

define void @hex(i8 %v) {
  %w = zext i8 %v to i16
  %h = lshr i16 %w, 4
  %l = and i16 %w, 15
  %hc = add i16 %h, 48
  %hc2 = icmp ugt i16 %hc, 57
  %hd = add i16 %hc, 39
  %ho = select i1 %hc2, i16 %hd, i16 %hc
  %lc = add i16 %l, 48
  %lc2 = icmp ugt i16 %lc, 57
  %ld = add i16 %lc, 39
  %lo = select i1 %lc2, i16 %ld, i16 %lc
  call i16 @putchar(i16 %ho)
  call i16 @putchar(i16 %lo)
  call i16 @putchar(i16 32)
  ret void
}

define i16 @main() {
  %buf = alloca i8
  ; poll with the flag clear, set with other bits, set alone
  store i8 3, ptr @flags
  call void @poll()
  %f1 = load i8, ptr @flags
  call void @hex(i8 %f1)
  store i8 255, ptr @flags
  call void @poll()
  %f2 = load i8, ptr @flags
  call void @hex(i8 %f2)
  store i8 4, ptr @flags
  call void @poll()
  %f3 = load i8, ptr @flags
  call void @hex(i8 %f3)
  %ev = load i16, ptr @events
  %ev8 = trunc i16 %ev to i8
  call void @hex(i8 %ev8)
  call i16 @putchar(i16 10)
  ; take bit 7 twice from 0xc1, then from 0x7f
  store i8 193, ptr %buf
  %t1 = call i8 @take(ptr %buf)
  call void @hex(i8 %t1)
  %b1 = load i8, ptr %buf
  call void @hex(i8 %b1)
  %t2 = call i8 @take(ptr %buf)
  call void @hex(i8 %t2)
  %b2 = load i8, ptr %buf
  call void @hex(i8 %b2)
  store i8 127, ptr %buf
  %t3 = call i8 @take(ptr %buf)
  call void @hex(i8 %t3)
  %b3 = load i8, ptr %buf
  call void @hex(i8 %b3)
  call i16 @putchar(i16 10)
  ; claim bit 3 of 0x0f twice
  store i8 15, ptr %buf
  %c1 = call i8 @claim(ptr %buf)
  call void @hex(i8 %c1)
  %c2 = call i8 @claim(ptr %buf)
  call void @hex(i8 %c2)
  %b4 = load i8, ptr %buf
  call void @hex(i8 %b4)
  call i16 @putchar(i16 10)
  ; strip bit 0 of 0x35, 0x34 and 0xff
  %s1 = call i8 @strip(i8 53)
  call void @hex(i8 %s1)
  %s2 = call i8 @strip(i8 52)
  call void @hex(i8 %s2)
  %s3 = call i8 @strip(i8 255)
  call void @hex(i8 %s3)
  call i16 @putchar(i16 10)
  ret i16 0
}

!0 = !{!"branch_weights", i32 1, i32 1000}
