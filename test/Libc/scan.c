// sscanf, strtol/strtoul/strtoll/strtod at their edges with errno, atoi and
// div of newlib, on every core at -O0, -O2 and -Os, against the host's C
// library; printed in a form that does not depend on the width of int
// (floating-point results as their bits).
//
// sscanf runs with newlib-nano (PART_SCANF): the full library's scanf,
// whose floating-point conversion calls sprintf and strtod, makes even a
// program of one sscanf call larger than the 64 KiB of near code. nano's
// scanf reads floating point when the program asks for it with
// -Wl,-u,__scanf_float.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c --host-reference %{configs} %s | FileCheck %s
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano --clang-arg=-DPART_SCANF --host-arg=-DPART_SCANF %s | FileCheck %s --check-prefix=SCANF
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S3:-O0 --clang-arg=-mnano --clang-arg=-Wl,-u,__scanf_float --clang-arg=-DPART_SCANF --clang-arg=-DSCAN_FLOAT --host-arg=-DPART_SCANF --host-arg=-DSCAN_FLOAT %s | FileCheck %s --check-prefixes=SCANF,FLOAT
// (With 64-bit doubles the scanning programs do not fit the 64 KiB of near
// code, not even with nano; printf-double.c and libm-double.c cover the
// 64-bit conversions.)
// CHECK: strtol [2147483648] 2147483647 34 10
// CHECK: strtoll [-9223372036854775809] -9223372036854775808 34 20
// CHECK: strtod [inf] 3 0
// CHECK-NEXT: 7f800000
// CHECK: strtod [0.1] 3 0
// CHECK: failures 0
// SCANF: sscanf [abc] 5 12 63 255 -3
// FLOAT: sscanf float 2
// SCANF: failures 0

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
#ifdef SCAN_FLOAT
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
  SHOW("atoi", NULL, atoi("-321"), atoi("12x"), atol("-100000"),
       atoll("-5000000000"));
  div_t q = div(-7, 2);
  ldiv_t lq = ldiv(-700000L, 3L);
  lldiv_t llq = lldiv(-7000000000000LL, 9LL);
  SHOW("div", NULL, q.quot, q.rem, lq.quot, lq.rem, llq.quot, llq.rem,
       abs(-32767), labs(-2147483647L), llabs(-9000000000LL));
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
    // ERANGE where the result overflows to infinity or underflows to zero
    // (for a denormal result it is the library's choice).
    int e = errno == ERANGE &&
            (r.d == 0 || r.d > 1e38 || r.d < -1e38 || r.d != r.d);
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
}

int main(void) {
#ifdef PART_SCANF
  scanning();
#else
  conversions();
#endif
  SHOW("failures", NULL, failures);
  return 0;
}
