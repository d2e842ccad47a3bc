// Calls of libm's functions whose results the test compares with the
// host's within a few ulp (Inputs/ulp-compare.py): each line is the
// function, the width of its type, the arguments and the result as bit
// patterns. FN(x) calls the function of the type REAL (float, or double
// where the includer asks for 64 bits); the host computes in the same type.
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#if REAL_BITS == 64
typedef double real;
typedef uint64_t bits_t;
#define FN(name) name
#define HEXW 16
#else
typedef float real;
typedef uint32_t bits_t;
#define FN(name) name##f
#define HEXW 8
#endif

static bits_t bits(real v) {
  union {
    real r;
    bits_t b;
  } u = {v};
  return u.b;
}

static void hex(bits_t v) {
  putchar(' ');
  for (int s = 4 * (HEXW - 1); s >= 0; s -= 4)
    putchar("0123456789abcdef"[(v >> s) & 15]);
}

static void head(const char *name) {
  fputs(name, stdout);
  fputs(REAL_BITS == 64 ? " 64" : " 32", stdout);
}

static void one(const char *name, real (*f)(real), real x) {
  real r = f(x);
  head(name);
  hex(bits(x));
  fputs(" =", stdout);
  hex(bits(r));
  putchar('\n');
}

static void two(const char *name, real (*f)(real, real), real x, real y) {
  real r = f(x, y);
  head(name);
  hex(bits(x));
  hex(bits(y));
  fputs(" =", stdout);
  hex(bits(r));
  putchar('\n');
}

// Wrappers, so that the host's and newlib's functions (and builtins) are
// called alike through pointers. The functions come in eight parts
// (LIBM_PART 1 to 8), each a program of its own: libm's double functions
// together do not fit the 64 KiB of near code.
#define W1(f)                                                                  \
  static real w_##f(real x) { return FN(f)(x); }
#define W2(f)                                                                  \
  static real w_##f(real x, real y) { return FN(f)(x, y); }
#define E1(f) {#f, w_##f},
#if LIBM_PART == 1
W1(sqrt) W1(floor) W1(ceil) W1(fabs) W1(round) W1(trunc)
W2(fmod) W2(fmin) W2(fmax) W2(copysign)
#define ONES E1(sqrt) E1(floor) E1(ceil) E1(fabs) E1(round) E1(trunc)
#define TWOS E1(fmod) E1(fmin) E1(fmax) E1(copysign)
#elif LIBM_PART == 2
W1(sin) W1(cos)
#define ONES E1(sin) E1(cos)
#define TWOS
#elif LIBM_PART == 3
W1(tan)
#define ONES E1(tan)
#define TWOS
#elif LIBM_PART == 4
W1(asin) W1(acos)
#define ONES E1(asin) E1(acos)
#define TWOS
#elif LIBM_PART == 5
W1(exp) W1(log) W1(log10) W1(sinh) W1(cosh)
#define ONES E1(exp) E1(log) E1(log10) E1(sinh) E1(cosh)
#define TWOS
#elif LIBM_PART == 6
W1(exp2) W2(pow)
#define ONES E1(exp2)
#define TWOS E1(pow)
#elif LIBM_PART == 7
W1(expm1) W1(log1p) W1(log2)
#define ONES E1(expm1) E1(log1p) E1(log2)
#define TWOS
#else
W1(tanh) W1(cbrt) W1(atan) W2(hypot) W2(atan2)
#define ONES E1(tanh) E1(cbrt) E1(atan)
#define TWOS E1(hypot) E1(atan2)
#endif

static const real args[] = {0.0,    -0.0,  0.5,   1.0,   -1.0,  2.0,   0.1,
                            -0.75,  3.25,  10.0,  -7.5,  100.5, 1e-3,  1e-30,
                            12345.678, -0.999, 0.333, 6.2831853, 88.0, 1e30};

int main(void) {
  static const struct {
    const char *name;
    real (*f)(real);
  } ones[] = {ONES};
  static const struct {
    const char *name;
    real (*f)(real, real);
  } twos[] = {TWOS {"", 0}};
  const unsigned n = sizeof args / sizeof args[0];
  for (unsigned f = 0; f < sizeof ones / sizeof ones[0]; ++f)
    for (unsigned i = 0; i < n; ++i)
      one(ones[f].name, ones[f].f, args[i]);
  for (unsigned f = 0; twos[f].f; ++f)
    for (unsigned i = 0; i < n; i += 2)
      for (unsigned j = 1; j < n; j += 3)
        two(twos[f].name, twos[f].f, args[i], args[j]);
  // frexp, ldexp, modf: exact.
  for (unsigned i = 0; i < n && LIBM_PART == 1; ++i) {
    int e;
    real m = FN(frexp)(args[i], &e);
    real ip;
    real fp = FN(modf)(args[i], &ip);
    head("frexp-ldexp-modf");
    hex(bits(args[i]));
    hex(bits(m));
    hex((bits_t)(e + 1000));
    hex(bits(FN(ldexp)(args[i], -3)));
    hex(bits(ip));
    fputs(" =", stdout);
    hex(bits(fp));
    putchar('\n');
  }
  return 0;
}
