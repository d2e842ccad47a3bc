// The bare-metal driver: compile and link lines, the run-time files of the
// chosen core type and double size, -T, -nostdlib, -nostartfiles,
// -nodefaultlibs, --sysroot, the -print-* queries, and clang's usual
// diagnostics for options the target does not support.
// REQUIRES: clang
// RUN: clang --target=rl78 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefixes=CC1,LINK
// CC1: "-cc1" "-triple" "rl78{{[^"]*}}"
// CC1-SAME: "-target-cpu" "RL78_S3"
// LINK: "{{[^"]*}}ld.lld" "-Bstatic" {{.*}}"-L[[ROOT:.*]]/lib/rl78/RL78_S3"
// LINK-SAME: "-T" "[[ROOT]]/lib/rl78/rl78-sim.ld" "[[ROOT]]/lib/rl78/RL78_S3/crt0.o" "{{[^"]*}}.o" "--start-group" "[[ROOT]]/lib/rl78/RL78_S3/librl78rt.a" "-lhostio" "--end-group" "-o" "{{[^"]*}}.elf"

// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -mfar-code -### %s 2>&1 | FileCheck %s --check-prefix=S1-D64
// S1-D64: "-target-cpu" "RL78_S1" {{.*}}"-target-feature" "+64bit-doubles" "-target-feature" "+far-code"
// S1-D64: ld.lld" {{.*}}"{{[^"]*}}/RL78_S1/64bit-doubles/crt0.o" {{.*}}"{{[^"]*}}/RL78_S1/64bit-doubles/librl78rt.a"

// RUN: clang --target=rl78 -nostdlib -### %s 2>&1 | FileCheck %s --check-prefix=NOSTDLIB
// NOSTDLIB: ld.lld"
// NOSTDLIB-NOT: crt0.o
// NOSTDLIB-NOT: librl78rt.a
// NOSTDLIB-NOT: -lhostio
// RUN: clang --target=rl78 -nostartfiles -### %s 2>&1 | FileCheck %s --check-prefix=NOSTARTFILES
// NOSTARTFILES: ld.lld"
// NOSTARTFILES-NOT: crt0.o
// NOSTARTFILES: "--start-group" "{{[^"]*}}librl78rt.a" "-lhostio" "--end-group"
// RUN: clang --target=rl78 -nodefaultlibs -### %s 2>&1 | FileCheck %s --check-prefix=NODEFAULTLIBS
// NODEFAULTLIBS: crt0.o"
// NODEFAULTLIBS-NOT: librl78rt.a

// A script of the user's replaces the default one.
// RUN: clang --target=rl78 -T board.ld -Wl,--gc-sections -### %s 2>&1 | FileCheck %s --check-prefix=SCRIPT
// SCRIPT: ld.lld" "-Bstatic" {{.*}}"-T" "board.ld"
// SCRIPT-NOT: rl78-sim.ld
// SCRIPT-SAME: "--gc-sections"

// RUN: clang --target=rl78 --sysroot=/opt/board -### %s 2>&1 | FileCheck %s --check-prefix=SYSROOT
// SYSROOT: "-internal-isystem" "/opt/board/include"
// SYSROOT: "-T" "/opt/board/rl78-sim.ld" "/opt/board/RL78_S3/crt0.o"

// Compiling only: no link line.
// RUN: clang --target=rl78 -c -### %s 2>&1 | FileCheck %s --check-prefix=COMPILE
// COMPILE: "-cc1"
// COMPILE-NOT: ld.lld

// RUN: clang --target=rl78 -mcpu=RL78_S2 -print-libgcc-file-name | FileCheck %s --check-prefix=LIBGCC
// LIBGCC: {{.*}}/lib/rl78/RL78_S2/librl78rt.a
// RUN: clang --target=rl78 -print-file-name=crt0.o | FileCheck %s --check-prefix=CRT0
// CRT0: {{.*}}/lib/rl78/RL78_S3/crt0.o
// RUN: clang --target=rl78 -print-prog-name=ld.lld | FileCheck %s --check-prefix=LD
// LD: {{.*}}/ld.lld
// RUN: clang --target=rl78 -print-target-triple | FileCheck %s --check-prefix=TRIPLE
// TRIPLE: rl78
// RUN: clang --target=rl78 -print-search-dirs | FileCheck %s --check-prefix=DIRS
// DIRS: libraries: ={{.*}}/lib/rl78/RL78_S3

// RUN: not clang --target=rl78 -fsanitize=address -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=SANITIZE
// SANITIZE: error: unsupported option '-fsanitize=address' for target 'rl78{{[^']*}}'
// RUN: clang --target=rl78 -mthumb -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=UNUSED
// UNUSED: warning: argument unused during compilation: '-mthumb'
// RUN: not clang --target=rl78 -mno-such-option -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=UNKNOWN
// UNKNOWN: error: unknown argument: '-mno-such-option'

int main(void) { return 0; }
