/* _sbrk for rl78-sim: the heap grows from the end of .bss (__stack_limit of
   rl78-sim.ld, where the stack's room ends) towards the stack. A request
   that would leave less than RL78_STACK_RESERVE bytes between the new break
   and the stack pointer fails with ENOMEM, so malloc returns NULL before
   the heap reaches the stack. */
#include <errno.h>
#include <stddef.h>

#ifndef RL78_STACK_RESERVE
#define RL78_STACK_RESERVE 512
#endif

/* The linker script's symbol, not a C name: no leading underscore added. */
extern char stack_limit[] __asm__("__stack_limit");

static char *heap_end;

void *_sbrk(ptrdiff_t incr) {
  char here;
  char *prev;
  if (heap_end == NULL)
    heap_end = stack_limit;
  prev = heap_end;
  /* Unsigned arithmetic: the room below the stack and the request are both
     below 64 KiB, and neither may wrap around (a decrement is negated
     unsigned: -PTRDIFF_MIN does not fit an int). */
  unsigned room = (unsigned)(&here - heap_end);
  if (&here < heap_end || room < RL78_STACK_RESERVE ||
      (incr > 0 && (unsigned)incr > room - RL78_STACK_RESERVE) ||
      (incr < 0 && 0u - (unsigned)incr > (unsigned)(heap_end - stack_limit))) {
    errno = ENOMEM;
    return (void *)-1;
  }
  heap_end += incr;
  return prev;
}
