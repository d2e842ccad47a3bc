// The second file of exec-statics.cpp: its globals are constructed before
// main as well, and one of them calls a function with a function-local
// static from its constructor.
#include "statics.h"

namespace {
struct Seen {
  int value;
  Seen() : value(compute()) {}
  static int compute() {
    static int base = 40; // constant initialisation
    static int derived = base + 2; // dynamic, guarded
    return derived;
  }
};
} // namespace

static Seen b1;
static Seen b2;

int secondFileValue(int which) {
  return (which ? b2.value : b1.value) == 42;
}
