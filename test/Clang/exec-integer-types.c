// Integer types and the usual arithmetic conversions with a 16-bit int, run
// on RL78_S1 and RL78_S3 at -O0, -O2 and -Os: sizes, plain char is signed,
// char and short promote to int but unsigned short to unsigned int, unsigned
// int wraps at 16 bits, long and long long arithmetic, comparisons of mixed
// signedness, conversions that truncate or extend, constants' types,
// bit-fields. Every expected value is worked out by hand from the C rules for
// these widths (a 32-bit host gives other results for several of them).
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

// volatile: the operations happen at run time, not in the compiler.
volatile signed char sc = -100;
volatile unsigned char uc = 200;
volatile char c = -1;
volatile short s = -30000;
volatile unsigned short us = 60000;
volatile int i = 30000;
volatile unsigned u = 65535;
volatile long l = -2000000000L;
volatile unsigned long ul = 4000000000UL;
volatile long long ll = -9000000000000000000LL;
volatile unsigned long long ull = 18000000000000000000ULL;

struct bits {
  unsigned a : 3;
  signed b : 5;
  unsigned long c : 20;
};

enum colour { red, green = 300, blue };

int main(void) {
  // CHECK: sizes 1 2 2 4 8 2 4 4 4 2 2 2 2
  put_str("sizes");
  sp_u(sizeof(char));
  sp_u(sizeof(short));
  sp_u(sizeof(int));
  sp_u(sizeof(long));
  sp_u(sizeof(long long));
  sp_u(sizeof(void *));
  sp_u(sizeof(void __far *));
  sp_u(sizeof(float));
  sp_u(sizeof(double));
  sp_u(sizeof(size_t));
  sp_u(sizeof(ptrdiff_t));
  sp_u(sizeof(enum colour));
  sp_u(sizeof(void (*)(void)));
  nl();

  // CHECK-NEXT: limits 32767 -32768 65535 -128 2147483647 -2147483648 4294967295
  put_str("limits");
  sp_d(INT_MAX);
  sp_d(INT_MIN);
  sp_u(UINT_MAX);
  sp_d(CHAR_MIN);
  sp_d(LONG_MAX);
  sp_d(LONG_MIN);
  sp_u(UINTPTR_MAX == 65535 ? ULONG_MAX : 0);
  nl();

  // Plain char is signed; char and unsigned char promote to int.
  // CHECK-NEXT: char 1 400 -200 199 -201 51200
  put_str("char");
  sp_d(c < 0);
  sp_d(uc + uc);
  sp_d(sc * 2);
  sp_d(c + uc);
  sp_d(~uc);
  sp_u((unsigned)uc << 8);
  nl();

  // unsigned short cannot all fit in a 16-bit int: it promotes to unsigned
  // int, so the sum wraps (70000 - 65536); short promotes to int.
  // CHECK-NEXT: short 4464 1 -4285 -5 30000
  put_str("short");
  sp_u(us + 10000);
  sp_u(us >> 15);
  sp_d(s / 7);
  sp_d(s % 7);
  sp_d(-s);
  nl();

  // unsigned int wraps at 16 bits; int widened to long before it overflows;
  // an unsigned int above INT_MAX converts to a negative int.
  // CHECK-NEXT: unsigned 0 1 65534 60000 -30001
  put_str("unsigned");
  sp_u(u + 1);
  sp_u(u * u);
  sp_u(u << 1);
  sp_d((long)i + i);
  sp_d((int)(u - 30000u));
  nl();

  // Comparisons of mixed signedness: int against unsigned int compares as
  // unsigned; long holds every unsigned int, so it compares as long.
  // CHECK-NEXT: compare 0 1 0 1 1
  put_str("compare");
  sp_d(-1 < 1u);
  sp_d(-1L < 1u);
  sp_d(-1L < 1UL);
  sp_d((long)sc < (long)uc);
  sp_d(sc > (unsigned)uc);
  nl();

  // CHECK-NEXT: long -666666666 -2 3705032704 -125000000 1 -4000000000
  put_str("long");
  sp_d(l / 3);
  sp_d(l % 3);
  sp_u(ul + ul);
  sp_d(l >> 4);
  sp_u(ul >> 31);
  sp_d((long long)l * 2);
  nl();

  // CHECK-NEXT: llong -1285714285714285714 -2 2250000000000000000 18446744073709551615
  put_str("llong");
  sp_d(ll / 7);
  sp_d(ll % 7);
  sp_u(ull >> 3);
  sp_u(ull - ull - 1);
  nl();

  // Conversions: truncation keeps the low bits; widening extends by the
  // source's signedness.
  // CHECK-NEXT: convert 27648 48 -100 4294967196 65436 156 -25536
  put_str("convert");
  sp_d((int)l);
  sp_d((signed char)i);
  sp_d((long)sc);
  sp_u((unsigned long)sc);
  sp_u((unsigned)sc);
  sp_d((unsigned char)sc);
  sp_d((short)(us - 20000u));
  nl();

  // Constants take the first type that holds them: 32768 is long, 0x8000
  // unsigned int.
  // CHECK-NEXT: constants 4 2 4 2 1
  put_str("constants");
  sp_u(sizeof(32768));
  sp_u(sizeof(0x8000));
  sp_u(sizeof(65536));
  sp_u(sizeof(blue));
  sp_d(0x8000 > 0);
  nl();

  // Bit-fields wrap to their widths; enumerators beyond 255 are fine.
  // CHECK-NEXT: bitfields 1 -15 51424 301
  struct bits b;
  b.a = 9;
  b.b = 17;
  b.c = 1100000;
  put_str("bitfields");
  sp_u(b.a);
  sp_d(b.b);
  sp_u(b.c);
  sp_d(blue);
  nl();
  return 0;
}
