#!/usr/bin/env python3
"""Random stress of the C library's heap (newlib's malloc and newlib-nano's).

Program number N (seed S + N) is a random sequence of malloc, calloc,
realloc, memalign and free calls over a set of slots, written as tables in
a C program that checks, after every call:
  - the block is aligned (memalign's alignment, 2 for the others), lies
    inside the heap (between the break at start and the break now) and
    overlaps no other live block;
  - malloc_usable_size is at least the size asked for;
  - calloc's block is zero; realloc kept the old contents up to the smaller
    size; every block still holds its own pattern (filled when it was
    allocated) when it is resized or freed, and all of them at the end;
  - a NULL result sets errno to ENOMEM and leaves a realloc'd block as it
    was, and happens only when the heap is really full: no free gap between
    the live blocks (or above the last, up to the stack) holds the request
    with room to spare, and once every other block is freed the same call
    succeeds.
Sizes are mostly small, some of several hundred bytes, a few of several
KiB, so that the heap is exhausted and refilled many times; alignments are
2 to 256; an unused .bss array of random size moves the start of the heap.
The program prints "ok" and the number of calls that found the heap full,
or "FAIL" with the call and the check that failed, and its exit status.

Each program is compiled with `clang --target=rl78 -mcpu=CORE OPT`, with
and without -mnano, and run with rl78-sim, for every core and optimisation
level asked for. --check-host compiles the programs with the host's C
compiler instead (its malloc, without the heap bound check) and runs them:
a check that fails there is wrong itself.

  fuzz-heap.py [--seed N] [--count N] [--configs CORE:OPT,...]
               [--libs full,nano] [--steps N] [--clang-arg ARG]...
               [-j N] [--keep DIR] [--timeout S] [--tools DIR]
  fuzz-heap.py --print INDEX [--seed N] [--steps N]
  fuzz-heap.py --check-host [--seed N] [--count N] [--steps N] [-j N]
"""

import argparse
import multiprocessing
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SLOTS = 20
MALLOC, CALLOC, REALLOC, MEMALIGN, FREE = range(5)

