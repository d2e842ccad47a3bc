/* A UART driver's receive and transmit ring buffers (power-of-two sizes,
   8-bit indices, overflow counting), a line assembler on top, and a
   producer/consumer schedule that interleaves "interrupts" with the main
   loop. */
#include "io.h"

/* Simulates a serial driver in one thread. main pushes text into the receive ring in random
   bursts, takes a few bytes out for line_byte, and calls tx_isr directly in place of an interrupt.
   Each finished line queues one byte in the transmit ring. In both rings head is the next slot to
   write and tail the next to read; equal indices mean empty. */
#define RX_SIZE 32
#define TX_SIZE 16

static struct {
  uint8_t buf[RX_SIZE];
  volatile uint8_t head, tail;
  uint8_t overflows;
} rx;

static struct {
  uint8_t buf[TX_SIZE];
  volatile uint8_t head, tail;
} tx;

static uint8_t rb_put_rx(uint8_t c) {
  /* The mask wraps the index and needs a power-of-two size. One slot stays unused to tell full
     from empty, so 31 bytes fit. */
  uint8_t next = (rx.head + 1) & (RX_SIZE - 1);
  if (next == rx.tail) {
    rx.overflows++;
    return 0;
  }
  rx.buf[rx.head] = c;
  rx.head = next;
  return 1;
}

/* The wider return type keeps -1 distinct from the byte 0xff. */
static int16_t rb_get_rx(void) {
  if (rx.head == rx.tail)
    return -1;
  uint8_t c = rx.buf[rx.tail];
  rx.tail = (rx.tail + 1) & (RX_SIZE - 1);
  return c;
}

static inline uint8_t rb_count_rx(void) {
  /* The mask corrects for wrapping: head 2 and tail 30 give 4. */
  return (uint8_t)(rx.head - rx.tail) & (RX_SIZE - 1);
}

static uint16_t tx_sum, tx_count;

static uint8_t tx_put(uint8_t c) {
  uint8_t next = (tx.head + 1) & (TX_SIZE - 1);
  if (next == tx.tail)
    return 0;
  tx.buf[tx.head] = c;
  tx.head = next;
  return 1;
}

/* Transmit-complete interrupt: sends one byte. */
static void tx_isr(void) {
  if (tx.head != tx.tail) {
    uint8_t c = tx.buf[tx.tail];
    tx.tail = (tx.tail + 1) & (TX_SIZE - 1);
    tx_sum = (uint16_t)(tx_sum * 31) + c;
    tx_count++;
  }
}

static char line_buf[24];
static uint8_t line_len;
static uint16_t lines, long_lines, line_hash;

static void line_byte(uint8_t c) {
  if (c == '\n') {
    uint16_t h = 5381;
    uint8_t n = line_len < sizeof line_buf ? line_len : sizeof line_buf;
    for (uint8_t i = 0; i < n; i++)
      h = (uint16_t)(h * 33) ^ (uint8_t)line_buf[i];
    line_hash ^= h;
    /* Counted before the echo, which sends the last decimal digit of lines; if the transmit ring
       is full, tx_isr frees a slot first. */
    lines++;
    line_len = 0;
    /* Echo the line length back. */
    while (!tx_put('0' + lines % 10))
      tx_isr();
    return;
  }
  if (line_len < sizeof line_buf)
    line_buf[line_len++] = (char)c;
  else if (line_len == sizeof line_buf) {
    /* line_len moves one past the buffer size and stays there, so a long line is counted once. */
    long_lines++;
    line_len++;
  }
}

static const char text[] =
    "AT+RESET\nAT+BAUD=115200\nAT+NAME=sensor-node-0042-with-a-long-name\n"
    "AT+READ?\n\nAT+SLEEP=30\nAT+VERSION\n";

int main(void) {
  uint16_t pos = 0, max_fill = 0, i = 0;
  uint32_t rnd = 7;
  while (text[pos] || rb_count_rx()) {
    /* A burst of received bytes of pseudo-random length. */
    rnd = rnd * 1664525u + 1013904223u;
    uint8_t burst = (uint8_t)(rnd >> 28);
    /* pos advances only on success, so a byte refused by a full ring is offered again later. */
    while (burst-- && text[pos])
      if (rb_put_rx((uint8_t)text[pos]))
        pos++;
    if (rb_count_rx() > max_fill)
      max_fill = rb_count_rx();
    /* The main loop takes a few bytes. */
    uint8_t take = (uint8_t)(rnd >> 24) & 7;
    int16_t c;
    /* take is tested first, so no byte is removed and lost once the quota is used up. */
    while (take-- && (c = rb_get_rx()) >= 0)
      line_byte((uint8_t)c);
    if (++i & 1)
      tx_isr();
  }
  while (tx.head != tx.tail)
    tx_isr();
  put_str("lines ");
  put_dec(lines);
  put_str(" long ");
  put_dec(long_lines);
  put_str(" hash ");
  put_hex(line_hash, 4);
  put_str(" fill ");
  put_dec(max_fill);
  put_str(" ovf ");
  put_dec(rx.overflows);
  put_str(" tx ");
  put_dec(tx_count);
  putchar(' ');
  put_hex(tx_sum, 4);
  put_str(" loops ");
  put_dec(i);
  put_nl();
  return 0;
}
