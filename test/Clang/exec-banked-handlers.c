// Functions called from interrupt handlers that select register bank 1, 2 or
// 3 run in that bank: they must reach their registers by name, never through
// bank 0's short direct addresses (0xFFEF8-0xFFEFF, the interrupted code's
// registers). A break handler and an interrupt-vector handler (entered
// through BRK, whose vector points at it) call functions doing 8, 16, 32 and
// 64-bit arithmetic, runtime-library calls (multiply, divide, shifts,
// memcpy, memset, memmove, copies of far structures), float operations, bit tests
// and structure copies; every result must equal that of the same call made
// directly from main, and the host's. An assembly routine loads every
// register pair, ES and the flags with known values, executes BRK and stores
// them afterwards: the interrupted code's registers must come back
// unchanged. On RL78_S2 and RL78_S3 at -O0, -O2 and -Os; the linked programs
// must hold no bank 0 register alias at all.
// REQUIRES: clang
// RUN: rm -rf %t && mkdir -p %t
// RUN: %run-c --host-reference --keep=%t/brk \
// RUN:   --configs=RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os \
// RUN:   --clang-arg=-DBANK=2 %s | FileCheck %s
// RUN: %run-c --host-reference --keep=%t/vector \
// RUN:   --configs=RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os \
// RUN:   --clang-arg=-DBANK=3 --clang-arg=-DVECTOR_HANDLER %s | FileCheck %s
// RUN: %run-c --host-reference --keep=%t/bank1 \
// RUN:   --configs=RL78_S3:-O2,RL78_S2:-Os \
// RUN:   --clang-arg=-DBANK=1 %s | FileCheck %s
// RUN: %python %scripts/check-bank-aliases.py %t/brk/*.elf %t/vector/*.elf \
// RUN:   %t/bank1/*.elf

// The host's output:
// CHECK: u8 ok 5 9b ff f8 01
// CHECK-NEXT: u16 ok 8d32 00cd 59a3 00ff 0000
// CHECK-NEXT: u32 ok 9be0220f 0004a0c0 ce000001 802468ad
// CHECK-NEXT: u64 ok 2ea61d942db97523 0000000000000001 bbbbbc000091a2b3 ffffffffffffc363
// CHECK-NEXT: float ok 40f00000 c0c15555 3eaaaaab 1 ffffffd5 3f800000
// CHECK-NEXT: bits ok 0e bf 0001
// CHECK-NEXT: memory ok 3 acegikmoqs accgikmoqs****
// CHECK-NEXT: struct ok 0104 00ff cd12 060a
// CHECK-NEXT: registers ok 1357 2468 9abc def0 0a 01 01
// CHECK-NEXT: done

#include "Inputs/print.h"
#include <stddef.h>
#include <stdint.h>

#ifdef HOST
#define __far
#include <string.h>
#else
// The runtime library's.
void *memcpy(void *, const void *, size_t);
void *memmove(void *, const void *, size_t);
void *memset(void *, int, size_t);
#endif

static int same(const void *a, const void *b, size_t n) {
  const unsigned char *p = a, *q = b;
  while (n--)
    if (*p++ != *q++)
      return 0;
  return 1;
}

static int same_text(const char *a, const char *b) {
  while (*a && *a == *b)
    a++, b++;
  return *a == *b;
}

// volatile: the operands are not known to the compiler.
static volatile uint8_t b1 = 0x9b, b2 = 0x37, b3 = 5;
static volatile uint16_t w1 = 0xcd12, w2 = 0x00ff, w3 = 3;
static volatile uint32_t l1 = 0x12345678, l2 = 0x000003ef, l3 = 7;
static volatile uint64_t q1 = 0x0123456789abcdefULL, q2 = 0x10000001ULL,
                         q3 = 13;
static volatile float f1 = 2.5f, f2 = -7.25f, f3 = 3.0f;

#define NOINLINE __attribute__((noinline))

// Byte operations: compare with zero, clear and set of several registers,
// immediates, shifts and bit operations on values in registers.
NOINLINE static uint8_t op8(uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                            uint8_t e, uint8_t *out) {
  uint8_t r = 0;
  for (uint8_t i = 0; i < c; i++)
    r += (a ^ i) != 0;
  out[0] = (uint8_t)(a + 0x64) ? a : 0;
  out[1] = (b & 0x80) ? 0 : 0xff;
  out[2] = (uint8_t)(e << 3) | (d >> 6) | 0x40;
  out[3] = (d == 0) + (e != 0);
  return r;
}

NOINLINE static uint16_t op16(uint16_t a, uint16_t b, uint16_t c,
                              uint16_t *out) {
  out[0] = a / b;
  out[1] = (uint16_t)((a >> c) | (a << (16 - c))) | 1;
  out[2] = a % b == 0x12 ? 0xffff : b;
  out[3] = (uint16_t)(a * b) - (uint16_t)(a * b);
  return (uint16_t)(a * c + b * 0x33 - (a >> 4));
}

