; Results of the custom-inserter expansions, run on rl78-sim: signed 8- and
; 16-bit compares (registers, constants with and without the sign bit, a
; memory operand) and a select, 32-bit addition and subtraction through the
; carry chain, sign and zero extension, 16-bit logic, 8- and 16-bit rotates,
; the MULU/MULHU/MULH multiplies and DIVHU, and a single-bit insertion.
; main returns the number of the first case whose result is wrong, 0 and
; "ok" when all are right.
;
; RUN: %run-ir -O0 --check-asm %s > %t.O0; test $? -eq 0
; RUN: FileCheck %s < %t.O0
; RUN: %run-ir -O2 --check-asm %s > %t.O2; test $? -eq 0
; RUN: FileCheck %s < %t.O2
; RUN: %run-ir -Os %s > %t.Os; test $? -eq 0
; RUN: FileCheck %s < %t.Os
; CHECK: ok{{$}}

target triple = "rl78"

declare i16 @putchar(i16)
@mem = global [2 x i16] [i16 0, i16 -5]
define internal i8 @slt8(i8 %a, i8 %b) noinline {
  %c = icmp slt i8 %a, %b
  %r = zext i1 %c to i8
  ret i8 %r
}
define internal i8 @sgt16(i16 %a, i16 %b) noinline {
  %c = icmp sgt i16 %a, %b
  %r = zext i1 %c to i8
  ret i8 %r
}
define internal i8 @slt8_m1(i8 %a) noinline {
  %c = icmp slt i8 %a, -1
  %r = zext i1 %c to i8
  ret i8 %r
}
define internal i8 @sle8_16(i8 %a) noinline {
  %c = icmp sle i8 %a, 16
  %r = zext i1 %c to i8
  ret i8 %r
}
define internal i8 @slt16_mem(i16 %a, i16* %p) noinline {
  %q = getelementptr i16, i16* %p, i16 1
  %b = load i16, i16* %q
  %c = icmp slt i16 %a, %b
  %r = zext i1 %c to i8
  ret i8 %r
}
define internal i8 @smax8(i8 %a, i8 %b) noinline {
  %c = icmp slt i8 %a, %b
  %r = select i1 %c, i8 %b, i8 %a
  ret i8 %r
}
define internal i32 @add32(i32 %a, i32 %b) noinline {
  %c = add i32 %a, %b
  ret i32 %c
}
define internal i32 @sub32(i32 %a, i32 %b) noinline {
  %c = sub i32 %a, %b
  ret i32 %c
}
define internal i32 @add32_imm(i32 %a) noinline {
  %c = add i32 %a, 305419896
  ret i32 %c
}
define internal i16 @sext(i8 %a) noinline {
  %c = sext i8 %a to i16
  ret i16 %c
}
define internal i16 @zext(i8 %a) noinline {
  %c = zext i8 %a to i16
  ret i16 %c
}
define internal i16 @logic16(i16 %a, i16 %b) noinline {
  %x = and i16 %a, 255
  %y = or i16 %x, 256
  %z = xor i16 %y, %b
  ret i16 %z
}
define internal i16 @and16(i16 %a, i16 %b) noinline {
  %x = and i16 %a, %b
  ret i16 %x
}
define internal i8 @rotr3(i8 %a) noinline {
  %c = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 3)
  ret i8 %c
}
define internal i8 @rotr4(i8 %a) noinline {
  %c = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 4)
  ret i8 %c
}
define internal i8 @rotl1(i8 %a) noinline {
  %c = call i8 @llvm.fshl.i8(i8 %a, i8 %a, i8 1)
  ret i8 %c
}
define internal i8 @rotr1(i8 %a) noinline {
  %c = call i8 @llvm.fshr.i8(i8 %a, i8 %a, i8 1)
  ret i8 %c
}
define internal i16 @rotl16(i16 %a) noinline {
  %c = call i16 @llvm.fshl.i16(i16 %a, i16 %a, i16 1)
  ret i16 %c
}
define internal i16 @rotr16(i16 %a) noinline {
  %c = call i16 @llvm.fshr.i16(i16 %a, i16 %a, i16 1)
  ret i16 %c
}
define internal i8 @mul8(i8 %a, i8 %b) noinline {
  %c = mul i8 %a, %b
  ret i8 %c
}
define internal i16 @mulzext(i8 %a, i8 %b) noinline {
  %x = zext i8 %a to i16
  %y = zext i8 %b to i16
  %c = mul i16 %x, %y
  ret i16 %c
}
define internal i16 @mul16(i16 %a, i16 %b) noinline {
  %c = mul i16 %a, %b
  ret i16 %c
}
define internal i32 @mul32(i16 %a, i16 %b) noinline {
  %x = sext i16 %a to i32
  %y = sext i16 %b to i32
  %c = mul i32 %x, %y
  ret i32 %c
}
define internal i16 @divrem16(i16 %a, i16 %b) noinline {
  %q = udiv i16 %a, %b
  %r = urem i16 %a, %b
  %s = shl i16 %q, 8
  %t = or i16 %s, %r
  ret i16 %t
}
define internal i8 @movbit(i8 %y, i8 %x) noinline {
  %k = and i8 %y, -17
  %m = and i8 %x, 16
  %r = or i8 %k, %m
  ret i8 %r
}
declare i8 @llvm.fshr.i8(i8, i8, i8)
declare i8 @llvm.fshl.i8(i8, i8, i8)
declare i16 @llvm.fshl.i16(i16, i16, i16)
declare i16 @llvm.fshr.i16(i16, i16, i16)

