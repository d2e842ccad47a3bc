; Numeric addresses: a constant from 0xfff1f to 0xfffff is a special function
; register (for movw an even one; as name.n from 0xfff20), anything else a
; short direct address; !addr16, es:!addr16, !!addr20, $addr, $!addr and the
; callt table take the number as written. Each prints back as written, or in
; the printer's spelling of the same address.
; RUN: llvm-mc -triple=rl78 -show-encoding -show-inst %s | FileCheck %s

; An odd address in the window is a short direct one after movw (which the
; encoder then rejects, as it lies outside the short direct window).
; RUN: echo "movw ax, 0xfff21" | llvm-mc -triple=rl78 -show-inst \
; RUN:   | FileCheck %s --check-prefix=ODD
; ODD:      <MCInst #{{[0-9]+}} LOAD16_rp_saddrp
; ODD-NEXT: <MCOperand Reg:{{[0-9]+}}>
; ODD-NEXT: <MCOperand Imm:1048353>>

	mov a, 0xfff20
; CHECK:      mov a, 0xfff20 ; encoding: [0x8e,0x20]
; CHECK:      <MCInst #{{[0-9]+}} MOV_A_sfr{{$}}
	mov 0xfff21, a
; CHECK:      mov 0xfff21, a ; encoding: [0x9e,0x21]
; CHECK:      <MCInst #{{[0-9]+}} MOV_sfr_A{{$}}
	mov 0xfffff, #5
; CHECK:      mov 0xfffff, #5 ; encoding: [0xce,0xff,0x05]
; CHECK:      <MCInst #{{[0-9]+}} MOV_sfr_imm{{$}}
	movw ax, 0xfff30
; CHECK:      movw ax, 0xfff30 ; encoding: [0xae,0x30]
; CHECK:      <MCInst #{{[0-9]+}} MOVW_AX_sfrp{{$}}
	movw 0xfff30, ax
; CHECK:      movw 0xfff30, ax ; encoding: [0xbe,0x30]
; CHECK:      <MCInst #{{[0-9]+}} MOVW_sfrp_AX{{$}}
	movw 0xffffe, #0x1234
; CHECK:      movw 0xffffe, #4660 ; encoding: [0xcb,0xfe,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} MOVW_sfrp_imm{{$}}
	xch a, 0xfff40
; CHECK:      xch a, 0xfff40 ; encoding: [0x61,0xab,0x40]
; CHECK:      <MCInst #{{[0-9]+}} XCH_A_sfr{{$}}
	set1 0xfff20.0
; CHECK:      set1 0xfff20.0 ; encoding: [0x71,0x0a,0x20]
; CHECK:      <MCInst #{{[0-9]+}} SET1_sfr{{$}}
	clr1 0xfff21.7
; CHECK:      clr1 0xfff21.7 ; encoding: [0x71,0x7b,0x21]
; CHECK:      <MCInst #{{[0-9]+}} CLR1_sfr{{$}}
	and1 cy, 0xfff22.1
; CHECK:      and1 cy, 0xfff22.1 ; encoding: [0x71,0x1d,0x22]
; CHECK:      <MCInst #{{[0-9]+}} AND1_cy_sfr{{$}}
	or1 cy, 0xfff23.2
; CHECK:      or1 cy, 0xfff23.2 ; encoding: [0x71,0x2e,0x23]
; CHECK:      <MCInst #{{[0-9]+}} OR1_cy_sfr{{$}}
	xor1 cy, 0xfff24.3
; CHECK:      xor1 cy, 0xfff24.3 ; encoding: [0x71,0x3f,0x24]
; CHECK:      <MCInst #{{[0-9]+}} XOR1_cy_sfr{{$}}
	mov1 cy, 0xfff25.4
; CHECK:      mov1 cy, 0xfff25.4 ; encoding: [0x71,0x4c,0x25]
; CHECK:      <MCInst #{{[0-9]+}} MOV1_cy_sfr{{$}}
	mov1 0xfff26.5, cy
; CHECK:      mov1 0xfff26.5, cy ; encoding: [0x71,0x59,0x26]
; CHECK:      <MCInst #{{[0-9]+}} MOV1_sfr_cy{{$}}
	bt 0xfff27.6, $lab
; CHECK:      bt 0xfff27.6 $lab ; encoding: [0x31,0xe2,0x27,A]
; CHECK:      <MCInst #{{[0-9]+}} BTBF_sfri_addr{{$}}
	bf 0xfff28.7, $lab
; CHECK:      bf 0xfff28.7 $lab ; encoding: [0x31,0xf4,0x28,A]
; CHECK:      <MCInst #{{[0-9]+}} BTBF_sfri_addr{{$}}
	btclr 0xfff29.0, $lab
; CHECK:      btclr 0xfff29.0 $lab ; encoding: [0x31,0x80,0x29,A]
; CHECK:      <MCInst #{{[0-9]+}} BTCLR_sfri_addr{{$}}
	mov a, 0xffe20
; CHECK:      mov a, 0xffe20 ; encoding: [0x8d,0x20]
; CHECK:      <MCInst #{{[0-9]+}} LOAD8_rlo_saddr{{$}}
	mov 0xfff1f, #1
