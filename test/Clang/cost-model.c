// What the RL78 cost model makes of loops, conditions and calls at -O2 and
// -Os, seen in clang's optimised IR and remarks: loops unrolled completely
// when the unrolled code is small, not when they call functions or at -Os;
// a 32-bit remainder behind the branch that needs it at -O2 on every core;
// a helper that divides 32-bit values called, not inlined, at each of its
// uses; a small arithmetic helper inlined at -O2 and at -Os, where its
// inlined copies take less code than its calls.
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.o2.ll -Rpass=loop-unroll 2>&1 | FileCheck %s --check-prefix=UNROLL
// RUN: clang --target=rl78 -Os -S -emit-llvm %s -o %t.os.ll -Rpass=loop-unroll 2>&1 | FileCheck %s --allow-empty --check-prefix=NO-UNROLL
// RUN: clang --target=rl78 -Oz -S -emit-llvm %s -o /dev/null -Rpass=loop-unroll 2>&1 | FileCheck %s --allow-empty --check-prefix=NO-UNROLL
// RUN: FileCheck %s --check-prefixes=IR,IR-O2 < %t.o2.ll
// RUN: FileCheck %s --check-prefixes=IR,IR-OS < %t.os.ll
// RUN: clang --target=rl78 -mcpu=RL78_S1 -O2 -S -emit-llvm %s -o - | FileCheck %s --check-prefixes=IR,IR-S1
// RUN: clang --target=rl78 -mcpu=RL78_S2 -O2 -S -emit-llvm %s -o - | FileCheck %s --check-prefixes=IR,IR-S1

// Without the target's costs the division is speculated, put_dec inlined
// four times and print_pairs unrolled.
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o - -mllvm -rl78-generic-costs -mllvm -rl78-inline-threshold-reduction=0 -mllvm -rl78-unroll-call-divisor=1 -Rpass=loop-unroll 2>&1 | FileCheck %s --check-prefix=GENERIC
// GENERIC: cost-model.c:[[#@LINE+22]]:{{.*}}completely unrolled loop with 8 iterations
// GENERIC-LABEL: define {{.*}} @keys(
// GENERIC: urem i32
// GENERIC-LABEL: define {{.*}} @use(
// GENERIC-NOT: call {{.*}} @put_dec

// UNROLL: cost-model.c:[[#@LINE+9]]:{{.*}}completely unrolled loop with 8 iterations
// UNROLL-NOT: remark
// NO-UNROLL-NOT: remark

int putchar(int c);

// Eight shifts and exclusive ors: unrolled at -O2.
unsigned short crc_bits(unsigned short crc, unsigned char b) {
  crc ^= (unsigned short)b << 8;
  for (unsigned char i = 0; i < 8; i++)
    crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
  return crc;
}

// Sixteen calls: the loop stays.
void print_pairs(const char *s) {
  for (unsigned char i = 0; i < 8; i++) {
    putchar(s[i]);
    putchar(' ');
  }
}

// IR-LABEL: define {{.*}} @keys(
// IR-O2:      br i1
// IR-O2:      br i1
// IR-O2:      urem i16 {{.*}}, 3
// IR-OS:      urem i32 {{.*}}, 3
// IR-S1:      br i1
// IR-S1:      br i1
// IR-S1:      urem
unsigned char keys(unsigned long t) {
  unsigned char k = 0;
  if (t >= 1400 && t < 1405 && (t % 3) == 0)
    k |= 4;
  return k;
}

static void put_dec(long v) {
  char buf[12];
  int n = 0;
  unsigned long u = v < 0 ? -(unsigned long)v : (unsigned long)v;
  if (v < 0)
    putchar('-');
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n)
    putchar(buf[--n]);
}

static int scale(int a, int b) { return a * b + (a >> 2) - b * 3 + (a ^ b) * 5; }

// IR-LABEL: define {{.*}} @use(
// IR-COUNT-4: call {{.*}} @put_dec(
// IR-NOT:    call {{.*}} @scale(
int use(long a, long b, long c, int x, int y) {
  put_dec(a);
  put_dec(b);
  put_dec(c);
  put_dec(a + b);
  return scale(x, y) + scale(y, x) + scale(x, 7);
}
