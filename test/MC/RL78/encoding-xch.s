; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Byte exchanges with A.

xch a, x
; CHECK: xch a, x ; encoding: [0x08]
xch a, c
; CHECK-NEXT: xch a, c ; encoding: [0x61,0x8a]
xch a, b
; CHECK-NEXT: xch a, b ; encoding: [0x61,0x8b]
xch a, e
; CHECK-NEXT: xch a, e ; encoding: [0x61,0x8c]
xch a, h
; CHECK-NEXT: xch a, h ; encoding: [0x61,0x8f]
xch a, r8
; CHECK-NEXT: xch a, r8 ; encoding: [0x61,0xa8,0xf0]
xch a, r31
; CHECK-NEXT: xch a, r31 ; encoding: [0x61,0xa8,0xe7]
xch a, 0xffe20
; CHECK-NEXT: xch a, 0xffe20 ; encoding: [0x61,0xa8,0x20]
xch a, 0xfff20
; CHECK-NEXT: xch a, 0xfff20 ; encoding: [0x61,0xab,0x20]
xch a, !0x1234
; CHECK-NEXT: xch {{.*}} ; encoding: [0x61,0xaa,0x34,0x12]
xch a, es:!0x1234
; CHECK-NEXT: xch a, es:!0x1234 ; encoding: [0x11,0x61,0xaa,0x34,0x12]
xch a, [de]
; CHECK-NEXT: xch a, [de] ; encoding: [0x61,0xae]
xch a, [hl]
; CHECK-NEXT: xch a, [hl] ; encoding: [0x61,0xac]
xch a, [de+3]
; CHECK-NEXT: xch a, [de+3] ; encoding: [0x61,0xaf,0x03]
xch a, [hl+3]
; CHECK-NEXT: xch a, [hl+3] ; encoding: [0x61,0xad,0x03]
xch a, es:[de]
; CHECK-NEXT: xch a, es:[de] ; encoding: [0x11,0x61,0xae]
xch a, es:[hl]
; CHECK-NEXT: xch a, es:[hl] ; encoding: [0x11,0x61,0xac]
xch a, es:[de+3]
; CHECK-NEXT: xch a, es:[de+3] ; encoding: [0x11,0x61,0xaf,0x03]
xch a, es:[hl+3]
; CHECK-NEXT: xch a, es:[hl+3] ; encoding: [0x11,0x61,0xad,0x03]
xch a, [hl+b]
; CHECK-NEXT: xch a, [hl+b] ; encoding: [0x61,0xb9]
xch a, [hl+c]
; CHECK-NEXT: xch a, [hl+c] ; encoding: [0x61,0xa9]
xch a, es:[hl+b]
; CHECK-NEXT: xch a, es:[hl+b] ; encoding: [0x11,0x61,0xb9]
xch a, es:[hl+c]
; CHECK-NEXT: xch a, es:[hl+c] ; encoding: [0x11,0x61,0xa9]
