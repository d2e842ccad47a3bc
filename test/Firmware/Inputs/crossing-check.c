// Checks every initialised byte of .data and .sdata (whose load images the
// test's linker script places across 64 KiB boundaries) and the zeroed .bss
// and .sbss bytes; prints the first difference of each.
#ifdef DEVICE
#include "hostport.h"
#else
int putchar(int);
#endif
#include "print-num.h"

extern unsigned char image[1624];
extern unsigned char simage[40];
extern unsigned char szero[16];
unsigned char zero[300];

static void report(const char *what, unsigned i, unsigned got,
                   unsigned expected) {
  while (*what)
    putchar(*what++);
  putchar(' ');
  print_num(i);
  putchar(':');
  print_num(got);
  putchar('/');
  print_num(expected);
  putchar('\n');
}

int main(void) {
  int bad = 0;
  for (unsigned i = 0; i < sizeof image; ++i) {
    unsigned char expected = 7 * i + i / 256 + 3;
    if (image[i] != expected) {
      report("data", i, image[i], expected);
      bad = 1;
      break;
    }
  }
  for (unsigned i = 0; i < sizeof simage; ++i) {
    unsigned char expected = 5 * i + 0x41;
    if (simage[i] != expected) {
      report("sdata", i, simage[i], expected);
      bad = 1;
      break;
    }
  }
  for (unsigned i = 0; i < sizeof zero; ++i)
    if (zero[i] != 0) {
      report("bss", i, zero[i], 0);
      bad = 1;
      break;
    }
  for (unsigned i = 0; i < sizeof szero; ++i)
    if (szero[i] != 0) {
      report("sbss", i, szero[i], 0);
      bad = 1;
      break;
    }
  putchar(bad ? 'X' : 'o');
  putchar('k');
  putchar('\n');
  return bad;
}
