; An empty module compiles to assembly and to an object.
; RUN: llc -mtriple=rl78-unknown-elf < %s | FileCheck %s --check-prefix=ASM
; RUN: llc -mtriple=rl78-unknown-elf -filetype=obj < %s -o %t.o
; RUN: llvm-readelf -h %t.o | FileCheck %s --check-prefix=OBJ

; ASM: .text
; ASM-NOT: {{[a-z]}}

; OBJ: Class: ELF32
; OBJ: Data: 2's complement, little endian
; OBJ: Type: REL (Relocatable file)
; OBJ: Machine: EM_RL78
