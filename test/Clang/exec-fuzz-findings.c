// Programs that the random C tester found compiling wrongly or not at all,
// run on RL78_S1 and RL78_S3 at -O0, -O2 and -Os: memory indexed by a signed
// char (no instruction was selected), x - (long)x (SUBW AX, AX, which has
// no encoding), a "saddr" store whose value is compared afterwards (the
// value was tied to AX throughout; allocation ran out of registers), a
// "saddr" byte widened into a pair next to other widened stores (joining
// the copies left the pair only AX and BC; out of registers again), and
// structures of 9 and more bytes copied to and from __far objects and passed
// by value from one (no memcpy for far memory).
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"
#include <stdint.h>

__attribute__((noinline)) static char local_by_schar(signed char i) {
  char a[4] = {10, 20, 30, 40};
  return a[i];
}

__attribute__((noinline)) static char load_by_schar(signed char i,
                                                    const char *q) {
  return q[i];
}

__attribute__((noinline)) static void store_by_schar(signed char i, char *q,
                                                     char x) {
  q[i] = x;
}

volatile int32_t v;

__attribute__((noinline)) static void subtract_itself(uint64_t a,
                                                      volatile uint32_t *p,
                                                      int c, int32_t d) {
  int32_t t = a;
  if (c)
    (void)*p;
  if (a - t != *p)
    v = t / d;
}

__attribute__((saddr)) int g;

__attribute__((noinline)) static int store_then_compare(int a, int d) {
  g = a;
  return d > a;
}

__attribute__((saddr)) unsigned h = 0x1234;

__attribute__((noinline)) static void widen_stores(long *p, signed char c,
                                                  _Bool b) {
  p[0] = b;
  p[1] = c;
  p[2] = (unsigned char)h;
}

struct nine {
  char a[9];
};
struct eighteen {
  char a[18];
};
__far struct nine far_nine;
struct nine near_nine = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
__far struct eighteen far_eighteen = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};

__attribute__((noinline)) static int sum_eighteen(struct eighteen t) {
  int s = 0;
  for (int i = 0; i < 18; ++i)
    s += t.a[i];
  return s;
}

int main(void) {
  // CHECK: schar 10 40 -5 7 9
  char buf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  store_by_schar(-3, buf + 4, -5);
  store_by_schar(2, buf + 4, 9);
  put_str("schar");
  sp_d(local_by_schar(0));
  sp_d(local_by_schar(3));
  sp_d(load_by_schar(-3, buf + 4));
  sp_d(load_by_schar(2, buf + 4) - 2);
  sp_d(buf[6]);
  nl();

  // a - t is 0x100000000, which differs from *p: v = 5 / 1.
  // CHECK-NEXT: subtract 5
  static volatile uint32_t one = 1;
  subtract_itself(0x100000005ull, &one, 1, 1);
  put_str("subtract");
  sp_d(v);
  nl();

  // CHECK-NEXT: saddr 1 0 0 -7
  put_str("saddr");
  sp_d(store_then_compare(-7, 3));
  sp_d(store_then_compare(3, 3));
  sp_d(store_then_compare(-7, -8));
  sp_d(g);
  nl();

  // CHECK-NEXT: widen 1 -3 52
  long w[3];
  widen_stores(w, -3, 1);
  put_str("widen");
  sp_d(w[0]);
  sp_d(w[1]);
  sp_d(w[2]);
  nl();

  // CHECK-NEXT: far-copy 10 0 171
  far_nine = near_nine;
  near_nine.a[0] = 0;
  struct nine back = far_nine;
  put_str("far-copy");
  sp_d(back.a[0] + back.a[8]);
  sp_d(near_nine.a[0]);
  sp_d(sum_eighteen(far_eighteen));
  nl();
  return 0;
}
