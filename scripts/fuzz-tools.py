#!/usr/bin/env python3
"""Feed corrupted RL78 objects to the object tools and corrupted executables
to rl78-sim.

The mutants are those of scripts/fuzz-link.py (the same valid objects and
the same corruptions: mutant number N is made from seed S + N): each is
given to every tool chosen with --tools. rl78-sim runs mutants of the
executables linked from the valid debug objects, with a step limit.

Per tool it counts clean errors (a status from 1 to 127 and no crash text),
successes, crashes (a signal, a status of 128 or more, or LLVM's crash
banner, an assertion or the C library's heap check in the output) and
timeouts. rl78-sim's statuses are the program's own exit status or one of
its documented error statuses, so only a signal or crash text counts as a
crash there. With --keep DIR the input and command of each crash and
timeout are kept.

--tool NAME=COMMAND runs COMMAND (split like a shell line) instead of the
tool's program, with the same arguments: another build's tool, or a stand-in.

usage: fuzz-tools.py [--count N] [--seed S] [--tools a,b,...] [-j N]
                     [--timeout SEC] [--bin DIR] [--tool NAME=COMMAND]
                     [--keep DIR]
"""

import argparse
import importlib.util
import os
import random
import shlex
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "fuzz_link", os.path.join(HERE, "fuzz-link.py"))
fuzz_link = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(fuzz_link)

# name -> (program, arguments before the input, arguments after it); "{out}"
# is an output file.
TOOLS = {
    "ld.lld": None,  # the link of fuzz-link.py
    "objdump-d": ("llvm-objdump", ["-d"], []),
    "objdump-dr": ("llvm-objdump", ["-dr"], []),
    "objdump-frames": ("llvm-objdump", ["--dwarf=frames"], []),
    "objdump-dr-frames": ("llvm-objdump", ["-dr", "--dwarf=frames"], []),
    "readelf": ("llvm-readelf", ["-a"], []),
    "dwarfdump": ("llvm-dwarfdump", ["--debug-info", "--debug-line"], []),
    "nm": ("llvm-nm", ["-a"], []),
    "objcopy": ("llvm-objcopy", [], ["{out}"]),
    "objcopy-strip-debug": ("llvm-objcopy", ["--strip-debug"], ["{out}"]),
    "rl78-sim": ("rl78-sim", ["--max-steps=200000"], []),
}
DEFAULT_TOOLS = ["ld.lld", "objdump-d", "objdump-dr", "objdump-frames",
                 "readelf", "dwarfdump", "nm", "objcopy", "rl78-sim"]

_state = {}


def _init(bin_dir, top, seeds, programs, tools, commands, timeout, keep):
    _state.update(bin=bin_dir, work=tempfile.mkdtemp(dir=top), seeds=seeds,
                  programs=programs, tools=tools, commands=commands,
                  timeout=timeout, keep=keep)


def program(tool, name):
    """The command that runs TOOL (whose program is NAME)."""
    if tool in _state["commands"]:
        return shlex.split(_state["commands"][tool])
    return [os.path.join(_state["bin"], name)]


def sim_status(status):
    """rl78-sim passes on the program's exit status (any byte)."""
    return status < 256


def _trial(n):
    rng = random.Random(n)
    name, data, link = rng.choice(_state["seeds"])
    obj, kind = fuzz_link.mutate(data, rng)
    exe_name, exe = _state["programs"][n % len(_state["programs"])]
    exe, exe_kind = fuzz_link.mutate(exe, random.Random(-n), executable=True)
    work = _state["work"]
    results = []
    for tool in _state["tools"]:
        if tool == "rl78-sim":
            input_name, input_data = exe_name, exe
        else:
            input_name, input_data = name, obj
        path = os.path.join(work, f"m{n}-{input_name}")
        out = os.path.join(work, f"m{n}.out")
        with open(path, "wb") as f:
            f.write(input_data)
        if tool == "ld.lld":
            cmd = [*program(tool, "ld.lld"),
                   *[path if a == "{obj}" else a for a in link], "-o", out]
        else:
            prog, before, after = TOOLS[tool]
            cmd = [*program(tool, prog), *before, path,
                   *[out if a == "{out}" else a for a in after]]
        outcome, message = fuzz_link.classify(
            cmd, _state["timeout"],
            documented=sim_status if tool == "rl78-sim" else None)
        if outcome in ("crash", "timeout") and _state["keep"]:
            fuzz_link.keep_case(_state["keep"], f"{tool}-{n}", input_data,
                                input_name,
                                [input_name if a == path else a for a in cmd],
                                outcome, message)
        for f in (path, out):
            if os.path.exists(f):
                os.unlink(f)
        results.append((tool, outcome, message))
    return results


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--count", type=int, default=10000,
                    help="number of mutants per tool (seeds S to S+N-1)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--tools", default=",".join(DEFAULT_TOOLS),
                    help="comma-separated, of: " + ", ".join(TOOLS))
    ap.add_argument("-j", type=int, default=1, help="parallel runs")
    ap.add_argument("--timeout", type=float, default=20)
    ap.add_argument("--bin", default=fuzz_link.default_bin())
    ap.add_argument("--tool", action="append", default=[],
                    metavar="NAME=COMMAND",
                    help="run COMMAND instead of the program of tool NAME")
    ap.add_argument("--keep", default=None,
                    help="directory for the inputs of crashes and timeouts")
    args = ap.parse_args()
    tools = [t for t in args.tools.split(",") if t]
    commands = {}
    for t in args.tool:
        name, _, command = t.partition("=")
        commands[name] = command
    for t in tools + list(commands):
        if t not in TOOLS:
            ap.error(f"unknown tool '{t}' (use {', '.join(TOOLS)})")

    top = tempfile.mkdtemp(prefix="rl78-fuzz-tools-")
    try:
        seeds, programs = fuzz_link.make_seeds(args.bin, top, "all")
        init = (args.bin, top, seeds, programs, tools, commands, args.timeout,
                args.keep)
        numbers = range(args.seed, args.seed + args.count)
        results = fuzz_link.run_trials(_init, init, _trial, numbers, args.j, 10)
    finally:
        shutil.rmtree(top, ignore_errors=True)

    summaries = {t: fuzz_link.Summary() for t in tools}
    for trial in results:
        for tool, outcome, message in trial:
            summaries[tool].add(outcome, message)
    print(f"mutants: {args.count} per tool (seeds {args.seed}-"
          f"{args.seed + args.count - 1})")
    print(f"{'tool':<20} {'errors':>7} {'ok':>7} {'crashes':>8} "
          f"{'timeouts':>9}")
    bad = 0
    for tool in tools:
        c = summaries[tool].counts
        bad += c["crash"] + c["timeout"]
        print(f"{tool:<20} {c['error']:>7} {c['ok']:>7} {c['crash']:>8} "
              f"{c['timeout']:>9}")
    for tool in tools:
        messages = summaries[tool].messages
        if messages:
            print(f"{tool}:")
            for key, k in sorted(messages.items(), key=lambda kv: -kv[1]):
                print(f"  {k:5}  {key}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
