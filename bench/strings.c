/* String handling of a command-line style console: length, compare, copy,
   case folding, tokenising a command, number parsing and formatting, and a
   search for a substring. */
#include "io.h"

/* Runs console-style input through the string helpers and prints what they return. main copies
   each command into line, because tokenize writes into its argument, then upper-cases the first
   token to match it against commands and parses the rest as numbers. Digit formatting and
   substring search are exercised separately at the end. */
static char line[80];

static uint16_t str_len(const char *s) {
  const char *p = s;
  while (*p)
    p++;
  return p - s;
}

/* Bytes are compared unsigned, so the order does not depend on whether char is signed; the result
   is exactly -1, 0 or 1. */
static int8_t str_cmp(const char *a, const char *b) {
  while (*a && *a == *b) {
    a++;
    b++;
  }
  return (uint8_t)*a < (uint8_t)*b ? -1 : (uint8_t)*a > (uint8_t)*b;
}

static char *str_cpy(char *d, const char *s) {
  char *r = d;
  while ((*d++ = *s++))
    ;
  return r;
}

static void to_upper(char *s) {
  for (; *s; s++)
    if (*s >= 'a' && *s <= 'z')
      *s -= 'a' - 'A';
}

static inline uint8_t is_space(char c) { return c == ' ' || c == '\t' || c == ','; }

/* Splits s in place; returns the number of tokens (at most max). */
static uint8_t tokenize(char *s, char **tok, uint8_t max) {
  uint8_t n = 0;
  /* The zero that ends a token is written by the next round, so once max is reached the last token
     keeps the remaining text: the ten-word input leaves tok[7] as "7 8 9". */
  while (*s && n < max) {
    while (is_space(*s))
      *s++ = 0;
    if (!*s)
      break;
    tok[n++] = s;
    while (*s && !is_space(*s))
      s++;
  }
  return n;
}

/* Accepts an optional minus and then an optional 0x prefix; ok is set only if a digit was read and
   nothing follows the number, so 0xZZ fails. */
static int32_t parse_int(const char *s, uint8_t *ok) {
  int32_t v = 0;
  uint8_t neg = 0, base = 10, digits = 0;
  if (*s == '-') {
    neg = 1;
    s++;
  }
  if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s += 2;
  }
  for (; *s; s++) {
    uint8_t d;
    if (*s >= '0' && *s <= '9')
      d = *s - '0';
    else if (*s >= 'A' && *s <= 'F')
      d = *s - 'A' + 10;
    else if (*s >= 'a' && *s <= 'f')
      d = *s - 'a' + 10;
    else
      break;
    if (d >= base)
      break;
    v = v * base + d;
    digits++;
  }
  *ok = digits && !*s;
  return neg ? -v : v;
}

static const char *find(const char *hay, const char *needle) {
  for (; *hay; hay++) {
    const char *h = hay, *n = needle;
    while (*n && *h == *n) {
      h++;
      n++;
    }
    if (!*n)
      return hay;
  }
  return 0;
}

static uint8_t format_u16(char *buf, uint16_t v) {
  char tmp[6];
  uint8_t n = 0, i = 0;
  /* Digits come out lowest first, hence the reversal from tmp; the do loop gives zero its one
     digit. */
  do {
    tmp[n++] = '0' + v % 10;
    v /= 10;
  } while (v);
  while (n)
    buf[i++] = tmp[--n];
  buf[i] = 0;
  return i;
}

static const char *const commands[] = {"READ", "WRITE", "RESET", "STATUS"};

int main(void) {
  char *tok[8];
  static const char *const inputs[] = {
      "write 0x1F40, -1234 ok", "read\t42", "status", "reset 99999 0xZZ",
      "bogus 1 2 3 4 5 6 7 8 9"};
  for (uint8_t k = 0; k < 5; k++) {
    str_cpy(line, inputs[k]);
    /* Taken before tokenize, whose zeros would cut the length short. */
    uint16_t len = str_len(line);
    uint8_t n = tokenize(line, tok, 8);
    to_upper(tok[0]);
    int8_t cmd = -1;
    for (uint8_t c = 0; c < 4; c++)
      if (str_cmp(tok[0], commands[c]) == 0)
        cmd = c;
    put_dec(len);
    putchar(' ');
    put_dec(n);
    putchar(' ');
    put_dec(cmd);
    for (uint8_t i = 1; i < n; i++) {
      uint8_t ok;
      int32_t v = parse_int(tok[i], &ok);
      putchar(' ');
      if (ok)
        put_dec(v);
      else
        putchar('?');
    }
    put_nl();
  }
  char buf[8];
  uint16_t total = 0;
  /* v wraps at 16 bits: 49207 is followed by 16550, and the loop ends at 60214 with 20071 left in
     buf. */
  for (uint16_t v = 7; v < 60000u; v = v * 3 + 1)
    total += format_u16(buf, v);
  put_str("digits ");
  put_dec(total);
  putchar(' ');
  put_str(buf);
  put_nl();
  const char *text = "the quick brown fox jumps over the lazy dog";
  const char *f = find(text, "lazy");
  put_str("find ");
  put_dec(f ? f - text : -1);
  putchar(' ');
  put_dec(find(text, "cat") ? 1 : 0);
  putchar(' ');
  put_dec(str_cmp("abc", "abd"));
  put_dec(str_cmp("abd", "abc"));
  put_dec(str_cmp("abc", "abc"));
  put_nl();
  return 0;
}
