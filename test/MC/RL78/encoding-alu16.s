; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Word arithmetic; increment, decrement, clear, set and compare with zero.

addw ax, #0x1234
; CHECK: addw {{.*}} ; encoding: [0x04,0x34,0x12]
subw ax, #0x1234
; CHECK-NEXT: subw {{.*}} ; encoding: [0x24,0x34,0x12]
cmpw ax, #0x1234
; CHECK-NEXT: cmpw {{.*}} ; encoding: [0x44,0x34,0x12]
addw ax, #-1
; CHECK-NEXT: addw ax, #-1 ; encoding: [0x04,0xff,0xff]
addw ax, ax
; CHECK-NEXT: addw ax, ax ; encoding: [0x01]
addw ax, bc
; CHECK-NEXT: addw ax, bc ; encoding: [0x03]
addw ax, de
; CHECK-NEXT: addw ax, de ; encoding: [0x05]
addw ax, hl
; CHECK-NEXT: addw ax, hl ; encoding: [0x07]
addw ax, r8
; CHECK-NEXT: addw ax, r8 ; encoding: [0x06,0xf0]
addw ax, r30
; CHECK-NEXT: addw ax, r30 ; encoding: [0x06,0xe6]
subw ax, bc
; CHECK-NEXT: subw ax, bc ; encoding: [0x23]
subw ax, hl
; CHECK-NEXT: subw ax, hl ; encoding: [0x27]
subw ax, r10
; CHECK-NEXT: subw ax, r10 ; encoding: [0x26,0xf2]
cmpw ax, ax
; CHECK-NEXT: cmpw ax, ax ; encoding: [0x46,0xf8]
cmpw ax, bc
; CHECK-NEXT: cmpw ax, bc ; encoding: [0x43]
cmpw ax, de
; CHECK-NEXT: cmpw ax, de ; encoding: [0x45]
cmpw ax, hl
; CHECK-NEXT: cmpw ax, hl ; encoding: [0x47]
cmpw ax, r12
; CHECK-NEXT: cmpw ax, r12 ; encoding: [0x46,0xf4]
addw ax, !0x1234
; CHECK-NEXT: addw {{.*}} ; encoding: [0x02,0x34,0x12]
subw ax, !0x1234
; CHECK-NEXT: subw {{.*}} ; encoding: [0x22,0x34,0x12]
cmpw ax, !0x1234
; CHECK-NEXT: cmpw {{.*}} ; encoding: [0x42,0x34,0x12]
addw ax, es:!0x1234
; CHECK-NEXT: addw ax, es:!0x1234 ; encoding: [0x11,0x02,0x34,0x12]
subw ax, es:!0x1234
; CHECK-NEXT: subw ax, es:!0x1234 ; encoding: [0x11,0x22,0x34,0x12]
cmpw ax, es:!0x1234
; CHECK-NEXT: cmpw ax, es:!0x1234 ; encoding: [0x11,0x42,0x34,0x12]
addw ax, 0xffe20
; CHECK-NEXT: addw ax, 0xffe20 ; encoding: [0x06,0x20]
subw ax, 0xffe20
; CHECK-NEXT: subw ax, 0xffe20 ; encoding: [0x26,0x20]
cmpw ax, 0xffe20
; CHECK-NEXT: cmpw ax, 0xffe20 ; encoding: [0x46,0x20]
addw ax, [hl+3]
; CHECK-NEXT: addw ax, [hl+3] ; encoding: [0x61,0x09,0x03]
subw ax, [hl+3]
; CHECK-NEXT: subw ax, [hl+3] ; encoding: [0x61,0x29,0x03]
cmpw ax, [hl+3]
; CHECK-NEXT: cmpw ax, [hl+3] ; encoding: [0x61,0x49,0x03]
addw ax, [hl]
; CHECK-NEXT: addw ax, [hl] ; encoding: [0x61,0x09,0x00]
addw ax, es:[hl+3]
; CHECK-NEXT: addw ax, es:[hl+3] ; encoding: [0x11,0x61,0x09,0x03]
subw ax, es:[hl+3]
; CHECK-NEXT: subw ax, es:[hl+3] ; encoding: [0x11,0x61,0x29,0x03]
cmpw ax, es:[hl+3]
; CHECK-NEXT: cmpw ax, es:[hl+3] ; encoding: [0x11,0x61,0x49,0x03]
addw sp, #4
; CHECK-NEXT: addw sp, #4 ; encoding: [0x10,0x04]
subw sp, #4
; CHECK-NEXT: subw sp, #4 ; encoding: [0x20,0x04]
inc x
; CHECK-NEXT: inc x ; encoding: [0x80]
inc a
; CHECK-NEXT: inc a ; encoding: [0x81]
inc h
; CHECK-NEXT: inc h ; encoding: [0x87]
inc r8
; CHECK-NEXT: inc r8 ; encoding: [0xa4,0xf0]
dec c
; CHECK-NEXT: dec c ; encoding: [0x92]
dec l
; CHECK-NEXT: dec l ; encoding: [0x96]
dec r17
; CHECK-NEXT: dec r17 ; encoding: [0xb4,0xe9]
inc 0xffe20
; CHECK-NEXT: inc 0xffe20 ; encoding: [0xa4,0x20]
dec 0xffe20
; CHECK-NEXT: dec 0xffe20 ; encoding: [0xb4,0x20]
inc !0x1234
; CHECK-NEXT: inc {{.*}} ; encoding: [0xa0,0x34,0x12]
dec !0x1234
; CHECK-NEXT: dec {{.*}} ; encoding: [0xb0,0x34,0x12]
inc es:!0x1234
; CHECK-NEXT: inc es:!0x1234 ; encoding: [0x11,0xa0,0x34,0x12]
dec es:!0x1234
; CHECK-NEXT: dec es:!0x1234 ; encoding: [0x11,0xb0,0x34,0x12]
inc [hl+2]
; CHECK-NEXT: inc [hl+2] ; encoding: [0x61,0x59,0x02]
dec [hl+2]
; CHECK-NEXT: dec [hl+2] ; encoding: [0x61,0x69,0x02]
incw [hl+2]
; CHECK-NEXT: incw [hl+2] ; encoding: [0x61,0x79,0x02]
decw [hl+2]
; CHECK-NEXT: decw [hl+2] ; encoding: [0x61,0x89,0x02]
inc es:[hl+2]
; CHECK-NEXT: inc es:[hl+2] ; encoding: [0x11,0x61,0x59,0x02]
dec es:[hl+2]
; CHECK-NEXT: dec es:[hl+2] ; encoding: [0x11,0x61,0x69,0x02]
incw es:[hl+2]
; CHECK-NEXT: incw es:[hl+2] ; encoding: [0x11,0x61,0x79,0x02]
decw es:[hl+2]
; CHECK-NEXT: decw es:[hl+2] ; encoding: [0x11,0x61,0x89,0x02]
clrb x
; CHECK-NEXT: clrb x ; encoding: [0xf0]
clrb a
; CHECK-NEXT: clrb a ; encoding: [0xf1]
clrb b
; CHECK-NEXT: clrb b ; encoding: [0xf3]
clrb e
; CHECK-NEXT: clrb {{.*}} ; encoding: [0xf4,0xfc]
clrb h
; CHECK-NEXT: clrb {{.*}} ; encoding: [0xf4,0xff]
clrb r8
; CHECK-NEXT: clrb r8 ; encoding: [0xf4,0xf0]
oneb c
; CHECK-NEXT: oneb c ; encoding: [0xe2]
oneb d
; CHECK-NEXT: oneb {{.*}} ; encoding: [0xe4,0xfd]
cmp0 a
; CHECK-NEXT: cmp0 a ; encoding: [0xd1]
cmp0 l
; CHECK-NEXT: cmp0 {{.*}} ; encoding: [0xd4,0xfe]
cmp0 r9
; CHECK-NEXT: cmp0 r9 ; encoding: [0xd4,0xf1]
clrb 0xffe20
; CHECK-NEXT: clrb 0xffe20 ; encoding: [0xf4,0x20]
oneb 0xffe20
; CHECK-NEXT: oneb 0xffe20 ; encoding: [0xe4,0x20]
cmp0 0xffe20
; CHECK-NEXT: cmp0 0xffe20 ; encoding: [0xd4,0x20]
clrb !0x1234
; CHECK-NEXT: clrb {{.*}} ; encoding: [0xf5,0x34,0x12]
oneb !0x1234
; CHECK-NEXT: oneb {{.*}} ; encoding: [0xe5,0x34,0x12]
cmp0 !0x1234
; CHECK-NEXT: cmp0 {{.*}} ; encoding: [0xd5,0x34,0x12]
clrb es:!0x1234
; CHECK-NEXT: clrb es:!0x1234 ; encoding: [0x11,0xf5,0x34,0x12]
oneb es:!0x1234
; CHECK-NEXT: oneb es:!0x1234 ; encoding: [0x11,0xe5,0x34,0x12]
cmp0 es:!0x1234
; CHECK-NEXT: cmp0 es:!0x1234 ; encoding: [0x11,0xd5,0x34,0x12]
incw ax
; CHECK-NEXT: incw ax ; encoding: [0xa1]
incw bc
; CHECK-NEXT: incw bc ; encoding: [0xa3]
incw hl
; CHECK-NEXT: incw hl ; encoding: [0xa7]
decw ax
; CHECK-NEXT: decw ax ; encoding: [0xb1]
decw de
; CHECK-NEXT: decw de ; encoding: [0xb5]
incw r8
; CHECK-NEXT: incw r8 ; encoding: [0xa6,0xf0]
decw r14
; CHECK-NEXT: decw r14 ; encoding: [0xb6,0xf6]
incw 0xffe20
; CHECK-NEXT: incw 0xffe20 ; encoding: [0xa6,0x20]
decw 0xffe22
; CHECK-NEXT: decw 0xffe22 ; encoding: [0xb6,0x22]
incw !0x1234
; CHECK-NEXT: incw {{.*}} ; encoding: [0xa2,0x34,0x12]
decw !0x1234
; CHECK-NEXT: decw {{.*}} ; encoding: [0xb2,0x34,0x12]
incw es:!0x1234
; CHECK-NEXT: incw es:!0x1234 ; encoding: [0x11,0xa2,0x34,0x12]
decw es:!0x1234
; CHECK-NEXT: decw es:!0x1234 ; encoding: [0x11,0xb2,0x34,0x12]
clrw ax
; CHECK-NEXT: clrw ax ; encoding: [0xf6]
clrw bc
; CHECK-NEXT: clrw bc ; encoding: [0xf7]
onew ax
; CHECK-NEXT: onew ax ; encoding: [0xe6]
onew bc
; CHECK-NEXT: onew bc ; encoding: [0xe7]
