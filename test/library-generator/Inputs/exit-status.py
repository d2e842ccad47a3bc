"""Runs a command, then prints "exit status: N" with the command's status.

Usage: exit-status.py [--in-removed-dir DIR] COMMAND [ARG...]

With --in-removed-dir the command starts in DIR, which is created and then
removed before the command starts, so that it has no working directory.
"""

import os
import subprocess
import sys

args = sys.argv[1:]
if args[0] == "--in-removed-dir":
    directory = args[1]
    args = args[2:]
    os.makedirs(directory, exist_ok=True)
    os.chdir(directory)
    os.rmdir(directory)

sys.stdout.flush()
status = subprocess.call(args)
print("exit status: %d" % status)
