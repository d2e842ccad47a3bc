; The far code model ("far-code"): every function body goes to .textf, and
; every function that can be reached by its address (visible outside the
; module, address taken, called through CALLT, an interrupt handler) gets a
; 4-byte entry stub, BR !!body, under its own symbol in .text; the body has a
; local symbol of its own. Named calls are CALL !!addr20, straight to the body
; of a function of this module unless the linker may pick another definition
; (weak). Calls through pointers, the pointers themselves, the CALLT table,
; the vector label and the constructor table hold the stub's address. Jump
; tables hold 4-byte entries, and their branch pushes the entry and returns
; to it. The near model (no feature) stays as it was.
; RUN: llc -mtriple=rl78 -mattr=+far-code < %s | FileCheck %s
; RUN: llc -mtriple=rl78 < %s | FileCheck %s --check-prefix=NEAR
; RUN: llc -mtriple=rl78 -mattr=+far-code -function-sections < %s | FileCheck %s --check-prefix=FSECT
; The object llc writes and the one llvm-mc makes of llc's assembly agree.
; RUN: llc -mtriple=rl78 -mattr=+far-code -filetype=obj < %s -o %t.o
; RUN: llc -mtriple=rl78 -mattr=+far-code < %s | llvm-mc -triple=rl78 -mattr=+far-code -filetype=obj -o %t.mc.o
; RUN: llvm-readelf -s %t.o | FileCheck %s --check-prefix=SYM
; RUN: llvm-readelf -s %t.mc.o | FileCheck %s --check-prefix=SYM
; RUN: llvm-objdump -d -r %t.o | FileCheck %s --check-prefix=OBJ
; RUN: llvm-objcopy --dump-section=.text=%t.text --dump-section=.textf=%t.textf %t.o
; RUN: llvm-objcopy --dump-section=.text=%t.mc.text --dump-section=.textf=%t.mc.textf %t.mc.o
; RUN: cmp %t.text %t.mc.text
; RUN: cmp %t.textf %t.mc.textf

target triple = "rl78"

@fp = global ptr @ext_fn
@table = constant [2 x ptr] [ptr @taken_local, ptr @ext_fn]
@llvm.global_ctors = appending global [1 x { i32, ptr, ptr }] [{ i32, ptr, ptr } { i32 65535, ptr @ctor, ptr null }]

declare void @other()

; The CALLT table's entry holds the stub.
; CHECK:      .section .callt0
; CHECK:      "@_callt_fn":
; CHECK-NEXT: .short _callt_fn

; Visible outside: a stub in .text, the body in .textf.
; CHECK-LABEL: .type _ext_fn.far,@function
; CHECK:       .text
; CHECK-NEXT:  .globl _ext_fn
; CHECK-NEXT:  .type _ext_fn,@function
; CHECK-NEXT:  _ext_fn:
; CHECK-NEXT:  br !!_ext_fn.far
; CHECK-NEXT:  .size _ext_fn, 4
; CHECK-NEXT:  .section .textf,#alloc,#execinstr
; CHECK-NEXT:  _ext_fn.far:
; CHECK-NOT:   .globl
; CHECK:       call !!_other
; CHECK-NEXT:  call !!_local
; CHECK-NEXT:  call !!_ext_fn.far
; CHECK-NEXT:  call !!_weak_fn{{$}}
; CHECK-NEXT:  callt ["@_callt_fn"]
; CHECK:       .size _ext_fn.far, .Lfunc_end{{[0-9]+}}-_ext_fn.far
; CHECK-NOT:   .size _ext_fn,
; NEAR-LABEL:  _ext_fn:
; NEAR:        call !_other
; NEAR-NEXT:   call !_local
; NEAR-NEXT:   call !_ext_fn
; NEAR-NEXT:   call !_weak_fn
; NEAR-NOT:    textf
; FSECT:       .section .text._ext_fn,#alloc,#execinstr
; FSECT-NEXT:  .globl _ext_fn
; FSECT:       br !!_ext_fn.far
; FSECT:       .section .textf._ext_fn,#alloc,#execinstr
; FSECT-NEXT:  _ext_fn.far:
define void @ext_fn() {
  call void @other()
  call void @local()
  call void @ext_fn()
  call void @weak_fn()
  call void @callt_fn()
  ret void
}

; Local and only called: no stub, its own symbol is the body.
; CHECK-LABEL: .type _local,@function
; CHECK-NEXT:  _local:
; CHECK-NOT:   br !!
; CHECK:       ret
define internal void @local() {
  ret void
}

; Local with its address taken: a local stub.
; CHECK-LABEL: .type _taken_local.far,@function
; CHECK:       .text
; CHECK-NEXT:  .type _taken_local,@function
; CHECK-NEXT:  _taken_local:
; CHECK-NEXT:  br !!_taken_local.far
define internal void @taken_local() {
  ret void
}

