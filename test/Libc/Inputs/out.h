// Output for the C library tests that leave printf out (full printf with
// floating point fills much of the 64 KiB of near code by itself): decimal
// and hexadecimal numbers of any width through puts-like calls of stdio.
#include <stdint.h>
#include <stdio.h>

static void out_str(const char *s) { fputs(s, stdout); }

static void out_dec(int64_t v) {
  char b[24];
  int i = sizeof b;
  uint64_t u = v < 0 ? -(uint64_t)v : (uint64_t)v;
  b[--i] = 0;
  do {
    b[--i] = (char)('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0)
    b[--i] = '-';
  putchar(' ');
  fputs(b + i, stdout);
}

static void out_hex(uint64_t v, int digits) {
  putchar(' ');
  for (int s = 4 * (digits - 1); s >= 0; s -= 4)
    putchar("0123456789abcdef"[(v >> s) & 15]);
}

static void out_end(void) { putchar('\n'); }
