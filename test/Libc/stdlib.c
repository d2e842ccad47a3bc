// The rest of the C library a firmware program uses, on every core at -O0,
// -O2 and -Os, against the host's C library: snprintf's truncation, sscanf,
// strtol/strtoul/strtoll/strtod at their edges with errno, atoi, abs/div,
// every <string.h> function (memmove overlapping both ways), qsort and
// bsearch, <ctype.h>, setjmp/longjmp across frames. Results are printed in
// a form that does not depend on the width of int.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c --host-reference %{configs} %s | FileCheck %s
// newlib-nano: the same, without the floating-point conversions of scanf.
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano --clang-arg=-DNO_FLOAT_IO --host-arg=-DNO_FLOAT_IO %s | FileCheck %s
// With 64-bit doubles.
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S3:-Os --clang-arg=-m64bit-doubles --host-arg=-DDOUBLE64 %s | FileCheck %s
// CHECK: snprintf 11 [hello, worl]
// CHECK: strtol 2147483647 34 7
// CHECK: memmove up [aabcdefghij]
// CHECK: qsort -32768 -7 0 3 5 9 12 100 32767
// CHECK: longjmp 3 depth 5
// CHECK: failures 0

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <setjmp.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(HOST) && !defined(DOUBLE64)
// The RL78 program's double has 32 bits: strtod's result as it holds it.
#define AS_DOUBLE(x) ((double)(float)(x))
#else
#define AS_DOUBLE(x) (x)
#endif

static int failures;
static char out[128];

static void line(const char *text) { puts(text); }

static void snprintf_truncation(void) {
  static const int sizes[] = {0, 1, 2, 5, 11, 12, 13, 40};
  for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
    char b[64];
    memset(b, '*', sizeof b);
    int n = snprintf(b, sizes[i], "hello, %s", "world");
    // Nothing beyond the given size is written; the text ends with a NUL.
    int ok = b[sizes[i]] == '*' && (sizes[i] == 0 || b[strlen(b) + 1] != 0 ||
                                     strlen(b) == (size_t)sizes[i] - 1 ||
                                     strlen(b) == 12);
    if (sizes[i] == 0)
      ok = b[0] == '*';
    sprintf(out, "snprintf %d [%.*s]%s", n, sizes[i] ? (int)strlen(b) : 0,
            sizes[i] ? b : "", ok ? "" : " overrun");
    line(out);
  }
  failures += snprintf(NULL, 0, "%d", 12345) != 5;
}

static void scanning(void) {
  int a = 0, b = 0;
  long l = 0;
  unsigned u = 0;
  char word[16] = "";
  char rest[16] = "";
  int n = sscanf("  -123 0x1F word 4000000000 tail", "%d %i %15s %ld %15s", &a,
                 &b, word, &l, rest);
  sprintf(out, "sscanf %d %d %d %s %ld %s", n, a, b, word, l, rest);
  line(out);
  n = sscanf("12abc 077 ff", "%d%3c %o %x", &a, word, &b, &u);
  word[3] = 0;
  sprintf(out, "sscanf %d %d %s %d %u", n, a, word, b, u);
  line(out);
  n = sscanf("", "%d", &a);
  sprintf(out, "sscanf empty %d", n);
  line(out);
  n = sscanf("x", "%d", &a);
  sprintf(out, "sscanf nomatch %d", n);
  line(out);
  n = sscanf("key=value;", "%[a-z]=%[^;]", word, rest);
  sprintf(out, "sscanf set %d %s %s", n, word, rest);
  line(out);
#ifndef NO_FLOAT_IO
  float f = 0;
  double d = 0;
  n = sscanf("3.25 -1e-3", "%f %lf", &f, &d);
  sprintf(out, "sscanf %d %.6e %.6e", n, (double)f, (double)AS_DOUBLE(d));
  line(out);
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
    int32_t v = (int32_t)strtol(longs[i], &end, 0);
    // strtol's range is long's: 32 bits here and on the host the value is
    // clamped to 32 bits alike.
    if (sizeof(long) > 4 && (strtol(longs[i], NULL, 0) > INT32_MAX ||
                             strtol(longs[i], NULL, 0) < INT32_MIN)) {
      v = strtol(longs[i], NULL, 0) > 0 ? INT32_MAX : INT32_MIN;
      errno = ERANGE;
    }
    sprintf(out, "strtol %ld %d %d", (long)v, errno,
            (int)(end - longs[i]));
    line(out);
  }
  static const char *const ulongs[] = {"4294967295", "-1", "0b1", "777"};
  static const int bases[] = {10, 10, 2, 8};
  for (unsigned i = 0; i < sizeof ulongs / sizeof ulongs[0]; ++i) {
    char *end;
    errno = 0;
    unsigned long v = strtoul(ulongs[i], &end, bases[i]);
    sprintf(out, "strtoul %lu %d %d", (unsigned long)(uint32_t)v, errno,
            (int)(end - ulongs[i]));
    line(out);
  }
  static const char *const llongs[] = {"9223372036854775807",
                                       "9223372036854775808",
                                       "-9223372036854775809", "123456789012"};
  for (unsigned i = 0; i < sizeof llongs / sizeof llongs[0]; ++i) {
    char *end;
    errno = 0;
    long long v = strtoll(llongs[i], &end, 10);
    sprintf(out, "strtoll %lld %d %d", v, errno, (int)(end - llongs[i]));
    line(out);
  }
  errno = 0;
  unsigned long long ull = strtoull("18446744073709551615", NULL, 10);
  sprintf(out, "strtoull %llu %d", ull, errno);
  line(out);
