// A uint32_t stored through a pointer into a packed structure: the pointer
// is odd, and the compiler, which may assume 2-byte alignment, stores the
// value with two word moves. The chip, and rl78-sim by default, write the
// words at the even addresses below, so the value lands one byte early and
// overwrites the tag; with --strict-align the first odd store (the high
// word, at rec+3) stops the run.
// REQUIRES: clang
// RUN: clang --target=rl78 -O2 -Wno-address-of-packed-member %s -o %t.elf
// RUN: llvm-readelf -s %t.elf > %t.out
// RUN: rl78-sim %t.elf >> %t.out 2>&1; echo "status $?" >> %t.out
// RUN: rl78-sim --strict-align %t.elf >> %t.out 2>&1; echo "status $?" >> %t.out
// RUN: FileCheck %s < %t.out
// CHECK:      [[#%x,REC:]] {{.*}} _rec
// CHECK:      44 33 22 11 00
// CHECK-NEXT: status 0
// CHECK-NEXT: rl78-sim: error: word write to odd address 0x[[#%.5x,REC+3]] at pc 0x{{[0-9a-f]+}} (the chip would use 0x[[#%.5x,REC+2]])
// CHECK-NEXT: status 126

struct __attribute__((packed)) record {
  unsigned char tag;
  unsigned long value;
};

struct record rec __attribute__((aligned(2)));

static void put(char c) { *(volatile unsigned char *)0xFFF00 = c; }

static void hex(unsigned char b) {
  put("0123456789abcdef"[b >> 4]);
  put("0123456789abcdef"[b & 15]);
}

// A store through a pointer to unsigned long: the compiler may assume that
// it is aligned to 2.
__attribute__((noinline)) void store(unsigned long *p, unsigned long v) {
  *p = v;
}

int main(void) {
  rec.tag = 0x5a;
  store(&rec.value, 0x11223344);
  for (unsigned i = 0; i != sizeof rec; ++i) {
    hex(((unsigned char *)&rec)[i]);
    put(' ');
  }
  put('\n');
  return rec.tag == 0x5a; // the tag was overwritten: 0
}
