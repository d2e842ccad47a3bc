// Structures and unions passed and returned by value: those of 1, 2 and 4
// bytes come back in registers, others through a hidden pointer; arguments
// are copies the callee may change without touching the caller's object;
// structures among register and stack arguments, nested calls, assignment.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"

struct s1 { char a; };
struct s2 { char a, b; };
struct s3 { char a, b, c; };
struct s4 { int a; char b, c; };
struct sl { long a; };
struct s5 { char a[5]; };
struct big {
  long a;
  int b;
  char c;
  long long d;
  int arr[6];
};
union u4 {
  long l;
  unsigned char bytes[4];
};

__attribute__((noinline)) struct s1 make1(char a) {
  struct s1 r = {a};
  return r;
}
__attribute__((noinline)) struct s2 make2(char a, char b) {
  struct s2 r = {a, b};
  return r;
}
__attribute__((noinline)) struct s3 add3(struct s3 x, struct s3 y) {
  struct s3 r = {x.a + y.a, x.b + y.b, x.c + y.c};
  x.a = 0; // the caller's object stays as it was
  return r;
}
__attribute__((noinline)) struct s4 swap4(struct s4 v) {
  struct s4 r = {v.b * 1000 + v.c, v.c, v.b};
  return r;
}
__attribute__((noinline)) struct sl negl(struct sl v) {
  v.a = -v.a;
  return v;
}
__attribute__((noinline)) struct s5 rev5(struct s5 v) {
  struct s5 r;
  for (int i = 0; i < 5; ++i)
    r.a[i] = v.a[4 - i];
  return r;
}
__attribute__((noinline)) struct big grow(struct big v, int by) {
  v.a += by;
  v.b -= by;
  v.c = (char)(v.c + by);
  v.d *= by;
  for (int i = 0; i < 6; ++i)
    v.arr[i] += i * by;
  return v;
}
__attribute__((noinline)) union u4 bytes_of(long l) {
  union u4 u;
  u.l = l;
  return u;
}
// Structures among enough scalars that some of everything goes on the stack.
__attribute__((noinline)) long long mixed(char a, struct s2 b, long c,
                                          struct s3 d, int e, struct big f,
                                          long long g, char h) {
  return a + b.a + b.b + c + d.a + d.b + d.c + e + f.a + f.arr[5] + g + h;
}

static long long sum_big(const struct big *v) {
  long long s = v->a + v->b + v->c + v->d;
  for (int i = 0; i < 6; ++i)
    s += v->arr[i];
  return s;
}

int main(void) {
  // CHECK: s1 65
  put_str("s1");
  sp_d(make1('A').a);
  nl();

  // CHECK-NEXT: s2 -5 7
  struct s2 t2 = make2(-5, 7);
  put_str("s2");
  sp_d(t2.a);
  sp_d(t2.b);
  nl();

  // CHECK-NEXT: s3 11 22 33 1
  struct s3 x = {1, 2, 3}, y = {10, 20, 30};
  struct s3 z = add3(x, y);
  put_str("s3");
  sp_d(z.a);
  sp_d(z.b);
  sp_d(z.c);
  sp_d(x.a);
  nl();

  // CHECK-NEXT: s4 5009 9 5
  struct s4 v4 = {1, 5, 9};
  struct s4 r4 = swap4(v4);
  put_str("s4");
  sp_d(r4.a);
  sp_d(r4.b);
  sp_d(r4.c);
  nl();

  // CHECK-NEXT: sl -123456789 123456789
  struct sl vl = {123456789};
  put_str("sl");
  sp_d(negl(vl).a);
  sp_d(negl(negl(vl)).a);
  nl();

  // CHECK-NEXT: s5 edcba
  struct s5 v5 = {{'a', 'b', 'c', 'd', 'e'}};
  struct s5 r5 = rev5(v5);
  put_str("s5 ");
  for (int i = 0; i < 5; ++i)
    putchar(r5.a[i]);
  nl();

  // CHECK-NEXT: big 100003 -3 10 3000000000000 9 -2 24 -4 39 50
  struct big b = {100000, 0, 7, 1000000000000LL, {9, -5, 18, -13, 27, 35}};
  struct big g = grow(b, 3);
  put_str("big");
  sp_d(g.a);
  sp_d(g.b);
  sp_d(g.c);
  sp_d(g.d);
  for (int i = 0; i < 6; ++i)
    sp_d(g.arr[i]);
  nl();
  // The argument was a copy: the caller's structure is unchanged.
  // CHECK-NEXT: unchanged 1000000100078 3000000100126
  put_str("unchanged");
  sp_d(sum_big(&b));
  sp_d(sum_big(&g));
  nl();

  // CHECK-NEXT: union 78 56 34 12
  union u4 u = bytes_of(0x12345678L);
  put_str("union");
  for (int i = 0; i < 4; ++i) {
    putchar(' ');
    put_hex(u.bytes[i], 2);
  }
  nl();

  // CHECK-NEXT: mixed 1000000169844
  put_str("mixed");
  sp_d(mixed(1, t2, 70000, x, -300, b, 1000000000000LL, 100));
  nl();

  // Assignment copies the whole structure.
  // CHECK-NEXT: assign 100003 39
  struct big copy;
  copy = g;
  g.a = 0;
  put_str("assign");
  sp_d(copy.a);
  sp_d(copy.arr[4]);
  nl();
  return 0;
}
