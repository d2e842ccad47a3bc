// clang's RL78 target: predefined macros per core type and double size,
// type sizes and alignments (checked at compile time below), the data layout
// and target attributes in the IR, -m options as target features, the ELF
// header flags they reach, and an unknown core type.
// REQUIRES: clang
// RUN: clang --target=rl78 -E -dM %s -o - | FileCheck %s --check-prefixes=MACROS,S3,D32
// RUN: clang --target=rl78 -mcpu=RL78_S1 -E -dM %s -o - | FileCheck %s --check-prefixes=MACROS,S1,D32
// RUN: clang --target=rl78 -mcpu=RL78_S2 -m64bit-doubles -E -dM %s -o - | FileCheck %s --check-prefixes=MACROS,S2,D64
// RUN: clang --target=rl78 -E -dM %s -o - | FileCheck %s --check-prefix=SIGNED-CHAR
// SIGNED-CHAR-NOT: __CHAR_UNSIGNED__
// MACROS-DAG: #define __RL78__ 1
// MACROS-DAG: #define __ELF__ 1
// MACROS-DAG: #define __SIZEOF_INT__ 2
// MACROS-DAG: #define __SIZEOF_LONG__ 4
// MACROS-DAG: #define __SIZEOF_LONG_LONG__ 8
// MACROS-DAG: #define __SIZEOF_POINTER__ 2
// MACROS-DAG: #define __SIZE_TYPE__ unsigned int
// MACROS-DAG: #define __INTPTR_TYPE__ int
// MACROS-DAG: #define __far __attribute__((address_space(1)))
// MACROS-DAG: #define __near {{$}}
// MACROS-DAG: #define __USER_LABEL_PREFIX__ _
// S1-DAG: #define __RL78_S1__ 1
// S2-DAG: #define __RL78_S2__ 1
// S3-DAG: #define __RL78_S3__ 1
// D32-DAG: #define __SIZEOF_DOUBLE__ 4
// D32-DAG: #define __RL78_32BIT_DOUBLES__ 1
// D64-DAG: #define __SIZEOF_DOUBLE__ 8
// D64-DAG: #define __RL78_64BIT_DOUBLES__ 1

// The sizes and alignments must hold for both double sizes.
// RUN: clang --target=rl78 -fsyntax-only %s
// RUN: clang --target=rl78 -m64bit-doubles -fsyntax-only -DD64 %s

// RUN: clang --target=rl78 -mcpu=RL78_S2 -mfar-data -mdisable-mda -S -emit-llvm %s -o - | FileCheck %s --check-prefix=IR
// IR: target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
// IR: target triple = "rl78
// IR: define{{.*}} i16 @far_size() [[ATTRS:#[0-9]+]]
// IR: attributes [[ATTRS]] = {{{.*}}"target-cpu"="RL78_S2" "target-features"="+disable-mda,+far-data"

// Features and the core type reach the ELF header flags.
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -DD64 -c %s -o %t.o
// RUN: llvm-readelf -h %t.o | FileCheck %s --check-prefix=FLAGS
// FLAGS: Flags: 0x15D40

// RUN: not clang --target=rl78 -mcpu=RL78_S9 -c %s -o %t.o 2>&1 | FileCheck %s --check-prefix=BADCPU
// BADCPU: error: unknown target CPU 'RL78_S9'
// BADCPU-NEXT: note: valid target CPU values are: RL78_S1, RL78_S2, RL78_S3

#include <stddef.h>
#include <stdint.h>

#define CHECK_TYPE(T, Size, Align)                                             \
  _Static_assert(sizeof(T) == Size && _Alignof(T) == Align, #T)
CHECK_TYPE(char, 1, 1);
CHECK_TYPE(short, 2, 2);
CHECK_TYPE(int, 2, 2);
CHECK_TYPE(long, 4, 2);
CHECK_TYPE(long long, 8, 2);
CHECK_TYPE(float, 4, 2);
#ifdef D64
CHECK_TYPE(double, 8, 2);
CHECK_TYPE(long double, 8, 2);
#else
CHECK_TYPE(double, 4, 2);
CHECK_TYPE(long double, 4, 2);
#endif
CHECK_TYPE(void *, 2, 2);
CHECK_TYPE(void __far *, 4, 2);
CHECK_TYPE(void (*)(void), 2, 2);
CHECK_TYPE(size_t, 2, 2);
CHECK_TYPE(ptrdiff_t, 2, 2);
CHECK_TYPE(intptr_t, 2, 2);
CHECK_TYPE(wchar_t, 2, 2);
CHECK_TYPE(struct { char c; long l; }, 6, 2);
_Static_assert((char)-1 < 0, "char is signed");

int far_size(void) { return sizeof(int __far *); }