#ifndef NO_FLOAT_IO
  static const char *const reals[] = {"3.14159", "-0.0", "1e-40", "6.5e3x",
                                      "inf", "0x1p-2", "1e39", "  .5"};
  for (unsigned i = 0; i < sizeof reals / sizeof reals[0]; ++i) {
    char *end;
    errno = 0;
    double v = strtod(reals[i], &end);
    float fv = strtof(reals[i], NULL);
    // ERANGE only where the program's double overflows or underflows.
    int e = errno;
    sprintf(out, "strtod %.6e %.6e %d %d", (double)AS_DOUBLE(v), (double)fv,
            (int)(end - reals[i]),
            e == ERANGE && (AS_DOUBLE(v) == 0 || AS_DOUBLE(v) > 1e38 ||
                            AS_DOUBLE(v) < -1e38));
    line(out);
  }
#endif
  sprintf(out, "atoi %d %d %ld %lld", atoi("-321"), atoi("12x"),
          (long)atol("-100000"), atoll("-5000000000"));
  line(out);
  div_t q = div(-7, 2);
  ldiv_t lq = ldiv(-700000L, 3L);
  sprintf(out, "div %d %d %ld %ld %d %ld", q.quot, q.rem, (long)lq.quot,
          (long)lq.rem, abs(-32767), (long)labs(-2147483647L));
  line(out);
}

static void strings(void) {
  char b[32];
  strcpy(b, "abcdefghij");
  memmove(b + 1, b, 10);
  b[11] = 0;
  sprintf(out, "memmove up [%s]", b);
  line(out);
  strcpy(b, "abcdefghij");
  memmove(b, b + 3, 8);
  sprintf(out, "memmove down [%s]", b);
  line(out);
  memset(b, 'x', 5);
  memcpy(b + 5, "12345", 6);
  sprintf(out, "memset memcpy [%s] %d %d %d", b, memcmp("abc", "abd", 3) < 0,
          memcmp("b", "a", 1) > 0, memcmp("same", "same", 4));
  line(out);
  const char *s = "hello, world";
  sprintf(out, "search %d %d %d %d %d %d %d",
          (int)((char *)memchr(s, 'w', 12) - s), (int)(strchr(s, 'o') - s),
          (int)(strrchr(s, 'o') - s), (int)(strstr(s, "wor") - s),
          (int)strcspn(s, " ,"), (int)strspn(s, "ehl"),
          (int)(strpbrk(s, "dw") - s));
  line(out);
  sprintf(out, "null %d %d %d", memchr(s, 'z', 12) == NULL,
          strchr(s, 'z') == NULL, strstr(s, "xyz") == NULL);
  line(out);
  strcpy(b, "one");
  strcat(b, ",two");
  strncat(b, ",three", 4);
  sprintf(out, "cat [%s] %d", b, (int)strlen(b));
  line(out);
  memset(b, 'q', sizeof b);
  strncpy(b, "ab", 5);
  sprintf(out, "strncpy %d %d %d %c", b[2], b[4], b[5] == 'q', b[1]);
  line(out);
  sprintf(out, "cmp %d %d %d %d %d", strcmp("abc", "abd") < 0,
          strcmp("abd", "abc") > 0, strcmp("x", "x"), strncmp("abcX", "abcY", 3),
          strcmp("a", "\xff") < 0);
  line(out);
  sprintf(out, "casecmp %d %d", strcasecmp("HeLLo", "hello"),
          strncasecmp("ABCx", "abcy", 3));
  line(out);
  char *dup = strdup("duplicate");
  sprintf(out, "strdup [%s] %d", dup, (int)strnlen(dup, 4));
  line(out);
  free(dup);
  strcpy(b, "a,b;;c");
  char *save;
  char *tok = strtok_r(b, ",;", &save);
  out[0] = 0;
  while (tok) {
    strcat(out, tok);
    strcat(out, "|");
    tok = strtok_r(NULL, ",;", &save);
  }
  line(out);
  strcpy(b, "x y");
  tok = strtok(b, " ");
  sprintf(out, "strtok [%s] [%s] %d", tok, strtok(NULL, " "),
          strtok(NULL, " ") == NULL);
  line(out);
  errno = 0;
  sprintf(out, "strerror [%s] [%s]", strerror(EDOM) ? "msg" : "",
          strerror(ERANGE) ? "msg" : "");
  line(out);
  char coll[8];
  sprintf(out, "coll %d %d", strcoll("a", "b") < 0,
          (int)strxfrm(coll, "abc", sizeof coll));
  line(out);
}

