// The far code model (-mfar-code): function bodies go to .textf, here to
// three sections of it, the second and third starting with 64 KiB of padding,
// which puts this file's code below 0x10000, above 0x10000 and above 0x20000,
// while the C library, the runtime library and the start-up code stay near. Calls cross both boundaries in both directions: direct calls,
// mutual recursion, calls through function pointers held in tables (in flash
// and in RAM) and in structures, compared with each other and passed through
// variadic arguments, switches through jump tables, callbacks from the C
// library (qsort, bsearch, atexit), runtime-library arithmetic, a constructor,
// a weak function, longjmp and a break handler reached through the vector
// table. The
// results must match the host's build of the same file.
// REQUIRES: clang
// RUN: rm -rf %t && mkdir -p %t
// RUN: %run-c --host-reference --keep=%t \
// RUN:   --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os \
// RUN:   --clang-arg=-mfar-code %s | FileCheck %s
// Where the code lies: each body in its band, each address-taken or global
// function's entry stub below 0x10000.
// RUN: llvm-nm -n %t/RL78_S3-O2.elf | FileCheck %s --check-prefix=PLACE
// PLACE-DAG: {{^0000[0-9a-f]+}} T _main{{$}}
// PLACE-DAG: {{^0000[0-9a-f]+}} T _low_step{{$}}
// PLACE-DAG: {{^0000[0-9a-f]+}} t _low_step.far
// PLACE-DAG: {{^0000[0-9a-f]+}} T _mid_step{{$}}
// PLACE-DAG: {{^0001[0-9a-f]+}} t _mid_step.far
// PLACE-DAG: {{^0001[0-9a-f]+}} t _mid_find.far
// PLACE-DAG: {{^0000[0-9a-f]+}} T _high_step{{$}}
// PLACE-DAG: {{^0002[0-9a-f]+}} t _high_step.far
// PLACE-DAG: {{^0002[0-9a-f]+}} t _high_switch.far
// PLACE-DAG: {{^0002[0-9a-f]+}} t _high_ctor.far
// PLACE-DAG: {{^0002[0-9a-f]+}} t _far_brk_handler.far
// PLACE-DAG: {{^0000[0-9a-f]+}} t _cmp_desc{{$}}
// PLACE-DAG: {{^0002[0-9a-f]+}} t _cmp_desc.far
// PLACE-DAG: {{^0000[0-9a-f]+}} T _qsort{{$}}
// PLACE-DAG: {{^0000[0-9a-f]+}} T _snprintf{{$}}
// RUN: llvm-nm -n %t/RL78_S1-O0.elf | FileCheck %s --check-prefix=PLACE
// The switch above 0x20000 branches through its 4-byte jump table.
// RUN: llvm-objdump -d --disassemble-symbols=_high_switch2.far %t/RL78_S3-O2.elf | FileCheck %s --check-prefix=JT
// RUN: llvm-objdump -d --disassemble-symbols=_high_switch2.far %t/RL78_S1-O0.elf | FileCheck %s --check-prefix=JT
// JT:      <_high_switch2.far>:
// JT:      push {{ax|bc|de|hl}}
// JT-NEXT: push {{ax|bc|de|hl}}
// JT-NEXT: ret
// DWARF describes the code above 0x20000.
// RUN: clang --target=rl78 -mfar-code -g -O2 %s -o %t/debug.elf
// RUN: llvm-dwarfdump --verify %t/debug.elf | FileCheck %s --check-prefix=VERIFY
// RUN: llvm-dwarfdump --debug-info %t/debug.elf | FileCheck %s --check-prefix=DWARF
// VERIFY: No errors.
// DWARF:      DW_AT_low_pc (0x0002{{[0-9a-f]+}})
// DWARF-NEXT: DW_AT_high_pc (0x0002{{[0-9a-f]+}})

// The host's output:
// CHECK: direct 12 1012 2012 3025
// CHECK-NEXT: recursion 6765 832040
// CHECK-NEXT: table 101 1101 2102 104 1104 2105
// CHECK-NEXT: compare 1 0 1 1 0
// CHECK-NEXT: struct 8 1015 3029 111 low mid high
// CHECK-NEXT: varargs 3 15 1015 2030 1
// CHECK-NEXT: switch 11 22 33 44 55 66 77 88 99 -1 -1 11
// CHECK-NEXT: switch2 -7 1 4 9 16 25 36 49 64 81 -7
// CHECK-NEXT: qsort 9 8 7 5 3 2 1 0
// CHECK-NEXT: bsearch 4 -1
// CHECK-NEXT: arith 1524157875002274884 -12345679 27 33 4294967295
// CHECK-NEXT: snprintf [x=42 y=-7 high]
// CHECK-NEXT: ctor 77
// CHECK-NEXT: weak 31
// CHECK-NEXT: longjmp 47
// CHECK-NEXT: handler 3018
// CHECK-NEXT: done
// CHECK-NEXT: atexit 5

