#!/usr/bin/env python3
"""Set the e_flags field of a 32-bit little-endian ELF file in place.

usage: set-eflags.py FILE FLAGS   (FLAGS in C notation, e.g. 0x15748)
"""
import struct
import sys

path, flags = sys.argv[1], int(sys.argv[2], 0)
with open(path, "r+b") as f:
    ident = f.read(6)
    if ident[:4] != b"\x7fELF" or ident[4] != 1 or ident[5] != 1:
        sys.exit(f"{path}: not a 32-bit little-endian ELF file")
    f.seek(36)  # e_flags in Elf32_Ehdr
    f.write(struct.pack("<I", flags))
