// The simulator's host port for programs linked for a device (which have
// no libhostio): putchar writes to 0xFFF00, _exit ends the run with its
// status at 0xFFF01.
#define HOST_OUT (*(volatile unsigned char *)0xFFF00)
#define HOST_EXIT (*(volatile unsigned char *)0xFFF01)

int putchar(int c) {
  HOST_OUT = c;
  return c;
}

void _exit(int status) {
  for (;;)
    HOST_EXIT = status;
}

static void print(const char *s) {
  while (*s)
    putchar(*s++);
}
