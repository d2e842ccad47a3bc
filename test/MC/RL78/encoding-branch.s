; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Branches, calls, CALLT, conditional branches and skips, bank selection,
; rotates and shifts, and the instructions without operands.

br $5
; CHECK: br $0x5 ; encoding: [0xef,0x05]
; INST: br $0x5
br $!0x1234
; CHECK-NEXT: br $!0x1234 ; encoding: [0xee,0x34,0x12]
; INST-NEXT: br $!0x1234
; A constant displacement is signed or the raw field value, as the
; disassembler prints it.
br $-2
; CHECK-NEXT: br $0xfffffffffffffffe ; encoding: [0xef,0xfe]
; INST-NEXT: br $0xfe
br $0xfe
; CHECK-NEXT: br $0xfe ; encoding: [0xef,0xfe]
; INST-NEXT: br $0xfe
br $-128
; CHECK-NEXT: br $0xffffffffffffff80 ; encoding: [0xef,0x80]
; INST-NEXT: br $0x80
br $!-8
; CHECK-NEXT: br $!0xfffffffffffffff8 ; encoding: [0xee,0xf8,0xff]
; INST-NEXT: br $!0xfff8
br $!0xfff8
; CHECK-NEXT: br $!0xfff8 ; encoding: [0xee,0xf8,0xff]
; INST-NEXT: br $!0xfff8
br !0x1234
; CHECK-NEXT: br !0x1234 ; encoding: [0xed,0x34,0x12]
; INST-NEXT: br !0x1234
br !!0x12345
; CHECK-NEXT: br !!0x12345 ; encoding: [0xec,0x45,0x23,0x01]
; INST-NEXT: br !!0x12345
br ax
; CHECK-NEXT: br ax ; encoding: [0x61,0xcb]
; INST-NEXT: br ax
call !0x1234
; CHECK-NEXT: call !0x1234 ; encoding: [0xfd,0x34,0x12]
; INST-NEXT: call !0x1234
call $!0x1234
; CHECK-NEXT: call $!0x1234 ; encoding: [0xfe,0x34,0x12]
; INST-NEXT: call $!0x1234
call !!0x12345
; CHECK-NEXT: call !!0x12345 ; encoding: [0xfc,0x45,0x23,0x01]
; INST-NEXT: call !!0x12345
call ax
; CHECK-NEXT: call ax ; encoding: [0x61,0xca]
; INST-NEXT: call ax
call bc
; CHECK-NEXT: call bc ; encoding: [0x61,0xda]
; INST-NEXT: call bc
call de
; CHECK-NEXT: call de ; encoding: [0x61,0xea]
; INST-NEXT: call de
call hl
; CHECK-NEXT: call hl ; encoding: [0x61,0xfa]
; INST-NEXT: call hl
callt [0x80]
; CHECK-NEXT: callt [0x0080] ; encoding: [0x61,0x84]
; INST-NEXT: callt [0x0080]
callt [0x82]
; CHECK-NEXT: callt [0x0082] ; encoding: [0x61,0x94]
; INST-NEXT: callt [0x0082]
callt [0x84]
; CHECK-NEXT: callt [0x0084] ; encoding: [0x61,0xa4]
; INST-NEXT: callt [0x0084]
callt [0x90]
; CHECK-NEXT: callt [0x0090] ; encoding: [0x61,0x85]
; INST-NEXT: callt [0x0090]
callt [0xbe]
; CHECK-NEXT: callt [0x00be] ; encoding: [0x61,0xf7]
; INST-NEXT: callt [0x00be]
bc $5
; CHECK-NEXT: bc $0x5 ; encoding: [0xdc,0x05]
; INST-NEXT: bc $0x5
bnc $5
; CHECK-NEXT: bnc $0x5 ; encoding: [0xde,0x05]
; INST-NEXT: bnc $0x5
bz $5
; CHECK-NEXT: bz $0x5 ; encoding: [0xdd,0x05]
; INST-NEXT: bz $0x5
bnz $5
; CHECK-NEXT: bnz $0x5 ; encoding: [0xdf,0x05]
; INST-NEXT: bnz $0x5
bh $5
; CHECK-NEXT: bh $0x5 ; encoding: [0x61,0xc3,0x05]
; INST-NEXT: bh $0x5
bnh $5
; CHECK-NEXT: bnh $0x5 ; encoding: [0x61,0xd3,0x05]
; INST-NEXT: bnh $0x5
skc
; CHECK-NEXT: skc ; encoding: [0x61,0xc8]
; INST-NEXT: skc
sknc
; CHECK-NEXT: sknc ; encoding: [0x61,0xd8]
; INST-NEXT: sknc
skz
; CHECK-NEXT: skz ; encoding: [0x61,0xe8]
; INST-NEXT: skz
sknz
; CHECK-NEXT: sknz ; encoding: [0x61,0xf8]
; INST-NEXT: sknz
skh
; CHECK-NEXT: skh ; encoding: [0x61,0xe3]
; INST-NEXT: skh
sknh
; CHECK-NEXT: sknh ; encoding: [0x61,0xf3]
; INST-NEXT: sknh
sel rb0
; CHECK-NEXT: sel rb0 ; encoding: [0x61,0xcf]
; INST-NEXT: sel rb0
sel rb1
; CHECK-NEXT: sel rb1 ; encoding: [0x61,0xdf]
; INST-NEXT: sel rb1
sel rb2
; CHECK-NEXT: sel rb2 ; encoding: [0x61,0xef]
; INST-NEXT: sel rb2
sel rb3
; CHECK-NEXT: sel rb3 ; encoding: [0x61,0xff]
; INST-NEXT: sel rb3
rol a, 1
; CHECK-NEXT: rol a, 1 ; encoding: [0x61,0xeb]
; INST-NEXT: rol a, 1
ror a, 1
; CHECK-NEXT: ror a, 1 ; encoding: [0x61,0xdb]
; INST-NEXT: ror a, 1
rolc a, 1
; CHECK-NEXT: rolc a, 1 ; encoding: [0x61,0xdc]
; INST-NEXT: rolc a, 1
rorc a, 1
; CHECK-NEXT: rorc a, 1 ; encoding: [0x61,0xfb]
; INST-NEXT: rorc a, 1
rolwc ax, 1
; CHECK-NEXT: rolwc ax, 1 ; encoding: [0x61,0xee]
; INST-NEXT: rolwc ax, 1
rolwc bc, 1
; CHECK-NEXT: rolwc bc, 1 ; encoding: [0x61,0xfe]
; INST-NEXT: rolwc bc, 1
shl a, 3
; CHECK-NEXT: shl a, 3 ; encoding: [0x31,0x39]
; INST-NEXT: shl a, 3
shl b, 1
; CHECK-NEXT: shl b, 1 ; encoding: [0x31,0x18]
; INST-NEXT: shl b, 1
shl c, 7
; CHECK-NEXT: shl c, 7 ; encoding: [0x31,0x77]
; INST-NEXT: shl c, 7
shlw ax, 3
; CHECK-NEXT: shlw ax, 3 ; encoding: [0x31,0x3d]
; INST-NEXT: shlw ax, 3
shlw bc, 15
; CHECK-NEXT: shlw bc, 15 ; encoding: [0x31,0xfc]
; INST-NEXT: shlw bc, 15
shr a, 3
; CHECK-NEXT: shr a, 3 ; encoding: [0x31,0x3a]
; INST-NEXT: shr a, 3
sar a, 7
; CHECK-NEXT: sar a, 7 ; encoding: [0x31,0x7b]
; INST-NEXT: sar a, 7
shrw ax, 3
; CHECK-NEXT: shrw ax, 3 ; encoding: [0x31,0x3e]
; INST-NEXT: shrw ax, 3
sarw ax, 15
; CHECK-NEXT: sarw ax, 15 ; encoding: [0x31,0xff]
; INST-NEXT: sarw ax, 15
brk
; CHECK-NEXT: brk ; encoding: [0x61,0xcc]
; INST-NEXT: brk
di
; CHECK-NEXT: di ; encoding: [0x71,0x7b,0xfa]
; INST-NEXT: di
ei
; CHECK-NEXT: ei ; encoding: [0x71,0x7a,0xfa]
; INST-NEXT: ei
halt
; CHECK-NEXT: halt ; encoding: [0x61,0xed]
; INST-NEXT: halt
stop
; CHECK-NEXT: stop ; encoding: [0x61,0xfd]
; INST-NEXT: stop
ret
; CHECK-NEXT: ret ; encoding: [0xd7]
; INST-NEXT: ret
retb
; CHECK-NEXT: retb ; encoding: [0x61,0xec]
; INST-NEXT: retb
reti
; CHECK-NEXT: reti ; encoding: [0x61,0xfc]
; INST-NEXT: reti
nop
; CHECK-NEXT: nop ; encoding: [0x00]
; INST-NEXT: nop
prefix
; CHECK-NEXT: prefix ; encoding: [0x11]
; INST-NEXT: prefix
mulu x
; CHECK-NEXT: mulu x ; encoding: [0xd6]
; INST-NEXT: mulu x
mulhu
; CHECK-NEXT: mulhu ; encoding: [0xce,0xfb,0x01]
; INST-NEXT: mulhu
mulh
; CHECK-NEXT: mulh ; encoding: [0xce,0xfb,0x02]
; INST-NEXT: mulh
mulhn
; CHECK-NEXT: mulhn ; encoding: [0xce,0xfb,0x02]
; INST-NEXT: mulh
divhu
; CHECK-NEXT: divhu ; encoding: [0xce,0xfb,0x03]
; INST-NEXT: divhu
machu
; CHECK-NEXT: machu ; encoding: [0xce,0xfb,0x05]
; INST-NEXT: machu
mach
; CHECK-NEXT: mach ; encoding: [0xce,0xfb,0x06]
; INST-NEXT: mach
machn
; CHECK-NEXT: machn ; encoding: [0xce,0xfb,0x06]
; INST-NEXT: mach
divwu
; CHECK-NEXT: divwu ; encoding: [0xce,0xfb,0x0b]
; INST-NEXT: divwu
