#!/usr/bin/env bash
# Assemble the runtime routines into one archive per core type, one object
# per routine so that the linker takes only the routines a program uses, and
# the simulator's start-up and host I/O files beside them:
#
#   build.sh BIN_DIR OUT_DIR
#
# gives OUT_DIR/<core>/librl78rt.a, crt0.o and hostio.o for RL78_S1, RL78_S2
# and RL78_S3 (the linker does not mix objects of different core types).
# The sources choose their instructions per core with .ifdef on these
# symbols: .Lrl78_mulu on the cores with MULU (RL78_S2, RL78_S3) and
# .Lrl78_muldiv on the core with MULHU, MULH, DIVHU and DIVWU (RL78_S3).
# Nothing is done when neither the sources nor the tools changed since the
# last run; finished files replace the old ones by renaming.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
out=$2
cores=(RL78_S1 RL78_S2 RL78_S3)
sources=("$here"/*.s)
sim_files=("$here/../simulator/runtime/crt0.s" "$here/../simulator/runtime/hostio.s")

# The stamp: the sources, this script and the tools (with the shared
# libraries the assembler is made of).
stamp=$(
  {
    sha256sum "$0" "${sources[@]}" "${sim_files[@]}" | sed 's|  .*/|  |'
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

# One llvm-mc run per (core, file), spread over the machine's cores.
for cpu in "${cores[@]}"; do
  mkdir -p "$tmp/$cpu/objs"
  case $cpu in
    RL78_S1) syms= ;;
    RL78_S2) syms=-defsym=.Lrl78_mulu=1 ;;
    RL78_S3) syms="-defsym=.Lrl78_mulu=1 -defsym=.Lrl78_muldiv=1" ;;
  esac
  for s in "${sources[@]}"; do
    printf '%s\n%s\n%s\n%s\n' "$cpu" "$syms" "$s" \
      "$tmp/$cpu/objs/$(basename "$s" .s).o"
  done
  for s in "${sim_files[@]}"; do
    printf '%s\n%s\n%s\n%s\n' "$cpu" "$syms" "$s" \
      "$tmp/$cpu/$(basename "$s" .s).o"
  done
done | xargs -d '\n' -n 4 -P "$(nproc)" \
  sh -c '"$0" -mcpu="$1" $2 -filetype=obj "$3" -o "$4"' "$bin/llvm-mc"

for cpu in "${cores[@]}"; do
  (cd "$tmp/$cpu/objs" && "$bin/llvm-ar" rcs ../librl78rt.a *.o)
  mkdir -p "$out/$cpu"
  for f in librl78rt.a crt0.o hostio.o; do
    mv -f "$tmp/$cpu/$f" "$out/$cpu/$f"
  done
done
echo "$stamp" > "$out/.stamp"
echo "runtime: built $(( ${#sources[@]} )) routines for ${cores[*]} in $out"
