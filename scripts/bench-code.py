#!/usr/bin/env python3
"""Code size and cycle count of the RL78 compiler on a corpus of
firmware-style programs, run on rl78-sim.

  bench-code.py [--opt=-Os,-O2] [--mcpu=RL78_S3] [--programs=NAME,...]
                [--cflags=ARGS] [--compare=OTHER] [--compare-cflags=ARGS]
                [--ir] [--llc=LLC] [--json=FILE] [--baseline=FILE]
                [--functions] [-j N]
  bench-code.py --regenerate

The corpus is bench/ of the checkout: checksums, sorting, string handling,
Q15 filters, a protocol state machine, a bytecode interpreter,
device-register bit handling, ring buffers, debouncing with software timers,
base64 and hex formatting, fixed-point mathematics and bit packing. Each
program prints its results through putchar; bench/NAME.expected holds the
output that the same C source (bench/NAME.c) gives when built natively for
the host, and every run is checked against it.

By default each program is compiled from bench/NAME.c the way a user builds
it: clang --target=rl78 -mcpu=CORE OPT -c, then linked by clang's driver with
-nolibc (the start-up code, the simulator's putchar and exit and the runtime
library), so that the whole optimisation pipeline (inlining, unrolling and
the target's cost model) takes part. --cflags=ARGS adds options to both the
compile and the link (for example "-flto", "-ffunction-sections
-fdata-sections -Wl,--gc-sections" or "-mllvm -some-option").

--ir measures llc instead, on bench/NAME.ll (IR generated with inlining
limited to functions marked inline), compiled, linked and run the way
scripts/run-ir does it.

The size reported is the code of the program itself: the executable
sections of its object file (the start-up code, the host I/O and the runtime
library are not counted), less those the linker removed as unused; with
-flto, those of the object that the link-time code generator wrote. The
cycles are rl78-sim's clock count for the whole run, start-up included. A
run whose output or exit status differs from the expected one is reported as
FAIL and makes the script exit with status 1.

For RL78_S3 at -Os and -O2 every line also shows the figures of the RL78
compiler in use today (its RL78_S3 code linked with the same start-up and
putchar and run on rl78-sim with --cycles; its bytes are the program
object's .text) and the ratio of ours to them, per program and in total.

--compare=OTHER measures a second compiler on the same programs and prints
the differences: another clang (or with --ir another llc), for example one
built with a pass switched off; --compare-cflags=ARGS measures the same
compiler with other options instead (or as well). --json=FILE saves the
results and --baseline=FILE compares against results saved earlier.
--functions adds the size of every function and counts instruction
sequences that a careful assembly programmer would not write (a register
copied straight back, a skip over a long branch that a short conditional
branch would reach, an exchange pair around a move when A is dead
afterwards, ...) with the bytes that the better sequence saves.

--regenerate rewrites bench/NAME.ll from bench/NAME.c with clang for a 16-bit
target (int and pointers of 16 bits, as on the RL78) at -O2 with inlining
limited to functions marked inline, and bench/NAME.expected from a native
build with gcc. Not a test; the lit test exec-bench-corpus.test checks the
outputs on every core and level.

Measured on RL78_S3 from C (text bytes / cycles, all twelve programs): -Os
14840 / 2228200, -O2 20645 / 1521164 (with -flto -Os 14579 / 2224773, -O2
20329 / 1527774); earlier, -Os 16245 / 2817553 and -O2 24145 / 1720532 with
the inline shift loops; with the cost model alone (before the
inline shift loops) -Os 16821 / 3426129, -O2 24816 / 1783897 (before the
target's cost model: -Os
18720 / 3680067, -O2 32460 / 3098796); with -flto -Os 16492 / 3420686,
-O2 24273 / 1762399; -ffunction-sections -fdata-sections -Wl,--gc-sections
changes nothing (every program is one file whose code is all used).

Measured on RL78_S3 with --ir (text bytes / cycles, all twelve programs):
-Os 19731 / 2533845, -O2 20567 / 2528060. Taken at -Os 20489 / 3731223 and
-O2 21990 / 3546000, with one machine pass left out of
the pipeline: constant propagation and operand swap +754 / +115335 at -Os
and +1108 / +80226 at -O2; compare-with-zero elimination (both runs) and
BTCLR selection no change; instruction specialization +123 / +338247 at -Os
(the machine outliner then finds other candidates) and no change at -O2.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(REPO, "bench")
RUN_IR = os.path.join(REPO, "scripts", "run-ir")
BIN = os.path.join(REPO, "build", "bin")
RUNTIME = None

# The figures of the RL78 compiler in use today on this corpus, for RL78_S3:
# program -> (-Os bytes, -Os cycles, -O2 bytes, -O2 cycles).
REFERENCE_CPU = "RL78_S3"
REFERENCE = {
    "base64": (2601, 45342, 2834, 28907),
    "bitpack": (2874, 328866, 2951, 148941),
    "crc": (1478, 398586, 1225, 185330),
    "debounce": (1862, 1364477, 2139, 1289037),
    "fixmath": (2180, 395578, 3148, 140961),
    "interp": (1673, 199802, 2024, 136723),
    "protocol": (2063, 66391, 2931, 54430),
    "q15": (2182, 277300, 2751, 166483),
    "ringbuf": (1620, 28119, 1973, 20835),
    "sfr": (1184, 16337, 1412, 13026),
    "sort": (2148, 86237, 2755, 77701),
    "strings": (1793, 40506, 2820, 28123),
}


def reference(name, opt, cpu):
    """(bytes, cycles) of the other compiler, or None."""
    ref = REFERENCE.get(name)
    if cpu != REFERENCE_CPU or ref is None or opt not in ("-Os", "-O2"):
        return None
    return ref[0:2] if opt == "-Os" else ref[2:4]


def programs(names, ext):
    found = sorted(f[:-len(ext)] for f in os.listdir(CORPUS)
                   if f.endswith(ext))
    if not names:
        return found
    wanted = names.split(",")
    for n in wanted:
        if n not in found:
            sys.exit("bench-code.py: no program %s in %s" % (n, CORPUS))
    return wanted


def tools_dir(tool, name, work):
    """A directory of tools that is BIN with `name` (llc or clang) replaced
    by `tool`."""
    if tool is None:
        return BIN
    d = os.path.join(work, "tools")
    os.makedirs(d, exist_ok=True)
    for t in os.listdir(BIN):
        link = os.path.join(d, t)
        if not os.path.exists(link):
            os.symlink(os.path.abspath(tool) if t == name else
                       os.path.join(BIN, t), link)
    return d


def executable_sections(obj, removed=()):
    """Bytes of the sections with the executable flag in an object file,
    leaving out those named in `removed`."""
    out = subprocess.run([os.path.join(BIN, "llvm-readelf"), "-S", "-W", obj],
                         stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    total = 0
    for line in out.splitlines():
        # [Nr] Name Type Address Off Size ES Flg ...
        m = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s+(\S+)\s+[0-9a-f]+\s+[0-9a-f]+"
                     r"\s+([0-9a-f]+)\s+[0-9a-f]+\s+([A-Za-z]*)", line)
        if m and "X" in m.group(4) and m.group(1) not in removed:
            total += int(m.group(3), 16)
    return total


def function_sizes(obj):
    out = subprocess.run([os.path.join(BIN, "llvm-readelf"), "-s", "-W", obj],
                         stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    sizes = {}
    for line in out.splitlines():
        f = line.split()
        if len(f) >= 8 and f[3] == "FUNC":
            sizes[f[7]] = int(f[2], 0)
    return sizes


# Sequences that a careful assembly programmer would not write, found in the
# disassembly of each program: name -> (matcher over a window of
# instructions, bytes that a better sequence saves). An instruction is
# (size, mnemonic, operands, address).
def _sk_br(w):
    """A skip over BR $!addr16 where a short conditional branch reaches."""
    a, b = w[0], w[1]
    if not a[1].startswith("sk") or b[1] != "br" or not b[2].startswith("$!"):
        return 0
    m = re.match(r"\$!(?:0x)?([0-9a-f]+)$", b[2])
    if not m:
        return 0
    disp = int(m.group(1), 16)
    disp = disp - 0x10000 if disp >= 0x8000 else disp
    target = b[3] + b[0] + disp
    # BH and BNH take 3 bytes, the others 2.
    short = 3 if a[1] in ("skh", "sknh") else 2
    return a[0] + b[0] - short if -128 <= target - (a[3] + short) <= 127 \
        else 0


def _reg_copy_back(w):
    """A copy whose reverse follows at once: the second copy is redundant."""
    a, b = w[0], w[1]
    if a[1] != b[1] or a[1] not in ("mov", "movw"):
        return 0
    x, y = a[2].split(", "), b[2].split(", ")
    regs = ("a", "x", "b", "c", "d", "e", "h", "l", "ax", "bc", "de", "hl")
    if len(x) == 2 and len(y) == 2 and x == y[::-1] and x[0] in regs and \
            x[1] in regs:
        return b[0]
    return 0


def _spill_reload(w):
    """A store of AX to a stack slot and a load of the same slot after it."""
    a, b = w[0], w[1]
    m1 = re.match(r"\[sp\+(\d+)\], ax$", a[2])
    m2 = re.match(r"ax, \[sp\+(\d+)\]$", b[2])
    return b[0] if a[1] == b[1] == "movw" and m1 and m2 and \
        m1.group(1) == m2.group(1) else 0


def _xch_mov_xch(w):
    """XCH A,r; MOV A,s; XCH A,r to copy s to r keeping A, when the next
    instruction overwrites A anyway (MOV A,s; MOV r,A is enough)."""
    if len(w) < 4:
        return 0
    a, b, c, d = w[:4]
    if not (a[1] == c[1] == "xch" and a[2] == c[2] and b[1] == "mov" and
            b[2].startswith("a, ")):
        return 0
    kills_a = (d[1] in ("clrb", "oneb") and d[2] == "a") or \
        (d[1] in ("clrw", "onew") and d[2] == "ax") or \
        (d[1] == "mov" and d[2].startswith("a, ") and
         not re.search(r"\ba\b", d[2][3:])) or \
        (d[1] == "movw" and d[2].startswith("ax, ") and
         not re.search(r"\bax?\b", d[2][4:]))
    return a[0] + b[0] + c[0] - 2 if kills_a else 0


def _cmp0_after_op(w):
    """CMP0 r right after an 8-bit operation that set Z from r."""
    a, b = w[0], w[1]
    if b[1] != "cmp0" or a[1] not in ("inc", "dec", "and", "or", "xor",
                                       "add", "sub"):
        return 0
    return b[0] if a[2].split(",")[0] == b[2] else 0


def _bit_rmw(w):
    """MOV A,!x; SET1/CLR1 A.n; MOV !x,A instead of SET1/CLR1 !x.n."""
    if len(w) < 3:
        return 0
    a, b, c = w[:3]
    if a[1] == "mov" and a[2].startswith("a, !") and \
            b[1] in ("set1", "clr1") and b[2].startswith("a.") and \
            c[1] == "mov" and c[2] == a[2][3:] + ", a":
        return a[0] + b[0] + c[0] - 4
    return 0


PATTERNS = [
    ("skip over BR $!addr16 that a short Bcc reaches", _sk_br),
    ("register copy straight back (mov r,a; mov a,r)", _reg_copy_back),
    ("store to a stack slot, then reload of it into AX", _spill_reload),
    ("xch a,r; mov a,s; xch a,r with A dead after", _xch_mov_xch),
    ("cmp0 r after an 8-bit operation on r", _cmp0_after_op),
    ("bit set/clear of a global through A", _bit_rmw),
]


def scan_patterns(obj):
    """Pattern name -> [count, bytes, first example] for one object."""
    out = subprocess.run([os.path.join(BIN, "llvm-objdump"), "-d", obj],
                         stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    found = {}
    func, insts = None, []

    def flush():
        for i in range(len(insts) - 1):
            w = insts[i:i + 4]
            for name, match in PATTERNS:
                saved = match(w)
                if saved:
                    f = found.setdefault(name, [0, 0, None])
                    f[0] += 1
                    f[1] += saved
                    f[2] = f[2] or "%s: %s" % (func, "; ".join(
                        "%s %s" % (x[1], x[2]) for x in w[:4]))
        insts.clear()

    for line in out.splitlines():
        m = re.match(r"^[0-9a-f]+ <(\S+)>:", line)
        if m:
            flush()
            func = m.group(1)
            continue
        m = re.match(r"^\s+([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*\t(\S+)\s*"
                     r"([^;]*)", line)
        if m:
            insts.append((len(m.group(2).split()), m.group(3),
                          m.group(4).strip(), int(m.group(1), 16)))
    flush()
    return found


def print_patterns(results):
    total = {}
    for r in results:
        for name, (n, saved, ex) in r.get("patterns", {}).items():
            t = total.setdefault((r["opt"], r["cpu"], name),
                                 [0, 0, "%s %s" % (r["program"], ex)])
            t[0] += n
            t[1] += saved
    print("\nsequences a careful programmer would not write "
          "(count, bytes saved by the better sequence):")
    for (opt, cpu, name), (n, saved, ex) in sorted(total.items()):
        print("  %s %s: %4d %5d  %s\n      e.g. %s" % (opt, cpu, n, saved,
                                                      name, ex))


def check_run(res, name, status, stdout, stderr):
    """Fills in a result record from a run of rl78-sim with --cycles."""
    with open(os.path.join(CORPUS, name + ".expected")) as f:
        expected = f.read()
    res["status"] = status
    res["ok"] = status == 0 and stdout == expected
    m = re.search(r"^cycles: (\d+)", stderr, re.M)
    res["cycles"] = int(m.group(1)) if m else None
    m = re.search(r"^instructions: (\d+)", stderr, re.M)
    res["instructions"] = int(m.group(1)) if m else None
    if not res["ok"]:
        res["error"] = (stderr.strip().splitlines() or ["wrong output"])[-1]


def measure_c(name, opt, cpu, tools, cflags, work, want_functions):
    """Compiles bench/NAME.c with clang, links it with clang's driver and
    runs it; returns a result record."""
    keep = os.path.join(work, "%s%s.%s" % (name, opt, cpu))
    os.makedirs(keep, exist_ok=True)
    res = {"program": name, "opt": opt, "cpu": cpu, "cflags": cflags,
           "text": None, "cycles": None, "instructions": None}
    clang = [os.path.join(tools, "clang"), "--target=rl78", "-mcpu=" + cpu,
             opt] + cflags
    obj = os.path.join(keep, "program.o")
    elf = os.path.join(keep, "program.elf")
    lto = "-flto" in cflags or any(a.startswith("-flto=") for a in cflags)
    steps = [
        clang + ["-c", os.path.join(CORPUS, name + ".c"), "-o", obj],
        # --save-temps keeps the object of the link-time code generator
        # (program.elf.lto.o); --print-gc-sections names what the linker
        # dropped.
        clang + ["-nolibc", obj, "-o", elf] +
        (["-Wl,--save-temps"] if lto else []) +
        (["-Wl,--print-gc-sections"]
         if "-Wl,--gc-sections" in cflags else []),
    ]
    removed = set()
    for cmd in steps:
        r = subprocess.run(cmd, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, universal_newlines=True,
                           cwd=keep)
        if r.returncode != 0:
            res.update(status=r.returncode, ok=False, error=(
                r.stderr.strip().splitlines() or ["clang failed"])[-1])
            return res
        for m in re.finditer(r"removing unused section (\S+?):\((\S+)\)",
                             r.stderr):
            if os.path.basename(m.group(1)).startswith("program."):
                removed.add(m.group(2))
    code = elf + ".lto.o" if lto else obj
    r = subprocess.run([os.path.join(tools, "rl78-sim"), "-mcpu=" + cpu,
                        "--cycles", elf], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, universal_newlines=True)
    check_run(res, name, r.returncode, r.stdout, r.stderr)
    if os.path.exists(code):
        res["text"] = executable_sections(code, removed)
        if want_functions:
            res["functions"] = function_sizes(code)
            res["patterns"] = scan_patterns(code)
    return res


def measure(name, opt, cpu, tools, work, want_functions):
    """Compiles bench/NAME.ll with llc, links and runs it; returns a result
    record."""
    keep = os.path.join(work, "%s%s.%s" % (name, opt, cpu))
    r = subprocess.run(
        [sys.executable, RUN_IR, opt, "-mcpu=" + cpu, "--tools=" + tools,
         "--keep=" + keep, "--sim-arg=--cycles"] +
        (["--runtime=" + RUNTIME] if RUNTIME else []) +
        [os.path.join(CORPUS, name + ".ll")],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        universal_newlines=True)
    res = {"program": name, "opt": opt, "cpu": cpu}
    check_run(res, name, r.returncode, r.stdout, r.stderr)
    obj = os.path.join(keep, "program.o")
    res["text"] = executable_sections(obj) if os.path.exists(obj) else None
    if want_functions and os.path.exists(obj):
        res["functions"] = function_sizes(obj)
        res["patterns"] = scan_patterns(obj)
    return res


def run_all(names, opts, cpus, tool, cflags, ir, jobs, want_functions):
    """Measures every program at every level on every core: with llc on
    the IR (`ir`) or with clang on the C sources. `tool` replaces llc or
    clang of the tools directory."""
    work = tempfile.mkdtemp(prefix="bench-code.")
    try:
        tools = tools_dir(tool, "llc" if ir else "clang", work)
        jobs_list = [(n, o, c) for n in names for o in opts for c in cpus]

        def one(a):
            if ir:
                return measure(a[0], a[1], a[2], tools, work, want_functions)
            return measure_c(a[0], a[1], a[2], tools, cflags, work,
                             want_functions)
        with concurrent.futures.ThreadPoolExecutor(jobs) as ex:
            results = list(ex.map(one, jobs_list))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return results


def key(r):
    return (r["program"], r["opt"], r["cpu"])


def fmt(v):
    return "-" if v is None else str(v)


def delta(a, b):
    if a is None or b is None:
        return "-"
    if a == 0:
        return "%+d" % (b - a)
    return "%+d (%+.1f%%)" % (b - a, 100.0 * (b - a) / a)


def ratio(ours, theirs):
    if ours is None or not theirs:
        return "-"
    return "%.2fx" % (float(ours) / theirs)


def print_table(results, configs, other=None, other_label=None):
    """One line per program and one column group per (opt, cpu); where the
    other compiler's figures are known, ours as ratios of them."""
    names = []
    for r in results:
        if r["program"] not in names:
            names.append(r["program"])
    by_key = {key(r): r for r in results}
    other_by_key = {key(r): r for r in other} if other else {}
    with_ref = {cfg: any(reference(n, cfg[0], cfg[1]) for n in names)
                for cfg in configs}
    head = "%-10s" % "program"
    for o, c in configs:
        label = "%s %s" % (o, c)
        head += " | %-27s" % ("%s text/cycles" % label)
        if with_ref[(o, c)]:
            head += " | %-25s" % "its text/cycles, ratios"
        if other:
            head += " | %-27s" % ("%s delta" % other_label)
    print(head)
    print("-" * len(head))
    totals = {cfg: [0, 0, 0, 0, 0, 0] for cfg in configs}
    for n in names:
        line = "%-10s" % n
        for o, c in configs:
            r = by_key.get((n, o, c))
            t = totals[(o, c)]
            cell = "%6s %10s %s" % (fmt(r["text"]), fmt(r["cycles"]),
                                   "ok" if r["ok"] else "FAIL")
            t[0] += r["text"] or 0
            t[1] += r["cycles"] or 0
            line += " | %-27s" % cell
            if with_ref[(o, c)]:
                ref = reference(n, o, c)
                if ref:
                    t[4] += ref[0]
                    t[5] += ref[1]
                    line += " | %-25s" % ("%5d %7d %s %s" % (
                        ref[0], ref[1], ratio(r["text"], ref[0]),
                        ratio(r["cycles"], ref[1])))
                else:
                    line += " | %-25s" % "-"
            if other:
                s = other_by_key.get((n, o, c))
                if s is None:
                    line += " | %-27s" % "-"
                    continue
                t[2] += s["text"] or 0
                t[3] += s["cycles"] or 0
                line += " | %-27s" % ("%+5d %+9d %s" % (
                    (s["text"] or 0) - (r["text"] or 0),
                    (s["cycles"] or 0) - (r["cycles"] or 0),
                    "ok" if s["ok"] else "FAIL"))
        print(line)
    print("-" * len(head))
    for o, c in configs:
        t = totals[(o, c)]
        print("total %s %s: text %d bytes, %d cycles" % (o, c, t[0], t[1]))
        if with_ref[(o, c)]:
            print("  its: text %d bytes, %d cycles; ours: %s its size, "
                  "%s its cycles" % (t[4], t[5], ratio(t[0], t[4]),
                                     ratio(t[1], t[5])))
        if other:
            print("  %s: text %d bytes %s, %d cycles %s" % (
                other_label, t[2], delta(t[0], t[2]), t[3],
                delta(t[1], t[3])))
            if with_ref[(o, c)]:
                print("  %s: %s its size, %s its cycles" % (
                    other_label, ratio(t[2], t[4]), ratio(t[3], t[5])))


