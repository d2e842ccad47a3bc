/* newlib's _dtoa_r (compiled as __rl78_dtoa_r), the digit generator of
   printf's %e, %f and %g and of ecvt/fcvt.

   For a fixed number of digits (modes 2 to 5) dtoa first tries to get them
   with floating-point arithmetic and an error bound made for a 53-bit
   double. With RL78's 32-bit double that bound does not hold: 3.4028234e38
   printed with %.3e came out as 0.000e+37. Modes 6 to 9 are the same modes
   without that shortcut (exact big-integer arithmetic throughout), so with
   a 32-bit double the modes are passed on as those. */
#include <reent.h>

char *__rl78_dtoa_r(struct _reent *ptr, double d, int mode, int ndigits,
                    int *decpt, int *sign, char **rve);

char *_dtoa_r(struct _reent *ptr, double d, int mode, int ndigits, int *decpt,
              int *sign, char **rve) {
#if __SIZEOF_DOUBLE__ == 4
  if (mode >= 2 && mode <= 5)
    mode += 4;
#endif
  return __rl78_dtoa_r(ptr, d, mode, ndigits, decpt, sign, rve);
}