#include "Inputs/print.h"
#include <setjmp.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The bands of code: sections of .textf made in this order by the file's
// first lines of assembly, which are also where the padding lies.
#ifdef HOST
#define LOW
#define MID
#define HIGH
#else
#define LOW __attribute__((section(".textf.low")))
#define MID __attribute__((section(".textf.mid")))
#define HIGH __attribute__((section(".textf.high")))
__asm__(".section .textf.low,\"ax\",@progbits\n"
        ".section .textf.mid,\"ax\",@progbits\n"
        ".space 0x10000\n"
        ".section .textf.high,\"ax\",@progbits\n"
        ".space 0x10000\n"
        ".text\n");
#endif

typedef long (*step_fn)(long);
struct op {
  const char *name;
  step_fn step;
  void (*note)(void);
  int bias;
};

static int notes;
static int log_pos;
static int ctor_value;

// Below 0x10000.
long mid_step(long x);
long high_step(long x);
long high_rec(int n);
LOW long low_step(long x) { return x + 1; }
LOW static void low_note(void) { notes += 1; }
LOW long low_rec(int n) {
  return n < 2 ? n : high_rec(n - 1) + high_rec(n - 2);
}
LOW long low_chain(long x) { return high_step(mid_step(low_step(x))); }

// Above 0x10000.
MID long mid_step(long x) { return x + 1000; }
MID static void mid_note(void) { notes += 10; }
MID long mid_sum(int n, ...) {
  va_list ap;
  va_start(ap, n);
  long s = 0;
  for (int i = 0; i < n; i++) {
    step_fn f = va_arg(ap, step_fn);
    s += f(5);
  }
  va_end(ap);
  return s;
}
// Function pointers passed through ... and compared with the originals.
MID int mid_find(step_fn want, int n, ...) {
  va_list ap;
  va_start(ap, n);
  int at = -1;
  for (int i = 0; i < n; i++)
    if (va_arg(ap, step_fn) == want && at < 0)
      at = i;
  va_end(ap);
  return at;
}

// Above 0x20000.
HIGH long high_step(long x) { return x + 2000; }
HIGH static void high_note(void) { notes += 100; }
HIGH long high_rec(int n) {
  return n < 2 ? n : low_rec(n - 1) + low_rec(n - 2);
}
HIGH static long fib_high(long n) {
  return n < 2 ? n : fib_high(n - 1) + fib_high(n - 2);
}

HIGH int high_switch(int k) {
  switch (k) {
  case 0: return 11;
  case 1: return 22;
  case 2: return 33;
  case 3: return 44;
  case 4: return 55;
  case 5: return 66;
  case 6: return 77;
  case 7: return 88;
  case 8: return 99;
  default: return -1;
  }
}

// A switch whose cases call across the boundary.
HIGH long high_switch2(int k) {
  switch (k) {
  case 1: return low_step(0);
  case 2: return low_step(3);
  case 3: return mid_step(-991);
  case 4: return high_step(-1984);
  case 5: return low_step(24);
  case 6: return mid_step(-964);
  case 7: return high_step(-1951);
  case 8: return low_step(63);
  case 9: return mid_step(-919);
  default: return -7;
  }
}

HIGH static int cmp_desc(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  return (x < y) - (x > y);
}
HIGH static int cmp_asc(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  return (x > y) - (x < y);
}

HIGH static void at_exit_note(void) {
  put_str("atexit ");
  put_d(log_pos);
  nl();
}

// (volatile: a constant store would be folded into the variable.)
HIGH __attribute__((constructor)) static void high_ctor(void) {
  *(volatile int *)&ctor_value = 77;
}

HIGH __attribute__((weak)) int weak_value(int x) { return x + 30; }

static const struct op ops[3] = {{"low", low_step, low_note, 7},
                                 {"mid", mid_step, mid_note, 7},
                                 {"high", high_step, high_note, 14}};
static const step_fn flash_table[3] = {low_step, mid_step, high_step};
static step_fn ram_table[3];

