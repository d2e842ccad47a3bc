// float arithmetic, comparisons and conversions (the _COM_f* routines and the
// comparisons, built from compiler-rt's builtins), on special values too:
// every result must equal the host's for the same operations.
// REQUIRES: clang
// RUN: %run-c --host-reference %s | FileCheck %s
// A few lines of the host's output, for orientation:
// CHECK: neg 80000000 00000000 bf800000 3fc00000 c0490fdb
// CHECK: from-uint 00000000 00000000 00000000 3f800000 3f800000 3f800000 4f800000 4f800000 5f800000 5f000000 5f800000
// CHECK: series 402df855 c2880000

#define REAL float
#define REAL_BITS uint32_t
#define REAL_INF 0x7f800000u
#define REAL_NAN 0x7fc00000u
#define R(x) x##f
#include "Inputs/fp-ops.h"

int main(void) {
  run_fp_tests();
  return 0;
}
