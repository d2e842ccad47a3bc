// Interrupt handlers written in C run through the vector table: on_timer
// (interrupt(0x14)) saves what it uses, on_uart (interrupt(0x16, 2, 1))
// enables interrupts first and works in register bank 2; RETI brings back
// main's bank and PSW. The requests come at step counts while main spins.
// The handlers' vector labels (___vector20, ___vector22) are global and fill
// the test's vector table (Inputs/device.ld).
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -c %s -o %t.o
// RUN: llvm-mc -filetype=obj %S/Inputs/device-start.s -o %t.start.o
// RUN: ld.lld -T %S/Inputs/device.ld %t.start.o %t.o -o %t.elf
// RUN: llvm-objdump -s -j .vectors %t.elf > %t.out
// RUN: llvm-readelf -s %t.elf >> %t.out
// RUN: rl78-sim --device --flash-size=0x4000 --ram-start=0xFF700 \
// RUN:   --max-steps=20000 --irq=0x14@200 --irq=0x14@400 --irq=0x14@600 \
// RUN:   --irq=0x16@800 %t.elf >> %t.out; echo "status $?" >> %t.out
// RUN: FileCheck %s < %t.out
// The table's words at 0x14 and 0x16: the handlers' addresses.
// CHECK:       0010 {{[0-9a-f]+}} [[T0:[0-9a-f][0-9a-f]]][[T1:[0-9a-f][0-9a-f]]][[U0:[0-9a-f][0-9a-f]]][[U1:[0-9a-f][0-9a-f]]]
// CHECK-DAG:   0000[[T1]][[T0]] {{.*}} _on_timer
// CHECK-DAG:   0000[[U1]][[U0]] {{.*}} _on_uart
// CHECK:       ticks=3 sum=0018 bank=2 psw=86
// CHECK-NEXT:  status 0

volatile unsigned char ticks;
volatile unsigned int sum;
volatile unsigned char uart_bank;
volatile unsigned int values[4];

static void put(char c) { *(volatile unsigned char *)0xFFF00 = c; }

static void puts_(const char *s) {
  while (*s)
    put(*s++);
}

static void hex(unsigned int v, int digits) {
  while (digits--)
    put("0123456789abcdef"[(v >> (4 * digits)) & 15]);
}

static unsigned char bank_of(unsigned char psw) {
  return ((psw >> 3) & 1) | ((psw >> 4) & 2);
}

__attribute__((interrupt(0x14))) void on_timer(void) {
  values[ticks & 3] = ticks * 7 + 1;
  ++ticks;
}

__attribute__((interrupt(0x16, 2, 1))) void on_uart(void) {
  uart_bank = bank_of(__builtin_rl78_get_psw());
  sum = values[0] + values[1] + values[2];
}

int main(void) {
  unsigned int spin = 0;
  __builtin_rl78_ei();
  while (ticks < 3)
    ++spin;
  while (!sum)
    ++spin;
  unsigned char psw = __builtin_rl78_get_psw();
  puts_("ticks=");
  hex(ticks, 1);
  puts_(" sum=");
  hex(sum, 4);
  puts_(" bank=");
  hex(uart_bank, 1);
  puts_(" psw=");
  hex(psw & 0xAE, 2);
  put('\n');
  return spin == 0;
}
