#!/usr/bin/env python3
"""Benchmark: simulated instructions per second of rl78-sim, running a loop
of 100 million RL78 instructions (not part of the test suite).

usage: bench-sim.py [--instructions N] [--runs N] [--bin DIR] [--sim PATH]
                    [--baseline PATH]

Each figure is the median of --runs runs (default 5). With --baseline, the
baseline rl78-sim runs the same program in the same session, its runs
alternating with those of the simulator measured, and each figure is given
with its ratio to the baseline's; both must count the same instructions and
clocks.
"""

import argparse
import os
import statistics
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


def measure(sim, elf):
    """Runs sim on elf once: seconds, instructions, clocks."""
    start = time.perf_counter()
    run = subprocess.run([sim, "--cycles", elf], capture_output=True,
                         text=True)
    elapsed = time.perf_counter() - start
    if run.returncode != 0:
        sys.exit(f"error: {sim} exited with {run.returncode}:\n{run.stderr}")
    steps = int(re.search(r"instructions: (\d+)", run.stderr)[1])
    cycles = int(re.search(r"cycles: (\d+)", run.stderr)[1])
    return elapsed, steps, cycles


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--instructions", type=int, default=100_000_000)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--bin", default=os.path.join(
        os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build", "bin"),
        help="directory of llvm-mc, ld.lld and rl78-sim")
    ap.add_argument("--sim", help="the rl78-sim to measure (default: the "
                    "one in --bin)")
    ap.add_argument("--baseline", metavar="PATH",
                    help="a baseline rl78-sim binary to measure beside it")
    args = ap.parse_args()
    sim = args.sim or os.path.join(args.bin, "rl78-sim")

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

        sims = [("rl78-sim", sim)]
        if args.baseline:
            sims.append(("baseline", args.baseline))
        times = {name: [] for name, _ in sims}
        counts = {}
        for run in range(args.runs):
            # Alternate the order so that neither gets the quieter moments.
            order = sims if run % 2 == 0 else sims[::-1]
            for name, path in order:
                elapsed, steps, cycles = measure(path, elf)
                times[name].append(elapsed)
                counts.setdefault(name, (steps, cycles))
        if len(set(counts.values())) != 1:
            sys.exit("error: the simulators count differently: " +
                     ", ".join(f"{n}: {s} instructions, {c} clocks"
                               for n, (s, c) in counts.items()))
        steps, cycles = counts["rl78-sim"]
        print(f"{steps} instructions ({cycles} clocks), median of "
              f"{args.runs} runs:")
        median = {name: statistics.median(times[name]) for name in times}
        rate = {name: steps / median[name] / 1e6 for name in times}
        for name, path in sims:
            t = median[name]
            line = (f"  {name:9} {t:6.2f} s  {rate[name]:6.1f} million "
                    f"instructions per second")
            if args.baseline:
                line += f"  ({rate[name] / rate['baseline']:.2f}x)"
            print(line + f"  [{path}]")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
