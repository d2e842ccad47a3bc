// REQUIRES: clang
// Near read-only data of a device layout lies where the mirror shows it:
// from 0x02000 with mirror source 0, from 0x12000 with mirror source 1
// (-mmirror-source-1: the start-up code sets PMC.MAA), and after the data
// flash when that reaches past 0xF2000. The program reads it through near
// pointers (a string, a table, a pointer table) and far data besides.
// RUN: %run-c --clang-arg=-mflash-size=64K --clang-arg=-mram-size=4K \
// RUN:   --clang-arg=-I%S/Inputs %s | FileCheck %s
// RUN: %run-c --configs=RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os \
// RUN:   --clang-arg=-mmirror-source-1 --clang-arg=-mflash-size=128K \
// RUN:   --clang-arg=-mram-size=4K --clang-arg=-I%S/Inputs %s | FileCheck %s
// RUN: %run-c --clang-arg=-mflash-size=64K --clang-arg=-mram-size=4K \
// RUN:   --clang-arg=-mdata-flash-size=8K --clang-arg=-I%S/Inputs %s \
// RUN:   | FileCheck %s
// CHECK: near: read-only data 3+1+4+1+5+9=23 pi e far 1000
// CHECK-NOT: {{.}}
//
// RUN: rm -rf %t && mkdir -p %t
// RUN: clang -mflash-size=64K -mram-size=4K -I%S/Inputs %s -o %t/maa0.elf
// RUN: llvm-readelf -S %t/maa0.elf | FileCheck %s --check-prefix=MAA0
// MAA0: .rodata PROGBITS 00002000
// RUN: clang -mmirror-source-1 -mflash-size=128K -mram-size=4K -I%S/Inputs \
// RUN:   %s -o %t/maa1.elf
// RUN: llvm-readelf -S %t/maa1.elf | FileCheck %s --check-prefix=MAA1
// MAA1: .rodata PROGBITS 00012000
// RUN: clang -mflash-size=64K -mram-size=4K -mdata-flash-size=8K \
// RUN:   -I%S/Inputs %s -o %t/df.elf
// RUN: llvm-readelf -S %t/df.elf | FileCheck %s --check-prefix=DF
// DF: .rodata PROGBITS 00003000

#include "hostport.h"
#include "print-num.h"

const char text[] = "read-only data";
const unsigned char digits[] = {3, 1, 4, 1, 5, 9};
const char *const names[] = {"pi", "e"};
const __far int far_value = 1000;

int main(void) {
  unsigned sum = 0;
  print("near: ");
  print(text);
  putchar(' ');
  for (unsigned i = 0; i < sizeof digits; ++i) {
    if (i)
      putchar('+');
    print_num(digits[i]);
    sum += digits[i];
  }
  putchar('=');
  print_num(sum);
  for (unsigned i = 0; i < 2; ++i) {
    putchar(' ');
    print(names[i]);
  }
  print(" far ");
  print_num(far_value);
  putchar('\n');
  return 0;
}