static int compare(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  return (x > y) - (x < y);
}

static void sorting(void) {
  int v[] = {5, -7, 32767, 0, 12, -32767 - 1, 9, 100, 3};
  qsort(v, sizeof v / sizeof v[0], sizeof v[0], compare);
  strcpy(out, "qsort");
  for (unsigned i = 0; i < sizeof v / sizeof v[0]; ++i)
    sprintf(out + strlen(out), " %d", v[i]);
  line(out);
  // A larger array of structures, and bsearch for present and absent keys.
  static struct {
    int key;
    char tag[3];
  } recs[100];
  uint32_t seed = 33000000u;
  for (int i = 0; i < 100; ++i) {
    seed = seed * 1103515245u + 12345u;
    recs[i].key = (int)((seed >> 16) & 0x3fff);
    recs[i].tag[0] = 'a' + i % 26;
    recs[i].tag[1] = 'a' + i / 26;
    recs[i].tag[2] = 0;
  }
  qsort(recs, 100, sizeof recs[0], compare);
  int sorted = 1;
  for (int i = 1; i < 100; ++i)
    sorted &= recs[i - 1].key <= recs[i].key;
  int found = 0, absent = 0;
  for (int k = 0; k < 0x4000; k += 7) {
    void *p = bsearch(&k, recs, 100, sizeof recs[0], compare);
    if (p)
      found += *(int *)p == k;
    else
      ++absent;
  }
  sprintf(out, "sorted %d first %d last %d found %d absent %d", sorted,
          recs[0].key, recs[99].key, found, absent);
  line(out);
}

static void classes(void) {
  static int (*const fns[])(int) = {isalnum, isalpha, iscntrl, isdigit,
                                    isgraph, islower, isprint, ispunct,
                                    isspace, isupper, isxdigit, isblank};
  for (unsigned f = 0; f < sizeof fns / sizeof fns[0]; ++f) {
    // A checksum of the class over the 128 ASCII characters and EOF.
    uint32_t sum = 0;
    for (int c = 0; c < 128; ++c)
      if (fns[f](c))
        sum = sum * 31 + (uint32_t)c;
    sprintf(out, "ctype %u %08lx %d", f, (unsigned long)sum, fns[f](EOF) != 0);
    line(out);
  }
  sprintf(out, "case %c%c%c%c %d", toupper('a'), tolower('Q'), toupper('1'),
          tolower('z'), toupper(EOF) == EOF);
  line(out);
}

static jmp_buf env;
static int depth;

static void dive(int n) {
  char pad[20];
  memset(pad, n, sizeof pad);
  depth = n;
  if (n == 5)
    longjmp(env, 3);
  dive(n + 1);
  failures += pad[0] != n; // not reached
}

static void jumps(void) {
  volatile int count = 0;
  int r = setjmp(env);
  ++count;
  if (r == 0) {
    dive(1);
  } else {
    sprintf(out, "longjmp %d depth %d count %d", r, depth, count);
    line(out);
  }
  // longjmp with 0 makes setjmp return 1.
  r = setjmp(env);
  if (r == 0)
    longjmp(env, 0);
  sprintf(out, "longjmp zero %d", r);
  line(out);
}

int main(void) {
  snprintf_truncation();
  scanning();
  conversions();
  strings();
  sorting();
  classes();
  jumps();
  sprintf(out, "failures %d", failures);
  line(out);
  return 0;
}
