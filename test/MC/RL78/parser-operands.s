; How operands are classified: condition mnemonics, rN after 16-bit
; mnemonics, short addresses of the bank registers, special function register
; addresses against short addresses, name.n bit operands and the operand
; forms that carry a register the text leaves implicit.
; RUN: llvm-mc -triple=rl78 -show-inst -show-encoding %s | FileCheck %s

; Condition mnemonics are b or sk followed by the condition number.
	bnz $lab
; CHECK:      bnz $lab ; encoding: [0xdf,A]
; CHECK:      <MCInst #{{[0-9]+}} B_
; CHECK-NEXT: <MCOperand Expr:(lab)>
; CHECK-NEXT: <MCOperand Imm:3>>
	bh $lab
; CHECK:      bh $lab ; encoding: [0x61,0xc3,A]
; CHECK:      <MCOperand Imm:4>>
	bt a.3, $lab
; CHECK:      bt a.3, $lab ; encoding: [0x31,0x33,A]
; CHECK:      <MCInst #{{[0-9]+}} BTBF_A
; CHECK-NEXT: <MCOperand Expr:(lab)>
; CHECK-NEXT: <MCOperand Imm:2>
; CHECK-NEXT: <MCOperand Reg:{{[0-9]+}}>
; CHECK-NEXT: <MCOperand Imm:3>>
	bf [hl].5, $lab
; CHECK:      bf [hl].5, $lab ; encoding: [0x31,0xd5,A]
; CHECK:      <MCOperand Imm:3>
	skh
; CHECK:      skh ; encoding: [0x61,0xe3]
; CHECK:      <MCInst #{{[0-9]+}} SK_cc_nodst
; CHECK-NEXT: <MCOperand Imm:4>>
	sknz
; CHECK:      sknz ; encoding: [0x61,0xf8]
; CHECK:      <MCOperand Imm:3>>

; rN is a byte register, and after movw, addw, subw, cmpw, incw and decw the
; pair that holds it.
	movw ax, r2
; CHECK:      movw ax, bc ; encoding: [0x13]
	movw ax, r3
; CHECK:      movw ax, bc ; encoding: [0x13]
	mov a, r2
; CHECK:      mov a, c ; encoding: [0x62]
	incw r6
; CHECK:      incw hl ; encoding: [0xa7]
	mov a, r9
; CHECK:      mov a, r9 ; encoding: [0x8d,0xf1]
	addw ax, r10
; CHECK:      addw ax, r10 ; encoding: [0x06,0xf2]

; The short addresses of the bank 1-3 registers name those registers; the
; bank 0 addresses stay addresses.
	mov 0xffef0, #1
; CHECK:      mov r8, #1 ; encoding: [0xcd,0xf0,0x01]
; CHECK:      <MCInst #{{[0-9]+}} MOV_r_imm
	mov 0xffee7, #1
; CHECK:      mov r31, #1 ; encoding: [0xcd,0xe7,0x01]
; After a 16-bit mnemonic an even one names the register pair that starts
; there, as the encoder writes it; an odd one is no word operand.
	addw ax, 0xffee0
; CHECK:      addw ax, r24 ; encoding: [0x06,0xe0]
; CHECK:      <MCOperand Reg:{{[0-9]+}}>>
	incw 0xffef0
; CHECK:      incw r8 ; encoding: [0xa6,0xf0]
	movw ax, 0xffee8
; CHECK:      movw ax, r16 ; encoding: [0xad,0xe8]
	mov 0xffef8, #1
; CHECK:      encoding: [0xcd,0xf8,0x01]
; CHECK:      <MCInst #{{[0-9]+}} MOV_saddr_imm
; CHECK-NEXT: <MCOperand Imm:1048312>

; A constant in 0xfff1f..0xfffff is a special function register address (for
; movw only an even one); as name.n the window starts at 0xfff20. Everything
; else is a short direct address.
	mov a, 0xfff20
; CHECK:      encoding: [0x8e,0x20]
; CHECK:      <MCInst #{{[0-9]+}} MOV_A_sfr
; CHECK-NEXT: <MCOperand Reg:{{[0-9]+}}>
; CHECK-NEXT: <MCOperand Imm:1048352>>
	mov a, 0xfff1f
; CHECK:      encoding: [0x8e,0x1f]
; CHECK:      <MCInst #{{[0-9]+}} MOV_A_sfr
	set1 0xfff1f.2
; CHECK:      encoding: [0x71,0x22,0x1f]
; CHECK:      <MCInst #{{[0-9]+}} SET1_saddr
; CHECK-NEXT: <MCOperand Imm:1048351>
; CHECK-NEXT: <MCOperand Imm:2>>
	set1 0xfff20.2
; CHECK:      encoding: [0x71,0x2a,0x20]
; CHECK:      <MCInst #{{[0-9]+}} SET1_sfr
	mov a, 0xffe20
; CHECK:      encoding: [0x8d,0x20]
; CHECK:      <MCInst #{{[0-9]+}} LOAD8_rlo_saddr
; CHECK-NEXT: <MCOperand Reg:{{[0-9]+}}>
; CHECK-NEXT: <MCOperand Imm:1048096>>
	movw ax, 0xfff20
; CHECK:      encoding: [0xae,0x20]
; CHECK:      <MCInst #{{[0-9]+}} MOVW_AX_sfrp
	movw ax, 0xffe22
; CHECK:      encoding: [0xad,0x22]
; CHECK:      <MCInst #{{[0-9]+}} LOAD16_rp_saddrp
; CHECK-NEXT: <MCOperand Reg:{{[0-9]+}}>
; CHECK-NEXT: <MCOperand Imm:1048098>>
	mov 0xfff30, #7
