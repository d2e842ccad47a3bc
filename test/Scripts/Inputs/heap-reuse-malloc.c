// A faulty allocator for fuzz-heap.py's own test: bump allocation from
// sbrk, where a freed block is handed out again for any request, however
// large, so that blocks overlap.
#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

static char *last_freed;

static size_t *head(void *p) { return (size_t *)p - 1; }

void *malloc(size_t n) {
  if (last_freed) {
    char *p = last_freed;
    last_freed = NULL;
    *head(p) = n;
    return p;
  }
  char *p = sbrk((n + 3) & ~(size_t)1);
  if (p == (char *)-1) {
    errno = ENOMEM;
    return NULL;
  }
  p = (char *)(((uintptr_t)p + 3) & ~(uintptr_t)1);
  *head(p) = n;
  return p;
}

void free(void *p) {
  if (p)
    last_freed = p;
}

size_t malloc_usable_size(void *p) { return *head(p); }

void *calloc(size_t n, size_t m) {
  void *p = malloc(n * m);
  if (p)
    memset(p, 0, n * m);
  return p;
}

void *realloc(void *old, size_t n) {
  if (!old)
    return malloc(n);
  void *p = malloc(n);
  if (p && p != old)
    memcpy(p, old, n < *head(old) ? n : *head(old));
  return p;
}

void *memalign(size_t align, size_t n) {
  char *p = malloc(n + align + sizeof(size_t));
  if (!p)
    return NULL;
  p = (char *)(((uintptr_t)p + sizeof(size_t) + align - 1) &
               ~(uintptr_t)(align - 1));
  *head(p) = n;
  return p;
}
