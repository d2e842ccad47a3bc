// Loops whose shift amount is the induction variable (masks 1 << k walked
// over a byte, a word and a long, right shifts of a value by the counter,
// steps of one and two bits, a start other than zero, a count not known
// when compiling, an inner loop restarting with each outer iteration) and
// bit-serial CRC steps that choose on the sign of the value (x & 0x80 or
// x & 0x8000 selecting an XOR, an OR or an ADD of a constant, either way
// round). Run on RL78_S1 and RL78_S3 at -O0, -O2 and -Os; every run prints
// what the host's build of this file prints.
// REQUIRES: clang
// RUN: %run-c --host-reference %s | FileCheck %s
// CHECK:      bits8 0 1 2 5 8 1 4
// CHECK-NEXT: bits16 0 1 2 5 8 1 4 1 2 16 5
// CHECK-NEXT: bits32 0 1 16 31 4 32
// CHECK-NEXT: shr 8000 ffff c6e1 0000 aaab fff8 ffe5 084f f7fb
// CHECK-NEXT: step2 55 aa 08 80 00 04
// CHECK-NEXT: from 8 1 1 11 3 3
// CHECK-NEXT: nested 0 0 1 3 6 10 15 21 28 36 44
// CHECK-NEXT: crc8 f4 be 00 f3 89
// CHECK-NEXT: crc16 29b1 ffff f33f 7078
// CHECK-NEXT: sel 2c00 90a1 00 e3 05fe 0001 0fd5 04cf 3fff
// CHECK-NOT:  {{.}}

#include "Inputs/print.h"

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;
typedef short s16;

// The number of bits set, one mask per bit.
__attribute__((noinline)) static u8 bits8(u8 v) {
  u8 n = 0;
  for (u8 k = 0; k < 8; k++) {
    u8 bit = 1u << k;
    if (v & bit)
      n++;
  }
  return n;
}

__attribute__((noinline)) static u8 bits16(u16 v) {
  u8 n = 0;
  for (u8 k = 0; k < 16; k++)
    if (v & (1u << k))
      n++;
  return n;
}

__attribute__((noinline)) static u8 bits32(u32 v) {
  u8 n = 0;
  for (u8 k = 0; k < 32; k++)
    if (v & (1ul << k))
      n++;
  return n;
}

// Sums of v shifted right by every count below n: logical and arithmetic.
__attribute__((noinline)) static u16 shr_sum(u16 v, u8 n) {
  u16 s = 0;
  for (u8 k = 0; k < n; k++)
    s ^= v >> k;
  return s;
}

__attribute__((noinline)) static u16 sar_sum(s16 v, u8 n) {
  u16 s = 0;
  for (u8 k = 0; k < n; k++)
    s += (u16)(s16)(v >> k);
  return s;
}

// Every other bit, from bit `first` up.
__attribute__((noinline)) static u8 step2(u8 v, u8 first) {
  u8 r = 0;
  for (u8 k = first; k < 8; k += 2)
    r |= v & (1u << k);
  return r;
}

// The bits from `first` to the top, counted while a table is written.
static u8 seen[16];
__attribute__((noinline)) static u8 from(u16 v, u8 first) {
  u8 n = 0;
  for (u8 k = first; k < 16; k++) {
    seen[k] = (v & (1u << k)) != 0;
    n += seen[k];
  }
  return n;
}

// An inner loop whose mask starts again at each outer iteration.
__attribute__((noinline)) static u16 nested(u8 rows) {
  u16 t = 0;
  for (u8 i = 0; i < rows; i++)
    for (u8 k = 0; k < i; k++)
      if ((0xffu >> (7 - k % 8)) & (1u << k))
        t++;
  return t;
}

__attribute__((noinline)) static u8 crc8(const u8 *p, u8 n) {
  u8 crc = 0;
  while (n--) {
    crc ^= *p++;
    for (u8 i = 0; i < 8; i++)
      crc = (crc & 0x80) ? (u8)(crc << 1) ^ 0x07 : (u8)(crc << 1);
  }
  return crc;
}

__attribute__((noinline)) static u16 crc16(const u8 *p, u8 n) {
  u16 crc = 0xffff;
  while (n--) {
    crc ^= (u16)*p++ << 8;
    for (u8 i = 0; i < 8; i++)
      crc = (crc & 0x8000) ? (u16)(crc << 1) ^ 0x1021 : (u16)(crc << 1);
  }
  return crc;
}

// Selections on the sign bit, the constant on either side, XOR, OR, ADD.
__attribute__((noinline)) static u8 sel_xor_pos(u8 x) {
  return (x & 0x80) ? (u8)(x << 1) : (u8)((x << 1) ^ 0x1d);
}
__attribute__((noinline)) static u8 sel_or(u8 x, u8 y) {
  return (x & 0x80) ? (u8)(y | 0x41) : y;
}
__attribute__((noinline)) static u8 sel_add(u8 x, u8 y) {
  return (x & 0x80) ? y : (u8)(y + 0x31);
}
__attribute__((noinline)) static u16 sel16_add(s16 x, u16 y) {
  return x < 0 ? (u16)(y + 0x3f5) : y;
}
__attribute__((noinline)) static u16 sel16_xor(s16 x, u16 y) {
  return x >= 0 ? (u16)(y ^ 0xfd4) : y;
}
__attribute__((noinline)) static u8 sel_word_to_byte(u16 x, u8 y) {
  return (x & 0x8000) ? (u8)(y ^ 0xc3) : y;
}