; CHECK:      encoding: [0xce,0x30,0x07]
; CHECK:      <MCInst #{{[0-9]+}} MOV_sfr_imm

; !name.n of set1 and clr1: a name with an f is hexadecimal, a 0x prefix makes
; it hexadecimal too, else it is decimal; other names are symbols.
	set1 !0xFFE20.3
; CHECK:      <MCInst #{{[0-9]+}} SET1_abs16
; CHECK-NEXT: <MCOperand Imm:1048096>
; CHECK-NEXT: <MCOperand Imm:3>>
	set1 !1234.3
; CHECK:      <MCInst #{{[0-9]+}} SET1_abs16
; CHECK-NEXT: <MCOperand Imm:1234>
; CHECK-NEXT: <MCOperand Imm:3>>
	clr1 !0x1234.0
; CHECK:      <MCInst #{{[0-9]+}} CLR1_abs16
; CHECK-NEXT: <MCOperand Imm:4660>
	clr1 !flag.7
; CHECK:      clr1 !flag.7 ; encoding: [0x71,0x78,B,B]
; CHECK:      <MCInst #{{[0-9]+}} CLR1_abs16
; CHECK-NEXT: <MCOperand Expr:(flag)>
; CHECK-NEXT: <MCOperand Imm:7>>
	set1 es:!0x1234.1
; CHECK:      encoding: [0x11,0x71,0x10,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} SET1_esaddr16
; CHECK-NEXT: <MCOperand Reg:{{[0-9]+}}>
; CHECK-NEXT: <MCOperand Imm:4660>
; CHECK-NEXT: <MCOperand Imm:1>>

; Assembler variables: one standing for a register name names the register,
; one named rN is not a register, and a constant one gives the address of
; !name.n.
	.set acc, a
	.set r20, 0xffe30
	.set port, 0xffe40
	mov acc, #1
; CHECK:      mov a, #1 ; encoding: [0x51,0x01]
	mov r20, #1
; CHECK:      encoding: [0xcd,0x30,0x01]
; CHECK:      <MCInst #{{[0-9]+}} MOV_saddr_imm
	set1 !port.4
; CHECK:      <MCInst #{{[0-9]+}} SET1_abs16
; CHECK-NEXT: <MCOperand Imm:1048128>

; es: and ES: introduce ES-relative operands.
	mov a, ES:[de]
; CHECK:      mov a, es:[de] ; encoding: [0x11,0x89]
	mov a, es:5[bc]
; CHECK:      mov a, es:5[bc] ; encoding: [0x11,0x49,0x05,0x00]
	mov a, es:sym[c]
; CHECK:      mov a, es:sym[c]
	mov es:[hl+sym], a
; CHECK:      mov es:[hl+sym], a
	set1 es:[hl].2
; CHECK:      set1 es:[hl].2 ; encoding: [0x11,0x71,0xa2]

; Indexed and based forms.
	mov a, sym+4[bc]
; CHECK:      mov a, sym+4[bc]
	mov a, 2[b]
; CHECK:      mov a, 2[b] ; encoding: [0x09,0x02,0x00]
; CHECK:      <MCInst #{{[0-9]+}} LOAD8_r_rbci
	movw ax, [sp]
; CHECK:      movw ax, [sp+0] ; encoding: [0xa8,0x00]
	mov [de+%lo16(sym)], a
; CHECK:      mov [de+%lo16(sym)], a
	mov a, [hl+c]
; CHECK:      mov a, [hl+c] ; encoding: [0x61,0xe9]

; Registers that the text leaves implicit: the first source of a two-address
; form is its destination.
	sub a, es:[hl+b]
; CHECK:      sub a, es:[hl+b] ; encoding: [0x11,0x61,0xa0]
; CHECK:      <MCInst #{{[0-9]+}} SUB_r_esmemRpr
; CHECK-NEXT: <MCOperand Reg:[[A:[0-9]+]]>
; CHECK-NEXT: <MCOperand Reg:[[A]]>
	add a, c
; CHECK:      add a, c ; encoding: [0x61,0x0a]
; CHECK:      <MCInst #{{[0-9]+}} ADD_r_r
; CHECK-NEXT: <MCOperand Reg:[[A]]>
; CHECK-NEXT: <MCOperand Reg:[[A]]>
	mov x, a
; CHECK:      mov x, a ; encoding: [0x70]

; Branch and call targets, the callt table and shifts.
	br !!0x12345
; CHECK:      br !!0x12345 ; encoding: [0xec,0x45,0x23,0x01]
	br $!lab
; CHECK:      br $!lab ; encoding: [0xee,A,A]
	br !lab
; CHECK:      <MCInst #{{[0-9]+}} BR_abs16
	call !!far
; CHECK:      call !!far ; encoding: [0xfc,A,A,0b0000AAAA]
	callt [0x84]
; CHECK:      callt [0x0084] ; encoding: [0x61,0xa4]
	shl a, 3
; CHECK:      shl a, 3 ; encoding: [0x31,0x39]
	shrw ax, 15
; CHECK:      shrw ax, 15 ; encoding: [0x31,0xfe]
	rolwc bc, 1
; CHECK:      rolwc bc, 1 ; encoding: [0x61,0xfe]
	sel RB2
; CHECK:      sel rb2 ; encoding: [0x61,0xef]

; Mnemonics and the register words of the templates in upper case.
	MOV1 CY, PSW.3
; CHECK:      mov1 cy, psw.3 ; encoding: [0x71,0x3c,0xfa]
	POP PSW
; CHECK:      pop PSW ; encoding: [0x61,0xcd]
lab:
