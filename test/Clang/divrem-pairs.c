// Unsigned division and remainder by the same divisor: on RL78_S3, whose
// divider gives both at once, they stay a pair (one DIVWU or DIVHU, no
// multiplication of the quotient); on the other cores the remainder is made
// from the quotient, as one runtime call is cheaper than two. Every core and
// level prints what the host build prints.
// REQUIRES: clang
// RUN: clang --target=rl78 -mcpu=RL78_S3 -O2 -S -emit-llvm %s -o - | FileCheck %s --check-prefix=IR-S3
// RUN: clang --target=rl78 -mcpu=RL78_S1 -O2 -S -emit-llvm %s -o - | FileCheck %s --check-prefix=IR-S1
// RUN: clang --target=rl78 -mcpu=RL78_S3 -O2 -S %s -o - | FileCheck %s --check-prefix=ASM-S3
// RUN: %run-c --host-reference --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S2:-O2,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os %s | FileCheck %s --check-prefix=OUT

#ifdef HOST
#include <stdio.h>
#else
int putchar(int c);
#endif
#include <stdint.h>

// IR-S3-LABEL: define {{.*}} @digits32(
// IR-S3-DAG:   udiv i32 %{{.*}}, 10
// IR-S3-DAG:   urem i32 %{{.*}}, 10
// IR-S3-NOT:   mul
// IR-S3:       ret
// IR-S1-LABEL: define {{.*}} @digits32(
// IR-S1:       udiv i32 %{{.*}}, 10
// IR-S1:       mul i32 %{{.*}}, 10
// IR-S1:       sub i32
// ASM-S3-LABEL: _digits32:
// ASM-S3:       divwu
// ASM-S3-NOT:   divwu
// ASM-S3-NOT:   call
// ASM-S3:       .Lfunc_end
__attribute__((noinline)) uint8_t digits32(uint32_t u, char *buf) {
  uint8_t n = 0;
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  return n;
}

// IR-S3-LABEL: define {{.*}} @divmod16(
// IR-S3-DAG:   udiv i16 %{{[^,]+}}, %{{.+}}
// IR-S3-DAG:   urem i16 %{{[^,]+}}, %{{.+}}
// IR-S3-NOT:   mul
// IR-S3:       ret
// ASM-S3-LABEL: _divmod16:
// ASM-S3:       divhu
// ASM-S3-NOT:   divhu
// ASM-S3-NOT:   mulhu
// ASM-S3:       .Lfunc_end
__attribute__((noinline)) uint16_t divmod16(uint16_t a, uint16_t b,
                                            uint16_t *r) {
  uint16_t q = a / b;
  *r = a % b;
  return q;
}

// IR-S3-LABEL: define {{.*}} @divmod32(
// IR-S3-DAG:   udiv i32 %{{[^,]+}}, %{{.+}}
// IR-S3-DAG:   urem i32 %{{[^,]+}}, %{{.+}}
// IR-S3-NOT:   mul
// IR-S3:       ret
__attribute__((noinline)) uint32_t divmod32(uint32_t a, uint32_t b,
                                            uint32_t *r) {
  uint32_t q = a / b;
  *r = a % b;
  return q;
}

static void put_u32(uint32_t v) {
  char buf[12];
  uint8_t n = digits32(v, buf);
  while (n)
    putchar(buf[--n]);
  putchar(' ');
}

static const uint32_t values[] = {0,          1,          9,
                                  10,         65535,      65536,
                                  99999,      4294967295, 2147483648,
                                  1234567890, 305419896};
static const uint16_t words[] = {0, 1, 2, 3, 7, 10, 255, 256, 32767, 32768,
                                 65535};

int main(void) {
  // OUT: 0 1 9 10 65535 65536 99999 4294967295 2147483648 1234567890 305419896
  for (uint8_t i = 0; i < sizeof values / sizeof values[0]; i++)
    put_u32(values[i]);
  putchar('\n');
  // OUT-NEXT: {{^}}65535 0 32767 1 21845 0 9362 1 6553 5 257 0{{ $}}
  for (uint8_t i = 0; i < sizeof words / sizeof words[0]; i++)
    for (uint8_t j = 1; j < sizeof words / sizeof words[0]; j++) {
      uint16_t r, q = divmod16(words[i], words[j], &r);
      if (i == 10 && j < 7) {
        put_u32(q);
        put_u32(r);
      }
      uint32_t r32, q32 = divmod32(values[i], words[j], &r32);
      if (q32 * words[j] + r32 != values[i] || r32 >= words[j])
        putchar('!');
    }
  putchar('\n');
  return 0;
}
