#!/usr/bin/env python3
"""Benchmark: simulated instructions per second of rl78-sim, running a loop
of 100 million RL78 instructions (not part of the test suite).

usage: bench-sim.py [--instructions N] [--runs N] [--bin DIR]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNTIME = os.path.join(os.path.dirname(HERE), "simulator", "runtime")

# Two nested count-down loops; an inner iteration is five instructions (a
# word increment, then DECW, MOVW, OR and BNZ counting BC down).
PROGRAM = """\
        .text
        .globl  _main
_main:
        movw    de, #{outer}
outer:
        movw    bc, #{inner}
inner:
        incw    hl
        decw    bc
        movw    ax, bc
        or      a, x
        bnz     $inner
        decw    de
        movw    ax, de
        or      a, x
        bnz     $outer
        movw    ax, #0
        ret
"""
BODY = 5  # instructions per inner iteration
INNER = 20000


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--instructions", type=int, default=100_000_000)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--bin", default=os.path.join(
        os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build", "bin"))
    args = ap.parse_args()

    outer = max(1, round(args.instructions / (BODY * INNER)))
    if outer > 0xFFFF:
        sys.exit("error: too many instructions for the loop counters")
    work = tempfile.mkdtemp(prefix="rl78-bench-sim-")
    try:
        src = os.path.join(work, "loop.s")
        with open(src, "w") as f:
            f.write(PROGRAM.format(outer=outer, inner=INNER))
        mc = os.path.join(args.bin, "llvm-mc")
        objs = []
        for s in (os.path.join(RUNTIME, "crt0.s"), src):
            o = os.path.join(work, os.path.basename(s) + ".o")
            subprocess.run([mc, "-filetype=obj", s, "-o", o], check=True)
            objs.append(o)
        elf = os.path.join(work, "loop.elf")
        subprocess.run([os.path.join(args.bin, "ld.lld"), "-T",
                        os.path.join(RUNTIME, "rl78-sim.ld")] + objs +
                       ["-o", elf], check=True)

        best = None
        for _ in range(args.runs):
            start = time.perf_counter()
            run = subprocess.run([os.path.join(args.bin, "rl78-sim"),
                                  "--cycles", elf],
                                 capture_output=True, text=True)
            elapsed = time.perf_counter() - start
            if run.returncode != 0:
                sys.exit(f"error: rl78-sim exited with {run.returncode}:\n"
                         f"{run.stderr}")
            steps = int(re.search(r"instructions: (\d+)", run.stderr)[1])
            cycles = int(re.search(r"cycles: (\d+)", run.stderr)[1])
            if best is None or elapsed < best[0]:
                best = (elapsed, steps, cycles)
        elapsed, steps, cycles = best
        print(f"rl78-sim: {steps} instructions ({cycles} clocks) in "
              f"{elapsed:.2f} s (best of {args.runs}): "
              f"{steps / elapsed / 1e6:.1f} million instructions per second")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
