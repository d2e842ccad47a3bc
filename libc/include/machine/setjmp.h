/* jmp_buf of RL78 (the layout is that of setjmp.s in the C library's
   sources): the stack pointer at the call of setjmp, the four bytes of the
   return address, HL (the frame pointer of functions with alloca), ES and CS.
   Every other register is the caller's to save across a call. */

_BEGIN_STD_C

#define _JBLEN 6
#define _JBTYPE unsigned short

typedef _JBTYPE jmp_buf[_JBLEN];

_END_STD_C
