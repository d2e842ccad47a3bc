// Classes, templates and lambdas as firmware uses them: virtual functions
// through base pointers, multiple inheritance (pointer adjustment, thunks,
// virtual destructors), an abstract base, a virtual base, class templates
// with non-type parameters, constexpr tables computed at compile time,
// lambdas with captures passed to templates and as plain function pointers,
// and RAII. Every configuration must print what the host's build prints;
// with RTTI (-frtti) too.
// REQUIRES: clang
// RUN: %run-c --host-reference %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S1:-Os,RL78_S3:-O2 --clang-arg=-frtti %s | FileCheck %s
// A few lines of the host's output, for orientation:
// CHECK: shape square 16 9
// CHECK: shape circle 12 13
// CHECK: shape rect 15 9
// CHECK: device uart id=3 regs=2 status=1
// CHECK: ~Uart 3
// CHECK: crc 0x29b1 table 0x1021 0x8f78
// CHECK: done

#include <cstdint>
#include <cstdio>
#include <initializer_list>

static void put(const char *s, long v) { std::printf("%s %ld\n", s, v); }

// An abstract base with a virtual destructor; derived classes in a chain.
struct Shape {
  virtual ~Shape() { put("~Shape", id); }
  virtual const char *name() const = 0;
  virtual int32_t area() const = 0;
  virtual int32_t perimeter() const { return 0; }
  int id = 0;
};
struct Square : Shape {
  int16_t side;
  explicit Square(int16_t s) : side(s) { id = 1; }
  ~Square() override { put("~Square", side); }
  const char *name() const override { return "square"; }
  int32_t area() const override { return int32_t(side) * side; }
  int32_t perimeter() const override { return 4 * side - 7; }
};
struct Circle : Shape {
  int16_t r;
  explicit Circle(int16_t r) : r(r) { id = 2; }
  const char *name() const override { return "circle"; }
  int32_t area() const override { return 3 * int32_t(r) * r; }
  int32_t perimeter() const override { return 6 * r + 1; }
};
struct Rect final : Square {
  int16_t h;
  Rect(int16_t w, int16_t h) : Square(w), h(h) { id = 3; }
  const char *name() const override { return "rect"; }
  int32_t area() const override { return int32_t(side) * h; }
  int32_t perimeter() const override { return Square::perimeter() - 4; }
};

// Multiple inheritance: a peripheral is both a register block and a
// status source; calls through the second base adjust the pointer.
struct Registers {
  virtual ~Registers() {}
  virtual int regs() const = 0;
  int16_t base = 0x100;
};
struct Status {
  virtual ~Status() {}
  virtual int status() const = 0;
  int16_t flags = 0;
};
struct Named {
  virtual const char *kind() const { return "device"; }
};
struct Uart : Named, Registers, Status {
  int16_t n;
  explicit Uart(int16_t n) : n(n) { flags = 1; }
  ~Uart() override { put("~Uart", n); }
  int regs() const override { return 2; }
  int status() const override { return flags; }
  const char *kind() const override { return "uart"; }
};

// A virtual base shared by two paths.
struct Counter {
  int32_t count = 0;
  virtual void bump(int32_t by) { count += by; }
};
struct Left : virtual Counter {
  void left() { bump(1); }
};
struct Right : virtual Counter {
  void right() { bump(100); }
};
struct Both : Left, Right {
  void bump(int32_t by) override { Counter::bump(by * 2); }
};

// A constexpr table: CRC-16/CCITT of each byte value, made by the compiler.
struct CrcTable {
  uint16_t v[256];
};
constexpr CrcTable makeTable() {
  CrcTable t{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t c = uint16_t(i << 8);
    for (int b = 0; b < 8; ++b)
      c = uint16_t((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
    t.v[i] = c;
  }
  return t;
}
constexpr CrcTable kTable = makeTable();
static_assert(kTable.v[1] == 0x1021, "the table is made at compile time");

template <typename T, unsigned N> struct Ring {
  T data[N] = {};
  unsigned head = 0, size = 0;
  bool push(T x) {
    if (size == N)
      return false;
    data[(head + size++) % N] = x;
    return true;
  }
  bool pop(T &x) {
    if (!size)
      return false;
    x = data[head];
    head = (head + 1) % N;
    --size;
    return true;
  }
};

template <typename F> static int32_t forEach(const int16_t *p, int n, F f) {
  int32_t acc = 0;
  for (int i = 0; i < n; ++i)
    acc = f(acc, p[i]);
  return acc;
}

// A callback through a plain function pointer: a lambda without captures.
using Handler = int32_t (*)(int32_t);
static Handler handlers[3];
static int32_t dispatch(int i, int32_t v) { return handlers[i](v); }

// RAII: a guard that restores a value when it leaves its scope.
static volatile int16_t irqLevel = 0;
struct LevelGuard {
  int16_t saved;
  explicit LevelGuard(int16_t l) : saved(irqLevel) { irqLevel = l; }
  ~LevelGuard() { irqLevel = saved; }
};

static volatile int16_t input[] = {3, -4, 5, 1000, -32768, 32767, 7};

int main() {
  Shape *shapes[] = {new Square(4), new Circle(2), new Rect(5, 3)};
  for (Shape *s : shapes)
    std::printf("shape %s %ld %ld\n", s->name(), (long)s->area(),
                (long)s->perimeter());
  for (Shape *s : shapes)
    delete s;

  Uart *u = new Uart(3);
  Registers *r = u;
  Status *st = u;
  Named *nm = u;
  std::printf("%s %s id=%d regs=%d status=%d\n", "device", nm->kind(), u->n,
              r->regs(), st->status());
  std::printf("adjusted %d %d\n", (void *)r != (void *)u,
              (void *)st != (void *)r);
  delete st; // through the second base: the thunk finds the whole object

  Both b;
  b.left();
  b.right();
  Left *l = &b;
  l->bump(5);
  put("virtual base", b.count);

  uint16_t crc = 0xffff;
  for (unsigned char c : {'1', '2', '3', '4', '5', '6', '7', '8', '9'})
    crc = uint16_t((crc << 8) ^ kTable.v[(crc >> 8) ^ c]);
  std::printf("crc 0x%04x table 0x%04x 0x%04x\n", (unsigned)crc,
              (unsigned)kTable.v[1], (unsigned)kTable.v[0x7f]);

  Ring<int16_t, 4> ring;
  int pushed = 0;
  for (int16_t i = 10; i < 16; ++i)
    pushed += ring.push(i);
  int16_t x, sum = 0;
  while (ring.pop(x))
    sum = int16_t(sum * 3 + x);
  put("ring", pushed * 1000 + sum);

  int16_t local[7];
  for (int i = 0; i < 7; ++i)
    local[i] = input[i];
  int32_t scale = 3;
  put("lambda sum", forEach(local, 7, [scale](int32_t a, int16_t v) {
        return a + scale * v;
      }));
  int32_t hits = 0;
  put("lambda max", forEach(local, 7, [&hits](int32_t a, int16_t v) {
        ++hits;
        return v > a ? v : a;
      }));
  put("lambda hits", hits);

  handlers[0] = [](int32_t v) { return v + 1; };
  handlers[1] = [](int32_t v) { return v * v; };
  handlers[2] = [](int32_t v) -> int32_t { return -v / 3; };
  put("dispatch", dispatch(0, 41) + dispatch(1, 300) + dispatch(2, 1000));

  {
    LevelGuard g(2);
    {
      LevelGuard g2(3);
      put("level inner", irqLevel);
    }
    put("level outer", irqLevel);
  }
  put("level after", irqLevel);
  std::printf("done\n");
  return 0;
}
