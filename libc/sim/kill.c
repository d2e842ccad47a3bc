/* _kill for rl78-sim: raise() of a signal whose action is the default ends
   the program, with exit status 128 plus the signal number as a shell
   reports it. */
#include <errno.h>

void _exit(int status);

int _kill(int pid, int sig) {
  if (pid != 1) {
    errno = ESRCH;
    return -1;
  }
  _exit(128 + sig);
}
