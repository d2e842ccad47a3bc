// qsort of 32 int16_t: sort.cpp in C. The result is the exit status
// (scripts/bench-cxx-size.py).
#include <stdint.h>
#include <stdlib.h>
static volatile int16_t input[32] = {5, -3, 99, 12, 7, 0, -100, 42, 8, 1, 2, 3, 77, -6, 15, 31, 5, 9, 11, -2, 64, 4, 13, 28, 19, -50, 6, 21, 17, 3, 10, 1};
static int cmp(const void *x, const void *y) { int16_t a = *(const int16_t *)x, b = *(const int16_t *)y; return (a > b) - (a < b); }
int main(void) {
  int16_t a[32];
  for (int i = 0; i < 32; ++i) a[i] = input[i];
  qsort(a, 32, sizeof a[0], cmp);
  return (a[0] + a[31]) & 0x7f;
}
