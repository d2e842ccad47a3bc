#!/usr/bin/env python3
"""Generate RL78 relocatable objects with many direct and stack relocations.

Each object k defines a function symbol f<k> at the start of its own .text
section and refers to the functions of other objects through direct
relocations (16-bit, 20-bit, PC-relative) and through relocation-stack
sequences (symbol differences, %lo16 and %hi16 halves, sums, byte halves).
The objects are written as YAML and turned into ELF with yaml2obj.

usage: gen-link-objects.py --yaml2obj PATH --out DIR [--objects N]
                           [--relocs N] [--seed N]
"""

import argparse
import os
import random
import subprocess

HEADER = """--- !ELF
FileHeader:
  Class:   ELFCLASS32
  Data:    ELFDATA2LSB
  Type:    ET_REL
  Machine: EM_RL78
  Flags:   [ ]
"""


def make_object(k, nobjects, nrelocs, rng):
    """Return the YAML text of object k."""
    relocs = []  # (offset, symbol, type, addend)
    offset = 0
    while len(relocs) < nrelocs:
        kind = rng.randrange(7)
        j = rng.randrange(nobjects)
        # Functions at most 40 objects apart: their difference fits 16 bits.
        hi, lo = j, max(0, j - rng.randrange(40))
        if kind == 0:
            relocs.append((offset, f"f{j}", "R_RL78_DIR16U", rng.randrange(64)))
            offset += 2
        elif kind == 1:
            relocs.append((offset, f"f{j}", "R_RL78_DIR20U", rng.randrange(64)))
            offset += 4
        elif kind == 2:
            # A short branch to somewhere near in the same section.
            relocs.append((offset, f"f{k}", "R_RL78_DIR8S_PCREL",
                           max(0, offset - rng.randrange(100))))
            offset += 1
        elif kind == 3:
            # f<hi> - f<lo> is never negative: sections keep input order.
            relocs += [(offset, f"f{hi}", "R_RL78_SYM", 0),
                       (offset, f"f{lo}", "R_RL78_SYM", 0),
                       (offset, f"f{k}", "R_RL78_OPsub", 0),
                       (offset, f"f{k}", "R_RL78_ABS16U", 0)]
            offset += 2
        elif kind == 4:
            relocs += [(offset, f"f{j}", "R_RL78_OPlowW", rng.randrange(16)),
                       (offset, f"f{k}", "R_RL78_ABS16U", 0)]
            offset += 2
        elif kind == 5:
            relocs += [(offset, f"f{j}", "R_RL78_OPhighW", 0),
                       (offset, f"f{k}", "R_RL78_ABS16U", 0)]
            offset += 2
        else:
            relocs += [(offset, f"f{j}", "R_RL78_SYM", 0),
                       (offset, f"f{k}", "R_RL78_SYM", 1),
                       (offset, f"f{k}", "R_RL78_OPadd", 0),
                       (offset, f"f{k}", "R_RL78_OPABSlowL", 0),
                       (offset, f"f{k}", "R_RL78_ABS8U", 0)]
            offset += 1
    size = offset + 1
    lines = [HEADER, "Sections:\n",
             "  - Name:    .text\n    Type:    SHT_PROGBITS\n"
             "    Flags:   [ SHF_ALLOC, SHF_EXECINSTR ]\n"
             f"    Size:    {size}\n",
             "  - Name:    .rela.text\n    Type:    SHT_RELA\n"
             "    Info:    .text\n    Relocations:\n"]
    for off, sym, typ, add in relocs:
        lines.append(f"      - {{ Offset: {off}, Symbol: {sym}, "
                     f"Type: {typ}, Addend: {add} }}\n")
    lines.append("Symbols:\n")
    lines.append(f"  - Name:    f{k}\n    Type:    STT_FUNC\n"
                 "    Section: .text\n    Binding: STB_GLOBAL\n")
    for j in sorted({int(r[1][1:]) for r in relocs} - {k}):
        lines.append(f"  - Name:    f{j}\n    Binding: STB_GLOBAL\n")
    return "".join(lines), len(relocs)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--yaml2obj", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--objects", type=int, default=100)
    ap.add_argument("--relocs", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=78)
    args = ap.parse_args()

    rng = random.Random(args.seed)
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for k in range(args.objects):
        text, n = make_object(k, args.objects, args.relocs, rng)
        total += n
        yaml_path = os.path.join(args.out, f"obj{k}.yaml")
        with open(yaml_path, "w") as f:
            f.write(text)
        subprocess.run([args.yaml2obj, yaml_path, "-o",
                        os.path.join(args.out, f"obj{k}.o")], check=True)
        os.unlink(yaml_path)
    print(f"{args.objects} objects, {total} relocations")


if __name__ == "__main__":
    main()