PROGRAM = r"""
#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifndef HOST
#include <unistd.h>
#endif

enum { MALLOC, CALLOC, REALLOC, MEMALIGN, FREE };
#define SLOTS %(slots)d
#define STEPS %(steps)d
static const unsigned char kind[STEPS] = {%(kind)s};
static const unsigned char slot[STEPS] = {%(slot)s};
static const unsigned short size[STEPS] = {%(size)s};
/* memalign: the alignment's log2; calloc: the element size. */
static const unsigned char arg[STEPS] = {%(arg)s};
volatile char bss_pad[%(pad)d];

static unsigned char *blk[SLOTS];
static size_t len[SLOTS];
static unsigned char tag[SLOTS];
static char *heap_lo;
static unsigned full_count;

static void print_num(unsigned long v) {
  char b[12];
  int n = 0;
  do
    b[n++] = (char)('0' + v %% 10);
  while ((v /= 10) != 0);
  while (n)
    putchar(b[--n]);
}

static void fail(unsigned step, const char *what) {
  fputs("FAIL step ", stdout);
  print_num(step);
  putchar(' ');
  puts(what);
  exit(1);
}

static unsigned char pattern(int i, size_t k) {
  return (unsigned char)(tag[i] + k * 7 + (k >> 8));
}

static void fill(int i, size_t from) {
  for (size_t k = from; k < len[i]; ++k)
    blk[i][k] = pattern(i, k);
}

static void check_intact(int i, size_t n, unsigned step) {
  for (size_t k = 0; k < n; ++k)
    if (blk[i][k] != pattern(i, k))
      fail(step, "contents");
}

static void check_block(int i, size_t n, size_t align, unsigned step) {
  unsigned char *p = blk[i];
  if ((uintptr_t)p & (align - 1))
    fail(step, "alignment");
  if (malloc_usable_size(p) < n)
    fail(step, "usable size");
#ifndef HOST
  if ((char *)p < heap_lo || (char *)p + n > (char *)sbrk(0))
    fail(step, "outside the heap");
#endif
  for (int j = 0; j < SLOTS; ++j)
    if (j != i && blk[j] && p < blk[j] + len[j] && blk[j] < p + n)
      fail(step, "overlap");
}

/* The largest free gap of the heap: between the live blocks (each as large
   as malloc_usable_size), and from the last one up to the stack less
   _sbrk's reserve and room for the calls. */
static size_t largest_gap(void) {
  char here;
  char *end = &here - 512 - 256, *at = heap_lo;
  size_t gap = 0;
  for (;;) {
    unsigned char *next = 0;
    for (int j = 0; j < SLOTS; ++j)
      if (blk[j] && (char *)blk[j] >= at && (!next || blk[j] < next))
        next = blk[j];
    char *stop = next ? (char *)next : end;
    if (stop > at && (size_t)(stop - at) > gap)
      gap = (size_t)(stop - at);
    if (!next)
      return gap;
    /* What the allocator holds: nano's realloc keeps a shrunk block's
       chunk whole. */
    size_t held = malloc_usable_size(next);
    at = (char *)next + (held ? held : 1);
  }
}

static void release(int i, unsigned step) {
  check_intact(i, len[i], step);
  free(blk[i]);
  blk[i] = 0;
  len[i] = 0;
}

/* A NULL result is a fault when the heap has a free gap that the request
   fits with room to spare for the chunk's header, rounding and alignment
   (and a page of the full malloc). */
static void check_full(size_t n, size_t align, unsigned step) {
#ifndef HOST
  if (largest_gap() >= n + align + 256)
    fail(step, "NULL with room in the heap");
#endif
}

/* One call; 0 if it found the heap full. */
static int call(unsigned s, int retry) {
  int i = slot[s];
  size_t n = size[s], align = 2;
  unsigned char *p;
  errno = 0;
  switch (kind[s]) {
  case MALLOC:
    p = malloc(n);
    break;
  case CALLOC:
    p = calloc(n / arg[s], arg[s]);
    n = n / arg[s] * arg[s];
    break;
  case MEMALIGN:
    align = (size_t)1 << arg[s];
    p = memalign(align, n);
    break;
  default:
    if (blk[i])
      check_intact(i, len[i], s);
    p = realloc(blk[i], n);
    if (!p && n == 0) { /* realloc(p, 0) may free the block */
      blk[i] = 0;
      len[i] = 0;
      return 1;
    }
    if (!p) {
      if (errno != ENOMEM)
        fail(s, "errno");
      if (blk[i])
        check_intact(i, len[i], s);
      check_full(n, align, s);
      return 0;
    }
    size_t kept = len[i] < n ? len[i] : n;
    blk[i] = p;
    check_intact(i, kept, s);
    len[i] = n;
    check_block(i, n, align, s);
    fill(i, kept);
    return 1;
  }
  if (!p) {
    if (errno != ENOMEM)
      fail(s, "errno");
    check_full(n, align, s);
    return 0;
  }
  blk[i] = p;
  len[i] = n;
  tag[i] = (unsigned char)(s * 13 + retry);
  check_block(i, n, align, s);
  if (kind[s] == CALLOC)
    for (size_t k = 0; k < n; ++k)
      if (p[k])
        fail(s, "calloc not zero");
  fill(i, 0);
  return 1;
}

int main(void) {
#ifndef HOST
  heap_lo = (char *)sbrk(0);
#endif
  for (unsigned s = 0; s < STEPS; ++s) {
    int i = slot[s];
    if (kind[s] == FREE) {
      if (blk[i])
        release(i, s);
      continue;
    }
    if (kind[s] != REALLOC && blk[i])
      release(i, s);
    if (call(s, 0))
      continue;
    /* The heap is full: with every other block freed the call must be
       met. */
    ++full_count;
    for (int j = 0; j < SLOTS; ++j)
      if (j != i && blk[j])
        release(j, s);
    if (!call(s, 1))
      fail(s, "NULL from a heap that is not full");
  }
  for (int j = 0; j < SLOTS; ++j)
    if (blk[j])
      release(j, STEPS);
  fputs("ok ", stdout);
  print_num(full_count);
  putchar('\n');
  return 0;
}
"""


def make_program(number, steps):
    rng = random.Random(number)
    kinds, slots, sizes, args = [], [], [], []
    for _ in range(steps):
        k = rng.choices([MALLOC, CALLOC, REALLOC, MEMALIGN, FREE],
                        [30, 8, 17, 12, 33])[0]
        r = rng.random()
        if r < 0.45:
            n = rng.randrange(0, 25)
        elif r < 0.75:
            n = rng.randrange(25, 300)
        elif r < 0.9:
            n = rng.randrange(300, 1500)
        else:
            n = rng.randrange(1500, 8000)
        a = 0
        if k == MEMALIGN:
            a = rng.randrange(1, 9)
        elif k == CALLOC:
            a = rng.choice([1, 2, 3, 4, 8])
        kinds.append(k)
        slots.append(rng.randrange(SLOTS))
        sizes.append(n)
        args.append(a)
    join = lambda v: ",".join(str(x) for x in v)
    return PROGRAM % dict(slots=SLOTS, steps=steps, kind=join(kinds),
                          slot=join(slots), size=join(sizes), arg=join(args),
                          pad=rng.randrange(1, 17))


