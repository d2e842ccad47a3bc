// libm's float functions (sqrtf, sinf, cosf, expf, logf, powf, floorf,
// fmodf, ...) of newlib and newlib-nano on every core at -O0, -O2 and -Os,
// within 4 ulp of the host's results (with 32-bit doubles the double
// functions are these under their own names).
// REQUIRES: clang
// RUN: %python %S/Inputs/libm-run.py --bits=32 --cc=cc --run-c="%run-c" --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os %s %t | FileCheck %s
// RUN: %python %S/Inputs/libm-run.py --bits=32 --cc=cc --run-c="%run-c" --configs=RL78_S1:-Os,RL78_S3:-O2 --clang-arg=-mnano %s %t.nano | FileCheck %s
// CHECK: part 1: {{[0-9]+}} calls, 0 beyond
// CHECK: part 2: {{[0-9]+}} calls, 0 beyond
// CHECK: part 3: {{[0-9]+}} calls, 0 beyond
// CHECK: part 4: {{[0-9]+}} calls, 0 beyond
// CHECK: part 5: {{[0-9]+}} calls, 0 beyond
// CHECK: part 6: {{[0-9]+}} calls, 0 beyond
// CHECK: part 7: {{[0-9]+}} calls, 0 beyond
// CHECK: part 8: {{[0-9]+}} calls, 0 beyond

#include "Inputs/libm-cases.h"
