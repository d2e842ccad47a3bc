// Run-time type information, with -frtti: dynamic_cast down, across and to void* in
// hierarchies with single, multiple and virtual inheritance, failing casts
// giving null pointers; typeid of static types, of objects through base
// references, of built-in, pointer and const types; type_info comparison,
// before() and name(). Every configuration must print what the host's
// build prints.
// REQUIRES: clang
// RUN: %run-c --host-reference --clang-arg=-frtti %s | FileCheck %s
// CHECK: down 1 0 1 0
// CHECK: cross 1 0
// CHECK: void 1 1
// CHECK: virtual 1 1 0
// CHECK: typeid 1 1 0 1 1
// CHECK: names 4Base 7Derived i PKc 5Mixed
// CHECK: done

#include <cstdio>
#include <cstring>
#include <typeinfo>

struct Base {
  virtual ~Base() {}
  int b = 1;
};
struct Derived : Base {
  int d = 2;
};
struct Other : Base {};
struct Extra {
  virtual ~Extra() {}
  int e = 3;
};
struct Mixed : Derived, Extra {};

struct VBase {
  virtual ~VBase() {}
};
struct VLeft : virtual VBase {};
struct VRight : virtual VBase {};
struct VBoth : VLeft, VRight {};

static Base *make(int k) {
  switch (k) {
  case 0:
    return new Base;
  case 1:
    return new Derived;
  case 2:
    return new Other;
  default:
    return new Mixed;
  }
}

static volatile int kinds[] = {0, 1, 2, 3};

int main() {
  Base *b0 = make(kinds[0]), *b1 = make(kinds[1]), *b2 = make(kinds[2]),
       *b3 = make(kinds[3]);
  std::printf("down %d %d %d %d\n", dynamic_cast<Derived *>(b1) != nullptr,
              dynamic_cast<Derived *>(b0) != nullptr,
              dynamic_cast<Derived *>(b3) != nullptr,
              dynamic_cast<Other *>(b3) != nullptr);

  Extra *x = dynamic_cast<Extra *>(b3); // across to the second base
  std::printf("cross %d %d\n", x != nullptr && x->e == 3,
              dynamic_cast<Extra *>(b1) != nullptr);
  std::printf("void %d %d\n", dynamic_cast<void *>(x) == (void *)b3,
              dynamic_cast<Mixed *>(x) == static_cast<Mixed *>(b3));

  VBoth vb;
  VBase *vbase = &vb;
  VLeft *vl = dynamic_cast<VLeft *>(vbase);
  VRight *vr = dynamic_cast<VRight *>(vl);
  std::printf("virtual %d %d %d\n", vl != nullptr, vr != nullptr,
              dynamic_cast<Derived *>(reinterpret_cast<Base *>(0)) != nullptr);

  const Base &r3 = *b3;
  std::printf("typeid %d %d %d %d %d\n", typeid(r3) == typeid(Mixed),
              typeid(*b1) == typeid(Derived), typeid(*b2) == typeid(Derived),
              typeid(const int) == typeid(int),
              typeid(*b0).before(typeid(*b1)) !=
                  typeid(*b1).before(typeid(*b0)));
  std::printf("names %s %s %s %s %s\n", typeid(*b0).name(), typeid(*b1).name(),
              typeid(int).name(), typeid(const char *).name(),
              typeid(r3).name());
  std::printf("hash %d\n",
              typeid(*b1).hash_code() == typeid(Derived).hash_code());
  delete b0;
  delete b1;
  delete b2;
  delete b3;
  std::printf("done\n");
  return 0;
}
