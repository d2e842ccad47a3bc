// Variadic functions: a small printf over putchar (char, int, unsigned, long,
// long long, near and far strings, pointers), va_copy, structures and
// doubles through "...", and a variadic call with a long fixed-argument list.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"
#include <stdarg.h>

struct pair {
  int a;
  long b;
};

static const char __far far_text[] = "far";

// %c %d %u %x %ld %lu %lx %lld %s (near) %S (far) %P (struct pair) %f
// (double, printed as a whole number).
__attribute__((noinline)) static int my_printf(const char *fmt, ...) {
  va_list ap;
  int n = 0;
  va_start(ap, fmt);
  for (; *fmt; ++fmt) {
    if (*fmt != '%') {
      putchar(*fmt);
      continue;
    }
    ++n;
    switch (*++fmt) {
    case 'c':
      putchar(va_arg(ap, int));
      break;
    case 'd':
      put_d(va_arg(ap, int));
      break;
    case 'u':
      put_u(va_arg(ap, unsigned));
      break;
    case 'x':
      put_hex(va_arg(ap, unsigned), 4);
      break;
    case 's':
      put_str(va_arg(ap, const char *));
      break;
    case 'S':
      for (const char __far *p = va_arg(ap, const char __far *); *p; ++p)
        putchar(*p);
      break;
    case 'P': {
      struct pair p = va_arg(ap, struct pair);
      put_d(p.a);
      putchar('/');
      put_d(p.b);
      break;
    }
    case 'f':
      put_d((long)va_arg(ap, double));
      break;
    case 'l':
      if (fmt[1] == 'l') {
        ++fmt;
        put_d(va_arg(ap, long long));
      } else if (fmt[1] == 'u') {
        ++fmt;
        put_u(va_arg(ap, unsigned long));
      } else if (fmt[1] == 'x') {
        ++fmt;
        put_hex(va_arg(ap, unsigned long), 8);
      } else {
        fmt += fmt[1] == 'd';
        put_d(va_arg(ap, long));
      }
      break;
    }
  }
  va_end(ap);
  return n;
}

// Sums its arguments twice, the second time through a copy of the list.
__attribute__((noinline)) static long sum_twice(int count, ...) {
  va_list ap, again;
  long s = 0;
  va_start(ap, count);
  va_copy(again, ap);
  for (int i = 0; i < count; ++i)
    s += va_arg(ap, long);
  for (int i = 0; i < count; ++i)
    s += va_arg(again, long) * 1000;
  va_end(again);
  va_end(ap);
  return s;
}

// Many fixed arguments before the variadic ones.
__attribute__((noinline)) static long long many(char a, int b, long c, char d,
                                                long long e, int n, ...) {
  va_list ap;
  long long s = a + b + c + d + e;
  va_start(ap, n);
  while (n--)
    s = s * 10 + va_arg(ap, int);
  va_end(ap);
  return s;
}

int main(void) {
  char ch = 'q';
  unsigned char byte = 250;
  struct pair p = {-7, 100000};
  float f = 1234.75f;
  // CHECK: q 250 -32768 65535 beef
  // -32768 would be a long (32768 does not fit an int): it is written as
  // an int expression.
  my_printf("%c %d %d %u %x\n", ch, byte, -32767 - 1, 65535u, 0xbeefu);
  // CHECK-NEXT: -2147483648 4294967295 deadbeef -9223372036854775807
  my_printf("%ld %lu %lx %lld\n", -2147483647L - 1, 4294967295UL,
            0xdeadbeefUL, -9223372036854775807LL);
  // CHECK-NEXT: near far -7/100000 1234 -3
  my_printf("%s %S %P %f %f\n", "near", far_text, p, (double)f, -3.5);
  // CHECK-NEXT: count 0abcd 4
  put_str("count");
  sp_d(my_printf(""));
  sp_d(my_printf("%c%c%c%c", 'a', 'b', 'c', 'd'));
  nl();
  // CHECK-NEXT: sum 66066 0
  put_str("sum");
  sp_d(sum_twice(3, 1L, 20L, 45L));
  sp_d(sum_twice(0));
  nl();
  // CHECK-NEXT: many 1000010123
  put_str("many");
  sp_d(many(1, 2, 3, 4, 1000000, 3, 1, 2, 3));
  nl();
  return 0;
}
