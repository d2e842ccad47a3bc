// What would throw an exception ends the program through std::abort
// (there are no exceptions; the simulator's abort ends with status 134, as
// SIGABRT would), the code before it having run: ordinary new that no heap
// can meet (after the new handler has had its turn), a recursive
// initialisation of a function-local static, a call of a pure virtual
// function during construction, std::array::at out of range, and
// std::optional::value of an empty optional.
// REQUIRES: clang
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S3:-Os --clang-arg=-DCASE=1 %s > %t.1; test $? = 134
// RUN: FileCheck --check-prefix=NEW %s < %t.1
// NEW:      before
// NEW-NEXT: handler
// NEW-NOT:  {{.}}
// RUN: %run-c --configs=RL78_S1:-Os,RL78_S3:-O0 --clang-arg=-DCASE=2 %s > %t.2; test $? = 134
// RUN: %run-c --configs=RL78_S1:-O2,RL78_S3:-Os --clang-arg=-DCASE=3 %s > %t.3; test $? = 134
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S3:-O2 --clang-arg=-DCASE=4 %s > %t.4; test $? = 134
// RUN: %run-c --configs=RL78_S1:-Os,RL78_S3:-O0 --clang-arg=-DCASE=5 %s > %t.5; test $? = 134
// RUN: FileCheck --check-prefix=OTHER %s < %t.2
// RUN: FileCheck --check-prefix=OTHER %s < %t.3
// RUN: FileCheck --check-prefix=OTHER %s < %t.4
// RUN: FileCheck --check-prefix=OTHER %s < %t.5
// OTHER:     before
// OTHER-NOT: {{.}}

#include <array>
#include <cstdio>
#include <new>
#include <optional>

static void handler() {
  std::printf("handler\n");
  std::set_new_handler(nullptr);
}

int recurse(int n);
struct Recursive {
  int v;
  explicit Recursive(int n) : v(n ? recurse(n - 1) : 0) {}
};
int recurse(int n) {
  static Recursive r(n);
  return r.v + 1;
}

struct Base {
  Base() { call(); }
  void call() { f(); }
  virtual void f() = 0;
};
struct Derived : Base {
  void f() override {}
};

static volatile unsigned index = 7;
static volatile bool empty = true;

int main() {
  std::printf("before\n");
  std::fflush(stdout);
  int result = 0;
#if CASE == 1
  std::set_new_handler(handler);
  char *p = new char[30000];
  result = p != nullptr;
#elif CASE == 2
  result = recurse(3);
#elif CASE == 3
  Derived d;
#elif CASE == 4
  std::array<int, 4> a = {1, 2, 3, 4};
  result = a.at(index);
#elif CASE == 5
  std::optional<int> o;
  if (!empty)
    o = 3;
  result = o.value();
#endif
  std::printf("after %d\n", result);
  return 0;
}
