#!/usr/bin/env bash
# Build the library generator and install it as INSTALL_DIR/library-generator
# together with the makefiles it runs (newlib.mk, newlib_nano.mk,
# compilerrt.mk, libstdc++.mk) and the source directories it expects beside
# it (newlib, compilerrt, libstdc++_src; set-up fills the first two).
#
# Usage: build.sh INSTALL_DIR
# Safe to run again: the program is only recompiled when a source changed.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 INSTALL_DIR" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
dest=$1
bin=$dest/library-generator
sources=("$here/OptParser.cpp" "$here/LibraryGenerator.cpp")
inputs=("${sources[@]}" "$here/OptParser.h" "$here/build.sh")

mkdir -p "$dest/newlib" "$dest/compilerrt" "$dest/libstdc++_src"

# The makefiles the generator runs. The sources they build are put into the
# three directories by set-up (libc/build.sh).
for mk in newlib.mk newlib_nano.mk compilerrt.mk libstdc++.mk; do
  if ! cmp -s "$here/$mk" "$dest/$mk"; then
    cp "$here/$mk" "$dest/.$mk.new"
    mv -f "$dest/.$mk.new" "$dest/$mk"
  fi
done

# The program is rebuilt whenever the sources differ from those it was last
# built from here (a checksum of them is kept beside it).
stamp=$dest/.library-generator.sources
sum=$(cat "${inputs[@]}" | sha256sum | cut -d' ' -f1)
if [ ! -x "$bin" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$sum" ]; then
  tmp=$(mktemp "$dest/.library-generator.XXXXXX")
  trap 'rm -f "$tmp"' EXIT
  g++ -std=c++17 -O2 -Wall -Wextra -o "$tmp" "${sources[@]}"
  chmod 755 "$tmp"
  mv -f "$tmp" "$bin"
  trap - EXIT
  echo "$sum" >"$stamp"
fi
