// A global object with a constructor and a destructor. The result is the exit
// status (scripts/bench-cxx-size.py).
struct Led {
  volatile unsigned char *port;
  explicit Led(volatile unsigned char *p) : port(p) { *port = 1; }
  ~Led() { *port = 0; }
};
static volatile unsigned char reg;
static Led led(&reg);
int main() { return reg; }
