/* Device-register handling in the style of a peripheral driver: volatile
   port, mode and interrupt-flag registers as globals, read-modify-write of
   single bits and fields, polling a ready flag that a simulated peripheral
   sets, and a bit-banged SPI transfer. */
#include "io.h"

static volatile uint8_t P1, PM1, PU1;        /* port, mode, pull-up */
static volatile uint8_t IF0L, MK0L;          /* interrupt flags and masks */
static volatile uint16_t TDR00, TCR00, TMR00; /* timer data, count, mode */
static volatile uint8_t ADCR_H, ADM0;         /* converter result, mode */
static volatile uint8_t SPI_IN;               /* input line (MISO) */

#define BIT(n) (1u << (n))

static uint8_t adc_seq;

/* The simulated converter: a conversion started by ADM0 bit 7 finishes after
   a few polls. */
static void peripheral_tick(void) {
  if (ADM0 & BIT(7)) {
    if (++adc_seq >= 3) {
      adc_seq = 0;
      ADM0 &= (uint8_t)~BIT(7);
      ADCR_H = (uint8_t)(TCR00 >> 3) ^ 0x5a;
      IF0L |= BIT(2);
    }
  }
}

static uint8_t adc_read(uint8_t channel) {
  ADM0 = (ADM0 & 0xf8) | (channel & 7);
  ADM0 |= BIT(7);
  uint16_t polls = 0;
  while (!(IF0L & BIT(2))) {
    peripheral_tick();
    polls++;
  }
  IF0L &= (uint8_t)~BIT(2);
  TCR00 += polls + channel * 13;
  return ADCR_H;
}

static void port_init(void) {
  PM1 = 0xff;
  PU1 = 0;
  PM1 &= (uint8_t)~(BIT(0) | BIT(1) | BIT(5)); /* outputs: SCK, MOSI, LED */
  PU1 |= BIT(2);                               /* pull-up on MISO */
  P1 = 0;
  MK0L = 0xff;
  MK0L &= (uint8_t)~BIT(2);
  TMR00 = 0x0801;
  TDR00 = 1999;
}

static uint8_t miso_pattern;

static uint8_t spi_transfer(uint8_t out) {
  uint8_t in = 0;
  for (uint8_t i = 0; i < 8; i++) {
    if (out & 0x80)
      P1 |= BIT(1);
    else
      P1 &= (uint8_t)~BIT(1);
    out <<= 1;
    P1 |= BIT(0);
    /* The device answers with a rotating pattern. */
    SPI_IN = ((miso_pattern >> 7) ^ (P1 >> 1)) & 1;
    miso_pattern = (uint8_t)(miso_pattern << 1) | (miso_pattern >> 7);
    in = (uint8_t)(in << 1) | (SPI_IN & 1);
    P1 &= (uint8_t)~BIT(0);
  }
  return in;
}

static uint16_t led_toggles;

static void led_set(uint8_t on) {
  uint8_t before = P1 & BIT(5);
  if (on)
    P1 |= BIT(5);
  else
    P1 &= (uint8_t)~BIT(5);
  if ((P1 & BIT(5)) != before)
    led_toggles++;
}

int main(void) {
  port_init();
  put_str("init ");
  put_hex(PM1, 2);
  putchar(' ');
  put_hex(PU1, 2);
  putchar(' ');
  put_hex(MK0L, 2);
  putchar(' ');
  put_hex(TMR00, 4);
  put_nl();
  uint16_t sum = 0;
  for (uint8_t ch = 0; ch < 8; ch++) {
    uint8_t v = adc_read(ch);
    sum += v;
    led_set(v > 0x58);
    put_hex(v, 2);
    putchar(' ');
  }
  put_nl();
  miso_pattern = 0xa5;
  uint16_t crc = 0;
  for (uint8_t i = 0; i < 16; i++) {
    uint8_t r = spi_transfer((uint8_t)(i * 17 + 3));
    crc = (uint16_t)(crc << 3) ^ (crc >> 13) ^ r ^ i;
  }
  put_str("adc ");
  put_hex(sum, 4);
  put_str(" spi ");
  put_hex(crc, 4);
  put_str(" led ");
  put_dec(led_toggles);
  put_str(" p1 ");
  put_hex(P1, 2);
  put_str(" tcr ");
  put_hex(TCR00, 4);
  put_nl();
  return 0;
}
