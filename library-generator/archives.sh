# Shell functions for the scripts that build the sysroot's archives with the
# installed generator (libc/build.sh, libstdcxx/build.sh); sourced, not run.
#
# The caller sets: what (the name in messages), gen (the generator's install
# directory), out (the sysroot), jobs (parallel compiles), log_dir (a scratch
# directory) and built (a count of archives built, 0 at first), and calls
# tools_fingerprint once before build_lib.

# replace_dir NEW DEST: DEST becomes NEW unless the two are equal.
replace_dir() {
  if [ -d "$2" ] && diff -r -q "$1" "$2" >/dev/null 2>&1; then
    rm -rf "$1"
  else
    rm -rf "$2"
    mv "$1" "$2"
  fi
}

# tools_fingerprint BIN_DIR: sets tools_sum to a checksum of the tools every
# archive depends on, by content (also ccache's key for the compiler: a
# changed code generator must not reuse old objects). A static build has no
# shared libraries: only what there is is read.
tools_fingerprint() {
  tools_sum=$( {
    cat "$1/clang" "$1/llvm-ar"
    cat "$1"/../lib/libclang*.so* "$1"/../lib/libLLVM*.so* 2>/dev/null || true
  } | sha256sum | cut -d' ' -f1)
  export CCACHE_COMPILERCHECK="string:$tools_sum"
}

# build_lib DIR OPTIONS LIBRARY ARCHIVE INPUTS_SUM: has the generator build
# OUT/DIR/ARCHIVE from library LIBRARY (its -S name) with the compiler
# options OPTIONS, unless the archive is there and was built from the same
# tools, inputs, options and build scripts.
build_lib() {
  local dir=$1 opts=$2 lib=$3 archive=$4 sum=$5
  local stamp="$tools_sum $sum $opts $(cat "$0" "${BASH_SOURCE[0]}" |
    sha256sum | cut -d' ' -f1)"
  local stamp_file=$out/$dir/.$archive.stamp
  if [ -f "$out/$dir/$archive" ] &&
    [ "$(cat "$stamp_file" 2>/dev/null)" = "$stamp" ]; then
    return 0
  fi
  mkdir -p "$out/$dir"
  rm -f "$stamp_file"
  local log=$log_dir/$lib-${dir//\//-}.log
  if ! (cd "$log_dir" && MAKEFLAGS="-j$jobs" \
    "$gen/library-generator" -S "$lib" -C "$opts" -o "$out/$dir/$archive") \
    >"$log" 2>&1 || [ ! -f "$out/$dir/$archive" ]; then
    tail -30 "$log" >&2
    echo "error: $what: library-generator -S $lib -C $opts did not build $out/$dir/$archive" >&2
    exit 1
  fi
  echo "$stamp" >"$stamp_file"
  built=$((built + 1))
}
