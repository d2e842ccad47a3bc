#!/usr/bin/env python3
"""Feed random and mutated RL78 assembly lines to llvm-mc and look for crashes.

The corpus is the instruction lines of the given assembly files (by default
every *.s under test/MC/RL78). From it the fuzzer makes lines of three sorts:
mutations of corpus lines (characters and tokens inserted, deleted, replaced
or swapped, lines spliced together), corpus lines cut off at a random place,
and lines of random tokens. Many lines go to one llvm-mc process
(-filetype=obj -o /dev/null); a batch that crashes is bisected down to the
line, or the smallest group of lines, that still crashes it. As llvm-mc
writes no object after an error, the lines of a batch that assembled without
a diagnostic run again on their own, so that objects are written too.

A crash is a process killed by a signal, or one whose output holds "PLEASE
submit a bug report", "LLVM ERROR" or a failed assertion. Everything else is
a diagnostic or a clean line. A batch that runs longer than the time limit is
reported as a hang.

With --compare PATH every batch also goes to a second llvm-mc (another
build), and both must agree: the same exit status, the same diagnostics and
the same object bytes. A batch where they differ is counted and its first
lines shown.

usage: fuzz-asm.py [--llvm-mc PATH] [--lines N] [--batch N] [--seed N]
                   [--out DIR] [--ignore REGEX]... [--compare PATH]
                   [CORPUS...]

Prints the counts and the reproducers; exits 1 when anything crashed or hung
that --ignore does not name.
"""

import argparse
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

CRASH_MARKERS = ("PLEASE submit a bug report", "LLVM ERROR", "Assertion",
                 "Stack dump:")
DIAGNOSTIC = re.compile(r"^<stdin>:(\d+):\d+: (error|warning):", re.M)
CPUS = ["RL78_S1", "RL78_S2", "RL78_S3"]

# Pieces of RL78 syntax for insertions and random lines.
TOKENS = [
    "a", "x", "b", "c", "d", "e", "h", "l", "ax", "bc", "de", "hl", "sp",
    "es", "cs", "cy", "psw", "PSW", "pmc", "mem", "spl", "sph", "ES", "Es",
    "r0", "r7", "r8", "r15", "r31", "r32", "r99999999999999999999", "rb0",
    "rb3", "rb4", "#", "$", "$!", "!", "!!", "[", "]", "+", "-", ",", ":",
    ".", ".0", ".7", ".8", ".99999999999", "(", ")", "%lo16(", "%hi16(",
    "%lo(", "%neg(", "0", "1", "7", "15", "16", "255", "-1", "0x", "0xffef0",
    "0xffe20", "0xfff1f", "0xfff20", "0xfffff", "0xFFE20.3", "1234.5",
    "0x12345", "0xffffffffffffffff", "sym", "sym+4", "sym-lab", ".L1",
    "lab", "mov", "movw", "set1", "clr1", "bt", "bf", "btclr", "sel",
    "callt", "shl", "shrw", "rol", "rolwc", "b", "sk", "bnz", "skh", "br",
    "call", "mulhu", "divwu", "xch", "xchw", "and1", "mov1", ";", "\t", " ",
]

SAFE_DIRECTIVE = re.compile(r"^\s*\.(globl|set|equ|byte|short|word|long)\b")


def corpus_lines(sources):
    files = []
    for source in sources:
        if os.path.isdir(source):
            files.extend(sorted(glob.glob(os.path.join(source, "*.s"))))
        else:
            files.append(source)
    lines = []
    for path in files:
        with open(path) as f:
            for raw in f:
                line = raw.split(";", 1)[0].rstrip()
                if not line.strip():
                    continue
                stripped = line.strip()
                # Only data and symbol directives are kept: a mutated section,
                # repeat or include directive exercises the generic parser,
                # not the RL78 one, and could touch the file system.
                if stripped.startswith(".") and not SAFE_DIRECTIVE.match(line):
                    continue
                lines.append(line)
    return sorted(set(lines))


def tokenize(line):
    return re.findall(r"\s+|[A-Za-z0-9_.$%]+|.", line)


