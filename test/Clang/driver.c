// The bare-metal driver: compile and link lines, the run-time files of the
// chosen core type and double size, -T, -nostdlib, -nostartfiles,
// -nodefaultlibs, --sysroot, the -print-* queries, and clang's usual
// diagnostics for options the target does not support.
// REQUIRES: clang
// RUN: clang --target=rl78 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefixes=CC1,LINK
// CC1: "-cc1" "-triple" "rl78{{[^"]*}}"
// CC1-SAME: "-target-cpu" "RL78_S3"
// LINK: "{{[^"]*}}ld.lld" "-Bstatic" {{.*}}"-L[[ROOT:.*]]/lib/rl78/RL78_S3"
// LINK-SAME: "-u" "_exit"
// LINK-SAME: "-T" "[[ROOT]]/lib/rl78/rl78-sim.ld" "[[ROOT]]/lib/rl78/RL78_S3/crt0.o" "{{[^"]*}}.o" "--start-group" "[[ROOT]]/lib/rl78/RL78_S3/librl78rt.a" "[[ROOT]]/lib/rl78/RL78_S3/libclang_rt.builtins.a" "-lc" "-lm" "-lrl78sim" "--end-group" "-o" "{{[^"]*}}.elf"

// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -mfar-code -### %s 2>&1 | FileCheck %s --check-prefix=S1-D64
// S1-D64: "-target-cpu" "RL78_S1" {{.*}}"-target-feature" "+64bit-doubles" "-target-feature" "+far-code"
// S1-D64: ld.lld" {{.*}}"{{[^"]*}}/RL78_S1/64bit-doubles/crt0.o" {{.*}}"{{[^"]*}}/RL78_S1/64bit-doubles/librl78rt.a"

// RUN: clang --target=rl78 -nostdlib -### %s 2>&1 | FileCheck %s --check-prefix=NOSTDLIB
// NOSTDLIB: ld.lld"
// NOSTDLIB-NOT: crt0.o
// NOSTDLIB-NOT: librl78rt.a
// NOSTDLIB-NOT: -lhostio
// NOSTDLIB-NOT: "-lc"
// RUN: clang --target=rl78 -nostartfiles -### %s 2>&1 | FileCheck %s --check-prefix=NOSTARTFILES
// NOSTARTFILES: ld.lld"
// NOSTARTFILES-NOT: crt0.o
// NOSTARTFILES: "--start-group" "{{[^"]*}}librl78rt.a" "{{[^"]*}}libclang_rt.builtins.a" "-lc" "-lm" "-lrl78sim" "--end-group"
// RUN: clang --target=rl78 -nodefaultlibs -### %s 2>&1 | FileCheck %s --check-prefix=NODEFAULTLIBS
// NODEFAULTLIBS: crt0.o"
// NODEFAULTLIBS-NOT: librl78rt.a
// NODEFAULTLIBS-NOT: "-lc"

// The C library: newlib by default, newlib-nano with -mnano (the last of
// -mnano and -mno-nano counts; a compile alone does not warn about them);
// -nolibc links the runtime with the simulator's putchar and exit instead.
// RUN: clang --target=rl78 -mnano -### %s 2>&1 | FileCheck %s --check-prefix=NANO
// NANO: "--start-group" "{{[^"]*}}librl78rt.a" "{{[^"]*}}libclang_rt.builtins.a" "-lc_nano" "-lm" "-lrl78sim" "--end-group"
// RUN: clang --target=rl78 -mnano -mno-nano -### %s 2>&1 | FileCheck %s --check-prefix=NONANO
// NONANO: "-lc" "-lm" "-lrl78sim"
// RUN: clang --target=rl78 -mnano -c -### %s 2>&1 | FileCheck %s --check-prefix=NANO-COMPILE
// NANO-COMPILE-NOT: warning:
// NANO-COMPILE-NOT: -mnano
// RUN: clang --target=rl78 -nolibc -### %s 2>&1 | FileCheck %s --check-prefix=NOLIBC
// NOLIBC: "--start-group" "{{[^"]*}}librl78rt.a" "{{[^"]*}}libclang_rt.builtins.a" "-lhostio" "--end-group"
// NOLIBC-NOT: "-lc"
// RUN: clang --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -### %s 2>&1 | FileCheck %s --check-prefix=LIBS-D64
// LIBS-D64: "-L{{[^"]*}}/RL78_S1/64bit-doubles" {{.*}}"{{[^"]*}}/RL78_S1/64bit-doubles/libclang_rt.builtins.a" "-lc"

// newlib's headers are on the default include path; -nostdinc and
// -nostdlibinc take them away, -ffreestanding does not (as in clang).
// RUN: clang --target=rl78 -### -c %s 2>&1 | FileCheck %s --check-prefix=INC
// RUN: clang --target=rl78 -ffreestanding -### -c %s 2>&1 | FileCheck %s --check-prefix=INC
// INC: "-internal-isystem" "{{[^"]*}}/lib/rl78/include"
// RUN: clang --target=rl78 -nostdinc -### -c %s 2>&1 | FileCheck %s --check-prefix=NOINC
// RUN: clang --target=rl78 -nostdlibinc -### -c %s 2>&1 | FileCheck %s --check-prefix=NOINC
// NOINC-NOT: lib/rl78/include

// A script of the user's replaces the default one.
// RUN: clang --target=rl78 -T board.ld -Wl,--gc-sections -### %s 2>&1 | FileCheck %s --check-prefix=SCRIPT
// SCRIPT: ld.lld" "-Bstatic" {{.*}}"-T" "board.ld"
// SCRIPT-NOT: rl78-sim.ld
// SCRIPT-SAME: "--gc-sections"

// RUN: clang --target=rl78 --sysroot=/opt/board -### %s 2>&1 | FileCheck %s --check-prefix=SYSROOT
// SYSROOT: "-internal-isystem" "/opt/board/include"
// SYSROOT: "-T" "/opt/board/rl78-sim.ld" "/opt/board/RL78_S3/crt0.o"

// Globals are held in registers across loops (LICM's promotion) only in
// loops of at most 64 memory accesses, unless the command line sets the
// limit.
// RUN: clang --target=rl78 -Os -c -### %s 2>&1 | FileCheck %s --check-prefix=LICM
// LICM: "-cc1" {{.*}}"-mllvm" "-licm-mssa-max-acc-promotion=64"
// RUN: clang --target=rl78 -Os -mllvm -licm-mssa-max-acc-promotion=250 -c -### %s 2>&1 | FileCheck %s --check-prefix=LICM-USER
// LICM-USER: "-cc1"
// LICM-USER-NOT: promotion=64
// LICM-USER: "-mllvm" "-licm-mssa-max-acc-promotion=250"
// LICM-USER-NOT: promotion=64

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
