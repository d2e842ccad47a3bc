// snprintf's truncation, sscanf, strtol/strtoul/strtoll/strtod at their
// edges with errno, atoi and div of newlib, on every core at -O0, -O2 and
// -Os, against the host's C library; printed in a form that does not depend
// on the width of int (floating-point results as their bits).
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c --host-reference %{configs} %s | FileCheck %s
// newlib-nano: the same without the floating-point conversions of scanf.
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano --clang-arg=-DNO_FLOAT_IO --host-arg=-DNO_FLOAT_IO %s | FileCheck %s
// With 64-bit doubles.
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S2:-O0,RL78_S3:-Os --clang-arg=-m64bit-doubles --host-arg=-DDOUBLE64 %s | FileCheck %s
// CHECK: snprintf [hello, worl] 12 1
// CHECK: strtol [2147483648] 2147483647 34 10
// CHECK: strtoll [-9223372036854775809] -9223372036854775808 34 20
// CHECK: failures 0

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "Inputs/out.h"

#if defined(DOUBLE64) || defined(__RL78_64BIT_DOUBLES__)
#define DOUBLE_BITS 64
#else
#define DOUBLE_BITS 32
#endif

static int failures;

static void show(const char *label, const char *text, int n,
                 const int64_t *v) {
  out_str(label);
  if (text) {
    out_str(" [");
    out_str(text);
    out_str("]");
  }
  for (int i = 0; i < n; ++i)
    out_dec(v[i]);
  out_end();
}
#define SHOW(label, text, ...)                                                 \
  do {                                                                         \
    const int64_t v_[] = {__VA_ARGS__};                                        \
    show(label, text, sizeof v_ / sizeof v_[0], v_);                           \
  } while (0)

static void snprintf_truncation(void) {
  static const int sizes[] = {0, 1, 2, 5, 11, 12, 13, 40};
  for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
    char b[64];
    memset(b, '*', sizeof b);
    int size = sizes[i];
    int n = snprintf(b, size, "hello, %s", "world");
    // The count of the whole text; at most size - 1 characters and a NUL
    // written, nothing beyond.
    int untouched = b[size] == '*' && (size == 0 || b[size - 1] != '*');
    SHOW("snprintf", size ? b : "", n, untouched);
  }
  failures += snprintf(NULL, 0, "%d", 12345) != 5;
}

static void scanning(void) {
  int a = 0, b = 0;
  long l = 0;
  unsigned u = 0;
  short h = 0;
  char word[16] = "";
  char rest[16] = "";
  int n = sscanf("  -123 0x1F word 400000000 tail", "%d %i %15s %ld %15s", &a,
                 &b, word, &l, rest);
  SHOW("sscanf", word, n, a, b, l);
  SHOW("sscanf", rest, 0);
  n = sscanf("12abc 077 ff -3", "%d%3c %o %x %hd", &a, word, &b, &u, &h);
  word[3] = 0;
  SHOW("sscanf", word, n, a, b, u, h);
  SHOW("sscanf empty", NULL, sscanf("", "%d", &a));
  SHOW("sscanf nomatch", NULL, sscanf("x", "%d", &a));
  n = sscanf("key=value;", "%[a-z]=%[^;]", word, rest);
  SHOW("sscanf set", word, n);
  SHOW("sscanf set", rest, 0);
  n = sscanf("40 %", "%d %%%n", &a, &b);
  SHOW("sscanf percent", NULL, n, a, b);
#ifndef NO_FLOAT_IO
  float f = 0;
  double d = 0;
  n = sscanf("3.25 -1e-3", "%f %lf", &f, &d);
  union {
    float f;
    uint32_t u;
  } fb = {f};
  SHOW("sscanf float", NULL, n);
  out_hex(fb.u, 8);
#if DOUBLE_BITS == 64
  union {
    double d;
    uint64_t u;
  } db = {d};
  out_hex(db.u, 16);
#else
  fb.f = (float)d;
  out_hex(fb.u, 8);
#endif
  out_end();
#endif
}

