// Two classes with virtual functions, static objects, calls through base
// pointers. The result is the exit status (scripts/bench-cxx-size.py).
struct Shape {
  virtual int area() const = 0;
  virtual int perimeter() const = 0;
};
struct Square : Shape {
  int s;
  explicit Square(int s) : s(s) {}
  int area() const override { return s * s; }
  int perimeter() const override { return 4 * s; }
};
struct Rect : Shape {
  int w, h;
  Rect(int w, int h) : w(w), h(h) {}
  int area() const override { return w * h; }
  int perimeter() const override { return 2 * (w + h); }
};
static Square sq(3);
static Rect rc(2, 5);
static Shape *volatile shapes[] = {&sq, &rc, &sq};
int main() {
  int sum = 0;
  for (unsigned i = 0; i < 3; ++i)
    sum += shapes[i]->area() - shapes[i]->perimeter();
  return sum & 0x7f;
}
