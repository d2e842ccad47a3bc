/* _lseek for rl78-sim: the standard streams are not seekable. */
#include <errno.h>
#include <sys/types.h>

off_t _lseek(int fd, off_t offset, int whence) {
  (void)fd;
  (void)offset;
  (void)whence;
  errno = ESPIPE;
  return -1;
}
