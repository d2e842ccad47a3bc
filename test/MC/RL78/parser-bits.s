; Every printed form of the single-bit operations and bit tests assembles
; and prints back as the instruction printer writes it.
; RUN: llvm-mc -triple=rl78 %s | FileCheck %s

	and1 cy, a.1
; CHECK: and1 cy, a.1{{$}}
	and1 cy, psw.1
; CHECK-NEXT: and1 cy, psw.1{{$}}
	and1 cy, [hl].1
; CHECK-NEXT: and1 cy, [hl].1{{$}}
	and1 cy, sdata.1
; CHECK-NEXT: and1 cy, sdata.1{{$}}
	and1 cy, spl.1
; CHECK-NEXT: and1 cy, spl.1{{$}}
	and1 cy, es:[hl].1
; CHECK-NEXT: and1 cy, es:[hl].1{{$}}
	bt a.1, $0x10
; CHECK-NEXT: bt a.1, $0x10{{$}}
	bt psw.1 $0x10
; CHECK-NEXT: bt psw.1 $0x10{{$}}
	bt es:[hl].1, $0x10
; CHECK-NEXT: bt es:[hl].1, $0x10{{$}}
	bt [hl].1, $0x10
; CHECK-NEXT: bt [hl].1, $0x10{{$}}
	bt sdata.1, $0x10
; CHECK-NEXT: bt sdata.1, $0x10{{$}}
	bt spl.1 $0x10
; CHECK-NEXT: bt spl.1 $0x10{{$}}
	btclr a.1, $0x10
; CHECK-NEXT: btclr a.1, $0x10{{$}}
	btclr psw.1 $0x10
; CHECK-NEXT: btclr psw.1 $0x10{{$}}
	btclr es:[hl].1, $0x10
; CHECK-NEXT: btclr es:[hl].1, $0x10{{$}}
	btclr [hl].1, $0x10
; CHECK-NEXT: btclr [hl].1, $0x10{{$}}
	btclr sdata.1, $0x10
; CHECK-NEXT: btclr sdata.1, $0x10{{$}}
	btclr spl.1 $0x10
; CHECK-NEXT: btclr spl.1 $0x10{{$}}
	clr1 a.1
; CHECK-NEXT: clr1 a.1{{$}}
	clr1 psw.1
; CHECK-NEXT: clr1 psw.1{{$}}
	clr1 !data.1
; CHECK-NEXT: clr1 !data.1{{$}}
	clr1 cy
; CHECK-NEXT: clr1 cy{{$}}
	clr1 es:!0x1234.1
; CHECK-NEXT: clr1 es:!0x1234.1{{$}}
	clr1 es:[hl].1
; CHECK-NEXT: clr1 es:[hl].1{{$}}
	clr1 [hl].1
; CHECK-NEXT: clr1 [hl].1{{$}}
	clr1 sdata.1
; CHECK-NEXT: clr1 sdata.1{{$}}
	clr1 spl.1
; CHECK-NEXT: clr1 spl.1{{$}}
	mov1 a.1, cy
; CHECK-NEXT: mov1 a.1, cy{{$}}
	mov1 cy, a.1
; CHECK-NEXT: mov1 cy, a.1{{$}}
	mov1 cy, es:[hl].1
; CHECK-NEXT: mov1 cy, es:[hl].1{{$}}
	mov1 cy, [hl].1
; CHECK-NEXT: mov1 cy, [hl].1{{$}}
	mov1 cy, psw.1
; CHECK-NEXT: mov1 cy, psw.1{{$}}
	mov1 cy, sdata.1
; CHECK-NEXT: mov1 cy, sdata.1{{$}}
	mov1 cy, spl.1
; CHECK-NEXT: mov1 cy, spl.1 {{$}}
	mov1 es:[hl].1, cy
; CHECK-NEXT: mov1 es:[hl].1, cy{{$}}
	mov1 [hl].1, cy
