; RUN: llvm-mc -triple=rl78 -show-encoding %s | FileCheck %s
;
; Relocatable operands: each field gets the fixups of its kind at its byte
; offset, counted from the first byte of the instruction. Address halves
; (%lo16, %hi16), their sums with a constant and symbol differences become
; sequences for the linker's relocation stack.

; Byte immediates and displacements.
mov a, #sym
; CHECK: mov a, #sym ; encoding: [0x51,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR8U
mov r9, #sym
; CHECK-NEXT: mov r9, #sym ; encoding: [0xcd,0xf1,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U
add a, #sym+1
; CHECK-NEXT: add a, #sym+1 ; encoding: [0x0c,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym+1, kind: fixup_RL78_DIR8U
add r8, #sym
; CHECK-NEXT: add r8, #sym ; encoding: [0x0a,0xf0,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U
mov a, [hl+sym]
; CHECK-NEXT: mov a, [hl+sym] ; encoding: [0x8c,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR8U
mov es:[hl+sym], a
; CHECK-NEXT: mov es:[hl+sym], a ; encoding: [0x11,0x9c,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U
mov [de+dsp], #val
; CHECK-NEXT: mov [de+dsp], #val ; encoding: [0xca,A,B]
; CHECK-NEXT: fixup A - offset: 1, value: dsp, kind: fixup_RL78_DIR8U
; CHECK-NEXT: fixup B - offset: 2, value: val, kind: fixup_RL78_DIR8U
mov es:[de+dsp], #val
; CHECK-NEXT: mov es:[de+dsp], #val ; encoding: [0x11,0xca,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: dsp, kind: fixup_RL78_DIR8U
; CHECK-NEXT: fixup B - offset: 3, value: val, kind: fixup_RL78_DIR8U
mov [sp+dsp], #val
; CHECK-NEXT: mov [sp+dsp], #val ; encoding: [0xc8,A,B]
; CHECK-NEXT: fixup A - offset: 1, value: dsp, kind: fixup_RL78_DIR8U
; CHECK-NEXT: fixup B - offset: 2, value: val, kind: fixup_RL78_DIR8U
addw sp, #val
; CHECK-NEXT: addw sp, #val ; encoding: [0x10,A]
; CHECK-NEXT: fixup A - offset: 1, value: val, kind: fixup_RL78_DIR8U

; Word displacements of word[B], word[C], word[BC].
mov a, dsp[c]
; CHECK: mov a, dsp[c] ; encoding: [0x29,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: dsp, kind: fixup_RL78_DIR16U_RAM
mov a, es:dsp[c]
; CHECK-NEXT: mov a, es:dsp[c] ; encoding: [0x11,0x29,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: dsp, kind: fixup_RL78_DIR20U_16
mov dsp[bc], #val
; CHECK-NEXT: mov dsp[bc], #val ; encoding: [0x39,A,A,B]
; CHECK-NEXT: fixup A - offset: 1, value: dsp, kind: fixup_RL78_DIR16U_RAM
; CHECK-NEXT: fixup B - offset: 3, value: val, kind: fixup_RL78_DIR8U
mov es:dsp[b], #val
; CHECK-NEXT: mov es:dsp[b], #val ; encoding: [0x11,0x19,A,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: dsp, kind: fixup_RL78_DIR20U_16
; CHECK-NEXT: fixup B - offset: 4, value: val, kind: fixup_RL78_DIR8U
movw dsp[b], ax
; CHECK-NEXT: movw dsp[b], ax ; encoding: [0x58,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: dsp, kind: fixup_RL78_DIR16U_RAM

; !addr16 operands: read bytes, read words, stores.
add a, !sym
; CHECK: add a, !sym ; encoding: [0x0f,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
add a, es:!sym
; CHECK-NEXT: add a, es:!sym ; encoding: [0x11,0x0f,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U
cmp !sym, #val
; CHECK-NEXT: cmp !sym, #val ; encoding: [0x40,B,B,C]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
; CHECK-NEXT: fixup C - offset: 3, value: val, kind: fixup_RL78_DIR8U
cmp es:!sym, #val
; CHECK-NEXT: cmp es:!sym, #val ; encoding: [0x11,0x40,A,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20U_16
; CHECK-NEXT: fixup B - offset: 4, value: val, kind: fixup_RL78_DIR8U
mov a, !sym
; CHECK-NEXT: mov a, !sym ; encoding: [0x8f,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
mov a, es:!sym
; CHECK-NEXT: mov a, es:!sym ; encoding: [0x11,0x8f,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20U_16
mov !sym, a
; CHECK-NEXT: mov !sym, a ; encoding: [0x9f,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR16U_RAM
mov !sym, #val
; CHECK-NEXT: mov !sym, #val ; encoding: [0xcf,A,A,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR16U_RAM
; CHECK-NEXT: fixup B - offset: 3, value: val, kind: fixup_RL78_DIR8U
mov es:!sym, #val
; CHECK-NEXT: mov es:!sym, #val ; encoding: [0x11,0xcf,A,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20U_16
; CHECK-NEXT: fixup B - offset: 4, value: val, kind: fixup_RL78_DIR8U
inc !sym
; CHECK-NEXT: inc !sym ; encoding: [0xa0,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
cmp0 es:!sym
; CHECK-NEXT: cmp0 es:!sym ; encoding: [0x11,0xd5,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U
clrb es:!sym
; CHECK-NEXT: clrb es:!sym ; encoding: [0x11,0xf5,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20U_16
xch a, !sym
; CHECK-NEXT: xch a, !sym ; encoding: [0x61,0xaa,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U
xch a, es:!sym
; CHECK-NEXT: xch a, es:!sym ; encoding: [0x11,0x61,0xaa,A,A]
; CHECK-NEXT: fixup A - offset: 3, value: sym, kind: fixup_RL78_DIR20U_16
addw ax, !sym
; CHECK-NEXT: addw ax, !sym ; encoding: [0x02,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16UW
cmpw ax, es:!sym
; CHECK-NEXT: cmpw ax, es:!sym ; encoding: [0x11,0x42,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16UW
movw hl, !sym
; CHECK-NEXT: movw hl, !sym ; encoding: [0xfb,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16UW
movw bc, es:!sym
; CHECK-NEXT: movw bc, es:!sym ; encoding: [0x11,0xdb,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16UW
movw !sym, ax
; CHECK-NEXT: movw !sym, ax ; encoding: [0xbf,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16UW
movw es:!sym, ax
; CHECK-NEXT: movw es:!sym, ax ; encoding: [0x11,0xbf,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20UW_16
incw !sym
; CHECK-NEXT: incw !sym ; encoding: [0xa2,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16UW
decw es:!sym
; CHECK-NEXT: decw es:!sym ; encoding: [0x11,0xb2,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR20UW_16
movw sp, #sym
; CHECK-NEXT: movw sp, #sym ; encoding: [0xcb,0xf8,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16UW
set1 !sym.3
; CHECK-NEXT: set1 !sym.3 ; encoding: [0x71,0x30,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U
clr1 es:!sym.3
; CHECK-NEXT: clr1 es:!sym.3 ; encoding: [0x11,0x71,0x38,A,A]
; CHECK-NEXT: fixup A - offset: 3, value: sym, kind: fixup_RL78_DIR20U_16

; Word immediates.
movw ax, #sym
; CHECK: movw ax, #sym ; encoding: [0x30,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR16U
movw r8, #sym
; CHECK-NEXT: movw r8, #sym ; encoding: [0xc9,0xf0,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR16U
addw ax, #sym
; CHECK-NEXT: addw ax, #sym ; encoding: [0x04,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR16U
cmpw ax, #sym
; CHECK-NEXT: cmpw ax, #sym ; encoding: [0x44,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR16U
movw 0xfff20, #sym
; CHECK-NEXT: movw 0xfff20, #sym ; encoding: [0xcb,0x20,A,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR16U

; Short direct addresses.
add a, sym
; CHECK: add a, sym ; encoding: [0x0b,A]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR8U_SAD
mov sym, #val
; CHECK-NEXT: mov sym, #val ; encoding: [0xcd,A,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_DIR8U_SAD
; CHECK-NEXT: fixup B - offset: 2, value: val, kind: fixup_RL78_DIR8U
mov es, sym
; CHECK-NEXT: mov es, sym ; encoding: [0x61,0xb8,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U_SAD
set1 sym.3
; CHECK-NEXT: set1 sym.3 ; encoding: [0x71,0x32,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U_SAD
xch a, sym
; CHECK-NEXT: xch a, sym ; encoding: [0x61,0xa8,A]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U_SAD

; Branches: the displacement is always the last byte.
br $lab
; CHECK: br $lab ; encoding: [0xef,A]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR8S_PCREL
br $!lab
; CHECK-NEXT: br $!lab ; encoding: [0xee,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR16S_PCREL
call $!lab
; CHECK-NEXT: call $!lab ; encoding: [0xfe,A,A]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR16S_PCREL
br !lab
; CHECK-NEXT: br !lab ; encoding: [0xed,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup B - offset: 1, value: lab, kind: fixup_RL78_ABS16U
br !!lab
; CHECK-NEXT: br !!lab ; encoding: [0xec,A,A,0b0000AAAA]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR20U
call !!lab
; CHECK-NEXT: call !!lab ; encoding: [0xfc,A,A,0b0000AAAA]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR20U
call !lab
; CHECK-NEXT: call !lab ; encoding: [0xfd,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup B - offset: 1, value: lab, kind: fixup_RL78_ABS16U
bnz $lab
; CHECK-NEXT: bnz $lab ; encoding: [0xdf,A]
; CHECK-NEXT: fixup A - offset: 1, value: lab, kind: fixup_RL78_DIR8S_PCREL
bnh $lab
; CHECK-NEXT: bnh $lab ; encoding: [0x61,0xd3,A]
; CHECK-NEXT: fixup A - offset: 2, value: lab, kind: fixup_RL78_DIR8S_PCREL
bt a.3, $lab
; CHECK-NEXT: bt a.3, $lab ; encoding: [0x31,0x33,A]
; CHECK-NEXT: fixup A - offset: 2, value: lab, kind: fixup_RL78_DIR8S_PCREL
bf b.3, $lab
; CHECK-NEXT: bf b.3, $lab ; encoding: [0x31,0x34,0xfb,A]
; CHECK-NEXT: fixup A - offset: 3, value: lab, kind: fixup_RL78_DIR8S_PCREL
bt sym.1, $lab
; CHECK-NEXT: bt sym.1, $lab ; encoding: [0x31,0x12,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U_SAD
; CHECK-NEXT: fixup B - offset: 3, value: lab, kind: fixup_RL78_DIR8S_PCREL
bt es:[hl].1, $lab
; CHECK-NEXT: bt es:[hl].1, $lab ; encoding: [0x11,0x31,0x93,A]
; CHECK-NEXT: fixup A - offset: 3, value: lab, kind: fixup_RL78_DIR8S_PCREL
btclr a.1, $lab
; CHECK-NEXT: btclr a.1, $lab ; encoding: [0x31,0x11,A]
; CHECK-NEXT: fixup A - offset: 2, value: lab, kind: fixup_RL78_DIR8S_PCREL
btclr r8.1, $lab
; CHECK-NEXT: btclr r8.1, $lab ; encoding: [0x31,0x10,0xf0,A]
; CHECK-NEXT: fixup A - offset: 3, value: lab, kind: fixup_RL78_DIR8S_PCREL
btclr [hl].1, $lab
; CHECK-NEXT: btclr [hl].1, $lab ; encoding: [0x31,0x91,A]
; CHECK-NEXT: fixup A - offset: 2, value: lab, kind: fixup_RL78_DIR8S_PCREL
btclr sym.1, $lab
; CHECK-NEXT: btclr sym.1, $lab ; encoding: [0x31,0x10,A,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_DIR8U_SAD
; CHECK-NEXT: fixup B - offset: 3, value: lab, kind: fixup_RL78_DIR8S_PCREL

; Address halves and differences in word fields: the value goes through the
; linker's stack and is stored with a 16-bit store.
movw ax, #%lo16(sym)
; CHECK: movw ax, #%lo16(sym) ; encoding: [0x30,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
movw de, #%hi16(sym+4)
; CHECK-NEXT: movw de, #%hi16(sym+4) ; encoding: [0x34,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym+4, kind: fixup_RL78_OPhighW
; CHECK-NEXT: fixup B - offset: 1, value: sym+4, kind: fixup_RL78_ABS16U
movw r8, #%lo16(sym)
; CHECK-NEXT: movw r8, #%lo16(sym) ; encoding: [0xc9,0xf0,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U
movw ax, #4+%lo16(sym)
; CHECK-NEXT: movw ax, #4+(%lo16(sym)) ; encoding: [0x30,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: 4+(%lo16(sym)), kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: 4+(%lo16(sym)), kind: fixup_RL78_ABS16U
movw ax, #end-start
; CHECK-NEXT: movw ax, #end-start ; encoding: [0x30,D,D]
; CHECK-NEXT: fixup A - offset: 1, value: end, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup B - offset: 1, value: start, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup C - offset: 1, value: start, kind: fixup_RL78_OPsub
; CHECK-NEXT: fixup D - offset: 1, value: start, kind: fixup_RL78_ABS16U
movw ax, #%hi16(end)-start
; CHECK-NEXT: movw ax, #(%hi16(end))-start ; encoding: [0x30,D,D]
; CHECK-NEXT: fixup A - offset: 1, value: end, kind: fixup_RL78_OPhighW
; CHECK-NEXT: fixup B - offset: 1, value: start, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup C - offset: 1, value: start, kind: fixup_RL78_OPsub
; CHECK-NEXT: fixup D - offset: 1, value: start, kind: fixup_RL78_ABS16U
movw ax, !%lo16(sym)
; CHECK-NEXT: movw ax, !%lo16(sym) ; encoding: [0xaf,B,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS16U
mov a, es:!%lo16(sym)
; CHECK-NEXT: mov a, es:!%lo16(sym) ; encoding: [0x11,0x8f,B,B]
; CHECK-NEXT: fixup A - offset: 2, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 2, value: sym, kind: fixup_RL78_ABS16U

; In a byte field the same sequences end in a byte store, so that nothing
; after the field is overwritten. A plain symbol loaded into ES takes the
; high half the same way.
mov es, #sym
; CHECK: mov es, #sym ; encoding: [0x41,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPhighW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS8U
mov es, #%hi16(sym)
; CHECK-NEXT: mov es, #%hi16(sym) ; encoding: [0x41,B]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPhighW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS8U
mov a, #end-start
; CHECK-NEXT: mov a, #end-start ; encoding: [0x51,D]
; CHECK-NEXT: fixup A - offset: 1, value: end, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup B - offset: 1, value: start, kind: fixup_RL78_SYM
; CHECK-NEXT: fixup C - offset: 1, value: start, kind: fixup_RL78_OPsub
; CHECK-NEXT: fixup D - offset: 1, value: start, kind: fixup_RL78_ABS8U
mov [hl+%lo16(sym)], #1
; CHECK-NEXT: mov [hl+%lo16(sym)], #1 ; encoding: [0xcc,B,0x01]
; CHECK-NEXT: fixup A - offset: 1, value: sym, kind: fixup_RL78_OPlowW
; CHECK-NEXT: fixup B - offset: 1, value: sym, kind: fixup_RL78_ABS8U
