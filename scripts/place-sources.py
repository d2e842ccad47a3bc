#!/usr/bin/env python3
"""Place the RL78 sources of this checkout into the LLVM source tree.

Files are copied only when their contents differ, so an unchanged file keeps
its time stamp and Ninja rebuilds only what really changed.  Files that were
placed earlier but no longer exist in the checkout are removed.

The patches under patches/ are applied the same way: a patch whose text is
unchanged since it was applied is left alone, a changed or removed patch is
reversed first, and a new or changed patch is applied.
"""

import filecmp
import os
import shutil
import subprocess
import sys

# checkout directory -> directory inside the LLVM source tree
TARGET_DIRS = [
    ("target", "llvm/lib/Target/RL78"),
    ("target/info", "llvm/lib/Target/RL78/TargetInfo"),
    ("target/mc", "llvm/lib/Target/RL78/MCTargetDesc"),
    ("target/asm-parser", "llvm/lib/Target/RL78/AsmParser"),
    ("target/disassembler", "llvm/lib/Target/RL78/Disassembler"),
    ("test/unit", "llvm/unittests/Target/RL78"),
    ("simulator", "llvm/tools/rl78-sim"),
]
# Trees that hold nothing but placed files.
OWNED_ROOTS = ["llvm/lib/Target/RL78", "llvm/unittests/Target/RL78",
               "llvm/tools/rl78-sim"]
SINGLE_FILES = [
    ("linker/RL78.cpp", "lld/ELF/Arch/RL78.cpp"),
]


def sync_file(src, dst, placed):
    placed.add(os.path.abspath(dst))
    if os.path.exists(dst) and filecmp.cmp(src, dst, shallow=False):
        return False
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)
    return True


def place(checkout, tree):
    placed = set()
    changed = 0
    for src_rel, dst_rel in TARGET_DIRS:
        src_dir = os.path.join(checkout, src_rel)
        if not os.path.isdir(src_dir):
            continue
        for name in sorted(os.listdir(src_dir)):
            src = os.path.join(src_dir, name)
            if os.path.isdir(src):
                continue
            changed += sync_file(src, os.path.join(tree, dst_rel, name), placed)
    for src_rel, dst_rel in SINGLE_FILES:
        src = os.path.join(checkout, src_rel)
        if os.path.exists(src):
            changed += sync_file(src, os.path.join(tree, dst_rel), placed)

    # Remove files that the checkout no longer has, so that a deleted source
    # cannot linger in the build.
    removed = 0
    for root in OWNED_ROOTS:
        for dirpath, _, files in os.walk(os.path.join(tree, root)):
            for name in files:
                path = os.path.abspath(os.path.join(dirpath, name))
                if path not in placed:
                    os.unlink(path)
                    removed += 1
    print(f"placed sources: {changed} updated, {removed} removed")


def run_patch(tree, patch_file, reverse):
    args = ["patch", "-p1", "-s", "-N", "-d", tree, "-i",
            os.path.abspath(patch_file)]
    if reverse:
        args.insert(1, "-R")
    if subprocess.call(args) != 0:
        sys.exit(f"error: could not {'reverse' if reverse else 'apply'} "
                 f"{os.path.basename(patch_file)}")


def apply_patches(checkout, tree):
    state = os.path.join(tree, ".rl78-applied")
    os.makedirs(state, exist_ok=True)
    wanted = {}
    pdir = os.path.join(checkout, "patches")
    for name in sorted(os.listdir(pdir)):
        if name.endswith(".patch"):
            wanted[name] = os.path.join(pdir, name)
    applied = sorted(os.listdir(state))
    # Reverse, newest first, every applied patch that changed or went away.
    for name in reversed(applied):
        record = os.path.join(state, name)
        if name in wanted and filecmp.cmp(record, wanted[name], shallow=False):
            continue
        run_patch(tree, record, reverse=True)
        os.unlink(record)
        print(f"reversed {name}")
    for name, path in wanted.items():
        record = os.path.join(state, name)
        if os.path.exists(record):
            continue
        run_patch(tree, path, reverse=False)
        shutil.copyfile(path, record)
        print(f"applied {name}")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: place-sources.py CHECKOUT LLVM_SOURCE_TREE")
    checkout, tree = sys.argv[1], sys.argv[2]
    apply_patches(checkout, tree)
    place(checkout, tree)


if __name__ == "__main__":
    main()
