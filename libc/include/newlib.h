/* newlib's configuration for RL78: 16-bit int and pointers, 32-bit double
   unless -m64bit-doubles, a few KiB of RAM, one thread.

   The full library and newlib-nano share these headers, so everything that
   changes a type or a structure the user sees (struct _reent, FILE) is set
   here for both. What only changes how the library is built (the nano
   printf and scanf, the nano malloc, the lite exit) is set by the
   makefiles on the command line of the library's own compiles. */
#ifndef __NEWLIB_H__
#define __NEWLIB_H__ 1

#include <_newlib_version.h>

/* printf and scanf of the full library: %lld, %hhd, %zu, %ju, %tu, %a.
   newlib-nano leaves out long long and the C99 formats whatever this says. */
#define _WANT_IO_C99_FORMATS 1
#define _WANT_IO_LONG_LONG 1

/* atexit's table is a global, not part of struct _reent. */
#define _REENT_GLOBAL_ATEXIT 1

/* Only the "C" locale's single-byte characters. */
#define _MB_LEN_MAX 1

/* long double is double (32 bits, or 64 with -m64bit-doubles). */
#define _HAVE_LONG_DOUBLE 1
#define _LDBL_EQ_DBL 1

#endif /* !__NEWLIB_H__ */
