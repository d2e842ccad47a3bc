// Objects with static storage duration: global objects with constructors
// in two files, each file's in the order of definition, all before main;
// their destructors after main returns, in the reverse order of
// construction, still able to print; function-local statics constructed
// once, on the first call that reaches them (also through recursion and
// from a constructor of a global), and destroyed at exit before the
// globals constructed before them. Every configuration must print what the
// host's build prints.
// REQUIRES: clang
// RUN: %run-c --host-reference --clang-arg=%S/Inputs/statics-second.cpp --host-arg=%S/Inputs/statics-second.cpp %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S1:-Os,RL78_S3:-O2 --clang-arg=-mnano --clang-arg=%S/Inputs/statics-second.cpp --host-arg=%S/Inputs/statics-second.cpp %s | FileCheck %s
// CHECK:      main: first=1 second=1 third=1 b1=1 b2=1 order=123
// CHECK-NEXT: local ctor 5
// CHECK-NEXT: counter 1 2 3
// CHECK-NEXT: local ctor 7
// CHECK-NEXT: depth 6
// CHECK-NEXT: table 0 1 4 9 16
// CHECK-NEXT: main ends
// CHECK-NEXT: local dtor 7
// CHECK-NEXT: local dtor 5
// CHECK:      global dtor 3
// CHECK-NEXT: global dtor 2
// CHECK-NEXT: global dtor 1
// CHECK-NOT:  {{.}}

#include "Inputs/statics.h"
#include <cstdio>

int order = 0;
int constructedBefore(int id) {
  order = order * 10 + id;
  return 1;
}

// This file's globals, constructed in order.
Global first(1);
Global second(2);
Global third(3);

Global::Global(int id) : id(id), ok(constructedBefore(id)) {}
Global::~Global() { std::printf("global dtor %d\n", id); }

struct Local {
  int id;
  explicit Local(int id) : id(id) { std::printf("local ctor %d\n", id); }
  ~Local() { std::printf("local dtor %d\n", id); }
};

static int counter() {
  static Local l(5);
  static int calls = 0;
  return ++calls + 0 * l.id;
}

static int depth(int n) {
  // The initialiser runs on the first call only, though depth recurses.
  static Local l(n + 7);
  return n == 0 ? 0 : 1 + depth(n - 1) + 0 * l.id;
}

static const int *squares() {
  // A constant initialiser needs no guard; a computed one does.
  static int table[5] = {0, 1, 4, 9, 16};
  return table;
}

int main() {
  std::printf("main: first=%d second=%d third=%d b1=%d b2=%d order=%d\n",
              first.ok, second.ok, third.ok, secondFileValue(0),
              secondFileValue(1), order);
  int a = counter(), b = counter(), c = counter();
  std::printf("counter %d %d %d\n", a, b, c);
  std::printf("depth %d\n", depth(0) + depth(6));
  const int *t = squares();
  std::printf("table %d %d %d %d %d\n", t[0], t[1], t[2], t[3], t[4]);
  std::printf("main ends\n");
  return 0;
}
