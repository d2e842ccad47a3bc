; The printer writes a .callt0 table entry for every function called through
; CALLT and calls name the entry; an interrupt handler starts with its vector
; label (bits 1 to 7 of the "interrupt" value); a far view of a near global
; is the global's own symbol.
;
; RUN: llc -mtriple=rl78 %s -o - | FileCheck %s
; RUN: llc -mtriple=rl78 -filetype=obj %s -o %t.o
; RUN: llvm-readelf -S -s %t.o | FileCheck --check-prefix=OBJ %s
; RUN: llvm-objdump -d -r %t.o | FileCheck --check-prefix=DIS %s
; RUN: llc -mtriple=rl78 %s -o - | llvm-mc -triple=rl78 -filetype=obj -o /dev/null
; RUN: sed -e 's/"0x116"/"20"/' %s > %t.dup.ll
; RUN: not llc -mtriple=rl78 %t.dup.ll -o /dev/null 2>&1 \
; RUN:   | FileCheck --check-prefix=DUP %s
; RUN: sed -e 's/"callt"//' %s | llc -mtriple=rl78 -o - \
; RUN:   | FileCheck --check-prefix=NOCALLT %s

@g = global i16 1
@farp = global ptr addrspace(1) addrspacecast (ptr @g to ptr addrspace(1))

; CHECK:       .section .callt0,#alloc
; CHECK-NEXT:  .p2align 1
; CHECK-NEXT:  "@_tc":
; CHECK-NEXT:  .short _tc
; CHECK:       .text
define i16 @tc(i16 %a) "callt" {
  ret i16 %a
}

; CHECK-LABEL: _user:
; CHECK:       callt ["@_tc"]
define i16 @user(i16 %a) {
  %r = call i16 @tc(i16 %a)
  ret i16 %r
}

; CHECK-LABEL: _isr:
; CHECK-NEXT:  .cfi_startproc
; CHECK-NEXT:  .globl ___vector20
; CHECK-NEXT:  ___vector20:
; CHECK-NEXT:  ; %bb.0:
; CHECK-NEXT:  reti
define void @isr() "interrupt"="0x14" {
  ret void
}

; Only bit 0 set: no label.
; CHECK-LABEL: _isr1:
; CHECK-NOT:   ___vector
; CHECK:       reti
define void @isr1() "interrupt"="1" {
  ret void
}

; Bits above 7 are not part of the vector.
; CHECK-LABEL: _isr2:
; CHECK-NEXT:  .cfi_startproc
; CHECK-NEXT:  .globl ___vector22
; CHECK-NEXT:  ___vector22:
define void @isr2() "interrupt"="0x116" {
  ret void
}

; Not a number: no label either.
; CHECK-LABEL: _isr3:
; CHECK-NOT:   ___vector
; CHECK:       reti
define void @isr3() "interrupt"="fast" {
  ret void
}

; CHECK-LABEL: _farp:
; CHECK-NEXT:  .long _g

; OBJ:      .callt0 PROGBITS {{[0-9a-f]+}} {{[0-9a-f]+}} 000002 00 A
; OBJ-DAG:  LOCAL DEFAULT {{[0-9]+}} @_tc
; OBJ-DAG:  00000004 0 NOTYPE GLOBAL DEFAULT {{[0-9]+}} ___vector20

; DIS-LABEL: <_user>:
; DIS-NEXT:  61 84  callt [0x0080]
; DIS-NEXT:  R_RL78_DIR_CALLT .callt0
; DIS-LABEL: <_isr>:
; DIS-NEXT:  4: 61 fc reti

; DUP: LLVM ERROR: Redefintion

; NOCALLT-NOT: .callt0
