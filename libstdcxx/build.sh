#!/usr/bin/env bash
# Build libstdc++ into clang's RL78 sysroot with library-generator:
#
#   build.sh GEN_DIR OUT_DIR
#
# GEN_DIR is the generator's install directory; GCC's sources are already in
# GEN_DIR/libstdc++_src/gcc (set-up extracts them). This script puts beside
# them our support files (GEN_DIR/libstdc++_src/support: the configuration,
# the build rules, the header maker), makes the header tree
#   OUT_DIR/include/c++/12
# and has the generator build, for each core type and double size,
#   OUT_DIR/<core>[/64bit-doubles]/libstdc++.a   (-Os)
# after the C library (libc/build.sh), whose headers and tools it uses.
# An archive is only rebuilt when its inputs changed.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 GEN_DIR OUT_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
gen=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
src=$gen/libstdc++_src
bin=$gen/bin
cores=(RL78_S1 RL78_S2 RL78_S3)
nproc=$(nproc)
jobs=${RL78_LIB_JOBS:-$((nproc < 8 ? nproc : 8))}
what=libstdc++
built=0
# shellcheck source=../library-generator/archives.sh
. "$here/../library-generator/archives.sh"

if [ ! -d "$src/gcc/libstdc++-v3/libsupc++" ]; then
  echo "error: libstdc++: GCC's sources are not in $src/gcc" >&2
  exit 1
fi

# --- Support files ----------------------------------------------------------------
rm -rf "$src/.support.new"
mkdir -p "$src/.support.new"
cp "$here/config.h" "$here/make-headers.sh" "$here/libstdc++-build.mk" \
  "$here/functexcept.cc" "$here/dso-handle.c" "$src/.support.new/"
replace_dir "$src/.support.new" "$src/support"

inputs_sum=$( {
  cat "$src/gcc/.rl78-extracted" 2>/dev/null || true
  cd "$src/support" && find . -type f -print0 | sort -z | xargs -0 sha256sum
  sha256sum "$gen/libstdc++.mk" | sed 's|  .*/|  |'
} | sha256sum | cut -d' ' -f1)

# --- Headers ----------------------------------------------------------------------
hdr=$out/include/c++/12
if [ "$(cat "$hdr/.stamp" 2>/dev/null)" != "$inputs_sum" ]; then
  sh "$src/support/make-headers.sh" "$src" "$hdr"
  echo "$inputs_sum" >"$hdr/.stamp"
fi

# --- The archives -------------------------------------------------------------------
tools_fingerprint "$bin"
log_dir=$(mktemp -d "$out/.libstdcxx-build.XXXXXX")
trap 'rm -rf "$log_dir"' EXIT
for cpu in "${cores[@]}"; do
  for dbl in 32 64; do
    dir=$cpu
    opts=-mcpu=$cpu,-mmirror-source-common
    if [ "$dbl" = 64 ]; then
      dir=$cpu/64bit-doubles
      opts="$opts,-m64bit-doubles"
    fi
    build_lib "$dir" "$opts,-Os" stdcpp libstdc++.a "$inputs_sum"
  done
done
if [ "$built" != 0 ]; then
  echo "libstdc++: built $built archives for ${cores[*]} (32- and 64-bit doubles) in $out"
fi
