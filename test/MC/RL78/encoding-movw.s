; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Word moves, loads and stores, exchanges with AX, PUSH and POP.

movw ax, #0x1234
; CHECK: movw ax, #4660 ; encoding: [0x30,0x34,0x12]
; INST: movw ax, #4660
movw bc, #0x1234
; CHECK-NEXT: movw bc, #4660 ; encoding: [0x32,0x34,0x12]
; INST-NEXT: movw bc, #4660
movw de, #0x1234
; CHECK-NEXT: movw de, #4660 ; encoding: [0x34,0x34,0x12]
; INST-NEXT: movw de, #4660
movw hl, #0x1234
; CHECK-NEXT: movw hl, #4660 ; encoding: [0x36,0x34,0x12]
; INST-NEXT: movw hl, #4660
movw ax, #-2
; CHECK-NEXT: movw ax, #-2 ; encoding: [0x30,0xfe,0xff]
; INST-NEXT: movw ax, #65534
movw r8, #0x1234
; CHECK-NEXT: movw r8, #4660 ; encoding: [0xc9,0xf0,0x34,0x12]
; INST-NEXT: movw 0xffef0, #4660
movw r30, #0x1234
; CHECK-NEXT: movw r30, #4660 ; encoding: [0xc9,0xe6,0x34,0x12]
; INST-NEXT: movw 0xffee6, #4660
movw 0xffe20, #0x1234
; CHECK-NEXT: movw 0xffe20, #4660 ; encoding: [0xc9,0x20,0x34,0x12]
; INST-NEXT: movw 0xffe20, #4660
movw 0xfff20, #0x1234
; CHECK-NEXT: movw 0xfff20, #4660 ; encoding: [0xcb,0x20,0x34,0x12]
; INST-NEXT: movw 0xfff20, #4660
movw sp, #0xfe00
; CHECK-NEXT: movw sp, #65024 ; encoding: [0xcb,0xf8,0x00,0xfe]
; INST-NEXT: movw sp, #65024
movw ax, bc
; CHECK-NEXT: movw ax, bc ; encoding: [0x13]
; INST-NEXT: movw ax, bc
movw ax, de
; CHECK-NEXT: movw ax, de ; encoding: [0x15]
; INST-NEXT: movw ax, de
movw ax, hl
; CHECK-NEXT: movw ax, hl ; encoding: [0x17]
; INST-NEXT: movw ax, hl
movw bc, ax
; CHECK-NEXT: movw bc, ax ; encoding: [0x12]
; INST-NEXT: movw bc, ax
movw de, ax
; CHECK-NEXT: movw de, ax ; encoding: [0x14]
; INST-NEXT: movw de, ax
movw hl, ax
; CHECK-NEXT: movw hl, ax ; encoding: [0x16]
; INST-NEXT: movw hl, ax
xchw ax, bc
; CHECK-NEXT: xchw ax, bc ; encoding: [0x33]
; INST-NEXT: xchw ax, bc
xchw ax, de
; CHECK-NEXT: xchw ax, de ; encoding: [0x35]
; INST-NEXT: xchw ax, de
xchw ax, hl
; CHECK-NEXT: xchw ax, hl ; encoding: [0x37]
; INST-NEXT: xchw ax, hl
movw ax, r8
; CHECK-NEXT: movw ax, r8 ; encoding: [0xad,0xf0]
; INST-NEXT: movw ax, 0xffef0
movw r8, ax
; CHECK-NEXT: movw r8, ax ; encoding: [0xbd,0xf0]
; INST-NEXT: movw 0xffef0, ax
movw ax, 0xffe20
; CHECK-NEXT: movw ax, 0xffe20 ; encoding: [0xad,0x20]
; INST-NEXT: movw ax, 0xffe20
movw bc, 0xffe20
; CHECK-NEXT: movw bc, 0xffe20 ; encoding: [0xda,0x20]
; INST-NEXT: movw bc, 0xffe20
movw de, 0xffe20
; CHECK-NEXT: movw de, 0xffe20 ; encoding: [0xea,0x20]
; INST-NEXT: movw de, 0xffe20
movw hl, 0xffe20
; CHECK-NEXT: movw hl, 0xffe20 ; encoding: [0xfa,0x20]
; INST-NEXT: movw hl, 0xffe20
movw bc, r8
; CHECK-NEXT: movw bc, r8 ; encoding: [0xda,0xf0]
; INST-NEXT: movw bc, 0xffef0
movw hl, r30
; CHECK-NEXT: movw hl, r30 ; encoding: [0xfa,0xe6]
; INST-NEXT: movw hl, 0xffee6
movw 0xffe20, ax
; CHECK-NEXT: movw 0xffe20, ax ; encoding: [0xbd,0x20]
; INST-NEXT: movw 0xffe20, ax
movw ax, !0x1234
; CHECK-NEXT: movw ax, !0xf1234 ; encoding: [0xaf,0x34,0x12]
; INST-NEXT: movw ax, !0xf1234
movw bc, !0x1234
; CHECK-NEXT: movw bc, !0xf1234 ; encoding: [0xdb,0x34,0x12]
; INST-NEXT: movw bc, !0xf1234
movw de, !0x1234
; CHECK-NEXT: movw de, !0xf1234 ; encoding: [0xeb,0x34,0x12]
; INST-NEXT: movw de, !0xf1234
movw hl, !0x1234
; CHECK-NEXT: movw hl, !0xf1234 ; encoding: [0xfb,0x34,0x12]
; INST-NEXT: movw hl, !0xf1234
movw ax, es:!0x1234
; CHECK-NEXT: movw ax, es:!0x1234 ; encoding: [0x11,0xaf,0x34,0x12]
; INST-NEXT: movw ax, es:!0x1234
movw bc, es:!0x1234
; CHECK-NEXT: movw bc, es:!0x1234 ; encoding: [0x11,0xdb,0x34,0x12]
; INST-NEXT: movw bc, es:!0x1234
movw hl, es:!0x1234
; CHECK-NEXT: movw hl, es:!0x1234 ; encoding: [0x11,0xfb,0x34,0x12]
; INST-NEXT: movw hl, es:!0x1234
movw !0x1234, ax
; CHECK-NEXT: movw !0xf1234, ax ; encoding: [0xbf,0x34,0x12]
; INST-NEXT: movw !0xf1234, ax
movw es:!0x1234, ax
; CHECK-NEXT: movw es:!0x1234, ax ; encoding: [0x11,0xbf,0x34,0x12]
; INST-NEXT: movw es:!0x1234, ax
movw ax, [sp+4]
; CHECK-NEXT: movw ax, [sp+4] ; encoding: [0xa8,0x04]
; INST-NEXT: movw ax, [sp+4]
movw [sp+4], ax
; CHECK-NEXT: movw [sp+4], ax ; encoding: [0xb8,0x04]
; INST-NEXT: movw [sp+4], ax
movw ax, sp
; CHECK-NEXT: movw ax, sp ; encoding: [0xae,0xf8]
; INST-NEXT: movw ax, sp
movw bc, sp
; CHECK-NEXT: movw bc, sp ; encoding: [0xdb,0xf8,0xff]
; INST-NEXT: movw bc, sp
movw de, sp
; CHECK-NEXT: movw de, sp ; encoding: [0xeb,0xf8,0xff]
; INST-NEXT: movw de, sp
movw hl, sp
; CHECK-NEXT: movw hl, sp ; encoding: [0xfb,0xf8,0xff]
; INST-NEXT: movw hl, sp
movw sp, ax
; CHECK-NEXT: movw sp, ax ; encoding: [0xbe,0xf8]
; INST-NEXT: movw sp, ax
movw ax, 0xfff20
; CHECK-NEXT: movw ax, 0xfff20 ; encoding: [0xae,0x20]
; INST-NEXT: movw ax, 0xfff20
movw 0xfff20, ax
; CHECK-NEXT: movw 0xfff20, ax ; encoding: [0xbe,0x20]
; INST-NEXT: movw 0xfff20, ax
movw ax, [de]
; CHECK-NEXT: movw ax, [de] ; encoding: [0xa9]
; INST-NEXT: movw ax, [de]
movw ax, [de+4]
; CHECK-NEXT: movw ax, [de+4] ; encoding: [0xaa,0x04]
; INST-NEXT: movw ax, [de+4]
movw ax, [hl]
; CHECK-NEXT: movw ax, [hl] ; encoding: [0xab]
; INST-NEXT: movw ax, [hl]
movw ax, [hl+4]
; CHECK-NEXT: movw ax, [hl+4] ; encoding: [0xac,0x04]
; INST-NEXT: movw ax, [hl+4]
movw ax, 0x1234[c]
; CHECK-NEXT: movw ax, 4660[c] ; encoding: [0x69,0x34,0x12]
; INST-NEXT: movw ax, 4660[c]
movw ax, 0x1234[b]
; CHECK-NEXT: movw ax, 4660[b] ; encoding: [0x59,0x34,0x12]
; INST-NEXT: movw ax, 4660[b]
movw ax, 0x1234[bc]
; CHECK-NEXT: movw ax, 4660[bc] ; encoding: [0x79,0x34,0x12]
; INST-NEXT: movw ax, 4660[bc]
movw ax, es:[de]
; CHECK-NEXT: movw ax, es:[de] ; encoding: [0x11,0xa9]
; INST-NEXT: movw ax, es:[de]
movw ax, es:[de+4]
; CHECK-NEXT: movw ax, es:[de+4] ; encoding: [0x11,0xaa,0x04]
; INST-NEXT: movw ax, es:[de+4]
movw ax, es:[hl]
; CHECK-NEXT: movw ax, es:[hl] ; encoding: [0x11,0xab]
; INST-NEXT: movw ax, es:[hl]
movw ax, es:[hl+4]
; CHECK-NEXT: movw ax, es:[hl+4] ; encoding: [0x11,0xac,0x04]
; INST-NEXT: movw ax, es:[hl+4]
movw ax, es:0x1234[c]
; CHECK-NEXT: movw ax, es:4660[c] ; encoding: [0x11,0x69,0x34,0x12]
; INST-NEXT: movw ax, es:4660[c]
movw ax, es:0x1234[b]
; CHECK-NEXT: movw ax, es:4660[b] ; encoding: [0x11,0x59,0x34,0x12]
; INST-NEXT: movw ax, es:4660[b]
movw ax, es:0x1234[bc]
; CHECK-NEXT: movw ax, es:4660[bc] ; encoding: [0x11,0x79,0x34,0x12]
; INST-NEXT: movw ax, es:4660[bc]
movw [de], ax
; CHECK-NEXT: movw [de], ax ; encoding: [0xb9]
; INST-NEXT: movw [de], ax
movw [de+4], ax
; CHECK-NEXT: movw [de+4], ax ; encoding: [0xba,0x04]
; INST-NEXT: movw [de+4], ax
movw [hl], ax
; CHECK-NEXT: movw [hl], ax ; encoding: [0xbb]
; INST-NEXT: movw [hl], ax
movw [hl+4], ax
; CHECK-NEXT: movw [hl+4], ax ; encoding: [0xbc,0x04]
; INST-NEXT: movw [hl+4], ax
movw 0x1234[c], ax
; CHECK-NEXT: movw 4660[c], ax ; encoding: [0x68,0x34,0x12]
; INST-NEXT: movw 4660[c], ax
movw 0x1234[b], ax
; CHECK-NEXT: movw 4660[b], ax ; encoding: [0x58,0x34,0x12]
; INST-NEXT: movw 4660[b], ax
movw 0x1234[bc], ax
; CHECK-NEXT: movw 4660[bc], ax ; encoding: [0x78,0x34,0x12]
; INST-NEXT: movw 4660[bc], ax
movw es:[de], ax
; CHECK-NEXT: movw es:[de], ax ; encoding: [0x11,0xb9]
; INST-NEXT: movw es:[de], ax
movw es:[de+4], ax
; CHECK-NEXT: movw es:[de+4], ax ; encoding: [0x11,0xba,0x04]
; INST-NEXT: movw es:[de+4], ax
movw es:[hl], ax
; CHECK-NEXT: movw es:[hl], ax ; encoding: [0x11,0xbb]
; INST-NEXT: movw es:[hl], ax
movw es:[hl+4], ax
; CHECK-NEXT: movw es:[hl+4], ax ; encoding: [0x11,0xbc,0x04]
; INST-NEXT: movw es:[hl+4], ax
movw es:0x1234[c], ax
; CHECK-NEXT: movw es:4660[c], ax ; encoding: [0x11,0x68,0x34,0x12]
; INST-NEXT: movw es:4660[c], ax
movw es:0x1234[b], ax
; CHECK-NEXT: movw es:4660[b], ax ; encoding: [0x11,0x58,0x34,0x12]
; INST-NEXT: movw es:4660[b], ax
movw es:0x1234[bc], ax
; CHECK-NEXT: movw es:4660[bc], ax ; encoding: [0x11,0x78,0x34,0x12]
; INST-NEXT: movw es:4660[bc], ax
push ax
; CHECK-NEXT: push ax ; encoding: [0xc1]
; INST-NEXT: push ax
push bc
; CHECK-NEXT: push bc ; encoding: [0xc3]
; INST-NEXT: push bc
push de
; CHECK-NEXT: push de ; encoding: [0xc5]
; INST-NEXT: push de
push hl
; CHECK-NEXT: push hl ; encoding: [0xc7]
; INST-NEXT: push hl
pop ax
; CHECK-NEXT: pop ax ; encoding: [0xc0]
; INST-NEXT: pop ax
pop bc
; CHECK-NEXT: pop bc ; encoding: [0xc2]
; INST-NEXT: pop bc
pop de
; CHECK-NEXT: pop de ; encoding: [0xc4]
; INST-NEXT: pop de
pop hl
; CHECK-NEXT: pop hl ; encoding: [0xc6]
; INST-NEXT: pop hl
push psw
; CHECK-NEXT: push PSW ; encoding: [0x61,0xdd]
; INST-NEXT: push PSW
pop psw
; CHECK-NEXT: pop PSW ; encoding: [0x61,0xcd]
; INST-NEXT: pop PSW
