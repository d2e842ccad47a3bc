/* The handle of the program for __cxa_atexit, with which the compiler
   registers the destructors of global objects. A program is one module:
   the handle only has to exist (a GNU toolchain puts it into crtbegin.o).  */
void *__dso_handle = &__dso_handle;
