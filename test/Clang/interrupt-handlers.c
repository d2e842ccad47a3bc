// Interrupt and break handlers written in C: the vector label, the saves of
// what the handler uses (every register pair and CS and ES when it calls a
// function), the register bank it selects, EI first when asked, and RETI or
// RETB at the end; "callt" functions get a table entry and calls through it.
// REQUIRES: clang
// RUN: clang --target=rl78 -mcpu=RL78_S3 -O2 -S %s -o - | FileCheck %s

volatile unsigned char ticks;
volatile unsigned int events;
void log_event(unsigned int);

__attribute__((interrupt(0x14))) void on_timer(void) { ++ticks; }

__attribute__((interrupt(0x16, 2, 1))) void on_uart(void) { events += ticks; }

__attribute__((interrupt(0x18))) void on_adc(void) { log_event(events); }

__attribute__((brk_interrupt)) void on_brk(void) { ticks = 0; }

__attribute__((callt, noinline)) int twice(int x) { return 2 * x; }

int use_twice(int x) { return twice(x) + 1; }

// The CALLT table comes first.
// CHECK:         .section .callt0
// CHECK:       "@_twice":
// CHECK-NEXT:    .short _twice

// The handler that uses no register saves nothing.
// CHECK-LABEL: _on_timer:
// CHECK-NEXT:  .globl ___vector20
// CHECK-NEXT:  ___vector20:
// CHECK-NOT:   push
// CHECK:         inc !_ticks
// CHECK-NEXT:    reti

// Bank 2 with interrupts enabled first: the bank's registers need no saves.
// CHECK-LABEL: _on_uart:
// CHECK-NEXT:  .globl ___vector22
// CHECK-NEXT:  ___vector22:
// CHECK-NOT:   push
// CHECK:         ei
// CHECK-NEXT:    sel rb2
// CHECK-NOT:     push
// CHECK:         movw !_events, ax
// CHECK-NEXT:    reti

// A call may change every register: all four pairs, CS and ES are saved and
// restored in reverse order.
// CHECK-LABEL: _on_adc:
// CHECK-NEXT:  .globl ___vector24
// CHECK-NEXT:  ___vector24:
// CHECK:         push ax
// CHECK-NEXT:    push bc
// CHECK-NEXT:    push de
// CHECK-NEXT:    push hl
// CHECK:         mov a, cs
// CHECK-NEXT:    mov x, a
// CHECK-NEXT:    mov a, es
// CHECK-NEXT:    push ax
// CHECK:         call !_log_event
// CHECK-NEXT:    pop ax
// CHECK-NEXT:    mov es, a
// CHECK-NEXT:    mov a, x
// CHECK-NEXT:    mov cs, a
// CHECK-NEXT:    pop hl
// CHECK-NEXT:    pop de
// CHECK-NEXT:    pop bc
// CHECK-NEXT:    pop ax
// CHECK-NEXT:    reti

// CHECK-LABEL: _on_brk:
// CHECK-NOT:   ___vector
// CHECK:         clrb !_ticks
// CHECK-NEXT:    retb

// CHECK-LABEL: _use_twice:
// CHECK-NEXT:    callt ["@_twice"]
