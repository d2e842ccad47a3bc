/* Floating-point formats of RL78 for newlib, and the few target settings
   that newlib's <sys/config.h> takes from here.

   Little-endian IEEE binary32 float; double is binary32 too unless
   -m64bit-doubles (__RL78_64BIT_DOUBLES__) makes it binary64. */
#ifndef __IEEE_BIG_ENDIAN
#ifndef __IEEE_LITTLE_ENDIAN

#define __IEEE_LITTLE_ENDIAN

#if __SIZEOF_DOUBLE__ == 4
#define _DOUBLE_IS_32BITS
#endif

#if __SIZEOF_INT__ == 2
/* int is 16 bits: bit-fields of 32 bits are long, and a pointer fits in a
   short. */
#define __SMALL_BITFIELDS
#define _POINTER_INT short
#endif

/* stdio's buffers come out of a heap of a few KiB. */
#define __BUFSIZ__ 256

/* The traditional libm: its float functions do not rely on a binary64
   double, which RL78 has only with -m64bit-doubles. */
#ifndef __OBSOLETE_MATH_DEFAULT
#define __OBSOLETE_MATH_DEFAULT 1
#endif
#ifndef __OBSOLETE_MATH
#define __OBSOLETE_MATH __OBSOLETE_MATH_DEFAULT
#endif

#endif /* not __IEEE_LITTLE_ENDIAN */
#endif /* not __IEEE_BIG_ENDIAN */
