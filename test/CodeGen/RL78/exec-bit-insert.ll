; Bit insertion into a byte: copies of one bit (MOV1), inverted copies
; (NOT1) and bits combined from two bytes (AND1, OR1, XOR1), also where the
; shift moves the bit out of the byte and no bit operation applies. The
; expected output comes from lli on the same IR; the first line is checked
; by hand: mov_same(0, 0, 0) is 0 and mov_same(0xff, 0, 0xff) is 0x10.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll > %t.expected
; RUN: FileCheck %s --input-file=%t.expected
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | diff %t.expected -
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | diff %t.expected -
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | diff %t.expected -
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s --check-prefix=ASM
; CHECK: mov_same: 00 10

; ASM-LABEL: mov_same:
; ASM: mov1 cy, {{.*}}.4
; ASM: mov1 {{.*}}.4, cy
; ASM-LABEL: and1:
; ASM: mov1 cy, {{.*}}.3
; ASM: and1 cy, {{.*}}.5
; ASM: mov1 {{.*}}.4, cy
; ASM-LABEL: not1:
; ASM: not1 cy

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)

@digits = private constant [16 x i8] c"0123456789abcdef"

define void @byte(i8 %v) {
  %w = zext i8 %v to i16
  %h = lshr i16 %w, 4
  %ph = getelementptr [16 x i8], ptr @digits, i16 0, i16 %h
  %ch = load i8, ptr %ph
  %wh = zext i8 %ch to i16
  call i16 @putchar(i16 32)
  call i16 @putchar(i16 %wh)
  %l = and i16 %w, 15
  %pl = getelementptr [16 x i8], ptr @digits, i16 0, i16 %l
  %cl = load i8, ptr %pl
  %wl = zext i8 %cl to i16
  call i16 @putchar(i16 %wl)
  ret void
}

