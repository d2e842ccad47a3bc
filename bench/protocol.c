/* A serial protocol receiver as a state machine: frames are
   SOF, address, command, length, payload (with byte stuffing), CRC-8, EOF.
   The receiver counts good frames, errors of each kind and handles the
   commands on a small register file. */
#include "io.h"

/* Builds a byte stream of good and deliberately broken frames, then feeds it to the receiver one
   byte at a time. receive keeps its progress in rx between calls and passes a frame to
   handle_frame only after the CRC, the end marker and the address have matched. Commands change
   regs and fold their answers into reply_sum. Sender and receiver both compute the CRC over
   unstuffed bytes, which keeps the two sides in step. */
enum { SOF = 0x7e, EOFR = 0x7f, ESC = 0x7d };
enum { S_IDLE, S_ADDR, S_CMD, S_LEN, S_DATA, S_CRC, S_EOF };
enum { MY_ADDR = 0x12, MAX_PAYLOAD = 16 };

static struct {
  uint8_t state, escaped, addr, cmd, len, pos, crc;
  uint8_t data[MAX_PAYLOAD];
} rx;

static uint16_t good, bad_crc, bad_len, bad_eof, not_mine;
static uint8_t regs[16];
static uint16_t reply_sum;

static uint8_t crc8(uint8_t crc, uint8_t b) {
  crc ^= b;
  for (uint8_t i = 0; i < 8; i++)
    crc = (crc & 0x80) ? (uint8_t)(crc << 1) ^ 0x07 : (uint8_t)(crc << 1);
  return crc;
}

/* Multiplying by 3 makes the sum depend on the order of the replies, not only on their values. */
static inline void reply(uint8_t b) { reply_sum = reply_sum * 3 + b; }

static void handle_frame(void) {
  switch (rx.cmd) {
  case 1: /* write registers */
    /* Takes register/value pairs; an odd last byte is ignored. The mask keeps the index within
       regs. */
    for (uint8_t i = 0; i + 1 < rx.len; i += 2)
      regs[rx.data[i] & 15] = rx.data[i + 1];
    reply(0x81);
    break;
  case 2: /* read registers */
    for (uint8_t i = 0; i < rx.len; i++)
      reply(regs[rx.data[i] & 15]);
    break;
  case 3: /* add to a register */
    if (rx.len == 2)
      regs[rx.data[0] & 15] += rx.data[1];
    reply(0x83);
    break;
  case 4: /* clear */
    for (uint8_t i = 0; i < 16; i++)
      regs[i] = 0;
    reply(0x84);
    break;
  default:
    reply(0xee);
  }
}

static void receive(uint8_t b) {
  /* Stuffing keeps a raw SOF out of a frame's contents, so one restarts reception from any state.
     An unfinished frame is dropped without being counted. */
  if (b == SOF) {
    rx.state = S_ADDR;
    rx.crc = 0;
    rx.escaped = 0;
    return;
  }
  if (rx.state == S_IDLE)
    return;
  if (b == ESC) {
    rx.escaped = 1;
    return;
  }
  /* Restores the stuffed byte: 0x5e becomes 0x7e and is taken as data, since the SOF test has
     already been passed. */
  if (rx.escaped) {
    b ^= 0x20;
    rx.escaped = 0;
  } else if (b == EOFR && rx.state != S_EOF) {
    bad_eof++;
    rx.state = S_IDLE;
    return;
  }
  switch (rx.state) {
  case S_ADDR:
    rx.addr = b;
    rx.crc = crc8(rx.crc, b);
    rx.state = S_CMD;
    break;
  case S_CMD:
    rx.cmd = b;
    rx.crc = crc8(rx.crc, b);
    rx.state = S_LEN;
    break;
  case S_LEN:
    rx.crc = crc8(rx.crc, b);
    /* Checked before any payload is stored, which bounds rx.pos to the size of rx.data. */
    if (b > MAX_PAYLOAD) {
      bad_len++;
      rx.state = S_IDLE;
      break;
    }
    rx.len = b;
    rx.pos = 0;
    /* An empty payload must skip S_DATA, which stores a byte before comparing pos with len. */
    rx.state = b ? S_DATA : S_CRC;
    break;
  case S_DATA:
    rx.data[rx.pos++] = b;
    rx.crc = crc8(rx.crc, b);
    if (rx.pos == rx.len)
      rx.state = S_CRC;
    break;
  case S_CRC:
    if (b != rx.crc) {
      bad_crc++;
      rx.state = S_IDLE;
    } else {
      rx.state = S_EOF;
    }
    break;
  case S_EOF:
    rx.state = S_IDLE;
    if (b != EOFR) {
      bad_eof++;
      break;
    }
    /* Tested last, so not_mine counts only otherwise valid frames. */
    if (rx.addr != MY_ADDR) {
      not_mine++;
      break;
    }
    good++;
    handle_frame();
    break;
  }
}

