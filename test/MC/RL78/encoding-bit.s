; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: llvm-mc -triple=rl78 -filetype=obj %s | llvm-objdump -d - \
; RUN:   | FileCheck %s --check-prefix=INST
;
; Single-bit operations and bit tests on A, registers, short direct and
; SFR addresses, PSW, [HL], ES:[HL] and absolute addresses.

set1 a.3
; CHECK: set1 a.3 ; encoding: [0x71,0xba]
; INST: set1 a.3
set1 b.3
; CHECK-NEXT: set1 b.3 ; encoding: [0x71,0x32,0xfb]
; INST-NEXT: set1 0xffefb.3
set1 x.0
; CHECK-NEXT: set1 x.0 ; encoding: [0x71,0x02,0xf8]
; INST-NEXT: set1 0xffef8.0
set1 r8.7
; CHECK-NEXT: set1 r8.7 ; encoding: [0x71,0x72,0xf0]
; INST-NEXT: set1 0xffef0.7
set1 0xffe20.3
; CHECK-NEXT: set1 0xffe20.3 ; encoding: [0x71,0x32,0x20]
; INST-NEXT: set1 0xffe20.3
set1 0xfff20.3
; CHECK-NEXT: set1 0xfff20.3 ; encoding: [0x71,0x3a,0x20]
; INST-NEXT: set1 0xfff20.3
set1 psw.3
; CHECK-NEXT: set1 psw.3 ; encoding: [0x71,0x3a,0xfa]
; INST-NEXT: set1 psw.3
set1 [hl].3
; CHECK-NEXT: set1 [hl].3 ; encoding: [0x71,0xb2]
; INST-NEXT: set1 [hl].3
set1 es:[hl].3
; CHECK-NEXT: set1 es:[hl].3 ; encoding: [0x11,0x71,0xb2]
; INST-NEXT: set1 es:[hl].3
set1 !0xFFE20.3
; CHECK-NEXT: set1 !0xffe20.3 ; encoding: [0x71,0x30,0x20,0xfe]
; INST-NEXT: set1 !0xffe20.3
set1 !1234.3
; CHECK-NEXT: set1 !0xf04d2.3 ; encoding: [0x71,0x30,0xd2,0x04]
; INST-NEXT: set1 !0xf04d2.3
set1 es:!1234.3
; CHECK-NEXT: set1 es:!0x4d2.3 ; encoding: [0x11,0x71,0x30,0xd2,0x04]
; INST-NEXT: set1 es:!0x4d2.3
clr1 a.0
; CHECK-NEXT: clr1 a.0 ; encoding: [0x71,0x8b]
; INST-NEXT: clr1 a.0
clr1 x.7
; CHECK-NEXT: clr1 x.7 ; encoding: [0x71,0x73,0xf8]
; INST-NEXT: clr1 0xffef8.7
clr1 0xffe20.0
; CHECK-NEXT: clr1 0xffe20.0 ; encoding: [0x71,0x03,0x20]
; INST-NEXT: clr1 0xffe20.0
clr1 0xfff20.7
; CHECK-NEXT: clr1 0xfff20.7 ; encoding: [0x71,0x7b,0x20]
; INST-NEXT: clr1 0xfff20.7
clr1 psw.7
; CHECK-NEXT: clr1 psw.7 ; encoding: [0x71,0x7b,0xfa]
; INST-NEXT: di
clr1 [hl].1
; CHECK-NEXT: clr1 [hl].1 ; encoding: [0x71,0x93]
; INST-NEXT: clr1 [hl].1
clr1 es:[hl].1
; CHECK-NEXT: clr1 es:[hl].1 ; encoding: [0x11,0x71,0x93]
; INST-NEXT: clr1 es:[hl].1
clr1 !0xFFE20.3
; CHECK-NEXT: clr1 !0xffe20.3 ; encoding: [0x71,0x38,0x20,0xfe]
; INST-NEXT: clr1 !0xffe20.3
clr1 es:!1234.3
; CHECK-NEXT: clr1 es:!0x4d2.3 ; encoding: [0x11,0x71,0x38,0xd2,0x04]
; INST-NEXT: clr1 es:!0x4d2.3
mov1 cy, a.2
; CHECK-NEXT: mov1 cy, a.2 ; encoding: [0x71,0xac]
; INST-NEXT: mov1 cy, a.2
mov1 cy, c.2
; CHECK-NEXT: mov1 cy, c.2 ; encoding: [0x71,0x24,0xfa]
; INST-NEXT: mov1 cy, 0xffefa.2
mov1 cy, 0xffe20.2
; CHECK-NEXT: mov1 cy, 0xffe20.2 ; encoding: [0x71,0x24,0x20]
; INST-NEXT: mov1 cy, 0xffe20.2
mov1 cy, 0xfff20.2
; CHECK-NEXT: mov1 cy, 0xfff20.2 ; encoding: [0x71,0x2c,0x20]
; INST-NEXT: mov1 cy, 0xfff20.2
mov1 cy, psw.2
; CHECK-NEXT: mov1 cy, psw.2 ; encoding: [0x71,0x2c,0xfa]
; INST-NEXT: mov1 cy, psw.2
mov1 cy, [hl].2
; CHECK-NEXT: mov1 cy, [hl].2 ; encoding: [0x71,0xa4]
; INST-NEXT: mov1 cy, [hl].2
mov1 cy, es:[hl].2
; CHECK-NEXT: mov1 cy, es:[hl].2 ; encoding: [0x11,0x71,0xa4]
; INST-NEXT: mov1 cy, es:[hl].2
mov1 a.5, cy
; CHECK-NEXT: mov1 a.5, cy ; encoding: [0x71,0xd9]
; INST-NEXT: mov1 a.5, cy
mov1 e.5, cy
; CHECK-NEXT: mov1 e.5, cy ; encoding: [0x71,0x51,0xfc]
; INST-NEXT: mov1 0xffefc.5, cy
mov1 0xffe20.5, cy
; CHECK-NEXT: mov1 0xffe20.5, cy ; encoding: [0x71,0x51,0x20]
; INST-NEXT: mov1 0xffe20.5, cy
mov1 0xfff20.5, cy
; CHECK-NEXT: mov1 0xfff20.5, cy ; encoding: [0x71,0x59,0x20]
; INST-NEXT: mov1 0xfff20.5, cy
mov1 psw.5, cy
; CHECK-NEXT: mov1 psw.5, cy ; encoding: [0x71,0x59,0xfa]
; INST-NEXT: mov1 psw.5, cy
mov1 [hl].5, cy
; CHECK-NEXT: mov1 [hl].5, cy ; encoding: [0x71,0xd1]
; INST-NEXT: mov1 [hl].5, cy
mov1 es:[hl].5, cy
; CHECK-NEXT: mov1 es:[hl].5, cy ; encoding: [0x11,0x71,0xd1]
; INST-NEXT: mov1 es:[hl].5, cy
and1 cy, a.1
; CHECK-NEXT: and1 cy, a.1 ; encoding: [0x71,0x9d]
; INST-NEXT: and1 cy, a.1
and1 cy, d.1
; CHECK-NEXT: and1 cy, r5.1 ; encoding: [0x71,0x15,0xfd]
; INST-NEXT: and1 cy, 0xffefd.1
and1 cy, 0xffe20.1
; CHECK-NEXT: and1 cy, 0xffe20.1 ; encoding: [0x71,0x15,0x20]
; INST-NEXT: and1 cy, 0xffe20.1
and1 cy, 0xfff20.1
; CHECK-NEXT: and1 cy, 0xfff20.1 ; encoding: [0x71,0x1d,0x20]
; INST-NEXT: and1 cy, 0xfff20.1
and1 cy, psw.1
; CHECK-NEXT: and1 cy, psw.1 ; encoding: [0x71,0x1d,0xfa]
; INST-NEXT: and1 cy, psw.1
and1 cy, [hl].1
; CHECK-NEXT: and1 cy, [hl].1 ; encoding: [0x71,0x95]
; INST-NEXT: and1 cy, [hl].1
and1 cy, es:[hl].1
; CHECK-NEXT: and1 cy, es:[hl].1 ; encoding: [0x11,0x71,0x95]
; INST-NEXT: and1 cy, es:[hl].1
or1 cy, a.6
; CHECK-NEXT: or1 cy, a.6 ; encoding: [0x71,0xee]
; INST-NEXT: or1 cy, a.6
or1 cy, r15.6
; CHECK-NEXT: or1 cy, r15.6 ; encoding: [0x71,0x66,0xf7]
; INST-NEXT: or1 cy, 0xffef7.6
or1 cy, 0xffe20.6
; CHECK-NEXT: or1 cy, 0xffe20.6 ; encoding: [0x71,0x66,0x20]
; INST-NEXT: or1 cy, 0xffe20.6
or1 cy, 0xfff20.6
; CHECK-NEXT: or1 cy, 0xfff20.6 ; encoding: [0x71,0x6e,0x20]
; INST-NEXT: or1 cy, 0xfff20.6
or1 cy, psw.6
; CHECK-NEXT: or1 cy, psw.6 ; encoding: [0x71,0x6e,0xfa]
; INST-NEXT: or1 cy, psw.6
or1 cy, [hl].6
; CHECK-NEXT: or1 cy, [hl].6 ; encoding: [0x71,0xe6]
; INST-NEXT: or1 cy, [hl].6
or1 cy, es:[hl].6
; CHECK-NEXT: or1 cy, es:[hl].6 ; encoding: [0x11,0x71,0xe6]
; INST-NEXT: or1 cy, es:[hl].6
xor1 cy, a.4
; CHECK-NEXT: xor1 cy, a.4 ; encoding: [0x71,0xcf]
; INST-NEXT: xor1 cy, a.4
xor1 cy, h.4
; CHECK-NEXT: xor1 cy, r7.4 ; encoding: [0x71,0x47,0xff]
; INST-NEXT: xor1 cy, 0xffeff.4
xor1 cy, 0xffe20.4
; CHECK-NEXT: xor1 cy, 0xffe20.4 ; encoding: [0x71,0x47,0x20]
; INST-NEXT: xor1 cy, 0xffe20.4
xor1 cy, 0xfff20.4
; CHECK-NEXT: xor1 cy, 0xfff20.4 ; encoding: [0x71,0x4f,0x20]
; INST-NEXT: xor1 cy, 0xfff20.4
xor1 cy, psw.4
; CHECK-NEXT: xor1 cy, psw.4 ; encoding: [0x71,0x4f,0xfa]
; INST-NEXT: xor1 cy, psw.4
xor1 cy, [hl].4
; CHECK-NEXT: xor1 cy, [hl].4 ; encoding: [0x71,0xc7]
; INST-NEXT: xor1 cy, [hl].4
xor1 cy, es:[hl].4
; CHECK-NEXT: xor1 cy, es:[hl].4 ; encoding: [0x11,0x71,0xc7]
; INST-NEXT: xor1 cy, es:[hl].4
set1 cy
; CHECK-NEXT: set1 cy ; encoding: [0x71,0x80]
; INST-NEXT: set1 cy
clr1 cy
; CHECK-NEXT: clr1 cy ; encoding: [0x71,0x88]
; INST-NEXT: clr1 cy
not1 cy
; CHECK-NEXT: not1 cy ; encoding: [0x71,0xc0]
; INST-NEXT: not1 cy
bt a.3, $5
; CHECK-NEXT: bt a.3, $0x5 ; encoding: [0x31,0x33,0x05]
; INST-NEXT: bt a.3, $0x5
bf a.3, $5
; CHECK-NEXT: bf a.3, $0x5 ; encoding: [0x31,0x35,0x05]
; INST-NEXT: bf a.3, $0x5
bt b.3, $5
; CHECK-NEXT: bt b.3, $0x5 ; encoding: [0x31,0x32,0xfb,0x05]
; INST-NEXT: bt 0xffefb.3, $0x5
bf b.3, $5
; CHECK-NEXT: bf b.3, $0x5 ; encoding: [0x31,0x34,0xfb,0x05]
; INST-NEXT: bf 0xffefb.3, $0x5
bt 0xffe20.1, $5
; CHECK-NEXT: bt 0xffe20.1, $0x5 ; encoding: [0x31,0x12,0x20,0x05]
; INST-NEXT: bt 0xffe20.1, $0x5
bf 0xffe20.1, $5
; CHECK-NEXT: bf 0xffe20.1, $0x5 ; encoding: [0x31,0x14,0x20,0x05]
; INST-NEXT: bf 0xffe20.1, $0x5
bt 0xfff20.1, $5
; CHECK-NEXT: bt 0xfff20.1 $0x5 ; encoding: [0x31,0x92,0x20,0x05]
; INST-NEXT: bt 0xfff20.1 $0x5
bf 0xfff20.1, $5
; CHECK-NEXT: bf 0xfff20.1 $0x5 ; encoding: [0x31,0x94,0x20,0x05]
; INST-NEXT: bf 0xfff20.1 $0x5
bt psw.1, $5
; CHECK-NEXT: bt psw.1 $0x5 ; encoding: [0x31,0x92,0xfa,0x05]
; INST-NEXT: bt psw.1 $0x5
bf psw.1, $5
; CHECK-NEXT: bf psw.1 $0x5 ; encoding: [0x31,0x94,0xfa,0x05]
; INST-NEXT: bf psw.1 $0x5
bt [hl].1, $5
; CHECK-NEXT: bt [hl].1, $0x5 ; encoding: [0x31,0x93,0x05]
; INST-NEXT: bt [hl].1, $0x5
bf [hl].1, $5
; CHECK-NEXT: bf [hl].1, $0x5 ; encoding: [0x31,0x95,0x05]
; INST-NEXT: bf [hl].1, $0x5
bt es:[hl].1, $5
; CHECK-NEXT: bt es:[hl].1, $0x5 ; encoding: [0x11,0x31,0x93,0x05]
; INST-NEXT: bt es:[hl].1, $0x5
bf es:[hl].1, $5
; CHECK-NEXT: bf es:[hl].1, $0x5 ; encoding: [0x11,0x31,0x95,0x05]
; INST-NEXT: bf es:[hl].1, $0x5
btclr a.2, $5
; CHECK-NEXT: btclr a.2, $0x5 ; encoding: [0x31,0x21,0x05]
; INST-NEXT: btclr a.2, $0x5
btclr c.2, $5
; CHECK-NEXT: btclr c.2, $0x5 ; encoding: [0x31,0x20,0xfa,0x05]
; INST-NEXT: btclr 0xffefa.2, $0x5
btclr 0xffe20.2, $5
; CHECK-NEXT: btclr 0xffe20.2, $0x5 ; encoding: [0x31,0x20,0x20,0x05]
; INST-NEXT: btclr 0xffe20.2, $0x5
btclr 0xfff20.2, $5
; CHECK-NEXT: btclr 0xfff20.2 $0x5 ; encoding: [0x31,0xa0,0x20,0x05]
; INST-NEXT: btclr 0xfff20.2 $0x5
btclr psw.2, $5
; CHECK-NEXT: btclr psw.2 $0x5 ; encoding: [0x31,0xa0,0xfa,0x05]
; INST-NEXT: btclr psw.2 $0x5
btclr [hl].2, $5
; CHECK-NEXT: btclr [hl].2, $0x5 ; encoding: [0x31,0xa1,0x05]
; INST-NEXT: btclr [hl].2, $0x5
btclr es:[hl].2, $5
; CHECK-NEXT: btclr es:[hl].2, $0x5 ; encoding: [0x11,0x31,0xa1,0x05]
; INST-NEXT: btclr es:[hl].2, $0x5
