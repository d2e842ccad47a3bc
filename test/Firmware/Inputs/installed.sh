#!/bin/sh
# Uses an installed (moved) toolchain tree $1, working in the new directory
# $2; prints what the install test checks.
set -e
tree=$1
work=$2
mkdir -p "$work"
cd "$work"
echo "tree: $(ls "$tree" | tr '\n' ' ')"

# Every library the tools load lies in the tree or the system.
bad=$(for f in "$tree"/bin/*; do
  [ -f "$f" ] && [ -x "$f" ] && ldd "$f" 2>/dev/null || true
done | awk -v t="$tree" '$2 == "=>" && ($3 == "not" || ($3 !~ "^" t && $3 !~ "^/(usr/)?lib")) { print }')
if [ -z "$bad" ]; then echo "libraries: all in the tree"; else echo "libraries: $bad"; fi

# The example with its makefile, for a device (HEX) and for rl78-sim.
cp -r "$tree/share/rl78/examples/traffic" traffic
make -s -C traffic TOOLCHAIN="$tree" all >/dev/null
sed -n '1p;$p' traffic/traffic.hex | sed 's/^/example hex: /'
"$tree/bin/llvm-size" -A traffic/traffic.elf | awk '$1 == ".vectors" { print "example size: .vectors", $2 }'
"$tree/bin/rl78-sim" traffic/traffic-sim.elf | sed 's/^/example sim: /'

# A C program using stdio and malloc, for rl78-sim and, with a board's
# _write, into HEX for a device.
cat > hello.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#ifdef BOARD
int _write(int fd, const void *buf, size_t len) {
  (void)fd;
  for (size_t i = 0; i < len; ++i)
    *(volatile unsigned char *)0xFFF00 = ((const unsigned char *)buf)[i];
  return (int)len;
}
#endif
int main(void) {
  char *p = malloc(32);
  snprintf(p, 32, "%s %d %ld", "stdio", 42, 123456789L);
  puts(p);
  free(p);
  return 0;
}
C
"$tree/bin/clang" -Os hello.c -o hello.elf
"$tree/bin/rl78-sim" hello.elf | sed 's/^/stdio sim: /'
"$tree/bin/clang" -Os -mnano -mflash-size=64K -mram-size=4K -DBOARD hello.c \
  -o hello-dev.elf
"$tree/bin/llvm-objcopy" -O ihex hello-dev.elf hello-dev.hex
sed -n '$p' hello-dev.hex | sed 's/^/stdio hex: /'

# A two-file CMake project with the toolchain file, run on rl78-sim.
mkdir -p proj
cat > proj/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.13)
project(two C)
add_executable(two main.c add.c)
rl78_add_hex(two)
CMAKE
cat > proj/main.c <<'C'
int add(int a, int b);
int main(void) { return add(13, 8); }
C
cat > proj/add.c <<'C'
int add(int a, int b) { return a + b; }
C
cmake -DCMAKE_TOOLCHAIN_FILE="$tree/share/cmake/rl78-toolchain.cmake" \
  -S proj -B proj/build 2>&1 | grep -E "Configuring done|Error" | sed 's/^-- /cmake: /'
cmake --build proj/build 2>&1 | grep -E "Writing|rror" | sed 's/^.*Writing/cmake: Writing/'
sed -n '$p' proj/build/two.hex | sed 's/^/cmake hex: /'
set +e
"$tree/bin/rl78-sim" proj/build/two.elf
echo "cmake run: $?"
set -e
echo "sysroot: $(ls "$tree/lib/rl78/RL78_S3" | grep -v 64bit | tr '\n' ' ' | sed 's/ $//')"
