// malloc, realloc, calloc and free of newlib and newlib-nano under a random
// stress run (seeded, the same sequence everywhere) on every core at -O0,
// -O2 and -Os: blocks of random sizes are allocated, grown, shrunk and
// freed until the heap is exhausted several times over; every block holds
// a pattern of its own that is checked before it is resized or freed, so a
// block overwritten by another or by the allocator's bookkeeping is found.
// When the heap is full malloc returns NULL (and sets ENOMEM), and nothing
// crashes; freeing makes room again. The host build runs the same sequence
// with a heap limit of its own, so its output is the same.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c %{configs} %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --configs=RL78_S1:-Os,RL78_S3:-O2 --clang-arg=-m64bit-doubles %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S3:-O2 --host-arg=-DHOST_HEAP_LIMIT=20000 --clang-arg=-DHOST_HEAP_LIMIT=20000 %s | FileCheck %s
// CHECK: calloc zeroed 1
// CHECK: aligned 1
// CHECK: exhausted 1 enomem 1
// CHECK: corrupt 0
// CHECK: after free-all 1
// CHECK: large 1 1
// CHECK: failures 0

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "Inputs/out.h"

#define SLOTS 48

static unsigned char *blocks[SLOTS];
static size_t sizes[SLOTS];
static unsigned char tags[SLOTS];
static uint32_t seed = 33000002u;
// Results kept here escape the compiler's view: an allocation that is only
// tested and freed may otherwise be taken away.
static void *volatile kept;
static int failures;
// With HOST_HEAP_LIMIT the program keeps its own count of the bytes it
// holds and treats a request beyond the limit as the heap being full (the
// host's heap never fills), so that the host and RL78 builds print alike.
#ifdef HOST_HEAP_LIMIT
static long held;
#endif

static uint32_t next(void) {
  seed = seed * 1103515245u + 12345u;
  return seed >> 8;
}

static void fill(int i) {
  for (size_t k = 0; k < sizes[i]; ++k)
    blocks[i][k] = (unsigned char)(tags[i] + k * 7);
}

static int intact(int i) {
  for (size_t k = 0; k < sizes[i]; ++k)
    if (blocks[i][k] != (unsigned char)(tags[i] + k * 7))
      return 0;
  return 1;
}

static void *get(size_t n) {
#ifdef HOST_HEAP_LIMIT
  if (held + (long)n > HOST_HEAP_LIMIT) {
    errno = ENOMEM;
    return NULL;
  }
  void *p = malloc(n);
  if (p)
    held += (long)n;
  return p;
#else
  return malloc(n);
#endif
}

static void put(int i) {
#ifdef HOST_HEAP_LIMIT
  held -= (long)sizes[i];
#endif
  free(blocks[i]);
  blocks[i] = NULL;
}

int main(void) {
  // calloc gives zeroed memory, also when it reuses a freed block.
  unsigned char *p = malloc(300);
  memset(p, 0xee, 300);
  free(p);
  unsigned char *z = calloc(150, 2);
  int zeroed = z != NULL;
  for (int k = 0; z && k < 300; ++k)
    zeroed &= z[k] == 0;
  free(z);
  out_str("calloc zeroed");
  out_dec(zeroed);
  out_end();
  // calloc whose size overflows size_t fails.
  kept = calloc((size_t)-1 / 2 + 2, 2);
  failures += kept != NULL;
  free(kept);

  int nulls = 0, enomem = 1, corrupt = 0, aligned = 1, ops = 0;
  for (int round = 0; round < 1500; ++round, ++ops) {
    int i = (int)(next() % SLOTS);
    uint32_t r = next();
    if (!blocks[i]) {
      size_t n = 1 + (r % 4 == 0 ? r % 2000 : r % 200);
      errno = 0;
      unsigned char *q = get(n);
      if (!q) {
        ++nulls;
        enomem &= errno == ENOMEM;
        // Make room: free a few blocks.
        for (int j = 0; j < SLOTS; j += 3)
          if (blocks[j]) {
            corrupt += !intact(j);
            put(j);
          }
        continue;
      }
      aligned &= ((uintptr_t)q & 1) == 0;
      blocks[i] = q;
      sizes[i] = n;
      tags[i] = (unsigned char)r;
      fill(i);
    } else if (r % 3 == 0) {
      corrupt += !intact(i);
      put(i);
    } else {
      corrupt += !intact(i);
      size_t n = 1 + (r >> 4) % 1500;
#ifdef HOST_HEAP_LIMIT
      if (n > sizes[i] && held + (long)(n - sizes[i]) > HOST_HEAP_LIMIT) {
        ++nulls;
        continue;
      }
      held += (long)n - (long)sizes[i];
#endif
      unsigned char *q = realloc(blocks[i], n);
      if (!q) {
        // The old block is still there, unchanged.
#ifdef HOST_HEAP_LIMIT
        held -= (long)n - (long)sizes[i];
#endif
        ++nulls;
        corrupt += !intact(i);
        continue;
      }
      aligned &= ((uintptr_t)q & 1) == 0;
      // The old contents survive up to the smaller size.
      size_t keep = n < sizes[i] ? n : sizes[i];
      blocks[i] = q;
      size_t old = sizes[i];
      sizes[i] = keep;
      corrupt += !intact(i);
      sizes[i] = n;
      (void)old;
      fill(i);
    }
  }
  out_str("aligned");
  out_dec(aligned);
  out_end();
  out_str("exhausted");
  out_dec(nulls > 0);
  out_str(" enomem");
  out_dec(enomem);
  out_end();
  for (int j = 0; j < SLOTS; ++j)
    if (blocks[j]) {
      corrupt += !intact(j);
      put(j);
    }
  out_str("corrupt");
  out_dec(corrupt);
  out_end();
  // Everything freed: the blocks freed merge, and a block of 4000 bytes fits
  // again (the heap came to its end above).
  kept = get(4000);
  out_str("after free-all");
  out_dec(kept != NULL);
  out_end();
  free(kept);
#ifdef HOST_HEAP_LIMIT
  held = 0;
#endif
  // A request larger than the whole RAM fails cleanly; so does one close
  // to the size of the address space.
  errno = 0;
  kept = get(40000);
  int e1 = kept == NULL && errno == ENOMEM;
  free(kept);
  errno = 0;
  kept = malloc((size_t)-8);
  int e2 = kept == NULL;
  free(kept);
  out_str("large");
  out_dec(e1);
  out_dec(e2);
  out_end();
  out_str("failures");
  out_dec(failures);
  out_end();
  return 0;
}
