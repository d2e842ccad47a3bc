; Every printed form of the byte and word moves, loads, stores and
; exchanges assembles
; and prints back as the instruction printer writes it.
; RUN: llvm-mc -triple=rl78 %s | FileCheck %s

	movw ax, #11
; CHECK: movw ax, #11{{$}}
	movw ax, !data
; CHECK-NEXT: movw ax, !data{{$}}
	movw ax, es:!0x1234
; CHECK-NEXT: movw ax, es:!0x1234{{$}}
	movw ax, es:[de]
; CHECK-NEXT: movw ax, es:[de]{{$}}
	movw ax, es:[de+6]
; CHECK-NEXT: movw ax, es:[de+6]{{$}}
	movw ax, es:[hl]
; CHECK-NEXT: movw ax, es:[hl]{{$}}
	movw ax, es:[hl+6]
; CHECK-NEXT: movw ax, es:[hl+6]{{$}}
	movw ax, es:4[b]
; CHECK-NEXT: movw ax, es:4[b]{{$}}
	movw ax, [de]
; CHECK-NEXT: movw ax, [de]{{$}}
	movw ax, [de+6]
; CHECK-NEXT: movw ax, [de+6]{{$}}
	movw ax, [hl]
; CHECK-NEXT: movw ax, [hl]{{$}}
	movw ax, [hl+6]
; CHECK-NEXT: movw ax, [hl+6]{{$}}
	movw ax, 4[b]
; CHECK-NEXT: movw ax, 4[b]{{$}}
	movw ax, sdata
; CHECK-NEXT: movw ax, sdata{{$}}
	movw ax, [sp+4]
; CHECK-NEXT: movw ax, [sp+4]{{$}}
	mov a, es:[de]
; CHECK-NEXT: mov a, es:[de]{{$}}
	mov a, es:[de+6]
; CHECK-NEXT: mov a, es:[de+6]{{$}}
	mov a, es:[hl+6]
; CHECK-NEXT: mov a, es:[hl+6]{{$}}
	mov a, es:[hl+b]
; CHECK-NEXT: mov a, es:[hl+b]{{$}}
	mov a, es:4[b]
; CHECK-NEXT: mov a, es:4[b]{{$}}
	mov a, !data
; CHECK-NEXT: mov a, !data{{$}}
	mov a, [de]
; CHECK-NEXT: mov a, [de]{{$}}
	mov a, [de+6]
; CHECK-NEXT: mov a, [de+6]{{$}}
	mov a, [hl]
; CHECK-NEXT: mov a, [hl]{{$}}
	mov a, [hl+6]
; CHECK-NEXT: mov a, [hl+6]{{$}}
	mov a, [hl+b]
; CHECK-NEXT: mov a, [hl+b]{{$}}
	mov a, 4[b]
; CHECK-NEXT: mov a, 4[b]{{$}}
	mov a, [sp+4]
; CHECK-NEXT: mov a, [sp+4]{{$}}
	mov a, sdata
; CHECK-NEXT: mov a, sdata{{$}}
	mov a, es:[hl]
; CHECK-NEXT: mov a, es:[hl]{{$}}
	movs es:[hl+6], a
; CHECK-NEXT: movs es:[hl+6], a{{$}}
	movs [hl+6], a
; CHECK-NEXT: movs [hl+6], a{{$}}
	movw ax, hl
; CHECK-NEXT: movw ax, hl{{$}}
	movw ax, bc
; CHECK-NEXT: movw ax, bc{{$}}
	movw ax, spl
; CHECK-NEXT: movw ax, spl{{$}}
	movw ax, sp
; CHECK-NEXT: movw ax, sp{{$}}
	movw hl, ax
; CHECK-NEXT: movw hl, ax{{$}}
	movw hl, es:!0x1234
; CHECK-NEXT: movw hl, es:!0x1234{{$}}
; After a 16-bit mnemonic rN names the register pair holding it.
	movw ax, r2
; CHECK-NEXT: movw ax, bc{{$}}
	movw ax, ax
; CHECK-NEXT: movw ax, ax{{$}}
	movw sdata, #11
; CHECK-NEXT: movw sdata, #11{{$}}
	movw sdata, ax
; CHECK-NEXT: movw sdata, ax{{$}}
	movw spl, ax
; CHECK-NEXT: movw spl, ax{{$}}
	movw spl, #11
; CHECK-NEXT: movw spl, #11{{$}}
	movw sp, #11
; CHECK-NEXT: movw sp, #11{{$}}
	movw sp, ax
