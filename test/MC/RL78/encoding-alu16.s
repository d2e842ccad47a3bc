; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Word arithmetic; increment, decrement, clear, set and compare with zero.

addw ax, #0x1234
; CHECK: addw ax, #4660 ; encoding: [0x04,0x34,0x12]
; INST: addw ax, #4660
subw ax, #0x1234
; CHECK-NEXT: subw ax, #4660 ; encoding: [0x24,0x34,0x12]
; INST-NEXT: subw ax, #4660
cmpw ax, #0x1234
; CHECK-NEXT: cmpw ax, #4660 ; encoding: [0x44,0x34,0x12]
; INST-NEXT: cmpw ax, #4660
addw ax, #-1
; CHECK-NEXT: addw ax, #-1 ; encoding: [0x04,0xff,0xff]
; INST-NEXT: addw ax, #65535
addw ax, ax
; CHECK-NEXT: addw ax, ax ; encoding: [0x01]
; INST-NEXT: addw ax, ax
addw ax, bc
; CHECK-NEXT: addw ax, bc ; encoding: [0x03]
; INST-NEXT: addw ax, bc
addw ax, de
; CHECK-NEXT: addw ax, de ; encoding: [0x05]
; INST-NEXT: addw ax, de
addw ax, hl
; CHECK-NEXT: addw ax, hl ; encoding: [0x07]
; INST-NEXT: addw ax, hl
addw ax, r8
; CHECK-NEXT: addw ax, r8 ; encoding: [0x06,0xf0]
; INST-NEXT: addw ax, 0xffef0
addw ax, r30
; CHECK-NEXT: addw ax, r30 ; encoding: [0x06,0xe6]
; INST-NEXT: addw ax, 0xffee6
subw ax, bc
; CHECK-NEXT: subw ax, bc ; encoding: [0x23]
; INST-NEXT: subw ax, bc
subw ax, hl
; CHECK-NEXT: subw ax, hl ; encoding: [0x27]
; INST-NEXT: subw ax, hl
subw ax, r10
; CHECK-NEXT: subw ax, r10 ; encoding: [0x26,0xf2]
; INST-NEXT: subw ax, 0xffef2
cmpw ax, ax
; CHECK-NEXT: cmpw ax, ax ; encoding: [0x46,0xf8]
; INST-NEXT: cmpw ax, 0xffef8
cmpw ax, bc
; CHECK-NEXT: cmpw ax, bc ; encoding: [0x43]
; INST-NEXT: cmpw ax, bc
cmpw ax, de
; CHECK-NEXT: cmpw ax, de ; encoding: [0x45]
; INST-NEXT: cmpw ax, de
cmpw ax, hl
; CHECK-NEXT: cmpw ax, hl ; encoding: [0x47]
; INST-NEXT: cmpw ax, hl
cmpw ax, r12
; CHECK-NEXT: cmpw ax, r12 ; encoding: [0x46,0xf4]
; INST-NEXT: cmpw ax, 0xffef4
addw ax, !0x1234
; CHECK-NEXT: addw ax, !0xf1234 ; encoding: [0x02,0x34,0x12]
; INST-NEXT: addw ax, !0xf1234
subw ax, !0x1234
; CHECK-NEXT: subw ax, !0xf1234 ; encoding: [0x22,0x34,0x12]
; INST-NEXT: subw ax, !0xf1234
cmpw ax, !0x1234
; CHECK-NEXT: cmpw ax, !0xf1234 ; encoding: [0x42,0x34,0x12]
; INST-NEXT: cmpw ax, !0xf1234
addw ax, es:!0x1234
; CHECK-NEXT: addw ax, es:!0x1234 ; encoding: [0x11,0x02,0x34,0x12]
; INST-NEXT: addw ax, es:!0x1234
subw ax, es:!0x1234
; CHECK-NEXT: subw ax, es:!0x1234 ; encoding: [0x11,0x22,0x34,0x12]
; INST-NEXT: subw ax, es:!0x1234
cmpw ax, es:!0x1234
; CHECK-NEXT: cmpw ax, es:!0x1234 ; encoding: [0x11,0x42,0x34,0x12]
; INST-NEXT: cmpw ax, es:!0x1234
addw ax, 0xffe20
; CHECK-NEXT: addw ax, 0xffe20 ; encoding: [0x06,0x20]
; INST-NEXT: addw ax, 0xffe20
subw ax, 0xffe20
; CHECK-NEXT: subw ax, 0xffe20 ; encoding: [0x26,0x20]
; INST-NEXT: subw ax, 0xffe20
cmpw ax, 0xffe20
; CHECK-NEXT: cmpw ax, 0xffe20 ; encoding: [0x46,0x20]
; INST-NEXT: cmpw ax, 0xffe20
addw ax, [hl+3]
; CHECK-NEXT: addw ax, [hl+3] ; encoding: [0x61,0x09,0x03]
; INST-NEXT: addw ax, [hl+3]
subw ax, [hl+3]
; CHECK-NEXT: subw ax, [hl+3] ; encoding: [0x61,0x29,0x03]
; INST-NEXT: subw ax, [hl+3]
cmpw ax, [hl+3]
; CHECK-NEXT: cmpw ax, [hl+3] ; encoding: [0x61,0x49,0x03]
; INST-NEXT: cmpw ax, [hl+3]
addw ax, [hl]
; CHECK-NEXT: addw ax, [hl] ; encoding: [0x61,0x09,0x00]
; INST-NEXT: addw ax, [hl]
addw ax, es:[hl+3]
; CHECK-NEXT: addw ax, es:[hl+3] ; encoding: [0x11,0x61,0x09,0x03]
; INST-NEXT: addw ax, es:[hl+3]
subw ax, es:[hl+3]
; CHECK-NEXT: subw ax, es:[hl+3] ; encoding: [0x11,0x61,0x29,0x03]
; INST-NEXT: subw ax, es:[hl+3]
cmpw ax, es:[hl+3]
; CHECK-NEXT: cmpw ax, es:[hl+3] ; encoding: [0x11,0x61,0x49,0x03]
; INST-NEXT: cmpw ax, es:[hl+3]
addw sp, #4
; CHECK-NEXT: addw sp, #4 ; encoding: [0x10,0x04]
; INST-NEXT: addw sp, #4
subw sp, #4
; CHECK-NEXT: subw sp, #4 ; encoding: [0x20,0x04]
; INST-NEXT: subw sp, #4
inc x
; CHECK-NEXT: inc x ; encoding: [0x80]
; INST-NEXT: inc x
inc a
; CHECK-NEXT: inc a ; encoding: [0x81]
; INST-NEXT: inc a
inc h
; CHECK-NEXT: inc h ; encoding: [0x87]
; INST-NEXT: inc h
inc r8
; CHECK-NEXT: inc r8 ; encoding: [0xa4,0xf0]
; INST-NEXT: inc 0xffef0
dec c
; CHECK-NEXT: dec c ; encoding: [0x92]
; INST-NEXT: dec c
dec l
; CHECK-NEXT: dec l ; encoding: [0x96]
; INST-NEXT: dec l
dec r17
; CHECK-NEXT: dec r17 ; encoding: [0xb4,0xe9]
; INST-NEXT: dec 0xffee9
inc 0xffe20
; CHECK-NEXT: inc 0xffe20 ; encoding: [0xa4,0x20]
; INST-NEXT: inc 0xffe20
dec 0xffe20
; CHECK-NEXT: dec 0xffe20 ; encoding: [0xb4,0x20]
; INST-NEXT: dec 0xffe20
inc !0x1234
; CHECK-NEXT: inc !0xf1234 ; encoding: [0xa0,0x34,0x12]
; INST-NEXT: inc !0xf1234
dec !0x1234
; CHECK-NEXT: dec !0xf1234 ; encoding: [0xb0,0x34,0x12]
; INST-NEXT: dec !0xf1234
inc es:!0x1234
; CHECK-NEXT: inc es:!0x1234 ; encoding: [0x11,0xa0,0x34,0x12]
; INST-NEXT: inc es:!0x1234
dec es:!0x1234
; CHECK-NEXT: dec es:!0x1234 ; encoding: [0x11,0xb0,0x34,0x12]
; INST-NEXT: dec es:!0x1234
inc [hl+2]
; CHECK-NEXT: inc [hl+2] ; encoding: [0x61,0x59,0x02]
; INST-NEXT: inc [hl+2]
dec [hl+2]
; CHECK-NEXT: dec [hl+2] ; encoding: [0x61,0x69,0x02]
; INST-NEXT: dec [hl+2]
incw [hl+2]
; CHECK-NEXT: incw [hl+2] ; encoding: [0x61,0x79,0x02]
; INST-NEXT: incw [hl+2]
decw [hl+2]
; CHECK-NEXT: decw [hl+2] ; encoding: [0x61,0x89,0x02]
; INST-NEXT: decw [hl+2]
inc es:[hl+2]
; CHECK-NEXT: inc es:[hl+2] ; encoding: [0x11,0x61,0x59,0x02]
; INST-NEXT: inc es:[hl+2]
dec es:[hl+2]
; CHECK-NEXT: dec es:[hl+2] ; encoding: [0x11,0x61,0x69,0x02]
; INST-NEXT: dec es:[hl+2]
incw es:[hl+2]
; CHECK-NEXT: incw es:[hl+2] ; encoding: [0x11,0x61,0x79,0x02]
; INST-NEXT: incw es:[hl+2]
decw es:[hl+2]
; CHECK-NEXT: decw es:[hl+2] ; encoding: [0x11,0x61,0x89,0x02]
; INST-NEXT: decw es:[hl+2]
clrb x
; CHECK-NEXT: clrb x ; encoding: [0xf0]
; INST-NEXT: clrb x
clrb a
; CHECK-NEXT: clrb a ; encoding: [0xf1]
; INST-NEXT: clrb a
clrb b
; CHECK-NEXT: clrb b ; encoding: [0xf3]
; INST-NEXT: clrb b
clrb e
; CHECK-NEXT: clrb r4 ; encoding: [0xf4,0xfc]
; INST-NEXT: clrb 0xffefc
clrb h
; CHECK-NEXT: clrb r7 ; encoding: [0xf4,0xff]
; INST-NEXT: clrb 0xffeff
clrb r8
; CHECK-NEXT: clrb r8 ; encoding: [0xf4,0xf0]
; INST-NEXT: clrb 0xffef0
oneb c
; CHECK-NEXT: oneb c ; encoding: [0xe2]
; INST-NEXT: oneb c
oneb d
; CHECK-NEXT: oneb r5 ; encoding: [0xe4,0xfd]
; INST-NEXT: oneb 0xffefd
cmp0 a
; CHECK-NEXT: cmp0 a ; encoding: [0xd1]
; INST-NEXT: cmp0 a
cmp0 l
; CHECK-NEXT: cmp0 r6 ; encoding: [0xd4,0xfe]
; INST-NEXT: cmp0 0xffefe
cmp0 r9
; CHECK-NEXT: cmp0 r9 ; encoding: [0xd4,0xf1]
; INST-NEXT: cmp0 0xffef1
clrb 0xffe20
; CHECK-NEXT: clrb 0xffe20 ; encoding: [0xf4,0x20]
; INST-NEXT: clrb 0xffe20
oneb 0xffe20
; CHECK-NEXT: oneb 0xffe20 ; encoding: [0xe4,0x20]
; INST-NEXT: oneb 0xffe20
cmp0 0xffe20
; CHECK-NEXT: cmp0 0xffe20 ; encoding: [0xd4,0x20]
; INST-NEXT: cmp0 0xffe20
clrb !0x1234
; CHECK-NEXT: clrb !0xf1234 ; encoding: [0xf5,0x34,0x12]
; INST-NEXT: clrb !0xf1234
oneb !0x1234
; CHECK-NEXT: oneb !0xf1234 ; encoding: [0xe5,0x34,0x12]
; INST-NEXT: oneb !0xf1234
cmp0 !0x1234
; CHECK-NEXT: cmp0 !0xf1234 ; encoding: [0xd5,0x34,0x12]
; INST-NEXT: cmp0 !0xf1234
clrb es:!0x1234
; CHECK-NEXT: clrb es:!0x1234 ; encoding: [0x11,0xf5,0x34,0x12]
; INST-NEXT: clrb es:!0x1234
oneb es:!0x1234
; CHECK-NEXT: oneb es:!0x1234 ; encoding: [0x11,0xe5,0x34,0x12]
; INST-NEXT: oneb es:!0x1234
cmp0 es:!0x1234
; CHECK-NEXT: cmp0 es:!0x1234 ; encoding: [0x11,0xd5,0x34,0x12]
; INST-NEXT: cmp0 es:!0x1234
incw ax
; CHECK-NEXT: incw ax ; encoding: [0xa1]
; INST-NEXT: incw ax
incw bc
; CHECK-NEXT: incw bc ; encoding: [0xa3]
; INST-NEXT: incw bc
incw hl
; CHECK-NEXT: incw hl ; encoding: [0xa7]
; INST-NEXT: incw hl
decw ax
; CHECK-NEXT: decw ax ; encoding: [0xb1]
; INST-NEXT: decw ax
decw de
; CHECK-NEXT: decw de ; encoding: [0xb5]
; INST-NEXT: decw de
incw r8
; CHECK-NEXT: incw r8 ; encoding: [0xa6,0xf0]
; INST-NEXT: incw 0xffef0
decw r14
; CHECK-NEXT: decw r14 ; encoding: [0xb6,0xf6]
; INST-NEXT: decw 0xffef6
incw 0xffe20
; CHECK-NEXT: incw 0xffe20 ; encoding: [0xa6,0x20]
; INST-NEXT: incw 0xffe20
decw 0xffe22
; CHECK-NEXT: decw 0xffe22 ; encoding: [0xb6,0x22]
; INST-NEXT: decw 0xffe22
incw !0x1234
; CHECK-NEXT: incw !0xf1234 ; encoding: [0xa2,0x34,0x12]
; INST-NEXT: incw !0xf1234
decw !0x1234
; CHECK-NEXT: decw !0xf1234 ; encoding: [0xb2,0x34,0x12]
; INST-NEXT: decw !0xf1234
incw es:!0x1234
; CHECK-NEXT: incw es:!0x1234 ; encoding: [0x11,0xa2,0x34,0x12]
; INST-NEXT: incw es:!0x1234
decw es:!0x1234
; CHECK-NEXT: decw es:!0x1234 ; encoding: [0x11,0xb2,0x34,0x12]
; INST-NEXT: decw es:!0x1234
clrw ax
; CHECK-NEXT: clrw ax ; encoding: [0xf6]
; INST-NEXT: clrw ax
clrw bc
; CHECK-NEXT: clrw bc ; encoding: [0xf7]
; INST-NEXT: clrw bc
onew ax
; CHECK-NEXT: onew ax ; encoding: [0xe6]
; INST-NEXT: onew ax
onew bc
; CHECK-NEXT: onew bc ; encoding: [0xe7]
; INST-NEXT: onew bc