def run(cmd, timeout):
    try:
        r = subprocess.run(cmd, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "timeout"
    return r.returncode, r.stdout.decode(errors="replace")


_state = {}


def _init(opts, top):
    _state.update(opts=opts, work=tempfile.mkdtemp(dir=top))


def _trial(number):
    o = _state["opts"]
    work = _state["work"]
    src = os.path.join(work, "h%d.c" % number)
    with open(src, "w") as f:
        f.write(make_program(number, o["steps"]))
    results = []
    if o["host"]:
        exe = os.path.join(work, "h%d" % number)
        rc, out = run(["cc", "-O1", "-DHOST", "-w", src, "-o", exe],
                      o["timeout"])
        if rc == 0:
            rc, out = run([exe], o["timeout"])
        results.append(("host", rc, out))
    else:
        for lib in o["libs"]:
            for core, opt in o["configs"]:
                exe = os.path.join(work, "h%d.elf" % number)
                cmd = [os.path.join(o["tools"], "clang"), "--target=rl78",
                       "-mcpu=" + core, opt, "-w", src, "-o", exe] + \
                    o["clang_args"]
                if lib == "nano":
                    cmd.insert(3, "-mnano")
                rc, out = run(cmd, o["timeout"])
                if rc == 0:
                    rc, out = run([os.path.join(o["tools"], "rl78-sim"),
                                   "-mcpu=" + core, exe], o["timeout"])
                results.append(("%s %s %s" % (lib, core, opt), rc, out))
    bad = [r for r in results if r[1] != 0 or not r[2].startswith("ok ")]
    if bad and o["keep"]:
        os.makedirs(o["keep"], exist_ok=True)
        shutil.copy(src, os.path.join(o["keep"], "heap-%d.c" % number))
    os.unlink(src)
    fulls = [int(r[2].split()[1]) for r in results
             if r[1] == 0 and r[2].startswith("ok ")]
    return number, bad, sum(fulls)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=0)
    ap.add_argument("--count", type=int, default=20)
    ap.add_argument("--steps", type=int, default=300)
    ap.add_argument("--configs",
                    default="RL78_S1:-O0,RL78_S1:-O2,RL78_S3:-O0,RL78_S3:-O2")
    ap.add_argument("--libs", default="full,nano")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--keep")
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--tools")
    ap.add_argument("--clang-arg", action="append", default=[], metavar="ARG",
                    help="pass ARG to clang (repeatable)")
    ap.add_argument("--print", type=int, metavar="INDEX")
    ap.add_argument("--check-host", action="store_true")
    a = ap.parse_args()
    if a.print is not None:
        sys.stdout.write(make_program(a.seed + a.print, a.steps))
        return 0
    tools = a.tools or (os.path.join(os.environ["RL78_HOME"], "build", "bin")
                        if "RL78_HOME" in os.environ
                        else os.path.join(REPO, "build", "bin"))
    configs = []
    for item in a.configs.split(","):
        core, _, opt = item.partition(":")
        configs.append((core, opt))
    libs = a.libs.split(",")
    if any(l not in ("full", "nano") for l in libs):
        ap.error("--libs takes full and nano")
    opts = dict(steps=a.steps, configs=configs, libs=libs, tools=tools,
                host=a.check_host, keep=a.keep, timeout=a.timeout,
                clang_args=a.clang_arg)
    top = tempfile.mkdtemp(prefix="fuzz-heap-")
    numbers = range(a.seed, a.seed + a.count)
    try:
        if a.j > 1:
            with multiprocessing.Pool(a.j, _init, (opts, top)) as pool:
                results = pool.map(_trial, numbers, chunksize=1)
        else:
            _init(opts, top)
            results = [_trial(n) for n in numbers]
    finally:
        shutil.rmtree(top, ignore_errors=True)
    runs = a.count * (1 if a.check_host else len(libs) * len(configs))
    failed = 0
    for number, bad, _ in results:
        for what, rc, out in bad:
            failed += 1
            print("program %d (%s): status %s: %s" %
                  (number, what, rc, out.strip().splitlines()[-1:]
                   if out.strip() else ""))
    print("%d programs (seeds %d-%d), %d runs, %d failed, %d calls met a "
          "full heap" % (a.count, a.seed, a.seed + a.count - 1, runs, failed,
                         sum(r[2] for r in results)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
