/* _write for rl78-sim: every byte written to any file goes to the
   simulator's host port 0xFFF00 (its standard output). A board replaces
   this with its own _write, for instance one that sends to a UART. */
#include <errno.h>

#define HOST_OUT (*(volatile unsigned char *)0xff00)

int _write(int fd, const void *buf, int len) {
  const unsigned char *p = buf;
  if (len < 0) {
    errno = EINVAL;
    return -1;
  }
  (void)fd;
  for (int i = 0; i < len; ++i)
    HOST_OUT = p[i];
  return len;
}
