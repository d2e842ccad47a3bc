#!/usr/bin/env python3
"""Feed truncated and corrupted RL78 objects to ld.lld.

Valid objects are made first: objects with many direct and stack relocations
(from yaml2obj), C programs compiled by our clang with -g at -O0 and -O2 (with
.debug_info, .debug_line, .debug_frame, ... and their relocations), and an
assembly program with call-frame information assembled by llvm-mc -g. Mutant
number N (seed S + N) corrupts one of them: 1 to 16 random bytes anywhere or
inside one debug section, fields of the ELF header, of a section header, of a
program header or of a relocation entry (symbol index, type, offset, addend),
or a truncation. The relocation objects are linked with their valid partners,
the debug objects with the start-up file, the linker script and the runtime
libraries, as clang's driver links a program.

A run that ends by a signal or with a status of 128 or more, or whose output
carries LLVM's crash banner or an assertion, counts as a crash; a run that
takes longer than --timeout seconds as a timeout. The inputs of crashes and
timeouts are kept with --keep DIR. scripts/fuzz-tools.py feeds the same
mutants to the object tools and mutated executables to rl78-sim.

usage: fuzz-link.py [--count N] [--seed S] [--objects all|relocs|debug]
                    [-j N] [--timeout SEC] [--bin DIR] [--keep DIR]
"""

import argparse
import multiprocessing
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

# C programs compiled with -g: structs, arrays, pointers, loops, a switch,
# static and inline functions, far data; each returns a small status.
C_PROGRAMS = {
    "points.c": r"""
struct pt { int x, y; long z; };
static struct pt pts[4];
int g = 5;
int sum(struct pt *p, int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += p[i].x * p[i].y + (int)p[i].z;
  return s;
}
int main(void) {
  pts[1].x = g;
  pts[1].y = 3;
  pts[2].z = 100000L;
  return (sum(pts, 4) + 3) & 0x7f;
}
""",
    "switch.c": r"""
extern int putchar(int c);
static const char msg[] = "ok\n";
static inline unsigned char classify(unsigned v) {
  switch (v % 7) {
  case 0: return 'a';
  case 1: return 'b';
  case 3: return 'c';
  case 6: return 'd';
  default: return 'e';
  }
}
unsigned long long acc;
int main(void) {
  unsigned char counts[5] = {0};
  for (unsigned i = 0; i < 40; i++) {
    counts[classify(i) - 'a']++;
    acc += (unsigned long long)i << (i & 31);
  }
  for (const char *p = msg; *p; p++)
    putchar(*p);
  return counts[4] + (int)(acc & 3);
}
""",
    "far.c": r"""
__far int table[8] = {1, 2, 3, 4, 5, 6, 7, 8};
typedef struct { char tag; int value; } item;
item items[3];
static int twice(__far int *p) { return *p * 2; }
int run(int k) {
  int t = 0;
  for (int i = 0; i < 8; i++)
    t += twice(&table[i]) >> k;
  items[k & 1].tag = 'x';
  items[k & 1].value = t;
  return t;
}
int main(void) { return run(1) & 0x3f; }
""",
}

# An assembly program with call-frame information in .eh_frame and in
# .debug_frame, assembled with llvm-mc -g (which adds .debug_line and
# .debug_info for the source).
ASM_PROGRAM = r"""
        .text
        .globl  _main
        .type   _main,@function
_main:
        .cfi_startproc
        push    hl
        .cfi_def_cfa_offset 6
        .cfi_offset hl, -6
        movw    ax, #7
        call    !_helper
        pop     hl
        .cfi_def_cfa_offset 4
        ret
        .cfi_endproc
        .size   _main, .-_main

        .globl  _helper
        .type   _helper,@function
_helper:
        .cfi_startproc
        .cfi_sections .eh_frame, .debug_frame
        incw    ax
        ret
        .cfi_endproc
        .size   _helper, .-_helper

        .data
        .globl  _value
_value: .word   _helper
"""

DEBUG_SECTION = re.compile(rb"^\.(debug_|eh_frame|rela\.debug_|rela\.eh_frame)")


def runtime_dir(bin_dir):
    return os.path.join(os.path.dirname(os.path.realpath(bin_dir)), "lib",
                        "rl78")


