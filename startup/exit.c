// exit, atexit and _exit for programs linked for a device (libdevice.a).
//
// exit(status) calls the functions registered with atexit, the last one
// first, then the destructors of .fini_array from the last to the first,
// and then _exit(status). The default _exit disables interrupts and stays in
// a HALT loop; a program may define its own (to reset the device, for
// instance).

typedef void (*Handler)(void);

#define ATEXIT_MAX 32

static Handler Handlers[ATEXIT_MAX];
static unsigned Count;

// rl78-device.ld keeps .fini_array in the first 64 KiB of flash, read here
// through ES.
extern const __far Handler FiniArrayStart[] __asm__("__fini_array_start");
extern const __far Handler FiniArrayEnd[] __asm__("__fini_array_end");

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
  for (const __far Handler *P = FiniArrayEnd; P != FiniArrayStart;)
    (*--P)();
  _exit(Status);
}

__attribute__((weak, noreturn)) void _exit(int Status) {
  (void)Status;
  __builtin_rl78_di();
  for (;;)
    __builtin_rl78_halt();
}
