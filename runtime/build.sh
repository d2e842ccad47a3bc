#!/usr/bin/env bash
# Build the runtime library: one archive per core type and double size, one
# object per routine so that the linker takes only the routines a program
# uses, and the simulator's start-up and host I/O files beside them:
#
#   build.sh BIN_DIR OUT_DIR
#
# gives, for each core type <core> of RL78_S1, RL78_S2 and RL78_S3,
#   OUT_DIR/<core>/librl78rt.a, crt0.o, hostio.o and libhostio.a
#   OUT_DIR/<core>/64bit-doubles/...   the same for objects with 64-bit doubles
# and OUT_DIR/rl78-sim.ld, the simulator's linker script. (The linker mixes
# objects of neither different core types nor different double sizes.) This
# is the layout that clang's RL78 driver reads as its sysroot.
#
# The integer routines are RL78 assembly (*.s here); they choose their
# instructions per core with .ifdef on these symbols: .Lrl78_mulu on the cores
# with MULU (RL78_S2, RL78_S3) and .Lrl78_muldiv on the core with MULHU,
# MULH, DIVHU and DIVWU (RL78_S3). The float and double routines and the
# far memory copies and fills (far-memory.c) are C: library-generator builds
# them (compilerrt.mk) into libclang_rt.builtins.a beside these files, with
# the C library (libc/build.sh).
#
# Nothing is done when neither the sources nor the tools changed since the
# last run; finished files replace the old ones by renaming.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
out=$2
cores=(RL78_S1 RL78_S2 RL78_S3)
sources=("$here"/*.s)
sim_dir=$here/../simulator/runtime
sim_files=("$sim_dir/crt0.s" "$sim_dir/hostio.s")

# The stamp: the sources, this script and the tools (with the shared
# libraries the assembler is made of).
stamp=$(
  {
    sha256sum "$0" "${sources[@]}" "${sim_files[@]}" \
      "$sim_dir/rl78-sim.ld" |
      sed 's|  .*/|  |'
    stat -L -c '%n %Y %s' "$bin/llvm-mc" "$bin/llvm-ar" \
      "$bin"/../lib/libLLVMRL78*.so* "$bin"/../lib/libLLVMMC*.so* 2>/dev/null
  } | sha256sum | cut -d' ' -f1
)
if [ "$(cat "$out/.stamp" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi

mkdir -p "$out"
tmp=$(mktemp -d "$out/.build.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# Each variant: a directory below OUT_DIR, the core type and the double size.
variants=()
for cpu in "${cores[@]}"; do
  variants+=("$cpu $cpu 32" "$cpu/64bit-doubles $cpu 64")
done

# One job per (variant, file): the assembler's options, the source, the
# object; spread over the machine's cores.
for v in "${variants[@]}"; do
  read -r dir cpu dbl <<<"$v"
  mkdir -p "$tmp/$dir/objs"
  case $cpu in
    RL78_S1) syms= ;;
    RL78_S2) syms=-defsym=.Lrl78_mulu=1 ;;
    RL78_S3) syms="-defsym=.Lrl78_mulu=1 -defsym=.Lrl78_muldiv=1" ;;
  esac
  attr=
  if [ "$dbl" = 64 ]; then
    attr=-mattr=+64bit-doubles
  fi
  for s in "${sources[@]}"; do
    printf '%s\n' "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/objs/$(basename "$s" .s).o"
  done
  for s in "${sim_files[@]}"; do
    printf '%s\n' "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/$(basename "$s" .s).o"
  done
done > "$tmp/jobs"
export RL78_BIN=$bin
# shellcheck disable=SC2016
xargs -d '\n' -n 3 -P "$(nproc)" sh -c '
  exec "$RL78_BIN/llvm-mc" $1 -filetype=obj "$2" -o "$3"' sh < "$tmp/jobs" ||
  { echo "error: runtime: a routine failed to build" >&2; exit 1; }

for v in "${variants[@]}"; do
  read -r dir _ <<<"$v"
  (cd "$tmp/$dir/objs" && "$bin/llvm-ar" rcs ../librl78rt.a *.o)
  (cd "$tmp/$dir" && "$bin/llvm-ar" rcs libhostio.a hostio.o)
  mkdir -p "$out/$dir"
  for f in librl78rt.a crt0.o hostio.o libhostio.a; do
    mv -f "$tmp/$dir/$f" "$out/$dir/$f"
  done
done
cp "$sim_dir/rl78-sim.ld" "$tmp/rl78-sim.ld"
mv -f "$tmp/rl78-sim.ld" "$out/rl78-sim.ld"
echo "$stamp" > "$out/.stamp"
echo "runtime: built ${#sources[@]} routines for ${cores[*]} (32- and 64-bit doubles) in $out"
