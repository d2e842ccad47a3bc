"""Makes HOME/build/bin hold the tools scripts/demo runs, taken from the
search path, with rl78-sim replaced by SIM (or left out when SIM is "none").

Usage: fake-home.py HOME SIM
"""

import os
import shutil
import sys

home, sim = sys.argv[1], sys.argv[2]
bin_dir = os.path.join(home, "build", "bin")
os.makedirs(bin_dir)
for tool in ["llc", "llvm-mc", "llvm-objdump", "llvm-readelf", "yaml2obj",
             "ld.lld"]:
    path = shutil.which(tool)
    if not path:
        sys.exit("error: %s is not on the search path" % tool)
    os.symlink(path, os.path.join(bin_dir, tool))
if sim != "none":
    os.symlink(os.path.abspath(sim), os.path.join(bin_dir, "rl78-sim"))
