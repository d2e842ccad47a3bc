; Read-only data that needs relocations at load time (only with
; -relocation-model=pic) goes to .data.rel.ro, or to .sdata with "saddr":
; it has contents, so it cannot go to .sbss, which is only cleared.
; Thread-local variables keep their own .tdata and .tbss sections whatever
; their attributes, so that no ordinary variable shares a section carrying
; the TLS flag (its address would become a TLS offset) and no thread-local
; variable loses that flag.
; RUN: llc -mtriple=rl78 -filetype=obj < %s -o %t.o
; RUN: llvm-readelf -S %t.o | FileCheck %s --check-prefixes=SEC,STATIC
; RUN: llvm-objdump -t %t.o | FileCheck %s --check-prefixes=SYM,SYM-STATIC
; RUN: llc -mtriple=rl78 -relocation-model=pic -filetype=obj < %s -o %t.pic.o
; RUN: llvm-readelf -S %t.pic.o | FileCheck %s --check-prefixes=SEC,PIC
; RUN: llvm-objdump -t %t.pic.o | FileCheck %s --check-prefixes=SYM,SYM-PIC
; RUN: llc -mtriple=rl78 -relocation-model=pic < %s \
; RUN:   | llvm-mc -triple=rl78 -filetype=obj -o %t.mc.o
; RUN: llvm-readelf -S %t.mc.o | FileCheck %s --check-prefixes=SEC,PIC

target triple = "rl78"

@x = global i16 5
@tls_data = thread_local global i16 7
@tls_bss = thread_local global i16 0
@tls_saddr = thread_local global i16 7 #0
@relro = constant ptr @x
@relro_saddr = constant ptr @x #0
@saddr = global i16 1 #0
@saddr_far = addrspace(1) global i16 0 #0

attributes #0 = { "saddr" }

; SEC:    .data         PROGBITS {{.*}}  WA
; SEC:    .tdata        PROGBITS {{.*}} WAT
; SEC:    .tbss         NOBITS   {{.*}} WAT
; STATIC: .rodata       PROGBITS {{.*}}   A
; PIC:    .data.rel.ro  PROGBITS {{.*}}  WA
; SEC:    .sdata        PROGBITS {{.*}}  WA
; SEC:    .sbss         NOBITS   {{.*}}  WA

; SYM-DAG:        .data{{[[:space:]]+}}{{[0-9a-f]+}} _x{{$}}
; SYM-DAG:        .tdata{{[[:space:]]+}}{{[0-9a-f]+}} _tls_data{{$}}
; SYM-DAG:        .tbss{{[[:space:]]+}}{{[0-9a-f]+}} _tls_bss{{$}}
; SYM-DAG:        .tdata{{[[:space:]]+}}{{[0-9a-f]+}} _tls_saddr{{$}}
; SYM-STATIC-DAG: .rodata{{[[:space:]]+}}{{[0-9a-f]+}} _relro{{$}}
; SYM-STATIC-DAG: .rodata{{[[:space:]]+}}{{[0-9a-f]+}} _relro_saddr{{$}}
; SYM-PIC-DAG:    .data.rel.ro{{[[:space:]]+}}{{[0-9a-f]+}} _relro{{$}}
; SYM-PIC-DAG:    .sdata{{[[:space:]]+}}{{[0-9a-f]+}} _relro_saddr{{$}}
; SYM-DAG:        .sdata{{[[:space:]]+}}{{[0-9a-f]+}} _saddr{{$}}
; SYM-DAG:        .sbss{{[[:space:]]+}}{{[0-9a-f]+}} _saddr_far{{$}}
