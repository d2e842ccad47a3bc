// printf's conversions and flags, printed by the program under test and by
// the host's C library: a table of formats for each argument type, applied
// to a table of values that do not depend on the width of int (ints within
// 16 bits, longs within 32). R(x) is a floating-point value as the
// program's double holds it: rounded to float where double has 32 bits
// (the includer defines REAL_IS_FLOAT), so the host prints the same number.
// NO_FLOAT_IO and NO_LLONG_IO leave out what newlib-nano's printf lacks
// (floating point unless asked for, long long and C99's hh, j, z, t);
// ONLY_REALS leaves out all but the floating-point conversions.
// Each line is the format, then snprintf's text in brackets; its counts and
// its truncation are checked here.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#ifdef REAL_IS_FLOAT
#define R(x) ((double)(float)(x))
#else
#define R(x) ((double)(x))
#endif

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static int failures;
static char buf[400];

static char small[8];

// snprintf's counts: the length of the whole text even when truncated, and
// at most 3 characters and the NUL written into the 4 bytes it may use.
static void check(const char *fmt, int full, int truncated) {
  size_t expect = full < 3 ? (size_t)full : 3;
  if (full != (int)strlen(buf) || truncated != full ||
      strlen(small) != expect || memcmp(small, buf, expect) != 0 ||
      small[5] != '#') {
    sprintf(buf, "  %s: %d %d %d", fmt, full, truncated, (int)strlen(small));
    puts(buf);
    ++failures;
  }
  memset(small, '#', sizeof small);
}

// One function per argument type: snprintf into buf (the engine of printf,
// fprintf and sprintf too, in its string form), then the text with fputs,
// and the count snprintf returns once more with a buffer too small for the
// text (truncated, NUL-terminated).
#define SHOW(name, type)                                                       \
  static void name(const char *fmt, type v) {                                  \
    int n = snprintf(buf, sizeof buf, fmt, v);                                 \
    fputs(fmt, stdout);                                                        \
    for (int i = (int)strlen(fmt); i < 12; ++i)                                \
      putchar(' ');                                                            \
    putchar('[');                                                              \
    fputs(buf, stdout);                                                        \
    fputs("]\n", stdout);                                                      \
    check(fmt, n, snprintf(small, 4, fmt, v));                                 \
  }
SHOW(show_int, int)
SHOW(show_unsigned, unsigned)
SHOW(show_long, long)
SHOW(show_ulong, unsigned long)
SHOW(show_str, const char *)
SHOW(show_ptr, void *)
#ifndef NO_LLONG_IO
SHOW(show_llong, long long)
SHOW(show_ullong, unsigned long long)
#endif
#ifndef NO_FLOAT_IO
SHOW(show_real, double)
#endif

static const char *const int_formats[] = {
    "%d",  "%i", "%6d", "%-6d|", "%+d", "% d", "%06d", "%.3d", "%+08.4d",
    "%-+7i|", "%hd",
#ifndef NO_LLONG_IO
    "%hhd", // C99's hh: not in newlib-nano
#endif
};
static const char *const char_formats[] = {"%c", "%5c|", "%-3c|"};
static const int chars[] = {'A', 'z', '0', ' ', '~'};
static const int ints[] = {0, 1, -1, 42, -42, 32767, -32767 - 1, 1000, 65};
static const char *const unsigned_formats[] = {
    "%u", "%x", "%X", "%#x", "%#X", "%o", "%#o", "%08x", "%-8X|", "%#10.6x",
    "%.0u", "%hu", "%#.3o",
#ifndef NO_LLONG_IO
    "%hhu",
#endif
};
static const unsigned unsigneds[] = {0, 1, 255, 4096, 32768, 65535};
static const char *const long_formats[] = {"%ld", "%+12ld", "%-12li|",
                                           "%012ld", "% ld"};
static const int32_t longs[] = {0, 1, -1, 65536, -65537, 2147483647,
                                -2147483647 - 1, 123456789};
static const char *const ulong_formats[] = {"%lu", "%lx", "%#lo", "%#12lX"};
static const uint32_t ulongs[] = {0, 65536, 2147483648u, 4294967295u,
                                  3735928559u};
static const char *const str_formats[] = {"%s", "%10s|", "%-10s|", "%.3s",
                                          "%8.2s|", "%-8.0s|", "%%%s%%"};
static const char *const strs[] = {"hello", "", "a b c d e f"};
static const char *const ptr_formats[] = {"%p", "%10p|", "%-10p|"};
#ifndef NO_LLONG_IO
static const char *const llong_formats[] = {"%lld", "%+25lld", "%-25lli|",
                                            "%030lld", "%jd"};
static const int64_t llongs[] = {0, -1, 4294967296LL, -4294967297LL,
                                 9223372036854775807LL,
                                 -9223372036854775807LL - 1,
                                 1234567890123456789LL};