def mutate(rng, line, corpus):
    choice = rng.randrange(9)
    if choice == 0:  # insert a character
        pos = rng.randrange(len(line) + 1)
        ch = rng.choice("#$!%[]+-.,:()0123456789abcdefhlrxsSWE \t\"'\\@")
        return line[:pos] + ch + line[pos:]
    if choice == 1 and line:  # delete a character
        pos = rng.randrange(len(line))
        return line[:pos] + line[pos + 1:]
    if choice == 2 and line:  # replace a character
        pos = rng.randrange(len(line))
        return line[:pos] + chr(rng.randrange(32, 127)) + line[pos + 1:]
    toks = tokenize(line)
    if choice == 3 and toks:  # replace a token
        toks[rng.randrange(len(toks))] = rng.choice(TOKENS)
        return "".join(toks)
    if choice == 4:  # insert a token
        toks.insert(rng.randrange(len(toks) + 1), rng.choice(TOKENS))
        return "".join(toks)
    if choice == 5 and toks:  # delete a token
        del toks[rng.randrange(len(toks))]
        return "".join(toks)
    if choice == 6 and len(toks) > 1:  # swap two tokens
        i, j = rng.randrange(len(toks)), rng.randrange(len(toks))
        toks[i], toks[j] = toks[j], toks[i]
        return "".join(toks)
    if choice == 7:  # splice with another corpus line
        other = rng.choice(corpus)
        return line[:rng.randrange(len(line) + 1)] + \
            other[rng.randrange(len(other) + 1):]
    # operands of one line under the mnemonic of another
    other = tokenize(rng.choice(corpus))
    toks = tokenize(line)
    words = [i for i, t in enumerate(toks) if t.strip()]
    other_words = [t for t in other if t.strip()]
    if words and other_words:
        toks[words[0]] = other_words[0]
    return "".join(toks)


def make_line(rng, corpus):
    kind = rng.random()
    if kind < 0.6:
        line = rng.choice(corpus)
        for _ in range(rng.randrange(1, 4)):
            line = mutate(rng, line, corpus)
        return line
    if kind < 0.8:
        line = rng.choice(corpus)
        return line[:rng.randrange(len(line) + 1)]
    return "\t" + " ".join(
        rng.choice(TOKENS) for _ in range(rng.randrange(1, 8)))


def clean(line):
    # One statement per line: no line breaks, no NULs.
    return line.replace("\n", " ").replace("\r", " ").replace("\0", " ")


def run(llvm_mc, cpu, lines, timeout):
    """Returns (status, stderr): status is "ok", "crash" or "hang"."""
    text = "".join(line + "\n" for line in lines)
    try:
        proc = subprocess.run(
            [llvm_mc, "-triple=rl78", "-mcpu=" + cpu, "-filetype=obj",
             "-o", os.devnull],
            input=text.encode("utf-8", "replace"), capture_output=True,
            timeout=timeout)
    except subprocess.TimeoutExpired:
        return "hang", ""
    err = proc.stderr.decode("utf-8", "replace")
    if proc.returncode < 0 or any(m in err for m in CRASH_MARKERS):
        return "crash", err
    return "ok", err


def assemble(llvm_mc, cpu, lines, timeout, obj):
    """(exit status, stderr, object bytes) of one run writing obj."""
    text = "".join(line + "\n" for line in lines)
    if os.path.exists(obj):
        os.remove(obj)
    try:
        proc = subprocess.run(
            [llvm_mc, "-triple=rl78", "-mcpu=" + cpu, "-filetype=obj",
             "-o", obj],
            input=text.encode("utf-8", "replace"), capture_output=True,
            timeout=timeout)
    except subprocess.TimeoutExpired:
        return "hang", "", b""
    data = b""
    if os.path.exists(obj):
        with open(obj, "rb") as f:
            data = f.read()
    return proc.returncode, proc.stderr.decode("utf-8", "replace"), data


