// newlib's <string.h> (memmove overlapping both ways), qsort and bsearch,
// <ctype.h>, and setjmp/longjmp across frames, on every core at -O0, -O2
// and -Os, full and nano, against the host's C library.
// REQUIRES: clang
// DEFINE: %{configs} = --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os
// RUN: %run-c --host-reference %{configs} %s | FileCheck %s
// RUN: %run-c --host-reference %{configs} --clang-arg=-mnano %s | FileCheck %s
// CHECK: memmove up [aabcdefghij]
// CHECK: memmove down [defghij]
// CHECK: qsort -32768 -7 0 3 5 9 12 100 32767
// CHECK: longjmp 3 5 2
// CHECK: failures 0

#include <ctype.h>
#include <errno.h>
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "Inputs/out.h"

// Each group of tests calls library functions on fixed inputs and prints every result as a
// labelled line, so that a run on the target can be compared as text with one on the host. main
// runs the groups in a fixed order, which is also the order of the output. Where the C standard
// fixes only a sign or a truth value, the result is reduced to 0 or 1 before printing, because the
// raw values may differ between libraries. The jump tests share env and depth between the function
// that calls setjmp and the recursion that leaves through longjmp.
static int failures;

// A label, a string in brackets and numbers.
static void show(const char *label, const char *text, int n,
                 const int32_t *v) {
  out_str(label);
  // NULL leaves the brackets out, while an empty string still prints as [].
  if (text) {
    out_str(" [");
    out_str(text);
    out_str("]");
  }
  for (int i = 0; i < n; ++i)
    out_dec(v[i]);
  out_end();
}
// Converting to int32_t gives show one element type whatever the width of int. Callers with no
// number to report pass 0, which is printed too.
#define SHOW(label, text, ...)                                                 \
  do {                                                                         \
    const int32_t v_[] = {__VA_ARGS__};                                        \
    show(label, text, sizeof v_ / sizeof v_[0], v_);                           \
  } while (0)

static void strings(void) {
  char b[32];
  strcpy(b, "abcdefghij");
  memmove(b + 1, b, 10);
  // The move put 'j' over the terminator at index 10.
  b[11] = 0;
  SHOW("memmove up", b, 0);
  strcpy(b, "abcdefghij");
  // Eight bytes are the seven letters from 'd' to 'j' and the terminator.
  memmove(b, b + 3, 8);
  SHOW("memmove down", b, 0);
  memset(b, 'x', 5);
  memcpy(b + 5, "12345", 6);
  SHOW("memset memcpy", b, memcmp("abc", "abd", 3) < 0,
       memcmp("b", "a", 1) > 0, memcmp("same", "same", 4));
  const char *s = "hello, world";
  SHOW("search", s, (int)((char *)memchr(s, 'w', 12) - s),
       (int)(strchr(s, 'o') - s), (int)(strrchr(s, 'o') - s),
       (int)(strstr(s, "wor") - s), (int)strcspn(s, " ,"),
       (int)strspn(s, "ehl"), (int)(strpbrk(s, "dw") - s),
       (int)(strchr(s, 0) - s));
  SHOW("null", NULL, memchr(s, 'z', 12) == NULL, strchr(s, 'z') == NULL,
       strstr(s, "xyz") == NULL, strrchr(s, 'q') == NULL,
       strpbrk(s, "XYZ") == NULL);
  strcpy(b, "one");
  strcat(b, ",two");
  // At most four characters are appended, then a terminator: "one,two,thr", length 11.
  strncat(b, ",three", 4);
  SHOW("cat", b, (int)strlen(b));
  // The fill shows where strncpy stops: it pads "ab" with zeros up to b[4] and leaves b[5] as 'q'.
  memset(b, 'q', sizeof b);
  strncpy(b, "ab", 5);
  SHOW("strncpy", NULL, b[0], b[1], b[2], b[4], b[5]);
  // "\xff" must sort after "a" because strcmp compares as unsigned char, even where plain char is
  // signed.
  SHOW("cmp", NULL, strcmp("abc", "abd") < 0, strcmp("abd", "abc") > 0,
       strcmp("x", "x"), strncmp("abcX", "abcY", 3),
       strcmp("a", "\xff") < 0, strncmp("ab", "abc", 5) < 0);
  SHOW("casecmp", NULL, strcasecmp("HeLLo", "hello"),
       strncasecmp("ABCx", "abcy", 3), strcasecmp("a", "B") < 0);
  char *dup = strdup("duplicate");
  SHOW("strdup", dup, (int)strnlen(dup, 4), (int)strnlen(dup, 40));
  free(dup);
  strcpy(b, "a,b;;c");
  char *save;
  char joined[16] = "";
  // Adjacent separators give no empty token, so "a,b;;c" becomes "a|b|c|".
  for (char *tok = strtok_r(b, ",;", &save); tok;
       tok = strtok_r(NULL, ",;", &save)) {
    strcat(joined, tok);
    strcat(joined, "|");
  }
  SHOW("strtok_r", joined, 0);
  strcpy(b, "x y");
  char *first = strtok(b, " ");
  char *second = strtok(NULL, " ");
  SHOW("strtok", first, *second, strtok(NULL, " ") == NULL);
  char coll[8];
  SHOW("coll", NULL, strcoll("a", "b") < 0,
       (int)strxfrm(coll, "abc", sizeof coll));
  SHOW("strerror", NULL, strlen(strerror(EDOM)) > 0,
       strlen(strerror(ERANGE)) > 0, strcmp(strerror(0), strerror(EDOM)) != 0);
  // memmove, memcpy and memset on every alignment and length up to 24.
  static unsigned char ref[64], buf[64];
  int bad = 0;
  for (int len = 0; len <= 24; ++len)
    for (int src = 0; src < 4; ++src)
      for (int dst = 0; dst < 8; ++dst) {
        // 7 is odd, so the 64 bytes all differ and a byte copied from the wrong place shows up.
        for (int i = 0; i < 64; ++i)
          ref[i] = buf[i] = (unsigned char)(i * 7 + len);
        memmove(buf + 8 + dst, buf + 8 + src, len);
        // The reference copies from the end when dst is above src, so that no source byte is
        // overwritten before it is read; otherwise the next loop copies upwards. Only one of the
        // two runs.
        for (int i = len - 1; i >= 0 && dst > src; --i)
          ref[8 + dst + i] = ref[8 + src + i];
        for (int i = 0; i < len && dst <= src; ++i)
          ref[8 + dst + i] = ref[8 + src + i];
        // All 64 bytes are compared, so writes outside the destination count as well.
        bad += memcmp(ref, buf, 64) != 0;
        memset(buf + dst, 0xa5, len);
        memset(ref + dst, 0xa5, len);
        // The source ends by index 31 (7 + 24) and the destination starts at 32 or later, so the
        // two never overlap, as memcpy requires.
        memcpy(buf + 32 + src, buf + dst, len);
        for (int i = 0; i < len; ++i)
          ref[32 + src + i] = ref[dst + i];
        bad += memcmp(ref, buf, 64) != 0;
      }
  SHOW("alignments", NULL, bad);
}

