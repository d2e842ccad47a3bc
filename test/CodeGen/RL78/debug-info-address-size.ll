; DWARF of RL78 objects has one address size, 4 (code addresses have 20
; bits): the unit headers, the address table of DWARF 5, DW_FORM_addr and
; DW_OP_addr all use it, with 32-bit relocations, so that llvm-dwarfdump reads
; the function's and the global variable's addresses back after linking.
; RUN: llc -filetype=obj %s -o %t.o
; RUN: llvm-readelf -r %t.o | FileCheck %s --check-prefix=RELOCS
; RELOCS: Relocation section '.rela.debug_addr'
; RELOCS-NEXT: Offset
; RELOCS-NEXT: 00000008 {{.*}} R_RL78_DIR32U {{.*}} _counter + 0
; RELOCS-NEXT: 0000000c {{.*}} R_RL78_DIR32U {{.*}} .text + 0
; RUN: ld.lld %t.o -o %t.elf -e _bump --section-start=.text=0x2000 --section-start=.bss=0xfa000
; RUN: llvm-dwarfdump --debug-info --debug-addr %t.elf | FileCheck %s
; CHECK: Compile Unit: {{.*}} version = 0x0005, {{.*}} addr_size = 0x04
; CHECK: DW_TAG_variable
; CHECK: DW_AT_name ("counter")
; CHECK: DW_AT_location (DW_OP_addrx 0x0)
; CHECK: DW_TAG_subprogram
; CHECK-NEXT: DW_AT_low_pc (0x00002000)
; CHECK: DW_AT_name ("bump")
; CHECK: Address table header: {{.*}} version = 0x0005, addr_size = 0x04
; CHECK-NEXT: Addrs: [
; CHECK-NEXT: 0x000fa000
; CHECK-NEXT: 0x00002000
; RUN: llvm-dwarfdump --verify %t.elf | FileCheck %s --check-prefix=VERIFY
; VERIFY: No errors.
; The same with DWARF 4 (DW_FORM_addr and DW_OP_addr in the unit).
; RUN: sed -e 's/i32 7, !"Dwarf Version", i32 5/i32 7, !"Dwarf Version", i32 4/' %s | llc -filetype=obj -o %t4.o
; RUN: ld.lld %t4.o -o %t4.elf -e _bump --section-start=.text=0x2000 --section-start=.bss=0xfa000
; RUN: llvm-dwarfdump --debug-info %t4.elf | FileCheck %s --check-prefix=DWARF4
; DWARF4: Compile Unit: {{.*}} version = 0x0004, {{.*}} addr_size = 0x04
; DWARF4: DW_AT_location (DW_OP_addr 0xfa000)
; DWARF4: DW_AT_low_pc (0x00002000)
; RUN: llvm-dwarfdump --verify %t4.elf | FileCheck %s --check-prefix=VERIFY

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78"

@counter = dso_local global i16 0, align 2, !dbg !0

; Function Attrs: noinline nounwind optnone
define dso_local i16 @bump(i16 noundef %by) #0 !dbg !9 {
entry:
  %by.addr = alloca i16, align 2
  %old = alloca i16, align 2
  store i16 %by, ptr %by.addr, align 2
  call void @llvm.dbg.declare(metadata ptr %by.addr, metadata !13, metadata !DIExpression()), !dbg !14
  call void @llvm.dbg.declare(metadata ptr %old, metadata !15, metadata !DIExpression()), !dbg !16
  %0 = load i16, ptr @counter, align 2, !dbg !17
  store i16 %0, ptr %old, align 2, !dbg !16
  %1 = load i16, ptr %old, align 2, !dbg !18
  %2 = load i16, ptr %by.addr, align 2, !dbg !19
  %add = add nsw i16 %1, %2, !dbg !20
  store i16 %add, ptr @counter, align 2, !dbg !21
  %3 = load i16, ptr %old, align 2, !dbg !22
  ret i16 %3, !dbg !23
}

; Function Attrs: nocallback nofree nosync nounwind speculatable willreturn memory(none)
declare void @llvm.dbg.declare(metadata, metadata, metadata) #1

attributes #0 = { noinline nounwind optnone "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="RL78_S3" }
attributes #1 = { nocallback nofree nosync nounwind speculatable willreturn memory(none) }

!llvm.dbg.cu = !{!2}
!llvm.module.flags = !{!6, !7, !8}

!0 = !DIGlobalVariableExpression(var: !1, expr: !DIExpression())
!1 = distinct !DIGlobalVariable(name: "counter", scope: !2, file: !3, line: 1, type: !5, isLocal: false, isDefinition: true)
!2 = distinct !DICompileUnit(language: DW_LANG_C11, file: !3, isOptimized: false, runtimeVersion: 0, emissionKind: FullDebug, globals: !4, splitDebugInlining: false, nameTableKind: None)
!3 = !DIFile(filename: "dwarf.c", directory: "/src", checksumkind: CSK_MD5, checksum: "dadd36c958daed3eae13f07395c8678c")
!4 = !{!0}
!5 = !DIBasicType(name: "int", size: 16, encoding: DW_ATE_signed)
!6 = !{i32 7, !"Dwarf Version", i32 5}
!7 = !{i32 2, !"Debug Info Version", i32 3}
!8 = !{i32 1, !"wchar_size", i32 2}
!9 = distinct !DISubprogram(name: "bump", scope: !3, file: !3, line: 2, type: !10, scopeLine: 2, flags: DIFlagPrototyped, spFlags: DISPFlagDefinition, unit: !2, retainedNodes: !12)
!10 = !DISubroutineType(types: !11)
!11 = !{!5, !5}
!12 = !{}
!13 = !DILocalVariable(name: "by", arg: 1, scope: !9, file: !3, line: 2, type: !5)
!14 = !DILocation(line: 2, column: 14, scope: !9)
!15 = !DILocalVariable(name: "old", scope: !9, file: !3, line: 3, type: !5)
!16 = !DILocation(line: 3, column: 7, scope: !9)
!17 = !DILocation(line: 3, column: 13, scope: !9)
!18 = !DILocation(line: 4, column: 13, scope: !9)
!19 = !DILocation(line: 4, column: 19, scope: !9)
!20 = !DILocation(line: 4, column: 17, scope: !9)
!21 = !DILocation(line: 4, column: 11, scope: !9)
!22 = !DILocation(line: 5, column: 10, scope: !9)
!23 = !DILocation(line: 5, column: 3, scope: !9)
