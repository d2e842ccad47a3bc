; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Byte exchanges with A.

xch a, x
; CHECK: xch a, x ; encoding: [0x08]
; INST: xch a, x
xch a, c
; CHECK-NEXT: xch a, c ; encoding: [0x61,0x8a]
; INST-NEXT: xch a, c
xch a, b
; CHECK-NEXT: xch a, b ; encoding: [0x61,0x8b]
; INST-NEXT: xch a, b
xch a, e
; CHECK-NEXT: xch a, e ; encoding: [0x61,0x8c]
; INST-NEXT: xch a, e
xch a, h
; CHECK-NEXT: xch a, h ; encoding: [0x61,0x8f]
; INST-NEXT: xch a, h
xch a, r8
; CHECK-NEXT: xch a, r8 ; encoding: [0x61,0xa8,0xf0]
; INST-NEXT: xch a, 0xffef0
xch a, r31
; CHECK-NEXT: xch a, r31 ; encoding: [0x61,0xa8,0xe7]
; INST-NEXT: xch a, 0xffee7
xch a, 0xffe20
; CHECK-NEXT: xch a, 0xffe20 ; encoding: [0x61,0xa8,0x20]
; INST-NEXT: xch a, 0xffe20
xch a, 0xfff20
; CHECK-NEXT: xch a, 0xfff20 ; encoding: [0x61,0xab,0x20]
; INST-NEXT: xch a, 0xfff20
xch a, !0x1234
; CHECK-NEXT: xch a, !0xf1234 ; encoding: [0x61,0xaa,0x34,0x12]
; INST-NEXT: xch a, !0xf1234
xch a, es:!0x1234
; CHECK-NEXT: xch a, es:!0x1234 ; encoding: [0x11,0x61,0xaa,0x34,0x12]
; INST-NEXT: xch a, es:!0x1234
xch a, [de]
; CHECK-NEXT: xch a, [de] ; encoding: [0x61,0xae]
; INST-NEXT: xch a, [de]
xch a, [hl]
; CHECK-NEXT: xch a, [hl] ; encoding: [0x61,0xac]
; INST-NEXT: xch a, [hl]
xch a, [de+3]
; CHECK-NEXT: xch a, [de+3] ; encoding: [0x61,0xaf,0x03]
; INST-NEXT: xch a, [de+3]
xch a, [hl+3]
; CHECK-NEXT: xch a, [hl+3] ; encoding: [0x61,0xad,0x03]
; INST-NEXT: xch a, [hl+3]
xch a, es:[de]
; CHECK-NEXT: xch a, es:[de] ; encoding: [0x11,0x61,0xae]
; INST-NEXT: xch a, es:[de]
xch a, es:[hl]
; CHECK-NEXT: xch a, es:[hl] ; encoding: [0x11,0x61,0xac]
; INST-NEXT: xch a, es:[hl]
xch a, es:[de+3]
; CHECK-NEXT: xch a, es:[de+3] ; encoding: [0x11,0x61,0xaf,0x03]
; INST-NEXT: xch a, es:[de+3]
xch a, es:[hl+3]
; CHECK-NEXT: xch a, es:[hl+3] ; encoding: [0x11,0x61,0xad,0x03]
; INST-NEXT: xch a, es:[hl+3]
xch a, [hl+b]
; CHECK-NEXT: xch a, [hl+b] ; encoding: [0x61,0xb9]
; INST-NEXT: xch a, [hl+b]
xch a, [hl+c]
; CHECK-NEXT: xch a, [hl+c] ; encoding: [0x61,0xa9]
; INST-NEXT: xch a, [hl+c]
xch a, es:[hl+b]
; CHECK-NEXT: xch a, es:[hl+b] ; encoding: [0x11,0x61,0xb9]
; INST-NEXT: xch a, es:[hl+b]
xch a, es:[hl+c]
; CHECK-NEXT: xch a, es:[hl+c] ; encoding: [0x11,0x61,0xa9]
; INST-NEXT: xch a, es:[hl+c]
