; Every printed form of the 8-bit and 16-bit arithmetic and logic, the
; increments, decrements and clears assembles
; and prints back as the instruction printer writes it.
; RUN: llvm-mc -triple=rl78 %s | FileCheck %s

	addc a, #12
; CHECK: addc a, #12{{$}}
	addc a, !data
; CHECK-NEXT: addc a, !data{{$}}
	addc a, es:!0x1234
; CHECK-NEXT: addc a, es:!0x1234{{$}}
	addc a, es:[hl]
; CHECK-NEXT: addc a, es:[hl]{{$}}
	addc a, es:[hl+6]
; CHECK-NEXT: addc a, es:[hl+6]{{$}}
	addc a, es:[hl+b]
; CHECK-NEXT: addc a, es:[hl+b]{{$}}
	addc a, [hl]
; CHECK-NEXT: addc a, [hl]{{$}}
	addc a, [hl+6]
; CHECK-NEXT: addc a, [hl+6]{{$}}
	addc a, [hl+b]
; CHECK-NEXT: addc a, [hl+b]{{$}}
	addc a, c
; CHECK-NEXT: addc a, c{{$}}
	addc a, sdata
; CHECK-NEXT: addc a, sdata{{$}}
	addc sdata, #11
; CHECK-NEXT: addc sdata, #11{{$}}
	addw ax, #12
; CHECK-NEXT: addw ax, #12{{$}}
	addw ax, bc
; CHECK-NEXT: addw ax, bc{{$}}
	addw ax, !data
; CHECK-NEXT: addw ax, !data{{$}}
	addw ax, es:!0x1234
; CHECK-NEXT: addw ax, es:!0x1234{{$}}
	addw ax, es:[hl+6]
; CHECK-NEXT: addw ax, es:[hl+6]{{$}}
	addw ax, [hl+6]
; CHECK-NEXT: addw ax, [hl+6]{{$}}
	addw ax, sdata
; CHECK-NEXT: addw ax, sdata{{$}}
	addw sp, #12
; CHECK-NEXT: addw sp, #12{{$}}
	add a, #12
; CHECK-NEXT: add a, #12{{$}}
	add a, !data
; CHECK-NEXT: add a, !data{{$}}
	add a, es:!0x1234
; CHECK-NEXT: add a, es:!0x1234{{$}}
	add a, es:[hl]
; CHECK-NEXT: add a, es:[hl]{{$}}
	add a, es:[hl+6]
; CHECK-NEXT: add a, es:[hl+6]{{$}}
	add a, es:[hl+b]
; CHECK-NEXT: add a, es:[hl+b]{{$}}
	add a, [hl]
; CHECK-NEXT: add a, [hl]{{$}}
	add a, [hl+6]
; CHECK-NEXT: add a, [hl+6]{{$}}
	add a, [hl+b]
; CHECK-NEXT: add a, [hl+b]{{$}}
	add a, c
; CHECK-NEXT: add a, c{{$}}
	add a, sdata
; CHECK-NEXT: add a, sdata{{$}}
	add sdata, #11
; CHECK-NEXT: add sdata, #11{{$}}
	and a, #12
; CHECK-NEXT: and a, #12{{$}}
	and a, !data
; CHECK-NEXT: and a, !data{{$}}
	and a, es:!0x1234
; CHECK-NEXT: and a, es:!0x1234{{$}}
	and a, es:[hl]
; CHECK-NEXT: and a, es:[hl]{{$}}
	and a, es:[hl+6]
; CHECK-NEXT: and a, es:[hl+6]{{$}}
	and a, es:[hl+b]
; CHECK-NEXT: and a, es:[hl+b]{{$}}
	and a, [hl]
; CHECK-NEXT: and a, [hl]{{$}}
	and a, [hl+6]
; CHECK-NEXT: and a, [hl+6]{{$}}
	and a, [hl+b]
; CHECK-NEXT: and a, [hl+b]{{$}}
	and a, c
; CHECK-NEXT: and a, c{{$}}
	and a, sdata
