// The heap of the simulator's memory map exhausted: the nothrow forms of
// new return null pointers (arrays of objects without constructing any),
// the freed blocks serve as many requests again; ordinary new that cannot
// be met ends the program through std::abort (no exceptions; the
// simulator's abort ends with status 134, as SIGABRT would), after the
// new handler has had its turn.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s
// CHECK:      exhausted 1 again 1
// CHECK-NEXT: array null 1 constructed 0
// CHECK-NEXT: done
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S3:-Os --clang-arg=-DORDINARY %s > %t.out; test $? = 134
// RUN: FileCheck --check-prefix=ORDINARY %s < %t.out
// ORDINARY:     before
// ORDINARY-NEXT: handler
// ORDINARY-NOT: {{.}}

#include <cstdio>
#include <new>

static int constructed = 0;
struct Big {
  char bytes[1000];
  Big() { ++constructed; }
};

static void *blocks[256];

static int fill() {
  int n = 0;
  while (n < 256 && (blocks[n] = ::operator new(256, std::nothrow)))
    ++n;
  return n;
}

static void handler() {
  std::printf("handler\n");
  std::set_new_handler(nullptr);
}

int main() {
#ifdef ORDINARY
  std::printf("before\n");
  std::fflush(stdout);
  std::set_new_handler(handler);
  char *p = new char[30000];
  std::printf("after %p\n", (void *)p);
#else
  int n = fill();
  for (int i = 0; i < n; ++i)
    ::operator delete(blocks[i]);
  int m = fill();
  for (int i = 0; i < m; ++i)
    ::operator delete(blocks[i]);
  // The simulator's RAM holds a few dozen such blocks.
  std::printf("exhausted %d again %d\n", n > 10 && n < 256, n == m);
  Big *big = new (std::nothrow) Big[40];
  std::printf("array null %d constructed %d\n", big == nullptr, constructed);
#endif
  std::printf("done\n");
  return 0;
}
