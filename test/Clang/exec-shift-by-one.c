// 32- and 64-bit shifts by one (left, logical and arithmetic right), which
// move a bit between 16-bit halves through the carry, on RL78_S1, RL78_S2
// and RL78_S3 at -O0, -O2 and -Os, against the host's results: values with
// the carried bit set and clear, each half's top and bottom bit, all ones;
// shifts in a chain, in a loop and in a bitwise CRC-32 and LFSR, and shifts
// whose result feeds a compare and the carry of an addition.
// REQUIRES: clang
// RUN: %run-c --host-reference --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O2,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os %s | FileCheck %s

#include "Inputs/print.h"
#include <stdint.h>

static volatile uint32_t values[] = {
    0u,          1u,          0x8000u,     0xffffu,     0x10000u,
    0x18000u,    0x7fffffffu, 0x80000000u, 0xc0000001u, 0xffffffffu,
    0x12345678u, 0xfffe0001u, 0x00017fffu, 0x5555aaaau};
static volatile uint64_t wide[] = {0u, 1u, 0x80000000u, 0x8000000000000000u,
                                   0x0000000180008000u, 0xffffffffffffffffu,
                                   0x123456789abcdef1u};

__attribute__((noinline)) static uint32_t shl1(uint32_t x) { return x << 1; }
__attribute__((noinline)) static uint32_t lsr1(uint32_t x) { return x >> 1; }
__attribute__((noinline)) static int32_t asr1(int32_t x) { return x >> 1; }

static uint32_t crc32(const char *p) {
  uint32_t crc = 0xffffffffu;
  while (*p) {
    crc ^= (uint8_t)*p++;
    for (uint8_t i = 0; i < 8; i++)
      crc = (crc >> 1) ^ (0xedb88320u & -(crc & 1));
  }
  return ~crc;
}

static uint32_t lfsr(uint32_t s, uint16_t n) {
  while (n--)
    s = (s << 1) | ((s >> 31) ^ (s >> 21) ^ (s >> 1) ^ s) & 1;
  return s;
}

int main(void) {
  // Worked out by hand: the bit that crosses the halves, both ways.
  // CHECK: 0000ffff 0001fffe 00007fff 00007fff
  // CHECK: 00018000 00030000 0000c000 0000c000
  // CHECK: 80000000 00000000 40000000 c0000000
  // CHECK: ffffffff fffffffe 7fffffff ffffffff
  for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) {
    uint32_t x = values[i];
    put_hex(x, 8);
    putchar(' ');
    put_hex(x << 1, 8);
    putchar(' ');
    put_hex(x >> 1, 8);
    putchar(' ');
    put_hex((uint32_t)((int32_t)x >> 1), 8);
    putchar(' ');
    put_hex(shl1(x) ^ lsr1(x) ^ (uint32_t)asr1((int32_t)x), 8);
    putchar(' ');
    put_hex(shl1(lsr1(x)) + (uint32_t)asr1(asr1((int32_t)x)), 8);
    sp_d(x << 1 > x);
    sp_d((int32_t)x >> 1 < 0);
    sp_u((uint64_t)(x >> 1) + (x << 1));
    nl();
  }
  for (unsigned i = 0; i < sizeof wide / sizeof wide[0]; i++) {
    uint64_t x = wide[i];
    put_hex(x << 1, 16);
    putchar(' ');
    put_hex(x >> 1, 16);
    putchar(' ');
    put_hex((uint64_t)((int64_t)x >> 1), 16);
    nl();
  }
  // CHECK: 0000000300010000 00000000c0004000 00000000c0004000
  uint32_t x = values[10];
  for (uint8_t i = 0; i < 40; i++)
    x = (x << 1) ^ (x >> 1) ^ i;
  put_hex(x, 8);
  nl();
  // CHECK: crc cbf43926
  put_str("crc ");
  put_hex(crc32("123456789"), 8);
  nl();
  put_str("lfsr ");
  put_hex(lfsr(values[10], 1000), 8);
  nl();
  return 0;
}
