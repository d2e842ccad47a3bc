#!/usr/bin/env python3
"""Feed truncated and corrupted RL78 objects to ld.lld.

Valid objects with direct and stack relocations are generated first; each
trial then corrupts one of them (random bytes, fields of the ELF header, of
section headers or of relocation entries, or a truncation) and links it with
a valid partner object. A run that ends by a signal, or whose output carries
LLVM's crash banner, counts as a crash; the inputs of crashes are kept.

usage: fuzz-link.py [--trials N] [--seed N] [--bin DIR] [--keep DIR]
"""

import argparse
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def mutate(data, rng):
    data = bytearray(data)
    kind = rng.randrange(6)
    if kind == 0:  # truncate
        return bytes(data[:rng.randrange(len(data))]), "truncate"
    if kind == 1:  # random bytes anywhere
        for _ in range(rng.randrange(1, 9)):
            data[rng.randrange(len(data))] = rng.randrange(256)
        return bytes(data), "bytes"
    shoff = struct.unpack_from("<I", data, 32)[0]
    shnum = struct.unpack_from("<H", data, 48)[0]
    if kind == 2:  # ELF header fields
        pos = rng.choice([16, 18, 20, 24, 28, 32, 36, 40, 42, 44, 46, 48, 50])
        data[pos] = rng.randrange(256)
        return bytes(data), "header"
    if kind == 3 and shnum and shoff + 40 * shnum <= len(data):
        # a section header field
        pos = shoff + 40 * rng.randrange(shnum) + rng.randrange(40)
        data[pos] = rng.choice([0, 0xFF, rng.randrange(256)])
        return bytes(data), "section"
    # relocation entries: find SHT_RELA sections
    relas = []
    if shnum and shoff + 40 * shnum <= len(data):
        for i in range(shnum):
            base = shoff + 40 * i
            if struct.unpack_from("<I", data, base + 4)[0] == 4:
                off, size = struct.unpack_from("<II", data, base + 16)
                if size >= 12 and off + size <= len(data):
                    relas.append((off, size))
    if relas:
        off, size = rng.choice(relas)
        entry = off + 12 * rng.randrange(size // 12)
        field = rng.randrange(3)
        if field == 1 and kind == 4:  # relocation type byte
            data[entry + 4] = rng.randrange(256)
        elif field == 1:  # symbol index
            data[entry + 5 + rng.randrange(3)] = rng.randrange(256)
        else:  # offset or addend
            pos = entry + (0 if field == 0 else 8)
            struct.pack_into("<I", data, pos, rng.choice(
                [0, 0xFFFFFFFF, 0x7FFFFFFF, rng.randrange(1 << 32)]))
        return bytes(data), "reloc"
    data[rng.randrange(len(data))] ^= 0xFF
    return bytes(data), "bytes"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--trials", type=int, default=10000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--bin", default=os.path.join(
        os.environ.get("RL78_HOME", "/opt/rl78-llvm"), "build", "bin"))
    ap.add_argument("--keep", default=None,
                    help="directory for the inputs of crashing runs")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="rl78-fuzz-link-")
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "gen-link-objects.py"),
                        "--yaml2obj", os.path.join(args.bin, "yaml2obj"),
                        "--out", work, "--objects", "4", "--relocs", "60",
                        "--seed", str(args.seed)],
                       check=True, stdout=subprocess.DEVNULL)
        seeds = [open(os.path.join(work, f"obj{k}.o"), "rb").read()
                 for k in range(4)]
        lld = os.path.join(args.bin, "ld.lld")
        counts = {"linked": 0, "error": 0, "crash": 0, "timeout": 0}
        kinds = {}
        bad = os.path.join(work, "bad.o")
        for trial in range(args.trials):
            k = rng.randrange(4)
            data, kind = mutate(seeds[k], rng)
            kinds[kind] = kinds.get(kind, 0) + 1
            with open(bad, "wb") as f:
                f.write(data)
            partners = [os.path.join(work, f"obj{j}.o")
                        for j in range(4) if j != k]
            try:
                r = subprocess.run([lld, bad, *partners, "-o",
                                    os.path.join(work, "out.elf")],
                                   capture_output=True, timeout=30)
            except subprocess.TimeoutExpired:
                counts["timeout"] += 1
                continue
            crashed = r.returncode < 0 or b"PLEASE submit a bug report" in r.stderr \
                or b"Stack dump" in r.stderr
            if crashed:
                counts["crash"] += 1
                if args.keep:
                    # Keep the input with its partners and the command that
                    # crashed.
                    case = os.path.join(args.keep, f"crash{trial}")
                    os.makedirs(case, exist_ok=True)
                    shutil.copy(bad, case)
                    for p in partners:
                        shutil.copy(p, case)
                    names = ["bad.o"] + [os.path.basename(p) for p in partners]
                    with open(os.path.join(case, "command"), "w") as f:
                        f.write(f"ld.lld {' '.join(names)} -o out.elf\n")
            elif r.returncode == 0:
                counts["linked"] += 1
            else:
                counts["error"] += 1
        print(f"{args.trials} mutated objects ({', '.join(f'{v} {k}' for k, v in sorted(kinds.items()))}): "
              f"{counts['linked']} linked, {counts['error']} rejected with an error, "
              f"{counts['crash']} crashed, {counts['timeout']} timed out")
        return 1 if counts["crash"] or counts["timeout"] else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
