/* _fstat for rl78-sim: every file is a character device (a terminal), so
   stdout is line-buffered. */
#include <sys/stat.h>

int _fstat(int fd, struct stat *st) {
  (void)fd;
  st->st_mode = S_IFCHR;
  st->st_blksize = 0;
  return 0;
}
