// A program of 700 small functions, about 100 KiB of code at -O2 and 160 KiB
// at -O0, called in turn through a table of function pointers and directly.
// The far code model (-mfar-code) links and runs it, with the C and runtime
// libraries near; the near model's link stops with a message that names the
// option, for the simulator's layout and for a device's.
// REQUIRES: clang
// RUN: rm -rf %t && mkdir -p %t
// RUN: %run-c --host-reference --keep=%t \
// RUN:   --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S3:-O0,RL78_S3:-O2 \
// RUN:   --clang-arg=-mfar-code %s | FileCheck %s
// RUN: llvm-nm -n %t/RL78_S3-O2.elf | FileCheck %s --check-prefix=PLACE
// RUN: not clang --target=rl78 -O2 %s -o %t/near.elf 2>&1 | FileCheck %s --check-prefix=NEAR
// RUN: clang --target=rl78 -O2 -mfar-code -mflash-size=256K -mram-size=8K -DDEVICE %s -o %t/device.elf
// RUN: llvm-nm -n %t/device.elf | FileCheck %s --check-prefix=PLACE
// RUN: not clang --target=rl78 -O2 -mflash-size=256K -mram-size=8K -DDEVICE %s -o %t/near-device.elf 2>&1 | FileCheck %s --check-prefix=NEAR-DEVICE

// The host's output:
// CHECK: hash 353c8f0b

// PLACE: {{^0000[0-9a-f]+}} T _f100{{$}}
// PLACE: {{^0000[0-9a-f]+}} T _f799{{$}}
// PLACE: {{^0001[0-9a-f]+}} t _f700.far{{$}}
// PLACE: {{^0001[0-9a-f]+}} t _f799.far{{$}}

// NEAR: error: near code (.text) does not fit below 0x10000: compile the code with -mfar-code
// NEAR-DEVICE: error: section '.text' will not fit in region 'FLASH_NEAR'

#include <stdint.h>
#include "Inputs/print.h"

#ifdef DEVICE
// A device has no host port: the link only needs the hook.
int _write(int fd, const char *p, int n) { return n; }
#endif

#define F(n)                                                                   \
  uint32_t f##n(uint32_t x) {                                                  \
    uint32_t s = (x ^ n##u) + (x >> 3) + (uint32_t)(uint16_t)x * (n##u & 0xFFFFu);       \
    return s ^ (s << 2) ^ (uint32_t)(n % 13) << 16;                            \
  }
#define F10(n) F(n##0) F(n##1) F(n##2) F(n##3) F(n##4) F(n##5) F(n##6) F(n##7) F(n##8) F(n##9)
#define F100(n) F10(n##0) F10(n##1) F10(n##2) F10(n##3) F10(n##4) F10(n##5) F10(n##6) F10(n##7) F10(n##8) F10(n##9)
F100(1) F100(2) F100(3) F100(4) F100(5) F100(6) F100(7)

#define R(n) &f##n,
#define R10(n) R(n##0) R(n##1) R(n##2) R(n##3) R(n##4) R(n##5) R(n##6) R(n##7) R(n##8) R(n##9)
#define R100(n) R10(n##0) R10(n##1) R10(n##2) R10(n##3) R10(n##4) R10(n##5) R10(n##6) R10(n##7) R10(n##8) R10(n##9)
static uint32_t (*const table[700])(uint32_t) = {R100(1) R100(2) R100(3) R100(4) R100(5) R100(6) R100(7)};

int main(void) {
  uint32_t h = 1;
  for (int i = 0; i < 700; i++)
    h = table[i](h + i);
  h += f100(1) + f799(2) + f444(h);
  put_str("hash ");
  put_hex(h, 8);
  nl();
  return 0;
}
