; The ELF header flags come from the CPU and the features alone, whatever
; the file contains.

; RUN: llvm-mc -triple=rl78 -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S3
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -filetype=obj %s -o - \
; RUN:   | llvm-readelf -h - | FileCheck %s --check-prefix=S3
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -filetype=obj /dev/null -o - \
; RUN:   | llvm-readelf -h - | FileCheck %s --check-prefix=S3
; S3: Class: ELF32
; S3: Data: 2's complement, little endian
; S3: Type: REL (Relocatable file)
; S3: Machine: Renesas RL78
; S3: Flags: 0x15748{{$}}

; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S1 -mattr=+64bit-doubles \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S1-DOUBLE64
; S1-DOUBLE64: Flags: 0x15D40{{$}}

; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S2 -mattr=+mirror-source-1 \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S2-MIRROR1
; S2-MIRROR1: Flags: 0x157C1{{$}}

;; disable-mda clears the S2 multiply/divide bit; it means nothing elsewhere.
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S2 -mattr=+disable-mda \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S2-NOMDA
; S2-NOMDA: Flags: 0x15740{{$}}
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -mattr=+disable-mda \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S3
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S1 -mattr=+disable-mda \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S1
; S1: Flags: 0x15540{{$}}

;; Mirror source: common leaves the field 00, and wins over mirror-source-1;
;; mirror-source-0 is the default value.
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -mattr=+mirror-source-common \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=COMMON
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 \
; RUN:   -mattr=+mirror-source-1,+mirror-source-common \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=COMMON
; COMMON: Flags: 0x15708{{$}}
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -mattr=+mirror-source-0 \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=S3

;; The far pointer defaults each set their 2-bit field to 11; use-all-regs
;; changes nothing.
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 \
; RUN:   -mattr=+far-code,+far-data,+far-rom,+64bit-doubles,+use-all-regs \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=FAR
; FAR: Flags: 0x3FF48{{$}}
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_S3 -mattr=+far-data \
; RUN:   -filetype=obj %s -o - | llvm-readelf -h - \
; RUN:   | FileCheck %s --check-prefix=FAR-DATA
; FAR-DATA: Flags: 0x1D748{{$}}

;; An unknown CPU name is another core: CPU type 11, no core bit.
; RUN: llvm-mc -triple=rl78 -mcpu=RL78_X -filetype=obj %s -o - 2>/dev/null \
; RUN:   | llvm-readelf -h - | FileCheck %s --check-prefix=OTHER
; OTHER: Flags: 0x15740{{$}}

	.text
	nop
	.data
	.byte 1
