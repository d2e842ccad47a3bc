// 32-bit multiplications on RL78_S3 where an operand has 16 significant
// bits: two 16-bit values without an extension in sight (a constant, a
// masked or shifted value) take one MULH or MULHU; a 16-bit operand and a
// 32-bit one take two multiplications inline at -O2 instead of the runtime
// routine (which -Os keeps, being smaller); two full 32-bit operands call
// it. Every core and level prints what the host build prints.
// REQUIRES: clang
// RUN: clang --target=rl78 -mcpu=RL78_S3 -O2 -S %s -o - | FileCheck %s --check-prefixes=O2,ALL
// RUN: clang --target=rl78 -mcpu=RL78_S3 -Os -S %s -o - | FileCheck %s --check-prefixes=OS,ALL
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os %s | FileCheck %s --check-prefix=OUT

#ifdef HOST
#include <stdio.h>
#else
int putchar(int c);
#endif
#include <stdint.h>

// ALL-LABEL: _by_const_signed:
// ALL-NOT:   call
// ALL:       mulh
// ALL-NOT:   call
// ALL:       .Lfunc_end
__attribute__((noinline)) int32_t by_const_signed(int16_t a) {
  return (int32_t)a * -12174;
}

// ALL-LABEL: _masked:
// ALL-NOT:   call
// ALL:       mulhu
// ALL-NOT:   call
// ALL:       .Lfunc_end
__attribute__((noinline)) uint32_t masked(uint32_t a, uint32_t b) {
  return (a & 0xffff) * (b >> 16);
}

// O2-LABEL: _wide_by_const:
// O2-NOT:   call
// O2:       mulhu
// O2-NOT:   call
// O2:       .Lfunc_end
// OS-LABEL: _wide_by_const:
// OS:       call !__COM_lmul
__attribute__((noinline)) int32_t wide_by_const(int32_t a) {
  return a * 6144;
}

// O2-LABEL: _wide_by_negative:
// O2-NOT:   call
// O2:       .Lfunc_end
__attribute__((noinline)) uint32_t wide_by_negative(uint32_t a) {
  return a * 0xffff8000u;
}

// O2-LABEL: _wide_by_half:
// O2-NOT:   call
// O2:       .Lfunc_end
__attribute__((noinline)) uint32_t wide_by_half(uint32_t a, uint16_t b) {
  return a * b;
}

// ALL-LABEL: _wide_by_wide:
// ALL:       call !__COM_lmul
__attribute__((noinline)) uint32_t wide_by_wide(uint32_t a, uint32_t b) {
  return a * b;
}

static void put_hex(uint32_t v) {
  for (int8_t i = 28; i >= 0; i -= 4)
    putchar("0123456789abcdef"[(v >> i) & 15]);
  putchar(' ');
}

static const uint32_t values[] = {0,          1,          0xffffffff, 0x7fff,
                                  0x8000,     0xffff,     0x10000,    0x12345678,
                                  0x80000000, 0x7fffffff, 0xfedcba98};

// OUT: 00000000 00000000 00000000
// OUT-NEXT: ffffd072 00001800 ffff8000
// OUT-NEXT: 00002f8e ffffe800 00008000
// OUT-NEXT: e8392f8e 0bffe800 c0008000
// OUT-NEXT: 17c70000 0c000000 c0000000
// OUT-NEXT: 00002f8e 17ffe800 80008000
// OUT-NEXT: 00000000 18000000 80000000
// OUT-NEXT: eff00170 e81b4000 d4c40000
// OUT-NEXT: 00000000 00000000 00000000
// OUT-NEXT: 00002f8e ffffe800 00008000
// OUT-NEXT: 0ce497b0 b17e4000 a2b40000
// OUT-NEXT: e59c50c9
int main(void) {
  uint32_t sum = 0;
  for (uint8_t i = 0; i < sizeof values / sizeof values[0]; i++) {
    uint32_t a = values[i];
    for (uint8_t j = 0; j < sizeof values / sizeof values[0]; j++) {
      uint32_t b = values[j];
      sum = sum * 31 + masked(a, b);
      sum = sum * 31 + wide_by_half(a, (uint16_t)b);
      sum = sum * 31 + wide_by_wide(a, b);
    }
    put_hex((uint32_t)by_const_signed((int16_t)a));
    put_hex((uint32_t)wide_by_const((int32_t)a));
    put_hex(wide_by_negative(a));
    putchar('\n');
  }
  put_hex(sum);
  putchar('\n');
  return 0;
}
