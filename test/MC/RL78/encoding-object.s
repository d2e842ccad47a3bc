; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-objdump -s -j .text %t.o | FileCheck %s --check-prefix=OBJ
; RUN: llvm-readelf -r %t.o | FileCheck %s --check-prefix=RELOC
; RUN: ld.lld -e 0x100 -Ttext=0x100 --defsym=sym=0xffe20 --defsym=entry=0x84 \
; RUN:   --defsym=far=0x12345 %t.o -o %t.elf
; RUN: llvm-objdump -s -j .text %t.elf | FileCheck %s --check-prefix=LINKED
;
; Encoded bytes and relocations in an object file, for fields that the
; linker fills: word short direct addresses, a CALLT table entry, and the
; halves of a far address, whose high half goes into the byte of MOV ES
; without touching the next instruction.

incw sym
addw ax, sym
movw ax, sym
movw bc, sym
movw sym, ax
callt [entry]
mov es, #%hi16(far)
movw de, #%lo16(far)

; OBJ:      Contents of section .text:
; OBJ-NEXT: 0000 a6000600 ad00da00 bd006184 41003400
; OBJ-NEXT: 0010 00{{ }}

; RELOC:      Relocation section '.rela.text' at offset {{.*}} contains 10 entries:
; RELOC-NEXT: Offset Info Type Sym. Value Symbol's Name + Addend
; RELOC-NEXT: 00000001 {{.*}} R_RL78_DIR8UW_SAD 00000000 sym + 0
; RELOC-NEXT: 00000003 {{.*}} R_RL78_DIR8UW_SAD 00000000 sym + 0
; RELOC-NEXT: 00000005 {{.*}} R_RL78_DIR8UW_SAD 00000000 sym + 0
; RELOC-NEXT: 00000007 {{.*}} R_RL78_DIR8UW_SAD 00000000 sym + 0
; RELOC-NEXT: 00000009 {{.*}} R_RL78_DIR8UW_SAD 00000000 sym + 0
; RELOC-NEXT: 0000000b {{.*}} R_RL78_DIR_CALLT 00000000 entry + 0
; RELOC-NEXT: 0000000d {{.*}} R_RL78_OPhighW 00000000 far + 0
; RELOC-NEXT: 0000000d {{.*}} R_RL78_ABS8U 00000000 far + 0
; RELOC-NEXT: 0000000f {{.*}} R_RL78_OPlowW 00000000 far + 0
; RELOC-NEXT: 0000000f {{.*}} R_RL78_ABS16U 00000000 far + 0

; LINKED:      Contents of section .text:
; LINKED-NEXT: 0100 a6200620 ad20da20 bd2061a4 41013445
; LINKED-NEXT: 0110 23{{ }}
