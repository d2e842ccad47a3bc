#!/usr/bin/env python3
"""Write the function order that set-up links the release tools with.

The release tools are static executables of 30 to 100 MB. A run touches a
small part of their code, but spread over all of it: start-up alone (the
static constructors of every library) faults pages in from all over the
text, and each fault maps its neighbourhood, so ld.lld used 28 MiB before
reading an object. Linked with the functions that runs execute placed first
and side by side (lld's --symbol-ordering-file), the tools fault in less
and start faster; the code is the same, only its layout differs.

This script runs the tools of a release build under callgrind on typical
inputs (the link of bench-link.py's objects, bench-asm.py's kind of input,
llc and clang on the benchmark corpus, --version of the other tools) and
writes every function they execute, in the order callgrind first meets it,
one mangled name a line. Names that a later change removes are ignored by
the linker, so the file ages gracefully; run this again after large changes.

usage: gen-tool-order.py --bin DIR [--out FILE]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)


def executed_functions(cmd, work, names, seen):
    """Runs cmd under callgrind and appends the functions it executed."""
    out = os.path.join(work, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                    "--callgrind-out-file=" + out] + cmd,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=False)
    with open(out) as f:
        for line in f:
            m = re.match(r"c?fn=\(\d+\) (\S+)", line)
            if m and m.group(1) not in seen and not m.group(1).startswith(
                    "0x"):
                seen.add(m.group(1))
                names.append(m.group(1))
    os.remove(out)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--bin", required=True, help="a release build's bin/")
    p.add_argument("--out", default=os.path.join(REPO, "scripts",
                                                 "tool-order.txt"))
    args = p.parse_args()
    tool = lambda name: os.path.join(args.bin, name)
    names, seen = [], set()
    with tempfile.TemporaryDirectory(prefix="tool-order.") as work:
        # The linker on the objects of bench-link.py.
        subprocess.run([sys.executable, os.path.join(HERE,
                                                     "gen-link-objects.py"),
                        "--yaml2obj", tool("yaml2obj"), "--out", work,
                        "--objects", "100", "--relocs", "1000"], check=True,
                       stdout=subprocess.DEVNULL)
        objs = [os.path.join(work, "obj%d.o" % k) for k in range(100)]
        executed_functions([tool("ld.lld")] + objs +
                           ["-o", os.path.join(work, "a.elf"), "-e", "0"],
                           work, names, seen)
        # The assembler on the assembler tests, to an object.
        mc_tests = os.path.join(REPO, "test", "MC", "RL78")
        for name in ("encoding-alu.s", "encoding-bit.s", "encoding-branch.s"):
            executed_functions([tool("llvm-mc"), "-filetype=obj",
                                os.path.join(mc_tests, name), "-o",
                                os.path.join(work, "a.o")], work, names, seen)
        # The code generator and the C front end on the benchmark corpus.
        bench = os.path.join(REPO, "bench")
        for name in ("crc", "base64"):
            for ft in ("obj", "asm"):
                executed_functions([tool("llc"), "-O2", "-filetype=" + ft,
                                    os.path.join(bench, name + ".ll"), "-o",
                                    os.path.join(work, "a.out")],
                                   work, names, seen)
            executed_functions([tool("clang"), "--target=rl78", "-O2", "-c",
                                os.path.join(bench, name + ".c"), "-o",
                                os.path.join(work, "a.o")], work, names, seen)
        for name in ("llvm-objdump", "llvm-readelf", "llvm-nm", "rl78-sim",
                     "llvm-objcopy", "llvm-ar"):
            executed_functions([tool(name), "--version"], work, names, seen)
    with open(args.out, "w") as f:
        f.write("".join(n + "\n" for n in names))
    print("%d functions written to %s" % (len(names), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
