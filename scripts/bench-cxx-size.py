#!/usr/bin/env python3
"""Sizes of small C++ programs against the same programs in C.

  bench-cxx-size.py [--mcpu=RL78_S3] [--opt=-Os] [--tools=DIR] [--nano]

Builds each program of bench/cxx with clang++ (C++ files; without and with
-frtti) or clang (C files), runs it on rl78-sim, requires a C++ program and
its C counterpart (same name, .c) to end with the same exit status, and
prints the whole executable's text, data and bss sizes (llvm-size: start-up
code, the program and the libraries it pulls in).
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--mcpu", default="RL78_S3")
    p.add_argument("--opt", default="-Os")
    p.add_argument("--nano", action="store_true", help="link newlib-nano")
    home = os.environ.get("RL78_HOME", "/opt/rl78-llvm")
    p.add_argument("--tools", default=os.path.join(home, "build", "bin"))
    args = p.parse_args()

    work = tempfile.mkdtemp(prefix="bench-cxx-size.")
    results = {}
    bad = False
    print("%-22s %-8s %7s %6s %6s %6s" % ("program", "build", "text", "data",
                                          "bss", "status"))
    for src in sorted(glob.glob(os.path.join(REPO, "bench", "cxx", "*.c*"))):
        name, ext = os.path.splitext(os.path.basename(src))
        builds = [("C", [])] if ext == ".c" else [("C++", []),
                                                   ("C++ rtti", ["-frtti"])]
        for label, extra in builds:
            elf = os.path.join(work, name + ext + str(len(extra)) + ".elf")
            tool = "clang" if ext == ".c" else "clang++"
            cmd = [os.path.join(args.tools, tool), "--target=rl78",
                   "-mcpu=" + args.mcpu, args.opt] + (
                       ["-mnano"] if args.nano else []) + extra + [src, "-o",
                                                                   elf]
            subprocess.run(cmd, check=True)
            status = subprocess.run([os.path.join(args.tools, "rl78-sim"),
                                     "-mcpu=" + args.mcpu, elf]).returncode
            size = subprocess.run([os.path.join(args.tools, "llvm-size"), elf],
                                  stdout=subprocess.PIPE, check=True,
                                  text=True).stdout.splitlines()[-1].split()
            results.setdefault(name, {})[label] = status
            print("%-22s %-8s %7s %6s %6s %6d" % (name + ext, label, size[0],
                                                  size[1], size[2], status))
    for name, r in results.items():
        if len(set(r.values())) != 1:
            print("error: %s: the builds end differently: %s" % (name, r),
                  file=sys.stderr)
            bad = True
    subprocess.run(["rm", "-rf", work])
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
