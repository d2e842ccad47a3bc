// clang++ for RL78: libstdc++'s headers first on the include path, then
// clang's, then the C library's; libstdc++ linked before the C library;
// -nostdinc++, -nostdlibinc, -nostdinc, -nostdlib++, -nodefaultlibs and
// -nostdlib respected. C++ exceptions are off by default and cannot be
// turned on; RTTI is off unless -frtti.
// REQUIRES: clang
// RUN: clang --driver-mode=g++ --target=rl78 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefixes=INC,LINK
// INC:      "-cc1"
// INC-SAME: "-internal-isystem" "[[ROOT:[^"]*]]/lib/rl78/include/c++/12" "-internal-isystem" "{{[^"]*}}/lib/clang/16/include" "-internal-isystem" "[[ROOT]]/lib/rl78/include"
// LINK:      ld.lld"
// LINK-SAME: "{{[^"]*}}/RL78_S3/crt0.o" "{{[^"]*}}.o" "--start-group" "-lstdc++" "{{[^"]*}}/RL78_S3/librl78rt.a" "{{[^"]*}}/RL78_S3/libclang_rt.builtins.a" "-lc" "-lm" "-lrl78sim" "--end-group"

// The core's and the double size's directory holds the archive.
// RUN: clang --driver-mode=g++ --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -mnano -### %s 2>&1 | FileCheck %s --check-prefix=S1
// S1: "-L{{[^"]*}}/RL78_S1/64bit-doubles" {{.*}}"--start-group" "-lstdc++" {{.*}}"-lc_nano" "-lm"

// RUN: clang --driver-mode=g++ --target=rl78 --sysroot=/opt/board -### -c %s 2>&1 | FileCheck %s --check-prefix=SYSROOT
// SYSROOT: "-internal-isystem" "/opt/board/include/c++/12" "-internal-isystem" "{{[^"]*}}/lib/clang/16/include" "-internal-isystem" "/opt/board/include"

// RUN: clang --driver-mode=g++ --target=rl78 -nostdinc++ -### -c %s 2>&1 | FileCheck %s --check-prefix=NOSTDINCXX
// NOSTDINCXX-NOT: include/c++
// NOSTDINCXX:     "-internal-isystem" "{{[^"]*}}/lib/rl78/include"
// NOSTDINCXX-NOT: include/c++
// RUN: clang --driver-mode=g++ --target=rl78 -nostdlibinc -### -c %s 2>&1 | FileCheck %s --check-prefix=NOSTDLIBINC
// RUN: clang --driver-mode=g++ --target=rl78 -nostdinc -### -c %s 2>&1 | FileCheck %s --check-prefix=NOSTDLIBINC
// NOSTDLIBINC-NOT: lib/rl78/include

// libstdc++ is the only C++ library.
// RUN: clang --driver-mode=g++ --target=rl78 -stdlib=libstdc++ -### -c %s 2>&1 | FileCheck %s --check-prefix=INC
// RUN: not clang --driver-mode=g++ --target=rl78 -stdlib=libc++ -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=LIBCXX
// LIBCXX: error: unsupported option '-stdlib=libc++' for target 'rl78{{[^']*}}'

// C compiles and links see nothing of C++.
// RUN: clang --target=rl78 -### %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=CLINK
// RUN: clang --target=rl78 -### -x c %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=CLINK
// CLINK-NOT: -lstdc++
// RUN: clang --target=rl78 -### -x c -c %s 2>&1 | FileCheck %s --check-prefix=CINC
// CINC-NOT: include/c++

// RUN: clang --driver-mode=g++ --target=rl78 -nostdlib++ -### %s 2>&1 | FileCheck %s --check-prefix=NOSTDLIBXX
// NOSTDLIBXX: "--start-group" "{{[^"]*}}librl78rt.a" "{{[^"]*}}libclang_rt.builtins.a" "-lc" "-lm" "-lrl78sim" "--end-group"
// NOSTDLIBXX-NOT: -lstdc++
// RUN: clang --driver-mode=g++ --target=rl78 -nodefaultlibs -### %s 2>&1 | FileCheck %s --check-prefix=NOLIBS
// RUN: clang --driver-mode=g++ --target=rl78 -nostdlib -### %s 2>&1 | FileCheck %s --check-prefix=NOLIBS
// NOLIBS:     ld.lld"
// NOLIBS-NOT: -lstdc++
// NOLIBS-NOT: "-lc"

