#!/usr/bin/env python3
"""Run a libm test's two parts on the host and with run-c, and compare them.

  libm-run.py --bits=32|64 --cc=CC --run-c=COMMAND [--configs=...]
              [--clang-arg=ARG]... FILE.c OUTPUT-PREFIX

For each part (LIBM_PART=1 to 8) the host's build of FILE.c gives the
reference, run-c the results on rl78-sim, and ulp-compare.py compares them
within 4 ulp; prints "part N: " and ulp-compare's summary, and exits with
status 1 if a step fails or a result is out of range.
"""
import argparse
import os
import shlex
import subprocess
import sys


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bits", required=True)
    p.add_argument("--cc", required=True)
    p.add_argument("--run-c", required=True)
    p.add_argument("--configs", required=True)
    p.add_argument("--clang-arg", action="append", default=[])
    p.add_argument("file")
    p.add_argument("prefix")
    a = p.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    status = 0
    for part in "12345678":
        defs = ["-DREAL_BITS=" + a.bits, "-DLIBM_PART=" + part]
        host = "%s.host%s" % (a.prefix, part)
        subprocess.run([a.cc, "-DHOST", "-O1", "-fno-builtin"] + defs +
                       [a.file, "-o", host, "-lm"], check=True)
        ref = "%s.ref%s" % (a.prefix, part)
        with open(ref, "w") as f:
            subprocess.run([host], stdout=f, check=True)
        got = "%s.rl78-%s" % (a.prefix, part)
        cmd = shlex.split(a.run_c) + ["--configs=" + a.configs] + [
            "--clang-arg=" + x for x in a.clang_arg + defs] + [a.file]
        with open(got, "w") as f:
            r = subprocess.run(cmd, stdout=f)
        if r.returncode != 0:
            print("part %s: run-c failed with status %d" % (part, r.returncode))
            status = 1
            continue
        r = subprocess.run([sys.executable, os.path.join(here, "ulp-compare.py"),
                            "--max-ulp=4", ref, got], stdout=subprocess.PIPE,
                           universal_newlines=True)
        lines = r.stdout.splitlines()
        for l in lines[:-1]:
            print("  " + l)
        print("part %s: %s" % (part, lines[-1] if lines else "no output"))
        status |= r.returncode
    return status


if __name__ == "__main__":
    sys.exit(main())
