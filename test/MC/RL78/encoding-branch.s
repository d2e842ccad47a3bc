; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Branches, calls, CALLT, conditional branches and skips, bank selection,
; rotates and shifts, and the instructions without operands.

br $5
; CHECK: br {{.*}} ; encoding: [0xef,0x05]
br $!0x1234
; CHECK-NEXT: br $!0x1234 ; encoding: [0xee,0x34,0x12]
; A constant displacement is signed or the raw field value, as the
; disassembler prints it.
br $-2
; CHECK-NEXT: br {{.*}} ; encoding: [0xef,0xfe]
br $0xfe
; CHECK-NEXT: br {{.*}} ; encoding: [0xef,0xfe]
br $-128
; CHECK-NEXT: br {{.*}} ; encoding: [0xef,0x80]
br $!-8
; CHECK-NEXT: br {{.*}} ; encoding: [0xee,0xf8,0xff]
br $!0xfff8
; CHECK-NEXT: br {{.*}} ; encoding: [0xee,0xf8,0xff]
br !0x1234
; CHECK-NEXT: br !0x1234 ; encoding: [0xed,0x34,0x12]
br !!0x12345
; CHECK-NEXT: br !!0x12345 ; encoding: [0xec,0x45,0x23,0x01]
br ax
; CHECK-NEXT: br ax ; encoding: [0x61,0xcb]
call !0x1234
; CHECK-NEXT: call !0x1234 ; encoding: [0xfd,0x34,0x12]
call $!0x1234
; CHECK-NEXT: call $!0x1234 ; encoding: [0xfe,0x34,0x12]
call !!0x12345
; CHECK-NEXT: call !!0x12345 ; encoding: [0xfc,0x45,0x23,0x01]
call ax
; CHECK-NEXT: call ax ; encoding: [0x61,0xca]
call bc
; CHECK-NEXT: call bc ; encoding: [0x61,0xda]
call de
; CHECK-NEXT: call de ; encoding: [0x61,0xea]
call hl
; CHECK-NEXT: call hl ; encoding: [0x61,0xfa]
callt [0x80]
; CHECK-NEXT: callt {{.*}} ; encoding: [0x61,0x84]
callt [0x82]
; CHECK-NEXT: callt {{.*}} ; encoding: [0x61,0x94]
callt [0x84]
; CHECK-NEXT: callt {{.*}} ; encoding: [0x61,0xa4]
callt [0x90]
; CHECK-NEXT: callt {{.*}} ; encoding: [0x61,0x85]
callt [0xbe]
; CHECK-NEXT: callt {{.*}} ; encoding: [0x61,0xf7]
bc $5
; CHECK-NEXT: bc {{.*}} ; encoding: [0xdc,0x05]
bnc $5
; CHECK-NEXT: bnc {{.*}} ; encoding: [0xde,0x05]
bz $5
; CHECK-NEXT: bz {{.*}} ; encoding: [0xdd,0x05]
bnz $5
; CHECK-NEXT: bnz {{.*}} ; encoding: [0xdf,0x05]
bh $5
; CHECK-NEXT: bh {{.*}} ; encoding: [0x61,0xc3,0x05]
bnh $5
; CHECK-NEXT: bnh {{.*}} ; encoding: [0x61,0xd3,0x05]
skc
; CHECK-NEXT: skc ; encoding: [0x61,0xc8]
sknc
; CHECK-NEXT: sknc ; encoding: [0x61,0xd8]
skz
; CHECK-NEXT: skz ; encoding: [0x61,0xe8]
sknz
; CHECK-NEXT: sknz ; encoding: [0x61,0xf8]
skh
; CHECK-NEXT: skh ; encoding: [0x61,0xe3]
sknh
; CHECK-NEXT: sknh ; encoding: [0x61,0xf3]
sel rb0
; CHECK-NEXT: sel rb0 ; encoding: [0x61,0xcf]
sel rb1
; CHECK-NEXT: sel rb1 ; encoding: [0x61,0xdf]
sel rb2
; CHECK-NEXT: sel rb2 ; encoding: [0x61,0xef]
sel rb3
; CHECK-NEXT: sel rb3 ; encoding: [0x61,0xff]
rol a, 1
; CHECK-NEXT: rol a, 1 ; encoding: [0x61,0xeb]
ror a, 1
; CHECK-NEXT: ror a, 1 ; encoding: [0x61,0xdb]
rolc a, 1
; CHECK-NEXT: rolc a, 1 ; encoding: [0x61,0xdc]
rorc a, 1
; CHECK-NEXT: rorc a, 1 ; encoding: [0x61,0xfb]
rolwc ax, 1
; CHECK-NEXT: rolwc ax, 1 ; encoding: [0x61,0xee]
rolwc bc, 1
; CHECK-NEXT: rolwc bc, 1 ; encoding: [0x61,0xfe]
shl a, 3
; CHECK-NEXT: shl a, 3 ; encoding: [0x31,0x39]
shl b, 1
; CHECK-NEXT: shl b, 1 ; encoding: [0x31,0x18]
shl c, 7
; CHECK-NEXT: shl c, 7 ; encoding: [0x31,0x77]
shlw ax, 3
; CHECK-NEXT: shlw ax, 3 ; encoding: [0x31,0x3d]
shlw bc, 15
; CHECK-NEXT: shlw bc, 15 ; encoding: [0x31,0xfc]
shr a, 3
; CHECK-NEXT: shr a, 3 ; encoding: [0x31,0x3a]
sar a, 7
; CHECK-NEXT: sar a, 7 ; encoding: [0x31,0x7b]
shrw ax, 3
; CHECK-NEXT: shrw ax, 3 ; encoding: [0x31,0x3e]
sarw ax, 15
; CHECK-NEXT: sarw ax, 15 ; encoding: [0x31,0xff]
brk
; CHECK-NEXT: brk ; encoding: [0x61,0xcc]
di
; CHECK-NEXT: di ; encoding: [0x71,0x7b,0xfa]
ei
; CHECK-NEXT: ei ; encoding: [0x71,0x7a,0xfa]
halt
; CHECK-NEXT: halt ; encoding: [0x61,0xed]
stop
; CHECK-NEXT: stop ; encoding: [0x61,0xfd]
ret
; CHECK-NEXT: ret ; encoding: [0xd7]
retb
; CHECK-NEXT: retb ; encoding: [0x61,0xec]
reti
; CHECK-NEXT: reti ; encoding: [0x61,0xfc]
nop
; CHECK-NEXT: nop ; encoding: [0x00]
prefix
; CHECK-NEXT: prefix ; encoding: [0x11]
mulu x
; CHECK-NEXT: mulu x ; encoding: [0xd6]
mulhu
; CHECK-NEXT: mulhu ; encoding: [0xce,0xfb,0x01]
mulh
; CHECK-NEXT: mulh ; encoding: [0xce,0xfb,0x02]
mulhn
; CHECK-NEXT: mulhn ; encoding: [0xce,0xfb,0x02]
divhu
; CHECK-NEXT: divhu ; encoding: [0xce,0xfb,0x03]
machu
; CHECK-NEXT: machu ; encoding: [0xce,0xfb,0x05]
mach
; CHECK-NEXT: mach ; encoding: [0xce,0xfb,0x06]
machn
; CHECK-NEXT: machn ; encoding: [0xce,0xfb,0x06]
divwu
; CHECK-NEXT: divwu ; encoding: [0xce,0xfb,0x0b]
