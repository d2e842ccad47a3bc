// The default _exit of a device program (libdevice.a): interrupts disabled,
// a HALT loop. Weak, so that a program may define its own (to reset the
// device, for instance).

__attribute__((weak, noreturn)) void _exit(int Status) {
  (void)Status;
  __builtin_rl78_di();
  for (;;)
    __builtin_rl78_halt();
}
