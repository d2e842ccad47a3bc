// The system hooks: a program's own _write takes the place of the
// simulator's (as a board's UART hook would) without a clash, and printf,
// puts and putchar all reach it; exit() runs the atexit handlers, flushes
// stdio (a last line without a newline is not lost) and ends through
// _exit with the status; errno is per-call; -nolibc links the simulator's
// putchar and exit alone.
// REQUIRES: clang
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S2:-O2,RL78_S3:-Os %s | FileCheck %s
// RUN: %run-c --configs=RL78_S1:-Os,RL78_S3:-O0 --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --configs=RL78_S1:-O2,RL78_S3:-O0 --clang-arg=-nolibc --clang-arg=-DNOLIBC %s | FileCheck %s --check-prefix=NOLIBC
// CHECK: <hello 42>
// CHECK-NEXT: <puts>
// CHECK-NEXT: <x>
// CHECK-NEXT: <errno 0 then 34 then 9>
// CHECK-NEXT: <handler 2 runs>
// CHECK-NEXT: <handler 1 runs>
// CHECK-NEXT: <last line without a newline>{{$}}
// NOLIBC: nolibc putchar

#ifdef NOLIBC
int putchar(int c);
void exit(int status);
int main(void) {
  for (const char *s = "nolibc putchar\n"; *s; ++s)
    putchar(*s);
  exit(0);
}
#else
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

// The board's _write: every line in angle brackets, straight to the host
// port.
static int at_line_start = 1;
int _write(int fd, const void *buf, int len) {
  const char *p = buf;
  (void)fd;
  for (int i = 0; i < len; ++i) {
    if (at_line_start && p[i] != '\n')
      *(volatile unsigned char *)0xff00 = '<';
    at_line_start = 0;
    if (p[i] == '\n') {
      *(volatile unsigned char *)0xff00 = '>';
      at_line_start = 1;
    }
    *(volatile unsigned char *)0xff00 = (unsigned char)p[i];
  }
  return len;
}

// Registered first, so it runs last: its line without a newline is flushed
// by exit's clean-up after it.
static void handler1(void) {
  puts("handler 1 runs");
  fputs("last line without a newline>", stdout);
}
static void handler2(void) { puts("handler 2 runs"); }

int main(void) {
  printf("hello %d\n", 42);
  puts("puts");
  putchar('x');
  putchar('\n');
  errno = 0;
  int e0 = errno;
  (void)strtol("99999999999", NULL, 10);
  int e1 = errno; // ERANGE
  errno = 0;
  int e2 = close(5) < 0 ? errno : 0; // EBADF from the hook
  printf("errno %d then %d then %d\n", e0, e1, e2);
  atexit(handler1);
  atexit(handler2);
  exit(0);
}
#endif
