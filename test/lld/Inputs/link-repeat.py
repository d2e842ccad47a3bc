#!/usr/bin/env python3
"""Link the same objects repeatedly and check that every output is
byte-identical to a single-threaded reference link.

usage: link-repeat.py LD_LLD DIR TIMES

Links every objN.o of DIR, in the order of N, into DIR.
"""
import glob
import hashlib
import os
import re
import subprocess
import sys

lld, out, times = sys.argv[1], sys.argv[2], int(sys.argv[3])
objs = sorted(glob.glob(os.path.join(out, "obj*.o")),
              key=lambda p: int(re.search(r"obj(\d+)\.o$", p).group(1)))


def link(threads_args, name):
    path = os.path.join(out, name)
    subprocess.run([lld, *objs, "-o", path, *threads_args], check=True)
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


reference = link(["--threads=1"], "ref.elf")
differ = 0
for i in range(times):
    if link([], "multi.elf") != reference:
        differ += 1
print(f"{times} multi-threaded links, {differ} differ from the serial link")
sys.exit(1 if differ else 0)
