#!/usr/bin/env python3
"""Benchmark the RL78 assembler on a large generated file.

The instruction mix is every statement of the corpus that the assembler
accepts (the same corpus as asm-roundtrip.py; by default the assembler tests
and the printer cases), repeated until the file holds at least --count
instructions, with a label every 64 statements and local branches between
them. The file is assembled to an object; the script reports the median wall
time, processor time (user + system) and peak resident memory of llvm-mc over
--runs runs.

With --baseline DIR the llvm-mc of that build directory's bin/ assembles the
same file in turns with the measured one; each figure is given with its ratio
(speed: the baseline's time over ours), and the two objects must be the same
bytes.

usage: bench-asm.py [--llvm-mc PATH] [--baseline DIR] [--count N] [--runs N]
                    [--keep FILE.s] [--printer-cases FILE] [SOURCE...]
"""

import argparse
import importlib.util
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "asm_roundtrip", os.path.join(HERE, "asm-roundtrip.py"))
roundtrip = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(roundtrip)


REPO = os.path.dirname(HERE)
BIN = os.path.join(os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build",
                   "bin")


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def assemble(llvm_mc, src, obj):
    """(wall, processor time, peak MiB) of one run."""
    start = time.monotonic()
    proc = subprocess.Popen(
        [llvm_mc, "-triple=rl78", "-filetype=obj", src, "-o", obj],
        stderr=subprocess.PIPE)
    stderr = proc.stderr.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    proc.stderr.close()
    if status != 0:
        sys.exit(llvm_mc + " failed:\n" + stderr[:2000])
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--llvm-mc", default=os.path.join(BIN, "llvm-mc"))
    parser.add_argument("--baseline", metavar="DIR",
                        help="a build's bin/ directory to compare with")
    parser.add_argument("--count", type=int, default=200000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep", metavar="FILE.s",
                        help="write the generated source to this file")
    parser.add_argument("--printer-cases", default=os.path.join(
        REPO, "test", "unit", "PrinterCases.txt"))
    parser.add_argument("sources", nargs="*",
                        default=[os.path.join(REPO, "test", "MC", "RL78")])
    opts = parser.parse_args()

    lines = roundtrip.corpus_lines(opts.sources, opts.printer_cases)
    results, _ = roundtrip.assemble(opts.llvm_mc, "", lines)
    # Keep statements that assemble on their own; drop those naming symbols
    # so that the object does not grow by one relocation set per line.
    mix = [line for line, insts in zip(lines, results)
           if len(insts) == 1 and insts[0][1] and not insts[0][2]]
    if not mix:
        sys.exit("no usable statements in the corpus")

    tools = [("llvm-mc", opts.llvm_mc)]
    if opts.baseline:
        tools.append(("baseline", os.path.join(opts.baseline, "llvm-mc")))
    with tempfile.TemporaryDirectory() as tmp:
        src = opts.keep or os.path.join(tmp, "bench.s")
        written = 0
        with open(src, "w") as f:
            f.write("\t.text\n")
            block = 0
            next_line = 0
            while written < opts.count:
                f.write(f".Lb{block}:\n")
                for _ in range(64):
                    f.write(f"\t{mix[next_line]}\n")
                    next_line = (next_line + 1) % len(mix)
                    written += 1
                f.write(f"\tbr $!.Lb{block}\n")
                written += 1
                block += 1
        size = os.path.getsize(src)

        runs = {name: [] for name, _ in tools}
        objs = {name: os.path.join(tmp, name + ".o") for name, _ in tools}
        # In turns, so that a change in the machine's load hits both alike.
        for _ in range(opts.runs):
            for name, path in tools:
                runs[name].append(assemble(path, src, objs[name]))
        blobs = {name: open(objs[name], "rb").read() for name, _ in tools}
        obj_size = len(blobs["llvm-mc"])

    print(f"{written} instructions ({len(mix)} distinct statements), "
          f"{size / 1e6:.1f} MB of source, {obj_size} bytes of object")
    figures = {}
    for name, path in tools:
        wall, cpu, peak = (median([r[i] for r in runs[name]])
                           for i in range(3))
        figures[name] = (wall, cpu, peak)
        print(f"{name:9s} median of {opts.runs}: {wall:.3f} s wall, "
              f"{cpu:.3f} s CPU, {peak:.1f} MiB peak RSS, "
              f"{written / wall:,.0f} instructions/s  ({path})")
    if opts.baseline:
        (w, c, m), (bw, bc, bm) = figures["llvm-mc"], figures["baseline"]
        print(f"ratio to the baseline: speed {bw / w:.2f}x wall, "
              f"{bc / c:.2f}x CPU; peak memory {m / bm:.2f}x")
        if blobs["llvm-mc"] != blobs["baseline"]:
            print("error: the objects differ from the baseline's")
            return 1
        print("objects: identical to the baseline's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
