/* Sorting sensor samples: insertion sort of bytes, Shell sort and an
   iterative quicksort of signed 16-bit values, a median of five, and a binary
   search in the sorted table. */
#include "io.h"

/* Runs the sorts on one set of pseudo-random samples from a fixed seed and prints compact results.
   main sorts copies in work, so samples stays unsorted for the second sort and the medians.
   checksum and sorted16 reduce each 16-bit result to two numbers, and search needs work as
   quick_sort left it. */
#define N 64
static int16_t samples[N];
static int16_t work[N];
static uint8_t bytes[24];

static void insertion_sort8(uint8_t *a, uint8_t n) {
  for (uint8_t i = 1; i < n; i++) {
    uint8_t v = a[i];
    uint8_t j = i;
    while (j > 0 && a[j - 1] > v) {
      a[j] = a[j - 1];
      j--;
    }
    a[j] = v;
  }
}

/* The last gap must be 1: that pass is a plain insertion sort and alone guarantees the order,
   while the wider gaps shorten its moves. */
static void shell_sort(int16_t *a, uint16_t n) {
  static const uint8_t gaps[] = {23, 10, 4, 1};
  for (uint8_t g = 0; g < sizeof gaps; g++) {
    uint16_t gap = gaps[g];
    for (uint16_t i = gap; i < n; i++) {
      int16_t v = a[i];
      uint16_t j = i;
      while (j >= gap && a[j - gap] > v) {
        a[j] = a[j - gap];
        j -= gap;
      }
      a[j] = v;
    }
  }
}

static void quick_sort(int16_t *a, int16_t n) {
  int16_t stack[32];
  int16_t sp = 0;
  stack[sp++] = 0;
  stack[sp++] = n - 1;
  while (sp) {
    int16_t hi = stack[--sp];
    int16_t lo = stack[--sp];
    if (lo >= hi)
      continue;
    int16_t pivot = a[(lo + hi) >> 1];
    int16_t i = lo, j = hi;
    /* Scans stop at values equal to the pivot, so the pivot and the swapped elements keep i and j
       from running off the part. */
    while (i <= j) {
      while (a[i] < pivot)
        i++;
      while (a[j] > pivot)
        j--;
      if (i <= j) {
        int16_t t = a[i];
        a[i] = a[j];
        a[j] = t;
        i++;
        j--;
      }
    }
    /* Empty and single-element parts are pushed too and dropped by the lo >= hi test; hi goes last
       because it is popped first. */
    stack[sp++] = lo;
    stack[sp++] = j;
    stack[sp++] = i;
    stack[sp++] = hi;
  }
}

static int16_t median5(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e) {
  int16_t v[5] = {a, b, c, d, e};
  /* Three selection passes suffice, since the third smallest of five is the median: 5 1 4 2 3
     becomes 1 2 3 5 4, giving 3. */
  for (uint8_t i = 0; i < 3; i++)
    for (uint8_t j = i + 1; j < 5; j++)
      if (v[j] < v[i]) {
        int16_t t = v[i];
        v[i] = v[j];
        v[j] = t;
      }
  return v[2];
}

static int16_t search(const int16_t *a, int16_t n, int16_t key) {
  int16_t lo = 0, hi = n - 1;
  while (lo <= hi) {
    int16_t mid = (lo + hi) >> 1;
    if (a[mid] == key)
      return mid;
    if (a[mid] < key)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -1;
}

static uint16_t checksum(const int16_t *a, uint16_t n) {
  uint16_t s = 0;
  for (uint16_t i = 0; i < n; i++)
    s = (uint16_t)(s * 31u) + (uint16_t)a[i];
  return s;
}

static uint8_t sorted16(const int16_t *a, uint16_t n) {
  for (uint16_t i = 1; i < n; i++)
    if (a[i - 1] > a[i])
      return 0;
  return 1;
}

int main(void) {
  uint32_t x = 12345;
  for (uint16_t i = 0; i < N; i++) {
    x = x * 1103515245u + 12345u;
    /* The remainder keeps the sign of the cast value, so samples lie between -2999 and 999, and
       the later search for 1001 must return -1. */
    samples[i] = (int16_t)(x >> 12) % 2000 - 1000;
  }
  for (uint8_t i = 0; i < sizeof bytes; i++)
    bytes[i] = (uint8_t)(samples[i] * 7);
  insertion_sort8(bytes, sizeof bytes);
  put_str("ins ");
  for (uint8_t i = 0; i < sizeof bytes; i += 4) {
    put_hex(bytes[i], 2);
    putchar(' ');
  }
  put_nl();
  for (uint16_t i = 0; i < N; i++)
    work[i] = samples[i];
  shell_sort(work, N);
  put_str("shell ");
  put_hex(checksum(work, N), 4);
  putchar(' ');
  put_dec(sorted16(work, N));
  put_nl();
  /* Same values in another starting order, so the checksum must equal the Shell sort's. */
  for (uint16_t i = 0; i < N; i++)
    work[i] = samples[N - 1 - i];
  quick_sort(work, N);
  put_str("quick ");
  put_hex(checksum(work, N), 4);
  putchar(' ');
  put_dec(sorted16(work, N));
  put_str(" min ");
  put_dec(work[0]);
  put_str(" max ");
  put_dec(work[N - 1]);
  put_nl();
  put_str("median ");
  for (uint16_t i = 0; i + 5 <= N; i += 12) {
    put_dec(median5(samples[i], samples[i + 1], samples[i + 2],
                    samples[i + 3], samples[i + 4]));
    putchar(' ');
  }
  put_nl();
  put_str("search ");
  /* Compares values, not indexes, because with duplicates search may return a position other than
     17. */
  put_dec(search(work, N, work[17]) >= 0 ? work[search(work, N, work[17])] == work[17] : -1);
  putchar(' ');
  put_dec(search(work, N, 1001));
  put_nl();
  return 0;
}
