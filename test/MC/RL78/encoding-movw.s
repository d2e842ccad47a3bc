; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Word moves, loads and stores, exchanges with AX, PUSH and POP.

movw ax, #0x1234
; CHECK: movw {{.*}} ; encoding: [0x30,0x34,0x12]
movw bc, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0x32,0x34,0x12]
movw de, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0x34,0x34,0x12]
movw hl, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0x36,0x34,0x12]
movw ax, #-2
; CHECK-NEXT: movw ax, #-2 ; encoding: [0x30,0xfe,0xff]
movw r8, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xc9,0xf0,0x34,0x12]
movw r30, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xc9,0xe6,0x34,0x12]
movw 0xffe20, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xc9,0x20,0x34,0x12]
movw 0xfff20, #0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xcb,0x20,0x34,0x12]
movw sp, #0xfe00
; CHECK-NEXT: movw {{.*}} ; encoding: [0xcb,0xf8,0x00,0xfe]
movw ax, bc
; CHECK-NEXT: movw ax, bc ; encoding: [0x13]
movw ax, de
; CHECK-NEXT: movw ax, de ; encoding: [0x15]
movw ax, hl
; CHECK-NEXT: movw ax, hl ; encoding: [0x17]
movw bc, ax
; CHECK-NEXT: movw bc, ax ; encoding: [0x12]
movw de, ax
; CHECK-NEXT: movw de, ax ; encoding: [0x14]
movw hl, ax
; CHECK-NEXT: movw hl, ax ; encoding: [0x16]
xchw ax, bc
; CHECK-NEXT: xchw ax, bc ; encoding: [0x33]
xchw ax, de
; CHECK-NEXT: xchw ax, de ; encoding: [0x35]
xchw ax, hl
; CHECK-NEXT: xchw ax, hl ; encoding: [0x37]
movw ax, r8
; CHECK-NEXT: movw ax, r8 ; encoding: [0xad,0xf0]
movw r8, ax
; CHECK-NEXT: movw r8, ax ; encoding: [0xbd,0xf0]
movw ax, 0xffe20
; CHECK-NEXT: movw ax, 0xffe20 ; encoding: [0xad,0x20]
movw bc, 0xffe20
; CHECK-NEXT: movw bc, 0xffe20 ; encoding: [0xda,0x20]
movw de, 0xffe20
; CHECK-NEXT: movw de, 0xffe20 ; encoding: [0xea,0x20]
movw hl, 0xffe20
; CHECK-NEXT: movw hl, 0xffe20 ; encoding: [0xfa,0x20]
movw bc, r8
; CHECK-NEXT: movw bc, r8 ; encoding: [0xda,0xf0]
movw hl, r30
; CHECK-NEXT: movw hl, r30 ; encoding: [0xfa,0xe6]
movw 0xffe20, ax
; CHECK-NEXT: movw 0xffe20, ax ; encoding: [0xbd,0x20]
movw ax, !0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xaf,0x34,0x12]
movw bc, !0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xdb,0x34,0x12]
movw de, !0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xeb,0x34,0x12]
movw hl, !0x1234
; CHECK-NEXT: movw {{.*}} ; encoding: [0xfb,0x34,0x12]
movw ax, es:!0x1234
; CHECK-NEXT: movw ax, es:!0x1234 ; encoding: [0x11,0xaf,0x34,0x12]
movw bc, es:!0x1234
; CHECK-NEXT: movw bc, es:!0x1234 ; encoding: [0x11,0xdb,0x34,0x12]
movw hl, es:!0x1234
; CHECK-NEXT: movw hl, es:!0x1234 ; encoding: [0x11,0xfb,0x34,0x12]
movw !0x1234, ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0xbf,0x34,0x12]
movw es:!0x1234, ax
; CHECK-NEXT: movw es:!0x1234, ax ; encoding: [0x11,0xbf,0x34,0x12]
movw ax, [sp+4]
; CHECK-NEXT: movw ax, [sp+4] ; encoding: [0xa8,0x04]
movw [sp+4], ax
; CHECK-NEXT: movw [sp+4], ax ; encoding: [0xb8,0x04]
movw ax, sp
; CHECK-NEXT: movw ax, sp ; encoding: [0xae,0xf8]
movw bc, sp
; CHECK-NEXT: movw bc, sp ; encoding: [0xdb,0xf8,0xff]
movw de, sp
; CHECK-NEXT: movw de, sp ; encoding: [0xeb,0xf8,0xff]
movw hl, sp
; CHECK-NEXT: movw hl, sp ; encoding: [0xfb,0xf8,0xff]
movw sp, ax
; CHECK-NEXT: movw sp, ax ; encoding: [0xbe,0xf8]
movw ax, 0xfff20
; CHECK-NEXT: movw ax, 0xfff20 ; encoding: [0xae,0x20]
movw 0xfff20, ax
; CHECK-NEXT: movw 0xfff20, ax ; encoding: [0xbe,0x20]
movw ax, [de]
; CHECK-NEXT: movw ax, [de] ; encoding: [0xa9]
movw ax, [de+4]
; CHECK-NEXT: movw ax, [de+4] ; encoding: [0xaa,0x04]
movw ax, [hl]
; CHECK-NEXT: movw ax, [hl] ; encoding: [0xab]
movw ax, [hl+4]
; CHECK-NEXT: movw ax, [hl+4] ; encoding: [0xac,0x04]
movw ax, 0x1234[c]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x69,0x34,0x12]
movw ax, 0x1234[b]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x59,0x34,0x12]
movw ax, 0x1234[bc]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x79,0x34,0x12]
movw ax, es:[de]
; CHECK-NEXT: movw ax, es:[de] ; encoding: [0x11,0xa9]
movw ax, es:[de+4]
; CHECK-NEXT: movw ax, es:[de+4] ; encoding: [0x11,0xaa,0x04]
movw ax, es:[hl]
; CHECK-NEXT: movw ax, es:[hl] ; encoding: [0x11,0xab]
movw ax, es:[hl+4]
; CHECK-NEXT: movw ax, es:[hl+4] ; encoding: [0x11,0xac,0x04]
movw ax, es:0x1234[c]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x69,0x34,0x12]
movw ax, es:0x1234[b]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x59,0x34,0x12]
movw ax, es:0x1234[bc]
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x79,0x34,0x12]
movw [de], ax
; CHECK-NEXT: movw [de], ax ; encoding: [0xb9]
movw [de+4], ax
; CHECK-NEXT: movw [de+4], ax ; encoding: [0xba,0x04]
movw [hl], ax
; CHECK-NEXT: movw [hl], ax ; encoding: [0xbb]
movw [hl+4], ax
; CHECK-NEXT: movw [hl+4], ax ; encoding: [0xbc,0x04]
movw 0x1234[c], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x68,0x34,0x12]
movw 0x1234[b], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x58,0x34,0x12]
movw 0x1234[bc], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x78,0x34,0x12]
movw es:[de], ax
; CHECK-NEXT: movw es:[de], ax ; encoding: [0x11,0xb9]
movw es:[de+4], ax
; CHECK-NEXT: movw es:[de+4], ax ; encoding: [0x11,0xba,0x04]
movw es:[hl], ax
; CHECK-NEXT: movw es:[hl], ax ; encoding: [0x11,0xbb]
movw es:[hl+4], ax
; CHECK-NEXT: movw es:[hl+4], ax ; encoding: [0x11,0xbc,0x04]
movw es:0x1234[c], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x68,0x34,0x12]
movw es:0x1234[b], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x58,0x34,0x12]
movw es:0x1234[bc], ax
; CHECK-NEXT: movw {{.*}} ; encoding: [0x11,0x78,0x34,0x12]
push ax
; CHECK-NEXT: push ax ; encoding: [0xc1]
push bc
; CHECK-NEXT: push bc ; encoding: [0xc3]
push de
; CHECK-NEXT: push de ; encoding: [0xc5]
push hl
; CHECK-NEXT: push hl ; encoding: [0xc7]
pop ax
; CHECK-NEXT: pop ax ; encoding: [0xc0]
pop bc
; CHECK-NEXT: pop bc ; encoding: [0xc2]
pop de
; CHECK-NEXT: pop de ; encoding: [0xc4]
pop hl
; CHECK-NEXT: pop hl ; encoding: [0xc6]
push psw
; CHECK-NEXT: push {{.*}} ; encoding: [0x61,0xdd]
pop psw
; CHECK-NEXT: pop {{.*}} ; encoding: [0x61,0xcd]
