"""Print the vector table of a linked program, one slot a line:
  0xNN: the names of the symbols at the address the slot holds
from `llvm-nm` output and the bytes of .vectors (llvm-objcopy -O binary).
The per-slot names a linker script provides for the default handler
(___vectorN at ___default_handler's address) are left out."""
import re
import sys

nm_file, table_file = sys.argv[1:3]
names = {}
for line in open(nm_file):
    parts = line.split()
    if len(parts) == 3:
        names.setdefault(int(parts[0], 16), set()).add(parts[2])
default = None
for addr, syms in names.items():
    if "___default_handler" in syms:
        default = addr
table = open(table_file, "rb").read()
for slot in range(0, len(table), 2):
    target = table[slot] | table[slot + 1] << 8
    syms = sorted(s for s in names.get(target, ())
                  if not (target == default and re.fullmatch(r"___vector\d+", s)))
    print("0x%02X: 0x%05X %s" % (slot, target, " ".join(syms) or "?"))
