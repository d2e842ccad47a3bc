// The heap of the simulator's memory map exhausted: the nothrow forms of
// new return null pointers (arrays of objects without constructing any),
// and the freed blocks serve as many requests again.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s
// RUN: %run-c --configs=RL78_S1:-O2,RL78_S3:-O0 --clang-arg=-mnano %s | FileCheck %s
// CHECK:      exhausted 1 again 1
// CHECK-NEXT: array null 1 constructed 0
// CHECK-NEXT: done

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

int main() {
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
  std::printf("done\n");
  return 0;
}
