; The section of each function and global variable: by its kind, its address
; space (0 near, 1 far) and the "saddr" and "use-const-naming" attributes of
; global variables. The object llc writes and the one llvm-mc makes of llc's
; assembly must agree on every section's type and flags and on the section of
; every symbol.
; RUN: llc -mtriple=rl78 < %s | FileCheck %s --check-prefix=ASM
; RUN: llc -mtriple=rl78 -filetype=obj < %s -o %t.o
; RUN: llvm-readelf -S %t.o | FileCheck %s --check-prefix=SEC
; RUN: llvm-objdump -t %t.o | FileCheck %s --check-prefix=SYM
; RUN: llc -mtriple=rl78 < %s | llvm-mc -triple=rl78 -filetype=obj -o %t.mc.o
; RUN: llvm-readelf -S %t.mc.o | FileCheck %s --check-prefix=SEC
; RUN: llvm-objdump -t %t.mc.o | FileCheck %s --check-prefix=SYM

target triple = "rl78"

; Functions: only the address space counts, attributes are not read.
define void @near_fn() { ret void }
define void @far_fn() addrspace(1) { ret void }
define void @near_fn_attrs() #2 { ret void }
define void @far_fn_attrs() addrspace(1) #2 { ret void }

; Writable data.
@near_data = global i16 1
@far_data = addrspace(1) global i16 2
@near_bss = global i16 0
@far_bss = addrspace(1) global i16 0
@near_data_cn = global i16 3 #0
@far_bss_cn = addrspace(1) global i16 0 #0

; "saddr" overrides the address space for writable data.
@s_data = global i8 3 #1
@s_bss = global i8 0 #1
@s_far_data = addrspace(1) global i8 4 #1
@s_far_bss = addrspace(1) global i8 0 #1
@s_cn_data = global i8 5 #2
@s_cn_bss = addrspace(1) global i8 0 #2

; Read-only data: "use-const-naming" renames it, "saddr" is not looked at.
@near_ro = constant [3 x i16] [i16 1, i16 2, i16 3]
@far_ro = addrspace(1) constant [3 x i16] [i16 1, i16 2, i16 3]
@near_cn = constant [3 x i16] [i16 1, i16 2, i16 3] #0
@far_cn = addrspace(1) constant [3 x i16] [i16 1, i16 2, i16 3] #0
@near_ro_s = constant i8 3 #1
@far_ro_s = addrspace(1) constant i8 3 #1
@near_cn_s = constant i8 3 #2
@far_cn_s = addrspace(1) constant i8 3 #2

attributes #0 = { "use-const-naming" }
attributes #1 = { "saddr" }
attributes #2 = { "saddr" "use-const-naming" }

; Sections with contents use the Sun flag syntax; .bss-like ones the GNU
; syntax, which can say that they have none.
; ASM:      .text
; ASM:      _near_fn:
; ASM:      .section .textf,#alloc,#execinstr
; ASM:      _far_fn:
; ASM:      .text
; ASM:      _near_fn_attrs:
; ASM:      .section .textf,#alloc,#execinstr
; ASM:      _far_fn_attrs:
; ASM:      .section .dataf,#alloc,#write
; ASM:      .section .bss,"aw",@nobits
; ASM:      .section .bssf,"aw",@nobits
; ASM:      .section .sdata,#alloc,#write
; ASM:      .section .sbss,"aw",@nobits
; ASM:      .section .frodata,#alloc
; ASM:      .section .const,#alloc
; ASM:      .section .constf,#alloc

; SEC: .text     PROGBITS {{.*}}  AX
; SEC: .textf    PROGBITS {{.*}}  AX
; SEC: .data     PROGBITS {{.*}}  WA
; SEC: .dataf    PROGBITS {{.*}}  WA
; SEC: .bss      NOBITS   {{.*}}  WA
; SEC: .bssf     NOBITS   {{.*}}  WA
; SEC: .sdata    PROGBITS {{.*}}  WA
; SEC: .sbss     NOBITS   {{.*}}  WA
; SEC: .rodata   PROGBITS {{.*}}   A
; SEC: .frodata  PROGBITS {{.*}}   A
; SEC: .const    PROGBITS {{.*}}   A
; SEC: .constf   PROGBITS {{.*}}   A

; SYM-DAG: .text{{[[:space:]]+}}{{[0-9a-f]+}} _near_fn{{$}}
; SYM-DAG: .textf{{[[:space:]]+}}{{[0-9a-f]+}} _far_fn{{$}}
; SYM-DAG: .text{{[[:space:]]+}}{{[0-9a-f]+}} _near_fn_attrs{{$}}
; SYM-DAG: .textf{{[[:space:]]+}}{{[0-9a-f]+}} _far_fn_attrs{{$}}
; SYM-DAG: .data{{[[:space:]]+}}{{[0-9a-f]+}} _near_data{{$}}
; SYM-DAG: .dataf{{[[:space:]]+}}{{[0-9a-f]+}} _far_data{{$}}
; SYM-DAG: .bss{{[[:space:]]+}}{{[0-9a-f]+}} _near_bss{{$}}
; SYM-DAG: .bssf{{[[:space:]]+}}{{[0-9a-f]+}} _far_bss{{$}}
; SYM-DAG: .data{{[[:space:]]+}}{{[0-9a-f]+}} _near_data_cn{{$}}
; SYM-DAG: .bssf{{[[:space:]]+}}{{[0-9a-f]+}} _far_bss_cn{{$}}
; SYM-DAG: .sdata{{[[:space:]]+}}{{[0-9a-f]+}} _s_data{{$}}
; SYM-DAG: .sbss{{[[:space:]]+}}{{[0-9a-f]+}} _s_bss{{$}}
; SYM-DAG: .sdata{{[[:space:]]+}}{{[0-9a-f]+}} _s_far_data{{$}}
; SYM-DAG: .sbss{{[[:space:]]+}}{{[0-9a-f]+}} _s_far_bss{{$}}
; SYM-DAG: .sdata{{[[:space:]]+}}{{[0-9a-f]+}} _s_cn_data{{$}}
; SYM-DAG: .sbss{{[[:space:]]+}}{{[0-9a-f]+}} _s_cn_bss{{$}}
; SYM-DAG: .rodata{{[[:space:]]+}}{{[0-9a-f]+}} _near_ro{{$}}
; SYM-DAG: .frodata{{[[:space:]]+}}{{[0-9a-f]+}} _far_ro{{$}}
; SYM-DAG: .const{{[[:space:]]+}}{{[0-9a-f]+}} _near_cn{{$}}
; SYM-DAG: .constf{{[[:space:]]+}}{{[0-9a-f]+}} _far_cn{{$}}
; SYM-DAG: .rodata{{[[:space:]]+}}{{[0-9a-f]+}} _near_ro_s{{$}}
; SYM-DAG: .frodata{{[[:space:]]+}}{{[0-9a-f]+}} _far_ro_s{{$}}
; SYM-DAG: .const{{[[:space:]]+}}{{[0-9a-f]+}} _near_cn_s{{$}}
; SYM-DAG: .constf{{[[:space:]]+}}{{[0-9a-f]+}} _far_cn_s{{$}}
