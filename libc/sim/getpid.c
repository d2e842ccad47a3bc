/* _getpid for rl78-sim: the program is process 1. */
int _getpid(void) { return 1; }
