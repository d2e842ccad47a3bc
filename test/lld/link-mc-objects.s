## Objects written by the assembler, linked: branches, calls, address halves,
## symbol differences, short direct, RAM and CALLT fields come out resolved.

# RUN: rm -rf %t && split-file %s %t && cd %t
# RUN: llvm-mc -triple=rl78 -filetype=obj a.s -o a.o
# RUN: llvm-mc -triple=rl78 -filetype=obj b.s -o b.o
# RUN: ld.lld -Ttext=0x1000 --section-start=.data=0xfef00 \
# RUN:   --defsym=sbyte=0xffe30 --defsym=tentry=0x86 -e _start a.o b.o -o out
# RUN: llvm-objdump -d out | FileCheck %s --check-prefix=CODE
# RUN: llvm-objdump -s -j .data out | FileCheck %s --check-prefix=DATA
# RUN: llvm-readelf -h out | FileCheck %s --check-prefix=FLAGS

## Code needs no alignment: b.o's .text follows a.o's at once, so func lands
## at 0x101d.
# CODE:      <_start>:
# CODE-NEXT: 1000: fc 1d 10 00 call !!0x101d
# CODE-NEXT: 1004: fe 16 00    call $!0x16
# CODE-NEXT: 1007: ef 01       br $0x1
# CODE-NEXT: 1009: 00          nop
# CODE:      <near>:
## %lo16(var) and %hi16(var) of var = 0xfef08; var2 - var = 2.
# CODE-NEXT: 100a: 30 08 ef    movw ax, #61192
# CODE-NEXT: 100d: 41 0f       mov es, #15
# CODE-NEXT: 100f: 32 02 00    movw bc, #2
# CODE-NEXT: 1012: 8f 08 ef    mov a, !0xfef08
# CODE-NEXT: 1015: 9f 0a ef    mov !0xfef0a, a
# CODE-NEXT: 1018: 8d 30       mov a, 0xffe30
## CALLT table entry 0x86 folded into the code byte.
# CODE-NEXT: 101a: 61 b4       callt [0x0086]
# CODE-NEXT: 101c: d7          ret
# CODE:      <func>:
# CODE-NEXT: 101d: d7          ret

## .short %lo16(func), %hi16(func), var2 - var, func; then b.o's var, var2.
# DATA:      Contents of section .data:
# DATA-NEXT: fef00 1d100000 02001d10 34127856

# FLAGS: Flags: 0x15748

## Fields that do not fit: messages name the place and the allowed range.
# RUN: llvm-mc -triple=rl78 -filetype=obj c.s -o c.o
# RUN: not ld.lld -Ttext=0x1000 --section-start=fartext=0x20000 \
# RUN:   --section-start=.data=0x3000 --defsym=sbyte=0x1234 -e _start c.o \
# RUN:   -o /dev/null 2>&1 | FileCheck %s --check-prefix=RANGE
# RANGE:      error: c.o:(.text+0x1): relocation R_RL78_DIR8S_PCREL out of range: 126974 is not in [-128, 127]
# RANGE-NEXT: error: c.o:(.text+0x3): relocation R_RL78_DIR16S_PCREL out of range: 126971 is not in [-32768, 32767]
# RANGE-NEXT: error: c.o:(.text+0x6): relocation R_RL78_DIR16U_RAM out of RAM range: 12288 is not in [1044224, 1048319]
# RANGE-NEXT: error: c.o:(.text+0x9): relocation R_RL78_DIR8U_SAD out of SADDR(P) range: 4660 is not in [65056, 65311] or [1048096, 1048351]
# RANGE-NEXT: error: c.o:(.text+0xb): relocation R_RL78_DIR8UW_SAD out of SADDR(P) range: 4660 is not in [65056, 65311] or [1048096, 1048351]

## Objects for different cores do not link together.
# RUN: llvm-mc -triple=rl78 -mcpu=RL78_S1 -filetype=obj b.s -o b-s1.o
# RUN: not ld.lld -e 0 a.o b-s1.o -o /dev/null 2>&1 \
# RUN:   | FileCheck %s --check-prefix=CPU
# CPU: error: incompatible CPU flags: b-s1.o

#--- a.s
	.text
	.globl _start
_start:
	call !!func
	call $!func
	br $near
	nop
near:
	movw ax, #%lo16(var)
	mov es, #%hi16(var)
	movw bc, #var2-var
	mov a, !var
	mov !var2, a
	mov a, sbyte
	callt [tentry]
	ret
	.data
	.short %lo16(func), %hi16(func), var2 - var, func

#--- b.s
	.text
	.globl func
func:
	ret
	.data
	.globl var, var2
var:	.short 0x1234
var2:	.short 0x5678

#--- c.s
	.text
	.globl _start
_start:
	br $far
	call $!far
	mov !var, a
	mov a, sbyte
	movw de, sbyte
	.section fartext,"ax"
far:
	ret
	.data
var:	.byte 0
