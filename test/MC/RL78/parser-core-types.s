; The core type limits the mnemonics and the registers: RL78_S1 has neither
; register banks 1-3 nor sel, and only RL78_S3 has the multiply/divide unit.
; RUN: not llvm-mc -triple=rl78 -mcpu=RL78_S1 %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=S1 --implicit-check-not=error:
; RUN: not llvm-mc -triple=rl78 -mcpu=RL78_S1 %s 2>/dev/null \
; RUN:   | FileCheck %s --check-prefix=S1-OUT
; RUN: not llvm-mc -triple=rl78 -mcpu=RL78_S2 %s -o /dev/null 2>&1 \
; RUN:   | FileCheck %s --check-prefix=S2 --implicit-check-not=error:
; RUN: not llvm-mc -triple=rl78 -mcpu=RL78_S2 %s 2>/dev/null \
; RUN:   | FileCheck %s --check-prefix=S2-OUT
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 %s 2>&1 \
; RUN:   | FileCheck %s --check-prefix=S3 --implicit-check-not=error:
; RUN: llvm-mc -triple=rl78 %s 2>&1 \
; RUN:   | FileCheck %s --check-prefix=S3 --implicit-check-not=error:

; S1: [[#@LINE+1]]:9: error: Register not defined for S1 core type
	mov a, r9
; S1: [[#@LINE+1]]:11: error: Register not defined for S1 core type
	movw ax, r8
; S1: [[#@LINE+1]]:6: error: Register not defined for S1 core type
	inc r31
; S1: [[#@LINE+1]]:2: error: Instruction not defined for S1 core type
	sel rb1
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	divhu
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	divwu
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	mulhu
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	mulhn
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	machu
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	machn
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	mulh
; S1: [[#@LINE+2]]:2: error: Instruction defined only for S3 core type.
; S2: [[#@LINE+1]]:2: error: Instruction defined only for S3 core type.
	mach

; Bank 0 registers are there on every core.
	mov a, r7
; Statements with errors are not assembled.
; S1-OUT:      .text
; S1-OUT-NOT:  {{r[0-9]|sel|div|mul|mac}}
; S1-OUT:      mov a, h
; S1-OUT-NOT:  {{div|mul|mac}}

; S2-OUT:      .text
; S2-OUT:      mov a, r9
; S2-OUT-NEXT: movw ax, r8
; S2-OUT-NEXT: inc r31
; S2-OUT-NEXT: sel rb1
; S2-OUT:      mov a, h
; S2-OUT-NOT:  {{div|mul|mac}}

; S3:      .text
; S3:      mov a, r9
; S3-NEXT: movw ax, r8
; S3-NEXT: inc r31
; S3-NEXT: sel rb1
; S3-NEXT: divhu
; S3-NEXT: divwu
; S3-NEXT: mulhu
; S3-NEXT: mulhn
; S3-NEXT: machu
; S3-NEXT: machn
; S3-NEXT: mulh
; S3-NEXT: mach
; S3:      mov a, h
