// The simulator's layout keeps near code below 0x10000, where near calls,
// function pointers and the far model's entry stubs reach it, and near
// read-only data below 0x9F00, where the mirror that near pointers read it
// through meets RAM: either overflow stops the link with a message.
// REQUIRES: clang
// RUN: not clang --target=rl78 -DBIG_RODATA %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=RODATA
// RUN: not clang --target=rl78 -DBIG_TEXT %s -o %t.elf 2>&1 | FileCheck %s --check-prefix=TEXT
// RUN: clang --target=rl78 -DBIG_TEXT -mfar-code %s -o %t.elf
// RUN: clang --target=rl78 %s -o %t.elf

// RODATA: error: near read-only data (.rodata) does not fit below 0x9F00, where the mirror meets RAM
// TEXT: error: near code (.text) does not fit below 0x10000: compile the code with -mfar-code

#ifdef BIG_RODATA
const char table[0x7F02] = {1};
#else
const char table[0x7000] = {1};
#endif

#ifdef BIG_TEXT
void big(void) { __asm__ volatile(".space 0xE000"); }
#endif

int main(void) { return table[0] - 1; }
