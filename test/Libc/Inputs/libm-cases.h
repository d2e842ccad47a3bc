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
// called alike through pointers.
#define W1(f)                                                                  \
  static real w_##f(real x) { return FN(f)(x); }
#define W2(f)                                                                  \
  static real w_##f(real x, real y) { return FN(f)(x, y); }
#if LIBM_PART == 1
W1(sqrt) W1(sin) W1(cos) W1(tan) W1(asin) W1(acos) W1(atan) W1(exp) W1(log)
W1(log10) W1(floor) W1(ceil) W2(pow) W2(fmod) W2(atan2)
#else
W1(fabs) W1(sinh) W1(cosh) W1(tanh) W1(exp2) W1(log2) W1(cbrt) W1(round)
W1(trunc) W1(expm1) W1(log1p) W2(hypot) W2(fmin) W2(fmax) W2(copysign)
#endif

static const real args[] = {0.0,    -0.0,  0.5,   1.0,   -1.0,  2.0,   0.1,
                            -0.75,  3.25,  10.0,  -7.5,  100.5, 1e-3,  1e-30,
                            12345.678, -0.999, 0.333, 6.2831853, 88.0, 1e30};

// Two parts (LIBM_PART 1 and 2), each a program of its own: all of libm's
// functions together do not fit the 64 KiB of near code.
int main(void) {
  static const struct {
    const char *name;
    real (*f)(real);
  } ones[] = {
#if LIBM_PART == 1
      {"sqrt", w_sqrt},   {"sin", w_sin},     {"cos", w_cos},
      {"tan", w_tan},     {"asin", w_asin},   {"acos", w_acos},
      {"atan", w_atan},   {"exp", w_exp},     {"log", w_log},
      {"log10", w_log10}, {"floor", w_floor}, {"ceil", w_ceil},
#else
      {"fabs", w_fabs},   {"sinh", w_sinh},   {"cosh", w_cosh},
      {"tanh", w_tanh},   {"exp2", w_exp2},   {"log2", w_log2},
      {"cbrt", w_cbrt},   {"round", w_round}, {"trunc", w_trunc},
      {"expm1", w_expm1}, {"log1p", w_log1p},
#endif
  };
  static const struct {
    const char *name;
    real (*f)(real, real);
  } twos[] = {
#if LIBM_PART == 1
      {"pow", w_pow}, {"fmod", w_fmod}, {"atan2", w_atan2},
#else
      {"hypot", w_hypot}, {"fmin", w_fmin}, {"fmax", w_fmax},
      {"copysign", w_copysign},
#endif
  };
  const unsigned n = sizeof args / sizeof args[0];
  for (unsigned f = 0; f < sizeof ones / sizeof ones[0]; ++f)
    for (unsigned i = 0; i < n; ++i)
      one(ones[f].name, ones[f].f, args[i]);
  for (unsigned f = 0; f < sizeof twos / sizeof twos[0]; ++f)
    for (unsigned i = 0; i < n; i += 2)
      for (unsigned j = 1; j < n; j += 3)
        two(twos[f].name, twos[f].f, args[i], args[j]);
  // frexp, ldexp, modf: exact.
  for (unsigned i = 0; i < n && LIBM_PART == 2; ++i) {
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
