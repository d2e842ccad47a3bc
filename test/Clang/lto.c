// Link-time optimisation through the driver: -flto compiles to bitcode and
// ld.lld's code generator builds the program, with the core, the
// optimisation level and the target features of the command line; a
// program of two files run on rl78-sim on RL78_S1 and RL78_S3 at -O0, -O2
// and -Os, whose cross-file calls LTO inlines; -ffunction-sections,
// -fdata-sections and --gc-sections drop what nothing uses.
// REQUIRES: clang

// RUN: clang --target=rl78 -flto -O2 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=LTO
// LTO: "-cc1" {{.*}}"-flto=full"
// LTO: ld.lld" {{.*}}"{{[^"]*}}/RL78_S3/crt0.o" "-plugin-opt=mcpu=RL78_S3" "-plugin-opt=O2" "-plugin-opt=-licm-mssa-max-acc-promotion=64" "{{[^"]*}}.o" "--start-group"
// LTO-NOT: mattr
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -mfar-code -flto -Os -### %s 2>&1 | FileCheck %s --check-prefix=LTO-S1
// LTO-S1: ld.lld" {{.*}}"-plugin-opt=mcpu=RL78_S1" "-plugin-opt=O2" "-plugin-opt=-mattr=+64bit-doubles,+far-code"
// RUN: clang --target=rl78 -mcpu=RL78_S2 -flto=thin -O0 -### %s 2>&1 | FileCheck %s --check-prefix=THIN
// THIN: "-cc1" {{.*}}"-flto=thin"
// THIN: ld.lld" {{.*}}"-plugin-opt=mcpu=RL78_S2" "-plugin-opt=O0" "-plugin-opt=thinlto"
// The link-time optimiser's limit on holding globals in registers across
// loops is the compiler's, or the one the command line gives.
// RUN: clang --target=rl78 -flto -O2 -Wl,-mllvm,-licm-mssa-max-acc-promotion=250 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=LTO-LICM
// LTO-LICM: ld.lld"
// LTO-LICM-NOT: promotion=64
// LTO-LICM: "-mllvm" "-licm-mssa-max-acc-promotion=250"
// LTO-LICM-NOT: promotion=64
// RUN: clang --target=rl78 -O2 -### %s 2>&1 | FileCheck %s --check-prefix=NOLTO
// NOLTO: ld.lld"
// NOLTO-NOT: -plugin-opt
// RUN: clang --target=rl78 -ffunction-sections -fdata-sections -Wl,--gc-sections -### %s 2>&1 | FileCheck %s --check-prefix=GC
// GC: "-cc1" {{.*}}"-ffunction-sections" "-fdata-sections"
// GC: ld.lld" {{.*}}"--gc-sections"

// RUN: rm -rf %t && split-file %s %t
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os --clang-arg=-flto --clang-arg=-I%S/Inputs --clang-arg=%t/lib.c %t/main.c | FileCheck %s --check-prefix=OUT
// RUN: %run-c --configs=RL78_S3:-O2,RL78_S3:-Os --clang-arg=-flto --clang-arg=-ffunction-sections --clang-arg=-fdata-sections --clang-arg=-Wl,--gc-sections --clang-arg=-I%S/Inputs --clang-arg=%t/lib.c %t/main.c | FileCheck %s --check-prefix=OUT
// RUN: %run-c --configs=RL78_S1:-O2,RL78_S3:-Os --clang-arg=-ffunction-sections --clang-arg=-fdata-sections --clang-arg=-Wl,--gc-sections --clang-arg=-I%S/Inputs --clang-arg=%t/lib.c %t/main.c | FileCheck %s --check-prefix=OUT
// OUT-LABEL: scale 1007 -69993 2147483647
// OUT-NEXT: table 136 tick 5
// OUT-NEXT: apply 1 -6
// OUT-NEXT: done

