## The code operand of call !/br ! is a 16-bit address: a target at 0x10000
## or above fails the link with a range message that names the symbol,
## instead of losing its high bits. Data operands of !addr16 keep taking the
## low 16 bits, since a symbol in flash is read through the mirror. Each
## message about code names the far code model.

# RUN: rm -rf %t && split-file %s %t && cd %t
# RUN: llvm-mc -triple=rl78 -filetype=obj a.s -o a.o
# RUN: ld.lld -T near.lds -e 0x1000 a.o -o near
# RUN: llvm-objdump -d near | FileCheck %s --check-prefix=NEAR
# RUN: not ld.lld -T far.lds -e 0x1000 a.o -o /dev/null 2>&1 | FileCheck %s --check-prefix=FAR

# NEAR:      call !0x5f78
# NEAR-NEXT: br !0x5f78
# NEAR-NEXT: mov a, !0xf2000
# NEAR-NEXT: movw ax, !0xfef00

## f = 0x45f78 = 286584.
# FAR-DAG: error: a.o:(.text+0x1): relocation R_RL78_ABS16U out of range: 286584 is not in [0, 65535]; references f
# FAR-DAG: error: a.o:(.text+0x4): relocation R_RL78_ABS16U out of range: 286584 is not in [0, 65535]; references f
# FAR-NOT: error
# RUN: not ld.lld -T far.lds -e 0x1000 a.o -o /dev/null 2>&1 | FileCheck %s --check-prefix=HINT
# HINT-COUNT-2: >>> near calls and function pointers reach only the first 64 KiB: compile the code with -mfar-code
# HINT-NOT: >>>

#--- a.s
  .text
  call !f
  br !f
  mov a, !c
  movw ax, !x

  .section .text.f,"ax",@progbits
  .globl f
f:
  ret
  .section .rodata,"a",@progbits
c:
  .byte 1
  .section .bss,"aw",@nobits
  .globl x
x:
  .zero 2

#--- near.lds
SECTIONS {
  .text 0x1000 : { *(.text) }
  .rodata 0x2000 : { *(.rodata) }
  .text.f 0x5f78 : { *(.text.f) }
  .bss 0xfef00 : { *(.bss) }
}

#--- far.lds
SECTIONS {
  .text 0x1000 : { *(.text) }
  .rodata 0x2000 : { *(.rodata) }
  .text.f 0x45f78 : { *(.text.f) }
  .bss 0xfef00 : { *(.bss) }
}
