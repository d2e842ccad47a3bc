/* _exit for rl78-sim: the low byte of the status, written to the host port
   0xFFF01, ends the program with that exit status. */
#define HOST_EXIT (*(volatile unsigned char *)0xff01)

void _exit(int status) {
  for (;;)
    HOST_EXIT = (unsigned char)status;
}
