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
; SUBW and SUBWC have no AX, AX form (ADDW has one).
; ERR: [[@LINE+2]]:1: error: Instruction using illegal register.
; ENC: subw ax, ax ; encoding: []
subw ax, ax
; ENC: addw ax, ax ; encoding: [0x01]
addw ax, ax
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
; The other !addr16 forms take the same addresses: reads, read-modify-writes
; and word stores.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov a, !0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
mov x, !-1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
add a, !0xeffff
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
cmp !0x10000, #1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
inc !0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
clrb !0x100000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
set1 !0x10000.1
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
xch a, !0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw ax, !0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
incw !0xeffff
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw !0x10000, ax
; A call reaches 0x0000-0xffff, which is no window address.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
call !0x12345
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
call !0xf1234
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
call !-1
; ES:!addr16 is a 16-bit offset in the segment.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
add a, es:!0xf1234
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
cmp0 es:!0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw ax, es:!0x10000
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
subw ax, es:!0x10000
; MOVW SP, #word takes a 16-bit value.
; ERR: [[@LINE+1]]:1: error: Instruction using illegal operand
movw sp, #0x10000
; The limits themselves.
; ENC: mov a, !0xfffff ; encoding: [0x8f,0xff,0xff]
mov a, !0xffff
; ENC-NEXT: movw ax, !0xf0000 ; encoding: [0xaf,0x00,0x00]
movw ax, !0xf0000
; ENC-NEXT: call !0xffff ; encoding: [0xfd,0xff,0xff]
call !0xffff
; ENC-NEXT: add a, es:!0xffff ; encoding: [0x11,0x0f,0xff,0xff]
add a, es:!0xffff
; ENC-NEXT: movw sp, #-32768 ; encoding: [0xcb,0xf8,0x00,0x80]
movw sp, #-32768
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