def make_seeds(bin_dir, work, objects="all"):
    """Make the valid inputs in WORK. Returns (seeds, programs): seeds is a
    list of (name, bytes, link arguments with the object as "{obj}"); programs
    a list of (name, executable bytes) for rl78-sim."""
    seeds, programs = [], []
    lib = runtime_dir(bin_dir)
    crt0 = os.path.join(lib, "RL78_S3", "crt0.o")
    script = os.path.join(lib, "rl78-sim.ld")
    libs = ["--start-group", os.path.join(lib, "RL78_S3", "librl78rt.a"),
            os.path.join(lib, "RL78_S3", "libhostio.a"), "--end-group"]
    if objects in ("all", "relocs"):
        subprocess.run([sys.executable,
                        os.path.join(HERE, "gen-link-objects.py"),
                        "--yaml2obj", os.path.join(bin_dir, "yaml2obj"),
                        "--out", work, "--objects", "4", "--relocs", "60",
                        "--seed", "1"],
                       check=True, stdout=subprocess.DEVNULL)
        names = [os.path.join(work, f"obj{k}.o") for k in range(4)]
        for k in range(4):
            partners = [n for j, n in enumerate(names) if j != k]
            seeds.append((f"obj{k}.o", open(names[k], "rb").read(),
                          ["{obj}", *partners]))
    if objects in ("all", "debug"):
        link = ["-T", script, crt0, "{obj}", *libs]
        for src, text in C_PROGRAMS.items():
            path = os.path.join(work, src)
            with open(path, "w") as f:
                f.write(text)
            for opt in ("-O0", "-O2"):
                obj = os.path.join(work, f"{src[:-2]}{opt}.o")
                subprocess.run([os.path.join(bin_dir, "clang"),
                                "--target=rl78", "-g", opt, "-c", path,
                                "-o", obj], check=True)
                seeds.append((os.path.basename(obj), open(obj, "rb").read(),
                              link))
        asm = os.path.join(work, "cfi.s")
        with open(asm, "w") as f:
            f.write(ASM_PROGRAM)
        obj = os.path.join(work, "cfi.o")
        subprocess.run([os.path.join(bin_dir, "llvm-mc"), "-filetype=obj",
                        "-g", asm, "-o", obj], check=True)
        seeds.append(("cfi.o", open(obj, "rb").read(), link))
        # The executables of the debug objects, for rl78-sim.
        for name, data, args in seeds:
            if args is not link:
                continue
            obj = os.path.join(work, name)
            exe = obj[:-2] + ".elf"
            subprocess.run([os.path.join(bin_dir, "ld.lld"),
                            *[obj if a == "{obj}" else a for a in args],
                            "-o", exe], check=True)
            programs.append((os.path.basename(exe), open(exe, "rb").read()))
    return seeds, programs


def sections(data):
    """(name, type, offset, size) of each section header that lies inside
    DATA, or [] if the headers cannot be read."""
    if len(data) < 52:
        return []
    shoff = struct.unpack_from("<I", data, 32)[0]
    shnum, shstrndx = struct.unpack_from("<HH", data, 48)
    if not shnum or shoff + 40 * shnum > len(data):
        return []
    hdrs = [struct.unpack_from("<IIIIII", data, shoff + 40 * i)
            for i in range(shnum)]
    strtab = hdrs[shstrndx] if shstrndx < shnum else None
    out = []
    for name, typ, _, _, off, size in hdrs:
        label = b""
        if strtab and strtab[4] + name < len(data):
            start = strtab[4] + name
            label = data[start:data.find(b"\0", start)]
        if off + size <= len(data):
            out.append((label, typ, off, size))
    return out