NOINLINE static uint32_t op32(uint32_t a, uint32_t b, uint32_t c,
                              uint32_t *out) {
  out[0] = a / b;
  out[1] = (a % b) << (c * 3 + 1) | (a >> (32 - c)) >> 3;
  out[2] = (b & 1) ? (a >> c) | 0x80000000UL : 1;
  out[2] |= 1;
  return a * b + c;
}

NOINLINE static uint64_t op64(uint64_t a, uint64_t b, uint64_t c,
                              uint64_t *out) {
  out[0] = a / (b * b);
  out[1] = (a % b) << (c * 3) ^ a >> (c + 20);
  out[2] = ~(a >> 50) - 0x3c54 + 0x4000 - 0x4000;
  return a * b * c;
}

NOINLINE static float opf(float a, float b, float c, int *ci, float *out) {
  out[0] = a * b / c;
  out[1] = 1.0f / c;
  ci[0] = a < b ? -1 : a > b;
  ci[1] = (int)(b * c * 2.0f);
  out[2] = (float)ci[0] / (float)ci[0];
  return a + b + c + (float)(ci[1] + 48) - 19.0f * 0.25f * 4.0f + 5.5f +
         17.75f;
}

// Bit tests and single-bit changes of bytes in registers.
NOINLINE static uint8_t opbits(uint8_t a, uint8_t b, uint16_t w,
                               uint16_t *wout) {
  uint8_t r = 0;
  if (a & 0x01)
    r |= 0x01;
  if (!(a & 0x10))
    r |= 0x08;
  if (b & 0x40)
    r |= 0x20;
  if (w & 0x0100)
    r |= 0x02;
  b ^= 0x08;
  b &= (uint8_t)~0x02;
  b |= 0x80;
  *wout = (w & 0x8000) ? 1 : (w >> 8) & 3;
  return r ^ (b & 0x0f);
}

struct text {
  char c[12];
};
static struct text __far far_text;

// memcpy, memset and memmove, and structure copies to and from far memory
// (__memcpy_far, __memset_far).
NOINLINE static int opmem(char *dst, const char *src, unsigned n,
                          char *farcopy) {
  memcpy(dst, src, n);
  memset(dst + n, '*', 4);
  dst[n + 4] = 0;
  memmove(dst + 1, dst, 2);
  memmove(dst, dst + 1, 2);
  far_text = (struct text){{0}};
  far_text = *(const struct text *)src;
  *(struct text *)farcopy = far_text;
  return dst[n] == '*' ? 3 : 0;
}

struct quad {
  uint16_t a, b, c, d;
};

NOINLINE static struct quad opstruct(struct quad q, uint16_t k) {
  struct quad r = q;
  r.a += k;
  r.d = (uint16_t)(q.a + q.d + k * 5);
  return r;
}

// The results of one round of calls.
struct results {
  uint8_t u8, u8s[4];
  uint16_t u16, u16s[4];
  uint32_t u32, u32s[3];
  uint64_t u64, u64s[3];
  float fl, fls[3];
  int fi[2];
  uint8_t bits;
  uint16_t bitw;
  int mem;
  char membuf[16], farcopy[16];
  struct quad q;
};

static void run_all(struct results *r) {
  static const char text[12] = "acegikmoqs";
  r->u8 = op8(b1, b2, b3, b1 & 0x3f, b2, r->u8s);
  r->u16 = op16(w1, w2, w3, r->u16s);
  r->u32 = op32(l1, l2, l3, r->u32s);
  r->u64 = op64(q1, q2, q3, r->u64s);
  r->fl = opf(f1, f2, f3, r->fi, r->fls);
  r->bits = opbits(b1, b2, w1, &r->bitw);
  memset(r->membuf, 0, sizeof r->membuf);
  r->mem = opmem(r->membuf, text, 10, r->farcopy);
  struct quad q = {w3, w2, w1, 0x0102};
  r->q = opstruct(q, 0x0101);
}

static struct results direct, handled;

// The same calls made from a handler that selects bank BANK.
#ifndef HOST
#ifdef VECTOR_HANDLER
__attribute__((interrupt(0x14, BANK)))
#else
__attribute__((brk_interrupt(BANK, 0)))
#endif
void banked_handler(void) {
  run_all(&handled);
}

// BRK's vector is the last word of the vector table (0x7E).
__attribute__((section(".vectors"), used)) static void (*const vectors[63])(
    void) = {[62] = banked_handler};

