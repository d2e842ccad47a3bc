// std::sort of 32 int16_t. The result is the exit status
// (scripts/bench-cxx-size.py).
#include <algorithm>
#include <cstdint>
static volatile int16_t input[32] = {5, -3, 99, 12, 7, 0, -100, 42, 8, 1, 2, 3, 77, -6, 15, 31, 5, 9, 11, -2, 64, 4, 13, 28, 19, -50, 6, 21, 17, 3, 10, 1};
int main() {
  int16_t a[32];
  for (int i = 0; i < 32; ++i) a[i] = input[i];
  std::sort(a, a + 32);
  return (a[0] + a[31]) & 0x7f;
}