define i8 @mov_same(i8 %x, i8 %y, i8 %z) noinline {
  %a = and i8 %y, -17
  %b = and i8 %x, 16
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @mov_shl(i8 %x, i8 %y, i8 %z) noinline {
  %s = shl i8 %x, 2
  %a = and i8 %y, -17
  %b = and i8 %s, 16
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @mov_srl(i8 %x, i8 %y, i8 %z) noinline {
  %s = lshr i8 %x, 2
  %a = and i8 %y, -17
  %b = and i8 %s, 16
  %r = or i8 %b, %a
  ret i8 %r
}

define i8 @mov_shl_out(i8 %x, i8 %y, i8 %z) noinline {
  %s = shl i8 %x, 5
  %a = and i8 %y, -17
  %b = and i8 %s, 16
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @mov_srl_out(i8 %x, i8 %y, i8 %z) noinline {
  %s = lshr i8 %x, 6
  %a = and i8 %y, -17
  %b = and i8 %s, 16
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @mov_bit0(i8 %x, i8 %y, i8 %z) noinline {
  %a = and i8 %y, -2
  %b = and i8 %x, 1
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @mov_bit7(i8 %x, i8 %y, i8 %z) noinline {
  %s = lshr i8 %x, 3
  %a = and i8 %y, 127
  %b = and i8 %s, -128
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @and1(i8 %x, i8 %y, i8 %z) noinline {
  %p = lshr i8 %x, 3
  %q = lshr i8 %z, 5
  %v = and i8 %p, %q
  %m = and i8 %v, 1
  %b = shl i8 %m, 4
  %a = and i8 %y, -17
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @or1(i8 %x, i8 %y, i8 %z) noinline {
  %p = lshr i8 %x, 1
  %v = or i8 %p, %z
  %m = and i8 %v, 4
  %a = and i8 %y, -5
  %r = or i8 %a, %m
  ret i8 %r
}

define i8 @xor1(i8 %x, i8 %y, i8 %z) noinline {
  %q = lshr i8 %z, 2
  %v = xor i8 %x, %q
  %m = and i8 %v, 1
  %b = shl i8 %m, 6
  %a = and i8 %y, -65
  %r = or i8 %a, %b
  ret i8 %r
}

define i8 @not1(i8 %x, i8 %y, i8 %z) noinline {
  %a = and i8 %y, -17
  %b = and i8 %x, 16
  %o = or i8 %a, %b
  %r = xor i8 %o, 16
  ret i8 %r
}

define i8 @not1_srl(i8 %x, i8 %y, i8 %z) noinline {
  %s = lshr i8 %x, 2
  %a = and i8 %y, -3
  %b = and i8 %s, 2
  %o = or i8 %a, %b
  %r = xor i8 %o, 2
  ret i8 %r
}

define i16 @main() {
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 97)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 101)
  call i16 @putchar(i16 58)
  %v0 = call i8 @mov_same(i8 0, i8 0, i8 0)
  call void @byte(i8 %v0)
  %v1 = call i8 @mov_same(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v1)
  %v2 = call i8 @mov_same(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v2)
  %v3 = call i8 @mov_same(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v3)
  %v4 = call i8 @mov_same(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v4)
  %v5 = call i8 @mov_same(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v5)
  %v6 = call i8 @mov_same(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v6)
  %v7 = call i8 @mov_same(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v7)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 104)
  call i16 @putchar(i16 108)
  call i16 @putchar(i16 58)
  %v8 = call i8 @mov_shl(i8 0, i8 0, i8 0)
  call void @byte(i8 %v8)
  %v9 = call i8 @mov_shl(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v9)
  %v10 = call i8 @mov_shl(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v10)
  %v11 = call i8 @mov_shl(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v11)
  %v12 = call i8 @mov_shl(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v12)
  %v13 = call i8 @mov_shl(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v13)
  %v14 = call i8 @mov_shl(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v14)
  %v15 = call i8 @mov_shl(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v15)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 114)
  call i16 @putchar(i16 108)
  call i16 @putchar(i16 58)
  %v16 = call i8 @mov_srl(i8 0, i8 0, i8 0)
  call void @byte(i8 %v16)
  %v17 = call i8 @mov_srl(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v17)
  %v18 = call i8 @mov_srl(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v18)
  %v19 = call i8 @mov_srl(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v19)
  %v20 = call i8 @mov_srl(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v20)
  %v21 = call i8 @mov_srl(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v21)
  %v22 = call i8 @mov_srl(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v22)
  %v23 = call i8 @mov_srl(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v23)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 104)
  call i16 @putchar(i16 108)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 117)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 58)
  %v24 = call i8 @mov_shl_out(i8 0, i8 0, i8 0)
  call void @byte(i8 %v24)
  %v25 = call i8 @mov_shl_out(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v25)
  %v26 = call i8 @mov_shl_out(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v26)
  %v27 = call i8 @mov_shl_out(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v27)
  %v28 = call i8 @mov_shl_out(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v28)
  %v29 = call i8 @mov_shl_out(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v29)
  %v30 = call i8 @mov_shl_out(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v30)
  %v31 = call i8 @mov_shl_out(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v31)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 114)
  call i16 @putchar(i16 108)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 117)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 58)
  %v32 = call i8 @mov_srl_out(i8 0, i8 0, i8 0)
  call void @byte(i8 %v32)
  %v33 = call i8 @mov_srl_out(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v33)
  %v34 = call i8 @mov_srl_out(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v34)
  %v35 = call i8 @mov_srl_out(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v35)
  %v36 = call i8 @mov_srl_out(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v36)
  %v37 = call i8 @mov_srl_out(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v37)
  %v38 = call i8 @mov_srl_out(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v38)
  %v39 = call i8 @mov_srl_out(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v39)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 98)
  call i16 @putchar(i16 105)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 48)
  call i16 @putchar(i16 58)
  %v40 = call i8 @mov_bit0(i8 0, i8 0, i8 0)
  call void @byte(i8 %v40)
  %v41 = call i8 @mov_bit0(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v41)
  %v42 = call i8 @mov_bit0(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v42)
  %v43 = call i8 @mov_bit0(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v43)
  %v44 = call i8 @mov_bit0(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v44)
  %v45 = call i8 @mov_bit0(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v45)
  %v46 = call i8 @mov_bit0(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v46)
  %v47 = call i8 @mov_bit0(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v47)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 109)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 118)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 98)
  call i16 @putchar(i16 105)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 55)
  call i16 @putchar(i16 58)
  %v48 = call i8 @mov_bit7(i8 0, i8 0, i8 0)
  call void @byte(i8 %v48)
  %v49 = call i8 @mov_bit7(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v49)
  %v50 = call i8 @mov_bit7(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v50)
  %v51 = call i8 @mov_bit7(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v51)
  %v52 = call i8 @mov_bit7(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v52)
  %v53 = call i8 @mov_bit7(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v53)
  %v54 = call i8 @mov_bit7(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v54)
  %v55 = call i8 @mov_bit7(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v55)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 97)
  call i16 @putchar(i16 110)
  call i16 @putchar(i16 100)
  call i16 @putchar(i16 49)
  call i16 @putchar(i16 58)
  %v56 = call i8 @and1(i8 0, i8 0, i8 0)
  call void @byte(i8 %v56)
  %v57 = call i8 @and1(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v57)
  %v58 = call i8 @and1(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v58)
  %v59 = call i8 @and1(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v59)
  %v60 = call i8 @and1(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v60)
  %v61 = call i8 @and1(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v61)
  %v62 = call i8 @and1(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v62)
  %v63 = call i8 @and1(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v63)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 114)
  call i16 @putchar(i16 49)
  call i16 @putchar(i16 58)
  %v64 = call i8 @or1(i8 0, i8 0, i8 0)
  call void @byte(i8 %v64)
  %v65 = call i8 @or1(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v65)
  %v66 = call i8 @or1(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v66)
  %v67 = call i8 @or1(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v67)
  %v68 = call i8 @or1(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v68)
  %v69 = call i8 @or1(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v69)
  %v70 = call i8 @or1(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v70)
  %v71 = call i8 @or1(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v71)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 120)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 114)
  call i16 @putchar(i16 49)
  call i16 @putchar(i16 58)
  %v72 = call i8 @xor1(i8 0, i8 0, i8 0)
  call void @byte(i8 %v72)
  %v73 = call i8 @xor1(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v73)
  %v74 = call i8 @xor1(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v74)
  %v75 = call i8 @xor1(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v75)
  %v76 = call i8 @xor1(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v76)
  %v77 = call i8 @xor1(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v77)
  %v78 = call i8 @xor1(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v78)
  %v79 = call i8 @xor1(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v79)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 110)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 49)
  call i16 @putchar(i16 58)
  %v80 = call i8 @not1(i8 0, i8 0, i8 0)
  call void @byte(i8 %v80)
  %v81 = call i8 @not1(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v81)
  %v82 = call i8 @not1(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v82)
  %v83 = call i8 @not1(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v83)
  %v84 = call i8 @not1(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v84)
  %v85 = call i8 @not1(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v85)
  %v86 = call i8 @not1(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v86)
  %v87 = call i8 @not1(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v87)
  call i16 @putchar(i16 10)
  call i16 @putchar(i16 110)
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 116)
  call i16 @putchar(i16 49)
  call i16 @putchar(i16 95)
  call i16 @putchar(i16 115)
  call i16 @putchar(i16 114)
  call i16 @putchar(i16 108)
  call i16 @putchar(i16 58)
  %v88 = call i8 @not1_srl(i8 0, i8 0, i8 0)
  call void @byte(i8 %v88)
  %v89 = call i8 @not1_srl(i8 -1, i8 0, i8 -1)
  call void @byte(i8 %v89)
  %v90 = call i8 @not1_srl(i8 0, i8 -1, i8 0)
  call void @byte(i8 %v90)
  %v91 = call i8 @not1_srl(i8 16, i8 -17, i8 32)
  call void @byte(i8 %v91)
  %v92 = call i8 @not1_srl(i8 90, i8 -91, i8 60)
  call void @byte(i8 %v92)
  %v93 = call i8 @not1_srl(i8 8, i8 16, i8 -32)
  call void @byte(i8 %v93)
  %v94 = call i8 @not1_srl(i8 -128, i8 1, i8 127)
  call void @byte(i8 %v94)
  %v95 = call i8 @not1_srl(i8 65, i8 -66, i8 17)
  call void @byte(i8 %v95)
  call i16 @putchar(i16 10)
  ret i16 0
}
