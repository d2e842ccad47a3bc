; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
; RUN: not llvm-mc -triple=rl78 -filetype=obj -defsym=ERR=1 %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=ERR --implicit-check-not=error:

;; The address of word[B], word[C] and word[BC] is the 16-bit sum of base and
;; displacement, so a negative displacement is its 16-bit two's complement,
;; in every byte and word transfer and immediate store, with and without ES.
.ifndef ERR
; CHECK: mov -1[bc], a    ; encoding: [0x48,0xff,0xff]
	mov -1[bc], a
; CHECK: mov a, -2[b]     ; encoding: [0x09,0xfe,0xff]
	mov a, -2[b]
; CHECK: mov -3[c], a     ; encoding: [0x28,0xfd,0xff]
	mov -3[c], a
; CHECK: movw ax, -8[bc]  ; encoding: [0x79,0xf8,0xff]
	movw ax, -8[bc]
; CHECK: movw -32768[bc], ax ; encoding: [0x78,0x00,0x80]
	movw -32768[bc], ax
; CHECK: mov -2[bc], #7   ; encoding: [0x39,0xfe,0xff,0x07]
	mov -2[bc], #7
; CHECK: mov es:-4[bc], a ; encoding: [0x11,0x48,0xfc,0xff]
	mov es:-4[bc], a
; CHECK: mov es:-5[b], #1 ; encoding: [0x11,0x19,0xfb,0xff,0x01]
	mov es:-5[b], #1
.else
;; Below -32768 the displacement no longer fits in 16 bits.
; ERR: [[#@LINE+1]]:2: error: Instruction using illegal operand
	mov -32769[bc], a
; ERR: [[#@LINE+1]]:2: error: Instruction using illegal operand
	mov -32769[bc], #0
.endif
