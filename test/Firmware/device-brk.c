// REQUIRES: clang
// BRK reaches the brk_interrupt handler named for slot 0x7E through the
// vector table of a device program, and returns after it; without that
// handler it reaches the default handler, which stops in HALT (rl78-sim
// ends the run there with status 125). Run on RL78_S1 and RL78_S3 at -O0,
// -O2 and -Os.
// RUN: %run-c --clang-arg=-DHANDLER --clang-arg=-mflash-size=64K \
// RUN:   --clang-arg=-mram-size=4K --clang-arg=-I%S/Inputs %s > %t.out; \
// RUN:   test $? = 2
// RUN: FileCheck %s --check-prefix=HANDLER < %t.out
// HANDLER:      before
// HANDLER-NEXT: brk handler 1
// HANDLER-NEXT: after
// HANDLER-NEXT: brk handler 2
// HANDLER-NOT:  {{.}}
// RUN: %run-c --clang-arg=-mflash-size=64K --clang-arg=-mram-size=4K \
// RUN:   --clang-arg=-I%S/Inputs %s > %t.default 2>&1; test $? = 125
// RUN: FileCheck %s --check-prefix=DEFAULT < %t.default
// DEFAULT:     before
// DEFAULT-NOT: after
#include "hostport.h"
#include <rl78-device.h>

volatile int hits;

#ifdef HANDLER
RL78_BRK_INTERRUPT {
  ++hits;
  print("brk handler ");
  putchar('0' + hits);
  putchar('\n');
}
#endif

int main(void) {
  print("before\n");
  __builtin_rl78_brk();
  print("after\n");
  __builtin_rl78_brk();
  return hits;
}
