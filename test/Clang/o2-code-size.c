// Where -O2 keeps its code small: a helper whose body is a chain of selects
// (an unrolled bit loop) is called, not inlined, at each of its uses, as
// each select costs a branch around moves; a helper of one select is still
// inlined.
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.ll -Rpass='loop-unroll|inline' 2>&1 | FileCheck %s --check-prefix=REMARK --implicit-check-not="'crc8' inlined"
// RUN: FileCheck %s --check-prefix=IR < %t.ll
// Without the rule the helper is inlined.
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.off.ll -mllvm -rl78-inline-select-penalty=0 -Rpass='loop-unroll|inline' 2>&1 | FileCheck %s --check-prefix=OFF
// RUN: FileCheck %s --check-prefix=IR-OFF < %t.off.ll

// REMARK-DAG: completely unrolled loop with 8 iterations
// REMARK-DAG: 'clamp' inlined into 'frame'

// OFF-DAG: 'crc8' inlined into 'frame'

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
