/* Output helpers shared by the benchmark programs: the only output is the C
   library's putchar. */
#include <stdint.h>

int putchar(int c);

static void put_str(const char *s) {
  while (*s)
    putchar(*s++);
}

static void put_hex(uint32_t v, int digits) {
  while (digits-- > 0)
    putchar("0123456789abcdef"[(v >> (digits * 4)) & 15]);
}

static void put_dec(int32_t v) {
  char buf[12];
  int n = 0;
  uint32_t u = v < 0 ? -(uint32_t)v : (uint32_t)v;
  if (v < 0)
    putchar('-');
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n)
    putchar(buf[--n]);
}

static void put_nl(void) { putchar('\n'); }
