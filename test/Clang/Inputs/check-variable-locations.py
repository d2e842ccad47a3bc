#!/usr/bin/env python3
"""Checks the DWARF locations of a linked program against a run of it.

  check-variable-locations.py DWARFDUMP SIM ELF FUNCTION VAR...

The program must, inside FUNCTION, write check point 1 to the simulator's
port (which prints the registers, SP among them) and then print the
addresses of the variables VAR..., in that order, as four hexadecimal digits
each followed by a newline. Each variable must have a location of the form
DW_OP_fbreg N, and FUNCTION a frame base that is the stack pointer; then
SP + N must be the address the program printed. Prints one line per
variable and exits with status 1 on the first mismatch.
"""

import re
import subprocess
import sys


def main():
    dwarfdump, sim, elf, function = sys.argv[1:5]
    names = sys.argv[5:]
    info = subprocess.run([dwarfdump, "--debug-info", elf], check=True,
                          stdout=subprocess.PIPE, text=True).stdout

    # The DIEs of FUNCTION: from its DW_TAG_subprogram to the next one.
    dies = re.split(r"\n(?=0x[0-9a-f]+:\s+DW_TAG_)", info)
    start = None
    for i, die in enumerate(dies):
        if "DW_TAG_subprogram" in die and \
                re.search(r'DW_AT_name\s+\("%s"\)' % re.escape(function), die):
            start = i
            break
    if start is None:
        sys.exit("no DW_TAG_subprogram named %s" % function)
    frame_base = re.search(r"DW_AT_frame_base\s+\((.*)\)", dies[start])
    if not frame_base or not re.search(r"DW_OP_regx SPreg|DW_OP_reg(x )?32\b",
                                       frame_base.group(1)):
        sys.exit("%s: the frame base is not the stack pointer (DW_OP_reg32): "
                 "%s" % (function, frame_base.group(1) if frame_base else
                         "none"))
    offsets = {}
    for die in dies[start + 1:]:
        if "DW_TAG_subprogram" in die:
            break
        if "DW_TAG_variable" not in die:
            continue
        name = re.search(r'DW_AT_name\s+\("([^"]*)"\)', die)
        loc = re.search(r"DW_AT_location\s+\(DW_OP_fbreg ([+-]?\d+)\)", die)
        if name and loc:
            offsets[name.group(1)] = int(loc.group(1))

    run = subprocess.run([sim, elf], stdout=subprocess.PIPE, text=True)
    sp = re.search(r"dump 1:.* sp=([0-9a-f]+)", run.stdout)
    if not sp:
        sys.exit("the program printed no check point 1:\n" + run.stdout)
    sp = int(sp.group(1), 16)
    lines = run.stdout.splitlines()
    printed = [int(l, 16) for l in lines[lines.index(sp_line(lines)) + 1:]
               if re.fullmatch(r"[0-9a-f]{4}", l)]
    if len(printed) < len(names):
        sys.exit("the program printed %d addresses for %d variables" %
                 (len(printed), len(names)))
    for name, address in zip(names, printed):
        if name not in offsets:
            sys.exit("%s: no DW_TAG_variable with a DW_OP_fbreg location"
                     % name)
        computed = (sp + offsets[name]) & 0xFFFF
        print("%s: sp 0x%04x + %d = 0x%04x, the program's address 0x%04x" %
              (name, sp, offsets[name], computed, address))
        if computed != address:
            sys.exit("%s: the location does not match the program" % name)


def sp_line(lines):
    return next(l for l in lines if l.startswith("dump 1:"))


if __name__ == "__main__":
    main()
