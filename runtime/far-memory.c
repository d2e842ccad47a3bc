/* Block copies and fills of far memory: the code generator calls these for
   memcpy, memmove and memset when a pointer is __far (near pointers reach
   memcpy, memmove and memset). Compiled with -fno-builtin, so that the
   loops stay loops. Far pointer arithmetic carries into the segment, so a
   block may cross a 64 KiB boundary. */

void __memcpy_far(char __far *dst, const char __far *src, unsigned n) {
  while (n--)
    *dst++ = *src++;
}

void __memmove_far(char __far *dst, const char __far *src, unsigned n) {
  if ((unsigned long)dst <= (unsigned long)src) {
    while (n--)
      *dst++ = *src++;
  } else {
    dst += n;
    src += n;
    while (n--)
      *--dst = *--src;
  }
}

void __memset_far(char __far *dst, int value, unsigned n) {
  while (n--)
    *dst++ = (char)value;
}
