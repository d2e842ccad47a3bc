// exit and atexit for programs linked for a device without a C library
// (libdevice.a; with newlib, its own exit and atexit come first in the link
// and take their place).
//
// exit(status) calls the functions registered with atexit, the last one
// first (the start-up code registers the destructors of .fini_array before
// main, so they run after the program's own functions), and then
// _exit(status).

typedef void (*Handler)(void);

#define ATEXIT_MAX 32

static Handler Handlers[ATEXIT_MAX];
static unsigned Count;

void _exit(int Status) __attribute__((noreturn));

int atexit(Handler F) {
  if (Count == ATEXIT_MAX)
    return -1;
  Handlers[Count++] = F;
  return 0;
}

void exit(int Status) {
  while (Count != 0)
    Handlers[--Count]();
  _exit(Status);
}
