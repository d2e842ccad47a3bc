; Shifts and rotates of bytes and words by a count in a register are loops
; in the function: the value in A or AX, one-bit steps counted down in a byte
; register, no step for a count of zero. Functions built for the smallest
; size call the runtime routines instead. The run checks results against
; lli-16 running the same IR, on RL78_S1 and RL78_S3 at -O0, -O2 and -Os;
; rotates take the count modulo the width; shifts by the width and more
; (whose results IR leaves undefined) end the loop too and touch nothing
; else: main stores their results to a volatile global and checks the one
; next to it.
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -Os -mcpu=RL78_S1 %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | FileCheck %s --check-prefix=DATA
; RUN: %run-ir -Oz -mcpu=RL78_S3 %s | FileCheck %s --check-prefix=DATA

; DATA: 8001 0002 0080 0100 8000 91a0 6800
; DATA-NEXT: 8001 4000 0100 0080 0001 0246 0009
; DATA-NEXT: 8001 c000 ff00 ff80 ffff 0246 0009
; DATA-NEXT: 8001 0003 00c0 0180 c000 91a0 6824 1234 2468 091a 1234 091a
; DATA-NEXT: 8001 c000 0300 0180 0003 8246 1a09 1234 091a 2468 1234 2468
; DATA-NEXT: 81 02 08 10 80 70 00
; DATA-NEXT: 81 40 10 08 01 17 01
; DATA-NEXT: 81 c0 f0 f8 ff 17 01
; DATA-NEXT: 81 03 0c 18 c0 71 17 5c b8 5c 2e
; DATA-NEXT: 81 c0 30 18 03 17 71 5c 2e 5c b8
; DATA-NEXT: 0003 0060 8000
; DATA-NEXT: 8001 0010 8001 0018 0018
; DATA-NEXT: 81 01
; DATA-NEXT: ok

target datalayout = "e-m:e-p:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"

@sink = global i16 0
@guard = global i16 u0x5aa5

; CHECK-LABEL: _shl16:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    addw ax, ax
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @shl16(i16 %x, i16 %n) noinline {
  %r = shl i16 %x, %n
  ret i16 %r
}

; CHECK-LABEL: _lshr16:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    shrw ax, 1
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @lshr16(i16 %x, i16 %n) noinline {
  %r = lshr i16 %x, %n
  ret i16 %r
}

; CHECK-LABEL: _ashr16:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    sarw ax, 1
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @ashr16(i16 %x, i16 %n) noinline {
  %r = ashr i16 %x, %n
  ret i16 %r
}

; CHECK-LABEL: _rotl16:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK:         mov1 cy, a.7
; CHECK-NEXT:    rolwc ax, 1
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @rotl16(i16 %x, i16 %n) noinline {
  %r = call i16 @llvm.fshl.i16(i16 %x, i16 %x, i16 %n)
  ret i16 %r
}

; CHECK-LABEL: _rotr16:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    shrw ax, 1
; CHECK-NEXT:    mov1 a.7, cy
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @rotr16(i16 %x, i16 %n) noinline {
  %r = call i16 @llvm.fshr.i16(i16 %x, i16 %x, i16 %n)
  ret i16 %r
}

; A count zero-extended from a byte is counted in that byte.
; CHECK-LABEL: _shl16_byte_count:
; CHECK:         cmp0 c
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    addw ax, ax
; CHECK-NEXT:    dec c
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i16 @shl16_byte_count(i16 %x, i8 %n) noinline {
  %z = zext i8 %n to i16
  %r = shl i16 %x, %z
  ret i16 %r
}

; CHECK-LABEL: _shl8:
; CHECK:         cmp0 x
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    shl a, 1
; CHECK-NEXT:    dec x
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i8 @shl8(i8 %x, i8 %n) noinline {
  %r = shl i8 %x, %n
  ret i8 %r
}

; CHECK-LABEL: _lshr8:
; CHECK:         cmp0 x
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    shr a, 1
; CHECK-NEXT:    dec x
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i8 @lshr8(i8 %x, i8 %n) noinline {
  %r = lshr i8 %x, %n
  ret i8 %r
}

