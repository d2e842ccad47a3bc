// -g end to end: a program compiled with -g links and runs; llvm-dwarfdump
// shows its line table (the lines of work() at their addresses) and the
// variables of work() with locations that are where the running program
// keeps them (stack pointer at a check point plus the DW_OP_fbreg offset,
// compared with the addresses the program prints).
// REQUIRES: clang
// RUN: clang --target=rl78 -g -O0 %s -o %t.elf
// RUN: rl78-sim %t.elf | FileCheck %s --check-prefix=SIM
// RUN: llvm-dwarfdump --debug-line %t.elf | FileCheck %s --check-prefix=LINES
// LINES: name: "{{.*}}debug-info.c"
// RUN: llvm-dwarfdump --debug-info --name=work --show-children %t.elf | FileCheck %s --check-prefix=INFO
// RUN: %python %S/Inputs/check-variable-locations.py llvm-dwarfdump rl78-sim %t.elf work total scale label | FileCheck %s --check-prefix=LOCATIONS

// The units' address size (4: code addresses have 20 bits) holds throughout:
// the function's low_pc is its symbol's address; DWARF 4 and 5 verify.
// RUN: llvm-readelf -s %t.elf > %t.syms
// RUN: llvm-dwarfdump --debug-info --name=work %t.elf > %t.work
// RUN: cat %t.syms %t.work | FileCheck %s --check-prefix=ADDR
// ADDR: {{ }}[[ADDR:[0-9a-f]{8}]] {{.*}} FUNC GLOBAL DEFAULT {{.*}} _work
// ADDR: DW_AT_low_pc (0x[[ADDR]])
// RUN: llvm-dwarfdump --debug-info %t.elf | FileCheck %s --check-prefix=UNIT
// UNIT: Compile Unit: {{.*}} version = 0x0005, {{.*}} addr_size = 0x04
// RUN: llvm-dwarfdump --verify %t.elf | FileCheck %s --check-prefix=VERIFY
// RUN: clang --target=rl78 -g -gdwarf-4 -O2 %s -o %t4.elf
// RUN: llvm-dwarfdump --verify %t4.elf | FileCheck %s --check-prefix=VERIFY
// VERIFY: No errors.

// RUN: llvm-readelf -S %t.elf | FileCheck %s --check-prefix=SECTIONS
// SECTIONS-DAG: .debug_info
// SECTIONS-DAG: .debug_line
// SECTIONS-DAG: .debug_abbrev

int putchar(int c);

static void put_hex4(unsigned v) {
  for (int shift = 12; shift >= 0; shift -= 4)
    putchar("0123456789abcdef"[(v >> shift) & 15]);
  putchar('\n');
}

__attribute__((noinline)) int work(int n) {
  volatile int total = 0x1234;
  volatile long scale = 70000;
  volatile char label = 'w';
  for (int i = 0; i < n; ++i)
    // The loop body's line has a statement of its own:
    // LINES: 0x{{[0-9a-f]+}} [[@LINE+1]] {{[0-9]+}} 0 0 0 is_stmt
    total += i;
  *(volatile unsigned char *)0xFFF02 = 1;
  put_hex4((unsigned)&total);
  put_hex4((unsigned)&scale);
  put_hex4((unsigned)&label);
  return total + (int)(scale / 1000) + label;
}

int main(void) { return work(5) == 0x1234 + 10 + 70 + 'w' ? 0 : 1; }

// SIM: dump 1:
// INFO: DW_TAG_subprogram
// INFO: DW_AT_name ("work")
// INFO: DW_TAG_formal_parameter
// INFO: DW_AT_name ("n")
// INFO: DW_TAG_variable
// INFO: DW_AT_location (DW_OP_fbreg
// INFO: DW_AT_name ("total")
// LOCATIONS: total: sp 0x{{[0-9a-f]+}}
// LOCATIONS: scale: sp
// LOCATIONS: label: sp
