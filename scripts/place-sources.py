#!/usr/bin/env python3
"""Place the RL78 sources of this checkout into the LLVM source tree.

Files are copied only when their contents differ, so an unchanged file keeps
its time stamp and Ninja rebuilds only what really changed.  Files that were
placed earlier but no longer exist in the checkout are removed.

The patches under patches/ are applied the same way: the patches applied
earlier are kept as far as they are unchanged and in the same order; from the
first one that changed or went away on, they are reversed, newest first, and
the wanted ones applied in order, so the tree always ends up as if every
patch had been applied in order to the original sources.

Each patch is tried with --dry-run first, so one that does not fit leaves the
tree as it was and can simply be fixed. While a patch really changes the tree
the file .rl78-patching marks it; if the patch fails or the run is
interrupted, the mark stays, the tree is in an unknown state, and this script
refuses to work on it until the sources have been extracted afresh
(scripts/setup does that when --interrupted reports the mark).

usage: place-sources.py CHECKOUT LLVM_SOURCE_TREE
       place-sources.py --interrupted LLVM_SOURCE_TREE
           (exit status 0 if the tree was left part-way through a patch)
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
# clang's RL78 files and patches, placed only into a tree that has clang.
CLANG_FILES = [
    ("clang/BuiltinsRL78.def", "clang/include/clang/Basic/BuiltinsRL78.def"),
    ("clang/Basic/RL78.h", "clang/lib/Basic/Targets/RL78.h"),
    ("clang/Basic/RL78.cpp", "clang/lib/Basic/Targets/RL78.cpp"),
    ("clang/Driver/RL78.h", "clang/lib/Driver/ToolChains/RL78.h"),
    ("clang/Driver/RL78.cpp", "clang/lib/Driver/ToolChains/RL78.cpp"),
]
CLANG_PATCH_MARK = "-clang-"


def has_clang(tree):
    return os.path.isdir(os.path.join(tree, "clang"))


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
    single_files = SINGLE_FILES + (CLANG_FILES if has_clang(tree) else [])
    for src_rel, dst_rel in single_files:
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


# Inside the LLVM source tree: copies of the applied patches, and the mark of
# a patch under way.
APPLIED_DIR = ".rl78-applied"
PATCHING_MARK = ".rl78-patching"


def interrupted_patch(tree):
    """What the tree was left part-way through, or None."""
    try:
        with open(os.path.join(tree, PATCHING_MARK)) as f:
            return f.read().strip() or "a patch"
    except FileNotFoundError:
        return None


def run_patch(tree, patch_file, name, reverse):
    """Applies or reverses one patch; the tree is marked as being patched
    when this returns (see settle)."""
    verb = "reverse" if reverse else "apply"
    args = ["patch", "-p1", "-N", "--no-backup-if-mismatch", "-d", tree, "-i",
            os.path.abspath(patch_file)]
    if reverse:
        args.insert(1, "-R")
    trial = subprocess.run(args + ["--dry-run"], stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True)
    if trial.returncode != 0:
        sys.exit(f"error: cannot {verb} {name}; the LLVM sources in {tree} "
                 f"are left unchanged (to start again from fresh sources, "
                 f"remove {tree} and run scripts/setup):\n{trial.stdout}")
    with open(os.path.join(tree, PATCHING_MARK), "w") as f:
        f.write(f"{verb} {name}\n")
    if subprocess.call(args + ["-s"], stdin=subprocess.DEVNULL) != 0:
        sys.exit(f"error: could not {verb} {name}: the LLVM sources in {tree} "
                 f"are left part-way; scripts/setup extracts them afresh")


def settle(tree):
    os.unlink(os.path.join(tree, PATCHING_MARK))


def touched_files(patch_file):
    """The files, relative to the tree, that a -p1 patch names."""
    names = set()
    with open(patch_file, errors="replace") as f:
        for line in f:
            if line.startswith(("--- ", "+++ ")):
                path = line[4:].rstrip("\n").split("\t")[0]
                if path != "/dev/null" and "/" in path:
                    names.add(path.split("/", 1)[1])
    return names


def snapshot(tree, names):
    """Contents and times of the named files that exist in the tree."""
    files = {}
    for name in names:
        path = os.path.join(tree, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                files[path] = (f.read(), os.stat(path).st_mtime_ns)
    return files


def keep_times(files):
    """Gives each file that ended up with its earlier contents its earlier
    time again, so that reversing and re-applying a patch costs no
    rebuild."""
    for path, (data, mtime) in files.items():
        if os.path.isfile(path):
            with open(path, "rb") as f:
                if f.read() == data:
                    os.utime(path, ns=(mtime, mtime))


def apply_patches(checkout, tree):
    left = interrupted_patch(tree)
    if left:
        sys.exit(f"error: the LLVM sources in {tree} were left part-way "
                 f"through: {left}; scripts/setup extracts them afresh")
    state = os.path.join(tree, APPLIED_DIR)
    os.makedirs(state, exist_ok=True)
    pdir = os.path.join(checkout, "patches")
    wanted = [(name, os.path.join(pdir, name))
              for name in sorted(os.listdir(pdir)) if name.endswith(".patch")
              and (CLANG_PATCH_MARK not in name or has_clang(tree))]
    applied = sorted(os.listdir(state))

    # The applied patches stay as far as they match the wanted ones.
    kept = 0
    while (kept < len(applied) and kept < len(wanted) and
           applied[kept] == wanted[kept][0] and
           filecmp.cmp(os.path.join(state, applied[kept]), wanted[kept][1],
                       shallow=False)):
        kept += 1
    names = set()
    for name in applied[kept:]:
        names |= touched_files(os.path.join(state, name))
    for _, path in wanted[kept:]:
        names |= touched_files(path)
    before = snapshot(tree, names)

    for name in reversed(applied[kept:]):
        record = os.path.join(state, name)
        run_patch(tree, record, name, reverse=True)
        os.unlink(record)
        settle(tree)
        print(f"reversed {name}")
    for name, path in wanted[kept:]:
        run_patch(tree, path, name, reverse=False)
        shutil.copyfile(path, os.path.join(state, name))
        settle(tree)
        print(f"applied {name}")
    keep_times(before)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--interrupted":
        sys.exit(0 if interrupted_patch(sys.argv[2]) else 1)
    if len(sys.argv) != 3:
        sys.exit("usage: place-sources.py CHECKOUT LLVM_SOURCE_TREE\n"
                 "       place-sources.py --interrupted LLVM_SOURCE_TREE")
    checkout, tree = sys.argv[1], sys.argv[2]
    apply_patches(checkout, tree)
    place(checkout, tree)


if __name__ == "__main__":
    main()