; CHECK-LABEL: _ashr8:
; CHECK:         cmp0 x
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    sar a, 1
; CHECK-NEXT:    dec x
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i8 @ashr8(i8 %x, i8 %n) noinline {
  %r = ashr i8 %x, %n
  ret i8 %r
}

; CHECK-LABEL: _rotl8:
; CHECK:         cmp0 x
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    rol a, 1
; CHECK-NEXT:    dec x
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i8 @rotl8(i8 %x, i8 %n) noinline {
  %r = call i8 @llvm.fshl.i8(i8 %x, i8 %x, i8 %n)
  ret i8 %r
}

; CHECK-LABEL: _rotr8:
; CHECK:         cmp0 x
; CHECK-NEXT:    bz $[[DONE:.LBB[0-9_]+]]
; CHECK:       [[LOOP:.LBB[0-9_]+]]:
; CHECK-NEXT:    ror a, 1
; CHECK-NEXT:    dec x
; CHECK:         bnz $[[LOOP]]
; CHECK-NEXT:  [[DONE]]:
; CHECK-NOT:     call
; CHECK:         ret
define i8 @rotr8(i8 %x, i8 %n) noinline {
  %r = call i8 @llvm.fshr.i8(i8 %x, i8 %x, i8 %n)
  ret i8 %r
}

; Built for the smallest size: the runtime routines.
; CHECK-LABEL: _shl16_min:
; CHECK:         call !___ashlhi3
; CHECK-NEXT:    ret
define i16 @shl16_min(i16 %x, i16 %n) noinline minsize optsize {
  %r = shl i16 %x, %n
  ret i16 %r
}

; CHECK-LABEL: _lshr8_min:
; CHECK:         call !___lshrqi3
; CHECK-NEXT:    ret
define i8 @lshr8_min(i8 %x, i8 %n) noinline minsize optsize {
  %r = lshr i8 %x, %n
  ret i8 %r
}

; CHECK-LABEL: _rotl16_min:
; CHECK:         call !___rotlhi3
; CHECK-NEXT:    ret
define i16 @rotl16_min(i16 %x, i16 %n) noinline minsize optsize {
  %r = call i16 @llvm.fshl.i16(i16 %x, i16 %x, i16 %n)
  ret i16 %r
}

declare i16 @llvm.fshl.i16(i16, i16, i16)
declare i16 @llvm.fshr.i16(i16, i16, i16)
declare i8 @llvm.fshl.i8(i8, i8, i8)
declare i8 @llvm.fshr.i8(i8, i8, i8)
declare i16 @putchar(i16)

define void @nibble(i16 %v) {
  %m = and i16 %v, 15
  %lt = icmp ult i16 %m, 10
  %a = add i16 %m, 48
  %b = add i16 %m, 87
  %c = select i1 %lt, i16 %a, i16 %b
  call i16 @putchar(i16 %c)
  ret void
}

define void @hex8(i8 %v) {
  %z = zext i8 %v to i16
  %h = lshr i16 %z, 4
  call void @nibble(i16 %h)
  call void @nibble(i16 %z)
  call i16 @putchar(i16 32)
  ret void
}

define void @hex16(i16 %v) {
  %h = lshr i16 %v, 8
  %hb = trunc i16 %h to i8
  %lb = trunc i16 %v to i8
  %z = zext i8 %hb to i16
  %h1 = lshr i16 %z, 4
  call void @nibble(i16 %h1)
  call void @nibble(i16 %z)
  %z2 = zext i8 %lb to i16
  %h2 = lshr i16 %z2, 4
  call void @nibble(i16 %h2)
  call void @nibble(i16 %z2)
  call i16 @putchar(i16 32)
  ret void
}

define void @nl() {
  call i16 @putchar(i16 10)
  ret void
}