; Weak: the calls of this module go through the stub too, since the linker
; may choose another definition of it.
; CHECK-LABEL: .type _weak_fn.far,@function
; CHECK:       .weak _weak_fn
; CHECK-NEXT:  .type _weak_fn,@function
; CHECK-NEXT:  _weak_fn:
; CHECK-NEXT:  br !!_weak_fn.far
define weak void @weak_fn() {
  ret void
}

define void @callt_fn() "callt" {
  ret void
}

; An interrupt handler: the vector label is the stub's.
; CHECK-LABEL: .type _handler.far,@function
; CHECK:       .globl ___vector56
; CHECK-NEXT:  ___vector56:
; CHECK-NEXT:  _handler:
; CHECK-NEXT:  br !!_handler.far
; CHECK:       _handler.far:
; CHECK-NOT:   ___vector56
; CHECK:       reti
define void @handler() "interrupt"="0x38" {
  ret void
}

define internal void @ctor() {
  call void @other()
  ret void
}

; Calls through pointers are unchanged (CS stays 0, the pointer is a stub's);
; runtime-library calls are far.
; CHECK-LABEL: _indirect.far:
; CHECK:       call ax
; CHECK:       call !!__COM_lmul
define i32 @indirect(ptr %f, i32 %a, i32 %b) {
  call void %f()
  %m = mul i32 %a, %b
  ret i32 %m
}

; A jump table of 4-byte case addresses; the branch through it pushes the
; entry's high and low words and returns.
; CHECK-LABEL: _switch.far:
; CHECK:       shlw ax, 2
; CHECK:       movw [[T:bc|de|hl]], #LJTI{{[0-9_]+}}
; CHECK:       push [[HI:ax|bc|de|hl]]
; CHECK-NEXT:  push [[LO:ax|bc|de|hl]]
; CHECK-NEXT:  ret
; CHECK:       LJTI{{[0-9_]+}}:
; CHECK-NEXT:  .long .LBB{{[0-9_]+}}
; CHECK-NEXT:  .long .LBB{{[0-9_]+}}
; CHECK-NEXT:  .long .LBB{{[0-9_]+}}
; CHECK-NEXT:  .long .LBB{{[0-9_]+}}
; CHECK-NEXT:  .long .LBB{{[0-9_]+}}
; NEAR-LABEL:  _switch:
; NEAR:        br ax
; NEAR:        .short .LBB
define i16 @switch(i16 %x) {
  switch i16 %x, label %d [ i16 0, label %a
                            i16 1, label %b
                            i16 2, label %c
                            i16 3, label %e
                            i16 4, label %f ]
a: ret i16 10
b: ret i16 20
c: ret i16 35
e: ret i16 40
f: ret i16 55
d: ret i16 0
}

; Function pointers and the constructor table hold the stubs.
; CHECK-LABEL: _fp:
; CHECK-NEXT:  .short _ext_fn
; CHECK-LABEL: _table:
; CHECK-NEXT:  .short _taken_local
; CHECK-NEXT:  .short _ext_fn
; CHECK:       .init_array
; CHECK-NEXT:  .p2align
; CHECK-NEXT:  .short _ctor{{$}}

; Symbols: each stub a 4-byte function in .text with the function's binding,
; each body a local function in .textf.
; SYM-DAG: 4 FUNC GLOBAL DEFAULT [[TEXT:[0-9]+]] _ext_fn{{$}}
; SYM-DAG: FUNC LOCAL DEFAULT [[TEXTF:[0-9]+]] _ext_fn.far{{$}}
; SYM-DAG: 4 FUNC LOCAL DEFAULT [[TEXT]] _taken_local{{$}}
; SYM-DAG: FUNC LOCAL DEFAULT [[TEXTF]] _local{{$}}
; SYM-DAG: 4 FUNC WEAK DEFAULT [[TEXT]] _weak_fn{{$}}
; SYM-DAG: 4 FUNC LOCAL DEFAULT [[TEXT]] _ctor{{$}}
; SYM-DAG: NOTYPE GLOBAL DEFAULT [[TEXT]] ___vector56{{$}}

; A stub is a 20-bit branch to the body; calls are 20-bit.
; OBJ-LABEL: <_ext_fn>:
; OBJ-NEXT:  ec 00 00 00 br !!0x0
; OBJ-NEXT:  R_RL78_DIR20U .textf
; OBJ-LABEL: <_ext_fn.far>:
; OBJ-NEXT:  fc 00 00 00 call !!0x0
; OBJ-NEXT:  R_RL78_DIR20U _other