// Exceptions and RTTI are off by default, as with -fno-exceptions -fno-rtti.
// RUN: clang --driver-mode=g++ --target=rl78 -### -c %s 2>&1 | FileCheck %s --check-prefix=DEFAULT
// RUN: clang --driver-mode=g++ --target=rl78 -fno-exceptions -### -c %s 2>&1 | FileCheck %s --check-prefix=DEFAULT
// RUN: clang --driver-mode=g++ --target=rl78 -fexceptions -fno-exceptions -### -c %s 2>&1 | FileCheck %s --check-prefix=DEFAULT
// RUN: clang --driver-mode=g++ --target=rl78 -fcxx-exceptions -fno-cxx-exceptions -### -c %s 2>&1 | FileCheck %s --check-prefix=DEFAULT
// DEFAULT:     "-cc1"
// DEFAULT-NOT: "-fcxx-exceptions"
// DEFAULT-NOT: "-fexceptions"
// DEFAULT-SAME: "-fno-rtti"
// DEFAULT-NOT: "-fcxx-exceptions"
// DEFAULT-NOT: "-fexceptions"
// RUN: clang --driver-mode=g++ --target=rl78 -frtti -### -c %s 2>&1 | FileCheck %s --check-prefix=FRTTI
// RUN: clang --driver-mode=g++ --target=rl78 -fno-rtti -frtti -### -c %s 2>&1 | FileCheck %s --check-prefix=FRTTI
// FRTTI:     "-cc1"
// FRTTI-NOT: "-fno-rtti"
// RUN: clang --driver-mode=g++ --target=rl78 -frtti -fno-rtti -### -c %s 2>&1 | FileCheck %s --check-prefix=DEFAULT
// RUN: not clang --driver-mode=g++ --target=rl78 -fsyntax-only -DCAST %s 2>&1 | FileCheck %s --check-prefix=CAST
// CAST: error: use of dynamic_cast requires -frtti

// Whatever turns exceptions on is an error, in C++ and in C.
// RUN: not clang --driver-mode=g++ --target=rl78 -fexceptions -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EH -DOPT=-fexceptions
// RUN: not clang --driver-mode=g++ --target=rl78 -fcxx-exceptions -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EH -DOPT=-fcxx-exceptions
// RUN: not clang --driver-mode=g++ --target=rl78 -fno-exceptions -fexceptions -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EH -DOPT=-fexceptions
// RUN: not clang --driver-mode=g++ --target=rl78 -fno-exceptions -fcxx-exceptions -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EH -DOPT=-fcxx-exceptions
// RUN: not clang --target=rl78 -fexceptions -x c -c %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EH -DOPT=-fexceptions
// EH: error: unsupported option '[[OPT]]' for target 'rl78{{[^']*}}'

// A compiled object: no exception tables, no typeinfo, a guarded static, a
// pure virtual function's vtable slot; with -frtti the polymorphic class's
// typeinfo.
// RUN: clang --driver-mode=g++ --target=rl78 -Os -c %s -o %t.o
// RUN: llvm-readelf -S -s %t.o | FileCheck %s --check-prefix=OBJ
// OBJ-NOT: .eh_frame
// OBJ-NOT: .gcc_except_table
// OBJ-NOT: __ZTI
// OBJ-DAG: ___cxa_guard_acquire
// OBJ-DAG: ___cxa_pure_virtual
// OBJ-NOT: __gxx_personality
// OBJ-NOT: __ZTI
// RUN: clang --driver-mode=g++ --target=rl78 -Os -frtti -c %s -o %t-rtti.o
// RUN: llvm-readelf -s %t-rtti.o | FileCheck %s --check-prefix=RTTI-OBJ
// RTTI-OBJ: __ZTI5Shape

struct Shape {
  virtual ~Shape();
  virtual int area() const = 0;
};
Shape::~Shape() {}
int make();
int cached() {
  static int value = make();
  return value;
}
#ifdef CAST
struct Square : Shape {};
Square *cast(Shape *s) { return dynamic_cast<Square *>(s); }
#endif
int main() { return cached(); }
