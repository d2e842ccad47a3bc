// Floating-point operations for the execution tests, on the type REAL with
// its bit pattern type REAL_BITS, and literals written R(1.5). The results
// are printed as bit patterns (NaNs as "nan": their sign and payload are not
// specified) and compared with the host's build of the same file.
#include "print.h"
#include <stdint.h>

union real_bits {
  REAL x;
  REAL_BITS b;
};

static REAL_BITS bits_of(REAL x) { return (union real_bits){.x = x}.b; }

static REAL from_bits(REAL_BITS b) { return (union real_bits){.b = b}.x; }

static void put_real(REAL x) {
  putchar(' ');
  if (x != x)
    put_str("nan");
  else
    put_hex(bits_of(x), 2 * sizeof(REAL));
}

// volatile: every operation happens at run time.
static volatile REAL operands[16];
static const int operand_count = 16;

static void set_operands(void) {
  static const REAL finite[] = {R(0.0),        R(-0.0),     R(1.0),
                                R(-1.5),       R(3.14159265358979), R(0.1),
                                R(123456.789), R(-7.25),    R(1e-30),
                                R(1e30),       R(16777217.0)};
  for (int i = 0; i < 11; ++i)
    operands[i] = finite[i];
  operands[11] = from_bits(REAL_INF);
  operands[12] = -from_bits(REAL_INF);
  operands[13] = from_bits(REAL_NAN);
  operands[14] = from_bits(1);              // the smallest subnormal
  operands[15] = from_bits(REAL_INF - 1);   // the largest finite value
}

static void arithmetic(void) {
  for (int i = 0; i < operand_count; ++i) {
    put_str("op");
    sp_d(i);
    for (int j = 0; j < operand_count; ++j) {
      REAL a = operands[i], b = operands[j];
      put_real(a + b);
      put_real(a - b);
      put_real(a * b);
      put_real(a / b);
      // The six comparisons as two hexadecimal digits.
      putchar(' ');
      put_hex((a < b) + 2 * (a <= b) + 4 * (a == b) + 8 * (a != b), 1);
      put_hex((a > b) + 2 * (a >= b), 1);
    }
    nl();
  }
  put_str("neg");
  for (int i = 0; i < operand_count; ++i)
    put_real(-operands[i]);
  nl();
}

static volatile long long int_values[] = {
    0, 1, -1, 7, -32768, 32767, 65535, 16777217, 16777219, -16777217,
    2147483647, -2147483647 - 1, 4294967295LL, 1099511627776LL + 1,
    9007199254740993LL, -9007199254740993LL, 9223372036854775807LL,
    -9223372036854775807LL - 1};

static volatile unsigned long long uint_values[] = {
    0, 1, 4294967295ULL, 18446744073709551615ULL, 9223372036854775809ULL,
    18446744073709550592ULL};

static void conversions(void) {
  // Integers to REAL, each width and signedness.
  put_str("from-int");
  for (unsigned i = 0; i < sizeof(int_values) / sizeof(int_values[0]); ++i) {
    long long v = int_values[i];
    put_real((REAL)v);
    if (v == (int32_t)v)
      put_real((REAL)(int32_t)v);
    if (v == (int16_t)v)
      put_real((REAL)(int16_t)v);
    if (v == (int8_t)v)
      put_real((REAL)(int8_t)v);
  }
  nl();
  put_str("from-uint");
  for (unsigned i = 0; i < sizeof(uint_values) / sizeof(uint_values[0]);
       ++i) {
    unsigned long long v = uint_values[i];
    put_real((REAL)v);
    if (v == (uint32_t)v)
      put_real((REAL)(uint32_t)v);
    if (v == (uint16_t)v)
      put_real((REAL)(uint16_t)v);
  }
  nl();

  // REAL to integers, for the values each type can hold (others are
  // undefined in C).
  static const REAL reals[] = {
      R(0.0),         R(-0.0),        R(0.99),        R(-0.99),
      R(1.5),         R(-1.5),        R(255.9),       R(-128.5),
      R(32767.0),     R(-32768.9),    R(65535.5),     R(2147483520.0),
      R(-2147483648.0), R(4294967040.0), R(1e18),     R(-1e18),
      R(1.8e19),      R(123456.789)};
  put_str("to-int");
  for (unsigned i = 0; i < sizeof(reals) / sizeof(reals[0]); ++i) {
    volatile REAL x = reals[i];
    putchar(' ');
    if (x > R(-9223372036854775808.0) && x < R(9223372036854775808.0))
      put_d((long long)x);
    putchar('/');
    if (x > R(-2147483649.0) && x < R(2147483648.0))
      put_d((int32_t)x);
    putchar('/');
    if (x > R(-32769.0) && x < R(32768.0))
      put_d((int16_t)x);
    putchar('/');
    if (x > R(-129.0) && x < R(128.0))
      put_d((int8_t)x);
  }
  nl();
  put_str("to-uint");
  for (unsigned i = 0; i < sizeof(reals) / sizeof(reals[0]); ++i) {
    volatile REAL x = reals[i];
    if (!(x > R(-1.0)))
      continue;
    putchar(' ');
    if (x < R(18446744073709551616.0))
      put_u((unsigned long long)x);
    putchar('/');
    if (x < R(4294967296.0))
      put_u((uint32_t)x);
    putchar('/');
    if (x < R(65536.0))
      put_u((uint16_t)x);
  }
  nl();
}

// A little numerical work: Newton's square root, a series, a polynomial.
static REAL square_root(REAL x) {
  REAL r = x > R(1.0) ? x / R(2.0) : R(1.0);
  for (int i = 0; i < 30; ++i)
    r = (r + x / r) / R(2.0);
  return r;
}

static void numerics(void) {
  put_str("sqrt");
  for (int i = 0; i <= 10; ++i)
    put_real(square_root((REAL)(i * i * 7 + 2)));
  nl();
  REAL e = R(1.0), term = R(1.0);
  for (int i = 1; i < 20; ++i) {
    term /= (REAL)i;
    e += term;
  }
  put_str("series");
  put_real(e);
  REAL p = R(0.0);
  for (REAL x = R(-2.0); x <= R(2.0); x += R(0.25))
    p += ((R(3.5) * x - R(2.0)) * x + R(0.125)) * x - R(1.0);
  put_real(p);
  nl();
}

static void run_fp_tests(void) {
  set_operands();
  arithmetic();
  conversions();
  numerics();
}