// longjmp from above 0x20000 back into a function above 0x10000.
static jmp_buf jump_buffer;
HIGH static void high_jump(int v) { longjmp(jump_buffer, v); }
MID static int mid_try(int v) {
  volatile int r = 0;
  int got = setjmp(jump_buffer);
  if (got)
    return got + r;
  r = 5;
  high_jump(v);
  return -1;
}

// What the break handler does: calls in all three bands.
static volatile int handled;
HIGH static void handler_work(void) {
  handled = (int)(low_step(2) + mid_step(0) + high_step(15));
}
#ifndef HOST
HIGH __attribute__((brk_interrupt)) void far_brk_handler(void) {
  handler_work();
}
// BRK's vector is the last word of the vector table (0x7E).
__attribute__((section(".vectors"), used)) static void (*const vectors[63])(
    void) = {[62] = far_brk_handler};
static void do_brk(void) { __asm__ volatile("brk"); }
#else
static void do_brk(void) { handler_work(); }
#endif

int main(void) {
  put_str("direct");
  sp_d(low_step(11));
  sp_d(mid_step(12));
  sp_d(high_step(12));
  sp_d(low_chain(24));
  nl();

  put_str("recursion");
  sp_d(low_rec(20));
  sp_d(fib_high(30));
  nl();

  ram_table[0] = flash_table[2];
  ram_table[1] = flash_table[0];
  ram_table[2] = flash_table[1];
  put_str("table");
  for (int i = 0; i < 3; i++)
    sp_d(flash_table[i](100 + i));
  for (int i = 0; i < 3; i++)
    sp_d(ram_table[(i + 1) % 3](103 + i));
  nl();

  step_fn p = ram_table[0];
  step_fn volatile q = high_step;
  put_str("compare");
  sp_d(p == high_step);
  sp_d(p == low_step);
  sp_d(q == p);
  sp_d((uintptr_t)p == (uintptr_t)flash_table[2]);
  sp_d(ops[0].step == ops[1].step);
  nl();

  put_str("struct");
  long acc = 0;
  for (int i = 0; i < 3; i++) {
    ops[i].note();
    acc = ops[i].step(acc) + ops[i].bias;
    sp_d(acc);
  }
  sp_d(notes);
  for (int i = 0; i < 3; i++) {
    putchar(' ');
    put_str(ops[i].name);
  }
  nl();

  put_str("varargs");
  sp_d(mid_find(high_step, 3, low_step, mid_step, high_step) + 1);
  sp_d(mid_sum(2, low_step, low_step) + 3);
  sp_d(mid_sum(1, mid_step) + 10);
  sp_d(mid_sum(1, high_step) + 25);
  sp_d(mid_find(low_step, 2, mid_step, low_step));
  nl();

  put_str("switch");
  for (int k = 0; k < 11; k++)
    sp_d(high_switch(k));
  sp_d(high_switch(0));
  nl();
  put_str("switch2");
  for (int k = 0; k < 10; k++)
    sp_d(high_switch2(k));
  sp_d(high_switch2(100));
  nl();

  int v[8] = {3, 9, 1, 7, 0, 5, 8, 2};
  qsort(v, 8, sizeof v[0], cmp_desc);
  put_str("qsort");
  for (int i = 0; i < 8; i++)
    sp_d(v[i]);
  nl();
  qsort(v, 8, sizeof v[0], cmp_asc);
  int key = 5, missing = 6;
  int *hit = bsearch(&key, v, 8, sizeof v[0], cmp_asc);
  int *miss = bsearch(&missing, v, 8, sizeof v[0], cmp_asc);
  put_str("bsearch");
  sp_d(hit ? hit - v : -1);
  sp_d(miss ? miss - v : -1);
  nl();

  volatile int64_t a = 1234567890;
  volatile int32_t b = -111111111, c = 9;
  volatile uint16_t d = 12345, e = 456;
  volatile uint32_t f = 0xFFFFFFFFu;
  put_str("arith");
  sp_d(a * a - 0x1000000);
  sp_d(b / c);
  sp_d(d / e);
  sp_d(d % e);
  sp_u(f);
  nl();

  char text[32];
  snprintf(text, sizeof text, "[x=%d y=%d %s]", 42, -7, ops[2].name);
  put_str("snprintf ");
  put_str(text);
  nl();

  put_str("ctor");
  sp_d(ctor_value);
  nl();

  put_str("weak");
  sp_d(weak_value(1));
  nl();

  put_str("longjmp");
  sp_d(mid_try(42));
  nl();

  do_brk();
  put_str("handler");
  sp_d(handled);
  nl();

  log_pos = 5;
  atexit(at_exit_note);
  put_str("done");
  nl();
  return 0;
}
