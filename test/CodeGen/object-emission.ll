; The code generator writes ELF objects through the integrated assembler.

; RUN: llc -mtriple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-readelf -h -r %t.o | FileCheck %s --check-prefix=ELF
; RUN: llvm-objdump -s -j .text -j .data %t.o | FileCheck %s --check-prefix=BYTES
; RUN: llvm-objdump -d %t.o | FileCheck %s --check-prefix=DISASM
; RUN: llc -mtriple=rl78 -mcpu=RL78_S1 -mattr=+far-code -filetype=obj %s -o - \
; RUN:   | llvm-readelf -h - | FileCheck %s --check-prefix=S1-FAR

; ELF:      Class: ELF32
; ELF:      Machine: Renesas RL78
; ELF:      Flags: 0x15748{{$}}
; ELF:      Relocation section '.rela.data'
; ELF-NEXT: Offset Info Type Sym. Value Symbol's Name + Addend
; ELF-NEXT: 00000002 {{.*}} R_RL78_DIR16U 00000000 _x + 0

; BYTES:      Contents of section .text:
; BYTES-NEXT: 0000 d7d7
; BYTES:      Contents of section .data:
; BYTES-NEXT: 0000 34120000

; DISASM:      <_f>:
; DISASM-NEXT: 0: d7 ret
; DISASM:      <_g>:
; DISASM-NEXT: 1: d7 ret

; S1-FAR: Flags: 0x17540{{$}}

@x = global i16 4660
@p = global ptr @x

define void @f() {
  ret void
}

define void @g() {
  ret void
}
