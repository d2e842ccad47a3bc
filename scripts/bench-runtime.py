#!/usr/bin/env python3
"""Sizes and cycle counts of the integer runtime routines, per core type (not
part of the test suite).

usage: bench-runtime.py [--bin DIR] [--runtime DIR]

Prints a Markdown table.

Size: the bytes of code a program gains by calling the routine, helpers
included: the .text size of a linked program that calls it, less that of
the same program calling an empty routine instead. The object's own size
(its .text section in librl78rt.a) is given beside it.

Cycles: rl78-sim --cycles of a program that calls the routine once with the
operands shown, less the cycles of the same program calling an empty
routine (so the routine's own RET is counted, the CALL is not).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SIM_RUNTIME = os.path.join(REPO, "simulator", "runtime")
CORES = ["RL78_S1", "RL78_S2", "RL78_S3"]


def words(v, n):
    return [(v >> (16 * i)) & 0xFFFF for i in range(n)]


# (routine, object, operands shown, registers, stack words from SP+4 up,
#  whether AX carries a result pointer).
def cases():
    a32, b32 = 0x12345678, 0x00009ABC
    a64, b64 = 0x123456789ABCDEF0, 0x0000000012345678
    big = 0x0FEDCBA987654321
    out = []

    def r32(name, obj, a, b, note):
        wa = words(a, 2)
        out.append((name, obj, note, {"ax": wa[0], "bc": wa[1]},
                    words(b, 2), False))

    def r64(name, obj, a, b, note):
        out.append((name, obj, note, {}, words(a, 4) + words(b, 4), True))

    r32("_COM_lmul", "lmul", a32, b32, "0x12345678 * 0x9abc")
    r32("_COM_uldiv", "uldiv", a32, b32, "0x12345678 / 0x9abc")
    r32("_COM_ulrem", "ulrem", a32, b32, "0x12345678 % 0x9abc")
    r32("_COM_uldiv", "uldiv", 0x89ABCDEF, 0x123456, "0x89abcdef / 0x123456")
    r32("_COM_sldiv", "sldiv", -a32 & 0xFFFFFFFF, b32, "-0x12345678 / 0x9abc")
    r32("_COM_slrem", "slrem", -a32 & 0xFFFFFFFF, b32, "-0x12345678 % 0x9abc")
    out.append(("__mulosi4", "mulosi4", "0x12345678 * 0x9abc",
                {"ax": 0x5678, "bc": 0x1234, "de": "flag"}, words(b32, 2),
                False))
    for name, obj in [("__ashlsi3", "ashlsi3"), ("__lshrsi3", "lshrsi3"),
                      ("__ashrsi3", "ashrsi3")]:
        out.append((name, obj, "0x87654321 by 13",
                    {"ax": 0x4321, "bc": 0x8765, "de": 13}, [], False))
    r64("_COM_llmul", "llmul", a64, b64, "64 x 32 significant bits")
    r64("_COM_llmul", "llmul", a64, big, "64 x 64 significant bits")
    for name, obj in [("_COM_ulldiv", "ulldiv"), ("_COM_ullrem", "ullrem"),
                      ("_COM_slldiv", "slldiv"), ("_COM_sllrem", "sllrem")]:
        r64(name, obj, a64, b64, "64 / 32 significant bits")
        r64(name, obj, a64, 1000, "64 / 10 significant bits")
        r64(name, obj, 0x12345678, 0x1234, "32 / 16 significant bits")
    for name, obj in [("__ashldi3", "ashldi3"), ("__lshrdi3", "lshrdi3"),
                      ("__ashrdi3", "ashrdi3")]:
        out.append((name, obj, "by 37", {"bc": 37}, words(a64, 4), True))
    r64("__cmpdi2", "cmpdi2", a64, a64 + 1, "differing in the low word")
    return out


def program(target, regs, stack, sret):
    lines = ["        .text", "        .globl  _main", "_main:"]
    for w in reversed(stack):
        lines += ["        movw    ax, #%d" % w, "        push    ax"]
    for r in ("bc", "de", "hl"):
        if r in regs:
            v = "#flag" if regs[r] == "flag" else "#%d" % regs[r]
            lines.append("        movw    %s, %s" % (r, v))
    lines.append("        movw    ax, #%s" % ("result" if sret else
                                            regs.get("ax", 0)))
    lines += ["        call    !!%s" % target]
    if stack:
        lines.append("        addw    sp, #%d" % (2 * len(stack)))
    lines += ["        clrw    ax", "        ret",
              "empty:  ret",
              "        .bss", "result: .space  8", "flag:   .space  2", ""]
    return "\n".join(lines)


def text_size(sections):
    """The size of .text in llvm-readelf -S -W output."""
    m = re.search(r"\]\s+\.text\s+\S+\s+\S+\s+\S+\s+([0-9a-f]+)", sections)
    return int(m.group(1), 16) if m else 0


def build_and_run(bindir, rtdir, cpu, text, work, name):
    src = os.path.join(work, name + ".s")
    obj = os.path.join(work, name + ".o")
    elf = os.path.join(work, name + ".elf")
    with open(src, "w") as f:
        f.write(text)
    tool = lambda t: os.path.join(bindir, t)
    subprocess.run([tool("llvm-mc"), "-mcpu=" + cpu, "-filetype=obj", src,
                    "-o", obj], check=True)
    lib = os.path.join(rtdir, cpu)
    subprocess.run([tool("ld.lld"), "-T",
                    os.path.join(SIM_RUNTIME, "rl78-sim.ld"),
                    os.path.join(lib, "crt0.o"), os.path.join(lib, "hostio.o"),
                    obj, os.path.join(lib, "librl78rt.a"), "-o", elf],
                   check=True)
    r = subprocess.run([tool("rl78-sim"), "-mcpu=" + cpu, "--cycles", elf],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       universal_newlines=True)
    m = re.search(r"cycles: (\d+)", r.stderr)
    if r.returncode != 0 or not m:
        sys.exit("error: %s on %s: status %d\n%s" % (name, cpu, r.returncode,
                                                      r.stderr))
    sections = subprocess.run([tool("llvm-readelf"), "-S", "-W", elf],
                              stdout=subprocess.PIPE, check=True,
                              universal_newlines=True).stdout
    return int(m.group(1)), text_size(sections)


def object_size(bindir, rtdir, cpu, obj, work):
    out = os.path.join(work, cpu + "-" + obj + ".o")
    data = subprocess.run([os.path.join(bindir, "llvm-ar"), "p",
                           os.path.join(rtdir, cpu, "librl78rt.a"), obj + ".o"],
                          stdout=subprocess.PIPE, check=True).stdout
    with open(out, "wb") as f:
        f.write(data)
    sections = subprocess.run([os.path.join(bindir, "llvm-readelf"), "-S",
                               "-W", out], stdout=subprocess.PIPE, check=True,
                              universal_newlines=True).stdout
    return text_size(sections)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    home = os.environ.get("RL78_HOME", "/opt/rl78-llvm")
    ap.add_argument("--bin", default=os.path.join(home, "build", "bin"))
    ap.add_argument("--runtime", default=os.path.join(home, "runtime"))
    args = ap.parse_args()

    rows = []
    with tempfile.TemporaryDirectory(prefix="rl78-bench-runtime-") as work:
        for name, obj, note, regs, stack, sret in cases():
            row = [name, note]
            for cpu in CORES:
                c0, t0 = build_and_run(args.bin, args.runtime, cpu,
                                       program("empty", regs, stack, sret),
                                       work, "base")
                c1, t1 = build_and_run(args.bin, args.runtime, cpu,
                                       program("_" + name, regs, stack, sret),
                                       work, "call")
                row += ["%d (%d)" % (t1 - t0, object_size(
                    args.bin, args.runtime, cpu, obj, work)), str(c1 - c0)]
            rows.append(row)
    head = ["routine", "operands"]
    for cpu in CORES:
        head += [cpu + " bytes (object)", cpu + " cycles"]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
