// A traffic light for an RL78 device: the interval timer's interrupt
// advances the state machine of lights.c, which drives three lamps on an
// output port (an SFR written through a volatile pointer and the bit
// builtins); between interrupts the CPU waits in HALT.
//
// Built with -DSIMULATOR (for rl78-sim's memory map) the program calls the
// tick itself, writes the port to RAM and prints each change of state.
//
// The SFR addresses and the timer's vector below are an example; take the
// ones of your device from its user's manual (-DLAMP_PORT_ADDRESS=... moves
// the lamps).
#include "lights.h"

#ifdef SIMULATOR
int putchar(int c);
static volatile unsigned char port_image;
#define LAMP_PORT (&port_image)
#else
#include <rl78-device.h>
#ifndef LAMP_PORT_ADDRESS
#define LAMP_PORT_ADDRESS 0xFFF01 // P1
#endif
#define LAMP_PORT ((volatile unsigned char *)LAMP_PORT_ADDRESS)
#define LAMP_PORT_MODE (*(volatile unsigned char *)0xFFF21) // PM1
#define TIMER_CONTROL (*(volatile unsigned short *)0xFFF90) // ITMC
#define TIMER_ENABLE 0x8000                                 // RINTE
#define TIMER_PERIOD 0x0FFF
#define TIMER_MASK (*(volatile unsigned char *)0xFFFE5) // MK1L
#define TIMER_MASK_BIT 7                                // ITMK
#define TIMER_VECTOR_HANDLER RL78_INTERRUPT(56)         // 0x38

static volatile unsigned ticks;

TIMER_VECTOR_HANDLER {
  ++ticks;
  lights_tick();
}
#endif

#ifdef SIMULATOR
static void print(const char *s) {
  while (*s)
    putchar(*s++);
}

static void print_port(unsigned char v) {
  for (int bit = 7; bit >= 0; --bit)
    putchar(v & (1u << bit) ? '1' : '0');
}

int main(void) {
  lights_init(LAMP_PORT);
  print("start: ");
  print(lights_name(lights_state()));
  putchar('\n');
  for (int tick = 1; tick <= 32; ++tick) {
    if (lights_tick()) {
      print("tick ");
      putchar('0' + tick / 10);
      putchar('0' + tick % 10);
      print(": port ");
      print_port(*LAMP_PORT);
      putchar(' ');
      print(lights_name(lights_state()));
      putchar('\n');
    }
  }
  return lights_state();
}
#else
int main(void) {
  LAMP_PORT_MODE = 0xF8; // bits 0-2 outputs
  lights_init(LAMP_PORT);
  TIMER_CONTROL = TIMER_ENABLE | TIMER_PERIOD;
  __builtin_rl78_clr1(&TIMER_MASK, TIMER_MASK_BIT);
  __builtin_rl78_ei();
  for (;;)
    __builtin_rl78_halt();
}
#endif
