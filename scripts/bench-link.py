#!/usr/bin/env python3
"""Benchmark: time and peak memory of linking a generated RL78 program of
100 objects with 1000 direct and stack relocations each.

usage: bench-link.py [--objects N] [--relocs N] [--runs N] [--bin DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--objects", type=int, default=100)
    ap.add_argument("--relocs", type=int, default=1000)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--bin", default=os.path.join(
        os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build", "bin"))
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="rl78-bench-link-")
    try:
        gen = subprocess.run(
            [sys.executable, os.path.join(HERE, "gen-link-objects.py"),
             "--yaml2obj", os.path.join(args.bin, "yaml2obj"), "--out", work,
             "--objects", str(args.objects), "--relocs", str(args.relocs)],
            check=True, capture_output=True, text=True)
        print(gen.stdout.strip())
        objs = [os.path.join(work, f"obj{k}.o") for k in range(args.objects)]
        for threads in (["--threads=1"], []):
            times, peak = [], 0
            for _ in range(args.runs):
                start = time.perf_counter()
                proc = subprocess.Popen([os.path.join(args.bin, "ld.lld"),
                                         *objs, "-o",
                                         os.path.join(work, "out.elf"),
                                         "-e", "0", *threads])
                _, status, usage = os.wait4(proc.pid, 0)
                times.append(time.perf_counter() - start)
                if status != 0:
                    sys.exit("ld.lld failed")
                peak = max(peak, usage.ru_maxrss)
            label = "1 thread" if threads else "all threads"
            print(f"ld.lld, {label}: best {min(times) * 1000:.1f} ms, "
                  f"median {sorted(times)[len(times) // 2] * 1000:.1f} ms "
                  f"over {args.runs} runs, peak memory {peak / 1024:.1f} MiB")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
