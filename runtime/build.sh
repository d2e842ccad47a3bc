#!/usr/bin/env bash
# Build the runtime library: one archive per core type and double size, one
# object per routine so that the linker takes only the routines a program
# uses, and the simulator's start-up and host I/O files beside them:
#
#   build.sh BIN_DIR OUT_DIR
#
# gives, for each core type <core> of RL78_S1, RL78_S2 and RL78_S3,
#   OUT_DIR/<core>/librl78rt.a, crt0.o, hostio.o and libhostio.a
#   OUT_DIR/<core>/crt0-device.o and libdevice.a (the device start-up)
#   OUT_DIR/<core>/64bit-doubles/...   the same for objects with 64-bit doubles
# and OUT_DIR/rl78-sim.ld, the simulator's linker script, OUT_DIR/rl78-device.ld,
# the device layout, and OUT_DIR/include/rl78-device.h. (The linker mixes
# objects of neither different core types nor different double sizes.) This
# is the layout that clang's RL78 driver reads as its sysroot.
#
# The integer routines are RL78 assembly (*.s here); they choose their
# instructions per core with .ifdef on these symbols: .Lrl78_mulu on the cores
# with MULU (RL78_S2, RL78_S3) and .Lrl78_muldiv on the core with MULHU,
# MULH, DIVHU and DIVWU (RL78_S3). The float and double routines and the
# far memory copies and fills (far-memory.c) are C: library-generator builds
# them (compilerrt.mk) into libclang_rt.builtins.a beside these files, with
# the C library (libc/build.sh). The device start-up's C parts (startup/*.c)
# are compiled here with clang when BIN_DIR has it.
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
# The device start-up: crt0-device.o, libdevice.a (option bytes, security ID,
# exit and atexit), rl78-device.ld and include/rl78-device.h.
dev_dir=$here/../startup
dev_asm=("$dev_dir/option-bytes.s" "$dev_dir/security-id.s")
dev_c=("$dev_dir"/*.c)

# The device start-up's C parts need clang.
with_c=false
if [ -x "$bin/clang" ]; then
  with_c=true
fi
cflags=(-O2 -ffreestanding -fno-builtin -Wno-unused-command-line-argument)

# The stamp: the sources, this script and the tools (with the shared
# libraries the assembler and the compiler are made of).
stamp=$(
  {
    sha256sum "$0" "${sources[@]}" "${sim_files[@]}" \
      "$sim_dir/rl78-sim.ld" "$dev_dir"/*.s "$dev_dir"/*.c "$dev_dir"/*.ld \
      "$dev_dir"/*.h |
      sed 's|  .*/|  |'
    echo "C routines: $with_c"
    if $with_c; then
      # A static build has no shared libraries: stat names what there is.
      stat -L -c '%n %Y %s' "$bin/clang" "$bin"/../lib/libclang*.so* \
        "$bin"/../lib/libLLVM*.so* 2>/dev/null || true
    fi
    stat -L -c '%n %Y %s' "$bin/llvm-mc" "$bin/llvm-ar" \
      "$bin"/../lib/libLLVMRL78*.so* "$bin"/../lib/libLLVMMC*.so* \
      2>/dev/null || true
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

# One job per (variant, file): "asm" or "c", the tool's options, the source,
# the object; spread over the machine's cores.
for v in "${variants[@]}"; do
  read -r dir cpu dbl <<<"$v"
  mkdir -p "$tmp/$dir/objs"
  case $cpu in
    RL78_S1) syms= ;;
    RL78_S2) syms=-defsym=.Lrl78_mulu=1 ;;
    RL78_S3) syms="-defsym=.Lrl78_mulu=1 -defsym=.Lrl78_muldiv=1" ;;
  esac
  # Mirror source "common": the objects link with programs built for either
  # flash window of the mirror (-mmirror-source-0 or -1).
  attr=-mattr=+mirror-source-common
  cdbl=-mmirror-source-common
  if [ "$dbl" = 64 ]; then
    attr=$attr,+64bit-doubles
    cdbl="$cdbl -m64bit-doubles"
  fi
  for s in "${sources[@]}"; do
    printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/objs/$(basename "$s" .s).o"
  done
  for s in "${sim_files[@]}"; do
    printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/$(basename "$s" .s).o"
  done
  mkdir -p "$tmp/$dir/device"
  printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$dev_dir/crt0.s" \
    "$tmp/$dir/crt0-device.o"
  for s in "${dev_asm[@]}"; do
    printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/device/$(basename "$s" .s).o"
  done
  if $with_c; then
    for s in "${dev_c[@]}"; do
      printf '%s\n' c "-mcpu=$cpu $cdbl" "$s" \
        "$tmp/$dir/device/$(basename "$s" .c).o"
    done
  fi
done > "$tmp/jobs"
export RL78_BIN=$bin RL78_CFLAGS="${cflags[*]}"
# shellcheck disable=SC2016
xargs -d '\n' -n 4 -P "$(nproc)" sh -c '
  case $1 in
    asm) exec "$RL78_BIN/llvm-mc" $2 -filetype=obj "$3" -o "$4" ;;
    c) exec "$RL78_BIN/clang" --target=rl78 $2 $RL78_CFLAGS -c "$3" -o "$4" ;;
  esac' sh < "$tmp/jobs" ||
  { echo "error: runtime: a routine failed to build" >&2; exit 1; }

for v in "${variants[@]}"; do
  read -r dir _ <<<"$v"
  (cd "$tmp/$dir/objs" && "$bin/llvm-ar" rcs ../librl78rt.a *.o)
  (cd "$tmp/$dir" && "$bin/llvm-ar" rcs libhostio.a hostio.o)
  (cd "$tmp/$dir/device" && "$bin/llvm-ar" rcs ../libdevice.a *.o)
  mkdir -p "$out/$dir"
  for f in librl78rt.a crt0.o hostio.o libhostio.a crt0-device.o libdevice.a; do
    mv -f "$tmp/$dir/$f" "$out/$dir/$f"
  done
done
cp "$sim_dir/rl78-sim.ld" "$tmp/rl78-sim.ld"
mv -f "$tmp/rl78-sim.ld" "$out/rl78-sim.ld"
cp "$dev_dir/rl78-device.ld" "$tmp/rl78-device.ld"
mv -f "$tmp/rl78-device.ld" "$out/rl78-device.ld"
mkdir -p "$out/include"
cp "$dev_dir/rl78-device.h" "$tmp/rl78-device.h"
mv -f "$tmp/rl78-device.h" "$out/include/rl78-device.h"
echo "$stamp" > "$out/.stamp"
echo "runtime: built ${#sources[@]} routines and the start-up files for ${cores[*]} (32- and 64-bit doubles) in $out"
