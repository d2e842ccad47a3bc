/* Included (-include) into the compiles of newlib's vfscanf.c only.

   vfscanf allocates the 6-byte record of its %m conversions with alloca the
   first time it meets one; llc runs out of memory selecting a dynamic
   alloca in a function that also makes calls (reported to the code
   generator's developers). Until that is fixed the record lives in static
   storage: scanf does not call itself, so one record per program does. */
#define __builtin_alloca(size) __rl78_vfscanf_record(size)

static inline void *__rl78_vfscanf_record(unsigned size) {
  static long record[4];
  (void)size;
  return record;
}