; CHECK-NEXT: movw sp, ax{{$}}
; The PSW of the templates reads as the register psw.
	mov a, PSW
; CHECK-NEXT: mov a, psw{{$}}
	mov a, cs
; CHECK-NEXT: mov a, cs{{$}}
	mov a, es
; CHECK-NEXT: mov a, es{{$}}
	mov a, x
; CHECK-NEXT: mov a, x{{$}}
	mov a, spl
; CHECK-NEXT: mov a, spl{{$}}
	mov PSW, a
; CHECK-NEXT: mov PSW, a{{$}}
	mov a, es:!0x1234
; CHECK-NEXT: mov a, es:!0x1234{{$}}
	mov cs, a
; CHECK-NEXT: mov cs, a{{$}}
	mov cs, #11
; CHECK-NEXT: mov cs, #11{{$}}
	mov es, a
; CHECK-NEXT: mov es, a{{$}}
	mov es, #11
; CHECK-NEXT: mov es, #11{{$}}
	mov es, sdata
; CHECK-NEXT: mov es, sdata{{$}}
	mov es:!0x1234, a
; CHECK-NEXT: mov es:!0x1234, a{{$}}
	mov es:!0x1234, #12
; CHECK-NEXT: mov es:!0x1234, #12{{$}}
	mov psw, #11
; CHECK-NEXT: mov psw, #11{{$}}
	mov x, a
; CHECK-NEXT: mov x, a{{$}}
	mov x, es:!0x1234
; CHECK-NEXT: mov x, es:!0x1234{{$}}
	mov a, #11
; CHECK-NEXT: mov a, #11{{$}}
	mov a, a
; CHECK-NEXT: mov a, a{{$}}
	mov sdata, #11
; CHECK-NEXT: mov sdata, #11{{$}}
	mov spl, a
; CHECK-NEXT: mov spl, a{{$}}
	mov spl, #11
; CHECK-NEXT: mov spl, #11{{$}}
	movw !data, ax
; CHECK-NEXT: movw !data, ax{{$}}
	movw es:!0x1234, ax
; CHECK-NEXT: movw es:!0x1234, ax{{$}}
	movw es:[de], ax
; CHECK-NEXT: movw es:[de], ax{{$}}
	movw es:[de+6], ax
; CHECK-NEXT: movw es:[de+6], ax{{$}}
	movw es:[hl], ax
; CHECK-NEXT: movw es:[hl], ax{{$}}
	movw es:[hl+6], ax
; CHECK-NEXT: movw es:[hl+6], ax{{$}}
	movw es:4[b], ax
; CHECK-NEXT: movw es:4[b], ax{{$}}
	movw [de], ax
; CHECK-NEXT: movw [de], ax{{$}}
	movw [de+6], ax
; CHECK-NEXT: movw [de+6], ax{{$}}
	movw [hl], ax
; CHECK-NEXT: movw [hl], ax{{$}}
	movw [hl+6], ax
; CHECK-NEXT: movw [hl+6], ax{{$}}
	movw 4[b], ax
; CHECK-NEXT: movw 4[b], ax{{$}}
	movw [sp+4], ax
; CHECK-NEXT: movw [sp+4], ax{{$}}
	mov !data, #11
; CHECK-NEXT: mov !data, #11{{$}}
	mov !data, a
; CHECK-NEXT: mov !data, a{{$}}
	mov es:6[bc], #13
; CHECK-NEXT: mov es:6[bc], #13{{$}}
	mov es:4[b], #13
; CHECK-NEXT: mov es:4[b], #13{{$}}
	mov es:[de], a
; CHECK-NEXT: mov es:[de], a{{$}}
	mov es:[de+6], a
; CHECK-NEXT: mov es:[de+6], a{{$}}
	mov es:[de+6], #13
; CHECK-NEXT: mov es:[de+6], #13{{$}}
	mov es:[hl], a
; CHECK-NEXT: mov es:[hl], a{{$}}
	mov es:[hl+6], a
; CHECK-NEXT: mov es:[hl+6], a{{$}}
	mov es:[hl+6], #13
; CHECK-NEXT: mov es:[hl+6], #13{{$}}
	mov es:[hl+b], a
; CHECK-NEXT: mov es:[hl+b], a{{$}}
	mov es:4[b], a
; CHECK-NEXT: mov es:4[b], a{{$}}
	mov [de], a
; CHECK-NEXT: mov [de], a{{$}}
	mov [de+6], #12
; CHECK-NEXT: mov [de+6], #12{{$}}
	mov [de+6], a
