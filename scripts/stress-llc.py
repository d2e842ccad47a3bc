#!/usr/bin/env python3
"""Robustness campaign of llc on random modules from llvm-stress.

  stress-llc.py [--seed N] [--count N] [--size N,...] [--opt -O0,-O2]
                [--mcpu RL78_S1,RL78_S3] [-j N] [--timeout S] [--keep DIR]
                [--llc LLC]

Module i is `llvm-stress -seed=<seed+i> -size=<one of --size, in turn>`
(vectors, floating point, wide integers, selects, shuffles: whatever
llvm-stress writes). Each module is compiled with our llc to an object for
every optimisation level and core asked for, and every run is classified:

  ok        llc succeeded
  fatal     llc stopped with a clear "LLVM ERROR: <message>" and no stack
            dump of an assertion or a signal (a construct the target
            reports as unsupported); counted by message
  crash     an assertion, a signal, "UNREACHABLE", "Cannot select" or any
            other stack dump
  timeout   llc ran longer than --timeout seconds

The counts are printed at the end, with the fatal messages and the crash
signatures (the first line that names the failure) and how often each came.
Modules that crashed or timed out are copied to --keep DIR with llc's
messages. The exit status is 1 when any run crashed or timed out.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(REPO, "build", "bin")


def find_stress():
    own = os.path.join(BIN, "llvm-stress")
    return own if os.path.exists(own) else shutil.which("llvm-stress-16")


def classify(rc, err):
    """(kind, signature) of one llc run."""
    if rc == 0:
        return "ok", ""
    dump = "Stack dump:" in err or "PLEASE submit a bug report" in err
    fatal = re.search(r"LLVM ERROR: (.*)", err)
    assertion = re.search(r"Assertion `.*' failed|UNREACHABLE executed.*",
                          err)
    if assertion:
        return "crash", assertion.group(0)[:160]
    if fatal and "Cannot select" not in fatal.group(1):
        # report_fatal_error prints a stack dump only when asked to; its
        # message is what the user sees.
        if rc in (1, -6, 134) or not dump:
            return "fatal", fatal.group(1).strip()[:160]
    if fatal:
        return "crash", fatal.group(1).strip()[:160]
    first = next((l for l in err.splitlines() if l.strip()), "")
    if rc < 0 or dump:
        return "crash", "signal %d: %s" % (-rc if rc < 0 else rc, first[:120])
    # An ordinary error message (for example a diagnostic of the IR).
    return "fatal", first[:160]


def run_one(args, stress, index, size, workdir):
    seed = args.seed + index
    ll = os.path.join(workdir, "m%d.ll" % index)
    gen = subprocess.run([stress, "-seed=%d" % seed, "-size=%d" % size,
                          "-o", ll], capture_output=True, text=True)
    if gen.returncode != 0:
        return index, seed, size, [("gen", "", "error",
                                    gen.stderr.strip()[:160], "")]
    results = []
    for opt in args.opt:
        for cpu in args.mcpu:
            cmd = [args.llc, opt, "-mtriple=rl78",
                   "-mcpu=" + cpu, "-filetype=obj", ll, "-o", os.devnull]
            try:
                p = subprocess.run(cmd, capture_output=True, text=True,
                                   timeout=args.timeout)
                kind, sig = classify(p.returncode, p.stderr)
                err = p.stderr
            except subprocess.TimeoutExpired:
                kind, sig, err = "timeout", "over %ds" % args.timeout, ""
            results.append((opt, cpu, kind, sig, err))
    return index, seed, size, results


def main(argv):
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--count", type=int, default=100)
    p.add_argument("--size", default="20,100,300",
                   help="comma-separated llvm-stress sizes, used in turn")
    p.add_argument("--opt", default="-O0,-O2")
    p.add_argument("--mcpu", default="RL78_S1,RL78_S3")
    p.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--timeout", type=int, default=60)
    p.add_argument("--keep", default="stress-llc-failures")
    p.add_argument("--llc", default=os.path.join(BIN, "llc"),
                   help="the llc to test (default: the build's)")
    args = p.parse_args(argv)
    args.opt = args.opt.split(",")
    args.mcpu = args.mcpu.split(",")
    sizes = [int(s) for s in args.size.split(",")]
    if args.count < 1 or not sizes or min(sizes) < 1:
        p.error("--count and --size must be positive")
    stress = find_stress()
    if not stress:
        p.error("no llvm-stress (build it, or install llvm-16)")

    counts = collections.Counter()
    fatal = collections.Counter()
    crashes = collections.Counter()
    workdir = tempfile.mkdtemp(prefix="stress-llc.")
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = [pool.submit(run_one, args, stress, i,
                                   sizes[i % len(sizes)], workdir)
                       for i in range(args.count)]
            for f in concurrent.futures.as_completed(futures):
                index, seed, size, results = f.result()
                for opt, cpu, kind, sig, err in results:
                    counts[kind] += 1
                    if kind == "fatal":
                        fatal[sig] += 1
                    elif kind in ("crash", "timeout", "error"):
                        crashes[sig] += 1
                        if args.keep:
                            os.makedirs(args.keep, exist_ok=True)
                            base = os.path.join(
                                args.keep, "seed%d-size%d%s-%s" %
                                (seed, size, opt, cpu))
                            shutil.copy(os.path.join(workdir,
                                                     "m%d.ll" % index),
                                        base + ".ll")
                            with open(base + ".txt", "w") as out:
                                out.write(err)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)

    runs = sum(counts.values())
    print("modules: %d (seeds %d-%d, sizes %s), runs: %d (%s x %s)" %
          (args.count, args.seed, args.seed + args.count - 1, args.size,
           runs, ",".join(args.opt), ",".join(args.mcpu)))
    for kind in ("ok", "fatal", "crash", "timeout", "error"):
        print("%s: %d" % (kind, counts[kind]))
    for title, table in (("fatal errors", fatal), ("crashes", crashes)):
        if table:
            print("%s by message:" % title)
            for sig, n in table.most_common():
                print("  %6d  %s" % (n, sig))
    return 1 if counts["crash"] or counts["timeout"] or counts["error"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
