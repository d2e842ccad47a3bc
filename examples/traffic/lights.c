/*
 * Steps a light through a fixed cycle of timed states kept in file-level variables and shows each
 * new state on the port; lights_init must run before the first lights_tick, which writes through
 * the stored pointer.
 */
#include "lights.h"

// Ticks spent in each state.
static const unsigned char durations[] = {
    [RED] = 5, [RED_AMBER] = 2, [GREEN] = 6, [AMBER] = 3};
static const char *const names[] = {[RED] = "red",
                                    [RED_AMBER] = "red+amber",
                                    [GREEN] = "green",
                                    [AMBER] = "amber"};

static volatile unsigned char *lamps;
static enum light_state state;
// Ticks left in the current state, at least 1 between calls once initialised.
static unsigned char remaining;

// The lamps of each state, written with the bit builtins (SET1 / CLR1 on
// the port byte).
static void show(void) {
  if (state == RED || state == RED_AMBER)
    __builtin_rl78_set1(lamps, LAMP_RED);
  else
    __builtin_rl78_clr1(lamps, LAMP_RED);
  if (state == RED_AMBER || state == AMBER)
    __builtin_rl78_set1(lamps, LAMP_AMBER);
  else
    __builtin_rl78_clr1(lamps, LAMP_AMBER);
  if (state == GREEN)
    __builtin_rl78_set1(lamps, LAMP_GREEN);
  else
    __builtin_rl78_clr1(lamps, LAMP_GREEN);
}

void lights_init(volatile unsigned char *port) {
  lamps = port;
  *lamps = 0;
  state = RED;
  remaining = durations[RED];
  show();
}

int lights_tick(void) {
  // show() changes single lamp bits, so the heartbeat bit survives a state change.
  __builtin_rl78_not1(lamps, HEARTBEAT);
  if (--remaining != 0)
    return 0;
  switch (state) {
  case RED:
    state = RED_AMBER;
    break;
  case RED_AMBER:
    state = GREEN;
    break;
  case GREEN:
    state = AMBER;
    break;
  case AMBER:
    state = RED;
    break;
  }
  // Indexed by the new state: counted from lights_init, changes fall on ticks 5, 7, 13 and 16,
  // then repeat every 16.
  remaining = durations[state];
  show();
  return 1;
}

enum light_state lights_state(void) { return state; }

const char *lights_name(enum light_state s) { return names[s]; }
