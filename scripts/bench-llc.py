#!/usr/bin/env python3
"""Compile time of llc -O2 per IR instruction: ours for RL78 against Debian's
llc-16 for MSP430, on the same generated module.

  bench-llc.py [--instructions N] [--repeat N] [--keep FILE.ll]
               [--baseline DIR]
  bench-llc.py --stress N [--seed S] [--repeat N] [--keep FILE.ll]
               [--baseline DIR]

The module (about 100,000 IR instructions by default, from a fixed seed) has
many functions of straight-line and looping i8/i16 code: additions,
subtractions, multiplications, logic, shifts by constants, compares, selects,
zero and sign extensions, truncations, loads and stores of globals and of
locals, branches and counted loops with phis. It carries no target data
layout or triple: each llc is given its own with -mtriple. Each compiler
writes an object (-filetype=obj); the median processor time (user + system)
of --repeat runs, taken in turns, is reported, which a busy machine disturbs
less than the elapsed time. Not a test: the numbers depend on the machine.
With --baseline DIR the llc of that build's bin/ compiles the module too; its
time is given with the ratio (speed: the baseline's time over ours), and its
object must be the same bytes as ours.
The time per machine instruction divides by the instructions each compiler
writes for the module (RL78 needs about 1.5 times as many as MSP430 on the
generated module, 2.4 times on llvm-stress modules).

On the 2-core build machine: generated module, RL78 2.63 s (26.3 us per IR
instruction, 18.5 us per machine instruction), MSP430 1.66 s (16.6 us, 17.9
us), ratios 1.58 and 1.04; --stress 300 --seed 1, RL78 6.08 s (131 us, 13.7
us), MSP430 4.00 s (86 us, 21.7 us), ratios 1.52 and 0.63.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OURS = os.path.join(REPO, "build", "bin", "llc")
REFERENCE = "llc-16"

OPS = ["add", "sub", "and", "or", "xor", "mul", "add", "sub", "shl", "lshr",
       "ashr"]
PREDS = ["eq", "ne", "ugt", "uge", "ult", "ule", "sgt", "sge", "slt", "sle"]


class Function:
    """One function of about `size` instructions; `count` counts them."""

    def __init__(self, rng, name, size, globals_):
        self.rng, self.lines, self.count, self.n = rng, [], 0, 0
        self.globals = globals_
        self.vals = {"i8": ["%b0", "%b1"], "i16": ["%w0", "%w1", "%w2"]}
        self.lines.append("define i16 @%s(i16 %%w0, i16 %%w1, i16 %%w2, "
                          "i8 %%b0, i8 %%b1) nounwind {" % name)
        self.lines.append("entry:")
        self.inst("%loc = alloca [4 x i16]")
        while self.count < size:
            if rng.random() < 0.15:
                self.loop()
            else:
                self.straight(rng.randint(5, 20))
        self.inst("ret i16 %s" % self.pick("i16"))
        self.lines.append("}")

    def inst(self, text):
        self.lines.append("  " + text)
        self.count += 1

    def new(self, t):
        self.n += 1
        name = "%%v%d" % self.n
        self.vals[t].append(name)
        return name

    def pick(self, t):
        # Mostly recent values, so that the code has long dependence chains.
        vs = self.vals[t]
        if self.rng.random() < 0.7:
            return vs[-self.rng.randint(1, min(len(vs), 6))]
        return self.rng.choice(vs)

    def operand(self, t):
        if self.rng.random() < 0.25:
            return str(self.rng.randrange(1 << (8 if t == "i8" else 16)) -
                       (1 << (7 if t == "i8" else 15)))
        return self.pick(t)

    def straight(self, n):
        rng = self.rng
        for _ in range(n):
            t = rng.choice(["i8", "i16", "i16"])
            r = rng.random()
            if r < 0.55:
                op = rng.choice(OPS)
                a = self.pick(t)
                b = str(rng.randint(1, 7 if t == "i8" else 15)) \
                    if op in ("shl", "lshr", "ashr") else self.operand(t)
                self.inst("%s = %s %s %s, %s" % (self.new(t), op, t, a, b))
            elif r < 0.7:
                c = "%%c%d" % self.n
                self.n += 1
                self.inst("%s = icmp %s %s %s, %s" % (
                    c, rng.choice(PREDS), t, self.pick(t), self.operand(t)))
                a, b = self.pick(t), self.operand(t)
                self.inst("%s = select i1 %s, %s %s, %s %s" % (
                    self.new(t), c, t, a, t, b))
            elif r < 0.8:
                if t == "i16":
                    self.inst("%s = %s i8 %s to i16" % (
                        self.new("i16"), rng.choice(["zext", "sext"]),
                        self.pick("i8")))
                else:
                    self.inst("%s = trunc i16 %s to i8" % (
                        self.new("i8"), self.pick("i16")))
            elif r < 0.9:
                g = rng.choice([g for g in self.globals if g[1] == t])
                if rng.random() < 0.5:
                    self.inst("%s = load %s, ptr @%s" % (self.new(t), t, g[0]))
                else:
                    self.inst("store %s %s, ptr @%s" % (t, self.pick(t), g[0]))
            else:
                p = "%%p%d" % self.n
                self.n += 1
                self.inst("%s = getelementptr [4 x i16], ptr %%loc, i16 0, "
                          "i16 %d" % (p, rng.randrange(4)))
                if rng.random() < 0.5:
                    self.inst("store i16 %s, ptr %s" % (self.pick("i16"), p))
                else:
                    self.inst("%s = load i16, ptr %s" % (self.new("i16"), p))

    def loop(self):
        """A counted loop with an i16 and an i8 accumulator."""
        rng = self.rng
        self.n += 1
        k = self.n
        head, body, done = "loop%d" % k, "body%d" % k, "done%d" % k
        init16, init8 = self.pick("i16"), self.pick("i8")
        pred = self.block()
        self.inst("br label %%%s" % head)
        self.lines.append("%s:" % head)
        self.inst("%%i%d = phi i16 [ 0, %%%s ], [ %%i%d.n, %%%s ]" %
                  (k, pred, k, body))
        self.inst("%%s%d = phi i16 [ %s, %%%s ], [ %%s%d.n, %%%s ]" %
                  (k, init16, pred, k, body))
        self.inst("%%t%d = phi i8 [ %s, %%%s ], [ %%t%d.n, %%%s ]" %
                  (k, init8, pred, k, body))
        self.inst("%%e%d = icmp ult i16 %%i%d, %d" % (k, k,
                                                      rng.randint(2, 40)))
        self.inst("br i1 %%e%d, label %%%s, label %%%s" % (k, body, done))
        self.lines.append("%s:" % body)
        self.vals["i16"].append("%%s%d" % k)
        self.vals["i8"].append("%%t%d" % k)
        self.vals["i16"].append("%%i%d" % k)
        self.straight(rng.randint(3, 10))
        self.inst("%%s%d.n = add i16 %%s%d, %s" % (k, k, self.pick("i16")))
        self.inst("%%t%d.n = xor i8 %%t%d, %s" % (k, k, self.pick("i8")))
        self.inst("%%i%d.n = add i16 %%i%d, 1" % (k, k))
        self.inst("br label %%%s" % head)
        self.lines.append("%s:" % done)
        # Values of the loop body do not dominate the exit: keep only the
        # accumulators (defined in the header).
        for t in ("i8", "i16"):
            self.vals[t] = [v for v in self.vals[t]
                            if not v.startswith("%v") or
                            int(v[2:]) < k]
        self.vals["i16"] += ["%%s%d" % k, "%%i%d" % k]
        self.vals["i8"].append("%%t%d" % k)

    def block(self):
        for line in reversed(self.lines):
            if line.endswith(":") and not line.startswith(" "):
                return line[:-1]
        return "entry"


def generate(target, seed):
    rng = random.Random(seed)
    globals_ = [("g%d" % i, rng.choice(["i8", "i16"])) for i in range(16)]
    globals_ += [("gb", "i8"), ("gw", "i16")]
    out = ["@%s = global %s %d" % (g, t, rng.randrange(100))
           for g, t in globals_]
    total = 0
    i = 0
    while total < target:
        f = Function(rng, "f%d" % i, 200, globals_)
        out += [""] + f.lines
        total += f.count
        i += 1
    return "\n".join(out) + "\n", total, i


def time_llc(cmd):
    """Processor time (user + system) of one run, and an error message when
    the compiler failed."""
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            err.seek(0)
            msg = err.read().decode(errors="replace").strip().splitlines()
            return None, next((l for l in msg if "error" in l.lower()),
                              msg[0] if msg else
                              "exit status %d" % proc.returncode)
    return usage.ru_utime + usage.ru_stime, ""


def time_all(runs, repeat):
    """Median processor time of each command over repeat runs in turns (None
    for one that failed) and the error messages."""
    times = [[] for _ in runs]
    errors = [""] * len(runs)
    for _ in range(repeat):
        for i, (_, cmd) in enumerate(runs):
            if errors[i]:
                continue
            t, errors[i] = time_llc(cmd)
            if t is not None:
                times[i].append(t)
    return [None if errors[i] else sorted(ts)[len(ts) // 2]
            for i, ts in enumerate(times)], errors


def machine_instructions(cmd):
    """The number of instructions in the assembly that cmd (an llc command
    writing an object to /dev/null) writes when asked for assembly text."""
    asm = subprocess.run([a for a in cmd if a != "-filetype=obj"] +
                         ["-filetype=asm", "-o", "-"], check=True,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True).stdout
    return sum(1 for line in asm.splitlines()
               if re.match(r"\t[a-z]", line) and not line.startswith("\t."))


def stress_module(args, work):
    """llvm-stress modules linked into one (llvm-link-16), keeping those that
    both compilers compile on their own; returns (IR, instructions,
    functions)."""
    stress = os.path.join(os.path.dirname(args.llc), "llvm-stress")
    kept = []
    for i in range(args.stress):
        seed, size = args.seed + i, (20, 100, 300)[i % 3]
        path = os.path.join(work, "s%d.ll" % i)
        subprocess.run([stress, "-seed=%d" % seed, "-size=%d" % size,
                        "-o", path], check=True)
        ok = all(subprocess.run(
            [llc, "-O2", "-mtriple=" + triple, "-filetype=obj", path, "-o",
             os.devnull], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0
            for llc, triple in ((args.llc, "rl78"),
                                (args.reference, "msp430")))
        if ok:
            kept.append(path)
    print("llvm-stress modules: %d, compiled by both: %d" %
          (args.stress, len(kept)))
    ir = subprocess.run(["llvm-link-16", "-S"] + kept, check=True,
                        stdout=subprocess.PIPE, text=True).stdout
    count = nfuncs = 0
    in_body = False
    for line in ir.splitlines():
        if line.startswith("define "):
            in_body, nfuncs = True, nfuncs + 1
        elif line.startswith("}"):
            in_body = False
        elif in_body and line.startswith("  ") and line.strip():
            count += 1
    return ir, count, nfuncs


def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--instructions", type=int, default=100000)
    p.add_argument("--repeat", type=int, default=5)
    p.add_argument("--seed", type=int, default=78)
    p.add_argument("--keep", metavar="FILE.ll",
                   help="write the generated module to this file")
    p.add_argument("--stress", type=int, metavar="N",
                   help="instead of the generated module, time llvm-stress "
                   "modules N of them (seeds from --seed, sizes 20, 100 and "
                   "300 in turn) linked into one")
    p.add_argument("--llc", default=OURS, help="our llc (default %(default)s)")
    p.add_argument("--reference", default=REFERENCE,
                   help="the MSP430 llc (default %(default)s)")
    p.add_argument("--baseline", metavar="DIR",
                   help="a build's bin/ directory whose llc to compare with")
    args = p.parse_args()

    with tempfile.TemporaryDirectory(prefix="bench-llc.") as work:
        path = args.keep or os.path.join(work, "module.ll")
        if args.stress:
            ir, count, nfuncs = stress_module(args, work)
        else:
            ir, count, nfuncs = generate(args.instructions, args.seed)
        with open(path, "w") as f:
            f.write(ir)
        print("module: %d IR instructions in %d functions" % (count, nfuncs))
        objs = [os.path.join(work, "ours.o"), os.path.join(work, "base.o")]
        runs = [("RL78 (ours)", [args.llc, "-O2", "-mtriple=rl78",
                                 "-filetype=obj", path, "-o", objs[0]]),
                ("MSP430 (%s)" % os.path.basename(args.reference),
                 [args.reference, "-O2", "-mtriple=msp430", "-filetype=obj",
                  path, "-o", os.devnull])]
        if args.baseline:
            runs.append(("RL78 (baseline)",
                         [os.path.join(args.baseline, "llc"), "-O2",
                          "-mtriple=rl78", "-filetype=obj", path, "-o",
                          objs[1]]))
        times, errors = time_all(runs, args.repeat)
        results, per_mi = [], []
        for (name, cmd), t, err in zip(runs, times, errors):
            results.append(t)
            if t is None:
                print("%-20s failed: %s" % (name, err[:200]))
                continue
            mis = machine_instructions(cmd[:-2])
            per_mi.append(t / mis)
            print("%-20s %8.2f s CPU  %7.2f us per IR instruction  "
                  "%7.2f us per machine instruction (%d)" %
                  (name, t, t * 1e6 / count, t * 1e6 / mis, mis))
        if None in results:
            return 1
        print("ratio RL78 / MSP430: %.2f per IR instruction, %.2f per "
              "machine instruction" % (results[0] / results[1],
                                       per_mi[0] / per_mi[1]))
        if args.baseline:
            print("ratio to the baseline: speed %.2fx; baseline / MSP430: "
                  "%.2f per IR instruction" % (results[2] / results[0],
                                               results[2] / results[1]))
            blobs = [open(o, "rb").read() for o in objs]
            if blobs[0] != blobs[1]:
                print("error: the object differs from the baseline's")
                return 1
            print("object: identical to the baseline's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
