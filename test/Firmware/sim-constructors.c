// REQUIRES: clang
// rl78-sim's start-up code runs the constructors of .init_array before main,
// in priority order (RL78_S1 and RL78_S3 at -O0, -O2 and -Os).
// RUN: %run-c %s | FileCheck %s
// CHECK:      ctor 101 data 7
// CHECK-NEXT: ctor 300
// CHECK-NEXT: ctor default
// CHECK-NEXT: main 3
// CHECK-NOT:  {{.}}
int putchar(int);

static void print(const char *s) {
  while (*s)
    putchar(*s++);
}

int data = 7;
volatile int count;

__attribute__((constructor)) static void late(void) {
  ++count;
  print("ctor default\n");
}
__attribute__((constructor(300))) static void middle(void) {
  ++count;
  print("ctor 300\n");
}
__attribute__((constructor(101))) static void early(void) {
  ++count;
  print("ctor 101 data ");
  putchar('0' + data);
  putchar('\n');
}

int main(void) {
  print("main ");
  putchar('0' + count);
  putchar('\n');
  return 0;
}
