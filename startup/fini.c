// The destructors of .fini_array (libdevice.a), from the last to the first.
// The start-up code registers this function with atexit before main, so
// that exit runs it, whichever C library provides exit.

typedef void (*Handler)(void);

// rl78-device.ld keeps .fini_array in the first 64 KiB of flash, read here
// through ES.
extern const __far Handler FiniArrayStart[] __asm__("__fini_array_start");
extern const __far Handler FiniArrayEnd[] __asm__("__fini_array_end");

void __rl78_run_fini_array(void) {
  for (const __far Handler *P = FiniArrayEnd; P != FiniArrayStart;)
    (*--P)();
}
