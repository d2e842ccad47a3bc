/* Fixed-point arithmetic of a measurement front end: integer square root of
   32-bit values, a Q12 sine/cosine by CORDIC, a PT1000 temperature
   conversion by table interpolation in Q8, unsigned 32-by-16 division and a
   moving average with rounding. */
#include "io.h"

static uint16_t isqrt32(uint32_t v) {
  uint32_t res = 0, bit = 1ul << 30;
  while (bit > v)
    bit >>= 2;
  while (bit) {
    if (v >= res + bit) {
      v -= res + bit;
      res = (res >> 1) + bit;
    } else {
      res >>= 1;
    }
    bit >>= 2;
  }
  return (uint16_t)res;
}

/* atan(2^-i) in units of 1/65536 turn... here in Q12 radians. */
static const int16_t atan_tab[12] = {3217, 1899, 1003, 509, 256, 128,
                                     64,   32,   16,   8,   4,   2};

/* angle in Q12 radians in [-pi/2, pi/2]; results in Q12. */
static void cordic(int16_t angle, int16_t *s, int16_t *c) {
  int32_t x = 2487, y = 0, z = angle; /* 2487 = K * 4096 */
  for (uint8_t i = 0; i < 12; i++) {
    int32_t dx = x >> i, dy = y >> i;
    if (z >= 0) {
      x -= dy;
      y += dx;
      z -= atan_tab[i];
    } else {
      x += dy;
      y -= dx;
      z += atan_tab[i];
    }
  }
  *s = (int16_t)y;
  *c = (int16_t)x;
}

/* PT1000 resistance in ohms (Q0) at -50..150 C in steps of 25 C. */
static const uint16_t pt_tab[9] = {803, 901, 1000, 1097, 1194,
                                   1291, 1385, 1479, 1573};

/* Temperature in Q8 degrees Celsius from a resistance in Q4 ohms. */
static int32_t pt1000_temp(uint32_t r_q4) {
  uint16_t r = (uint16_t)(r_q4 >> 4);
  uint8_t i = 0;
  if (r < pt_tab[0])
    return -50 * 256;
  while (i < 7 && r >= pt_tab[i + 1])
    i++;
  uint16_t span = pt_tab[i + 1] - pt_tab[i];
  uint32_t frac = ((r_q4 - ((uint32_t)pt_tab[i] << 4)) * 25 * 256) /
                  ((uint32_t)span << 4);
  return (int32_t)(i * 25 - 50) * 256 + (int32_t)frac;
}

static uint32_t udiv32_16(uint32_t n, uint16_t d, uint16_t *rem) {
  uint32_t q = n / d;
  *rem = (uint16_t)(n % d);
  return q;
}

static int32_t avg_buf[8];
static uint8_t avg_n, avg_i;
static int32_t avg_sum;

static int32_t moving_avg(int32_t v) {
  avg_sum -= avg_buf[avg_i];
  avg_buf[avg_i] = v;
  avg_sum += v;
  avg_i = (avg_i + 1) & 7;
  if (avg_n < 8)
    avg_n++;
  return (avg_sum + (avg_sum >= 0 ? avg_n / 2 : -(avg_n / 2))) / avg_n;
}

int main(void) {
  static const uint32_t sq[] = {0, 1, 2, 99, 100, 65535, 65536,
                                1000000, 0x7fffffff, 0xffffffff};
  put_str("sqrt");
  for (uint8_t i = 0; i < 10; i++) {
    putchar(' ');
    put_dec(isqrt32(sq[i]));
  }
  put_nl();
  put_str("cordic");
  for (int16_t a = -6000; a <= 6000; a += 1500) {
    int16_t s, c;
    cordic(a, &s, &c);
    putchar(' ');
    put_dec(s);
    putchar('/');
    put_dec(c);
  }
  put_nl();
  put_str("temp");
  for (uint32_t r = 12000; r <= 26000; r += 1750) {
    putchar(' ');
    put_dec(pt1000_temp(r));
  }
  put_nl();
  put_str("div");
  uint32_t n = 0xdeadbeef;
  for (uint16_t d = 3; d < 60000u; d = d * 7 + 1) {
    uint16_t rem;
    uint32_t q = udiv32_16(n, d, &rem);
    putchar(' ');
    put_hex(q, 8);
    putchar(':');
    put_dec(rem);
  }
  put_nl();
  put_str("avg");
  int32_t v = -100000;
  for (uint8_t i = 0; i < 20; i++) {
    v += (int32_t)i * i * 997 - 15000;
    putchar(' ');
    put_dec(moving_avg(v));
  }
  put_nl();
  return 0;
}
