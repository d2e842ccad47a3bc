#!/bin/sh
# Make libstdc++'s installed header tree for RL78:
#
#   make-headers.sh SRCDIR DEST
#
# SRCDIR is the generator's libstdc++_src directory: GCC's files in
# SRCDIR/gcc (libstdc++-v3/, libgcc/gthr*.h, gcc/DATESTAMP and BASE-VER) and
# ours in SRCDIR/support. DEST becomes the directory that the driver puts
# first on the include path of C++ (<sysroot>/include/c++/12), laid out as
# libstdc++'s own installation: the standard headers, backward/, bits/,
# debug/, ext/, tr1/, tr2/, experimental/ and pstl/ (whose declarations
# <algorithm> and <numeric> include in C++17), libsupc++'s headers, and in
# bits/ the configuration headers that libstdc++'s configure would choose
# for a newlib target (os/newlib, cpu/generic, the new-based allocator,
# stdio-based I/O, the generic "C" locale, single-thread gthreads) and
# c++config.h, made from GCC's template and support/config.h with the
# substitutions of libstdc++'s include/Makefile.am. One tree serves every
# core type and double size: nothing in it depends on them.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 SRCDIR DEST" >&2
  exit 2
fi
src=$(cd "$1" && pwd)
mkdir -p "$(dirname "$2")"
dest=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
gcc=$src/gcc
v3=$gcc/libstdc++-v3
cfg=$v3/config
new=$dest.new

rm -rf "$new"
mkdir -p "$new/bits"
cp -R "$v3/include/std/." "$v3/include/c_global/." "$new/"
for d in backward bits debug ext tr1 tr2 experimental pstl; do
  cp -R "$v3/include/$d" "$new/"
done
rm -f "$new/bits/c++config"
(cd "$v3/libsupc++" &&
  cp compare cxxabi.h exception initializer_list new typeinfo "$new/" &&
  cp atomic_lockfree_defines.h cxxabi_forced.h cxxabi_init_exception.h \
    exception.h exception_defines.h exception_ptr.h hash_bytes.h \
    nested_exception.h "$new/bits/")

# The configuration headers (configure's links).
cp "$cfg/os/newlib/os_defines.h" "$cfg/os/newlib/ctype_base.h" \
  "$cfg/os/newlib/ctype_inline.h" "$cfg/os/generic/error_constants.h" \
  "$cfg/cpu/generic/cpu_defines.h" "$cfg/cpu/generic/atomic_word.h" \
  "$cfg/cpu/generic/cxxabi_tweaks.h" \
  "$cfg/locale/generic/messages_members.h" \
  "$cfg/locale/generic/time_members.h" "$new/bits/"
cp "$cfg/cpu/generic/opt/bits/opt_random.h" "$new/bits/"
cp "$cfg/allocator/new_allocator_base.h" "$new/bits/c++allocator.h"
cp "$cfg/io/c_io_stdio.h" "$new/bits/c++io.h"
cp "$cfg/io/basic_file_stdio.h" "$new/bits/basic_file.h"
cp "$cfg/locale/generic/c_locale.h" "$new/bits/c++locale.h"

# gthreads: the single-thread model.
uppercase='[ABCDEFGHIJKLMNOPQRSTUVWXYZ_]'
sed -e '/^#pragma/b' \
  -e "/^#/s/\\($uppercase$uppercase*\\)/_GLIBCXX_\\1/g" \
  -e 's/_GLIBCXX_SUPPORTS_WEAK/__GXX_WEAK__/g' \
  -e 's/_GLIBCXX___MINGW32_GLIBCXX___/__MINGW32__/g' \
  -e 's,^#include "\(.*\)",#include <bits/\1>,g' \
  <"$gcc/libgcc/gthr.h" >"$new/bits/gthr.h"
sed -e 's/\(UNUSED\)/_GLIBCXX_\1/g' \
  -e "s/\\(GCC$uppercase*_H\\)/_GLIBCXX_\\1/g" \
  <"$gcc/libgcc/gthr-single.h" >"$new/bits/gthr-single.h"
sed -e 's/\(UNUSED\)/_GLIBCXX_\1/g' \
  -e "s/\\(GCC$uppercase*_H\\)/_GLIBCXX_\\1/g" \
  -e 's/SUPPORTS_WEAK/__GXX_WEAK__/g' \
  -e "s/\\($uppercase*USE_WEAK\\)/_GLIBCXX_\\1/g" \
  -e 's,^#include "\(.*\)",#include <bits/\1>,g' \
  <"$gcc/libgcc/gthr-single.h" >"$new/bits/gthr-default.h"

# c++config.h. Not set: no inline namespace version, no dual ABI (there is
# no older library to stay compatible with), the new string and list ABI,
# no __float128, and no extern templates: the library holds no explicit
# instantiations, so every template is instantiated where it is used.
date=$(cat "$gcc/gcc/DATESTAMP")
release=$(sed 's/^\([0-9]*\).*$/\1/' "$gcc/gcc/BASE-VER")
{
  sed -e "s,define __GLIBCXX__,define __GLIBCXX__ $date," \
    -e "s,define _GLIBCXX_RELEASE,define _GLIBCXX_RELEASE $release," \
    -e "s,define _GLIBCXX_INLINE_VERSION, define _GLIBCXX_INLINE_VERSION 0," \
    -e "s,define _GLIBCXX_HAVE_ATTRIBUTE_VISIBILITY, define _GLIBCXX_HAVE_ATTRIBUTE_VISIBILITY 1," \
    -e "s,define _GLIBCXX_EXTERN_TEMPLATE$, define _GLIBCXX_EXTERN_TEMPLATE 0," \
    -e "s,define _GLIBCXX_USE_DUAL_ABI, define _GLIBCXX_USE_DUAL_ABI 0," \
    -e "s,define _GLIBCXX_USE_CXX11_ABI, define _GLIBCXX_USE_CXX11_ABI 1," \
    -e "s,define _GLIBCXX_USE_ALLOCATOR_NEW, define _GLIBCXX_USE_ALLOCATOR_NEW 1," \
    -e "s,define _GLIBCXX_USE_FLOAT128,undef _GLIBCXX_USE_FLOAT128," \
    <"$v3/include/bits/c++config"
  sed -e 's/HAVE_/_GLIBCXX_HAVE_/g' \
    -e 's/PACKAGE/_GLIBCXX_PACKAGE/g' \
    -e 's/VERSION/_GLIBCXX_VERSION/g' \
    -e 's/WORDS_/_GLIBCXX_WORDS_/g' \
    -e 's/STDC_HEADERS/_GLIBCXX_STDC_HEADERS/g' \
    <"$src/support/config.h"
  echo ""
  echo "#endif // _GLIBCXX_CXX_CONFIG_H"
} >"$new/bits/c++config.h"

rm -rf "$dest"
mv "$new" "$dest"
