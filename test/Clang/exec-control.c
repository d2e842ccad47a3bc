// Function pointers (tables, callbacks, pointers returned and compared),
// switch statements (dense, sparse, on char, long and long long, with
// fall-through) and recursion (direct, mutual, deep), run on RL78_S1 and
// RL78_S3 at -O0, -O2 and -Os.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"

// Feeds fixed inputs to small helpers and prints one labelled line per group of results, which
// FileCheck matches against the expectation above each group in main. Those expectations are
// CHECK-NEXT after the first, so the groups must print in this order with no extra lines between
// them. main returns 0 whatever the results are, so a wrong value shows only in the text.
typedef int (*binop)(int, int);

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
static int mod(int a, int b) { return a % b; }

static const binop ops[] = {add, sub, mul, mod};

__attribute__((noinline)) static binop pick(char op) {
  switch (op) {
  case '+':
    return add;
  case '-':
    return sub;
  case '*':
    return mul;
  case '%':
    return mod;
  }
  // An unknown operator gives a null pointer, which callers must not call.
  return 0;
}

// Insertion sort with a caller's comparison.
static void sort(int *v, int n, int (*less)(int, int)) {
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && less(v[j], v[j - 1]); --j) {
      int t = v[j];
      v[j] = v[j - 1];
      v[j - 1] = t;
    }
}
static int ascending(int a, int b) { return a < b; }
static int descending(int a, int b) { return a > b; }

__attribute__((noinline)) static int dense(int x) {
  switch (x) {
  case 0:
    return 10;
  case 1:
    return 11;
  case 2:
  case 3:
    return 23;
  case 4:
    // For 4, x becomes 104 and the next case returns 109, while 5 entered directly gives 10.
    x += 100; // falls through
  case 5:
    return x + 5;
  case 6:
    return 16;
  case 7:
    return 17;
  default:
    return -1;
  }
}

__attribute__((noinline)) static int sparse(long x) {
  switch (x) {
  case -2147483647L - 1:
    return 1;
  case -1:
    return 2;
  case 1000:
    return 3;
  case 65536:
    return 4;
  case 2147483647L:
    return 5;
  }
  return 0;
}

// The whole 64-bit value has to be compared: 0x100000007 has the low word of 7 and the high word
// of 0x100000000, yet must give 0.
__attribute__((noinline)) static int wide(long long x) {
  switch (x) {
  case 0x100000000LL:
    return 1;
  case -0x100000000LL:
    return 2;
  case 7:
    return 3;
  }
  return 0;
}

__attribute__((noinline)) static int classify(char c) {
  switch (c) {
  case 'a' ... 'z':
    return 1;
  case 'A' ... 'Z':
    return 2;
  case '0' ... '9':
    return 3;
  // Reached only where plain char is signed; an unsigned one would hold 128 and go to default.
  case -128:
    return 4;
  default:
    return 0;
  }
}

static unsigned long fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int is_odd(unsigned n);
static int is_even(unsigned n) { return n == 0 ? 1 : is_odd(n - 1); }
static int is_odd(unsigned n) { return n == 0 ? 0 : is_even(n - 1); }

static int ackermann(int m, int n) {
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}

static long long depth_sum(int n, long long acc) {
  volatile char pad[8]; // a frame of its own on every level
  pad[n & 7] = (char)n;
  if (n == 0)
    return acc;
  // The pad byte was stored from the same (char)n, so the two terms cancel and the result stays n
  // + ... + 1, 5050 for 100.
  return depth_sum(n - 1, acc + n + pad[n & 7] - (char)n);
}

static void hanoi(int n, char from, char to, char via) {
  if (n == 0)
    return;
  // Each level makes one move between two half problems, so n disks take 2^n - 1 moves, 7 for 3.
  hanoi(n - 1, from, via, to);
  putchar(from);
  putchar(to);
  putchar(' ');
  hanoi(n - 1, via, to, from);
}

int main(void) {
  // CHECK: ops 19 11 60 3 / 19 11 60 3 1
  put_str("ops");
  for (int i = 0; i < 4; ++i)
    sp_d(ops[i](15, 4));
  put_str(" /");
  for (const char *p = "+-*%"; *p; ++p)
    sp_d(pick(*p)(15, 4));
  sp_d(pick('*') == mul && pick('?') == 0);
  nl();

  // CHECK-NEXT: sort -300 -2 0 7 99 1000 / 1000 99 7 0 -2 -300
  int v[] = {7, -2, 1000, 0, -300, 99};
  put_str("sort");
  sort(v, 6, ascending);
  for (int i = 0; i < 6; ++i)
    sp_d(v[i]);
  put_str(" /");
  // Starts from the ascending result, so every pair is out of order and each element moves all the
  // way to the front.
  sort(v, 6, descending);
  for (int i = 0; i < 6; ++i)
    sp_d(v[i]);
  nl();

  // CHECK-NEXT: dense -1 10 11 23 23 109 10 16 17 -1
  put_str("dense");
  // -1 and 8 lie just outside the cases and must both reach default.
  for (int i = -1; i <= 8; ++i)
    sp_d(dense(i));
  nl();

  // CHECK-NEXT: switch 1 2 3 4 5 0 0 / 1 2 3 0 / 1 2 3 4 0
  static const long sparse_in[] = {-2147483647L - 1, -1, 1000, 65536,
                                   2147483647L, 0, 65535};
  put_str("switch");
  for (int i = 0; i < 7; ++i)
    sp_d(sparse(sparse_in[i]));
  put_str(" /");
  sp_d(wide(0x100000000LL));
  sp_d(wide(-0x100000000LL));
  sp_d(wide(7));
  sp_d(wide(0x100000007LL));
  put_str(" /");
  sp_d(classify('q'));
  sp_d(classify('Q'));
  sp_d(classify('5'));
  sp_d(classify((char)0x80));
  sp_d(classify(' '));
  nl();

  // CHECK-NEXT: recursion 6765 1 0 70 5050
  put_str("recursion");
  sp_u(fib(20));
  sp_d(is_even(300));
  sp_d(is_even(301));
  // 9 + 61 = 70.
  sp_d(ackermann(2, 3) + ackermann(3, 3));
  sp_d(depth_sum(100, 0));
  nl();

  // CHECK-NEXT: hanoi ac ab cb ac ba bc ac
  put_str("hanoi ");
  hanoi(3, 'a', 'c', 'b');
  nl();
  return 0;
}