; CHECK-NEXT: and a, sdata{{$}}
	and sdata, #11
; CHECK-NEXT: and sdata, #11{{$}}
	clrb !data
; CHECK-NEXT: clrb !data{{$}}
	clrb es:!0x1234
; CHECK-NEXT: clrb es:!0x1234{{$}}
	clrb a
; CHECK-NEXT: clrb a{{$}}
	clrb sdata
; CHECK-NEXT: clrb sdata{{$}}
	clrw ax
; CHECK-NEXT: clrw ax{{$}}
	cmp0 !data
; CHECK-NEXT: cmp0 !data{{$}}
	cmp0 es:!0x1234
; CHECK-NEXT: cmp0 es:!0x1234{{$}}
	cmp0 a
; CHECK-NEXT: cmp0 a{{$}}
	cmp0 sdata
; CHECK-NEXT: cmp0 sdata{{$}}
	cmps a, [hl+6]
; CHECK-NEXT: cmps a, [hl+6]{{$}}
	cmps a, es:[hl+6]
; CHECK-NEXT: cmps a, es:[hl+6]{{$}}
	cmpw ax, !data
; CHECK-NEXT: cmpw ax, !data{{$}}
	cmpw ax, es:!0x1234
; CHECK-NEXT: cmpw ax, es:!0x1234{{$}}
	cmpw ax, es:[hl+6]
; CHECK-NEXT: cmpw ax, es:[hl+6]{{$}}
	cmpw ax, #11
; CHECK-NEXT: cmpw ax, #11{{$}}
	cmpw ax, [hl+6]
; CHECK-NEXT: cmpw ax, [hl+6]{{$}}
	cmpw ax, bc
; CHECK-NEXT: cmpw ax, bc{{$}}
	cmpw ax, sdata
; CHECK-NEXT: cmpw ax, sdata{{$}}
	cmp a, #11
; CHECK-NEXT: cmp a, #11{{$}}
	cmp !data, #11
; CHECK-NEXT: cmp !data, #11{{$}}
	cmp es:!0x1234, #12
; CHECK-NEXT: cmp es:!0x1234, #12{{$}}
	cmp a, !data
; CHECK-NEXT: cmp a, !data{{$}}
	cmp a, es:!0x1234
; CHECK-NEXT: cmp a, es:!0x1234{{$}}
	cmp a, es:[hl]
; CHECK-NEXT: cmp a, es:[hl]{{$}}
	cmp a, es:[hl+6]
; CHECK-NEXT: cmp a, es:[hl+6]{{$}}
	cmp a, es:[hl+b]
; CHECK-NEXT: cmp a, es:[hl+b]{{$}}
	cmp a, [hl]
; CHECK-NEXT: cmp a, [hl]{{$}}
	cmp a, [hl+6]
; CHECK-NEXT: cmp a, [hl+6]{{$}}
	cmp a, [hl+b]
; CHECK-NEXT: cmp a, [hl+b]{{$}}
	cmp a, x
; CHECK-NEXT: cmp a, x{{$}}
	cmp a, sdata
; CHECK-NEXT: cmp a, sdata{{$}}
	cmp sdata, #11
; CHECK-NEXT: cmp sdata, #11{{$}}
	decw !data
; CHECK-NEXT: decw !data{{$}}
	decw es:!0x1234
; CHECK-NEXT: decw es:!0x1234{{$}}
	decw es:[hl+6]
; CHECK-NEXT: decw es:[hl+6]{{$}}
	decw [hl+6]
; CHECK-NEXT: decw [hl+6]{{$}}
	decw ax
; CHECK-NEXT: decw ax{{$}}
	decw sdata
; CHECK-NEXT: decw sdata{{$}}
	dec !data
; CHECK-NEXT: dec !data{{$}}
	dec es:!0x1234
; CHECK-NEXT: dec es:!0x1234{{$}}
	dec es:[hl+6]
; CHECK-NEXT: dec es:[hl+6]{{$}}
	dec [hl+6]
; CHECK-NEXT: dec [hl+6]{{$}}
	dec a
