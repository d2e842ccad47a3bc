; Every printed form of the branches, calls, skips, stack, register banks,
; shifts, rotates and the multiply/divide unit assembles
; and prints back as the instruction printer writes it.
; RUN: llvm-mc -triple=rl78 %s | FileCheck %s

	brk
; CHECK: brk{{$}}
	br ax
; CHECK-NEXT: br ax{{$}}
	br !0x1234
; CHECK-NEXT: br !0x1234{{$}}
	br !!0x12345
; CHECK-NEXT: br !!0x12345{{$}}
	br $!0x1234
; CHECK-NEXT: br $!0x1234{{$}}
	br $0x10
; CHECK-NEXT: br $0x10{{$}}
	bc $0x10
; CHECK-NEXT: bc $0x10{{$}}
	bnc $0x10
; CHECK-NEXT: bnc $0x10{{$}}
	bnh $0x10
; CHECK-NEXT: bnh $0x10{{$}}
	bnz $0x10
; CHECK-NEXT: bnz $0x10{{$}}
	bz $0x10
; CHECK-NEXT: bz $0x10{{$}}
	callt [0x0084]
; CHECK-NEXT: callt [0x0084]{{$}}
	call !0x1234
; CHECK-NEXT: call !0x1234{{$}}
	call $!0x1234
; CHECK-NEXT: call $!0x1234{{$}}
	call !!0x12345
; CHECK-NEXT: call !!0x12345{{$}}
	call ax
; CHECK-NEXT: call ax{{$}}
	call !_f
; CHECK-NEXT: call !_f{{$}}
	di
; CHECK-NEXT: di{{$}}
	divhu
; CHECK-NEXT: divhu{{$}}
	divwu
; CHECK-NEXT: divwu{{$}}
	ei
; CHECK-NEXT: ei{{$}}
	halt
; CHECK-NEXT: halt{{$}}
	mach
; CHECK-NEXT: mach{{$}}
	machn
; CHECK-NEXT: machn{{$}}
	machu
; CHECK-NEXT: machu{{$}}
	mulh
; CHECK-NEXT: mulh{{$}}
	mulhn
; CHECK-NEXT: mulhn{{$}}
	mulhu
; CHECK-NEXT: mulhu{{$}}
	mulu x
; CHECK-NEXT: mulu x{{$}}
	nop
; CHECK-NEXT: nop{{$}}
	pop PSW
; CHECK-NEXT: pop PSW{{$}}
	pop ax
; CHECK-NEXT: pop ax{{$}}
	prefix
; CHECK-NEXT: prefix{{$}}
	push PSW
; CHECK-NEXT: push PSW{{$}}
	push ax
; CHECK-NEXT: push ax{{$}}
	ret
; CHECK-NEXT: ret{{$}}
	retb
; CHECK-NEXT: retb{{$}}
	reti
; CHECK-NEXT: reti{{$}}
	rolc a, 1
; CHECK-NEXT: rolc a, 1{{$}}
	rolwc ax, 1
; CHECK-NEXT: rolwc ax, 1{{$}}
	rol a, 1
; CHECK-NEXT: rol a, 1{{$}}
	rorc a, 1
; CHECK-NEXT: rorc a, 1{{$}}
	ror a, 1
; CHECK-NEXT: ror a, 1{{$}}
	sarw ax, 3
; CHECK-NEXT: sarw ax, 3{{$}}
	sar a, 3
; CHECK-NEXT: sar a, 3{{$}}
	sel rb2
; CHECK-NEXT: sel rb2{{$}}
	shlw ax, 3
; CHECK-NEXT: shlw ax, 3{{$}}
	shl a, 3
; CHECK-NEXT: shl a, 3{{$}}
	shrw ax, 3
; CHECK-NEXT: shrw ax, 3{{$}}
	shr a, 3
; CHECK-NEXT: shr a, 3{{$}}
	sknc
; CHECK-NEXT: sknc{{$}}
	stop
; CHECK-NEXT: stop{{$}}
	bnz $L
; CHECK-NEXT: bnz $L{{$}}
	bc $L
; CHECK-NEXT: bc $L{{$}}
	bnc $L
; CHECK-NEXT: bnc $L{{$}}
	bz $L
; CHECK-NEXT: bz $L{{$}}
	bh $L
; CHECK-NEXT: bh $L{{$}}
	bnh $L
; CHECK-NEXT: bnh $L{{$}}
	sknh
; CHECK-NEXT: sknh{{$}}
	br !0x34
; CHECK-NEXT: br !0x34{{$}}
	call !0xffff
; CHECK-NEXT: call !0xffff{{$}}
	br !!_g
; CHECK-NEXT: br !!_g{{$}}
	callt [_t]
; CHECK-NEXT: callt [_t]{{$}}
	br $0xfffffffffffffffe
; CHECK-NEXT: br $0xfffffffffffffffe{{$}}
	br $L
; CHECK-NEXT: br $L{{$}}
	br $!0xfffffffffffffff0
; CHECK-NEXT: br $!0xfffffffffffffff0{{$}}
	call $!_f
; CHECK-NEXT: call $!_f{{$}}
	shl a, 7
; CHECK-NEXT: shl a, 7{{$}}
	sel rb0
; CHECK-NEXT: sel rb0{{$}}
	sel rb1
; CHECK-NEXT: sel rb1{{$}}
	sel rb3
; CHECK-NEXT: sel rb3{{$}}
