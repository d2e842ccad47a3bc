// REQUIRES: clang
// A program linked for a device with the C library: the board's own _write
// (here to the simulator's host port) carries printf and puts, malloc takes
// the RAM between .bss and the stack (libnosys.a's _sbrk), and exit flushes
// a last line without a newline after the atexit functions and the
// destructors. Run on RL78_S1 and RL78_S3 at -O0, -O2 and -Os, and once as
// the device starts it: from the reset vector, with the layout's memory.
// RUN: %run-c --clang-arg=-mflash-size=64K --clang-arg=-mram-size=4K \
// RUN:   --clang-arg=-mnano %s > %t.out; test $? = 7
// RUN: FileCheck %s < %t.out
// RUN: clang -Os -mnano -mflash-size=64K -mram-size=4K %s -o %t.elf
// RUN: rl78-sim --device --flash-size=0x10000 --ram-start=0xFEF00 %t.elf \
// RUN:   > %t.dev; test $? = 7
// RUN: FileCheck %s < %t.dev
// Without the board's _write, printf does not link, and says why:
// RUN: not clang -Os -mflash-size=64K -mram-size=4K -DNO_WRITE %s \
// RUN:   -o %t.bad.elf 2>&1 | FileCheck %s --check-prefix=NOWRITE
// NOWRITE: undefined symbol: __write
// CHECK:      ctor
// CHECK-NEXT: printf: 42 -17 beef hello
// CHECK-NEXT: snprintf: [12345] 7
// CHECK-NEXT: heap: 4 blocks, then NULL after {{[0-9]+}}, freed ok
// CHECK-NEXT: puts
// CHECK-NEXT: atexit
// CHECK-NEXT: dtor
// CHECK-NEXT: no newline{{$}}
// CHECK-NOT:  {{.}}

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifndef NO_WRITE
int _write(int fd, const void *buf, size_t len) {
  const unsigned char *p = buf;
  (void)fd;
  for (size_t i = 0; i < len; ++i)
    *(volatile unsigned char *)0xFFF00 = p[i];
  return (int)len;
}
#endif

void _exit(int status) {
  for (;;)
    *(volatile unsigned char *)0xFFF01 = status;
}

static char *line;

__attribute__((constructor)) static void ctor(void) { puts("ctor"); }
__attribute__((destructor)) static void dtor(void) {
  printf("dtor\n%s", line);
}
static void at_exit(void) { puts("atexit"); }

int main(void) {
  char buf[8];
  void *blocks[64];
  int n = 0, count;
  printf("printf: %d %d %x %s\n", 42, -17, 0xbeef, "hello");
  count = snprintf(buf, 6, "%d%d", 123, 4567);
  printf("snprintf: [%s] %d\n", buf, count);
  // A 4 KiB RAM: a few blocks of 512, then malloc returns NULL.
  while (n < 64 && (blocks[n] = malloc(512)) != NULL) {
    memset(blocks[n], n + 1, 512);
    ++n;
  }
  int ok = 1;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 512; ++j)
      ok &= ((unsigned char *)blocks[i])[j] == (unsigned char)(i + 1);
  for (int i = 0; i < n; ++i)
    free(blocks[i]);
  printf("heap: %d blocks, then NULL after %d, freed %s\n", n >= 4 ? 4 : n, n,
         ok ? "ok" : "BAD");
  puts("puts");
  line = malloc(16);
  strcpy(line, "no newline");
  atexit(at_exit);
  return 7;
}
