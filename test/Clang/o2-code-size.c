// Where -O2 keeps its code small: a helper whose body is a chain of selects
// (an unrolled bit loop) is called, not inlined, at each of its uses, as
// each select costs a branch around moves; a helper of one select is still
// inlined. A loop of main that is not inside another loop runs once and is
// not unrolled, while the same loop in another function, and a loop nested
// in one of main's, are.
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.ll -Rpass='loop-unroll|inline' 2>&1 | FileCheck %s --check-prefix=REMARK --implicit-check-not="'crc8' inlined"
// RUN: FileCheck %s --check-prefix=IR < %t.ll
// Without the two rules the helper is inlined and main's loops unrolled.
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.off.ll -mllvm -rl78-inline-select-penalty=0 -mllvm -rl78-restrict-run-once-unrolling=0 -Rpass='loop-unroll|inline' 2>&1 | FileCheck %s --check-prefix=OFF
// RUN: FileCheck %s --check-prefix=IR-OFF < %t.off.ll

// REMARK-DAG: completely unrolled loop with 8 iterations
// REMARK-DAG: 'clamp' inlined into 'frame'
// REMARK-DAG: completely unrolled loop with 6 iterations
// REMARK-NOT: completely unrolled loop with 4 iterations

// OFF-DAG: 'crc8' inlined into 'frame'
// OFF-DAG: completely unrolled loop with 4 iterations

static unsigned char crc8(unsigned char crc, unsigned char b) {
  crc ^= b;
  for (unsigned char i = 0; i < 8; i++)
    crc = (crc & 0x80) ? (unsigned char)(crc << 1) ^ 0x07
                       : (unsigned char)(crc << 1);
  return crc;
}

static unsigned char clamp(unsigned char v) { return v > 100 ? 100 : v; }

// IR-LABEL: define {{.*}} @frame(
// IR-COUNT-4: call {{.*}} @crc8(
// IR-NOT:     call {{.*}} @clamp(
// IR:         ret i8
// IR-OFF-LABEL: define {{.*}} @frame(
// IR-OFF-NOT:   call {{.*}} @crc8(
// IR-OFF:       ret i8
unsigned char frame(unsigned char a, unsigned char b, unsigned char c) {
  unsigned char x = crc8(0, a);
  x = crc8(x, b);
  x = crc8(x, c);
  return crc8(x, clamp(a)) + clamp(b) + clamp(c);
}

unsigned char buf[8], grid[24];
short src[8];

// IR-LABEL: define {{.*}} @scale(
// IR-COUNT-8: mul i8 {{.*}}, 7
// IR-NOT:      br
// IR:          ret void
void scale(void) {
  for (unsigned char i = 0; i < sizeof buf; i++)
    buf[i] = (unsigned char)(src[i] * 7);
}

// Each of main's two outer loops stays a loop around one copy of its body;
// the inner loop of six is unrolled.
// IR-LABEL: define {{.*}} @main(
// IR:       mul i8 {{.*}}, 7
// IR-NOT:   mul i8 {{.*}}, 7
// IR:       br i1
// IR-COUNT-6: mul i8 {{.*}}, 5
// IR-NOT:   mul i8
// IR:       br i1
// IR:       ret i16
// IR-OFF-LABEL: define {{.*}} @main(
// IR-OFF-COUNT-8: mul i8 {{.*}}, 7
// IR-OFF-NOT:      br
// IR-OFF:          ret i16
int main(void) {
  for (unsigned char i = 0; i < sizeof buf; i++)
    buf[i] = (unsigned char)(src[i] * 7);
  for (unsigned char i = 0; i < 4; i++)
    for (unsigned char j = 0; j < 6; j++)
      grid[i * 6 + j] ^= (unsigned char)(src[j] * 5);
  return buf[3] + grid[5];
}
