// With -m64bit-doubles: double arithmetic, comparisons and conversions (the
// _COM_d* routines, built from compiler-rt's builtins), and conversions
// between float and double: every result must equal the host's.
// REQUIRES: clang
// RUN: %run-c --host-reference --clang-arg=-m64bit-doubles %s | FileCheck %s
// A few lines of the host's output, for orientation:
// CHECK: series 4005bf0a8b14576a c051000000000000
// CHECK: widen 0000000000000000 8000000000000000 3ff8000000000000 47efffffe0000000 36a0000000000000 3fb99999a0000000 c170000000000000
// CHECK: narrow 3dcccccd 7f800000 80000000 7f800000 3f800000 00000002 c0f80000

#if !defined(HOST) && !defined(__RL78_64BIT_DOUBLES__)
#error "double is not 64 bits wide"
#endif

#define REAL double
#define REAL_BITS uint64_t
#define REAL_INF 0x7ff0000000000000ull
#define REAL_NAN 0x7ff8000000000000ull
#define R(x) x
#include "Inputs/fp-ops.h"

static volatile float floats[] = {0.0f, -0.0f, 1.5f, 3.4028235e38f, 1e-45f,
                                  0.1f, -16777217.0f};
static volatile double doubles[] = {0.1,    1e300, -1e-300, 3.4028235677973366e38,
                                    1.00000005960464478, 2.5e-45, -7.75};

int main(void) {
  run_fp_tests();
  put_str("widen");
  for (unsigned i = 0; i < sizeof(floats) / sizeof(floats[0]); ++i)
    put_real((double)floats[i]);
  nl();
  put_str("narrow");
  for (unsigned i = 0; i < sizeof(doubles) / sizeof(doubles[0]); ++i) {
    float f = (float)doubles[i];
    putchar(' ');
    put_hex(*(volatile uint32_t *)&f, 8);
  }
  nl();
  return 0;
}
