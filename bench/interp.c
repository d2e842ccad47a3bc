/* A small stack-based bytecode interpreter (the kind used for scripted test
   sequences): 16-bit values, locals, arithmetic, compares, jumps and calls.
   It runs an iterative Fibonacci, a recursive factorial modulo 65536, Euclid's
   GCD and a loop that sums the squares of 1..N. */
#include "io.h"

enum {
  OP_HALT, OP_PUSH, OP_LOAD, OP_STORE, OP_ADD, OP_SUB, OP_MUL, OP_DIV,
  OP_MOD, OP_LT, OP_EQ, OP_JMP, OP_JZ, OP_CALL, OP_RET, OP_DUP, OP_DROP,
  OP_PRINT, OP_AND, OP_SHL
};

static int16_t stack[64];
static uint16_t frames[16];
static int16_t locals[16];
static uint16_t steps;

static int16_t run(const uint8_t *code, uint16_t pc) {
  uint8_t sp = 0, fp = 0;
  for (;;) {
    uint8_t op = code[pc++];
    int16_t a, b;
    steps++;
    switch (op) {
    case OP_HALT:
      return sp ? stack[sp - 1] : 0;
    case OP_PUSH:
      stack[sp++] = (int16_t)(code[pc] | (code[pc + 1] << 8));
      pc += 2;
      break;
    case OP_LOAD:
      stack[sp++] = locals[code[pc++]];
      break;
    case OP_STORE:
      locals[code[pc++]] = stack[--sp];
      break;
    case OP_DUP:
      stack[sp] = stack[sp - 1];
      sp++;
      break;
    case OP_DROP:
      sp--;
      break;
    case OP_JMP:
      pc = code[pc] | (code[pc + 1] << 8);
      break;
    case OP_JZ:
      if (stack[--sp] == 0)
        pc = code[pc] | (code[pc + 1] << 8);
      else
        pc += 2;
      break;
    case OP_CALL:
      frames[fp++] = pc + 2;
      pc = code[pc] | (code[pc + 1] << 8);
      break;
    case OP_RET:
      pc = frames[--fp];
      break;
    case OP_PRINT:
      put_dec(stack[--sp]);
      putchar(' ');
      break;
    default:
      b = stack[--sp];
      a = stack[--sp];
      switch (op) {
      case OP_ADD: a = (int16_t)((uint16_t)a + (uint16_t)b); break;
      case OP_SUB: a = (int16_t)((uint16_t)a - (uint16_t)b); break;
      case OP_MUL: a = (int16_t)(uint16_t)((uint32_t)(uint16_t)a * (uint16_t)b); break;
      case OP_DIV: a = b ? a / b : 0; break;
      case OP_MOD: a = b ? a % b : 0; break;
      case OP_LT: a = a < b; break;
      case OP_EQ: a = a == b; break;
      case OP_AND: a = a & b; break;
      case OP_SHL: a = (int16_t)((uint16_t)a << (b & 15)); break;
      default: return -1;
      }
      stack[sp++] = a;
    }
  }
}

#define W(x) (x) & 255, (x) >> 8

/* fib(n): n in local 0, a in local 1, b in local 2. */
static const uint8_t fib[] = {
    /* 0 */ OP_PUSH, W(0), OP_STORE, 1, OP_PUSH, W(1), OP_STORE, 2,
    /* 10 */ OP_LOAD, 0, OP_JZ, W(36),
    /* 15 */ OP_LOAD, 1, OP_LOAD, 2, OP_DUP, OP_STORE, 1, OP_ADD, OP_STORE, 2,
    /* 25 */ OP_LOAD, 0, OP_PUSH, W(1), OP_SUB, OP_STORE, 0, OP_JMP, W(10),
    /* 36 */ OP_LOAD, 1, OP_HALT};

/* gcd(a, b) with a in local 0 and b in local 1. */
static const uint8_t gcd[] = {
    /* 0 */ OP_LOAD, 1, OP_JZ, W(19),
    /* 5 */ OP_LOAD, 0, OP_LOAD, 1, OP_MOD, OP_LOAD, 1, OP_STORE, 0,
    OP_STORE, 1, OP_JMP, W(0),
    /* 19 */ OP_LOAD, 0, OP_HALT};

/* The sum of i*i for i = n..1, printing every partial sum that is a
   multiple of 5; n in local 0, the sum in local 3. */
static const uint8_t squares[] = {
    /* 0 */ OP_PUSH, W(0), OP_STORE, 3,
    /* 5 */ OP_LOAD, 0, OP_JZ, W(38),
    /* 10 */ OP_LOAD, 3, OP_LOAD, 0, OP_DUP, OP_MUL, OP_ADD, OP_DUP, OP_STORE,
    3,
    /* 20 */ OP_PUSH, W(5), OP_MOD, OP_JZ, W(41),
    /* 27 */ OP_LOAD, 0, OP_PUSH, W(1), OP_SUB, OP_STORE, 0, OP_JMP, W(5),
    /* 38 */ OP_LOAD, 3, OP_HALT,
    /* 41 */ OP_LOAD, 3, OP_PRINT, OP_JMP, W(27)};

/* fact(n) = n < 2 ? 1 : n * fact(n - 1) modulo 65536, with the argument and
   the result on the value stack and the return addresses on the call
   stack. */
static const uint8_t rfact[] = {
    /* 0 */ OP_LOAD, 0, OP_CALL, W(6), OP_HALT,
    /* 6 */ OP_DUP, OP_PUSH, W(2), OP_LT, OP_JZ, W(19), OP_DROP, OP_PUSH, W(1),
    OP_RET,
    /* 19 */ OP_DUP, OP_PUSH, W(1), OP_SUB, OP_CALL, W(6), OP_MUL, OP_RET};

int main(void) {
  for (int16_t n = 0; n <= 24; n += 6) {
    locals[0] = n;
    put_dec(run(fib, 0));
    putchar(' ');
  }
  put_nl();
  for (int16_t n = 1; n <= 9; n += 4) {
    locals[0] = n;
    put_dec((uint16_t)run(rfact, 0));
    putchar(' ');
  }
  put_nl();
  static const int16_t pairs[][2] = {{1071, 462}, {270, 192}, {17, 5},
                                     {0, 9}, {32767, 1023}};
  for (uint8_t i = 0; i < 5; i++) {
    locals[0] = pairs[i][0];
    locals[1] = pairs[i][1];
    put_dec(run(gcd, 0));
    putchar(' ');
  }
  put_nl();
  locals[0] = 30;
  put_dec(run(squares, 0));
  put_nl();
  put_str("steps ");
  put_dec(steps);
  put_nl();
  return 0;
}
