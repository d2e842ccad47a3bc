/* _isatty for rl78-sim: the standard streams are the simulator's terminal. */
int _isatty(int fd) {
  (void)fd;
  return 1;
}
