/* _read for rl78-sim: the simulator has no input, every read is at the end
   of the file. */
int _read(int fd, void *buf, int len) {
  (void)fd;
  (void)buf;
  (void)len;
  return 0;
}
