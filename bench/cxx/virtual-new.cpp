// virtual-calls.cpp's classes with a virtual destructor, made with new and
// deleted. The result is the exit status (scripts/bench-cxx-size.py).
struct Shape {
  virtual ~Shape() {}
  virtual int area() const = 0;
};
struct Square : Shape {
  int s;
  explicit Square(int s) : s(s) {}
  int area() const override { return s * s; }
};
struct Rect : Shape {
  int w, h;
  Rect(int w, int h) : w(w), h(h) {}
  int area() const override { return w * h; }
};
static volatile int k = 1;
int main() {
  Shape *s[2] = {new Square(3), k ? static_cast<Shape *>(new Rect(2, 5)) : new Square(1)};
  int sum = s[0]->area() + s[1]->area();
  delete s[0];
  delete s[1];
  return sum & 0x7f;
}
