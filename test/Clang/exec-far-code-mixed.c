// Objects of the two code models linked into one program, in both orders:
// the near object calls the far one's functions directly and through
// pointers (reaching their entry stubs below 0x10000), the far object calls
// the near one's with CALL !!addr20, and both compare the same function
// pointers. The far object's code lies above 0x10000 (after 64 KiB of
// padding).
// REQUIRES: clang
// RUN: rm -rf %t && mkdir -p %t
// RUN: clang --target=rl78 -O2 -c %s -o %t/near.o
// RUN: clang --target=rl78 -O2 -mfar-code -DFAR_PART -c %s -o %t/far.o
// RUN: clang --target=rl78 %t/near.o %t/far.o -o %t/near-first.elf
// RUN: clang --target=rl78 %t/far.o %t/near.o -o %t/far-first.elf
// RUN: rl78-sim %t/near-first.elf | FileCheck %s
// RUN: rl78-sim %t/far-first.elf | FileCheck %s
// RUN: llvm-nm -n %t/near-first.elf | FileCheck %s --check-prefix=PLACE
// RUN: clang --target=rl78 -mcpu=RL78_S1 -O0 -c %s -o %t/near-s1.o
// RUN: clang --target=rl78 -mcpu=RL78_S1 -O0 -mfar-code -DFAR_PART -c %s -o %t/far-s1.o
// RUN: clang --target=rl78 -mcpu=RL78_S1 %t/far-s1.o %t/near-s1.o -o %t/s1.elf
// RUN: rl78-sim -mcpu=RL78_S1 %t/s1.elf | FileCheck %s

// Worked by hand: far_twice(20) = 40, near_add3 through far_apply: 43;
// far_sum(near_add3, far_twice, 5) = 8 + 10 = 18; the near table's entries
// call far_twice(7) = 14 and near_add3(7) = 10.
// CHECK: direct 40 43
// CHECK-NEXT: apply 18 14 10
// CHECK-NEXT: same 1 1 0
// CHECK-NEXT: done

// PLACE-DAG: {{^0000[0-9a-f]+}} T _far_twice{{$}}
// PLACE-DAG: {{^0001[0-9a-f]+}} t _far_twice.far{{$}}
// PLACE-DAG: {{^0000[0-9a-f]+}} T _near_add3{{$}}

#include "Inputs/print.h"

typedef int (*int_fn)(int);
int far_twice(int x);
int far_apply(int_fn f, int x);
int far_sum(int_fn a, int_fn b, int x);
int near_add3(int x);
int_fn far_pick(int i);

#ifdef FAR_PART
__asm__(".section .textf,\"ax\",@progbits\n.space 0x10000\n.text\n");
int far_twice(int x) { return 2 * x; }
int far_apply(int_fn f, int x) { return f(x) + far_twice(0); }
int far_sum(int_fn a, int_fn b, int x) { return a(x) + b(x); }
int_fn far_pick(int i) { return i ? near_add3 : far_twice; }
#else
int near_add3(int x) { return x + 3; }
static const int_fn table[2] = {far_twice, near_add3};

int main(void) {
  put_str("direct");
  sp_d(far_twice(20));
  sp_d(far_apply(near_add3, 40));
  nl();
  put_str("apply");
  sp_d(far_sum(near_add3, far_twice, 5));
  for (int i = 0; i < 2; i++)
    sp_d(table[i](7));
  nl();
  put_str("same");
  sp_d(far_pick(0) == table[0]);
  sp_d(far_pick(1) == near_add3);
  sp_d(far_pick(1) == far_twice);
  nl();
  put_str("done");
  nl();
  return 0;
}
#endif
