// The heap of newlib and newlib-nano with 16-bit sizes and pointers, on
// every core at -O0 and -O2, in cases that once went wrong:
//  - the first malloc of a program succeeds wherever its .bss ends: the
//    program moves the break to each phase of the table below (modulo 128,
//    the full malloc's page) before its first call; among them the breaks
//    whose first sbrk ends on a page boundary while its start needs an
//    alignment correction;
//  - replayed sequences of malloc and free (the smallest chunks, freed
//    among others) and of malloc, memalign and free never give overlapping
//    or misaligned blocks, and every block keeps its contents;
//  - blocks of 512 bytes and more that are freed in a full heap are found
//    again: as many come back as were freed;
//  - realloc moves a small block from the top of the heap into a large one
//    at its bottom and keeps its bytes.
// With SBRK_LIMITS, the simulator's _sbrk: increments beyond the room
// between the heap and the stack, and decrements below the heap's start,
// fail with ENOMEM and leave the break where it was; and a block freed at
// the end of the heap joins the room above it.
// The host build runs the same sequences (the break is left alone) and
// prints the same.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S3:-O0,RL78_S3:-O2
// RUN: %run-c %{configs} %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S1:-O2 %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x36 %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x38 %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x3e %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x40 %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x7a %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x3e --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DBREAK_PHASE=0x41 --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c %{configs} --clang-arg=-DSBRK_LIMITS %s | FileCheck %s --check-prefix=SBRK
// RUN: %run-c %{configs} --clang-arg=-DSBRK_LIMITS --clang-arg=-mnano %s | FileCheck %s --check-prefix=SBRK
// CHECK: first 1
// CHECK-NEXT: small overlap 0 corrupt 0
// CHECK-NEXT: tiny overlap 0 corrupt 0
// CHECK-NEXT: large freed 1 refilled 1
// CHECK-NEXT: memalign overlap 0 misaligned 0 corrupt 0 nulls 0
// CHECK-NEXT: realloc grown 1 kept 16
// CHECK-NEXT: done
// SBRK: sbrk -32768 1 -30000 1 32767 1 30000 1 1 unchanged 1
// SBRK-NEXT: end of heap 1 1 1

#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#ifndef HOST
#include <unistd.h>
#endif

#include "Inputs/out.h"

#define SLOTS 12
// Results kept here escape the compiler's view: an allocation that is only
// tested and freed may otherwise be taken away.
static void *volatile kept;
static unsigned char *p[SLOTS];
static size_t n[SLOTS];
static int overlaps, corrupt;

static void check_new(int i) {
  for (int j = 0; j < SLOTS; ++j)
    if (j != i && p[j] && p[i] < p[j] + n[j] && p[j] < p[i] + n[i])
      ++overlaps;
  memset(p[i], i + 1, n[i]);
}

static void release(int i) {
  for (size_t k = 0; k < n[i]; ++k)
    if (p[i][k] != (unsigned char)(i + 1)) {
      ++corrupt;
      break;
    }
  free(p[i]);
  p[i] = 0;
}

static void release_all(void) {
  for (int j = 0; j < SLOTS; ++j)
    if (p[j])
      release(j);
}

// Small blocks allocated and freed (size 0: free the slot).
static const unsigned char small_slot[] = {
    3, 6, 10, 0, 10, 8, 0, 6, 3, 5, 11, 9, 2, 11, 0, 9, 0, 3, 11, 10, 3, 5, 11};
static const unsigned char small_size[] = {50, 54, 14,  29, 0,  93, 0,  0,
                                           0,  85, 105, 6,  84, 51, 33, 0,
                                           0,  2,  0,   15, 2,  0,  53};

static uint32_t seed = 12345;
static unsigned rnd(void) {
  seed = seed * 1103515245u + 12345u;
  return (unsigned)(seed >> 16) & 0xffffu;
}

#define LARGE 64
static void *large[LARGE], *guard[LARGE];