static const char *const ullong_formats[] = {"%llu", "%llx", "%#llo",
                                             "%#20llX"};
static const uint64_t ullongs[] = {0, 18446744073709551615ull,
                                   81985529216486895ull};
#endif
#ifndef NO_FLOAT_IO
static const char *const real_formats[] = {
    "%f",   "%.2f", "%12.3f|", "%-12.1f|", "%+.0f", "%#.0f",  "%e",     "%.3E",
    "%+015.4e", "%g", "%.3g", "%#g", "%G", "%-+12.5g|", "% .10g", "%.0e"};
static const double reals[] = {
    R(0.0), R(-0.0), R(1.0), R(-1.5), R(0.1), R(3.14159265358979),
    R(123456.789), R(1e-5), R(6.02214076e23), R(1.17549435e-38),
    R(3.4028234e38), R(0.5), R(2.5), R(9.999999), R(1e10), R(-271.828)};
#ifndef REAL_IS_FLOAT
static const char *const double_formats[] = {"%.17g", "%.20e", "%.3f", "%g"};
static const double doubles[] = {1e300, -2.2250738585072014e-308,
                                 4.9406564584124654e-324, 0.1, 1.0 / 3.0,
                                 123456789012345678.0};
#endif
#endif

// snprintf into buffers of several sizes.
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
    snprintf(small, sizeof small, "%d %d", n, untouched);
    fputs("truncated   [", stdout);
    fputs(size ? b : "", stdout);
    fputs("] ", stdout);
    puts(small);
  }
  failures += snprintf(NULL, 0, "%d", 12345) != 5;
  memset(small, '#', sizeof small);
}

int main(void) {
  memset(small, '#', sizeof small);
#ifndef ONLY_REALS
  for (unsigned f = 0; f < COUNT(char_formats); ++f)
    for (unsigned i = 0; i < COUNT(chars); ++i)
      show_int(char_formats[f], chars[i]);
  for (unsigned f = 0; f < COUNT(int_formats); ++f)
    for (unsigned i = 0; i < COUNT(ints); ++i)
      show_int(int_formats[f], ints[i]);
  for (unsigned f = 0; f < COUNT(unsigned_formats); ++f)
    for (unsigned i = 0; i < COUNT(unsigneds); ++i)
      show_unsigned(unsigned_formats[f], unsigneds[i]);
  for (unsigned f = 0; f < COUNT(long_formats); ++f)
    for (unsigned i = 0; i < COUNT(longs); ++i)
      show_long(long_formats[f], longs[i]);
  for (unsigned f = 0; f < COUNT(ulong_formats); ++f)
    for (unsigned i = 0; i < COUNT(ulongs); ++i)
      show_ulong(ulong_formats[f], ulongs[i]);
  for (unsigned f = 0; f < COUNT(str_formats); ++f)
    for (unsigned i = 0; i < COUNT(strs); ++i)
      show_str(str_formats[f], strs[i]);
  for (unsigned f = 0; f < COUNT(ptr_formats); ++f) {
    show_ptr(ptr_formats[f], (void *)0x1234);
    show_ptr(ptr_formats[f], (void *)0xfffe);
  }
#ifndef NO_LLONG_IO
  for (unsigned f = 0; f < COUNT(llong_formats); ++f)
    for (unsigned i = 0; i < COUNT(llongs); ++i)
      show_llong(llong_formats[f], llongs[i]);
  for (unsigned f = 0; f < COUNT(ullong_formats); ++f)
    for (unsigned i = 0; i < COUNT(ullongs); ++i)
      show_ullong(ullong_formats[f], ullongs[i]);
  snprintf(buf, sizeof buf, "%%zu %%td [%zu %td]\n", (size_t)65535,
           (ptrdiff_t)-300);
  fputs(buf, stdout);
#endif
#endif
#ifndef NO_FLOAT_IO
  volatile double zero = 0.0;
  double inf = 1.0 / zero;
  for (unsigned f = 0; f < COUNT(real_formats); ++f) {
    for (unsigned i = 0; i < COUNT(reals); ++i)
      show_real(real_formats[f], reals[i]);
    show_real(real_formats[f], inf);
    show_real(real_formats[f], -inf);
    show_real(real_formats[f], (double)__builtin_nanf(""));
  }
#ifndef REAL_IS_FLOAT
  for (unsigned f = 0; f < COUNT(double_formats); ++f)
    for (unsigned i = 0; i < COUNT(doubles); ++i)
      show_real(double_formats[f], doubles[i]);
#endif
#endif
#ifndef ONLY_REALS
  snprintf_truncation();
#endif
  // Several conversions in one format; sprintf.
  sprintf(buf, "mixed [%d %s %c %u %5.1s|%-4x|]", -7, "mix", 'q', 9u, "xyz",
          255u);
  puts(buf);
  sprintf(buf, "failures %d", failures);
  puts(buf);
  return 0;
}
