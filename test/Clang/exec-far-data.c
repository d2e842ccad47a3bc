// __far data in flash, placed above the first 64 KiB (segment, that is ES,
// 1): tables read through far pointers with constant and variable indices,
// among them a 40,000-byte table read at offsets beyond a byte (the
// es:word[BC] form) and stepped through; far pointers compared, subtracted,
// passed and returned; near data reached through far pointers (near to far
// conversions). A far object lies within one 64 KiB segment: indexing
// changes the low 16 bits of its address.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s
// The far tables are placed in the far read-only section.
// RUN: clang --target=rl78 -O2 -c %s -o %t.o
// RUN: llvm-readelf -s %t.o | FileCheck %s --check-prefix=SYMS
// SYMS-DAG: {{[0-9]+}} OBJECT GLOBAL DEFAULT {{[0-9]+}} _table
// RUN: llvm-objdump -t %t.o | FileCheck %s --check-prefix=SECTIONS
// SECTIONS-DAG: .frodata {{.*}} _table
// SECTIONS-DAG: .frodata {{.*}} _message

#include "Inputs/print.h"

const int __far table[6] = {1, -2, 300, -32768, 32767, 12345};
const char __far message[] = "from far flash";
// Aligned to 64 KiB: the far read-only data of this file starts at 0x10000
// (segment 1) and this table at 0x20000 (segment 2), the table after it
// behind it.
// (200 rows of 200 bytes: clang checks the designators of a single array of
// more than 32767 elements against a bound it takes for negative.)
__attribute__((aligned(0x10000))) const unsigned char __far
    big[200][200] = {[0][0] = 11, [0][255 / 200] = 0, [199][199] = 22};
const long __far high_table[3] = {-1000000L, 2000000L, 0x12345678L};

char near_ram[4] = {'n', 'e', 'a', 'r'};

__attribute__((noinline)) static long sum_far(const int __far *p, int n) {
  long s = 0;
  while (n--)
    s += *p++;
  return s;
}

__attribute__((noinline)) static const char __far *
find(const char __far *s, char c) {
  for (; *s; ++s)
    if (*s == c)
      return s;
  return 0;
}

__attribute__((noinline)) static unsigned long
address_of(const volatile void __far *p) {
  return (unsigned long)p;
}

int main(void) {
  // CHECK: table 12643 -32768 12345 1
  put_str("table");
  sp_d(sum_far(table, 6));
  sp_d(table[3]);
  sp_d(*(table + 5));
  sp_u(address_of(table) >> 16);
  nl();

  // CHECK-NEXT: message from far flash 5 far
  put_str("message ");
  for (const char __far *p = message; *p; ++p)
    putchar(*p);
  const char __far *f = find(message, 'f');
  f = find(f + 1, 'f');
  sp_d(f - message);
  putchar(' ');
  for (int i = 0; i < 3; ++i)
    putchar(f[i]);
  nl();

  // CHECK-NEXT: high 2 -1000000 2000000 12345678
  put_str("high");
  sp_u(address_of(high_table) >> 16);
  sp_d(high_table[0]);
  sp_d(high_table[1]);
  putchar(' ');
  put_hex(high_table[2], 8);
  nl();

  // The big table: its ends at constant offsets, then every byte.
  // CHECK-NEXT: big 2 2 11 22 33
  const unsigned char __far *a = &big[0][0];
  unsigned long sum = 0;
  for (unsigned i = 0; i < 40000u; ++i)
    sum += a[i];
  put_str("big");
  sp_u(address_of(a) >> 16);
  sp_u(address_of(a + 39999) >> 16);
  sp_u(a[0]);
  sp_u(a[39999]);
  sp_u(sum);
  nl();

  // Near objects through far pointers: the conversion puts them at
  // 0xFxxxx, where near addresses point.
  // CHECK-NEXT: near near 15 1
  const char __far *n = (const char __far *)near_ram;
  put_str("near ");
  for (int i = 0; i < 4; ++i)
    putchar(n[i]);
  sp_u(address_of(n) >> 16);
  sp_d((char *)n == near_ram);
  nl();
  return 0;
}
