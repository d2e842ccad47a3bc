#!/usr/bin/env python3
"""Find code that reaches a register through its bank 0 short direct address.

  check-bank-aliases.py [--allow=SYMBOL]... [--allow-banked-handlers]
                        [--objdump=PATH] FILE...

The registers of bank 0 lie at 0xFFEF8-0xFFEFF (X, A, C, B, E, D, L, H), and
an instruction that addresses one there (for example `clrb 0xffefd` for
CLRB D, or `movw bc, 0xffefe` for MOVW BC, HL) reaches the register only
while bank 0 is selected. An interrupt handler that selects another bank
runs the functions it calls in that bank, so such an instruction anywhere in
them reads or writes the interrupted code's register instead of its own.

Each FILE (object, executable or archive) is disassembled with llvm-objdump,
and every instruction with an operand in that range (as a short direct
address, a bit of one, or !addr16) is reported as FILE: FUNCTION+OFFSET:
INSTRUCTION. A banked handler's own body (a function that executes SEL RB1,
RB2 or RB3) is checked too, since after the SEL such an access reaches the
interrupted code's register; --allow-banked-handlers leaves those bodies out
(for handlers that mean to reach the interrupted code's registers), and
--allow=SYMBOL leaves out one function. The exit status is 1 when anything
was found, 0 otherwise.
"""

import argparse
import os
import re
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# 0xffef8-0xffeff as a short direct address (also with a bit number) or as
# !addr16; immediates (#...), branch targets ($...) and 20-bit code
# addresses (!!..., which far code reaches at 0x0fef8-0x0feff) are not
# accesses.
ALIAS = re.compile(
    r"(?<![#$\w])(?<!\$!)(?:0xffef[89a-f]|(?<!!)!0xfef[89a-f])(?![0-9a-fx])")
SYMBOL = re.compile(r"^([0-9a-f]+) <(.+)>:$")
INSN = re.compile(r"^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*(.*)$")
MEMBER = re.compile(r"^.*?(\([^()]*\))?:\s+file format ")
SELECT = re.compile(r"^sel\s+rb[123]\b")


def default_objdump():
    home = os.environ.get("RL78_HOME", "/opt/rl78-llvm")
    for d in (os.path.join(REPO, "build", "bin"),
              os.path.join(home, "build", "bin")):
        tool = os.path.join(d, "llvm-objdump")
        if os.path.exists(tool):
            return tool
    return "llvm-objdump"


def scan(objdump, path):
    """Returns the functions of path, each a (member, name, [(offset, text)],
    banked) tuple; member is "(NAME.o)" in an archive, else empty."""
    r = subprocess.run([objdump, "-d", path], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, universal_newlines=True)
    if r.returncode != 0:
        sys.stderr.write(r.stderr)
        sys.exit("check-bank-aliases: llvm-objdump failed on %s" % path)
    functions = []
    member = ""
    for line in r.stdout.splitlines():
        m = MEMBER.match(line)
        if m:
            member = m.group(1) or ""
            continue
        m = SYMBOL.match(line)
        if m:
            functions.append([member, m.group(2), int(m.group(1), 16), [],
                              False])
            continue
        m = INSN.match(line)
        if m and functions:
            text = m.group(3).strip()
            f = functions[-1]
            f[3].append((int(m.group(1), 16) - f[2], text))
            if SELECT.match(text):
                f[4] = True
    return [tuple(f[:2]) + tuple(f[3:]) for f in functions]


def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("files", nargs="+", metavar="FILE")
    p.add_argument("--allow", action="append", default=[], metavar="SYMBOL",
                   help="leave out this function (repeatable)")
    p.add_argument("--allow-banked-handlers", action="store_true",
                   help="leave out the bodies of the functions that select "
                   "bank 1, 2 or 3")
    p.add_argument("--objdump", default=default_objdump())
    args = p.parse_args()

    found = 0
    for path in args.files:
        for member, name, insns, banked in scan(args.objdump, path):
            if name in args.allow or (banked and args.allow_banked_handlers):
                continue
            for offset, text in insns:
                if ALIAS.search(text):
                    print("%s%s: %s+0x%x: %s" % (path, member, name, offset,
                                                 text))
                    found += 1
    if found:
        print("check-bank-aliases: %d access%s to bank 0 registers through "
              "their short direct addresses" % (found,
                                                "" if found == 1 else "es"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