static volatile u16 vol[8] = {0, 1, 2, 5, 0xff, 0x80, 0xa5, 0x8001};

static void hex(u32 v, int digits) {
  putchar(' ');
  put_hex(v, digits);
}

int main(void) {
  static const u8 v8[] = {0x00, 0x01, 0x03, 0x1f, 0xff, 0x80, 0xa5};
  static const u16 v16[] = {0x0000, 0x0001, 0x0003, 0x001f, 0x00ff, 0x0080,
                            0x00a5, 0x0100, 0x8001, 0xffff, 0x1234};
  static const u32 v32[] = {0, 0x80000000ul, 0x0000fffful, 0x7ffffffful,
                            0x01010101ul, 0xfffffffful};
  put_str("bits8");
  for (u8 i = 0; i < sizeof v8; i++)
    sp_d(bits8(v8[i]));
  put_str("\nbits16");
  for (u8 i = 0; i < sizeof v16 / sizeof v16[0]; i++)
    sp_d(bits16(v16[i]));
  put_str("\nbits32");
  for (u8 i = 0; i < sizeof v32 / sizeof v32[0]; i++)
    sp_d(bits32(v32[i]));
  put_str("\nshr");
  hex(shr_sum(0x8000, 1), 4);
  hex(shr_sum(0x8000, 16), 4);
  hex(shr_sum(0xa5c3, 9), 4);
  hex(shr_sum(0x1234, (u8)vol[0]), 4);
  hex(shr_sum(0xffff, (u8)vol[4] & 15), 4);
  hex(sar_sum(-8, 1), 4);
  hex(sar_sum(-8, 16), 4);
  hex(sar_sum((s16)0x8421, 12), 4);
  hex(sar_sum(0x7fff, (u8)vol[3]), 4);
  put_str("\nstep2");
  hex(step2(0xff, 0), 2);
  hex(step2(0xff, 1), 2);
  hex(step2(0x5c, 3), 2);
  hex(step2(0xff, 7), 2);
  hex(step2(0xff, 8), 2);
  hex(step2(0xa7, (u8)vol[2]), 2);
  put_str("\nfrom");
  sp_d(from(0xff00, 0));
  sp_d(from(0x8003, 14));
  sp_d(from(0x8003, 15));
  sp_d(from(0xffff, (u8)vol[3]));
  sp_d(from(0x0007, (u8)vol[0]));
  sp_d(seen[0] + seen[1] + seen[2] + seen[3] + seen[15]);
  put_str("\nnested");
  for (u8 r = 0; r <= 10; r++)
    sp_d(nested(r));
  put_str("\ncrc8");
  static const u8 msg[] = "123456789";
  static const u8 esc[] = {0x7e, 0x7d, 0x7f, 0x00, 0xff, 0x80};
  hex(crc8(msg, 9), 2);
  hex(crc8(esc, 6), 2);
  hex(crc8(esc, 0), 2);
  hex(crc8(esc + 4, 1), 2);
  hex(crc8(esc + 5, 1), 2);
  put_str("\ncrc16");
  hex(crc16(msg, 9), 4);
  hex(crc16(msg, 0), 4);
  hex(crc16(esc, 6), 4);
  hex(crc16(esc + 5, 1), 4);
  put_str("\nsel");
  u16 acc = 0;
  for (u16 x = 0; x < 256; x++) {
    acc = (u16)(acc * 3 + sel_xor_pos((u8)x));
    acc ^= sel_or((u8)x, (u8)(x * 7));
    acc += sel_add((u8)x, (u8)(x + 1));
    acc += sel_word_to_byte((u16)(x << 8), (u8)x);
  }
  hex(acc, 4);
  u16 acc16 = 0;
  for (u16 i = 0; i < 64; i++) {
    s16 x = (s16)(i * 0x0421u);
    acc16 = (u16)(acc16 * 5 + sel16_add(x, i));
    acc16 ^= sel16_xor(x, (u16)(i * 3));
  }
  hex(acc16, 4);
  hex(sel_xor_pos(0x80), 2);
  hex(sel_xor_pos(0x7f), 2);
  hex(sel16_add(-1, 0x209), 4);
  hex(sel16_add(0x7fff, 1), 4);
  hex(sel16_xor(0, 1), 4);
  hex(sel16_xor(-32768, 0x4cf), 4);
  hex(sel16_xor((s16)vol[7], 0x3fff), 4);
  putchar('\n');
  return 0;
}
