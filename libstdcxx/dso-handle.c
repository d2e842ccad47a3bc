/* The handle of the program for __cxa_atexit, with which the compiler
   registers the destructors of objects with static storage duration. A
   program is one module: the handle only has to exist (a GNU toolchain
   puts it into crtbegin.o).

   Every program that registers such a destructor refers to the handle, so
   this is also where such a program asks for the C library's exit
   functions: newlib-nano's exit runs registered functions only when
   __register_exitproc is linked, which __cxa_atexit refers to weakly (its
   "lite exit", for programs that register none). */
void *__dso_handle = &__dso_handle;

int __register_exitproc(int, void (*)(void), void *, void *);
__attribute__((used)) static int (*const __rl78_keep_exitprocs)(
    int, void (*)(void), void *, void *) = __register_exitproc;