; CHECK-NEXT: dec a{{$}}
	dec sdata
; CHECK-NEXT: dec sdata{{$}}
	incw !data
; CHECK-NEXT: incw !data{{$}}
	incw es:!0x1234
; CHECK-NEXT: incw es:!0x1234{{$}}
	incw es:[hl+6]
; CHECK-NEXT: incw es:[hl+6]{{$}}
	incw [hl+6]
; CHECK-NEXT: incw [hl+6]{{$}}
	incw ax
; CHECK-NEXT: incw ax{{$}}
	incw sdata
; CHECK-NEXT: incw sdata{{$}}
	inc !data
; CHECK-NEXT: inc !data{{$}}
	inc es:!0x1234
; CHECK-NEXT: inc es:!0x1234{{$}}
	inc es:[hl+6]
; CHECK-NEXT: inc es:[hl+6]{{$}}
	inc [hl+6]
; CHECK-NEXT: inc [hl+6]{{$}}
	inc a
; CHECK-NEXT: inc a{{$}}
	inc sdata
; CHECK-NEXT: inc sdata{{$}}
	oneb !data
; CHECK-NEXT: oneb !data{{$}}
	oneb es:!0x1234
; CHECK-NEXT: oneb es:!0x1234{{$}}
	oneb a
; CHECK-NEXT: oneb a{{$}}
	oneb sdata
; CHECK-NEXT: oneb sdata{{$}}
	onew ax
; CHECK-NEXT: onew ax{{$}}
	or a, #12
; CHECK-NEXT: or a, #12{{$}}
	or a, !data
; CHECK-NEXT: or a, !data{{$}}
	or a, es:!0x1234
; CHECK-NEXT: or a, es:!0x1234{{$}}
	or a, es:[hl]
; CHECK-NEXT: or a, es:[hl]{{$}}
	or a, es:[hl+6]
; CHECK-NEXT: or a, es:[hl+6]{{$}}
	or a, es:[hl+b]
; CHECK-NEXT: or a, es:[hl+b]{{$}}
	or a, [hl]
; CHECK-NEXT: or a, [hl]{{$}}
	or a, [hl+6]
; CHECK-NEXT: or a, [hl+6]{{$}}
	or a, [hl+b]
; CHECK-NEXT: or a, [hl+b]{{$}}
	or a, c
; CHECK-NEXT: or a, c{{$}}
	or a, sdata
; CHECK-NEXT: or a, sdata{{$}}
	or sdata, #11
; CHECK-NEXT: or sdata, #11{{$}}
	subc a, #12
; CHECK-NEXT: subc a, #12{{$}}
	subc a, !data
; CHECK-NEXT: subc a, !data{{$}}
	subc a, es:!0x1234
; CHECK-NEXT: subc a, es:!0x1234{{$}}
	subc a, es:[hl]
; CHECK-NEXT: subc a, es:[hl]{{$}}
	subc a, es:[hl+6]
; CHECK-NEXT: subc a, es:[hl+6]{{$}}
	subc a, es:[hl+b]
; CHECK-NEXT: subc a, es:[hl+b]{{$}}
	subc a, [hl]
; CHECK-NEXT: subc a, [hl]{{$}}
	subc a, [hl+6]
; CHECK-NEXT: subc a, [hl+6]{{$}}
	subc a, [hl+b]
; CHECK-NEXT: subc a, [hl+b]{{$}}
	subc a, c
; CHECK-NEXT: subc a, c{{$}}
	subc a, sdata
; CHECK-NEXT: subc a, sdata{{$}}
	subc sdata, #11
; CHECK-NEXT: subc sdata, #11{{$}}
	subw ax, #12
; CHECK-NEXT: subw ax, #12{{$}}
	subw ax, bc
; CHECK-NEXT: subw ax, bc{{$}}
	subw ax, !data
; CHECK-NEXT: subw ax, !data{{$}}
	subw ax, es:!0x1234
; CHECK-NEXT: subw ax, es:!0x1234{{$}}
	subw bc, es:[hl+6]
