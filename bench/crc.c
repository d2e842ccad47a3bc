/* CRC-16/CCITT-FALSE bit by bit and with a 16-entry nibble table, CRC-32
   (IEEE, reflected) bit by bit, and a Fletcher-16 and an 8-bit XOR checksum,
   over a block of firmware-like data. */
#include "io.h"

/* Computes several checksums over a short test string and a generated block, and prints them in
   hex. The two CRC-16 routines reach the same value by different routes, so their paired output
   lines should agree. Callers pass a length of 9 for this string, which leaves out its terminating
   zero. */
static const uint8_t msg[] = "123456789";
static uint8_t block[200];

static uint16_t crc16_bitwise(const uint8_t *p, uint16_t n) {
  uint16_t crc = 0xffff;
  while (n--) {
    crc ^= (uint16_t)*p++ << 8;
    for (uint8_t i = 0; i < 8; i++)
      crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
  }
  return crc;
}

/* Entry k is what four bitwise steps make of k << 12. */
static const uint16_t nibble_table[16] = {
    0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50a5, 0x60c6, 0x70e7,
    0x8108, 0x9129, 0xa14a, 0xb16b, 0xc18c, 0xd1ad, 0xe1ce, 0xf1ef};

static uint16_t crc16_nibble(const uint8_t *p, uint16_t n) {
  uint16_t crc = 0xffff;
  while (n--) {
    uint8_t b = *p++;
    /* High nibble first. For '1' (0x31) the index is 15 ^ 3 = 12 and crc becomes 0x3e7c; the low
       nibble then gives 0xc782. */
    crc = (crc << 4) ^ nibble_table[(crc >> 12) ^ (b >> 4)];
    crc = (crc << 4) ^ nibble_table[(crc >> 12) ^ (b & 15)];
  }
  return crc;
}

static uint32_t crc32_bitwise(const uint8_t *p, uint16_t n) {
  uint32_t crc = 0xffffffffu;
  while (n--) {
    crc ^= *p++;
    for (uint8_t i = 0; i < 8; i++)
      crc = (crc >> 1) ^ (0xedb88320u & -(crc & 1));
  }
  return ~crc;
}

/* Reducing at each step keeps both sums in 0..254. Bytes 1, 2 give a = 3, b = 4 and the result
   0x0403. */
static uint16_t fletcher16(const uint8_t *p, uint16_t n) {
  uint16_t a = 0, b = 0;
  while (n--) {
    a = (a + *p++) % 255;
    b = (b + a) % 255;
  }
  return (b << 8) | a;
}

static uint8_t xor8(const uint8_t *p, uint16_t n) {
  uint8_t x = 0;
  while (n--)
    x ^= *p++;
  return x;
}

static void report(const char *name, uint32_t v, int digits) {
  put_str(name);
  putchar(' ');
  put_hex(v, digits);
  put_nl();
}

int main(void) {
  /* The seed must not be zero, or the register would stay zero. The first step gives 0xe270, so
     block[0] is 0x70. */
  uint16_t seed = 0xace1;
  for (uint16_t i = 0; i < sizeof block; i++) {
    /* A 16-bit Galois LFSR fills the block. */
    seed = (seed >> 1) ^ (-(seed & 1u) & 0xb400u);
    block[i] = (uint8_t)seed;
  }
  report("crc16", crc16_bitwise(msg, 9), 4);
  report("crc16n", crc16_nibble(msg, 9), 4);
  report("crc32", crc32_bitwise(msg, 9), 8);
  report("blk16", crc16_bitwise(block, sizeof block), 4);
  report("blk16n", crc16_nibble(block, sizeof block), 4);
  report("blk32", crc32_bitwise(block, sizeof block), 8);
  report("fl16", fletcher16(block, sizeof block), 4);
  report("xor8", xor8(block, sizeof block), 2);
  return 0;
}