define i16 @main() {
entry:
  br label %c0
c0:
  %r0 = call i8 @slt8(i8 -1, i8 1)
  %ok0 = icmp eq i8 %r0, 1
  br i1 %ok0, label %c1, label %fail0
fail0:
  ret i16 1
c1:
  %r1 = call i8 @slt8(i8 1, i8 -1)
  %ok1 = icmp eq i8 %r1, 0
  br i1 %ok1, label %c2, label %fail1
fail1:
  ret i16 2
c2:
  %r2 = call i8 @slt8(i8 -128, i8 127)
  %ok2 = icmp eq i8 %r2, 1
  br i1 %ok2, label %c3, label %fail2
fail2:
  ret i16 3
c3:
  %r3 = call i8 @slt8(i8 127, i8 -128)
  %ok3 = icmp eq i8 %r3, 0
  br i1 %ok3, label %c4, label %fail3
fail3:
  ret i16 4
c4:
  %r4 = call i8 @slt8(i8 5, i8 5)
  %ok4 = icmp eq i8 %r4, 0
  br i1 %ok4, label %c5, label %fail4
fail4:
  ret i16 5
c5:
  %r5 = call i8 @slt8(i8 -5, i8 -3)
  %ok5 = icmp eq i8 %r5, 1
  br i1 %ok5, label %c6, label %fail5
fail5:
  ret i16 6
c6:
  %r6 = call i8 @slt8(i8 16, i8 -1)
  %ok6 = icmp eq i8 %r6, 0
  br i1 %ok6, label %c7, label %fail6
fail6:
  ret i16 7
c7:
  %r7 = call i8 @sgt16(i16 -1, i16 1)
  %ok7 = icmp eq i8 %r7, 0
  br i1 %ok7, label %c8, label %fail7
fail7:
  ret i16 8
c8:
  %r8 = call i8 @sgt16(i16 1, i16 -1)
  %ok8 = icmp eq i8 %r8, 1
  br i1 %ok8, label %c9, label %fail8
fail8:
  ret i16 9
c9:
  %r9 = call i8 @sgt16(i16 -32768, i16 32767)
  %ok9 = icmp eq i8 %r9, 0
  br i1 %ok9, label %c10, label %fail9
fail9:
  ret i16 10
c10:
  %r10 = call i8 @sgt16(i16 300, i16 -300)
  %ok10 = icmp eq i8 %r10, 1
  br i1 %ok10, label %c11, label %fail10
fail10:
  ret i16 11
c11:
  %r11 = call i8 @sgt16(i16 7, i16 7)
  %ok11 = icmp eq i8 %r11, 0
  br i1 %ok11, label %c12, label %fail11
fail11:
  ret i16 12
c12:
  %r12 = call i8 @sgt16(i16 -2, i16 -3)
  %ok12 = icmp eq i8 %r12, 1
  br i1 %ok12, label %c13, label %fail12
fail12:
  ret i16 13
c13:
  %r13 = call i8 @slt8_m1(i8 -2)
  %ok13 = icmp eq i8 %r13, 1
  br i1 %ok13, label %c14, label %fail13
fail13:
  ret i16 14
c14:
  %r14 = call i8 @slt8_m1(i8 -1)
  %ok14 = icmp eq i8 %r14, 0
  br i1 %ok14, label %c15, label %fail14
fail14:
  ret i16 15
c15:
  %r15 = call i8 @slt8_m1(i8 0)
  %ok15 = icmp eq i8 %r15, 0
  br i1 %ok15, label %c16, label %fail15
fail15:
  ret i16 16
c16:
  %r16 = call i8 @slt8_m1(i8 -128)
  %ok16 = icmp eq i8 %r16, 1
  br i1 %ok16, label %c17, label %fail16
fail16:
  ret i16 17
c17:
  %r17 = call i8 @slt8_m1(i8 127)
  %ok17 = icmp eq i8 %r17, 0
  br i1 %ok17, label %c18, label %fail17
fail17:
  ret i16 18
c18:
  %r18 = call i8 @sle8_16(i8 16)
  %ok18 = icmp eq i8 %r18, 1
  br i1 %ok18, label %c19, label %fail18
fail18:
  ret i16 19
c19:
  %r19 = call i8 @sle8_16(i8 17)
  %ok19 = icmp eq i8 %r19, 0
  br i1 %ok19, label %c20, label %fail19
fail19:
  ret i16 20
c20:
  %r20 = call i8 @sle8_16(i8 -100)
  %ok20 = icmp eq i8 %r20, 1
  br i1 %ok20, label %c21, label %fail20
fail20:
  ret i16 21
c21:
  %r21 = call i8 @sle8_16(i8 127)
  %ok21 = icmp eq i8 %r21, 0
  br i1 %ok21, label %c22, label %fail21
fail21:
  ret i16 22
c22:
  %r22 = call i8 @slt16_mem(i16 -6, i16* getelementptr ([2 x i16], [2 x i16]* @mem, i16 0, i16 0))
  %ok22 = icmp eq i8 %r22, 1
  br i1 %ok22, label %c23, label %fail22
fail22:
  ret i16 23
c23:
  %r23 = call i8 @slt16_mem(i16 -5, i16* getelementptr ([2 x i16], [2 x i16]* @mem, i16 0, i16 0))
  %ok23 = icmp eq i8 %r23, 0
  br i1 %ok23, label %c24, label %fail23
fail23:
  ret i16 24
c24:
  %r24 = call i8 @slt16_mem(i16 100, i16* getelementptr ([2 x i16], [2 x i16]* @mem, i16 0, i16 0))
  %ok24 = icmp eq i8 %r24, 0
  br i1 %ok24, label %c25, label %fail24
fail24:
  ret i16 25
c25:
  %r25 = call i8 @slt16_mem(i16 -32768, i16* getelementptr ([2 x i16], [2 x i16]* @mem, i16 0, i16 0))
  %ok25 = icmp eq i8 %r25, 1
  br i1 %ok25, label %c26, label %fail25
fail25:
  ret i16 26
c26:
  %r26 = call i8 @smax8(i8 -3, i8 2)
  %ok26 = icmp eq i8 %r26, 2
  br i1 %ok26, label %c27, label %fail26
fail26:
  ret i16 27
c27:
  %r27 = call i8 @smax8(i8 100, i8 -100)
  %ok27 = icmp eq i8 %r27, 100
  br i1 %ok27, label %c28, label %fail27
fail27:
  ret i16 28
c28:
  %r28 = call i8 @smax8(i8 -128, i8 -127)
  %ok28 = icmp eq i8 %r28, 129
  br i1 %ok28, label %c29, label %fail28
fail28:
  ret i16 29
c29:
  %r29 = call i32 @add32(i32 65535, i32 1)
  %ok29 = icmp eq i32 %r29, 65536
  br i1 %ok29, label %c30, label %fail29
fail29:
  ret i16 30
c30:
  %r30 = call i32 @add32(i32 -1, i32 1)
  %ok30 = icmp eq i32 %r30, 0
  br i1 %ok30, label %c31, label %fail30
fail30:
  ret i16 31
c31:
  %r31 = call i32 @add32(i32 305419896, i32 267242409)
  %ok31 = icmp eq i32 %r31, 572662305
  br i1 %ok31, label %c32, label %fail31
fail31:
  ret i16 32
c32:
  %r32 = call i32 @add32(i32 -2147418113, i32 -2147418113)
  %ok32 = icmp eq i32 %r32, 131070
  br i1 %ok32, label %c33, label %fail32
fail32:
  ret i16 33
c33:
  %r33 = call i32 @sub32(i32 65536, i32 1)
  %ok33 = icmp eq i32 %r33, 65535
  br i1 %ok33, label %c34, label %fail33
fail33:
  ret i16 34
c34:
  %r34 = call i32 @sub32(i32 0, i32 1)
  %ok34 = icmp eq i32 %r34, -1
  br i1 %ok34, label %c35, label %fail34
fail34:
  ret i16 35
c35:
  %r35 = call i32 @sub32(i32 305419896, i32 267242409)
  %ok35 = icmp eq i32 %r35, 38177487
  br i1 %ok35, label %c36, label %fail35
fail35:
  ret i16 36
c36:
  %r36 = call i32 @add32_imm(i32 0)
  %ok36 = icmp eq i32 %r36, 305419896
  br i1 %ok36, label %c37, label %fail36
fail36:
  ret i16 37
c37:
  %r37 = call i32 @add32_imm(i32 -305419896)
  %ok37 = icmp eq i32 %r37, 0
  br i1 %ok37, label %c38, label %fail37
fail37:
  ret i16 38
c38:
  %r38 = call i32 @add32_imm(i32 65535)
  %ok38 = icmp eq i32 %r38, 305485431
  br i1 %ok38, label %c39, label %fail38
fail38:
  ret i16 39
c39:
  %r39 = call i16 @sext(i8 -128)
  %ok39 = icmp eq i16 %r39, -128
  br i1 %ok39, label %c40, label %fail39
fail39:
  ret i16 40
c40:
  %r40 = call i16 @sext(i8 127)
  %ok40 = icmp eq i16 %r40, 127
  br i1 %ok40, label %c41, label %fail40
fail40:
  ret i16 41
c41:
  %r41 = call i16 @zext(i8 -128)
  %ok41 = icmp eq i16 %r41, 128
  br i1 %ok41, label %c42, label %fail41
fail41:
  ret i16 42
c42:
  %r42 = call i16 @logic16(i16 -21555, i16 4369)
  %ok42 = icmp eq i16 %r42, 4316
  br i1 %ok42, label %c43, label %fail42
fail42:
  ret i16 43
c43:
  %r43 = call i16 @and16(i16 -21555, i16 -4081)
  %ok43 = icmp eq i16 %r43, -24563
  br i1 %ok43, label %c44, label %fail43
fail43:
  ret i16 44
c44:
  %r44 = call i8 @rotr3(i8 -127)
  %ok44 = icmp eq i8 %r44, 48
  br i1 %ok44, label %c45, label %fail44
fail44:
  ret i16 45
c45:
  %r45 = call i8 @rotr4(i8 -127)
  %ok45 = icmp eq i8 %r45, 24
  br i1 %ok45, label %c46, label %fail45
fail45:
  ret i16 46
c46:
  %r46 = call i8 @rotl1(i8 -127)
  %ok46 = icmp eq i8 %r46, 3
  br i1 %ok46, label %c47, label %fail46
fail46:
  ret i16 47
c47:
  %r47 = call i8 @rotr1(i8 -127)
  %ok47 = icmp eq i8 %r47, -64
  br i1 %ok47, label %c48, label %fail47
fail47:
  ret i16 48
c48:
  %r48 = call i8 @rotr3(i8 18)
  %ok48 = icmp eq i8 %r48, 66
  br i1 %ok48, label %c49, label %fail48
fail48:
  ret i16 49
c49:
  %r49 = call i8 @rotr4(i8 18)
  %ok49 = icmp eq i8 %r49, 33
  br i1 %ok49, label %c50, label %fail49
fail49:
  ret i16 50
c50:
  %r50 = call i8 @rotl1(i8 18)
  %ok50 = icmp eq i8 %r50, 36
  br i1 %ok50, label %c51, label %fail50
fail50:
  ret i16 51
c51:
  %r51 = call i8 @rotr1(i8 18)
  %ok51 = icmp eq i8 %r51, 9
  br i1 %ok51, label %c52, label %fail51
fail51:
  ret i16 52
c52:
  %r52 = call i8 @rotr3(i8 -16)
  %ok52 = icmp eq i8 %r52, 30
  br i1 %ok52, label %c53, label %fail52
fail52:
  ret i16 53
c53:
  %r53 = call i8 @rotr4(i8 -16)
  %ok53 = icmp eq i8 %r53, 15
  br i1 %ok53, label %c54, label %fail53
fail53:
  ret i16 54
c54:
  %r54 = call i8 @rotl1(i8 -16)
  %ok54 = icmp eq i8 %r54, -31
  br i1 %ok54, label %c55, label %fail54
fail54:
  ret i16 55
c55:
  %r55 = call i8 @rotr1(i8 -16)
  %ok55 = icmp eq i8 %r55, 120
  br i1 %ok55, label %c56, label %fail55
fail55:
  ret i16 56
c56:
  %r56 = call i16 @rotl16(i16 -32767)
  %ok56 = icmp eq i16 %r56, 3
  br i1 %ok56, label %c57, label %fail56
fail56:
  ret i16 57
c57:
  %r57 = call i16 @rotr16(i16 -32767)
  %ok57 = icmp eq i16 %r57, -16384
  br i1 %ok57, label %c58, label %fail57
fail57:
  ret i16 58
c58:
  %r58 = call i16 @rotl16(i16 4660)
  %ok58 = icmp eq i16 %r58, 9320
  br i1 %ok58, label %c59, label %fail58
fail58:
  ret i16 59
c59:
  %r59 = call i16 @rotr16(i16 4660)
  %ok59 = icmp eq i16 %r59, 2330
  br i1 %ok59, label %c60, label %fail59
fail59:
  ret i16 60
c60:
  %r60 = call i16 @rotl16(i16 16384)
  %ok60 = icmp eq i16 %r60, -32768
  br i1 %ok60, label %c61, label %fail60
fail60:
  ret i16 61
c61:
  %r61 = call i16 @rotr16(i16 16384)
  %ok61 = icmp eq i16 %r61, 8192
  br i1 %ok61, label %c62, label %fail61
fail61:
  ret i16 62
c62:
  %r62 = call i8 @mul8(i8 -56, i8 3)
  %ok62 = icmp eq i8 %r62, 88
  br i1 %ok62, label %c63, label %fail62
fail62:
  ret i16 63
c63:
  %r63 = call i16 @mulzext(i8 -56, i8 -56)
  %ok63 = icmp eq i16 %r63, -25536
  br i1 %ok63, label %c64, label %fail63
fail63:
  ret i16 64
c64:
  %r64 = call i16 @mul16(i16 300, i16 300)
  %ok64 = icmp eq i16 %r64, 24464
  br i1 %ok64, label %c65, label %fail64
fail64:
  ret i16 65
c65:
  %r65 = call i16 @mul16(i16 -7, i16 9)
  %ok65 = icmp eq i16 %r65, -63
  br i1 %ok65, label %c66, label %fail65
fail65:
  ret i16 66
c66:
  %r66 = call i32 @mul32(i16 -300, i16 300)
  %ok66 = icmp eq i32 %r66, -90000
  br i1 %ok66, label %c67, label %fail66
fail66:
  ret i16 67
c67:
  %r67 = call i32 @mul32(i16 -32768, i16 -32768)
  %ok67 = icmp eq i32 %r67, 1073741824
  br i1 %ok67, label %c68, label %fail67
fail67:
  ret i16 68
c68:
  %r68 = call i16 @divrem16(i16 1000, i16 7)
  %ok68 = icmp eq i16 %r68, -29178
  br i1 %ok68, label %c69, label %fail68
fail68:
  ret i16 69
c69:
  %r69 = call i16 @divrem16(i16 -1, i16 256)
  %ok69 = icmp eq i16 %r69, -1
  br i1 %ok69, label %c70, label %fail69
fail69:
  ret i16 70
c70:
  %r70 = call i8 @movbit(i8 -1, i8 0)
  %ok70 = icmp eq i8 %r70, -17
  br i1 %ok70, label %c71, label %fail70
fail70:
  ret i16 71
c71:
  %r71 = call i8 @movbit(i8 0, i8 16)
  %ok71 = icmp eq i8 %r71, 16
  br i1 %ok71, label %c72, label %fail71
fail71:
  ret i16 72
c72:
  %r72 = call i8 @movbit(i8 5, i8 -1)
  %ok72 = icmp eq i8 %r72, 21
  br i1 %ok72, label %c73, label %fail72
fail72:
  ret i16 73
c73:
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 107)
  call i16 @putchar(i16 10)
  ret i16 0
}
