; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Byte arithmetic and logic: accumulator, short direct (bank 1-3 registers
; too), absolute, ES, [HL], [HL+byte], [HL+B/C] and register forms.

add a, #5
; CHECK: add a, #5 ; encoding: [0x0c,0x05]
; INST: add a, #5
add x, #0x7f
; CHECK-NEXT: add x, #127 ; encoding: [0x0a,0xf8,0x7f]
; INST-NEXT: add 0xffef8, #127
add r8, #5
; CHECK-NEXT: add r8, #5 ; encoding: [0x0a,0xf0,0x05]
; INST-NEXT: add 0xffef0, #5
add r31, #0xff
; CHECK-NEXT: add r31, #255 ; encoding: [0x0a,0xe7,0xff]
; INST-NEXT: add 0xffee7, #255
add 0xffe20, #5
; CHECK-NEXT: add 0xffe20, #5 ; encoding: [0x0a,0x20,0x05]
; INST-NEXT: add 0xffe20, #5
add a, 0xffe20
; CHECK-NEXT: add a, 0xffe20 ; encoding: [0x0b,0x20]
; INST-NEXT: add a, 0xffe20
add a, !0x1234
; CHECK-NEXT: add a, !0xf1234 ; encoding: [0x0f,0x34,0x12]
; INST-NEXT: add a, !0xf1234
add a, es:!0x1234
; CHECK-NEXT: add a, es:!0x1234 ; encoding: [0x11,0x0f,0x34,0x12]
; INST-NEXT: add a, es:!0x1234
add a, [hl]
; CHECK-NEXT: add a, [hl] ; encoding: [0x0d]
; INST-NEXT: add a, [hl]
add a, [hl+5]
; CHECK-NEXT: add a, [hl+5] ; encoding: [0x0e,0x05]
; INST-NEXT: add a, [hl+5]
add a, es:[hl]
; CHECK-NEXT: add a, es:[hl] ; encoding: [0x11,0x0d]
; INST-NEXT: add a, es:[hl]
add a, es:[hl+5]
; CHECK-NEXT: add a, es:[hl+5] ; encoding: [0x11,0x0e,0x05]
; INST-NEXT: add a, es:[hl+5]
add a, [hl+b]
; CHECK-NEXT: add a, [hl+b] ; encoding: [0x61,0x80]
; INST-NEXT: add a, [hl+b]
add a, [hl+c]
; CHECK-NEXT: add a, [hl+c] ; encoding: [0x61,0x82]
; INST-NEXT: add a, [hl+c]
add a, es:[hl+b]
; CHECK-NEXT: add a, es:[hl+b] ; encoding: [0x11,0x61,0x80]
; INST-NEXT: add a, es:[hl+b]
add a, es:[hl+c]
; CHECK-NEXT: add a, es:[hl+c] ; encoding: [0x11,0x61,0x82]
; INST-NEXT: add a, es:[hl+c]
add a, a
; CHECK-NEXT: add a, a ; encoding: [0x61,0x01]
; INST-NEXT: add a, a
add a, x
; CHECK-NEXT: add a, x ; encoding: [0x61,0x08]
; INST-NEXT: add a, x
add a, h
; CHECK-NEXT: add a, h ; encoding: [0x61,0x0f]
; INST-NEXT: add a, h
add a, r9
; CHECK-NEXT: add a, r9 ; encoding: [0x0b,0xf1]
; INST-NEXT: add a, 0xffef1
add x, a
; CHECK-NEXT: add x, a ; encoding: [0x61,0x00]
; INST-NEXT: add x, a
add h, a
; CHECK-NEXT: add h, a ; encoding: [0x61,0x07]
; INST-NEXT: add h, a
addc a, #5
; CHECK-NEXT: addc a, #5 ; encoding: [0x1c,0x05]
; INST-NEXT: addc a, #5
addc x, #0x7f
; CHECK-NEXT: addc x, #127 ; encoding: [0x1a,0xf8,0x7f]
; INST-NEXT: addc 0xffef8, #127
addc r8, #5
; CHECK-NEXT: addc r8, #5 ; encoding: [0x1a,0xf0,0x05]
; INST-NEXT: addc 0xffef0, #5
addc r31, #0xff
; CHECK-NEXT: addc r31, #255 ; encoding: [0x1a,0xe7,0xff]
; INST-NEXT: addc 0xffee7, #255
addc 0xffe20, #5
; CHECK-NEXT: addc 0xffe20, #5 ; encoding: [0x1a,0x20,0x05]
; INST-NEXT: addc 0xffe20, #5
addc a, 0xffe20
; CHECK-NEXT: addc a, 0xffe20 ; encoding: [0x1b,0x20]
; INST-NEXT: addc a, 0xffe20
addc a, !0x1234
; CHECK-NEXT: addc a, !0xf1234 ; encoding: [0x1f,0x34,0x12]
; INST-NEXT: addc a, !0xf1234
addc a, es:!0x1234
; CHECK-NEXT: addc a, es:!0x1234 ; encoding: [0x11,0x1f,0x34,0x12]
; INST-NEXT: addc a, es:!0x1234
addc a, [hl]
; CHECK-NEXT: addc a, [hl] ; encoding: [0x1d]
; INST-NEXT: addc a, [hl]
addc a, [hl+5]
; CHECK-NEXT: addc a, [hl+5] ; encoding: [0x1e,0x05]
; INST-NEXT: addc a, [hl+5]
addc a, es:[hl]
; CHECK-NEXT: addc a, es:[hl] ; encoding: [0x11,0x1d]
; INST-NEXT: addc a, es:[hl]
addc a, es:[hl+5]
; CHECK-NEXT: addc a, es:[hl+5] ; encoding: [0x11,0x1e,0x05]
; INST-NEXT: addc a, es:[hl+5]
addc a, [hl+b]
; CHECK-NEXT: addc a, [hl+b] ; encoding: [0x61,0x90]
; INST-NEXT: addc a, [hl+b]
addc a, [hl+c]
; CHECK-NEXT: addc a, [hl+c] ; encoding: [0x61,0x92]
; INST-NEXT: addc a, [hl+c]
addc a, es:[hl+b]
; CHECK-NEXT: addc a, es:[hl+b] ; encoding: [0x11,0x61,0x90]
; INST-NEXT: addc a, es:[hl+b]
addc a, es:[hl+c]
; CHECK-NEXT: addc a, es:[hl+c] ; encoding: [0x11,0x61,0x92]
; INST-NEXT: addc a, es:[hl+c]
addc a, a
; CHECK-NEXT: addc a, a ; encoding: [0x61,0x11]
; INST-NEXT: addc a, a
addc a, x
; CHECK-NEXT: addc a, x ; encoding: [0x61,0x18]
; INST-NEXT: addc a, x
addc a, h
; CHECK-NEXT: addc a, h ; encoding: [0x61,0x1f]
; INST-NEXT: addc a, h
addc a, r9
; CHECK-NEXT: addc a, r9 ; encoding: [0x1b,0xf1]
; INST-NEXT: addc a, 0xffef1
addc x, a
; CHECK-NEXT: addc x, a ; encoding: [0x61,0x10]
; INST-NEXT: addc x, a
addc h, a
; CHECK-NEXT: addc h, a ; encoding: [0x61,0x17]
; INST-NEXT: addc h, a
sub a, #5
; CHECK-NEXT: sub a, #5 ; encoding: [0x2c,0x05]
; INST-NEXT: sub a, #5
sub x, #0x7f
; CHECK-NEXT: sub x, #127 ; encoding: [0x2a,0xf8,0x7f]
; INST-NEXT: sub 0xffef8, #127
sub r8, #5
; CHECK-NEXT: sub r8, #5 ; encoding: [0x2a,0xf0,0x05]
; INST-NEXT: sub 0xffef0, #5
sub r31, #0xff
; CHECK-NEXT: sub r31, #255 ; encoding: [0x2a,0xe7,0xff]
; INST-NEXT: sub 0xffee7, #255
sub 0xffe20, #5
; CHECK-NEXT: sub 0xffe20, #5 ; encoding: [0x2a,0x20,0x05]
; INST-NEXT: sub 0xffe20, #5
sub a, 0xffe20
; CHECK-NEXT: sub a, 0xffe20 ; encoding: [0x2b,0x20]
; INST-NEXT: sub a, 0xffe20
sub a, !0x1234
; CHECK-NEXT: sub a, !0xf1234 ; encoding: [0x2f,0x34,0x12]
; INST-NEXT: sub a, !0xf1234
sub a, es:!0x1234
; CHECK-NEXT: sub a, es:!0x1234 ; encoding: [0x11,0x2f,0x34,0x12]
; INST-NEXT: sub a, es:!0x1234
sub a, [hl]
; CHECK-NEXT: sub a, [hl] ; encoding: [0x2d]
; INST-NEXT: sub a, [hl]
sub a, [hl+5]
; CHECK-NEXT: sub a, [hl+5] ; encoding: [0x2e,0x05]
; INST-NEXT: sub a, [hl+5]
sub a, es:[hl]
; CHECK-NEXT: sub a, es:[hl] ; encoding: [0x11,0x2d]
; INST-NEXT: sub a, es:[hl]
sub a, es:[hl+5]
; CHECK-NEXT: sub a, es:[hl+5] ; encoding: [0x11,0x2e,0x05]
; INST-NEXT: sub a, es:[hl+5]
sub a, [hl+b]
; CHECK-NEXT: sub a, [hl+b] ; encoding: [0x61,0xa0]
; INST-NEXT: sub a, [hl+b]
sub a, [hl+c]
; CHECK-NEXT: sub a, [hl+c] ; encoding: [0x61,0xa2]
; INST-NEXT: sub a, [hl+c]
sub a, es:[hl+b]
; CHECK-NEXT: sub a, es:[hl+b] ; encoding: [0x11,0x61,0xa0]
; INST-NEXT: sub a, es:[hl+b]
sub a, es:[hl+c]
; CHECK-NEXT: sub a, es:[hl+c] ; encoding: [0x11,0x61,0xa2]
; INST-NEXT: sub a, es:[hl+c]
sub a, a
; CHECK-NEXT: sub a, a ; encoding: [0x61,0x21]
; INST-NEXT: sub a, a
sub a, x
; CHECK-NEXT: sub a, x ; encoding: [0x61,0x28]
; INST-NEXT: sub a, x
sub a, h
; CHECK-NEXT: sub a, h ; encoding: [0x61,0x2f]
; INST-NEXT: sub a, h
sub a, r9
; CHECK-NEXT: sub a, r9 ; encoding: [0x2b,0xf1]
; INST-NEXT: sub a, 0xffef1
sub x, a
; CHECK-NEXT: sub x, a ; encoding: [0x61,0x20]
; INST-NEXT: sub x, a
sub h, a
; CHECK-NEXT: sub h, a ; encoding: [0x61,0x27]
; INST-NEXT: sub h, a
subc a, #5
; CHECK-NEXT: subc a, #5 ; encoding: [0x3c,0x05]
; INST-NEXT: subc a, #5
subc x, #0x7f
; CHECK-NEXT: subc x, #127 ; encoding: [0x3a,0xf8,0x7f]
; INST-NEXT: subc 0xffef8, #127
subc r8, #5
; CHECK-NEXT: subc r8, #5 ; encoding: [0x3a,0xf0,0x05]
; INST-NEXT: subc 0xffef0, #5
subc r31, #0xff
; CHECK-NEXT: subc r31, #255 ; encoding: [0x3a,0xe7,0xff]
; INST-NEXT: subc 0xffee7, #255
subc 0xffe20, #5
; CHECK-NEXT: subc 0xffe20, #5 ; encoding: [0x3a,0x20,0x05]
; INST-NEXT: subc 0xffe20, #5
subc a, 0xffe20
; CHECK-NEXT: subc a, 0xffe20 ; encoding: [0x3b,0x20]
; INST-NEXT: subc a, 0xffe20
subc a, !0x1234
; CHECK-NEXT: subc a, !0xf1234 ; encoding: [0x3f,0x34,0x12]
; INST-NEXT: subc a, !0xf1234
subc a, es:!0x1234
; CHECK-NEXT: subc a, es:!0x1234 ; encoding: [0x11,0x3f,0x34,0x12]
; INST-NEXT: subc a, es:!0x1234
subc a, [hl]
; CHECK-NEXT: subc a, [hl] ; encoding: [0x3d]
; INST-NEXT: subc a, [hl]
subc a, [hl+5]
; CHECK-NEXT: subc a, [hl+5] ; encoding: [0x3e,0x05]
; INST-NEXT: subc a, [hl+5]
subc a, es:[hl]
; CHECK-NEXT: subc a, es:[hl] ; encoding: [0x11,0x3d]
; INST-NEXT: subc a, es:[hl]
subc a, es:[hl+5]
; CHECK-NEXT: subc a, es:[hl+5] ; encoding: [0x11,0x3e,0x05]
; INST-NEXT: subc a, es:[hl+5]
subc a, [hl+b]
; CHECK-NEXT: subc a, [hl+b] ; encoding: [0x61,0xb0]
; INST-NEXT: subc a, [hl+b]
subc a, [hl+c]
; CHECK-NEXT: subc a, [hl+c] ; encoding: [0x61,0xb2]
; INST-NEXT: subc a, [hl+c]
subc a, es:[hl+b]
; CHECK-NEXT: subc a, es:[hl+b] ; encoding: [0x11,0x61,0xb0]
; INST-NEXT: subc a, es:[hl+b]
subc a, es:[hl+c]
; CHECK-NEXT: subc a, es:[hl+c] ; encoding: [0x11,0x61,0xb2]
; INST-NEXT: subc a, es:[hl+c]
subc a, a
; CHECK-NEXT: subc a, a ; encoding: [0x61,0x31]
; INST-NEXT: subc a, a
subc a, x
; CHECK-NEXT: subc a, x ; encoding: [0x61,0x38]
; INST-NEXT: subc a, x
subc a, h
; CHECK-NEXT: subc a, h ; encoding: [0x61,0x3f]
; INST-NEXT: subc a, h
subc a, r9
; CHECK-NEXT: subc a, r9 ; encoding: [0x3b,0xf1]
; INST-NEXT: subc a, 0xffef1
subc x, a
; CHECK-NEXT: subc x, a ; encoding: [0x61,0x30]
; INST-NEXT: subc x, a
subc h, a
; CHECK-NEXT: subc h, a ; encoding: [0x61,0x37]
; INST-NEXT: subc h, a
cmp a, #5
; CHECK-NEXT: cmp a, #5 ; encoding: [0x4c,0x05]
; INST-NEXT: cmp a, #5
cmp x, #0x7f
; CHECK-NEXT: cmp x, #127 ; encoding: [0x4a,0xf8,0x7f]
; INST-NEXT: cmp 0xffef8, #127
cmp r8, #5
; CHECK-NEXT: cmp r8, #5 ; encoding: [0x4a,0xf0,0x05]
; INST-NEXT: cmp 0xffef0, #5
cmp r31, #0xff
; CHECK-NEXT: cmp r31, #255 ; encoding: [0x4a,0xe7,0xff]
; INST-NEXT: cmp 0xffee7, #255
cmp 0xffe20, #5
; CHECK-NEXT: cmp 0xffe20, #5 ; encoding: [0x4a,0x20,0x05]
; INST-NEXT: cmp 0xffe20, #5
cmp a, 0xffe20
; CHECK-NEXT: cmp a, 0xffe20 ; encoding: [0x4b,0x20]
; INST-NEXT: cmp a, 0xffe20
cmp a, !0x1234
; CHECK-NEXT: cmp a, !0xf1234 ; encoding: [0x4f,0x34,0x12]
; INST-NEXT: cmp a, !0xf1234
cmp a, es:!0x1234
; CHECK-NEXT: cmp a, es:!0x1234 ; encoding: [0x11,0x4f,0x34,0x12]
; INST-NEXT: cmp a, es:!0x1234
cmp a, [hl]
; CHECK-NEXT: cmp a, [hl] ; encoding: [0x4d]
; INST-NEXT: cmp a, [hl]
cmp a, [hl+5]
; CHECK-NEXT: cmp a, [hl+5] ; encoding: [0x4e,0x05]
; INST-NEXT: cmp a, [hl+5]
cmp a, es:[hl]
; CHECK-NEXT: cmp a, es:[hl] ; encoding: [0x11,0x4d]
; INST-NEXT: cmp a, es:[hl]
cmp a, es:[hl+5]
; CHECK-NEXT: cmp a, es:[hl+5] ; encoding: [0x11,0x4e,0x05]
; INST-NEXT: cmp a, es:[hl+5]
cmp a, [hl+b]
; CHECK-NEXT: cmp a, [hl+b] ; encoding: [0x61,0xc0]
; INST-NEXT: cmp a, [hl+b]
cmp a, [hl+c]
; CHECK-NEXT: cmp a, [hl+c] ; encoding: [0x61,0xc2]
; INST-NEXT: cmp a, [hl+c]
cmp a, es:[hl+b]
; CHECK-NEXT: cmp a, es:[hl+b] ; encoding: [0x11,0x61,0xc0]
; INST-NEXT: cmp a, es:[hl+b]
cmp a, es:[hl+c]
; CHECK-NEXT: cmp a, es:[hl+c] ; encoding: [0x11,0x61,0xc2]
; INST-NEXT: cmp a, es:[hl+c]
and a, #5
; CHECK-NEXT: and a, #5 ; encoding: [0x5c,0x05]
; INST-NEXT: and a, #5
and x, #0x7f
; CHECK-NEXT: and x, #127 ; encoding: [0x5a,0xf8,0x7f]
; INST-NEXT: and 0xffef8, #127
and r8, #5
; CHECK-NEXT: and r8, #5 ; encoding: [0x5a,0xf0,0x05]
; INST-NEXT: and 0xffef0, #5
and r31, #0xff
; CHECK-NEXT: and r31, #255 ; encoding: [0x5a,0xe7,0xff]
; INST-NEXT: and 0xffee7, #255
and 0xffe20, #5
; CHECK-NEXT: and 0xffe20, #5 ; encoding: [0x5a,0x20,0x05]
; INST-NEXT: and 0xffe20, #5
and a, 0xffe20
; CHECK-NEXT: and a, 0xffe20 ; encoding: [0x5b,0x20]
; INST-NEXT: and a, 0xffe20
and a, !0x1234
; CHECK-NEXT: and a, !0xf1234 ; encoding: [0x5f,0x34,0x12]
; INST-NEXT: and a, !0xf1234
and a, es:!0x1234
; CHECK-NEXT: and a, es:!0x1234 ; encoding: [0x11,0x5f,0x34,0x12]
; INST-NEXT: and a, es:!0x1234
and a, [hl]
; CHECK-NEXT: and a, [hl] ; encoding: [0x5d]
; INST-NEXT: and a, [hl]
and a, [hl+5]
; CHECK-NEXT: and a, [hl+5] ; encoding: [0x5e,0x05]
; INST-NEXT: and a, [hl+5]
and a, es:[hl]
; CHECK-NEXT: and a, es:[hl] ; encoding: [0x11,0x5d]
; INST-NEXT: and a, es:[hl]
and a, es:[hl+5]
; CHECK-NEXT: and a, es:[hl+5] ; encoding: [0x11,0x5e,0x05]
; INST-NEXT: and a, es:[hl+5]
and a, [hl+b]
; CHECK-NEXT: and a, [hl+b] ; encoding: [0x61,0xd0]
; INST-NEXT: and a, [hl+b]
and a, [hl+c]
; CHECK-NEXT: and a, [hl+c] ; encoding: [0x61,0xd2]
; INST-NEXT: and a, [hl+c]
and a, es:[hl+b]
; CHECK-NEXT: and a, es:[hl+b] ; encoding: [0x11,0x61,0xd0]
; INST-NEXT: and a, es:[hl+b]
and a, es:[hl+c]
; CHECK-NEXT: and a, es:[hl+c] ; encoding: [0x11,0x61,0xd2]
; INST-NEXT: and a, es:[hl+c]
and a, a
; CHECK-NEXT: and a, a ; encoding: [0x61,0x51]
; INST-NEXT: and a, a
and a, x
; CHECK-NEXT: and a, x ; encoding: [0x61,0x58]
; INST-NEXT: and a, x
and a, h
; CHECK-NEXT: and a, h ; encoding: [0x61,0x5f]
; INST-NEXT: and a, h
and a, r9
; CHECK-NEXT: and a, r9 ; encoding: [0x5b,0xf1]
; INST-NEXT: and a, 0xffef1
and x, a
; CHECK-NEXT: and x, a ; encoding: [0x61,0x50]
; INST-NEXT: and x, a
and h, a
; CHECK-NEXT: and h, a ; encoding: [0x61,0x57]
; INST-NEXT: and h, a
or a, #5
; CHECK-NEXT: or a, #5 ; encoding: [0x6c,0x05]
; INST-NEXT: or a, #5
or x, #0x7f
; CHECK-NEXT: or x, #127 ; encoding: [0x6a,0xf8,0x7f]
; INST-NEXT: or 0xffef8, #127
or r8, #5
; CHECK-NEXT: or r8, #5 ; encoding: [0x6a,0xf0,0x05]
; INST-NEXT: or 0xffef0, #5
or r31, #0xff
; CHECK-NEXT: or r31, #255 ; encoding: [0x6a,0xe7,0xff]
; INST-NEXT: or 0xffee7, #255
or 0xffe20, #5
; CHECK-NEXT: or 0xffe20, #5 ; encoding: [0x6a,0x20,0x05]
; INST-NEXT: or 0xffe20, #5
or a, 0xffe20
; CHECK-NEXT: or a, 0xffe20 ; encoding: [0x6b,0x20]
; INST-NEXT: or a, 0xffe20
or a, !0x1234
; CHECK-NEXT: or a, !0xf1234 ; encoding: [0x6f,0x34,0x12]
; INST-NEXT: or a, !0xf1234
or a, es:!0x1234
; CHECK-NEXT: or a, es:!0x1234 ; encoding: [0x11,0x6f,0x34,0x12]
; INST-NEXT: or a, es:!0x1234
or a, [hl]
; CHECK-NEXT: or a, [hl] ; encoding: [0x6d]
; INST-NEXT: or a, [hl]
or a, [hl+5]
; CHECK-NEXT: or a, [hl+5] ; encoding: [0x6e,0x05]
; INST-NEXT: or a, [hl+5]
or a, es:[hl]
; CHECK-NEXT: or a, es:[hl] ; encoding: [0x11,0x6d]
; INST-NEXT: or a, es:[hl]
or a, es:[hl+5]
; CHECK-NEXT: or a, es:[hl+5] ; encoding: [0x11,0x6e,0x05]
; INST-NEXT: or a, es:[hl+5]
or a, [hl+b]
; CHECK-NEXT: or a, [hl+b] ; encoding: [0x61,0xe0]
; INST-NEXT: or a, [hl+b]
or a, [hl+c]
; CHECK-NEXT: or a, [hl+c] ; encoding: [0x61,0xe2]
; INST-NEXT: or a, [hl+c]
or a, es:[hl+b]
; CHECK-NEXT: or a, es:[hl+b] ; encoding: [0x11,0x61,0xe0]
; INST-NEXT: or a, es:[hl+b]
or a, es:[hl+c]
; CHECK-NEXT: or a, es:[hl+c] ; encoding: [0x11,0x61,0xe2]
; INST-NEXT: or a, es:[hl+c]
or a, a
; CHECK-NEXT: or a, a ; encoding: [0x61,0x61]
; INST-NEXT: or a, a
or a, x
; CHECK-NEXT: or a, x ; encoding: [0x61,0x68]
; INST-NEXT: or a, x
or a, h
; CHECK-NEXT: or a, h ; encoding: [0x61,0x6f]
; INST-NEXT: or a, h
or a, r9
; CHECK-NEXT: or a, r9 ; encoding: [0x6b,0xf1]
; INST-NEXT: or a, 0xffef1
or x, a
; CHECK-NEXT: or x, a ; encoding: [0x61,0x60]
; INST-NEXT: or x, a
or h, a
; CHECK-NEXT: or h, a ; encoding: [0x61,0x67]
; INST-NEXT: or h, a
xor a, #5
; CHECK-NEXT: xor a, #5 ; encoding: [0x7c,0x05]
; INST-NEXT: xor a, #5
xor x, #0x7f
; CHECK-NEXT: xor x, #127 ; encoding: [0x7a,0xf8,0x7f]
; INST-NEXT: xor 0xffef8, #127
xor r8, #5
; CHECK-NEXT: xor r8, #5 ; encoding: [0x7a,0xf0,0x05]
; INST-NEXT: xor 0xffef0, #5
xor r31, #0xff
; CHECK-NEXT: xor r31, #255 ; encoding: [0x7a,0xe7,0xff]
; INST-NEXT: xor 0xffee7, #255
xor 0xffe20, #5
; CHECK-NEXT: xor 0xffe20, #5 ; encoding: [0x7a,0x20,0x05]
; INST-NEXT: xor 0xffe20, #5
xor a, 0xffe20
; CHECK-NEXT: xor a, 0xffe20 ; encoding: [0x7b,0x20]
; INST-NEXT: xor a, 0xffe20
xor a, !0x1234
; CHECK-NEXT: xor a, !0xf1234 ; encoding: [0x7f,0x34,0x12]
; INST-NEXT: xor a, !0xf1234
xor a, es:!0x1234
; CHECK-NEXT: xor a, es:!0x1234 ; encoding: [0x11,0x7f,0x34,0x12]
; INST-NEXT: xor a, es:!0x1234
xor a, [hl]
; CHECK-NEXT: xor a, [hl] ; encoding: [0x7d]
; INST-NEXT: xor a, [hl]
xor a, [hl+5]
; CHECK-NEXT: xor a, [hl+5] ; encoding: [0x7e,0x05]
; INST-NEXT: xor a, [hl+5]
xor a, es:[hl]
; CHECK-NEXT: xor a, es:[hl] ; encoding: [0x11,0x7d]
; INST-NEXT: xor a, es:[hl]
xor a, es:[hl+5]
; CHECK-NEXT: xor a, es:[hl+5] ; encoding: [0x11,0x7e,0x05]
; INST-NEXT: xor a, es:[hl+5]
xor a, [hl+b]
; CHECK-NEXT: xor a, [hl+b] ; encoding: [0x61,0xf0]
; INST-NEXT: xor a, [hl+b]
xor a, [hl+c]
; CHECK-NEXT: xor a, [hl+c] ; encoding: [0x61,0xf2]
; INST-NEXT: xor a, [hl+c]
xor a, es:[hl+b]
; CHECK-NEXT: xor a, es:[hl+b] ; encoding: [0x11,0x61,0xf0]
; INST-NEXT: xor a, es:[hl+b]
xor a, es:[hl+c]
; CHECK-NEXT: xor a, es:[hl+c] ; encoding: [0x11,0x61,0xf2]
; INST-NEXT: xor a, es:[hl+c]
xor a, a
; CHECK-NEXT: xor a, a ; encoding: [0x61,0x71]
; INST-NEXT: xor a, a
xor a, x
; CHECK-NEXT: xor a, x ; encoding: [0x61,0x78]
; INST-NEXT: xor a, x
xor a, h
; CHECK-NEXT: xor a, h ; encoding: [0x61,0x7f]
; INST-NEXT: xor a, h
xor a, r9
; CHECK-NEXT: xor a, r9 ; encoding: [0x7b,0xf1]
; INST-NEXT: xor a, 0xffef1
xor x, a
; CHECK-NEXT: xor x, a ; encoding: [0x61,0x70]
; INST-NEXT: xor x, a
xor h, a
; CHECK-NEXT: xor h, a ; encoding: [0x61,0x77]
; INST-NEXT: xor h, a
cmp a, a
; CHECK-NEXT: cmp a, a ; encoding: [0x61,0x41]
; INST-NEXT: cmp a, a
cmp x, a
; CHECK-NEXT: cmp x, a ; encoding: [0x61,0x40]
; INST-NEXT: cmp x, a
cmp h, a
; CHECK-NEXT: cmp h, a ; encoding: [0x61,0x47]
; INST-NEXT: cmp h, a
cmp a, x
; CHECK-NEXT: cmp a, x ; encoding: [0x61,0x48]
; INST-NEXT: cmp a, x
cmp a, c
; CHECK-NEXT: cmp a, c ; encoding: [0x61,0x4a]
; INST-NEXT: cmp a, c
cmp a, r9
; CHECK-NEXT: cmp a, r9 ; encoding: [0x4b,0xf1]
; INST-NEXT: cmp a, 0xffef1
cmp !0x1234, #5
; CHECK-NEXT: cmp !0xf1234, #5 ; encoding: [0x40,0x34,0x12,0x05]
; INST-NEXT: cmp !0xf1234, #5
cmp es:!0x1234, #5
; CHECK-NEXT: cmp es:!0x1234, #5 ; encoding: [0x11,0x40,0x34,0x12,0x05]
; INST-NEXT: cmp es:!0x1234, #5
