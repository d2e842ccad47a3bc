/* _close for rl78-sim: there are no files to close. */
#include <errno.h>

int _close(int fd) {
  (void)fd;
  errno = EBADF;
  return -1;
}
