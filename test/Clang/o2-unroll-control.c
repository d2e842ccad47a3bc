// Full unrolling at -O2 beyond the threshold takes what folds in the
// unrolled copies besides the loop's own control: a bit-banged transfer
// through volatile registers, where only the counter, compare and branch
// fold, stays a loop, while a loop whose shift by the counter and indexing
// fold into constants is unrolled.
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o %t.ll -Rpass=loop-unroll 2>&1 | FileCheck %s --check-prefix=REMARK
// RUN: FileCheck %s --check-prefix=IR < %t.ll
// Counting the control as folding, the transfer is unrolled too.
// RUN: clang --target=rl78 -O2 -S -emit-llvm %s -o /dev/null -mllvm -rl78-unroll-control-cost=0 -Rpass=loop-unroll 2>&1 | FileCheck %s --check-prefix=OFF

// REMARK-NOT: remark
// REMARK:     o2-unroll-control.c:[[#@LINE+32]]:{{.*}} completely unrolled loop with 8 iterations
// REMARK-NOT: remark

// OFF-DAG: o2-unroll-control.c:[[#@LINE+9]]:{{.*}} completely unrolled loop with 8 iterations
// OFF-DAG: o2-unroll-control.c:[[#@LINE+28]]:{{.*}} completely unrolled loop with 8 iterations

volatile unsigned char PORT, PIN;

// IR-LABEL: define {{.*}} @shift_out(
// IR:       br i1
unsigned char shift_out(unsigned char out) {
  unsigned char in = 0;
  for (unsigned char i = 0; i < 8; i++) {
    PORT = out & 0x80 ? PORT | 2 : PORT & ~2;
    out <<= 1;
    PORT |= 1;
    in = (unsigned char)(in << 1) | (PIN & 1);
    PORT &= ~1;
    PIN = 0;
    PORT ^= 4;
    PORT ^= 8;
    PORT ^= 16;
  }
  return in;
}

unsigned short hold[8];

// IR-LABEL: define {{.*}} @keys(
// IR-NOT:   shl i16 1,
// IR:       ret void
void keys(unsigned char toggled, unsigned char state) {
  for (unsigned char k = 0; k < 8; k++) {
    unsigned char bit = 1u << k;
    if (toggled & bit)
      hold[k] = 0;
    else if (state & bit)
      hold[k]++;
  }
}