/* The transmitter side, to build the test stream. */
static uint8_t stream[400];
static uint16_t slen;

static inline void put_raw(uint8_t b) { stream[slen++] = b; }

/* Marker values go out as ESC plus the value with bit 5 flipped: 0x7e is sent as 0x7d 0x5e. */
static void put_stuffed(uint8_t b) {
  if (b == SOF || b == EOFR || b == ESC) {
    put_raw(ESC);
    b ^= 0x20;
  }
  put_raw(b);
}

static void send(uint8_t addr, uint8_t cmd, const uint8_t *d, uint8_t n,
                 uint8_t corrupt) {
  uint8_t crc = 0;
  put_raw(SOF);
  put_stuffed(addr);
  crc = crc8(crc, addr);
  put_stuffed(cmd);
  crc = crc8(crc, cmd);
  put_stuffed(n);
  crc = crc8(crc, n);
  for (uint8_t i = 0; i < n; i++) {
    put_stuffed(d[i]);
    crc = crc8(crc, d[i]);
  }
  /* A nonzero corrupt value guarantees a CRC mismatch. */
  put_stuffed(crc ^ corrupt);
  put_raw(EOFR);
}

int main(void) {
  static const uint8_t w1[] = {0, 0x7e, 1, 0x7d, 2, 0x55, 15, 0xaa};
  static const uint8_t r1[] = {0, 1, 2, 15, 3};
  static const uint8_t a1[] = {2, 0x30};
  send(MY_ADDR, 1, w1, sizeof w1, 0);
  send(MY_ADDR, 2, r1, sizeof r1, 0);
  send(0x13, 4, 0, 0, 0);
  send(MY_ADDR, 3, a1, sizeof a1, 0);
  send(MY_ADDR, 2, r1, sizeof r1, 1);
  /* Length 40 exceeds MAX_PAYLOAD, so this counts in bad_len and the closing EOFR is ignored in
     S_IDLE. */
  put_raw(SOF);
  put_raw(MY_ADDR);
  put_raw(2);
  put_raw(40);
  put_raw(EOFR);
  send(MY_ADDR, 2, r1, sizeof r1, 0);
  send(MY_ADDR, 9, 0, 0, 0);
  /* Ends while the command is still awaited, which counts in bad_eof. */
  put_raw(SOF);
  put_raw(MY_ADDR);
  put_raw(EOFR);
  for (uint8_t k = 0; k < 12; k++) {
    uint8_t d[2] = {(uint8_t)(k * 5), (uint8_t)(k * 37)};
    send(MY_ADDR, (k % 3) + 1, d, 2, 0);
  }
  for (uint16_t i = 0; i < slen; i++)
    receive(stream[i]);
  put_str("len ");
  put_dec(slen);
  put_str(" good ");
  put_dec(good);
  put_str(" crc ");
  put_dec(bad_crc);
  put_str(" len ");
  put_dec(bad_len);
  put_str(" eof ");
  put_dec(bad_eof);
  put_str(" other ");
  put_dec(not_mine);
  put_nl();
  put_str("regs");
  for (uint8_t i = 0; i < 16; i++) {
    putchar(' ');
    put_hex(regs[i], 2);
  }
  put_nl();
  put_str("reply ");
  put_hex(reply_sum, 4);
  put_nl();
  return 0;
}
