// The traffic light: a state machine advanced by a periodic tick, showing
// its lamps on three bits of an output port.
#ifndef LIGHTS_H
#define LIGHTS_H

enum light_state { RED, RED_AMBER, GREEN, AMBER };

// The lamp bits of the port, and the heartbeat bit toggled on every tick.
#define LAMP_RED 0
#define LAMP_AMBER 1
#define LAMP_GREEN 2
#define HEARTBEAT 7

void lights_init(volatile unsigned char *port);
// One tick: counts down the current state's time and moves on when it
// runs out. Returns 1 when the state changed.
int lights_tick(void);
enum light_state lights_state(void);
const char *lights_name(enum light_state s);

#endif