; CHECK-NEXT: subw bc, es:[hl+6]{{$}}
	subw ax, [hl+6]
; CHECK-NEXT: subw ax, [hl+6]{{$}}
	subw ax, sdata
; CHECK-NEXT: subw ax, sdata{{$}}
	subw sp, #12
; CHECK-NEXT: subw sp, #12{{$}}
	sub a, #12
; CHECK-NEXT: sub a, #12{{$}}
	sub a, !data
; CHECK-NEXT: sub a, !data{{$}}
	sub a, es:!0x1234
; CHECK-NEXT: sub a, es:!0x1234{{$}}
	sub a, es:[hl]
; CHECK-NEXT: sub a, es:[hl]{{$}}
	sub a, es:[hl+6]
; CHECK-NEXT: sub a, es:[hl+6]{{$}}
	sub x, es:[hl+b]
; CHECK-NEXT: sub x, es:[hl+b]{{$}}
	sub a, [hl]
; CHECK-NEXT: sub a, [hl]{{$}}
	sub a, [hl+6]
; CHECK-NEXT: sub a, [hl+6]{{$}}
	sub a, [hl+b]
; CHECK-NEXT: sub a, [hl+b]{{$}}
	sub a, c
; CHECK-NEXT: sub a, c{{$}}
	sub a, sdata
; CHECK-NEXT: sub a, sdata{{$}}
	sub sdata, #11
; CHECK-NEXT: sub sdata, #11{{$}}
	xor a, #12
; CHECK-NEXT: xor a, #12{{$}}
	xor a, !data
; CHECK-NEXT: xor a, !data{{$}}
	xor a, es:!0x1234
; CHECK-NEXT: xor a, es:!0x1234{{$}}
	xor a, es:[hl]
; CHECK-NEXT: xor a, es:[hl]{{$}}
	xor a, es:[hl+6]
; CHECK-NEXT: xor a, es:[hl+6]{{$}}
	xor a, es:[hl+b]
; CHECK-NEXT: xor a, es:[hl+b]{{$}}
	xor a, [hl]
; CHECK-NEXT: xor a, [hl]{{$}}
	xor a, [hl+6]
; CHECK-NEXT: xor a, [hl+6]{{$}}
	xor a, [hl+b]
; CHECK-NEXT: xor a, [hl+b]{{$}}
	xor a, c
; CHECK-NEXT: xor a, c{{$}}
	xor a, sdata
; CHECK-NEXT: xor a, sdata{{$}}
	xor sdata, #11
; CHECK-NEXT: xor sdata, #11{{$}}
	add a, #5
; CHECK-NEXT: add a, #5{{$}}
	cmp a, [hl+c]
; CHECK-NEXT: cmp a, [hl+c]{{$}}
	add r8, r9
; CHECK-NEXT: add r8, r9{{$}}
	incw r30
; CHECK-NEXT: incw r30{{$}}
; rN of bank 0 reads as the register it names; the form chosen prints
; it by name.
	add r0, #5
; CHECK-NEXT: add x, #5{{$}}
	sub r7, #5
; CHECK-NEXT: sub h, #5{{$}}
	and r8, #5
; CHECK-NEXT: and r8, #5{{$}}
	or a, #5
; CHECK-NEXT: or a, #5{{$}}
	xor r2, #255
; CHECK-NEXT: xor c, #255{{$}}
	clrb x
; CHECK-NEXT: clrb x{{$}}
	clrb b
; CHECK-NEXT: clrb b{{$}}
	clrb r4
; CHECK-NEXT: clrb r4{{$}}
	oneb r7
; CHECK-NEXT: oneb r7{{$}}
	cmp0 r31
; CHECK-NEXT: cmp0 r31{{$}}
	cmp0 c
; CHECK-NEXT: cmp0 c{{$}}
	oneb r2
; CHECK-NEXT: oneb c{{$}}
; clrb, oneb and cmp0 of a register other than x, a, c, b print its rN spelling.
	clrb e
; CHECK-NEXT: clrb r4{{$}}