static void conversions(void) {
  static const char *const longs[] = {"2147483647", "2147483648",
                                      "-2147483648", "-2147483649",
                                      "  +42xyz",   "0x7fffffff",
                                      "zzz",        "-0"};
  for (unsigned i = 0; i < sizeof longs / sizeof longs[0]; ++i) {
    char *end;
    errno = 0;
    long v = strtol(longs[i], &end, 0);
    // long has 32 bits here: the host's wider result clamped alike.
    if (v > INT32_MAX || v < INT32_MIN) {
      v = v > 0 ? INT32_MAX : INT32_MIN;
      errno = ERANGE;
    }
    SHOW("strtol", longs[i], v, errno, end - longs[i]);
  }
  static const char *const ulongs[] = {"4294967295", "4294967296", "0b1",
                                       "777"};
  static const int bases[] = {10, 10, 2, 8};
  for (unsigned i = 0; i < sizeof ulongs / sizeof ulongs[0]; ++i) {
    char *end;
    errno = 0;
    unsigned long v = strtoul(ulongs[i], &end, bases[i]);
    if (v > UINT32_MAX) {
      v = UINT32_MAX;
      errno = ERANGE;
    }
    SHOW("strtoul", ulongs[i], (int64_t)v, errno, end - ulongs[i]);
  }
  static const char *const llongs[] = {"9223372036854775807",
                                       "9223372036854775808",
                                       "-9223372036854775809", "123456789012"};
  for (unsigned i = 0; i < sizeof llongs / sizeof llongs[0]; ++i) {
    char *end;
    errno = 0;
    long long v = strtoll(llongs[i], &end, 10);
    SHOW("strtoll", llongs[i], v, errno, end - llongs[i]);
  }
  errno = 0;
  unsigned long long ull = strtoull("18446744073709551615", NULL, 10);
  SHOW("strtoull", NULL, ull == UINT64_MAX, errno);
#ifndef NO_FLOAT_IO
  static const char *const reals[] = {
      "3.14159", "-0.0", "1e-40", "6.5e3x", "inf", "1e39", "  .5", "-1.5E+2",
      "1e-50", "0.1", "16777217", "nan",
#if DOUBLE_BITS == 64
      // newlib reads hexadecimal floating point only into a 64-bit double.
      "0x1p-2", "2.2250738585072011e-308", "1e310",
#endif
  };
  for (unsigned i = 0; i < sizeof reals / sizeof reals[0]; ++i) {
    char *end;
    errno = 0;
#if DOUBLE_BITS == 64
    union {
      double d;
      uint64_t u;
    } r = {strtod(reals[i], &end)};
    int digits = 16;
#else
    // The host's strtof is the reference of a 32-bit strtod.
    union {
      float d;
      uint64_t u;
    } r = {0};
#ifdef HOST
    r.d = strtof(reals[i], &end);
#else
    r.d = strtod(reals[i], &end);
#endif
    int digits = 8;
#endif
    int e = errno;
    SHOW("strtod", reals[i], end - reals[i], e);
    out_hex(r.u & (digits == 8 ? 0xffffffffu : UINT64_MAX), digits);
    out_end();
  }
  errno = 0;
  union {
    float f;
    uint32_t u;
  } fr = {strtof("3.4028236e38", NULL)};
  SHOW("strtof", NULL, errno);
  out_hex(fr.u, 8);
  out_end();
#endif
  SHOW("atoi", NULL, atoi("-321"), atoi("12x"), atol("-100000"),
       atoll("-5000000000"));
  div_t q = div(-7, 2);
  ldiv_t lq = ldiv(-700000L, 3L);
  lldiv_t llq = lldiv(-7000000000000LL, 9LL);
  SHOW("div", NULL, q.quot, q.rem, lq.quot, lq.rem, llq.quot, llq.rem,
       abs(-32767), labs(-2147483647L), llabs(-9000000000LL));
}

int main(void) {
  snprintf_truncation();
  scanning();
  conversions();
  SHOW("failures", NULL, failures);
  return 0;
}
