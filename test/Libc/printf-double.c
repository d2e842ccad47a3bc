// printf and snprintf of newlib with -m64bit-doubles: the floating-point
// conversions at double precision, on every core, against the host's.
// REQUIRES: clang
// RUN: %run-c --host-reference --configs=RL78_S1:-O0,RL78_S1:-Os,RL78_S2:-O2,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os --clang-arg=-m64bit-doubles %s | FileCheck %s
// CHECK: %.17g       [0.10000000000000001]
// CHECK: %.20e       [4.94065645841246544177e-324]
// CHECK: failures 0

#include "Inputs/printf-cases.h"
