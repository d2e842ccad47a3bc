/* Q15 fixed-point signal processing: a saturating 8-tap FIR low-pass filter,
   a biquad IIR section with a 32-bit accumulator, an exponential moving
   average and the RMS-like energy of the output. */
#include "io.h"

typedef int16_t q15;

static inline q15 sat16(int32_t v) {
  if (v > 32767)
    return 32767;
  if (v < -32768)
    return -32768;
  return (q15)v;
}

static q15 q15_mul(q15 a, q15 b) {
  return sat16(((int32_t)a * b + 0x4000) >> 15);
}

static const q15 fir_coef[8] = {1024, 2560, 4608, 6144,
                                6144, 4608, 2560, 1024};
static q15 fir_hist[8];
static uint8_t fir_pos;

static q15 fir(q15 x) {
  fir_hist[fir_pos] = x;
  int32_t acc = 0;
  uint8_t p = fir_pos;
  for (uint8_t i = 0; i < 8; i++) {
    acc += (int32_t)fir_coef[i] * fir_hist[p];
    p = (p - 1) & 7;
  }
  fir_pos = (fir_pos + 1) & 7;
  return sat16(acc >> 15);
}

/* Direct form I biquad, coefficients in Q14. */
static const int16_t b0 = 3236, b1 = 6472, b2 = 3236, a1 = -15614,
                     a2 = 12174;
static q15 x1, x2, y1, y2;

static q15 biquad(q15 x) {
  int32_t acc = (int32_t)b0 * x + (int32_t)b1 * x1 + (int32_t)b2 * x2 -
                (int32_t)a1 * y1 - (int32_t)a2 * y2;
  q15 y = sat16(acc >> 14);
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

static q15 ema_state;

static q15 ema(q15 x) {
  ema_state += (q15)(((int32_t)x - ema_state) >> 3);
  return ema_state;
}

/* A square wave with a triangle on top, and a burst of full-scale values to
   exercise the saturation. */
static q15 input(uint16_t n) {
  int16_t tri = (int16_t)((n * 1024u) & 0x7fff) - 16384;
  int16_t sq = (n & 16) ? 12000 : -12000;
  if (n >= 100 && n < 108)
    return (n & 1) ? 32767 : -32768;
  return sat16((int32_t)tri + sq);
}

int main(void) {
  uint32_t energy_f = 0, energy_b = 0;
  int32_t sum_e = 0;
  q15 peak = 0;
  for (uint16_t n = 0; n < 160; n++) {
    q15 x = input(n);
    q15 f = fir(x);
    q15 b = biquad(x);
    q15 e = ema(f);
    energy_f += (uint32_t)((int32_t)f * f) >> 10;
    energy_b += (uint32_t)((int32_t)b * b) >> 10;
    sum_e += e;
    if (b > peak)
      peak = b;
    if ((n & 31) == 31) {
      put_dec(n);
      putchar(' ');
      put_dec(f);
      putchar(' ');
      put_dec(b);
      putchar(' ');
      put_dec(e);
      put_nl();
    }
  }
  put_str("energy ");
  put_hex(energy_f, 8);
  putchar(' ');
  put_hex(energy_b, 8);
  put_str(" sum ");
  put_dec(sum_e);
  put_str(" peak ");
  put_dec(peak);
  put_str(" mul ");
  put_dec(q15_mul(-32768, -32768));
  putchar(' ');
  put_dec(q15_mul(16384, -16384));
  put_nl();
  return 0;
}