def bisect(llvm_mc, cpu, lines, timeout, status):
    """Shrinks a failing batch to a small one that fails the same way: drops
    ever smaller chunks of lines as long as the failure stays."""
    def fails(trial):
        return run(llvm_mc, cpu, trial, timeout)[0] == status

    chunk = max(1, len(lines) // 2)
    while True:
        i = 0
        removed = False
        while i < len(lines) and len(lines) > 1:
            trial = lines[:i] + lines[i + chunk:]
            if trial and fails(trial):
                lines = trial
                removed = True
            else:
                i += chunk
        if chunk == 1 and not removed:
            return lines
        if not removed:
            chunk = max(1, chunk // 2)


def default_llvm_mc():
    for path in ("/opt/rl78-llvm/build/bin/llvm-mc",):
        if os.path.exists(path):
            return path
    return "llvm-mc"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--llvm-mc", default=default_llvm_mc())
    parser.add_argument("--lines", type=int, default=100000,
                        help="number of lines to try (default 100000)")
    parser.add_argument("--batch", type=int, default=2000,
                        help="lines per llvm-mc process (default 2000)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=20.0,
                        help="seconds before a batch counts as a hang")
    parser.add_argument("--out", help="directory for the reproducers")
    parser.add_argument("--ignore", action="append", default=[],
                        metavar="REGEX",
                        help="a crash whose output matches REGEX is known: "
                        "listed, but not a failure (repeatable)")
    parser.add_argument("--compare", metavar="PATH",
                        help="another llvm-mc that must give the same "
                        "diagnostics and objects")
    parser.add_argument("corpus", nargs="*",
                        default=[os.path.join(here, "..", "test", "MC",
                                              "RL78")])
    args = parser.parse_args()

    corpus = corpus_lines(args.corpus)
    if not corpus:
        sys.exit("fuzz-asm.py: the corpus is empty")
    rng = random.Random(args.seed)

    total = with_diag = diagnostics = batches = 0
    written = late = 0
    failures = []  # (status, cpu, lines, stderr, known)
    seen = set()
    ignore = [re.compile(p) for p in args.ignore]

    compared = []  # batches compared, and those that differed
    mismatches = []
    work = tempfile.mkdtemp(prefix="fuzz-asm.")

    def compare(lines, cpu):
        if not args.compare or not lines:
            return
        compared.append(len(lines))
        ours = assemble(args.llvm_mc, cpu, lines, args.timeout,
                        os.path.join(work, "ours.o"))
        theirs = assemble(args.compare, cpu, lines, args.timeout,
                          os.path.join(work, "theirs.o"))
        if ours != theirs:
            mismatches.append((cpu, lines[:5], ours[:2], theirs[:2]))

    def check(lines, cpu):
        """Runs the lines; returns the line numbers with diagnostics, or None
        when a crash or hang took lines out (they are recorded)."""
        # A crash stops llvm-mc at its line: after shrinking the batch to the
        # reproducer, the rest of the batch runs again without it.
        while lines:
            status, err = run(args.llvm_mc, cpu, lines, args.timeout)
            if status == "ok":
                return lines, DIAGNOSTIC.findall(err)
            small = bisect(args.llvm_mc, cpu, lines, args.timeout, status)
            rest = list(lines)
            for line in small:
                rest.remove(line)
            lines = rest
            key = (status, cpu, tuple(small))
            if key in seen:
                continue
            seen.add(key)
            err = run(args.llvm_mc, cpu, small, args.timeout)[1]
            known = any(p.search(err) for p in ignore)
            failures.append((status, cpu, small, err, known))
        return [], []

    while total < args.lines:
        count = min(args.batch, args.lines - total)
        lines = [clean(make_line(rng, corpus)) for _ in range(count)]
        cpu = CPUS[batches % len(CPUS)]
        batches += 1
        total += count
        compare(lines, cpu)
        lines, found = check(lines, cpu)
        diagnostics += len(found)
        bad = {int(n) for n, _ in found}
        with_diag += len(bad)
        # llvm-mc writes no object once a statement failed, so the lines that
        # assembled run again on their own: the object is then laid out, its
        # fixups applied and its relocations written.
        good = [l for n, l in enumerate(lines, 1) if n not in bad]
        compare(good, cpu)
        good, found = check(good, cpu)
        written += len(good)
        late += len(found)

    new_failures = [f for f in failures if not f[4]]
    print("lines: %d in %d batches (corpus of %d lines)" %
          (total, batches, len(corpus)))
    print("lines with diagnostics: %d (%d diagnostics); the rest assembled"
          % (with_diag, diagnostics))
    print("clean lines written to objects: %d (%d diagnostics while writing)"
          % (written, late))
    print("crashes: %d, hangs: %d, of them known (--ignore): %d" %
          (sum(f[0] == "crash" for f in failures),
           sum(f[0] == "hang" for f in failures),
           len(failures) - len(new_failures)))
    if args.compare:
        print("compared with %s: %d batches (%d lines), %d differ" %
              (args.compare, len(compared), sum(compared), len(mismatches)))
        for cpu, first, ours, theirs in mismatches[:5]:
            print("\ndiffering batch (-mcpu=%s), first lines:" % cpu)
            for line in first:
                print("  " + repr(line))
            print("  | ours: status %s: %s" % (ours[0], ours[1][:300]))
            print("  | other: status %s: %s" % (theirs[0], theirs[1][:300]))
    shutil.rmtree(work, ignore_errors=True)
    for n, (status, cpu, small, err, known) in enumerate(failures):
        print("\n%s%s (-mcpu=%s), reproducer:" %
              ("known " if known else "", status, cpu))
        for line in small:
            print("  " + repr(line))
        first = [l for l in err.splitlines() if l.strip()][:3]
        for line in first:
            print("  | " + line)
        if args.out:
            os.makedirs(args.out, exist_ok=True)
            with open(os.path.join(args.out, "repro-%d.s" % n), "w") as f:
                f.write("; %s with -mcpu=%s\n" % (status, cpu))
                f.write("".join(line + "\n" for line in small))
    sys.exit(1 if new_failures or mismatches else 0)


if __name__ == "__main__":
    main()