def print_functions(results):
    for r in results:
        if "functions" not in r:
            continue
        print("%s %s %s:" % (r["program"], r["opt"], r["cpu"]))
        for f, s in sorted(r["functions"].items(), key=lambda x: -x[1]):
            print("  %6d %s" % (s, f))


def regenerate():
    """Rewrites bench/*.ll and bench/*.expected from bench/*.c."""
    for src in sorted(f for f in os.listdir(CORPUS) if f.endswith(".c")):
        name = src[:-2]
        path = os.path.join(CORPUS, src)
        # MSP430 has the RL78's integer and pointer sizes; only its data
        # layout and triple lines are replaced.
        ir = subprocess.run(
            ["clang", "--target=msp430", "-O2", "-ffreestanding",
             "-fno-inline-functions", "-S", "-emit-llvm", path, "-o", "-"],
            universal_newlines=True,
            stdout=subprocess.PIPE, check=True).stdout
        # Written by an older clang; opt-16 rewrites it in today's syntax.
        ir = subprocess.run(["opt-16", "-S"], input=ir,
                            stdout=subprocess.PIPE, check=True,
                            universal_newlines=True).stdout
        out = []
        for line in ir.splitlines():
            if line.startswith("; ModuleID") or \
               line.startswith("target datalayout"):
                continue
            if line.startswith("target triple"):
                line = 'target triple = "rl78"'
            if line.startswith("source_filename"):
                line = 'source_filename = "%s"' % src
            out.append(line)
        header = ("; Generated from %s by scripts/bench-code.py --regenerate;"
                  " do not edit.\n" % src)
        with open(os.path.join(CORPUS, name + ".ll"), "w") as f:
            f.write(header + "\n".join(out) + "\n")
        with tempfile.TemporaryDirectory() as d:
            exe = os.path.join(d, name)
            subprocess.run(["gcc", "-O1", "-o", exe, path], check=True)
            r = subprocess.run([exe], stdout=subprocess.PIPE, check=True)
        with open(os.path.join(CORPUS, name + ".expected"), "wb") as f:
            f.write(r.stdout)
        print("%s: %d lines of IR, %d bytes of output" %
              (name, len(out), len(r.stdout)))


