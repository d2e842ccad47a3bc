/* libstdc++'s configuration for RL78 with newlib, in the form of the
   config.h that libstdc++'s configure writes: make-headers.sh appends it to
   bits/c++config.h with the same renaming as libstdc++'s own build, which
   gives the names of available headers and functions the library's prefix.

   The target is a single-threaded microcontroller without an operating
   system: no threads (gthreads are the single-thread ones), no atomics
   library, no locales beyond "C", no files, no wide characters, no TLS.
   What newlib provides is declared available: the C99 parts of <stdlib.h>,
   <stdio.h>, <math.h>, <ctype.h>, <stdint.h> and <inttypes.h>.  Not
   memalign: newlib's (and newlib-nano's) returns blocks that overlap others
   on RL78, so the aligned forms of operator new take a larger block from
   malloc and align within it, as libsupc++ does for C libraries without an
   aligned allocation function.  int and size_t are 16 bits wide.  */

/* A hosted implementation (the full header set over newlib).  */
#define _GLIBCXX_HOSTED 1

/* Headers newlib provides.  */
#define HAVE_STDINT_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRING_H 1
#define HAVE_STRINGS_H 1
#define HAVE_UNISTD_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_STDALIGN_H 1
#define HAVE_STDBOOL_H 1
#define HAVE_LOCALE_H 1
#define HAVE_FLOAT_H 1
#define STDC_HEADERS 1

/* The C99 library parts the C++ headers bring into namespace std.  */
#define _GLIBCXX_USE_C99 1
#define _GLIBCXX98_USE_C99_MATH 1
#define _GLIBCXX11_USE_C99_MATH 1
#define _GLIBCXX98_USE_C99_STDLIB 1
#define _GLIBCXX11_USE_C99_STDLIB 1
#define _GLIBCXX98_USE_C99_STDIO 1
#define _GLIBCXX11_USE_C99_STDIO 1
#define _GLIBCXX_USE_C99_CTYPE_TR1 1
#define _GLIBCXX_USE_C99_STDINT_TR1 1
#define _GLIBCXX_USE_C99_INTTYPES_TR1 1
#define _GLIBCXX_USE_C99_MATH_TR1 1
#define _GLIBCXX_USE_LONG_LONG 1

/* The types of the target.  */
#define _GLIBCXX_SIZE_T_IS_UINT 1
#define _GLIBCXX_PTRDIFF_T_IS_INT 1

/* <stdio.h>'s constants, as newlib defines them.  */
#define _GLIBCXX_STDIO_EOF -1
#define _GLIBCXX_STDIO_SEEK_CUR 1
#define _GLIBCXX_STDIO_SEEK_END 2
