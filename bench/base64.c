/* Encodings for a configuration channel: base64 encode and decode (with
   validation), a hex dump with an ASCII column, and Intel-HEX record
   checksums. */
#include "io.h"

/* Converts bytes to base64 text and back, dumps memory and computes record checksums, printing
   results through the helpers of io.h. The encoder looks up 6-bit groups in this table, and the
   decoder reverses the mapping by character ranges in b64_value. main round-trips a generated
   block through the static buffers text and back, then decodes a list of test strings into back,
   which the first hex dump shows. */
static const char b64[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

static uint16_t b64_encode(const uint8_t *in, uint16_t n, char *out) {
  uint16_t o = 0;
  while (n >= 3) {
    uint32_t v = ((uint32_t)in[0] << 16) | ((uint16_t)in[1] << 8) | in[2];
    out[o++] = b64[(v >> 18) & 63];
    out[o++] = b64[(v >> 12) & 63];
    out[o++] = b64[(v >> 6) & 63];
    out[o++] = b64[v & 63];
    in += 3;
    n -= 3;
  }
  /* One or two bytes are left. A single 'A' gives v = 0x4100, hence indices 16 and 16 and the text
     "QQ==". */
  if (n) {
    uint16_t v = (uint16_t)in[0] << 8 | (n > 1 ? in[1] : 0);
    out[o++] = b64[v >> 10];
    out[o++] = b64[(v >> 4) & 63];
    out[o++] = n > 1 ? b64[(v << 2) & 63] : '=';
    out[o++] = '=';
  }
  out[o] = 0;
  return o;
}

static int8_t b64_value(char c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

/* Returns the number of bytes, or -1 for malformed input. */
static int16_t b64_decode(const char *in, uint8_t *out) {
  int16_t o = 0;
  while (*in) {
    int8_t v[4];
    uint8_t pad = 0;
    for (uint8_t i = 0; i < 4; i++) {
      char c = in[i];
      if (!c)
        return -1;
      /* Padding is accepted only in the last two places; an earlier '=' reaches b64_value and is
         rejected there. */
      if (c == '=' && i >= 2) {
        v[i] = 0;
        pad++;
      } else {
        if (pad)
          return -1;
        v[i] = b64_value(c);
        if (v[i] < 0)
          return -1;
      }
    }
    uint32_t w = ((uint32_t)v[0] << 18) | ((uint32_t)v[1] << 12) |
                 ((uint16_t)v[2] << 6) | (uint8_t)v[3];
    out[o++] = (uint8_t)(w >> 16);
    if (pad < 2)
      out[o++] = (uint8_t)(w >> 8);
    if (pad < 1)
      out[o++] = (uint8_t)w;
    in += 4;
    /* A padded group must be the last one. Bytes already written to out stay there when -1 is
       returned. */
    if (pad && *in)
      return -1;
  }
  return o;
}

static void hex_dump(const uint8_t *p, uint16_t n, uint16_t addr) {
  for (uint16_t i = 0; i < n; i += 8) {
    put_hex(addr + i, 4);
    putchar(':');
    /* Runs to a full eight columns even past n, so that the ASCII column of a short last row stays
       aligned. */
    for (uint16_t j = i; j < i + 8; j++) {
      putchar(' ');
      if (j < n)
        put_hex(p[j], 2);
      else
        put_str("  ");
    }
    put_str("  ");
    for (uint16_t j = i; j < i + 8 && j < n; j++)
      putchar(p[j] >= 32 && p[j] < 127 ? p[j] : '.');
    put_nl();
  }
}

static uint8_t ihex_checksum(uint8_t len, uint16_t addr, uint8_t type,
                             const uint8_t *d) {
  uint8_t s = len + (uint8_t)addr + (uint8_t)(addr >> 8) + type;
  for (uint8_t i = 0; i < len; i++)
    s += d[i];
  /* The negated sum makes all record bytes plus the checksum add up to 0 modulo 256; len 0 with
     type 1 gives 0xff. */
  return (uint8_t)-s;
}

static uint8_t data[40];
static char text[64];
static uint8_t back[48];

int main(void) {
  for (uint8_t i = 0; i < sizeof data; i++)
    data[i] = (uint8_t)(i * i * 7 + 'A');
  for (uint16_t n = 0; n <= 5; n++) {
    b64_encode(data, n, text);
    put_str(text);
    putchar(' ');
  }
  put_nl();
  uint16_t len = b64_encode(data, sizeof data, text);
  put_str(text);
  putchar(' ');
  put_dec(len);
  put_nl();
  int16_t got = b64_decode(text, back);
  /* A result of -1 converts to a huge unsigned value, so it cannot match and the comparison loop
     is skipped. */
  uint8_t same = got == sizeof data;
  for (int16_t i = 0; same && i < got; i++)
    same = back[i] == data[i];
  put_dec(got);
  putchar(' ');
  put_dec(same);
  /* The first three strings and the last are valid and give 3, 2, 1 and 12; the others give -1. */
  static const char *const bad[] = {"QUJD", "QUI=", "QQ==", "QU=D", "QUJ",
                                    "Q!==", "QQ==QUJD", "SGVsbG8sIHdvcmxk"};
  for (uint8_t i = 0; i < 8; i++) {
    putchar(' ');
    put_dec(b64_decode(bad[i], back));
  }
  put_nl();
  hex_dump(back, 12, 0x1ff8);
  hex_dump(data, 19, 0x0100);
  put_str("ihex ");
  for (uint8_t i = 0; i < 4; i++) {
    put_hex(ihex_checksum(16, 0x100 + i * 16, 0, data + i * 8), 2);
    putchar(' ');
  }
  put_hex(ihex_checksum(0, 0, 1, data), 2);
  put_nl();
  return 0;
}
