// REQUIRES: clang
// A program linked for a device layout, run on rl78-sim (on RL78_S1 and
// RL78_S3 at -O0, -O2 and -Os): constructors in priority order before main,
// initialised and zeroed data, near read-only data through the mirror, then
// the atexit functions (last registered first) and the destructors (the
// smaller priority last), and the status main returns.
// RUN: %run-c --clang-arg=-mflash-size=64K --clang-arg=-mram-size=4K \
// RUN:   --clang-arg=-I%S/Inputs %s > %t.out; test $? = 42
// RUN: FileCheck %s < %t.out
// CHECK:      ctor 101
// CHECK-NEXT: ctor 102
// CHECK-NEXT: ctor 200
// CHECK-NEXT: ctor default
// CHECK-NEXT: main: data 1234 bss 0 saddr 77 rodata: the mirror
// CHECK-NEXT: atexit 3
// CHECK-NEXT: atexit 2
// CHECK-NEXT: atexit 1
// CHECK-NEXT: dtor default
// CHECK-NEXT: dtor 200
// CHECK-NOT:  {{.}}

#include "hostport.h"
#include "print-num.h"

int atexit(void (*)(void));

int data = 1234;
int bss[40];
__attribute__((saddr)) unsigned char saddr_byte = 77;
const char rodata[] = "the mirror";
int order;

__attribute__((constructor)) static void c_default(void) {
  print("ctor default\n");
}
__attribute__((constructor(200))) static void c200(void) {
  print("ctor 200\n");
}
__attribute__((constructor(101))) static void c101(void) {
  print("ctor 101\n");
}
__attribute__((constructor(102))) static void c102(void) {
  print("ctor 102\n");
}
__attribute__((destructor)) static void d_default(void) {
  print("dtor default\n");
}
__attribute__((destructor(200))) static void d200(void) { print("dtor 200\n"); }

static void a1(void) { print("atexit 1\n"); }
static void a2(void) { print("atexit 2\n"); }
static void a3(void) { print("atexit 3\n"); }

int main(void) {
  int sum = 0;
  for (unsigned i = 0; i < sizeof bss / sizeof bss[0]; ++i)
    sum |= bss[i];
  print("main: data ");
  print_num(data);
  print(" bss ");
  print_num(sum);
  print(" saddr ");
  print_num(saddr_byte);
  print(" rodata: ");
  print(rodata);
  putchar('\n');
  atexit(a1);
  atexit(a2);
  atexit(a3);
  return 42;
}
