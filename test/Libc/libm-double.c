// libm's double functions with -m64bit-doubles (sqrt, sin, cos, exp, log,
// pow, floor, fmod, ...) on every core, within 4 ulp of the host's results.
// REQUIRES: clang
// RUN: %python %S/Inputs/libm-run.py --bits=64 --cc=cc --run-c="%run-c" --configs=RL78_S1:-Os,RL78_S2:-O2,RL78_S3:-O0 --clang-arg=-m64bit-doubles %s %t | FileCheck %s
// RUN: %python %S/Inputs/libm-run.py --bits=64 --cc=cc --run-c="%run-c" --configs=RL78_S3:-Os --clang-arg=-m64bit-doubles --clang-arg=-mnano %s %t.nano | FileCheck %s
// CHECK: part 1: {{[0-9]+}} calls, 0 beyond
// CHECK: part 2: {{[0-9]+}} calls, 0 beyond
// CHECK: part 3: {{[0-9]+}} calls, 0 beyond
// CHECK: part 4: {{[0-9]+}} calls, 0 beyond
// CHECK: part 5: {{[0-9]+}} calls, 0 beyond
// CHECK: part 6: {{[0-9]+}} calls, 0 beyond
// CHECK: part 7: {{[0-9]+}} calls, 0 beyond
// CHECK: part 8: {{[0-9]+}} calls, 0 beyond

#include "Inputs/libm-cases.h"