#ifdef SBRK_LIMITS
#include <errno.h>
static const int incr[] = {-32768, -30000, 32767, 30000, 1};
int main(void) {
  out_str("sbrk"); // (stdout's buffer comes from the heap)
  char *start = sbrk(0);
  int unchanged = 1;
  for (unsigned k = 0; k < sizeof incr / sizeof incr[0]; ++k) {
    errno = 0;
    char *r = sbrk(incr[k]);
    if (incr[k] == 1) {
      // One byte is there, and taking it back.
      out_dec(r == start);
      unchanged &= sbrk(-1) == start + 1;
      continue;
    }
    if (k < 4)
      out_dec(incr[k]);
    out_dec(r == (char *)-1 && errno == ENOMEM);
    unchanged &= sbrk(0) == start;
  }
  out_str(" unchanged");
  out_dec(unchanged);
  out_end();
  // A block freed at the end of the heap and the room above it make one
  // block (the 512 bytes that _sbrk keeps below the stack, and some for the
  // stack of the calls, left out).
  char here;
  size_t room = (size_t)(&here - (char *)sbrk(0)) - 512 - 400;
  int a = (kept = malloc(room / 2)) != NULL;
  free(kept);
  int b = (kept = malloc(room / 4 * 3)) != NULL;
  free(kept);
  out_str("end of heap");
  out_dec(room > 8000);
  out_dec(a);
  out_dec(b);
  out_end();
  return 0;
}
#else
int main(void) {
#ifdef BREAK_PHASE
  // Before any allocation: the break to the phase asked for.
  sbrk((BREAK_PHASE - (uintptr_t)sbrk(0)) & 127);
#endif
  int first = -1;
  for (unsigned k = 0; k < sizeof small_slot; ++k) {
    int i = small_slot[k];
    if (p[i])
      release(i);
    if (!small_size[k])
      continue;
    n[i] = small_size[k];
    if ((p[i] = malloc(n[i])))
      check_new(i);
    if (first < 0)
      first = p[i] != NULL;
  }
  release_all();
  out_str("first");
  out_dec(first);
  out_end();
  out_str("small overlap");
  out_dec(overlaps);
  out_str(" corrupt");
  out_dec(corrupt);
  out_end();

  // The smallest blocks, every other one freed between blocks in use, then
  // allocated again among larger ones.
  overlaps = corrupt = 0;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < SLOTS; ++i) {
      if (p[i])
        release(i);
      n[i] = (size_t)(i + round) % 7;
      if ((p[i] = malloc(n[i])))
        check_new(i);
    }
    for (int i = round & 1; i < SLOTS; i += 2)
      release(i);
    for (int i = round & 1; i < SLOTS; i += 2) {
      n[i] = i % 3 == 0 ? 20 + round : (size_t)i % 5;
      if ((p[i] = malloc(n[i])))
        check_new(i);
    }
  }
  release_all();
  out_str("tiny overlap");
  out_dec(overlaps);
  out_str(" corrupt");
  out_dec(corrupt);
  out_end();

  // Large blocks with small ones between them until the heap is full (or
  // LARGE pairs on the host); freed, the large blocks are found again.
  int pairs = 0;
  while (pairs < LARGE && (large[pairs] = malloc(600))) {
    if (!(guard[pairs] = malloc(16))) {
      free(large[pairs]);
      break;
    }
    ++pairs;
  }
  for (int k = 0; k < pairs; ++k)
    free(large[k]);
  // Half-size blocks: at least one from each freed block.
  int back = 0;
  while (back < pairs && (large[back] = malloc(300)))
    ++back;
  out_str("large freed");
  out_dec(pairs > 8);
  out_str(" refilled");
  out_dec(back == pairs);
  out_end();
  for (int k = 0; k < back; ++k)
    free(large[k]);
  for (int k = 0; k < pairs; ++k)
    free(guard[k]);
  // memalign with alignments 2 to 32 among mallocs and frees.
  overlaps = corrupt = 0;
  int misaligned = 0, nulls = 0;
  for (int it = 0; it < 3000; ++it) {
    int i = rnd() % SLOTS;
    if (p[i]) {
      release(i);
      continue;
    }
    n[i] = rnd() % 120;
    int align = rnd() % 3 == 0;
    size_t al = (size_t)1 << (rnd() % 5 + 1);
    p[i] = align ? memalign(al, n[i]) : malloc(n[i]);
    if (!p[i]) {
      ++nulls;
      continue;
    }
    if (align && ((uintptr_t)p[i] & (al - 1)))
      ++misaligned;
    check_new(i);
  }
  release_all();
  out_str("memalign overlap");
  out_dec(overlaps);
  out_str(" misaligned");
  out_dec(misaligned);
  out_str(" corrupt");
  out_dec(corrupt);
  out_str(" nulls");
  out_dec(nulls);
  out_end();

  // A small block high in the heap grows into a larger one at its bottom:
  // the old block's bytes are copied, no more (copying the new size read
  // past the end of RAM).
  unsigned char *low = kept = malloc(8000), *mid = kept = malloc(9000);
  unsigned char *high = kept = malloc(16);
  int grown = 0, kept_bytes = 0;
  if (low && mid && high) {
    memset(high, 0x5a, 16);
    free(low);
    low = NULL;
    unsigned char *q = realloc(high, 7500);
    grown = q != NULL;
    if (q) {
      high = q;
      while (kept_bytes < 16 && q[kept_bytes] == 0x5a)
        ++kept_bytes;
    }
  }
  free(low);
  free(mid);
  free(high);
  out_str("realloc grown");
  out_dec(grown);
  out_str(" kept");
  out_dec(kept_bytes);
  out_end();
  out_str("done");
  out_end();
  return 0;
}
#endif
