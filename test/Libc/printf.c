// printf and snprintf of newlib with 32-bit doubles: every conversion and
// flag, on every core at -O0, -O2 and -Os, against the host's C library.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c --host-reference %{configs} --clang-arg=-DREAL_IS_FLOAT --host-arg=-DREAL_IS_FLOAT %s | FileCheck %s
// newlib-nano: no floating point (unless asked for) and no long long.
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano --clang-arg=-DNO_FLOAT_IO --clang-arg=-DNO_LLONG_IO --host-arg=-DNO_FLOAT_IO --host-arg=-DNO_LLONG_IO %s | FileCheck %s --check-prefix=NANO
// CHECK: %+08.4d     [   -0042]
// CHECK: %#10.6x     [  0x00ffff]
// CHECK: %p          [0x1234]
// CHECK: %lld        [-9223372036854775808]
// CHECK: %.2f        [0.10]
// CHECK: %e          [-inf]
// CHECK: failures 0
// NANO: %-+7i|      [+32767 |]
// NANO-NOT: %lld
// NANO: failures 0

#include "Inputs/printf-cases.h"
