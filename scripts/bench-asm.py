#!/usr/bin/env python3
"""Benchmark the RL78 assembler on a large generated file.

The instruction mix is every statement of the corpus that the assembler
accepts (the same corpus as asm-roundtrip.py), repeated until the file holds
at least --count instructions, with a label every 64 statements and local
branches between them. The file is assembled to an object; the script reports
the wall time, the user time and the peak resident memory of llvm-mc.

usage: bench-asm.py --llvm-mc PATH [--count N] [--runs N]
                    [--printer-cases FILE] SOURCE...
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--llvm-mc", required=True)
    parser.add_argument("--count", type=int, default=200000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--printer-cases")
    parser.add_argument("sources", nargs="*")
    opts = parser.parse_args()

    lines = roundtrip.corpus_lines(opts.sources, opts.printer_cases)
    results, _ = roundtrip.assemble(opts.llvm_mc, "", lines)
    # Keep statements that assemble on their own; drop those naming symbols
    # so that the object does not grow by one relocation set per line.
    mix = [line for line, insts in zip(lines, results)
           if len(insts) == 1 and insts[0][1] and not insts[0][2]]
    if not mix:
        sys.exit("no usable statements in the corpus")

    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "bench.s")
        obj = os.path.join(tmp, "bench.o")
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

        best = None
        for _ in range(opts.runs):
            start = time.monotonic()
            proc = subprocess.Popen(
                [opts.llvm_mc, "-triple=rl78", "-filetype=obj", src,
                 "-o", obj], stderr=subprocess.PIPE)
            _, status, usage = os.wait4(proc.pid, 0)
            wall = time.monotonic() - start
            stderr = proc.stderr.read().decode()
            proc.stderr.close()
            if status != 0:
                sys.exit("llvm-mc failed:\n" + stderr[:2000])
            run = (wall, usage.ru_utime, usage.ru_maxrss / 1024.0)
            if best is None or run[0] < best[0]:
                best = run
        obj_size = os.path.getsize(obj)

    print(f"{written} instructions ({len(mix)} distinct statements), "
          f"{size / 1e6:.1f} MB of source, {obj_size} bytes of object")
    print(f"best of {opts.runs}: {best[0]:.2f} s wall, {best[1]:.2f} s user, "
          f"{best[2]:.1f} MiB peak RSS, "
          f"{written / best[0]:,.0f} instructions/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
