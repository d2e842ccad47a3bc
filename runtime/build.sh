#!/usr/bin/env bash
# Build the runtime library: one archive per core type and double size, one
# object per routine so that the linker takes only the routines a program
# uses, and the simulator's start-up and host I/O files beside them:
#
#   build.sh BIN_DIR OUT_DIR [COMPILER_RT_BUILTINS_DIR]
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
# MULH, DIVHU and DIVWU (RL78_S3). With the third argument, and clang in
# BIN_DIR, the float and double routines that generated code calls
# (_COM_fadd ... _COM_dtof, the comparisons __eqsf2 ...) are compiled from
# compiler-rt's builtins under the names the code generator uses, and the C
# routines here (*.c: the far memory copies and fills) with them.
#
# Nothing is done when neither the sources nor the tools changed since the
# last run; finished files replace the old ones by renaming.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
out=$2
crt=${3:-}
cores=(RL78_S1 RL78_S2 RL78_S3)
sources=("$here"/*.s)
c_sources=("$here"/*.c)
sim_dir=$here/../simulator/runtime
sim_files=("$sim_dir/crt0.s" "$sim_dir/hostio.s")

# compiler-rt's routines and the names the code generator calls them by
# (those not named here keep their own: the comparisons, __powisf2, ...).
float_sources=(fp_mode addsf3 subsf3 mulsf3 divsf3 floatsisf floatunsisf floatdisf
  floatundisf fixsfsi fixunssfsi fixsfdi fixunssfdi comparesf2 powisf2)
double_sources=(adddf3 subdf3 muldf3 divdf3 floatsidf floatunsidf floatdidf
  floatundidf fixdfsi fixunsdfsi fixdfdi fixunsdfdi extendsfdf2 truncdfsf2
  comparedf2 powidf2)
renames=(
  __addsf3=_COM_fadd __subsf3=_COM_fsub __mulsf3=_COM_fmul __divsf3=_COM_fdiv
  __adddf3=_COM_dadd __subdf3=_COM_dsub __muldf3=_COM_dmul __divdf3=_COM_ddiv
  __floatsisf=_COM_sltof __floatunsisf=_COM_ultof
  __floatsidf=_COM_sltod __floatunsidf=_COM_ultod
  __floatdisf=_COM_slltof __floatundisf=_COM_ulltof
  __floatdidf=_COM_slltod __floatundidf=_COM_ulltod
  __fixsfsi=_COM_ftosl __fixunssfsi=_COM_ftoul
  __fixsfdi=_COM_ftosll __fixunssfdi=_COM_ftoull
  __fixdfsi=_COM_dtosl __fixunsdfsi=_COM_dtoul
  __fixdfdi=_COM_dtosll __fixunsdfdi=_COM_dtoull
  __extendsfdf2=_COM_ftod __truncdfsf2=_COM_dtof
)
cflags=(-O2 -ffreestanding -fno-builtin -Wno-unused-command-line-argument)
for r in "${renames[@]}"; do
  cflags+=("-D$r")
done

# The C routines (compiler-rt's and ours) need clang and the builtins.
with_c=false
if [ -n "$crt" ] && [ -x "$bin/clang" ]; then
  with_c=true
  crt=$(cd "$crt" && pwd)
fi

# The stamp: the sources, this script and the tools (with the shared
# libraries the assembler and the compiler are made of).
stamp=$(
  {
    sha256sum "$0" "${sources[@]}" "${c_sources[@]}" "${sim_files[@]}" \
      "$sim_dir/rl78-sim.ld" |
      sed 's|  .*/|  |'
    echo "C routines: $with_c"
    if $with_c; then
      (cd "$crt" && sha256sum ./*.h ./*.inc \
        $(printf '%s.c ' "${float_sources[@]}" "${double_sources[@]}"))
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
  attr=
  cdbl=
  if [ "$dbl" = 64 ]; then
    attr=-mattr=+64bit-doubles
    cdbl=-m64bit-doubles
  fi
  for s in "${sources[@]}"; do
    printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/objs/$(basename "$s" .s).o"
  done
  for s in "${sim_files[@]}"; do
    printf '%s\n' asm "-mcpu=$cpu $attr $syms" "$s" \
      "$tmp/$dir/$(basename "$s" .s).o"
  done
  if $with_c; then
    crt_sources=("${float_sources[@]}")
    if [ "$dbl" = 64 ]; then
      crt_sources+=("${double_sources[@]}")
    fi
    for s in "${crt_sources[@]}"; do
      printf '%s\n' c "-mcpu=$cpu $cdbl" "$crt/$s.c" "$tmp/$dir/objs/$s.o"
    done
    for s in "${c_sources[@]}"; do
      printf '%s\n' c "-mcpu=$cpu $cdbl" "$s" \
        "$tmp/$dir/objs/$(basename "$s" .c).o"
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
  mkdir -p "$out/$dir"
  for f in librl78rt.a crt0.o hostio.o libhostio.a; do
    mv -f "$tmp/$dir/$f" "$out/$dir/$f"
  done
done
cp "$sim_dir/rl78-sim.ld" "$tmp/rl78-sim.ld"
mv -f "$tmp/rl78-sim.ld" "$out/rl78-sim.ld"
echo "$stamp" > "$out/.stamp"
count=${#sources[@]}
if $with_c; then
  count="$count assembly and $((${#float_sources[@]} + ${#double_sources[@]} + ${#c_sources[@]})) C"
fi
echo "runtime: built $count routines for ${cores[*]} (32- and 64-bit doubles) in $out"
