/* Key debouncing and software timers driven by a 1 ms tick: a vertical
   counter debouncer over eight keys, press/release/long-press events,
   one-shot and periodic timers in a table, and a 32-bit uptime with
   wrap-safe comparisons. */
#include "io.h"

static uint8_t cnt0, cnt1, state; /* vertical 2-bit counters per key */
static uint8_t pressed_events, released_events;
static uint16_t hold_ms[8];
static uint16_t long_presses;

static uint8_t debounce(uint8_t raw) {
  uint8_t delta = raw ^ state;
  cnt1 = (cnt1 ^ cnt0) & delta;
  cnt0 = ~cnt0 & delta;
  uint8_t toggle = delta & ~(cnt0 | cnt1);
  state ^= toggle;
  return toggle;
}

struct timer {
  uint32_t due;
  uint16_t period; /* 0: one-shot */
  uint8_t active;
  uint16_t fired;
};

static struct timer timers[6];
static uint32_t now;

static void timer_start(uint8_t i, uint32_t delay, uint16_t period) {
  timers[i].due = now + delay;
  timers[i].period = period;
  timers[i].active = 1;
}

static inline uint8_t expired(uint32_t due) { return (int32_t)(now - due) >= 0; }

static uint16_t fired_mask_sum;

static void timers_poll(void) {
  uint8_t mask = 0;
  for (uint8_t i = 0; i < 6; i++) {
    struct timer *t = &timers[i];
    if (!t->active || !expired(t->due))
      continue;
    t->fired++;
    mask |= 1u << i;
    if (t->period)
      t->due += t->period;
    else
      t->active = 0;
  }
  fired_mask_sum = (uint16_t)(fired_mask_sum * 7) + mask;
}

/* Key input: bounces for a few ms around each edge. */
static uint8_t raw_keys(uint32_t t) {
  uint8_t k = 0;
  if (t >= 20 && t < 400)
    k |= 1;
  if (t >= 150 && t < 1400)
    k |= 4;
  if ((t >> 7) & 1)
    k |= 0x80;
  if (t >= 20 && t < 24 && (t & 1))
    k &= ~1;
  if (t >= 400 && t < 404 && !(t & 1))
    k |= 1;
  if (t >= 1400 && t < 1405 && (t % 3) == 0)
    k |= 4;
  return k;
}

int main(void) {
  now = 0xfffffc00u; /* the uptime wraps during the run */
  timer_start(0, 10, 10);
  timer_start(1, 250, 0);
  timer_start(2, 1000, 333);
  timer_start(3, 5, 1);
  timer_start(4, 2000, 0);
  uint32_t start = now;
  for (uint16_t ms = 0; ms < 1600; ms++) {
    now++;
    uint8_t toggled = debounce(raw_keys(now - start));
    for (uint8_t k = 0; k < 8; k++) {
      uint8_t bit = 1u << k;
      if (toggled & bit) {
        if (state & bit) {
          pressed_events++;
          hold_ms[k] = 0;
        } else {
          released_events++;
          if (hold_ms[k] >= 500)
            long_presses++;
        }
      } else if (state & bit) {
        hold_ms[k]++;
      }
    }
    if (ms == 700)
      timers[3].active = 0;
    timers_poll();
  }
  put_str("keys ");
  put_dec(pressed_events);
  putchar(' ');
  put_dec(released_events);
  putchar(' ');
  put_dec(long_presses);
  putchar(' ');
  put_hex(state, 2);
  put_nl();
  put_str("timers");
  for (uint8_t i = 0; i < 6; i++) {
    putchar(' ');
    put_dec(timers[i].fired);
  }
  put_str(" mask ");
  put_hex(fired_mask_sum, 4);
  put_str(" now ");
  put_hex(now, 8);
  put_nl();
  return 0;
}
