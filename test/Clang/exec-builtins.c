// The RL78 builtins at run time, on every core and level the C tests use
// (the multiply and divide ones become instructions on the cores that have
// them and calls elsewhere); expected values worked out by hand.
// REQUIRES: clang
// RUN: %run-c %s | FileCheck %s

#include "Inputs/print.h"

volatile unsigned char port = 0x0f;
volatile unsigned char flags = 0x80;

int main(void) {
  // CHECK: rotate 03 c0 f0
  put_str("rotate ");
  put_hex(__builtin_rl78_rol(0x81), 2);
  putchar(' ');
  put_hex(__builtin_rl78_ror(0x81), 2);
  putchar(' ');
  put_hex(__builtin_rl78_ror(__builtin_rl78_rol(__builtin_rl78_rol(0x78))), 2);
  nl();

  // CHECK-NEXT: bits 8f 8e 0e 8f 8f 0f
  __builtin_rl78_set1(&port, 7);
  put_str("bits ");
  put_hex(port, 2);
  __builtin_rl78_clr1(&port, 0);
  putchar(' ');
  put_hex(port, 2);
  __builtin_rl78_not1(&port, 7);
  putchar(' ');
  put_hex(port, 2);
  __builtin_rl78_mov1(&port, 7, flags, 7); // bit 7 of flags into bit 7
  __builtin_rl78_or1(&port, 0, flags, 7);  // bit 0 |= bit 7 of flags
  putchar(' ');
  put_hex(port, 2);
  __builtin_rl78_and1(&port, 1, flags, 0); // bit 1 &= bit 0 of flags (0)
  __builtin_rl78_xor1(&port, 1, flags, 7); // bit 1 ^= 1
  putchar(' ');
  put_hex(port, 2);
  __builtin_rl78_xor1(&port, 7, flags, 7);
  putchar(' ');
  put_hex(port, 2);
  nl();

  // CHECK-NEXT: muldiv 65025 1310 15 -1073676289 4294836225 65537 21
  volatile unsigned char a = 255, d = 50;
  volatile unsigned int n = 65535;
  volatile short s = -32767;
  volatile unsigned long big = 4294967295UL;
  put_str("muldiv");
  sp_u(__builtin_rl78_mulu(a, a));
  sp_u(__builtin_rl78_divu(n, d));
  sp_u(__builtin_rl78_remu(n, 70));
  sp_d(__builtin_rl78_mulh(s, 32767));
  sp_u(__builtin_rl78_mulhu(n, n));
  sp_u(__builtin_rl78_divul(big, n));
  sp_u(__builtin_rl78_divul(1000000UL, 47619));
  nl();

  // Interrupts off and on again; the IE flag reads back accordingly.
  // CHECK-NEXT: ie 0 1
  __builtin_rl78_di();
  put_str("ie");
  sp_u(__builtin_rl78_get_ie());
  __builtin_rl78_ei();
  sp_u(__builtin_rl78_get_ie());
  __builtin_rl78_di();
  nl();
  __builtin_rl78_nop();
  return 0;
}