; CHECK-NEXT: mov1 [hl].1, cy{{$}}
	mov1 psw.1, cy
; CHECK-NEXT: mov1 psw.1, cy{{$}}
	mov1 sdata.1, cy
; CHECK-NEXT: mov1 sdata.1, cy{{$}}
	mov1 spl.1, cy
; CHECK-NEXT: mov1 spl.1, cy{{$}}
	not1 cy
; CHECK-NEXT: not1 cy{{$}}
	or1 cy, a.1
; CHECK-NEXT: or1 cy, a.1{{$}}
	or1 cy, psw.1
; CHECK-NEXT: or1 cy, psw.1{{$}}
	or1 cy, [hl].1
; CHECK-NEXT: or1 cy, [hl].1{{$}}
	or1 cy, sdata.1
; CHECK-NEXT: or1 cy, sdata.1{{$}}
	or1 cy, spl.1
; CHECK-NEXT: or1 cy, spl.1{{$}}
	or1 cy, es:[hl].1
; CHECK-NEXT: or1 cy, es:[hl].1{{$}}
	set1 a.1
; CHECK-NEXT: set1 a.1{{$}}
	set1 psw.1
; CHECK-NEXT: set1 psw.1{{$}}
	set1 !data.1
; CHECK-NEXT: set1 !data.1{{$}}
	set1 cy
; CHECK-NEXT: set1 cy{{$}}
	set1 es:!0x1234.1
; CHECK-NEXT: set1 es:!0x1234.1{{$}}
	set1 es:[hl].1
; CHECK-NEXT: set1 es:[hl].1{{$}}
	set1 [hl].1
; CHECK-NEXT: set1 [hl].1{{$}}
	set1 sdata.1
; CHECK-NEXT: set1 sdata.1{{$}}
	set1 spl.1
; CHECK-NEXT: set1 spl.1{{$}}
	xor1 cy, a.1
; CHECK-NEXT: xor1 cy, a.1{{$}}
	xor1 cy, psw.1
; CHECK-NEXT: xor1 cy, psw.1{{$}}
	xor1 cy, [hl].1
; CHECK-NEXT: xor1 cy, [hl].1{{$}}
	xor1 cy, sdata.1
; CHECK-NEXT: xor1 cy, sdata.1{{$}}
	xor1 cy, spl.1
; CHECK-NEXT: xor1 cy, spl.1{{$}}
	xor1 cy, es:[hl].1
; CHECK-NEXT: xor1 cy, es:[hl].1{{$}}
	bt a.3, $L
; CHECK-NEXT: bt a.3, $L{{$}}
	set1 es:[hl].4
; CHECK-NEXT: set1 es:[hl].4{{$}}
	bf a.7, $L
; CHECK-NEXT: bf a.7, $L{{$}}
	bf a.0, $L
; CHECK-NEXT: bf a.0, $L{{$}}
	bf sdata.1, $L
; CHECK-NEXT: bf sdata.1, $L{{$}}
	bt [hl].6, $L
; CHECK-NEXT: bt [hl].6, $L{{$}}
	bf psw.2 $L
; CHECK-NEXT: bf psw.2 $L{{$}}
	and1 cy, r3.2
; CHECK-NEXT: and1 cy, r3.2{{$}}
	or1 cy, a.2
; CHECK-NEXT: or1 cy, a.2{{$}}
	xor1 cy, r6.2
; CHECK-NEXT: xor1 cy, r6.2{{$}}
; rN of bank 0 reads as the register it names.
	bt r5.1, $L
; CHECK-NEXT: bt d.1, $L{{$}}
	btclr r4.1, $L
; CHECK-NEXT: btclr e.1, $L{{$}}
	set1 sdata.0
; CHECK-NEXT: set1 sdata.0{{$}}
	set1 sdata.7
; CHECK-NEXT: set1 sdata.7{{$}}
