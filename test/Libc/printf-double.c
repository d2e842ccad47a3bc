// printf's floating-point conversions at double precision
// (-m64bit-doubles) on every core, against the host's, with newlib-nano's
// printf and its floating point (-Wl,-u,__printf_float); the other
// conversions are printf.c's. The full library's printf with 64-bit
// doubles (about 70 KiB with the double routines) does not fit the 64 KiB
// of near code; both use the same dtoa for the digits.
// REQUIRES: clang
// RUN: %run-c --host-reference --configs=RL78_S1:-O0,RL78_S1:-Os,RL78_S2:-O2,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os --clang-arg=-m64bit-doubles --clang-arg=-mnano --clang-arg=-Wl,-u,__printf_float --clang-arg=-DONLY_REALS --host-arg=-DONLY_REALS %s | FileCheck %s
// CHECK: %.17g       [0.10000000000000001]
// CHECK: %.20e       [4.94065645841246544177e-324]
// CHECK: failures 0

#include "Inputs/printf-cases.h"
