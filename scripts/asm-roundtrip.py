#!/usr/bin/env python3
"""Check that every instruction the RL78 assembler accepts survives printing.

Each instruction of the corpus is assembled with `llvm-mc -show-encoding`,
which also prints it back with the instruction printer. The printed text is
assembled again; its bytes and fixups must equal those of the original.

The corpus is the instruction lines of the given assembly files and
directories (*.s), plus, with --printer-cases, the printed form of every
real instruction in the printer's case table.

usage: asm-roundtrip.py --llvm-mc PATH [--mcpu CPU] [--printer-cases FILE]
                        SOURCE...

Prints the counts and every disagreement; exits 1 when there is one.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

ENCODING = re.compile(r"\s*;\s*encoding: \[(.*)\]\s*$")
FIXUP = re.compile(r"^\s*;\s*fixup [A-Z]+ - (.*)$")
LABEL = re.compile(r"^rt_(\d+):")


def corpus_lines(sources, printer_cases):
    lines = []
    files = []
    for source in sources:
        if os.path.isdir(source):
            files.extend(sorted(glob.glob(os.path.join(source, "*.s"))))
        else:
            files.append(source)
    for path in files:
        with open(path) as f:
            for raw in f:
                text = raw.split(";", 1)[0].strip()
                # Labels, directives, comment and empty lines are not
                # instructions.
                if (not text or text.startswith((".", "#"))
                        or text.endswith(":")):
                    continue
                lines.append(text)
    if printer_cases:
        with open(printer_cases) as f:
            for raw in f:
                parts = [p.strip() for p in raw.split("|")]
                if raw.startswith("#") or len(parts) != 3:
                    continue
                text = parts[2].strip('"')
                if text.startswith(";"):
                    continue  # pseudo-instructions print as comments
                for piece in text.split("\\n"):
                    piece = piece.replace("\\t", " ").split(";", 1)[0].strip()
                    if piece:
                        lines.append(piece)
    return lines


def assemble(llvm_mc, mcpu, statements):
    """Assembles the statements in one run, each after a label of its own.

    Returns, per statement, the list of (printed lines, encoding, fixups) of
    the instructions it produced, and the diagnostics.
    """
    text = "".join(f"rt_{i}:\n{s}\n" for i, s in enumerate(statements))
    args = [llvm_mc, "-triple=rl78", "-show-encoding"]
    if mcpu:
        args.append("-mcpu=" + mcpu)
    proc = subprocess.run(args, input=text, capture_output=True, text=True)
    if proc.returncode < 0 or "PLEASE submit" in proc.stderr:
        sys.exit("llvm-mc crashed:\n" + proc.stderr)
    result = [[] for _ in statements]
    insts = None
    pending = []
    for line in proc.stdout.splitlines():
        label = LABEL.match(line)
        if label:
            insts = result[int(label.group(1))]
            pending = []
            continue
        m = FIXUP.match(line)
        if m and insts:
            insts[-1][2].append(m.group(1))
            continue
        if insts is None or not line.strip() or line.strip().startswith("."):
            continue
        m = ENCODING.search(line)
        if m:
            pending.append(line[: m.start()].strip())
            insts.append((pending, m.group(1), []))
            pending = []
        else:
            pending.append(line.strip())
    return result, proc.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--llvm-mc", required=True)
    parser.add_argument("--mcpu", default="")
    parser.add_argument("--printer-cases")
    parser.add_argument("sources", nargs="*")
    opts = parser.parse_args()

    lines = corpus_lines(opts.sources, opts.printer_cases)
    results, _ = assemble(opts.llvm_mc, opts.mcpu, lines)
    # A statement that was rejected, or that the encoder refused, has no
    # encoding to compare.
    first = [(line, insts[0]) for line, insts in zip(lines, results)
             if len(insts) == 1 and insts[0][1]]
    rejected = len(lines) - len(first)

    again, diags = assemble(opts.llvm_mc, opts.mcpu,
                            ["\n".join(printed) for _, (printed, _, _) in first])
    failures = 0
    for (line, (printed, encoding, fixups)), insts in zip(first, again):
        enc2 = ",".join(e for _, e, _ in insts if e)
        fix2 = [f for _, _, fs in insts for f in fs]
        if len(insts) != len(printed) or enc2 != encoding or fix2 != fixups:
            failures += 1
            print(f"MISMATCH: {line!r} printed as {printed!r}")
            print(f"  first:  [{encoding}] {fixups}")
            print(f"  again:  [{enc2}] {fix2}")
    if failures and diags:
        print(diags.strip())

    print(f"{len(lines)} lines, {len(first)} accepted, {rejected} rejected, "
          f"{len(first) - failures} round-tripped, {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
