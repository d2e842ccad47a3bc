// An empty main. The result is the exit status (scripts/bench-cxx-size.py).
int main(void) { return 0; }