static int compare(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  // Subtracting would overflow for pairs such as 32767 and -32768.
  return (x > y) - (x < y);
}

static void sorting(void) {
  int v[] = {5, -7, 32767, 0, 12, -32767 - 1, 9, 100, 3};
  qsort(v, sizeof v / sizeof v[0], sizeof v[0], compare);
  SHOW("qsort", NULL, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  // 100 records of 5 bytes (odd size), and bsearch for present and absent
  // keys.
  static struct {
    // The key must stay first: compare reads an int at the start of each record, and bsearch
    // passes it a bare int as the key.
    int key;
    char tag[3];
  } recs[100];
  uint32_t seed = 33000001u;
  for (int i = 0; i < 100; ++i) {
    // Unsigned 32-bit arithmetic wraps the same way everywhere, so target and host sort the same
    // keys. The mask keeps them within 0 to 16383, which fits a 16-bit int.
    seed = seed * 1103515245u + 12345u;
    recs[i].key = (int)((seed >> 16) & 0x3fff);
    recs[i].tag[0] = (char)('a' + i % 26);
    recs[i].tag[1] = (char)('a' + i / 26);
    recs[i].tag[2] = 0;
  }
  qsort(recs, 100, sizeof recs[0], compare);
  int sorted = 1;
  for (int i = 1; i < 100; ++i)
    sorted &= recs[i - 1].key <= recs[i].key;
  int found = 0, absent = 0;
  for (int k = 0; k < 0x4000; k += 7) {
    void *p = bsearch(&k, recs, 100, sizeof recs[0], compare);
    if (p)
      found += *(int *)p == k;
    else
      ++absent;
  }
  SHOW("sorted", recs[0].tag, sorted, recs[0].key, recs[99].key, found,
       absent);
}

static void classes(void) {
  static int (*const fns[])(int) = {isalnum, isalpha, iscntrl, isdigit,
                                    isgraph, islower, isprint, ispunct,
                                    isspace, isupper, isxdigit, isblank};
  for (unsigned f = 0; f < sizeof fns / sizeof fns[0]; ++f) {
    // The members of the class among the 128 ASCII characters and EOF.
    char members[129];
    int n = 0;
    // Starts at 1 because a NUL would end the members string; 0 and EOF are tested separately
    // below.
    for (int c = 1; c < 128; ++c)
      if (fns[f](c))
        members[n++] = (char)(c < ' ' || c == 127 ? '.' : c);
    members[n] = 0;
    SHOW("ctype", members, (int32_t)f, n, fns[f](0) != 0, fns[f](EOF) != 0);
  }
  SHOW("case", NULL, toupper('a'), tolower('Q'), toupper('1'), tolower('z'),
       toupper(EOF) == EOF);
}

static jmp_buf env;
static int depth;

static void dive(int n) {
  char pad[20];
  memset(pad, n, sizeof pad);
  depth = n;
  if (n == 5)
    longjmp(env, 3);
  // n runs from 1 to 5, so the longjmp discards five frames of dive at once.
  dive(n + 1);
  failures += pad[0] != n; // not reached
}

static void jumps(void) {
  // volatile is needed because count changes between setjmp and longjmp; without it the value
  // would be indeterminate after the jump. It is 1 after the direct return and 2 after the jump.
  volatile int count = 0;
  int r = setjmp(env);
  ++count;
  if (r == 0)
    dive(1);
  else
    SHOW("longjmp", NULL, r, 0 * 0 + depth, count);
  // longjmp with 0 makes setjmp return 1.
  r = setjmp(env);
  // The second return gives r the value 1, so the jump is not taken again.
  if (r == 0)
    longjmp(env, 0);
  SHOW("longjmp zero", NULL, r);
}

int main(void) {
  strings();
  sorting();
  classes();
  jumps();
  SHOW("failures", NULL, failures);
  return 0;
}
