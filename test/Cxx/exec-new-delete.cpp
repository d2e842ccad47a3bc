// operator new and delete in their forms: objects and arrays (constructors
// in order, destructors in reverse), placement new into static storage,
// over-aligned types (the aligned forms), the nothrow forms, the new
// handler, and requests that cannot be met: the nothrow forms return a null
// pointer after the handler has had its turns. Every configuration must
// print what the host's build prints; with 64-bit doubles and newlib-nano
// too.
// REQUIRES: clang
// RUN: %run-c --host-reference %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S3:-Os --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S3:-O0 --clang-arg=-mnano --clang-arg=-m64bit-doubles %s | FileCheck %s
// CHECK:      ctor 1
// CHECK-NEXT: value 1 10
// CHECK-NEXT: dtor 1
// CHECK-NEXT: ctor 2
// CHECK-NEXT: ctor 3
// CHECK-NEXT: ctor 4
// CHECK-NEXT: array 2 3 4
// CHECK-NEXT: dtor 4
// CHECK-NEXT: dtor 3
// CHECK-NEXT: dtor 2
// CHECK-NEXT: ctor 5
// CHECK-NEXT: placement 5 50 in-buffer 1
// CHECK-NEXT: dtor 5
// CHECK-NEXT: aligned 1 1 1
// CHECK-NEXT: raw 1 1 distinct 1
// CHECK-NEXT: nothrow 1 1
// CHECK-NEXT: huge null 1 1 1 1
// CHECK-NEXT: handler calls 2 null 1 installed 0
// CHECK-NEXT: live 0
// CHECK-NEXT: done

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>

static int live = 0;
static int serial = 0;

struct Tracked {
  int id;
  int32_t value;
  Tracked() : id(++serial), value(id * 10) {
    ++live;
    std::printf("ctor %d\n", id);
  }
  ~Tracked() {
    --live;
    std::printf("dtor %d\n", id);
  }
};

struct alignas(16) Aligned {
  char bytes[24];
};

alignas(Tracked) static unsigned char buffer[sizeof(Tracked)];

static volatile std::size_t kHuge = std::numeric_limits<std::size_t>::max() - 64;

static int handlerCalls = 0;
static void *reserve = nullptr;
static void giveUp() {
  // The first call releases the reserve; the second uninstalls the
  // handler, so the next attempt is the last.
  ++handlerCalls;
  if (reserve) {
    ::operator delete(reserve);
    reserve = nullptr;
  } else {
    std::set_new_handler(nullptr);
  }
}

int main() {
  Tracked *t = new Tracked;
  std::printf("value %d %ld\n", t->id, (long)t->value);
  delete t;

  Tracked *arr = new Tracked[3];
  std::printf("array %d %d %d\n", arr[0].id, arr[1].id, arr[2].id);
  delete[] arr;

  Tracked *p = new (buffer) Tracked;
  std::printf("placement %d %ld in-buffer %d\n", p->id, (long)p->value,
              (void *)p == (void *)buffer);
  p->~Tracked();

  Aligned *a1 = new Aligned;
  Aligned *a2 = new Aligned[3];
  Aligned *a3 = new (std::nothrow) Aligned;
  std::printf("aligned %d %d %d\n", (int)((uintptr_t)a1 % 16 == 0),
              (int)((uintptr_t)a2 % 16 == 0),
              (int)(a3 && (uintptr_t)a3 % 16 == 0));
  delete a1;
  delete[] a2;
  delete a3;

  void *r1 = ::operator new(100);
  void *r2 = ::operator new[](0);
  static_cast<unsigned char *>(r1)[99] = 0x5a;
  std::printf("raw %d %d distinct %d\n", r1 != nullptr, r2 != nullptr,
              r1 != r2);
  ::operator delete(r1);
  ::operator delete[](r2);

  int32_t *n1 = new (std::nothrow) int32_t(7);
  int32_t *n2 = new (std::nothrow) int32_t[4]();
  std::printf("nothrow %d %d\n", n1 && *n1 == 7, n2 && n2[3] == 0);
  delete n1;
  delete[] n2;

  // Requests no heap can meet.
  void *h1 = ::operator new(kHuge, std::nothrow);
  void *h2 = ::operator new[](kHuge, std::nothrow);
  void *h3 = ::operator new(kHuge, std::align_val_t(16), std::nothrow);
  void *h4 = ::operator new[](kHuge, std::align_val_t(16), std::nothrow);
  std::printf("huge null %d %d %d %d\n", h1 == nullptr, h2 == nullptr,
              h3 == nullptr, h4 == nullptr);

  reserve = ::operator new(64);
  std::set_new_handler(giveUp);
  void *h5 = ::operator new(kHuge, std::nothrow);
  std::printf("handler calls %d null %d installed %d\n", handlerCalls,
              h5 == nullptr, std::get_new_handler() != nullptr);

  std::printf("live %d\n", live);
  delete static_cast<Tracked *>(nullptr);
  std::printf("done\n");
  return 0;
}
