/* Bit manipulation of a telemetry packer: population count, parity, bit
   reversal, Gray code, leading-zero count, packing of fields of 1..16 bits
   into a byte stream and unpacking them again, and a 64-bit event mask. */
#include "io.h"

/* Exercises bit-twiddling helpers on a pseudo-random sequence and prints their accumulated
   results. It then writes fields of varying width with put_bits and reads them back with get_bits.
   Both move the same cursor, bitpos, so it has to be rewound between writing and reading, and the
   widths must be repeated in the same order. A 64-bit mask is built and counted last. */
static uint8_t popcount16(uint16_t v) {
  uint8_t n = 0;
  while (v) {
    /* Clears the lowest set bit, so the loop runs once per set bit. */
    v &= v - 1;
    n++;
  }
  return n;
}

static uint8_t parity8(uint8_t v) {
  v ^= v >> 4;
  v ^= v >> 2;
  v ^= v >> 1;
  return v & 1;
}

static uint8_t reverse8(uint8_t v) {
  v = (uint8_t)((v & 0xf0) >> 4 | (v & 0x0f) << 4);
  v = (uint8_t)((v & 0xcc) >> 2 | (v & 0x33) << 2);
  v = (uint8_t)((v & 0xaa) >> 1 | (v & 0x55) << 1);
  return v;
}

static inline uint16_t gray(uint16_t v) { return v ^ (v >> 1); }

/* Each bit becomes the XOR of all Gray bits at or above it: 7 turns into 6 after the shift by 2,
   then 5. */
static uint16_t ungray(uint16_t g) {
  g ^= g >> 8;
  g ^= g >> 4;
  g ^= g >> 2;
  g ^= g >> 1;
  return g;
}

static uint8_t clz16(uint16_t v) {
  uint8_t n = 0;
  /* Without this exit the loop below would never see bit 15 set. */
  if (!v)
    return 16;
  while (!(v & 0x8000)) {
    v <<= 1;
    n++;
  }
  return n;
}

static uint8_t packed[48];
static uint16_t bitpos;

/* Writes the low n bits, highest first. Zero bits are cleared explicitly, so old contents of
   packed do not matter. */
static void put_bits(uint16_t v, uint8_t n) {
  while (n--) {
    uint16_t byte = bitpos >> 3;
    uint8_t mask = 0x80 >> (bitpos & 7);
    if ((v >> n) & 1)
      packed[byte] |= mask;
    else
      packed[byte] &= (uint8_t)~mask;
    bitpos++;
  }
}

static uint16_t get_bits(uint8_t n) {
  uint16_t v = 0;
  while (n--) {
    v = (uint16_t)(v << 1) | ((packed[bitpos >> 3] >> (7 - (bitpos & 7))) & 1);
    bitpos++;
  }
  return v;
}

static const uint8_t widths[] = {1, 3, 5, 7, 12, 16, 2, 9, 4, 11, 6, 8};

int main(void) {
  uint16_t x = 0x1234, pc = 0, par = 0, rev = 0, gsum = 0, clz = 0;
  for (uint16_t i = 0; i < 200; i++) {
    x = (uint16_t)(x * 25173u + 13849u);
    pc += popcount16(x);
    /* Rotates par left by one and mixes the new parity into bit 0. */
    par = (uint16_t)(par << 1) ^ parity8((uint8_t)x) ^ (par >> 15);
    rev += reverse8((uint8_t)(x >> 8));
    uint16_t g = gray(x);
    if (ungray(g) != x)
      gsum += 1000;
    gsum += g & 0xff;
    clz += clz16(x >> (i & 15));
  }
  put_str("bits ");
  put_dec(pc);
  putchar(' ');
  put_hex(par, 4);
  putchar(' ');
  put_dec(rev);
  putchar(' ');
  put_dec(gsum);
  putchar(' ');
  put_dec(clz);
  put_nl();
  uint16_t vals[24];
  uint16_t s = 0xbeef;
  bitpos = 0;
  for (uint8_t i = 0; i < 24; i++) {
    s = (uint16_t)(s * 75u + 74u);
    uint8_t w = widths[i % sizeof widths];
    /* Width 16 is handled apart because 1u << 16 is undefined where int has 16 bits. */
    vals[i] = w == 16 ? s : s & ((1u << w) - 1);
    put_bits(vals[i], w);
  }
  uint16_t used = bitpos;
  bitpos = 0;
  uint8_t ok = 1;
  for (uint8_t i = 0; i < 24; i++)
    if (get_bits(widths[i % sizeof widths]) != vals[i])
      ok = 0;
  put_str("pack ");
  put_dec(used);
  putchar(' ');
  put_dec(ok);
  putchar(' ');
  for (uint8_t i = 0; i < 8; i++)
    put_hex(packed[i], 2);
  put_nl();
  uint64_t events = 0;
  /* The positions advance by 15 modulo 64, an odd step, so the 22 bits set are distinct. */
  for (uint8_t i = 0; i < 64; i += 3)
    events |= (uint64_t)1 << ((i * 5) & 63);
  events ^= events >> 7;
  uint8_t n = 0;
  for (uint64_t e = events; e; e &= e - 1)
    n++;
  put_str("events ");
  put_hex((uint32_t)(events >> 32), 8);
  put_hex((uint32_t)events, 8);
  putchar(' ');
  put_dec(n);
  put_nl();
  return 0;
}
