#!/usr/bin/env bash
# Build the C library into clang's RL78 sysroot with library-generator:
#
#   build.sh BIN_DIR GEN_DIR OUT_DIR COMPILER_RT_BUILTINS_DIR
#
# GEN_DIR is the generator's install directory; newlib's sources are already
# in GEN_DIR/newlib (libc/, libm/; set-up extracts them). This script puts
# beside them what the makefiles need: our support files (GEN_DIR/newlib/
# support: the configuration headers, setjmp, the build rules), compiler-rt's
# builtins and the far memory routines (GEN_DIR/compilerrt), and a link to
# the tools (GEN_DIR/bin). Then, for each core type <core> of RL78_S1,
# RL78_S2 and RL78_S3 and each double size, the generator builds
#   OUT_DIR/<core>[/64bit-doubles]/libc.a       newlib: libc and libm (-Os)
#   OUT_DIR/<core>[/64bit-doubles]/libc_nano.a  newlib-nano (-Os)
#   OUT_DIR/<core>[/64bit-doubles]/libclang_rt.builtins.a  compiler-rt (-O2)
# and this script adds libm.a (empty: libm is in libc.a) and librl78sim.a
# (the simulator's system hooks, sim/*.c), and OUT_DIR/include, newlib's
# headers with ours over them.
#
# An archive is only rebuilt when its inputs changed (the sources, the
# makefiles, the tools); the compiles go through ccache (CCACHE_DIR), keyed
# on the contents of the compiler and its libraries, so a seeded cache
# rebuilds everything quickly. RL78_LIB_JOBS compiles run at once (default:
# the machine's cores, at most 8).
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 BIN_DIR GEN_DIR OUT_DIR COMPILER_RT_BUILTINS_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
bin=$(cd "$1" && pwd)
gen=$(cd "$2" && pwd)
out=$3
crt=$(cd "$4" && pwd)
cores=(RL78_S1 RL78_S2 RL78_S3)
nproc=$(nproc)
jobs=${RL78_LIB_JOBS:-$((nproc < 8 ? nproc : 8))}
what=libc
built=0
# shellcheck source=../library-generator/archives.sh
. "$repo/library-generator/archives.sh"

if [ ! -d "$gen/newlib/libc" ] || [ ! -d "$gen/newlib/libm" ]; then
  echo "error: libc: newlib's sources are not in $gen/newlib" >&2
  exit 1
fi

# --- The generator's source directories ---------------------------------------
rm -rf "$gen/newlib/.support.new"
mkdir -p "$gen/newlib/.support.new"
cp -R "$here/include" "$here/setjmp.s" "$here/newlib-build.mk" \
  "$here/vfscanf-alloca.h" "$here/dtoa-modes.c" "$gen/newlib/.support.new/"
replace_dir "$gen/newlib/.support.new" "$gen/newlib/support"
rm -rf "$gen/.compilerrt.new"
mkdir -p "$gen/.compilerrt.new"
cp -R "$crt" "$gen/.compilerrt.new/builtins"
cp "$repo/runtime/far-memory.c" "$gen/.compilerrt.new/"
replace_dir "$gen/.compilerrt.new" "$gen/compilerrt"
ln -sfn "$bin" "$gen/bin"

# --- Headers -------------------------------------------------------------------
mkdir -p "$out"
rm -rf "$out/.include.new"
cp -R "$gen/newlib/libc/include" "$out/.include.new"
cp -R "$here/include/." "$out/.include.new/"
# The device start-up's header lives in the same directory (runtime/build.sh
# puts it there too, for a build without the C library).
cp "$repo/startup/rl78-device.h" "$out/.include.new/"
# The C++ headers (include/c++, libstdcxx/build.sh) stay.
if [ -d "$out/include" ] &&
  diff -r -q -x c++ "$out/.include.new" "$out/include" >/dev/null 2>&1; then
  rm -rf "$out/.include.new"
else
  if [ -d "$out/include/c++" ]; then
    mv "$out/include/c++" "$out/.include.new/c++"
  fi
  rm -rf "$out/include"
  mv "$out/.include.new" "$out/include"
fi

# --- The archives ----------------------------------------------------------------
tools_fingerprint "$bin"
newlib_sum=$( {
  cat "$gen/newlib/.rl78-extracted" 2>/dev/null || true
  cd "$gen/newlib/support" && find . -type f -print0 | sort -z |
    xargs -0 sha256sum
  sha256sum "$gen/newlib.mk" "$gen/newlib_nano.mk" | sed 's|  .*/|  |'
} | sha256sum | cut -d' ' -f1)
crt_sum=$( {
  cd "$gen/compilerrt" && find . -type f -print0 | sort -z | xargs -0 sha256sum
  sha256sum "$gen/compilerrt.mk" | sed 's|  .*/|  |'
} | sha256sum | cut -d' ' -f1)
sim_sum=$(cd "$here/sim" && sha256sum ./*.c | sha256sum | cut -d' ' -f1)

log_dir=$(mktemp -d "$out/.libc-build.XXXXXX")
trap 'rm -rf "$log_dir"' EXIT
for cpu in "${cores[@]}"; do
  for dbl in 32 64; do
    dir=$cpu
    # Mirror source "common", as the runtime: the archives link with programs
    # built for either flash window of the mirror.
    copt=-mcpu=$cpu,-mmirror-source-common
    if [ "$dbl" = 64 ]; then
      dir=$cpu/64bit-doubles
      copt="$copt,-m64bit-doubles"
    fi
    build_lib "$dir" "$copt,-O2" compilerrt libclang_rt.builtins.a "$crt_sum"
    build_lib "$dir" "$copt,-Os" newlib libc.a "$newlib_sum"
    build_lib "$dir" "$copt,-Os" newlib_nano libc_nano.a "$newlib_sum"

    # The simulator's system hooks; libnosys.a, the same without _write and
    # _exit, for programs linked for a device (the board provides _write,
    # libdevice.a _exit); and an empty libm.a.
    stamp="$tools_sum $sim_sum $copt"
    if [ "$(cat "$out/$dir/.librl78sim.a.stamp" 2>/dev/null)" != "$stamp" ] ||
      [ ! -f "$out/$dir/librl78sim.a" ] || [ ! -f "$out/$dir/libnosys.a" ] ||
      [ ! -f "$out/$dir/libm.a" ]; then
      objs=$log_dir/sim-${dir//\//-}
      mkdir -p "$objs"
      for s in "$here"/sim/*.c; do
        "$bin/clang" --target=rl78 ${copt//,/ } -Os -nostdlibinc \
          -isystem "$out/include" -c "$s" -o "$objs/$(basename "$s" .c).o"
      done
      rm -f "$objs/librl78sim.a" "$objs/libnosys.a" "$objs/libm.a"
      "$bin/llvm-ar" qcs "$objs/librl78sim.a" "$objs"/*.o
      (cd "$objs" && "$bin/llvm-ar" qcs libnosys.a \
        $(ls ./*.o | grep -v -x -e ./write.o -e ./exit.o))
      "$bin/llvm-ar" qcs "$objs/libm.a"
      mv -f "$objs/librl78sim.a" "$objs/libnosys.a" "$objs/libm.a" "$out/$dir/"
      echo "$stamp" >"$out/$dir/.librl78sim.a.stamp"
      built=$((built + 1))
    fi
  done
done
if [ "$built" != 0 ]; then
  echo "libc: built $built archives (newlib, newlib-nano, compiler-rt, the system hooks) for ${cores[*]} (32- and 64-bit doubles) in $out"
fi