; CHECK-NEXT: mov [de+6], a{{$}}
	mov [hl], a
; CHECK-NEXT: mov [hl], a{{$}}
	mov [hl+6], #12
; CHECK-NEXT: mov [hl+6], #12{{$}}
	mov [hl+6], a
; CHECK-NEXT: mov [hl+6], a{{$}}
	mov [hl+b], a
; CHECK-NEXT: mov [hl+b], a{{$}}
	mov 4[b], #12
; CHECK-NEXT: mov 4[b], #12{{$}}
	mov 4[b], a
; CHECK-NEXT: mov 4[b], a{{$}}
	mov sdata, a
; CHECK-NEXT: mov sdata, a{{$}}
	mov [sp+4], #12
; CHECK-NEXT: mov [sp+4], #12{{$}}
	mov [sp+4], a
; CHECK-NEXT: mov [sp+4], a{{$}}
	xchw ax, bc
; CHECK-NEXT: xchw ax, bc{{$}}
	xch a, x
; CHECK-NEXT: xch a, x{{$}}
	xch a, !data
; CHECK-NEXT: xch a, !data{{$}}
	xch a, es:!0x1234
; CHECK-NEXT: xch a, es:!0x1234{{$}}
	xch a, es:[de]
; CHECK-NEXT: xch a, es:[de]{{$}}
	xch a, es:[hl]
; CHECK-NEXT: xch a, es:[hl]{{$}}
	xch a, es:[de+6]
; CHECK-NEXT: xch a, es:[de+6]{{$}}
	xch a, es:[hl+b]
; CHECK-NEXT: xch a, es:[hl+b]{{$}}
	xch a, [hl+6]
; CHECK-NEXT: xch a, [hl+6]{{$}}
	xch a, [hl+b]
; CHECK-NEXT: xch a, [hl+b]{{$}}
	xch a, b
; CHECK-NEXT: xch a, b{{$}}
	xch a, sdata
; CHECK-NEXT: xch a, sdata{{$}}
	xch a, spl
; CHECK-NEXT: xch a, spl{{$}}
	mov sdata, #1
; CHECK-NEXT: mov sdata, #1{{$}}
	movw ax, [hl+2]
; CHECK-NEXT: movw ax, [hl+2]{{$}}
	mov a, [hl+sym]
; CHECK-NEXT: mov a, [hl+sym]{{$}}
	movw ax, [de+5]
; CHECK-NEXT: movw ax, [de+5]{{$}}
	movw ax, 0[bc]
; CHECK-NEXT: movw ax, 0[bc]{{$}}
	movw ax, tab[bc]
; CHECK-NEXT: movw ax, tab[bc]{{$}}
	mov a, 0[c]
; CHECK-NEXT: mov a, 0[c]{{$}}
	mov a, [hl+-2]
; CHECK-NEXT: mov a, [hl+-2]{{$}}
	movw ax, es:5[bc]
; CHECK-NEXT: movw ax, es:5[bc]{{$}}
	mov a, [sp+0]
; CHECK-NEXT: mov a, [sp+0]{{$}}
	movw [sp+3], bc
; CHECK-NEXT: movw [sp+3], bc{{$}}
	mov a, es:[hl+c]
; CHECK-NEXT: mov a, es:[hl+c]{{$}}
	mov r8, #5
; CHECK-NEXT: mov r8, #5{{$}}
	movw r8, #5
; CHECK-NEXT: movw r8, #5{{$}}
	mov a, h
; CHECK-NEXT: mov a, h{{$}}
	movw ax, r4
; CHECK-NEXT: movw ax, de{{$}}
	movw ax, r6
; CHECK-NEXT: movw ax, hl{{$}}
	movw bc, ax
; CHECK-NEXT: movw bc, ax{{$}}
	movw bc, r8
; CHECK-NEXT: movw bc, r8{{$}}
	mov a, pmc
; CHECK-NEXT: mov a, pmc{{$}}
	mov mem, a
; CHECK-NEXT: mov mem, a{{$}}
	mov a, #-1
; CHECK-NEXT: mov a, #-1{{$}}
	movw ax, #sym
; CHECK-NEXT: movw ax, #sym{{$}}
	mov var, #1
; CHECK-NEXT: mov var, #1{{$}}
	mov reg, #1
; CHECK-NEXT: mov reg, #1{{$}}
	mov a, !var
; CHECK-NEXT: mov a, !var{{$}}
	movw ax, es:!var
; CHECK-NEXT: movw ax, es:!var{{$}}