; CHECK:      mov 0xfff1f, #1 ; encoding: [0xce,0x1f,0x01]
; CHECK:      <MCInst #{{[0-9]+}} MOV_sfr_imm{{$}}
	movw ax, 0xffe20
; CHECK:      movw ax, 0xffe20 ; encoding: [0xad,0x20]
; CHECK:      <MCInst #{{[0-9]+}} LOAD16_rp_saddrp{{$}}
	movw 0xfff1e, ax
; CHECK:      movw 0xfff1e, ax ; encoding: [0xbd,0x1e]
; CHECK:      <MCInst #{{[0-9]+}} MOVW_saddrpabs_AX{{$}}
	add a, 0xffe30
; CHECK:      add a, 0xffe30 ; encoding: [0x0b,0x30]
; CHECK:      <MCInst #{{[0-9]+}} ADD_r_saddr{{$}}
	addw ax, 0xffe32
; CHECK:      addw ax, 0xffe32 ; encoding: [0x06,0x32]
; CHECK:      <MCInst #{{[0-9]+}} ADDW_rp_saddr{{$}}
	inc 0xffe40
; CHECK:      inc 0xffe40 ; encoding: [0xa4,0x40]
; CHECK:      <MCInst #{{[0-9]+}} INC_saddr{{$}}
	incw 0xffe42
; CHECK:      incw 0xffe42 ; encoding: [0xa6,0x42]
; CHECK:      <MCInst #{{[0-9]+}} INCW_saddr{{$}}
	clrb 0xffe50
; CHECK:      clrb 0xffe50 ; encoding: [0xf4,0x50]
; CHECK:      <MCInst #{{[0-9]+}} CLRB_saddr{{$}}
	cmp0 0xfff00
; CHECK:      cmp0 0xfff00 ; encoding: [0xd4,0x00]
; CHECK:      <MCInst #{{[0-9]+}} CMP0_saddr{{$}}
	set1 0xffe20.1
; CHECK:      set1 0xffe20.1 ; encoding: [0x71,0x12,0x20]
; CHECK:      <MCInst #{{[0-9]+}} SET1_saddr{{$}}
	mov1 cy, 0xffe21.2
; CHECK:      mov1 cy, 0xffe21.2 ; encoding: [0x71,0x24,0x21]
; CHECK:      <MCInst #{{[0-9]+}} MOV1_cy_saddr{{$}}
	bt 0xffe22.3, $lab
; CHECK:      bt 0xffe22.3, $lab ; encoding: [0x31,0x32,0x22,A]
; CHECK:      <MCInst #{{[0-9]+}} BTBF_saddr{{$}}
	btclr 0xfff1f.4, $lab
; CHECK:      btclr 0xfff1f.4, $lab ; encoding: [0x31,0x40,0x1f,A]
; CHECK:      <MCInst #{{[0-9]+}} BTCLR_saddr{{$}}
	mov a, !0x1234
; CHECK:      mov a, !0xf1234 ; encoding: [0x8f,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} LOAD8_r_abs16{{$}}
	mov !0xfe00, a
; CHECK:      mov !0xffe00, a ; encoding: [0x9f,0x00,0xfe]
; CHECK:      <MCInst #{{[0-9]+}} STORE8_abs16_r{{$}}
	set1 !0xf1234.3
; CHECK:      set1 !0xf1234.3 ; encoding: [0x71,0x30,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} SET1_abs16{{$}}
	mov a, es:!0x1234
; CHECK:      mov a, es:!0x1234 ; encoding: [0x11,0x8f,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} MOV_a_esaddr16{{$}}
	clr1 es:!0x20.1
; CHECK:      clr1 es:!0x20.1 ; encoding: [0x11,0x71,0x18,0x20,0x00]
; CHECK:      <MCInst #{{[0-9]+}} CLR1_esaddr16{{$}}
	br !0x1234
; CHECK:      br !0x1234 ; encoding: [0xed,0x34,0x12]
; CHECK:      <MCInst #{{[0-9]+}} BR_abs16{{$}}
	call !0x2000
; CHECK:      call !0x2000 ; encoding: [0xfd,0x00,0x20]
; CHECK:      <MCInst #{{[0-9]+}} CALL_addr16{{$}}
	br !!0x12345
; CHECK:      br !!0x12345 ; encoding: [0xec,0x45,0x23,0x01]
; CHECK:      <MCInst #{{[0-9]+}} BR_addr20{{$}}
	callt [0x0080]
; CHECK:      callt [0x0080] ; encoding: [0x61,0x84]
; CHECK:      <MCInst #{{[0-9]+}} CALLT_addr5{{$}}
	br $0x10
; CHECK:      br $0x10 ; encoding: [0xef,0x10]
; CHECK:      <MCInst #{{[0-9]+}} BR_rel8{{$}}
	br $!0x100
; CHECK:      br $!0x100 ; encoding: [0xee,0x00,0x01]
; CHECK:      <MCInst #{{[0-9]+}} BR_rel16{{$}}
lab:
