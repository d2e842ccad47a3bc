#!/usr/bin/env python3
"""Benchmark: time and peak memory of linking a generated RL78 program of
100 objects with 1000 direct and stack relocations each.

Each figure is the median of --runs runs (peak memory: the largest). With
--baseline DIR the ld.lld of that build's bin/ links the same objects in turns
with the measured one; each figure is given with its ratio (speed: the
baseline's time over ours), and the two images must be the same bytes.

usage: bench-link.py [--objects N] [--relocs N] [--runs N] [--bin DIR]
                     [--baseline DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def link(lld, objs, out, threads):
    """(wall seconds, peak KiB) of one link."""
    start = time.perf_counter()
    proc = subprocess.Popen([lld, *objs, "-o", out, "-e", "0", *threads])
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(lld + " failed")
    return wall, usage.ru_maxrss


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--objects", type=int, default=100)
    ap.add_argument("--relocs", type=int, default=1000)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--bin", default=os.path.join(
        os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build", "bin"))
    ap.add_argument("--baseline", metavar="DIR",
                    help="a build's bin/ directory to compare with")
    args = ap.parse_args()

    builds = [("ld.lld", args.bin)]
    if args.baseline:
        builds.append(("baseline", args.baseline))
    work = tempfile.mkdtemp(prefix="rl78-bench-link-")
    failed = False
    try:
        gen = subprocess.run(
            [sys.executable, os.path.join(HERE, "gen-link-objects.py"),
             "--yaml2obj", os.path.join(args.bin, "yaml2obj"), "--out", work,
             "--objects", str(args.objects), "--relocs", str(args.relocs)],
            check=True, capture_output=True, text=True)
        print(gen.stdout.strip())
        objs = [os.path.join(work, f"obj{k}.o") for k in range(args.objects)]
        for threads in (["--threads=1"], []):
            label = "1 thread" if threads else "all threads"
            runs = {name: [] for name, _ in builds}
            for _ in range(args.runs):
                # In turns, so that a change in the machine's load hits both.
                for name, bindir in builds:
                    runs[name].append(link(
                        os.path.join(bindir, "ld.lld"), objs,
                        os.path.join(work, name + ".elf"), threads))
            figures = {}
            for name, bindir in builds:
                times = sorted(t for t, _ in runs[name])
                med = times[len(times) // 2]
                peak = max(p for _, p in runs[name]) / 1024
                figures[name] = (med, peak)
                print(f"{name}, {label}: median {med * 1000:.1f} ms, "
                      f"best {times[0] * 1000:.1f} ms over {args.runs} runs, "
                      f"peak memory {peak:.1f} MiB  ({bindir})")
            if args.baseline:
                (t, m), (bt, bm) = figures["ld.lld"], figures["baseline"]
                print(f"ratio to the baseline, {label}: speed {bt / t:.2f}x, "
                      f"peak memory {m / bm:.2f}x")
        if args.baseline:
            images = [open(os.path.join(work, name + ".elf"), "rb").read()
                      for name, _ in builds]
            if images[0] != images[1]:
                print("error: the image differs from the baseline's")
                failed = True
            else:
                print("image: identical to the baseline's")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