// Whole-program: the helpers of lib.c are inlined into main and gone, the
// unused one too.
// RUN: clang --target=rl78 -O2 -flto -I%S/Inputs -c %t/main.c -o %t/main.o
// RUN: clang --target=rl78 -O2 -flto -c %t/lib.c -o %t/lib.o
// RUN: llvm-readelf -h %t/lib.o 2>&1 | FileCheck %s --check-prefix=BITCODE
// BITCODE: bitcode files are not supported
// RUN: clang --target=rl78 -O2 -flto %t/main.o %t/lib.o -o %t/lto.elf
// RUN: llvm-nm %t/lto.elf | FileCheck %s --check-prefix=LTO-SYMS
// LTO-SYMS-NOT: scale
// LTO-SYMS-NOT: unused_helper
// LTO-SYMS: T _main
// LTO-SYMS-NOT: scale
// LTO-SYMS-NOT: unused_helper
// RUN: clang --target=rl78 -O2 -I%S/Inputs %t/main.c %t/lib.c -o %t/plain.elf
// RUN: llvm-nm %t/plain.elf | FileCheck %s --check-prefix=PLAIN-SYMS
// PLAIN-SYMS: T _scale
// PLAIN-SYMS: T _unused_helper
// RUN: clang --target=rl78 -O2 -ffunction-sections -fdata-sections -Wl,--gc-sections -I%S/Inputs %t/main.c %t/lib.c -o %t/gc.elf
// RUN: llvm-nm %t/gc.elf | FileCheck %s --check-prefix=GC-SYMS
// GC-SYMS-NOT: unused
// GC-SYMS: T _scale
// GC-SYMS-NOT: unused

// The object of the link-time code generator has the ELF flags of an object
// compiled for the same core and features.
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -Os -flto -I%S/Inputs -c %t/main.c -o %t/main-s1.o
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -Os -flto -c %t/lib.c -o %t/lib-s1.o
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -Os -flto %t/main-s1.o %t/lib-s1.o -o %t/s1.elf -Wl,--save-temps
// RUN: llvm-readelf -h %t/s1.elf.lto.o | grep Flags: > %t/s1-lto.flags
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -Os -c %t/lib.c -o %t/lib-s1-native.o
// RUN: llvm-readelf -h %t/lib-s1-native.o | grep Flags: | diff %t/s1-lto.flags -
// RUN: clang --target=rl78 -Os -c %t/lib.c -o %t/lib-s3-native.o
// RUN: llvm-readelf -h %t/lib-s3-native.o | grep Flags: > %t/s3.flags
// RUN: not diff %t/s1-lto.flags %t/s3.flags
// RUN: rl78-sim -mcpu=RL78_S1 %t/s1.elf | FileCheck %s --check-prefix=OUT

//--- lib.c
long ticks;
unsigned char table[16];

long scale(long x, int k) { return x * k + 7; }

long saturate(long x) { return x > 2147483000L ? 2147483647L : x; }

int apply(int (*f)(int), int v) { return f(v) + f(-v); }

void fill(void) {
  for (int i = 0; i < 16; i++)
    table[i] = (unsigned char)(i + 1);
}

long unused_helper(long x) { return x * 3; }
unsigned char unused_data[40] = {1};

//--- main.c
#include "print.h"

extern long ticks;
extern unsigned char table[16];
long scale(long x, int k);
long saturate(long x);
int apply(int (*f)(int), int v);
void fill(void);

static int twice_plus(int v) { return 2 * v + (v > 0 ? 4 : -3); }

int main(void) {
  put_str("scale");
  sp_d(scale(100, 10));
  sp_d(scale(-7000, 10));
  sp_d(saturate(scale(2147483, 1000)));
  put_str("\ntable");
  fill();
  int sum = 0;
  for (int i = 0; i < 16; i++)
    sum += table[i];
  sp_d(sum);
  for (int i = 0; i < 5; i++)
    ticks++;
  put_str(" tick");
  sp_d(ticks);
  put_str("\napply");
  sp_d(apply(twice_plus, 19));
  sp_d(apply(twice_plus, 0));
  put_str("\ndone\n");
  return 0;
}
