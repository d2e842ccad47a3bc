; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Byte moves, loads and stores, including the [DE]/[HL] forms that the
; displacement 0 shortens, word[B]/word[C]/word[BC] and the ES forms.

mov x, #5
; CHECK: mov x, #5 ; encoding: [0x50,0x05]
; INST: mov x, #5
mov a, #5
; CHECK-NEXT: mov a, #5 ; encoding: [0x51,0x05]
; INST-NEXT: mov a, #5
mov h, #0xff
; CHECK-NEXT: mov h, #255 ; encoding: [0x57,0xff]
; INST-NEXT: mov h, #255
mov a, #-1
; CHECK-NEXT: mov a, #-1 ; encoding: [0x51,0xff]
; INST-NEXT: mov a, #255
mov r9, #5
; CHECK-NEXT: mov r9, #5 ; encoding: [0xcd,0xf1,0x05]
; INST-NEXT: mov 0xffef1, #5
mov r24, #5
; CHECK-NEXT: mov r24, #5 ; encoding: [0xcd,0xe0,0x05]
; INST-NEXT: mov 0xffee0, #5
mov 0xffe20, #5
; CHECK-NEXT: mov 0xffe20, #5 ; encoding: [0xcd,0x20,0x05]
; INST-NEXT: mov 0xffe20, #5
mov 0xfff10, #5
; CHECK-NEXT: mov 0xfff10, #5 ; encoding: [0xcd,0x10,0x05]
; INST-NEXT: mov 0xfff10, #5
mov 0xfff20, #5
; CHECK-NEXT: mov 0xfff20, #5 ; encoding: [0xce,0x20,0x05]
; INST-NEXT: mov 0xfff20, #5
mov 0xfffff, #5
; CHECK-NEXT: mov 0xfffff, #5 ; encoding: [0xce,0xff,0x05]
; INST-NEXT: mov 0xfffff, #5
mov spl, #5
; CHECK-NEXT: mov spl, #5 ; encoding: [0xce,0xf8,0x05]
; INST-NEXT: mov 0xffff8, #5
mov mem, #5
; CHECK-NEXT: mov mem, #5 ; encoding: [0xce,0xff,0x05]
; INST-NEXT: mov 0xfffff, #5
mov cs, #5
; CHECK-NEXT: mov cs, #5 ; encoding: [0xce,0xfc,0x05]
; INST-NEXT: mov cs, #5
mov psw, #5
; CHECK-NEXT: mov psw, #5 ; encoding: [0xce,0xfa,0x05]
; INST-NEXT: mov psw, #5
mov es, #5
; CHECK-NEXT: mov es, #5 ; encoding: [0x41,0x05]
; INST-NEXT: mov es, #5
mov a, x
; CHECK-NEXT: mov a, x ; encoding: [0x60]
; INST-NEXT: mov a, x
mov a, c
; CHECK-NEXT: mov a, c ; encoding: [0x62]
; INST-NEXT: mov a, c
mov a, h
; CHECK-NEXT: mov a, h ; encoding: [0x67]
; INST-NEXT: mov a, h
mov x, a
; CHECK-NEXT: mov x, a ; encoding: [0x70]
; INST-NEXT: mov x, a
mov b, a
; CHECK-NEXT: mov b, a ; encoding: [0x73]
; INST-NEXT: mov b, a
mov h, a
; CHECK-NEXT: mov h, a ; encoding: [0x77]
; INST-NEXT: mov h, a
mov c, a
; CHECK-NEXT: mov c, a ; encoding: [0x72]
; INST-NEXT: mov c, a
mov x, c
; CHECK-NEXT: mov x, c ; encoding: [0xd8,0xfa]
; INST-NEXT: mov x, 0xffefa
mov x, 0xffe20
; CHECK-NEXT: mov x, 0xffe20 ; encoding: [0xd8,0x20]
; INST-NEXT: mov x, 0xffe20
mov a, 0xffe20
; CHECK-NEXT: mov a, 0xffe20 ; encoding: [0x8d,0x20]
; INST-NEXT: mov a, 0xffe20
mov c, 0xffe20
; CHECK-NEXT: mov c, 0xffe20 ; encoding: [0xf8,0x20]
; INST-NEXT: mov c, 0xffe20
mov b, 0xffe20
; CHECK-NEXT: mov b, 0xffe20 ; encoding: [0xe8,0x20]
; INST-NEXT: mov b, 0xffe20
mov a, r8
; CHECK-NEXT: mov a, r8 ; encoding: [0x8d,0xf0]
; INST-NEXT: mov a, 0xffef0
mov x, r23
; CHECK-NEXT: mov x, r23 ; encoding: [0xd8,0xef]
; INST-NEXT: mov x, 0xffeef
mov r8, a
; CHECK-NEXT: mov r8, a ; encoding: [0x9d,0xf0]
; INST-NEXT: mov 0xffef0, a
mov 0xffe20, a
; CHECK-NEXT: mov 0xffe20, a ; encoding: [0x9d,0x20]
; INST-NEXT: mov 0xffe20, a
mov es, r8
; CHECK-NEXT: mov es, r8 ; encoding: [0x61,0xb8,0xf0]
; INST-NEXT: mov es, 0xffef0
mov es, 0xffe20
; CHECK-NEXT: mov es, 0xffe20 ; encoding: [0x61,0xb8,0x20]
; INST-NEXT: mov es, 0xffe20
mov a, 0xfff20
; CHECK-NEXT: mov a, 0xfff20 ; encoding: [0x8e,0x20]
; INST-NEXT: mov a, 0xfff20
mov 0xfff20, a
; CHECK-NEXT: mov 0xfff20, a ; encoding: [0x9e,0x20]
; INST-NEXT: mov 0xfff20, a
mov a, spl
; CHECK-NEXT: mov a, spl ; encoding: [0x8e,0xf8]
; INST-NEXT: mov a, 0xffff8
mov a, sph
; CHECK-NEXT: mov a, sph ; encoding: [0x8e,0xf9]
; INST-NEXT: mov a, 0xffff9
mov pmc, a
; CHECK-NEXT: mov pmc, a ; encoding: [0x9e,0xfe]
; INST-NEXT: mov 0xffffe, a
mov a, psw
; CHECK-NEXT: mov a, psw ; encoding: [0x8e,0xfa]
; INST-NEXT: mov a, PSW
mov psw, a
; CHECK-NEXT: mov PSW, a ; encoding: [0x9e,0xfa]
; INST-NEXT: mov PSW, a
mov a, cs
; CHECK-NEXT: mov a, cs ; encoding: [0x8e,0xfc]
; INST-NEXT: mov a, cs
mov a, es
; CHECK-NEXT: mov a, es ; encoding: [0x8e,0xfd]
; INST-NEXT: mov a, es
mov cs, a
; CHECK-NEXT: mov cs, a ; encoding: [0x9e,0xfc]
; INST-NEXT: mov cs, a
mov es, a
; CHECK-NEXT: mov es, a ; encoding: [0x9e,0xfd]
; INST-NEXT: mov es, a
mov x, !0x1234
; CHECK-NEXT: mov x, !0xf1234 ; encoding: [0xd9,0x34,0x12]
; INST-NEXT: mov x, !0xf1234
mov a, !0x1234
; CHECK-NEXT: mov a, !0xf1234 ; encoding: [0x8f,0x34,0x12]
; INST-NEXT: mov a, !0xf1234
mov c, !0x1234
; CHECK-NEXT: mov c, !0xf1234 ; encoding: [0xf9,0x34,0x12]
; INST-NEXT: mov c, !0xf1234
mov b, !0x1234
; CHECK-NEXT: mov b, !0xf1234 ; encoding: [0xe9,0x34,0x12]
; INST-NEXT: mov b, !0xf1234
mov a, es:!0x1234
; CHECK-NEXT: mov a, es:!0x1234 ; encoding: [0x11,0x8f,0x34,0x12]
; INST-NEXT: mov a, es:!0x1234
mov x, es:!0x1234
; CHECK-NEXT: mov x, es:!0x1234 ; encoding: [0x11,0xd9,0x34,0x12]
; INST-NEXT: mov x, es:!0x1234
mov b, es:!0x1234
; CHECK-NEXT: mov b, es:!0x1234 ; encoding: [0x11,0xe9,0x34,0x12]
; INST-NEXT: mov b, es:!0x1234
mov !0x1234, a
; CHECK-NEXT: mov !0xf1234, a ; encoding: [0x9f,0x34,0x12]
; INST-NEXT: mov !0xf1234, a
mov es:!0x1234, a
; CHECK-NEXT: mov es:!0x1234, a ; encoding: [0x11,0x9f,0x34,0x12]
; INST-NEXT: mov es:!0x1234, a
mov !0x1234, #5
; CHECK-NEXT: mov !0xf1234, #5 ; encoding: [0xcf,0x34,0x12,0x05]
; INST-NEXT: mov !0xf1234, #5
mov !0xf1234, a
; CHECK-NEXT: mov !0xf1234, a ; encoding: [0x9f,0x34,0x12]
; INST-NEXT: mov !0xf1234, a
mov !0xfffff, #5
; CHECK-NEXT: mov !0xfffff, #5 ; encoding: [0xcf,0xff,0xff,0x05]
; INST-NEXT: mov !0xfffff, #5
mov es:!0x1234, #5
; CHECK-NEXT: mov es:!0x1234, #5 ; encoding: [0x11,0xcf,0x34,0x12,0x05]
; INST-NEXT: mov es:!0x1234, #5
mov a, [sp+4]
; CHECK-NEXT: mov a, [sp+4] ; encoding: [0x88,0x04]
; INST-NEXT: mov a, [sp+4]
mov a, [sp]
; CHECK-NEXT: mov a, [sp+0] ; encoding: [0x88,0x00]
; INST-NEXT: mov a, [sp+0]
mov [sp+4], a
; CHECK-NEXT: mov [sp+4], a ; encoding: [0x98,0x04]
; INST-NEXT: mov [sp+4], a
mov [sp+4], #5
; CHECK-NEXT: mov [sp+4], #5 ; encoding: [0xc8,0x04,0x05]
; INST-NEXT: mov [sp+4], #5
cmps x, [hl+3]
; CHECK-NEXT: cmps x, [hl+3] ; encoding: [0x61,0xde,0x03]
; INST-NEXT: cmps x, [hl+3]
cmps x, es:[hl+3]
; CHECK-NEXT: cmps x, es:[hl+3] ; encoding: [0x11,0x61,0xde,0x03]
; INST-NEXT: cmps x, es:[hl+3]
movs [hl+3], x
; CHECK-NEXT: movs [hl+3], x ; encoding: [0x61,0xce,0x03]
; INST-NEXT: movs [hl+3], x
movs es:[hl+3], x
; CHECK-NEXT: movs es:[hl+3], x ; encoding: [0x11,0x61,0xce,0x03]
; INST-NEXT: movs es:[hl+3], x
mov a, [de]
; CHECK-NEXT: mov a, [de] ; encoding: [0x89]
; INST-NEXT: mov a, [de]
mov a, [de+4]
; CHECK-NEXT: mov a, [de+4] ; encoding: [0x8a,0x04]
; INST-NEXT: mov a, [de+4]
mov a, [hl]
; CHECK-NEXT: mov a, [hl] ; encoding: [0x8b]
; INST-NEXT: mov a, [hl]
mov a, [hl+4]
; CHECK-NEXT: mov a, [hl+4] ; encoding: [0x8c,0x04]
; INST-NEXT: mov a, [hl+4]
mov a, 0x1234[c]
; CHECK-NEXT: mov a, 4660[c] ; encoding: [0x29,0x34,0x12]
; INST-NEXT: mov a, 4660[c]
mov a, 0x1234[b]
; CHECK-NEXT: mov a, 4660[b] ; encoding: [0x09,0x34,0x12]
; INST-NEXT: mov a, 4660[b]
mov a, 0x1234[bc]
; CHECK-NEXT: mov a, 4660[bc] ; encoding: [0x49,0x34,0x12]
; INST-NEXT: mov a, 4660[bc]
mov a, es:[de]
; CHECK-NEXT: mov a, es:[de] ; encoding: [0x11,0x89]
; INST-NEXT: mov a, es:[de]
mov a, es:[de+4]
; CHECK-NEXT: mov a, es:[de+4] ; encoding: [0x11,0x8a,0x04]
; INST-NEXT: mov a, es:[de+4]
mov a, es:[hl]
; CHECK-NEXT: mov a, es:[hl] ; encoding: [0x11,0x8b]
; INST-NEXT: mov a, es:[hl]
mov a, es:[hl+4]
; CHECK-NEXT: mov a, es:[hl+4] ; encoding: [0x11,0x8c,0x04]
; INST-NEXT: mov a, es:[hl+4]
mov a, es:0x1234[c]
; CHECK-NEXT: mov a, es:4660[c] ; encoding: [0x11,0x29,0x34,0x12]
; INST-NEXT: mov a, es:4660[c]
mov a, es:0x1234[b]
; CHECK-NEXT: mov a, es:4660[b] ; encoding: [0x11,0x09,0x34,0x12]
; INST-NEXT: mov a, es:4660[b]
mov a, es:0x1234[bc]
; CHECK-NEXT: mov a, es:4660[bc] ; encoding: [0x11,0x49,0x34,0x12]
; INST-NEXT: mov a, es:4660[bc]
mov [de], a
; CHECK-NEXT: mov [de], a ; encoding: [0x99]
; INST-NEXT: mov [de], a
mov [de+4], a
; CHECK-NEXT: mov [de+4], a ; encoding: [0x9a,0x04]
; INST-NEXT: mov [de+4], a
mov [hl], a
; CHECK-NEXT: mov [hl], a ; encoding: [0x9b]
; INST-NEXT: mov [hl], a
mov [hl+4], a
; CHECK-NEXT: mov [hl+4], a ; encoding: [0x9c,0x04]
; INST-NEXT: mov [hl+4], a
mov 0x1234[c], a
; CHECK-NEXT: mov 4660[c], a ; encoding: [0x28,0x34,0x12]
; INST-NEXT: mov 4660[c], a
mov 0x1234[b], a
; CHECK-NEXT: mov 4660[b], a ; encoding: [0x18,0x34,0x12]
; INST-NEXT: mov 4660[b], a
mov 0x1234[bc], a
; CHECK-NEXT: mov 4660[bc], a ; encoding: [0x48,0x34,0x12]
; INST-NEXT: mov 4660[bc], a
mov es:[de], a
; CHECK-NEXT: mov es:[de], a ; encoding: [0x11,0x99]
; INST-NEXT: mov es:[de], a
mov es:[de+4], a
; CHECK-NEXT: mov es:[de+4], a ; encoding: [0x11,0x9a,0x04]
; INST-NEXT: mov es:[de+4], a
mov es:[hl], a
; CHECK-NEXT: mov es:[hl], a ; encoding: [0x11,0x9b]
; INST-NEXT: mov es:[hl], a
mov es:[hl+4], a
; CHECK-NEXT: mov es:[hl+4], a ; encoding: [0x11,0x9c,0x04]
; INST-NEXT: mov es:[hl+4], a
mov es:0x1234[c], a
; CHECK-NEXT: mov es:4660[c], a ; encoding: [0x11,0x28,0x34,0x12]
; INST-NEXT: mov es:4660[c], a
mov es:0x1234[b], a
; CHECK-NEXT: mov es:4660[b], a ; encoding: [0x11,0x18,0x34,0x12]
; INST-NEXT: mov es:4660[b], a
mov es:0x1234[bc], a
; CHECK-NEXT: mov es:4660[bc], a ; encoding: [0x11,0x48,0x34,0x12]
; INST-NEXT: mov es:4660[bc], a
mov [de+4], #5
; CHECK-NEXT: mov [de+4], #5 ; encoding: [0xca,0x04,0x05]
; INST-NEXT: mov [de+4], #5
mov [hl+4], #5
; CHECK-NEXT: mov [hl+4], #5 ; encoding: [0xcc,0x04,0x05]
; INST-NEXT: mov [hl+4], #5
mov [hl], #5
; CHECK-NEXT: mov [hl], #5 ; encoding: [0xcc,0x00,0x05]
; INST-NEXT: mov [hl], #5
mov 0x1234[c], #5
; CHECK-NEXT: mov 4660[c], #5 ; encoding: [0x38,0x34,0x12,0x05]
; INST-NEXT: mov 4660[c], #5
mov 0x1234[b], #5
; CHECK-NEXT: mov 4660[b], #5 ; encoding: [0x19,0x34,0x12,0x05]
; INST-NEXT: mov 4660[b], #5
mov 0x1234[bc], #5
; CHECK-NEXT: mov 4660[bc], #5 ; encoding: [0x39,0x34,0x12,0x05]
; INST-NEXT: mov 4660[bc], #5
mov es:[de+4], #5
; CHECK-NEXT: mov es:[de+4], #5 ; encoding: [0x11,0xca,0x04,0x05]
; INST-NEXT: mov es:[de+4], #5
mov es:[hl+4], #5
; CHECK-NEXT: mov es:[hl+4], #5 ; encoding: [0x11,0xcc,0x04,0x05]
; INST-NEXT: mov es:[hl+4], #5
mov es:0x1234[c], #5
; CHECK-NEXT: mov es:4660[c], #5 ; encoding: [0x11,0x38,0x34,0x12,0x05]
; INST-NEXT: mov es:4660[c], #5
mov es:0x1234[b], #5
; CHECK-NEXT: mov es:4660[b], #5 ; encoding: [0x11,0x19,0x34,0x12,0x05]
; INST-NEXT: mov es:4660[b], #5
mov es:0x1234[bc], #5
; CHECK-NEXT: mov es:4660[bc], #5 ; encoding: [0x11,0x39,0x34,0x12,0x05]
; INST-NEXT: mov es:4660[bc], #5
mov a, [hl+b]
; CHECK-NEXT: mov a, [hl+b] ; encoding: [0x61,0xc9]
; INST-NEXT: mov a, [hl+b]
mov a, [hl+c]
; CHECK-NEXT: mov a, [hl+c] ; encoding: [0x61,0xe9]
; INST-NEXT: mov a, [hl+c]
mov [hl+b], a
; CHECK-NEXT: mov [hl+b], a ; encoding: [0x61,0xd9]
; INST-NEXT: mov [hl+b], a
mov [hl+c], a
; CHECK-NEXT: mov [hl+c], a ; encoding: [0x61,0xf9]
; INST-NEXT: mov [hl+c], a
mov a, es:[hl+b]
; CHECK-NEXT: mov a, es:[hl+b] ; encoding: [0x11,0x61,0xc9]
; INST-NEXT: mov a, es:[hl+b]
mov a, es:[hl+c]
; CHECK-NEXT: mov a, es:[hl+c] ; encoding: [0x11,0x61,0xe9]
; INST-NEXT: mov a, es:[hl+c]
mov es:[hl+b], a
; CHECK-NEXT: mov es:[hl+b], a ; encoding: [0x11,0x61,0xd9]
; INST-NEXT: mov es:[hl+b], a
mov es:[hl+c], a
; CHECK-NEXT: mov es:[hl+c], a ; encoding: [0x11,0x61,0xf9]
; INST-NEXT: mov es:[hl+c], a
