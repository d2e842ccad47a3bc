; Sections of their own (-function-sections, -data-sections, COMDAT) are the
; shared section's name, a '.' and the symbol name. Mergeable strings and
; constants add their ".strN.A" and ".cstN" suffixes to the name and never
; share a section with other read-only data, which the linker would
; otherwise merge as strings. Jump tables are read through near addresses,
; so a far function's table is near read-only data. The assembly gives each
; section the type, flags and group that llc's object has.
; RUN: llc -mtriple=rl78 < %s | FileCheck %s --check-prefixes=ASM,SHARED
; RUN: llc -mtriple=rl78 -function-sections -data-sections < %s \
; RUN:   | FileCheck %s --check-prefixes=ASM,UNIQUE
; RUN: llc -mtriple=rl78 -filetype=obj < %s -o %t.o
; RUN: llvm-readelf -S -g %t.o | FileCheck %s --check-prefix=SEC
; RUN: llc -mtriple=rl78 < %s | llvm-mc -triple=rl78 -filetype=obj -o %t.mc.o
; RUN: llvm-readelf -S -g %t.mc.o | FileCheck %s --check-prefix=SEC
; RUN: llc -mtriple=rl78 -function-sections -data-sections -filetype=obj \
; RUN:   < %s -o %t.unique.o
; RUN: llvm-readelf -S %t.unique.o | FileCheck %s --check-prefix=USEC

target triple = "rl78"

@str = private unnamed_addr constant [6 x i8] c"hello\00"
@tab = constant [3 x i16] [i16 104, i16 105, i16 0]
@fstr = private unnamed_addr addrspace(1) constant [6 x i8] c"hello\00"
@cstr = private unnamed_addr constant [6 x i8] c"world\00" #0
@fcstr = private unnamed_addr addrspace(1) constant [6 x i8] c"world\00" #0
@c4 = private unnamed_addr constant i32 5
@fc4 = private unnamed_addr addrspace(1) constant i32 6 #0
@p = global ptr @str
@fp = addrspace(1) global ptr addrspace(1) @fstr
@cp = global ptr @cstr
@fcp = global ptr addrspace(1) @fcstr
@c4p = global ptr @c4
@fc4p = global ptr addrspace(1) @fc4
@sb = global i8 0 #1
@fb = addrspace(1) global i16 0

$grouped = comdat any
@grouped = addrspace(1) global i16 7, comdat

define i16 @sw(i16 %x) addrspace(1) {
  switch i16 %x, label %d [ i16 0, label %a
                           i16 1, label %b
                           i16 2, label %c
                           i16 3, label %e
                           i16 4, label %f ]
a: ret i16 10
b: ret i16 11
c: ret i16 17
e: ret i16 19
f: ret i16 23
d: ret i16 0
}

attributes #0 = { "use-const-naming" }
attributes #1 = { "saddr" }

; SHARED:      .section .textf,#alloc,#execinstr
; UNIQUE:      .section .textf._sw,#alloc,#execinstr
; ASM:         _sw:
; ASM:         movw bc, #LJTI0_0
; SHARED:      .section .rodata,#alloc
; UNIQUE:      .section .rodata._sw,#alloc
; ASM-NEXT:    .p2align
; ASM-NEXT:    lJTI0_0:
; ASM:         .section .rodata.str1.1,"aMS",@progbits,1
; ASM-NEXT:    L_str:
; SHARED:      .section .rodata,#alloc
; UNIQUE:      .section .rodata._tab,#alloc
; ASM:         _tab:
; ASM:         .section .frodata.str1.1,"aMS",@progbits,1
; ASM-NEXT:    L_fstr:
; ASM:         .section .const.str1.1,"aMS",@progbits,1
; ASM-NEXT:    L_cstr:
; ASM:         .section .constf.str1.1,"aMS",@progbits,1
; ASM-NEXT:    L_fcstr:
; ASM:         .section .rodata.cst4,"aM",@progbits,4
; ASM-NEXT:    .p2align
; ASM-NEXT:    L_c4:
; ASM:         .section .constf.cst4,"aM",@progbits,4
; ASM-NEXT:    .p2align
; ASM-NEXT:    L_fc4:
; SHARED:      .data
; UNIQUE:      .section .data._p,#alloc,#write
; ASM:         _p:
; SHARED:      .section .dataf,#alloc,#write
; UNIQUE:      .section .dataf._fp,#alloc,#write
; ASM:         _fp:
; SHARED:      .section .sbss,"aw",@nobits
; UNIQUE:      .section .sbss._sb,"aw",@nobits
; ASM:         _sb:
; SHARED:      .section .bssf,"aw",@nobits
; UNIQUE:      .section .bssf._fb,"aw",@nobits
; ASM:         _fb:
; ASM:         .section .dataf._grouped,"aGw",@progbits,grouped,comdat
; ASM:         _grouped:

; SEC: .textf          PROGBITS {{.*}}  AX
; SEC: .rodata         PROGBITS {{.*}}   A
; SEC: .rodata.str1.1  PROGBITS {{.*}} 01 AMS
; SEC: .frodata.str1.1 PROGBITS {{.*}} 01 AMS
; SEC: .const.str1.1   PROGBITS {{.*}} 01 AMS
; SEC: .constf.str1.1  PROGBITS {{.*}} 01 AMS
; SEC: .rodata.cst4    PROGBITS {{.*}} 04  AM
; SEC: .constf.cst4    PROGBITS {{.*}} 04  AM
; SEC: .data           PROGBITS {{.*}}  WA
; SEC: .dataf          PROGBITS {{.*}}  WA
; SEC: .sbss           NOBITS   {{.*}}  WA
; SEC: .bssf           NOBITS   {{.*}}  WA
; SEC: .dataf._grouped PROGBITS {{.*}} WAG
; SEC: COMDAT group section {{.*}} [grouped] contains 1 sections:
; SEC: .dataf._grouped

; USEC: .textf._sw      PROGBITS {{.*}}  AX
; USEC: .rodata._sw     PROGBITS {{.*}}   A
; USEC: .rodata.str1.1  PROGBITS {{.*}} 01 AMS
; USEC: .rodata._tab    PROGBITS {{.*}}   A
; USEC: .frodata.str1.1 PROGBITS {{.*}} 01 AMS
; USEC: .const.str1.1   PROGBITS {{.*}} 01 AMS
; USEC: .constf.str1.1  PROGBITS {{.*}} 01 AMS
; USEC: .rodata.cst4    PROGBITS {{.*}} 04  AM
; USEC: .constf.cst4    PROGBITS {{.*}} 04  AM
; USEC: .data._p        PROGBITS {{.*}}  WA
; USEC: .dataf._fp      PROGBITS {{.*}}  WA
; USEC: .sbss._sb       NOBITS   {{.*}}  WA
; USEC: .bssf._fb       NOBITS   {{.*}}  WA
; USEC: .dataf._grouped PROGBITS {{.*}} WAG
