; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Byte moves, loads and stores, including the [DE]/[HL] forms that the
; displacement 0 shortens, word[B]/word[C]/word[BC] and the ES forms.

mov x, #5
; CHECK: mov x, #5 ; encoding: [0x50,0x05]
mov a, #5
; CHECK-NEXT: mov a, #5 ; encoding: [0x51,0x05]
mov h, #0xff
; CHECK-NEXT: mov {{.*}} ; encoding: [0x57,0xff]
mov a, #-1
; CHECK-NEXT: mov a, #-1 ; encoding: [0x51,0xff]
mov r9, #5
; CHECK-NEXT: mov r9, #5 ; encoding: [0xcd,0xf1,0x05]
mov r24, #5
; CHECK-NEXT: mov r24, #5 ; encoding: [0xcd,0xe0,0x05]
mov 0xffe20, #5
; CHECK-NEXT: mov 0xffe20, #5 ; encoding: [0xcd,0x20,0x05]
mov 0xfff10, #5
; CHECK-NEXT: mov 0xfff10, #5 ; encoding: [0xcd,0x10,0x05]
mov 0xfff20, #5
; CHECK-NEXT: mov 0xfff20, #5 ; encoding: [0xce,0x20,0x05]
mov 0xfffff, #5
; CHECK-NEXT: mov 0xfffff, #5 ; encoding: [0xce,0xff,0x05]
mov spl, #5
; CHECK-NEXT: mov spl, #5 ; encoding: [0xce,0xf8,0x05]
mov mem, #5
; CHECK-NEXT: mov mem, #5 ; encoding: [0xce,0xff,0x05]
mov cs, #5
; CHECK-NEXT: mov cs, #5 ; encoding: [0xce,0xfc,0x05]
mov psw, #5
; CHECK-NEXT: mov psw, #5 ; encoding: [0xce,0xfa,0x05]
mov es, #5
; CHECK-NEXT: mov es, #5 ; encoding: [0x41,0x05]
mov a, x
; CHECK-NEXT: mov a, x ; encoding: [0x60]
mov a, c
; CHECK-NEXT: mov a, c ; encoding: [0x62]
mov a, h
; CHECK-NEXT: mov a, h ; encoding: [0x67]
mov x, a
; CHECK-NEXT: mov x, a ; encoding: [0x70]
mov b, a
; CHECK-NEXT: mov b, a ; encoding: [0x73]
mov h, a
; CHECK-NEXT: mov h, a ; encoding: [0x77]
mov c, a
; CHECK-NEXT: mov c, a ; encoding: [0x72]
mov x, c
; CHECK-NEXT: mov x, c ; encoding: [0xd8,0xfa]
mov x, 0xffe20
; CHECK-NEXT: mov x, 0xffe20 ; encoding: [0xd8,0x20]
mov a, 0xffe20
; CHECK-NEXT: mov a, 0xffe20 ; encoding: [0x8d,0x20]
mov c, 0xffe20
; CHECK-NEXT: mov c, 0xffe20 ; encoding: [0xf8,0x20]
mov b, 0xffe20
; CHECK-NEXT: mov b, 0xffe20 ; encoding: [0xe8,0x20]
mov a, r8
; CHECK-NEXT: mov a, r8 ; encoding: [0x8d,0xf0]
mov x, r23
; CHECK-NEXT: mov x, r23 ; encoding: [0xd8,0xef]
mov r8, a
; CHECK-NEXT: mov r8, a ; encoding: [0x9d,0xf0]
mov 0xffe20, a
; CHECK-NEXT: mov 0xffe20, a ; encoding: [0x9d,0x20]
mov es, r8
; CHECK-NEXT: mov es, r8 ; encoding: [0x61,0xb8,0xf0]
mov es, 0xffe20
; CHECK-NEXT: mov es, 0xffe20 ; encoding: [0x61,0xb8,0x20]
mov a, 0xfff20
; CHECK-NEXT: mov a, 0xfff20 ; encoding: [0x8e,0x20]
mov 0xfff20, a
; CHECK-NEXT: mov 0xfff20, a ; encoding: [0x9e,0x20]
mov a, spl
; CHECK-NEXT: mov a, spl ; encoding: [0x8e,0xf8]
mov a, sph
; CHECK-NEXT: mov a, sph ; encoding: [0x8e,0xf9]
mov pmc, a
; CHECK-NEXT: mov pmc, a ; encoding: [0x9e,0xfe]
mov a, psw
; CHECK-NEXT: mov a, psw ; encoding: [0x8e,0xfa]
mov psw, a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x9e,0xfa]
mov a, cs
; CHECK-NEXT: mov a, cs ; encoding: [0x8e,0xfc]
mov a, es
; CHECK-NEXT: mov a, es ; encoding: [0x8e,0xfd]
mov cs, a
; CHECK-NEXT: mov cs, a ; encoding: [0x9e,0xfc]
mov es, a
; CHECK-NEXT: mov es, a ; encoding: [0x9e,0xfd]
mov x, !0x1234
; CHECK-NEXT: mov {{.*}} ; encoding: [0xd9,0x34,0x12]
mov a, !0x1234
; CHECK-NEXT: mov {{.*}} ; encoding: [0x8f,0x34,0x12]
mov c, !0x1234
; CHECK-NEXT: mov {{.*}} ; encoding: [0xf9,0x34,0x12]
mov b, !0x1234
; CHECK-NEXT: mov {{.*}} ; encoding: [0xe9,0x34,0x12]
mov a, es:!0x1234
; CHECK-NEXT: mov a, es:!0x1234 ; encoding: [0x11,0x8f,0x34,0x12]
mov x, es:!0x1234
; CHECK-NEXT: mov x, es:!0x1234 ; encoding: [0x11,0xd9,0x34,0x12]
mov b, es:!0x1234
; CHECK-NEXT: mov b, es:!0x1234 ; encoding: [0x11,0xe9,0x34,0x12]
mov !0x1234, a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x9f,0x34,0x12]
mov es:!0x1234, a
; CHECK-NEXT: mov es:!0x1234, a ; encoding: [0x11,0x9f,0x34,0x12]
mov !0x1234, #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0xcf,0x34,0x12,0x05]
mov !0xf1234, a
; CHECK-NEXT: mov !0xf1234, a ; encoding: [0x9f,0x34,0x12]
mov !0xfffff, #5
; CHECK-NEXT: mov !0xfffff, #5 ; encoding: [0xcf,0xff,0xff,0x05]
mov es:!0x1234, #5
; CHECK-NEXT: mov es:!0x1234, #5 ; encoding: [0x11,0xcf,0x34,0x12,0x05]
mov a, [sp+4]
; CHECK-NEXT: mov a, [sp+4] ; encoding: [0x88,0x04]
mov a, [sp]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x88,0x00]
mov [sp+4], a
; CHECK-NEXT: mov [sp+4], a ; encoding: [0x98,0x04]
mov [sp+4], #5
; CHECK-NEXT: mov [sp+4], #5 ; encoding: [0xc8,0x04,0x05]
cmps x, [hl+3]
; CHECK-NEXT: cmps x, [hl+3] ; encoding: [0x61,0xde,0x03]
cmps x, es:[hl+3]
; CHECK-NEXT: cmps x, es:[hl+3] ; encoding: [0x11,0x61,0xde,0x03]
movs [hl+3], x
; CHECK-NEXT: movs [hl+3], x ; encoding: [0x61,0xce,0x03]
movs es:[hl+3], x
; CHECK-NEXT: movs es:[hl+3], x ; encoding: [0x11,0x61,0xce,0x03]
mov a, [de]
; CHECK-NEXT: mov a, [de] ; encoding: [0x89]
mov a, [de+4]
; CHECK-NEXT: mov a, [de+4] ; encoding: [0x8a,0x04]
mov a, [hl]
; CHECK-NEXT: mov a, [hl] ; encoding: [0x8b]
mov a, [hl+4]
; CHECK-NEXT: mov a, [hl+4] ; encoding: [0x8c,0x04]
mov a, 0x1234[c]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x29,0x34,0x12]
mov a, 0x1234[b]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x09,0x34,0x12]
mov a, 0x1234[bc]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x49,0x34,0x12]
mov a, es:[de]
; CHECK-NEXT: mov a, es:[de] ; encoding: [0x11,0x89]
mov a, es:[de+4]
; CHECK-NEXT: mov a, es:[de+4] ; encoding: [0x11,0x8a,0x04]
mov a, es:[hl]
; CHECK-NEXT: mov a, es:[hl] ; encoding: [0x11,0x8b]
mov a, es:[hl+4]
; CHECK-NEXT: mov a, es:[hl+4] ; encoding: [0x11,0x8c,0x04]
mov a, es:0x1234[c]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x29,0x34,0x12]
mov a, es:0x1234[b]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x09,0x34,0x12]
mov a, es:0x1234[bc]
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x49,0x34,0x12]
mov [de], a
; CHECK-NEXT: mov [de], a ; encoding: [0x99]
mov [de+4], a
; CHECK-NEXT: mov [de+4], a ; encoding: [0x9a,0x04]
mov [hl], a
; CHECK-NEXT: mov [hl], a ; encoding: [0x9b]
mov [hl+4], a
; CHECK-NEXT: mov [hl+4], a ; encoding: [0x9c,0x04]
mov 0x1234[c], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x28,0x34,0x12]
mov 0x1234[b], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x18,0x34,0x12]
mov 0x1234[bc], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x48,0x34,0x12]
mov es:[de], a
; CHECK-NEXT: mov es:[de], a ; encoding: [0x11,0x99]
mov es:[de+4], a
; CHECK-NEXT: mov es:[de+4], a ; encoding: [0x11,0x9a,0x04]
mov es:[hl], a
; CHECK-NEXT: mov es:[hl], a ; encoding: [0x11,0x9b]
mov es:[hl+4], a
; CHECK-NEXT: mov es:[hl+4], a ; encoding: [0x11,0x9c,0x04]
mov es:0x1234[c], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x28,0x34,0x12]
mov es:0x1234[b], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x18,0x34,0x12]
mov es:0x1234[bc], a
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x48,0x34,0x12]
mov [de+4], #5
; CHECK-NEXT: mov [de+4], #5 ; encoding: [0xca,0x04,0x05]
mov [hl+4], #5
; CHECK-NEXT: mov [hl+4], #5 ; encoding: [0xcc,0x04,0x05]
mov [hl], #5
; CHECK-NEXT: mov [hl], #5 ; encoding: [0xcc,0x00,0x05]
mov 0x1234[c], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x38,0x34,0x12,0x05]
mov 0x1234[b], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x19,0x34,0x12,0x05]
mov 0x1234[bc], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x39,0x34,0x12,0x05]
mov es:[de+4], #5
; CHECK-NEXT: mov es:[de+4], #5 ; encoding: [0x11,0xca,0x04,0x05]
mov es:[hl+4], #5
; CHECK-NEXT: mov es:[hl+4], #5 ; encoding: [0x11,0xcc,0x04,0x05]
mov es:0x1234[c], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x38,0x34,0x12,0x05]
mov es:0x1234[b], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x19,0x34,0x12,0x05]
mov es:0x1234[bc], #5
; CHECK-NEXT: mov {{.*}} ; encoding: [0x11,0x39,0x34,0x12,0x05]
mov a, [hl+b]
; CHECK-NEXT: mov a, [hl+b] ; encoding: [0x61,0xc9]
mov a, [hl+c]
; CHECK-NEXT: mov a, [hl+c] ; encoding: [0x61,0xe9]
mov [hl+b], a
; CHECK-NEXT: mov [hl+b], a ; encoding: [0x61,0xd9]
mov [hl+c], a
; CHECK-NEXT: mov [hl+c], a ; encoding: [0x61,0xf9]
mov a, es:[hl+b]
; CHECK-NEXT: mov a, es:[hl+b] ; encoding: [0x11,0x61,0xc9]
mov a, es:[hl+c]
; CHECK-NEXT: mov a, es:[hl+c] ; encoding: [0x11,0x61,0xe9]
mov es:[hl+b], a
; CHECK-NEXT: mov es:[hl+b], a ; encoding: [0x11,0x61,0xd9]
mov es:[hl+c], a
; CHECK-NEXT: mov es:[hl+c], a ; encoding: [0x11,0x61,0xf9]