define i16 @main() {
  %v3 = call i16 @shl16(i16 -32767, i16 0)
  call void @hex16(i16 %v3)
  %v6 = call i16 @shl16(i16 -32767, i16 1)
  call void @hex16(i16 %v6)
  %v9 = call i16 @shl16(i16 -32767, i16 7)
  call void @hex16(i16 %v9)
  %v12 = call i16 @shl16(i16 -32767, i16 8)
  call void @hex16(i16 %v12)
  %v15 = call i16 @shl16(i16 -32767, i16 15)
  call void @hex16(i16 %v15)
  %v18 = call i16 @shl16(i16 4660, i16 3)
  call void @hex16(i16 %v18)
  %v21 = call i16 @shl16(i16 4660, i16 9)
  call void @hex16(i16 %v21)
  call void @nl()
  %v24 = call i16 @lshr16(i16 -32767, i16 0)
  call void @hex16(i16 %v24)
  %v27 = call i16 @lshr16(i16 -32767, i16 1)
  call void @hex16(i16 %v27)
  %v30 = call i16 @lshr16(i16 -32767, i16 7)
  call void @hex16(i16 %v30)
  %v33 = call i16 @lshr16(i16 -32767, i16 8)
  call void @hex16(i16 %v33)
  %v36 = call i16 @lshr16(i16 -32767, i16 15)
  call void @hex16(i16 %v36)
  %v39 = call i16 @lshr16(i16 4660, i16 3)
  call void @hex16(i16 %v39)
  %v42 = call i16 @lshr16(i16 4660, i16 9)
  call void @hex16(i16 %v42)
  call void @nl()
  %v45 = call i16 @ashr16(i16 -32767, i16 0)
  call void @hex16(i16 %v45)
  %v48 = call i16 @ashr16(i16 -32767, i16 1)
  call void @hex16(i16 %v48)
  %v51 = call i16 @ashr16(i16 -32767, i16 7)
  call void @hex16(i16 %v51)
  %v54 = call i16 @ashr16(i16 -32767, i16 8)
  call void @hex16(i16 %v54)
  %v57 = call i16 @ashr16(i16 -32767, i16 15)
  call void @hex16(i16 %v57)
  %v60 = call i16 @ashr16(i16 4660, i16 3)
  call void @hex16(i16 %v60)
  %v63 = call i16 @ashr16(i16 4660, i16 9)
  call void @hex16(i16 %v63)
  call void @nl()
  %v66 = call i16 @rotl16(i16 -32767, i16 0)
  call void @hex16(i16 %v66)
  %v69 = call i16 @rotl16(i16 -32767, i16 1)
  call void @hex16(i16 %v69)
  %v72 = call i16 @rotl16(i16 -32767, i16 7)
  call void @hex16(i16 %v72)
  %v75 = call i16 @rotl16(i16 -32767, i16 8)
  call void @hex16(i16 %v75)
  %v78 = call i16 @rotl16(i16 -32767, i16 15)
  call void @hex16(i16 %v78)
  %v81 = call i16 @rotl16(i16 4660, i16 3)
  call void @hex16(i16 %v81)
  %v84 = call i16 @rotl16(i16 4660, i16 9)
  call void @hex16(i16 %v84)
  %v87 = call i16 @rotl16(i16 4660, i16 16)
  call void @hex16(i16 %v87)
  %v90 = call i16 @rotl16(i16 4660, i16 17)
  call void @hex16(i16 %v90)
  %v93 = call i16 @rotl16(i16 4660, i16 255)
  call void @hex16(i16 %v93)
  %v96 = call i16 @rotl16(i16 4660, i16 256)
  call void @hex16(i16 %v96)
  %v99 = call i16 @rotl16(i16 4660, i16 -1)
  call void @hex16(i16 %v99)
  call void @nl()
  %v102 = call i16 @rotr16(i16 -32767, i16 0)
  call void @hex16(i16 %v102)
  %v105 = call i16 @rotr16(i16 -32767, i16 1)
  call void @hex16(i16 %v105)
  %v108 = call i16 @rotr16(i16 -32767, i16 7)
  call void @hex16(i16 %v108)
  %v111 = call i16 @rotr16(i16 -32767, i16 8)
  call void @hex16(i16 %v111)
  %v114 = call i16 @rotr16(i16 -32767, i16 15)
  call void @hex16(i16 %v114)
  %v117 = call i16 @rotr16(i16 4660, i16 3)
  call void @hex16(i16 %v117)
  %v120 = call i16 @rotr16(i16 4660, i16 9)
  call void @hex16(i16 %v120)
  %v123 = call i16 @rotr16(i16 4660, i16 16)
  call void @hex16(i16 %v123)
  %v126 = call i16 @rotr16(i16 4660, i16 17)
  call void @hex16(i16 %v126)
  %v129 = call i16 @rotr16(i16 4660, i16 255)
  call void @hex16(i16 %v129)
  %v132 = call i16 @rotr16(i16 4660, i16 256)
  call void @hex16(i16 %v132)
  %v135 = call i16 @rotr16(i16 4660, i16 -1)
  call void @hex16(i16 %v135)
  call void @nl()
  %v136 = call i8 @shl8(i8 -127, i8 0)
  call void @hex8(i8 %v136)
  %v137 = call i8 @shl8(i8 -127, i8 1)
  call void @hex8(i8 %v137)
  %v138 = call i8 @shl8(i8 -127, i8 3)
  call void @hex8(i8 %v138)
  %v139 = call i8 @shl8(i8 -127, i8 4)
  call void @hex8(i8 %v139)
  %v140 = call i8 @shl8(i8 -127, i8 7)
  call void @hex8(i8 %v140)
  %v141 = call i8 @shl8(i8 92, i8 2)
  call void @hex8(i8 %v141)
  %v142 = call i8 @shl8(i8 92, i8 6)
  call void @hex8(i8 %v142)
  call void @nl()
  %v143 = call i8 @lshr8(i8 -127, i8 0)
  call void @hex8(i8 %v143)
  %v144 = call i8 @lshr8(i8 -127, i8 1)
  call void @hex8(i8 %v144)
  %v145 = call i8 @lshr8(i8 -127, i8 3)
  call void @hex8(i8 %v145)
  %v146 = call i8 @lshr8(i8 -127, i8 4)
  call void @hex8(i8 %v146)
  %v147 = call i8 @lshr8(i8 -127, i8 7)
  call void @hex8(i8 %v147)
  %v148 = call i8 @lshr8(i8 92, i8 2)
  call void @hex8(i8 %v148)
  %v149 = call i8 @lshr8(i8 92, i8 6)
  call void @hex8(i8 %v149)
  call void @nl()
  %v150 = call i8 @ashr8(i8 -127, i8 0)
  call void @hex8(i8 %v150)
  %v151 = call i8 @ashr8(i8 -127, i8 1)
  call void @hex8(i8 %v151)
  %v152 = call i8 @ashr8(i8 -127, i8 3)
  call void @hex8(i8 %v152)
  %v153 = call i8 @ashr8(i8 -127, i8 4)
  call void @hex8(i8 %v153)
  %v154 = call i8 @ashr8(i8 -127, i8 7)
  call void @hex8(i8 %v154)
  %v155 = call i8 @ashr8(i8 92, i8 2)
  call void @hex8(i8 %v155)
  %v156 = call i8 @ashr8(i8 92, i8 6)
  call void @hex8(i8 %v156)
  call void @nl()
  %v157 = call i8 @rotl8(i8 -127, i8 0)
  call void @hex8(i8 %v157)
  %v158 = call i8 @rotl8(i8 -127, i8 1)
  call void @hex8(i8 %v158)
  %v159 = call i8 @rotl8(i8 -127, i8 3)
  call void @hex8(i8 %v159)
  %v160 = call i8 @rotl8(i8 -127, i8 4)
  call void @hex8(i8 %v160)
  %v161 = call i8 @rotl8(i8 -127, i8 7)
  call void @hex8(i8 %v161)
  %v162 = call i8 @rotl8(i8 92, i8 2)
  call void @hex8(i8 %v162)
  %v163 = call i8 @rotl8(i8 92, i8 6)
  call void @hex8(i8 %v163)
  %v164 = call i8 @rotl8(i8 92, i8 8)
  call void @hex8(i8 %v164)
  %v165 = call i8 @rotl8(i8 92, i8 9)
  call void @hex8(i8 %v165)
  %v166 = call i8 @rotl8(i8 92, i8 -56)
  call void @hex8(i8 %v166)
  %v167 = call i8 @rotl8(i8 92, i8 -1)
  call void @hex8(i8 %v167)
  call void @nl()
  %v168 = call i8 @rotr8(i8 -127, i8 0)
  call void @hex8(i8 %v168)
  %v169 = call i8 @rotr8(i8 -127, i8 1)
  call void @hex8(i8 %v169)
  %v170 = call i8 @rotr8(i8 -127, i8 3)
  call void @hex8(i8 %v170)
  %v171 = call i8 @rotr8(i8 -127, i8 4)
  call void @hex8(i8 %v171)
  %v172 = call i8 @rotr8(i8 -127, i8 7)
  call void @hex8(i8 %v172)
  %v173 = call i8 @rotr8(i8 92, i8 2)
  call void @hex8(i8 %v173)
  %v174 = call i8 @rotr8(i8 92, i8 6)
  call void @hex8(i8 %v174)
  %v175 = call i8 @rotr8(i8 92, i8 8)
  call void @hex8(i8 %v175)
  %v176 = call i8 @rotr8(i8 92, i8 9)
  call void @hex8(i8 %v176)
  %v177 = call i8 @rotr8(i8 92, i8 -56)
  call void @hex8(i8 %v177)
  %v178 = call i8 @rotr8(i8 92, i8 -1)
  call void @hex8(i8 %v178)
  call void @nl()
  %v181 = call i16 @shl16_byte_count(i16 3, i8 0)
  call void @hex16(i16 %v181)
  %v184 = call i16 @shl16_byte_count(i16 3, i8 5)
  call void @hex16(i16 %v184)
  %v187 = call i16 @shl16_byte_count(i16 3, i8 15)
  call void @hex16(i16 %v187)
  call void @nl()
  %v190 = call i16 @shl16_min(i16 -32767, i16 0)
  call void @hex16(i16 %v190)
  %v193 = call i16 @shl16_min(i16 -32767, i16 4)
  call void @hex16(i16 %v193)
  %v196 = call i16 @rotl16_min(i16 -32767, i16 0)
  call void @hex16(i16 %v196)
  %v199 = call i16 @rotl16_min(i16 -32767, i16 4)
  call void @hex16(i16 %v199)
  %v202 = call i16 @rotl16_min(i16 -32767, i16 20)
  call void @hex16(i16 %v202)
  call void @nl()
  %v203 = call i8 @lshr8_min(i8 -127, i8 0)
  call void @hex8(i8 %v203)
  %v204 = call i8 @lshr8_min(i8 -127, i8 7)
  call void @hex8(i8 %v204)
  call void @nl()
  %v205 = call i16 @shl16(i16 4660, i16 16)
  store volatile i16 %v205, ptr @sink
  %v206 = call i16 @lshr16(i16 4660, i16 255)
  store volatile i16 %v206, ptr @sink
  %v207 = call i16 @ashr16(i16 4660, i16 256)
  store volatile i16 %v207, ptr @sink
  %v208 = call i16 @shl16(i16 4660, i16 -1)
  store volatile i16 %v208, ptr @sink
  %v209 = call i16 @lshr16(i16 4660, i16 16)
  store volatile i16 %v209, ptr @sink
  %v210 = call i8 @shl8(i8 18, i8 8)
  store volatile i8 %v210, ptr @sink
  %v211 = call i8 @lshr8(i8 18, i8 -1)
  store volatile i8 %v211, ptr @sink
  %v212 = call i8 @ashr8(i8 18, i8 -56)
  store volatile i8 %v212, ptr @sink
  %v213 = call i16 @shl16_byte_count(i16 4660, i8 -1)
  store volatile i16 %v213, ptr @sink
  %g = load volatile i16, ptr @guard
  %ok = icmp eq i16 %g, u0x5aa5
  br i1 %ok, label %good, label %bad
good:
  call i16 @putchar(i16 111)
  call i16 @putchar(i16 107)
  call void @nl()
  ret i16 0
bad:
  ret i16 1
}
