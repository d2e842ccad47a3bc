; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Byte arithmetic and logic: accumulator, short direct (bank 1-3 registers
; too), absolute, ES, [HL], [HL+byte], [HL+B/C] and register forms.

add a, #5
; CHECK: add a, #5 ; encoding: [0x0c,0x05]
add x, #0x7f
; CHECK-NEXT: add {{.*}} ; encoding: [0x0a,0xf8,0x7f]
add r8, #5
; CHECK-NEXT: add r8, #5 ; encoding: [0x0a,0xf0,0x05]
add r31, #0xff
; CHECK-NEXT: add {{.*}} ; encoding: [0x0a,0xe7,0xff]
add 0xffe20, #5
; CHECK-NEXT: add 0xffe20, #5 ; encoding: [0x0a,0x20,0x05]
add a, 0xffe20
; CHECK-NEXT: add a, 0xffe20 ; encoding: [0x0b,0x20]
add a, !0x1234
; CHECK-NEXT: add {{.*}} ; encoding: [0x0f,0x34,0x12]
add a, es:!0x1234
; CHECK-NEXT: add a, es:!0x1234 ; encoding: [0x11,0x0f,0x34,0x12]
add a, [hl]
; CHECK-NEXT: add a, [hl] ; encoding: [0x0d]
add a, [hl+5]
; CHECK-NEXT: add a, [hl+5] ; encoding: [0x0e,0x05]
add a, es:[hl]
; CHECK-NEXT: add a, es:[hl] ; encoding: [0x11,0x0d]
add a, es:[hl+5]
; CHECK-NEXT: add a, es:[hl+5] ; encoding: [0x11,0x0e,0x05]
add a, [hl+b]
; CHECK-NEXT: add a, [hl+b] ; encoding: [0x61,0x80]
add a, [hl+c]
; CHECK-NEXT: add a, [hl+c] ; encoding: [0x61,0x82]
add a, es:[hl+b]
; CHECK-NEXT: add a, es:[hl+b] ; encoding: [0x11,0x61,0x80]
add a, es:[hl+c]
; CHECK-NEXT: add a, es:[hl+c] ; encoding: [0x11,0x61,0x82]
add a, a
; CHECK-NEXT: add a, a ; encoding: [0x61,0x01]
add a, x
; CHECK-NEXT: add a, x ; encoding: [0x61,0x08]
add a, h
; CHECK-NEXT: add a, h ; encoding: [0x61,0x0f]
add a, r9
; CHECK-NEXT: add a, r9 ; encoding: [0x0b,0xf1]
add x, a
; CHECK-NEXT: add x, a ; encoding: [0x61,0x00]
add h, a
; CHECK-NEXT: add h, a ; encoding: [0x61,0x07]
addc a, #5
; CHECK-NEXT: addc a, #5 ; encoding: [0x1c,0x05]
addc x, #0x7f
; CHECK-NEXT: addc {{.*}} ; encoding: [0x1a,0xf8,0x7f]
addc r8, #5
; CHECK-NEXT: addc r8, #5 ; encoding: [0x1a,0xf0,0x05]
addc r31, #0xff
; CHECK-NEXT: addc {{.*}} ; encoding: [0x1a,0xe7,0xff]
addc 0xffe20, #5
; CHECK-NEXT: addc 0xffe20, #5 ; encoding: [0x1a,0x20,0x05]
addc a, 0xffe20
; CHECK-NEXT: addc a, 0xffe20 ; encoding: [0x1b,0x20]
addc a, !0x1234
; CHECK-NEXT: addc {{.*}} ; encoding: [0x1f,0x34,0x12]
addc a, es:!0x1234
; CHECK-NEXT: addc a, es:!0x1234 ; encoding: [0x11,0x1f,0x34,0x12]
addc a, [hl]
; CHECK-NEXT: addc a, [hl] ; encoding: [0x1d]
addc a, [hl+5]
; CHECK-NEXT: addc a, [hl+5] ; encoding: [0x1e,0x05]
addc a, es:[hl]
; CHECK-NEXT: addc a, es:[hl] ; encoding: [0x11,0x1d]
addc a, es:[hl+5]
; CHECK-NEXT: addc a, es:[hl+5] ; encoding: [0x11,0x1e,0x05]
addc a, [hl+b]
; CHECK-NEXT: addc a, [hl+b] ; encoding: [0x61,0x90]
addc a, [hl+c]
; CHECK-NEXT: addc a, [hl+c] ; encoding: [0x61,0x92]
addc a, es:[hl+b]
; CHECK-NEXT: addc a, es:[hl+b] ; encoding: [0x11,0x61,0x90]
addc a, es:[hl+c]
; CHECK-NEXT: addc a, es:[hl+c] ; encoding: [0x11,0x61,0x92]
addc a, a
; CHECK-NEXT: addc a, a ; encoding: [0x61,0x11]
addc a, x
; CHECK-NEXT: addc a, x ; encoding: [0x61,0x18]
addc a, h
; CHECK-NEXT: addc a, h ; encoding: [0x61,0x1f]
addc a, r9
; CHECK-NEXT: addc a, r9 ; encoding: [0x1b,0xf1]
addc x, a
; CHECK-NEXT: addc x, a ; encoding: [0x61,0x10]
addc h, a
; CHECK-NEXT: addc h, a ; encoding: [0x61,0x17]
sub a, #5
; CHECK-NEXT: sub a, #5 ; encoding: [0x2c,0x05]
sub x, #0x7f
; CHECK-NEXT: sub {{.*}} ; encoding: [0x2a,0xf8,0x7f]
sub r8, #5
; CHECK-NEXT: sub r8, #5 ; encoding: [0x2a,0xf0,0x05]
sub r31, #0xff
; CHECK-NEXT: sub {{.*}} ; encoding: [0x2a,0xe7,0xff]
sub 0xffe20, #5
; CHECK-NEXT: sub 0xffe20, #5 ; encoding: [0x2a,0x20,0x05]
sub a, 0xffe20
; CHECK-NEXT: sub a, 0xffe20 ; encoding: [0x2b,0x20]
sub a, !0x1234
; CHECK-NEXT: sub {{.*}} ; encoding: [0x2f,0x34,0x12]
sub a, es:!0x1234
; CHECK-NEXT: sub a, es:!0x1234 ; encoding: [0x11,0x2f,0x34,0x12]
sub a, [hl]
; CHECK-NEXT: sub a, [hl] ; encoding: [0x2d]
sub a, [hl+5]
; CHECK-NEXT: sub a, [hl+5] ; encoding: [0x2e,0x05]
sub a, es:[hl]
; CHECK-NEXT: sub a, es:[hl] ; encoding: [0x11,0x2d]
sub a, es:[hl+5]
; CHECK-NEXT: sub a, es:[hl+5] ; encoding: [0x11,0x2e,0x05]
sub a, [hl+b]
; CHECK-NEXT: sub a, [hl+b] ; encoding: [0x61,0xa0]
sub a, [hl+c]
; CHECK-NEXT: sub a, [hl+c] ; encoding: [0x61,0xa2]
sub a, es:[hl+b]
; CHECK-NEXT: sub a, es:[hl+b] ; encoding: [0x11,0x61,0xa0]
sub a, es:[hl+c]
; CHECK-NEXT: sub a, es:[hl+c] ; encoding: [0x11,0x61,0xa2]
sub a, a
; CHECK-NEXT: sub a, a ; encoding: [0x61,0x21]
sub a, x
; CHECK-NEXT: sub a, x ; encoding: [0x61,0x28]
sub a, h
; CHECK-NEXT: sub a, h ; encoding: [0x61,0x2f]
sub a, r9
; CHECK-NEXT: sub a, r9 ; encoding: [0x2b,0xf1]
sub x, a
; CHECK-NEXT: sub x, a ; encoding: [0x61,0x20]
sub h, a
; CHECK-NEXT: sub h, a ; encoding: [0x61,0x27]
subc a, #5
; CHECK-NEXT: subc a, #5 ; encoding: [0x3c,0x05]
subc x, #0x7f
; CHECK-NEXT: subc {{.*}} ; encoding: [0x3a,0xf8,0x7f]
subc r8, #5
; CHECK-NEXT: subc r8, #5 ; encoding: [0x3a,0xf0,0x05]
subc r31, #0xff
; CHECK-NEXT: subc {{.*}} ; encoding: [0x3a,0xe7,0xff]
subc 0xffe20, #5
; CHECK-NEXT: subc 0xffe20, #5 ; encoding: [0x3a,0x20,0x05]
subc a, 0xffe20
; CHECK-NEXT: subc a, 0xffe20 ; encoding: [0x3b,0x20]
subc a, !0x1234
; CHECK-NEXT: subc {{.*}} ; encoding: [0x3f,0x34,0x12]
subc a, es:!0x1234
; CHECK-NEXT: subc a, es:!0x1234 ; encoding: [0x11,0x3f,0x34,0x12]
subc a, [hl]
; CHECK-NEXT: subc a, [hl] ; encoding: [0x3d]
subc a, [hl+5]
; CHECK-NEXT: subc a, [hl+5] ; encoding: [0x3e,0x05]
subc a, es:[hl]
; CHECK-NEXT: subc a, es:[hl] ; encoding: [0x11,0x3d]
subc a, es:[hl+5]
; CHECK-NEXT: subc a, es:[hl+5] ; encoding: [0x11,0x3e,0x05]
subc a, [hl+b]
; CHECK-NEXT: subc a, [hl+b] ; encoding: [0x61,0xb0]
subc a, [hl+c]
; CHECK-NEXT: subc a, [hl+c] ; encoding: [0x61,0xb2]
subc a, es:[hl+b]
; CHECK-NEXT: subc a, es:[hl+b] ; encoding: [0x11,0x61,0xb0]
subc a, es:[hl+c]
; CHECK-NEXT: subc a, es:[hl+c] ; encoding: [0x11,0x61,0xb2]
subc a, a
; CHECK-NEXT: subc a, a ; encoding: [0x61,0x31]
subc a, x
; CHECK-NEXT: subc a, x ; encoding: [0x61,0x38]
subc a, h
; CHECK-NEXT: subc a, h ; encoding: [0x61,0x3f]
subc a, r9
; CHECK-NEXT: subc a, r9 ; encoding: [0x3b,0xf1]
subc x, a
; CHECK-NEXT: subc x, a ; encoding: [0x61,0x30]
subc h, a
; CHECK-NEXT: subc h, a ; encoding: [0x61,0x37]
cmp a, #5
; CHECK-NEXT: cmp a, #5 ; encoding: [0x4c,0x05]
cmp x, #0x7f
; CHECK-NEXT: cmp {{.*}} ; encoding: [0x4a,0xf8,0x7f]
cmp r8, #5
; CHECK-NEXT: cmp r8, #5 ; encoding: [0x4a,0xf0,0x05]
cmp r31, #0xff
; CHECK-NEXT: cmp {{.*}} ; encoding: [0x4a,0xe7,0xff]
cmp 0xffe20, #5
; CHECK-NEXT: cmp 0xffe20, #5 ; encoding: [0x4a,0x20,0x05]
cmp a, 0xffe20
; CHECK-NEXT: cmp a, 0xffe20 ; encoding: [0x4b,0x20]
cmp a, !0x1234
; CHECK-NEXT: cmp {{.*}} ; encoding: [0x4f,0x34,0x12]
cmp a, es:!0x1234
; CHECK-NEXT: cmp a, es:!0x1234 ; encoding: [0x11,0x4f,0x34,0x12]
cmp a, [hl]
; CHECK-NEXT: cmp a, [hl] ; encoding: [0x4d]
cmp a, [hl+5]
; CHECK-NEXT: cmp a, [hl+5] ; encoding: [0x4e,0x05]
cmp a, es:[hl]
; CHECK-NEXT: cmp a, es:[hl] ; encoding: [0x11,0x4d]
cmp a, es:[hl+5]
; CHECK-NEXT: cmp a, es:[hl+5] ; encoding: [0x11,0x4e,0x05]
cmp a, [hl+b]
; CHECK-NEXT: cmp a, [hl+b] ; encoding: [0x61,0xc0]
cmp a, [hl+c]
; CHECK-NEXT: cmp a, [hl+c] ; encoding: [0x61,0xc2]
cmp a, es:[hl+b]
; CHECK-NEXT: cmp a, es:[hl+b] ; encoding: [0x11,0x61,0xc0]
cmp a, es:[hl+c]
; CHECK-NEXT: cmp a, es:[hl+c] ; encoding: [0x11,0x61,0xc2]
and a, #5
; CHECK-NEXT: and a, #5 ; encoding: [0x5c,0x05]
and x, #0x7f
; CHECK-NEXT: and {{.*}} ; encoding: [0x5a,0xf8,0x7f]
and r8, #5
; CHECK-NEXT: and r8, #5 ; encoding: [0x5a,0xf0,0x05]
and r31, #0xff
; CHECK-NEXT: and {{.*}} ; encoding: [0x5a,0xe7,0xff]
and 0xffe20, #5
; CHECK-NEXT: and 0xffe20, #5 ; encoding: [0x5a,0x20,0x05]
and a, 0xffe20
; CHECK-NEXT: and a, 0xffe20 ; encoding: [0x5b,0x20]
and a, !0x1234
; CHECK-NEXT: and {{.*}} ; encoding: [0x5f,0x34,0x12]
and a, es:!0x1234
; CHECK-NEXT: and a, es:!0x1234 ; encoding: [0x11,0x5f,0x34,0x12]
and a, [hl]
; CHECK-NEXT: and a, [hl] ; encoding: [0x5d]
and a, [hl+5]
; CHECK-NEXT: and a, [hl+5] ; encoding: [0x5e,0x05]
and a, es:[hl]
; CHECK-NEXT: and a, es:[hl] ; encoding: [0x11,0x5d]
and a, es:[hl+5]
; CHECK-NEXT: and a, es:[hl+5] ; encoding: [0x11,0x5e,0x05]
and a, [hl+b]
; CHECK-NEXT: and a, [hl+b] ; encoding: [0x61,0xd0]
and a, [hl+c]
; CHECK-NEXT: and a, [hl+c] ; encoding: [0x61,0xd2]
and a, es:[hl+b]
; CHECK-NEXT: and a, es:[hl+b] ; encoding: [0x11,0x61,0xd0]
and a, es:[hl+c]
; CHECK-NEXT: and a, es:[hl+c] ; encoding: [0x11,0x61,0xd2]
and a, a
; CHECK-NEXT: and a, a ; encoding: [0x61,0x51]
and a, x
; CHECK-NEXT: and a, x ; encoding: [0x61,0x58]
and a, h
; CHECK-NEXT: and a, h ; encoding: [0x61,0x5f]
and a, r9
; CHECK-NEXT: and a, r9 ; encoding: [0x5b,0xf1]
and x, a
; CHECK-NEXT: and x, a ; encoding: [0x61,0x50]
and h, a
; CHECK-NEXT: and h, a ; encoding: [0x61,0x57]
or a, #5
; CHECK-NEXT: or a, #5 ; encoding: [0x6c,0x05]
or x, #0x7f
; CHECK-NEXT: or {{.*}} ; encoding: [0x6a,0xf8,0x7f]
or r8, #5
; CHECK-NEXT: or r8, #5 ; encoding: [0x6a,0xf0,0x05]
or r31, #0xff
; CHECK-NEXT: or {{.*}} ; encoding: [0x6a,0xe7,0xff]
or 0xffe20, #5
; CHECK-NEXT: or 0xffe20, #5 ; encoding: [0x6a,0x20,0x05]
or a, 0xffe20
; CHECK-NEXT: or a, 0xffe20 ; encoding: [0x6b,0x20]
or a, !0x1234
; CHECK-NEXT: or {{.*}} ; encoding: [0x6f,0x34,0x12]
or a, es:!0x1234
; CHECK-NEXT: or a, es:!0x1234 ; encoding: [0x11,0x6f,0x34,0x12]
or a, [hl]
; CHECK-NEXT: or a, [hl] ; encoding: [0x6d]
or a, [hl+5]
; CHECK-NEXT: or a, [hl+5] ; encoding: [0x6e,0x05]
or a, es:[hl]
; CHECK-NEXT: or a, es:[hl] ; encoding: [0x11,0x6d]
or a, es:[hl+5]
; CHECK-NEXT: or a, es:[hl+5] ; encoding: [0x11,0x6e,0x05]
or a, [hl+b]
; CHECK-NEXT: or a, [hl+b] ; encoding: [0x61,0xe0]
or a, [hl+c]
; CHECK-NEXT: or a, [hl+c] ; encoding: [0x61,0xe2]
or a, es:[hl+b]
; CHECK-NEXT: or a, es:[hl+b] ; encoding: [0x11,0x61,0xe0]
or a, es:[hl+c]
; CHECK-NEXT: or a, es:[hl+c] ; encoding: [0x11,0x61,0xe2]
or a, a
; CHECK-NEXT: or a, a ; encoding: [0x61,0x61]
or a, x
; CHECK-NEXT: or a, x ; encoding: [0x61,0x68]
or a, h
; CHECK-NEXT: or a, h ; encoding: [0x61,0x6f]
or a, r9
; CHECK-NEXT: or a, r9 ; encoding: [0x6b,0xf1]
or x, a
; CHECK-NEXT: or x, a ; encoding: [0x61,0x60]
or h, a
; CHECK-NEXT: or h, a ; encoding: [0x61,0x67]
xor a, #5
; CHECK-NEXT: xor a, #5 ; encoding: [0x7c,0x05]
xor x, #0x7f
; CHECK-NEXT: xor {{.*}} ; encoding: [0x7a,0xf8,0x7f]
xor r8, #5
; CHECK-NEXT: xor r8, #5 ; encoding: [0x7a,0xf0,0x05]
xor r31, #0xff
; CHECK-NEXT: xor {{.*}} ; encoding: [0x7a,0xe7,0xff]
xor 0xffe20, #5
; CHECK-NEXT: xor 0xffe20, #5 ; encoding: [0x7a,0x20,0x05]
xor a, 0xffe20
; CHECK-NEXT: xor a, 0xffe20 ; encoding: [0x7b,0x20]
xor a, !0x1234
; CHECK-NEXT: xor {{.*}} ; encoding: [0x7f,0x34,0x12]
xor a, es:!0x1234
; CHECK-NEXT: xor a, es:!0x1234 ; encoding: [0x11,0x7f,0x34,0x12]
xor a, [hl]
; CHECK-NEXT: xor a, [hl] ; encoding: [0x7d]
xor a, [hl+5]
; CHECK-NEXT: xor a, [hl+5] ; encoding: [0x7e,0x05]
xor a, es:[hl]
; CHECK-NEXT: xor a, es:[hl] ; encoding: [0x11,0x7d]
xor a, es:[hl+5]
; CHECK-NEXT: xor a, es:[hl+5] ; encoding: [0x11,0x7e,0x05]
xor a, [hl+b]
; CHECK-NEXT: xor a, [hl+b] ; encoding: [0x61,0xf0]
xor a, [hl+c]
; CHECK-NEXT: xor a, [hl+c] ; encoding: [0x61,0xf2]
xor a, es:[hl+b]
; CHECK-NEXT: xor a, es:[hl+b] ; encoding: [0x11,0x61,0xf0]
xor a, es:[hl+c]
; CHECK-NEXT: xor a, es:[hl+c] ; encoding: [0x11,0x61,0xf2]
xor a, a
; CHECK-NEXT: xor a, a ; encoding: [0x61,0x71]
xor a, x
; CHECK-NEXT: xor a, x ; encoding: [0x61,0x78]
xor a, h
; CHECK-NEXT: xor a, h ; encoding: [0x61,0x7f]
xor a, r9
; CHECK-NEXT: xor a, r9 ; encoding: [0x7b,0xf1]
xor x, a
; CHECK-NEXT: xor x, a ; encoding: [0x61,0x70]
xor h, a
; CHECK-NEXT: xor h, a ; encoding: [0x61,0x77]
cmp a, a
; CHECK-NEXT: cmp a, a ; encoding: [0x61,0x41]
cmp x, a
; CHECK-NEXT: cmp x, a ; encoding: [0x61,0x40]
cmp h, a
; CHECK-NEXT: cmp h, a ; encoding: [0x61,0x47]
cmp a, x
; CHECK-NEXT: cmp a, x ; encoding: [0x61,0x48]
cmp a, c
; CHECK-NEXT: cmp a, c ; encoding: [0x61,0x4a]
cmp a, r9
; CHECK-NEXT: cmp a, r9 ; encoding: [0x4b,0xf1]
cmp !0x1234, #5
; CHECK-NEXT: cmp {{.*}} ; encoding: [0x40,0x34,0x12,0x05]
cmp es:!0x1234, #5
; CHECK-NEXT: cmp es:!0x1234, #5 ; encoding: [0x11,0x40,0x34,0x12,0x05]
