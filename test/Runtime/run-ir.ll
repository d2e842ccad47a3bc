; scripts/run-ir compiles IR with llc, links it with the core's start-up
; files and runtime library and runs it on rl78-sim: the output and the exit
; status (main's result) come through. main is written in assembly here so
; that the test needs no more of the code generator than an empty function.

; RUN: %run-ir -O0 -mcpu=RL78_S1 %s > %t.s1; test $? -eq 5
; RUN: FileCheck %s < %t.s1
; RUN: %run-ir -O2 --check-asm %s > %t.s3; test $? -eq 5
; RUN: FileCheck %s < %t.s3
; CHECK: ok{{$}}

; -Os and -Oz add optsize (and minsize) to the function definitions.
; RUN: %run-ir -Oz -mcpu=RL78_S2 --keep=%t.keep %s > %t.s2; test $? -eq 5
; RUN: FileCheck --check-prefix=OZ %s < %t.keep/program.ll
; OZ: define void @f() nounwind optsize minsize {
; RUN: ls %t.keep | FileCheck --check-prefix=KEEP %s
; KEEP: program.elf
; KEEP: program.o

; A core the simulator does not know, and IR llc rejects.
; RUN: not %run-ir -mcpu=RL78_S4 %s 2>&1 | FileCheck --check-prefix=CORE %s
; CORE: error: unknown core 'RL78_S4'
; RUN: echo 'define i16 @main() {' > %t.bad.ll
; RUN: %run-ir %t.bad.ll 2> %t.bad.err; test $? -eq 117
; RUN: FileCheck --check-prefix=LLC %s < %t.bad.err
; LLC: run-ir: llc failed

module asm "\09.text"
module asm "\09.globl\09_main"
module asm "_main:"
module asm "\09call\09!!_f"
module asm "\09movw\09ax, #111"
module asm "\09call\09!!_putchar"
module asm "\09movw\09ax, #107"
module asm "\09call\09!!_putchar"
module asm "\09movw\09ax, #10"
module asm "\09call\09!!_putchar"
module asm "\09movw\09ax, #47"
module asm "\09movw\09bc, #9"
module asm "\09call\09!!__COM_uidiv"
module asm "\09ret"

define void @f() nounwind {
  ret void
}