def mutate(data, rng, executable=False):
    """Return (mutant, kind): DATA corrupted in one of several ways; an
    EXECUTABLE mostly in what its segments load and in its program headers."""
    data = bytearray(data)
    if executable:
        kind = rng.choice([0, 1, 2, 4, 5, 6, 6, 6, 6, 6])
    else:
        kind = rng.choice([0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 7])
    if kind == 0:  # truncate
        return bytes(data[:rng.randrange(len(data))]), "truncate"
    if kind == 1:  # 1 to 16 random bytes anywhere
        for _ in range(rng.randrange(1, 17)):
            data[rng.randrange(len(data))] = rng.randrange(256)
        return bytes(data), "bytes"
    secs = sections(data)
    if kind in (2, 3):  # 1 to 16 random bytes inside one debug section
        debug = [s for s in secs if DEBUG_SECTION.match(s[0]) and s[3]]
        if debug:
            _, _, off, size = rng.choice(debug)
            for _ in range(rng.randrange(1, 17)):
                data[off + rng.randrange(size)] = rng.choice(
                    [0, 0xFF, 0x80, 0x7F, rng.randrange(256)])
            return bytes(data), "debug"
    if kind == 4:  # ELF header fields
        pos = rng.choice([16, 18, 20, 24, 28, 32, 36, 40, 42, 44, 46, 48, 50])
        data[pos] = rng.randrange(256)
        return bytes(data), "header"
    shoff = struct.unpack_from("<I", data, 32)[0]
    shnum = struct.unpack_from("<H", data, 48)[0]
    if kind == 5 and shnum and shoff + 40 * shnum <= len(data):
        # a section header field
        pos = shoff + 40 * rng.randrange(shnum) + rng.randrange(40)
        data[pos] = rng.choice([0, 0xFF, rng.randrange(256)])
        return bytes(data), "section"
    phoff = struct.unpack_from("<I", data, 28)[0]
    phnum = struct.unpack_from("<H", data, 44)[0]
    if kind == 6 and phnum and phoff + 32 * phnum <= len(data):
        # executables: 1 to 16 random bytes of what a segment loads (code
        # and initial data), or a program header field
        loads = [struct.unpack_from("<II", data, phoff + 32 * i + 4)
                 + struct.unpack_from("<I", data, phoff + 32 * i + 16)
                 for i in range(phnum)
                 if struct.unpack_from("<I", data, phoff + 32 * i)[0] == 1]
        loads = [(off, size) for off, _, size in loads
                 if size and off + size <= len(data)]
        if loads and rng.randrange(2):
            off, size = rng.choice(loads)
            for _ in range(rng.randrange(1, 17)):
                data[off + rng.randrange(size)] = rng.randrange(256)
            return bytes(data), "code"
        pos = phoff + 32 * rng.randrange(phnum) + rng.randrange(32)
        data[pos] = rng.choice([0, 0xFF, rng.randrange(256)])
        return bytes(data), "segment"
    # relocation entries: the SHT_RELA sections
    relas = [(off, size) for _, typ, off, size in secs
             if typ == 4 and size >= 12]
    if relas:
        off, size = rng.choice(relas)
        entry = off + 12 * rng.randrange(size // 12)
        field = rng.randrange(3)
        if field == 1 and rng.randrange(2):  # relocation type byte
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


CRASH_TEXT = [b"PLEASE submit a bug report", b"Stack dump", b"Assertion `",
              b"UNREACHABLE executed", b"must be checked before access",
              b"AddressSanitizer", b"double free or corruption",
              b"free(): invalid", b"malloc(): ", b"corrupted size vs",
              b"Program arguments:"]


def classify(cmd, timeout, cwd=None, documented=None):
    """Run CMD; return (outcome, first line of its message). The outcome is
    "ok", "error", "crash" or "timeout". DOCUMENTED, when given, is the set
    of statuses of 128 and above that the tool itself gives (a program's
    exit status passed on by rl78-sim)."""
    try:
        r = subprocess.run(cmd, capture_output=True, timeout=timeout, cwd=cwd)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    out = r.stderr + r.stdout
    crash_line = next((line for line in out.splitlines()
                       if any(t in line for t in CRASH_TEXT[2:-1])
                       or line.startswith(b"LLVM ERROR")), b"")
    message = next((line for line in r.stderr.splitlines() if line.strip()),
                   b"")
    if r.returncode < 0:
        return "crash", (crash_line or f"signal {-r.returncode}".encode()
                         ).decode(errors="replace")
    if any(t in out for t in CRASH_TEXT):
        return "crash", (crash_line or message).decode(errors="replace")
    if r.returncode >= 128 and not (documented and documented(r.returncode)):
        return "crash", (crash_line or f"status {r.returncode}".encode()
                         ).decode(errors="replace")
    if r.returncode == 0:
        return "ok", ""
    return "error", message.decode(errors="replace")


class Summary:
    """Outcomes of one tool over the mutants."""

    def __init__(self):
        self.counts = {"ok": 0, "error": 0, "crash": 0, "timeout": 0}
        self.messages = {}

    def add(self, outcome, message):
        self.counts[outcome] += 1
        if outcome in ("crash", "timeout"):
            key = outcome + ": " + shorten(message)
            self.messages[key] = self.messages.get(key, 0) + 1


def shorten(message):
    """The message of a crash without the names of the files."""
    message = re.sub(r"/[^ :']*/", "", message)
    return message.strip()[:160]


def keep_case(keep, tag, data, name, cmd, outcome, message):
    case = os.path.join(keep, tag)
    os.makedirs(case, exist_ok=True)
    with open(os.path.join(case, name), "wb") as f:
        f.write(data)
    with open(os.path.join(case, "command"), "w") as f:
        f.write(" ".join(cmd) + "\n")
    with open(os.path.join(case, "outcome"), "w") as f:
        f.write(f"{outcome}: {message}\n")


def default_bin():
    """$RL78_HOME's tools, else the checkout's build/bin."""
    if "RL78_HOME" in os.environ:
        return os.path.join(os.environ["RL78_HOME"], "build", "bin")
    return os.path.join(REPO, "build", "bin")


def run_trials(init, init_args, trial, numbers, jobs, chunksize):
    """trial(n) for each n, in jobs worker processes that init(*init_args)
    prepares (or in this process with one job); the results in order."""
    if jobs > 1:
        with multiprocessing.Pool(jobs, init, init_args) as pool:
            return pool.map(trial, numbers, chunksize=chunksize)
    init(*init_args)
    return [trial(n) for n in numbers]


# Per worker process: the valid inputs and a scratch directory.
_state = {}


def _init(bin_dir, top, seeds, timeout, keep):
    _state.update(bin=bin_dir, work=tempfile.mkdtemp(dir=top), seeds=seeds,
                  timeout=timeout, keep=keep)


def _trial(n):
    rng = random.Random(n)
    name, data, args = rng.choice(_state["seeds"])
    data, kind = mutate(data, rng)
    bad = os.path.join(_state["work"], f"m{n}-{name}")
    with open(bad, "wb") as f:
        f.write(data)
    cmd = [os.path.join(_state["bin"], "ld.lld"),
           *[bad if a == "{obj}" else a for a in args],
           "-o", os.path.join(_state["work"], f"m{n}.elf")]
    outcome, message = classify(cmd, _state["timeout"])
    if outcome in ("crash", "timeout") and _state["keep"]:
        keep_case(_state["keep"], f"ld.lld-{n}", data, name,
                  [name if a == bad else a for a in cmd], outcome, message)
    for f in (bad, os.path.join(_state["work"], f"m{n}.elf")):
        if os.path.exists(f):
            os.unlink(f)
    return kind, outcome, message


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--count", "--trials", type=int, default=10000,
                    help="number of mutants (seeds S to S+N-1)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--objects", choices=["all", "relocs", "debug"],
                    default="all", help="which valid objects to corrupt")
    ap.add_argument("-j", type=int, default=1, help="parallel links")
    ap.add_argument("--timeout", type=float, default=20)
    ap.add_argument("--bin", default=default_bin())
    ap.add_argument("--keep", default=None,
                    help="directory for the inputs of crashes and timeouts")
    args = ap.parse_args()

    top = tempfile.mkdtemp(prefix="rl78-fuzz-link-")
    try:
        valid, _ = make_seeds(args.bin, top, args.objects)
        init = (args.bin, top, valid, args.timeout, args.keep)
        seeds = range(args.seed, args.seed + args.count)
        results = run_trials(_init, init, _trial, seeds, args.j, 20)
    finally:
        shutil.rmtree(top, ignore_errors=True)
    kinds = {}
    summary = Summary()
    for kind, outcome, message in results:
        kinds[kind] = kinds.get(kind, 0) + 1
        summary.add(outcome, message)
    c = summary.counts
    print(f"{args.count} mutated objects (seeds {args.seed}-"
          f"{args.seed + args.count - 1}; "
          f"{', '.join(f'{v} {k}' for k, v in sorted(kinds.items()))}): "
          f"{c['ok']} linked, {c['error']} rejected with an error, "
          f"{c['crash']} crashed, {c['timeout']} timed out")
    for key, n in sorted(summary.messages.items(), key=lambda kv: -kv[1]):
        print(f"  {n:5}  {key}")
    return 1 if c["crash"] or c["timeout"] else 0


if __name__ == "__main__":
    sys.exit(main())
