// Output helpers for the C execution tests: text through putchar only (the
// simulator's host port; the host's C library when HOST is defined).
#ifdef HOST
#include <stdio.h>
#else
int putchar(int c);
#endif

static void put_str(const char *s) {
  while (*s)
    putchar(*s++);
}

static void put_u(unsigned long long v) {
  char buf[21];
  int n = 0;
  do {
    buf[n++] = (char)('0' + v % 10);
    v /= 10;
  } while (v);
  while (n)
    putchar(buf[--n]);
}

static void put_d(long long v) {
  if (v < 0) {
    putchar('-');
    put_u(0ULL - (unsigned long long)v);
  } else {
    put_u((unsigned long long)v);
  }
}

static void put_hex(unsigned long long v, int digits) {
  while (digits--)
    putchar("0123456789abcdef"[(v >> (4 * digits)) & 15]);
}

// " <value>" after a label printed by the caller.
static void sp_d(long long v) {
  putchar(' ');
  put_d(v);
}

static void sp_u(unsigned long long v) {
  putchar(' ');
  put_u(v);
}

static void nl(void) { putchar('\n'); }