def main():
    global BIN, RUNTIME
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--opt", default="-Os,-O2",
                   help="comma-separated optimisation levels "
                   "(default: %(default)s)")
    p.add_argument("--mcpu", default="RL78_S3",
                   help="comma-separated cores (default: %(default)s)")
    p.add_argument("--programs", help="comma-separated program names "
                   "(default: all of bench/*.c, or bench/*.ll with --ir)")
    p.add_argument("--ir", action="store_true",
                   help="measure llc on bench/*.ll instead of clang on "
                   "bench/*.c")
    p.add_argument("--cflags", default="", metavar="ARGS",
                   help="options added to clang's compile and link "
                   "(one string, split as a shell does)")
    p.add_argument("--clang", help="the clang to measure (default: "
                   "build/bin/clang)")
    p.add_argument("--llc", help="with --ir, the llc to measure (default: "
                   "build/bin/llc)")
    p.add_argument("--compare", metavar="OTHER",
                   help="also measure OTHER (a clang, or with --ir an llc) "
                   "and print the differences")
    p.add_argument("--compare-cflags", metavar="ARGS",
                   help="also measure with the options ARGS instead of "
                   "--cflags and print the differences")
    p.add_argument("--json", metavar="FILE", help="write the results to FILE")
    p.add_argument("--baseline", metavar="FILE",
                   help="print the differences to results saved by --json")
    p.add_argument("--functions", action="store_true",
                   help="also print the size of each function and the "
                   "wasteful instruction sequences found in the code")
    p.add_argument("--tools", help="directory of llc, llvm-readelf, ld.lld "
                   "and rl78-sim (default: %s)" % BIN)
    p.add_argument("--runtime", help="directory of the start-up files and "
                   "runtime library of each core (default: run-ir's)")
    p.add_argument("-j", type=int, default=2, help="parallel runs "
                   "(default: %(default)s)")
    p.add_argument("--regenerate", action="store_true",
                   help="rewrite bench/*.ll and bench/*.expected from "
                   "bench/*.c (needs clang, opt-16 and gcc)")
    args = p.parse_args()
    BIN = args.tools or BIN
    RUNTIME = args.runtime
    if args.regenerate:
        regenerate()
        return 0
    if args.ir and (args.cflags or args.compare_cflags or args.clang):
        p.error("--cflags, --compare-cflags and --clang are for the C "
                "sources, not --ir")
    if not args.ir and args.llc:
        p.error("--llc needs --ir")
    names = programs(args.programs, ".ll" if args.ir else ".c")
    opts, cpus = args.opt.split(","), args.mcpu.split(",")
    configs = [(o, c) for o in opts for c in cpus]
    cflags = shlex.split(args.cflags)
    tool = args.llc if args.ir else args.clang
    results = run_all(names, opts, cpus, tool, cflags, args.ir, args.j,
                      args.functions)
    other, label = None, None
    if args.compare or args.compare_cflags is not None:
        other_cflags = cflags if args.compare_cflags is None else \
            shlex.split(args.compare_cflags)
        other = run_all(names, opts, cpus, args.compare or tool,
                        other_cflags, args.ir, args.j, args.functions)
        label = "other" if args.compare else \
            "with %s" % (args.compare_cflags or "no options")
    elif args.baseline:
        with open(args.baseline) as f:
            # The baseline is the reference; this run is the other one.
            other, results = results, json.load(f)["results"]
        label = "this run"
    print_table(results, configs, other, label)
    if args.functions:
        print_functions(results + (other or []))
        print_patterns(results)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"tool": tool or os.path.join(
                BIN, "llc" if args.ir else "clang"), "ir": args.ir,
                "cflags": cflags, "results": results}, f, indent=1)
    failed = [r for r in results + (other or []) if not r["ok"]]
    for r in failed:
        print("FAIL %s %s %s: status %d: %s" % (
            r["program"], r["opt"], r["cpu"], r["status"], r.get("error")))
    print("%d runs of %d programs, %d wrong" % (
        len(results + (other or [])), len(names), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
