; RUN: not llvm-mc -triple=rl78 -show-encoding %s 2>&1 >/dev/null \
; RUN:   | FileCheck %s --check-prefix=ERR --implicit-check-not=error:
; RUN: not llvm-mc -triple=rl78 -show-encoding %s 2>/dev/null \
; RUN:   | FileCheck %s --check-prefix=ENC
; RUN: not llvm-mc -triple=rl78 -filetype=obj -o /dev/null %s 2>&1 \
; RUN:   | FileCheck %s --check-prefix=ERR --implicit-check-not=error:
;
; Operands that no encoding of the instruction can take are reported at the
; statement; the statement writes no bytes and assembly goes on.

; ENC: mov a, #1 ; encoding: [0x51,0x01]
mov a, #1

; Registers that the form fixes.
; ERR: [[@LINE+2]]:1: error: Instruction using illegal register.
; ENC: add r8, a ; encoding: []
add r8, a
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
add x, b
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
cmp x, b
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
add b, [hl]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
add a, [de+1]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
mov a, [ax]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
mov x, [de]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
movw bc, [hl]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
mov es:[ax+1], #5
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
movs [hl+1], a
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
shl x, 1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
shr b, 1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
shlw de, 1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
shrw bc, 1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
rolwc de, 1
; A with itself has no encoding in MOV, XCH and XCHW.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
mov a, a
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
xch a, a
; ERR: [[@LINE+1]]:1: error: Instruction using illegal register.
xchw ax, ax

; Immediates outside the range of their field.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov a, #256
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
add a, #-129
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw ax, #0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw ax, #-32769
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
br $256
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
br $-129
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
br $!-32769
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
br $!0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
br !!0x100000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
callt [0x81]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
callt [0xc0]
; Short direct addresses lie in 0xffe20-0xfff1f; word ones are even.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov 0xffe1f, #1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
incw 0xffe21
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw ax, 0xfff21
; !addr16 stores reach 0x0000-0xffff, also written 0xf0000-0xfffff.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov !0x10000, a
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov !0xeffff, #1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov a, 0x12345[b]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov a, es:!0x12345

; A CALLT table entry is a plain symbol or number.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
callt [%lo16(entry)]
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
callt [entry-base]

; Immediate stores through a register take C, B, BC, DE or HL only.
; ERR: [[@LINE+1]]:1: error: Invalid register for Instruction
mov [ax+1], #5

; A word move between equal registers, or from AX to AX.
; ERR: [[@LINE+1]]:1: error: Invalid Instruction.
movw ax, ax

; The next statement is encoded as usual.
; ENC: mov a, #2 ; encoding: [0x51,0x02]
mov a, #2