// The interrupted code: known values in AX, BC, DE, HL, ES and the flags
// (CY and Z set) around a BRK.
uint16_t saved_regs[6];
void brk_with_registers(void);
__asm__("        .text\n"
        "        .globl _brk_with_registers\n"
        "_brk_with_registers:\n"
        "        mov     es, #0x0a\n"
        "        movw    ax, #0x1357\n"
        "        movw    bc, #0x2468\n"
        "        movw    de, #0x9abc\n"
        "        movw    hl, #0xdef0\n"
        "        cmp     a, #0x13\n"
        "        set1    cy\n"
        "        brk\n"
        "        movw    !_saved_regs, ax\n"
        "        mov     a, psw\n"
        "        mov     !_saved_regs+10, a\n"
        "        movw    ax, bc\n"
        "        movw    !_saved_regs+2, ax\n"
        "        movw    ax, de\n"
        "        movw    !_saved_regs+4, ax\n"
        "        movw    ax, hl\n"
        "        movw    !_saved_regs+6, ax\n"
        "        mov     a, es\n"
        "        mov     !_saved_regs+8, a\n"
        "        ret\n");
#else
static void brk_with_registers(void) { run_all(&handled); }
static uint16_t saved_regs[6] = {0x1357, 0x2468, 0x9abc, 0xdef0, 0x0a, 0x41};
#endif

static void put_ok(const char *what, int same) {
  put_str(what);
  put_str(same ? " ok" : " DIFFERS");
}

static void sp_x8(unsigned v) {
  putchar(' ');
  put_hex(v, 2);
}

static void sp_x16(unsigned v) {
  putchar(' ');
  put_hex(v, 4);
}

static void sp_x32(uint32_t v) {
  putchar(' ');
  put_hex(v, 8);
}

static void sp_x64(uint64_t v) {
  putchar(' ');
  put_hex(v, 16);
}

static uint32_t float_bits(float f) {
  union {
    float f;
    uint32_t u;
  } x = {f};
  return x.u;
}

int main(void) {
  run_all(&direct);
  brk_with_registers();
  const struct results *d = &direct, *h = &handled;

  put_ok("u8", h->u8 == d->u8 && same(h->u8s, d->u8s, 4));
  sp_u(h->u8);
  for (int i = 0; i < 4; i++)
    sp_x8(h->u8s[i]);
  nl();
  put_ok("u16", h->u16 == d->u16 && same(h->u16s, d->u16s, 8));
  sp_x16(h->u16);
  for (int i = 0; i < 4; i++)
    sp_x16(h->u16s[i]);
  nl();
  put_ok("u32", h->u32 == d->u32 && same(h->u32s, d->u32s, 12));
  sp_x32(h->u32);
  for (int i = 0; i < 3; i++)
    sp_x32(h->u32s[i]);
  nl();
  put_ok("u64", h->u64 == d->u64 && same(h->u64s, d->u64s, 24));
  sp_x64(h->u64);
  for (int i = 0; i < 3; i++)
    sp_x64(h->u64s[i]);
  nl();
  put_ok("float", float_bits(h->fl) == float_bits(d->fl) &&
                      same(h->fls, d->fls, sizeof h->fls) &&
                      h->fi[0] == d->fi[0] && h->fi[1] == d->fi[1]);
  sp_x32(float_bits(h->fl));
  sp_x32(float_bits(h->fls[0]));
  sp_x32(float_bits(h->fls[1]));
  sp_d(h->fi[0]);
  sp_x32((uint32_t)(int32_t)h->fi[1]);
  sp_x32(float_bits(h->fls[2]));
  nl();
  put_ok("bits", h->bits == d->bits && h->bitw == d->bitw);
  sp_x8(h->bits);
  sp_x8(b2 ^ 0x08 ^ 0x80 ^ 0x02 ^ 0x02);
  sp_x16(h->bitw);
  nl();
  put_ok("memory", h->mem == d->mem && same_text(h->membuf, d->membuf) &&
                       same_text(h->farcopy, d->farcopy));
  sp_d(h->mem);
  putchar(' ');
  for (int i = 0; i < 10; i++)
    putchar(h->farcopy[i]);
  putchar(' ');
  put_str(h->membuf);
  nl();
  put_ok("struct", same(&h->q, &d->q, sizeof h->q));
  sp_x16(h->q.a);
  sp_x16(h->q.b);
  sp_x16(h->q.c);
  sp_x16(h->q.d);
  nl();
  put_ok("registers", saved_regs[0] == 0x1357 && saved_regs[1] == 0x2468 &&
                          saved_regs[2] == 0x9abc && saved_regs[3] == 0xdef0 &&
                          (saved_regs[4] & 0xff) == 0x0a &&
                          (saved_regs[5] & 0x41) == 0x41);
  for (int i = 0; i < 4; i++)
    sp_x16(saved_regs[i]);
  sp_x8(saved_regs[4] & 0xff);
  sp_x8(saved_regs[5] & 1);
  sp_x8((saved_regs[5] >> 6) & 1);
  nl();
  put_str("done\n");
  return 0;
}
