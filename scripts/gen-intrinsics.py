#!/usr/bin/env python3
"""Write the execution test of the RL78 target intrinsics: an LLVM IR program
and its expected output.

  gen-intrinsics.py [--ir=FILE] [--expected=FILE]

The program runs on rl78-sim (scripts/run-ir) and prints one line per case:

  psw <step>: <PSW & 0x86> <ISP> <IE>     llvm.rl78.get/set.psw, get/set.isp,
                                          get.ie (the IE and ISP bits only:
                                          the flags change in between)
  <op> <bit> <source>: <byte>             llvm.rl78.set1/clr1/not1/mov1/and1/
                                          or1/xor1 on a byte in memory, through
                                          a pointer argument and on a global
  rol|ror <x>: <result>                   llvm.rl78.rol/ror
  <op> <a> <b>: <result>                  llvm.rl78.mulu/divu/remu/mulh/mulhu/
                                          divul

all numbers in hex. The operands of the rotates, multiplies and divisions are
read with volatile loads from global tables, so that they reach the
instructions in registers; a few cases repeat with constant operands. The
expected output is computed here from the definition of each operation.
Division by zero is left out: the instructions and the runtime routines give
their own results for it.
"""

import argparse
import sys

PSW_MASK = 0x86  # IE and ISP1, ISP0

ROTATE_VALUES = [0x00, 0x01, 0x80, 0x81, 0xA5, 0xFF, 0x7E, 0x40]

MULU = [(0, 0), (255, 255), (1, 255), (128, 2), (15, 17), (200, 100),
        (255, 1), (16, 16)]
DIVU = [(1000, 7), (65535, 1), (65535, 255), (65534, 255), (0, 3),
        (255, 16), (12345, 123), (300, 255), (0x8000, 128), (7, 8)]
MULH = [(-2, 3), (-32768, -32768), (32767, -32768), (-1, -1), (0, -5),
        (1234, -5678), (32767, 32767), (-32768, 1)]
MULHU = [(65535, 65535), (0x8000, 2), (1234, 5678), (0, 65535), (65535, 1),
         (0x8000, 0x8000), (256, 256)]
DIVUL = [(0xFFFFFFFF, 1), (0xFFFFFFFF, 0xFFFF), (123456789, 1000), (0, 5),
         (0x80000000, 2), (0x12345678, 0x100), (65535, 65535),
         (100000, 3), (0x10000, 0x8000), (0xFFFF0000, 0xFFFF)]
# Constant operands: the compiler sees them.
CONSTANT_CASES = [("divu", 1000, 7), ("remu", 1000, 7), ("mulh", -2, 3),
                  ("mulu", 255, 255), ("mulhu", 65535, 65535),
                  ("divul", 0xFFFFFFFF, 0xFFFF)]

# (intrinsic, bit, source byte, source bit) applied in turn to one byte.
BIT_START = 0xA5
BIT_OPS = [("set1", 3, None, None), ("clr1", 0, None, None),
           ("not1", 7, None, None), ("not1", 1, None, None),
           ("mov1", 4, 0x40, 6), ("mov1", 5, 0x40, 0),
           ("and1", 4, 0x40, 2), ("and1", 3, 0x40, 6),
           ("or1", 7, 0x40, 6), ("or1", 0, 0x40, 0),
           ("xor1", 7, 0x40, 6), ("xor1", 0, 0x40, 6),
           ("set1", 0, None, None), ("clr1", 7, None, None),
           ("mov1", 7, 0x01, 0), ("not1", 0, None, None)]

# (step name, PSW written or None, ISP written or None)
PSW_STEPS = [("set 86", 0x86, None), ("isp 5", None, 5), ("isp 2", None, 2),
             ("set 00", 0x00, None), ("isp 3", None, 3), ("set 06", 0x06, None)]

TYPES = {"mulu": ("i8", "i8", "i16"), "divu": ("i16", "i8", "i16"),
         "remu": ("i16", "i8", "i8"), "mulh": ("i16", "i16", "i32"),
         "mulhu": ("i16", "i16", "i32"), "divul": ("i32", "i16", "i32")}
BITS = {"i8": 8, "i16": 16, "i32": 32}


def compute(op, a, b):
    if op == "mulu":
        return a * b
    if op == "divu":
        return a // b
    if op == "remu":
        return a % b
    if op == "mulh":
        return (a * b) & 0xFFFFFFFF
    if op == "mulhu":
        return a * b
    if op == "divul":
        return a // b
    raise ValueError(op)


def bit_op(byte, op, bit, src, sbit):
    mine = (byte >> bit) & 1
    theirs = (src >> sbit) & 1 if src is not None else 0
    new = {"set1": 1, "clr1": 0, "not1": mine ^ 1, "mov1": theirs,
           "and1": mine & theirs, "or1": mine | theirs,
           "xor1": mine ^ theirs}[op]
    return (byte & ~(1 << bit) & 0xFF) | (new << bit)


def hexw(v, ty):
    return "%0*x" % (BITS[ty] // 4, v & ((1 << BITS[ty]) - 1))


class Program:
    def __init__(self):
        self.globals, self.funcs, self.main, self.out = [], [], [], []
        self.tmp = 0
        self.strings = {}

    def t(self):
        self.tmp += 1
        return "%%v%d" % self.tmp

    def string(self, text):
        if text not in self.strings:
            name = "@s%d" % len(self.strings)
            self.strings[text] = name
            data = "".join("\\%02X" % ord(c) for c in text) + "\\00"
            self.globals.append('%s = private constant [%d x i8] c"%s"' %
                                (name, len(text) + 1, data))
        return self.strings[text]

    def puts(self, text):
        self.main.append("  call void @puts(ptr %s)" % self.string(text))

    def print_value(self, v, ty):
        self.main.append("  call void @hex_%s(%s %s)" % (ty, ty, v))

    def newline(self):
        self.main.append("  call i16 @putchar(i16 10)")

    def volatile_table(self, name, ty, values):
        n = len(values)
        self.globals.append("@%s = global [%d x %s] [%s]" % (
            name, n, ty, ", ".join("%s %d" % (ty, v) for v in values)))
        loaded = []
        for i in range(n):
            v = self.t()
            self.main.append(
                "  %s = load volatile %s, ptr getelementptr ([%d x %s], "
                "ptr @%s, i16 0, i16 %d)" % (v, ty, n, ty, name, i))
            loaded.append(v)
        return loaded

    def psw(self):
        psw, isp_val = 0x06, None
        for step, write, isp in PSW_STEPS:
            if write is not None:
                self.main.append("  call void @set_psw(i8 %d)" % write)
                psw = write
            else:
                self.main.append("  call void @set_isp(i8 %d)" % isp)
                psw = (psw & 0xF9) | ((isp & 3) << 1)
            for i, call in enumerate(["get.psw", "get.isp", "get.ie"]):
                v = self.t()
                self.main.append("  %s = call i8 @llvm.rl78.%s()" % (v, call))
                if i == 0:
                    m = self.t()
                    self.main.append("  %s = and i8 %s, %d" %
                                     (m, v, PSW_MASK))
                    v = m
                if i == 0:
                    self.puts("psw %s: " % step)
                else:
                    self.puts(" ")
                self.print_value(v, "i8")
            self.newline()
            self.out.append("psw %s: %02x %02x %02x" % (
                step, psw & PSW_MASK, (psw >> 1) & 3, psw >> 7))

    def bits(self):
        # Through a pointer argument: one noinline function per operation.
        for target in ["arg", "global"]:
            byte = BIT_START
            self.main.append("  store volatile i8 %d, ptr @byte" % BIT_START)
            for n, (op, bit, src, sbit) in enumerate(BIT_OPS):
                args = "ptr %s, i8 %d" % (
                    "%p" if target == "arg" else "@byte", bit)
                if src is not None:
                    args += ", i8 %s, i8 %d" % (
                        "%s" if target == "arg" else str(src), sbit)
                call = "  call void @llvm.rl78.%s(%s)" % (op, args)
                if target == "arg":
                    fn = "bit_%d" % n
                    self.funcs.append(
                        "define void @%s(ptr %%p, i8 %%s) noinline {\n%s\n"
                        "  ret void\n}\n" % (fn, call))
                    self.main.append("  call void @%s(ptr @byte, i8 %d)" %
                                     (fn, src if src is not None else 0))
                else:
                    self.main.append(call)
                v = self.t()
                self.main.append("  %s = load volatile i8, ptr @byte" % v)
                label = "%s %d" % (op, bit)
                if src is not None:
                    label += " %02x.%d" % (src, sbit)
                self.puts("%s %s: " % (target, label))
                self.print_value(v, "i8")
                self.newline()
                byte = bit_op(byte, op, bit, src, sbit)
                self.out.append("%s %s: %02x" % (target, label, byte))

    def rotates(self):
        xs = self.volatile_table("rot", "i8", ROTATE_VALUES)
        for op in ["rol", "ror"]:
            for x, v in zip(xs, ROTATE_VALUES):
                r = self.t()
                self.main.append("  %s = call i8 @llvm.rl78.%s(i8 %s)" %
                                 (r, op, x))
                self.puts("%s %02x: " % (op, v))
                self.print_value(r, "i8")
                self.newline()
                res = ((v << 1) | (v >> 7)) if op == "rol" else \
                    ((v >> 1) | (v << 7))
                self.out.append("%s %02x: %02x" % (op, v, res & 0xFF))

    def muldiv_case(self, op, a, b, va, vb):
        ta, tb, tr = TYPES[op]
        r = self.t()
        self.main.append("  %s = call %s @llvm.rl78.%s(%s %s, %s %s)" % (
            r, tr, op, ta, va, tb, vb))
        self.puts("%s %s %s: " % (op, hexw(a, ta), hexw(b, tb)))
        self.print_value(r, tr)
        self.newline()
        self.out.append("%s %s %s: %s" % (op, hexw(a, ta), hexw(b, tb),
                                          hexw(compute(op, a, b), tr)))

    def muldiv(self):
        for op, cases in [("mulu", MULU), ("divu", DIVU), ("remu", DIVU),
                          ("mulh", MULH), ("mulhu", MULHU),
                          ("divul", DIVUL)]:
            ta, tb, _ = TYPES[op]
            va = self.volatile_table(op + "_a", ta, [a for a, _ in cases])
            vb = self.volatile_table(op + "_b", tb, [b for _, b in cases])
            for (a, b), x, y in zip(cases, va, vb):
                self.muldiv_case(op, a, b, x, y)
        for op, a, b in CONSTANT_CASES:
            self.muldiv_case(op, a, b, str(a), str(b))
        # Byte operands that arrive as the low byte of a word whose high
        # byte is not zero: nothing may read that high byte.
        for op, cases in [("mulu", MULU), ("divu", DIVU), ("remu", DIVU)]:
            self.wrapped(op, cases)

    def wrapped(self, op, cases):
        ta, tb, tr = TYPES[op]
        wide = [t if t != "i8" else "i16" for t in (ta, tb)]
        params, args = [], []
        body = []
        for name, t, w in [("a", ta, wide[0]), ("b", tb, wide[1])]:
            params.append("%s %%%s" % (w, name))
            if t == "i8":
                body.append("  %%%s8 = trunc i16 %%%s to i8" % (name, name))
                args.append("i8 %%%s8" % name)
            else:
                args.append("%s %%%s" % (t, name))
        self.funcs.append(
            "define %s @%s_w(%s) noinline {\n%s\n"
            "  %%r = call %s @llvm.rl78.%s(%s)\n  ret %s %%r\n}\n" % (
                tr, op, ", ".join(params), "\n".join(body), tr, op,
                ", ".join(args), tr))
        junk = lambda v, t: v | 0xA500 if t == "i8" else v
        va = self.volatile_table(op + "_wa", wide[0],
                                 [junk(a, ta) for a, _ in cases])
        vb = self.volatile_table(op + "_wb", wide[1],
                                 [junk(b, tb) for _, b in cases])
        for (a, b), x, y in zip(cases, va, vb):
            r = self.t()
            self.main.append("  %s = call %s @%s_w(%s %s, %s %s)" % (
                r, tr, op, wide[0], x, wide[1], y))
            self.puts("%s.w %s %s: " % (op, hexw(a, ta), hexw(b, tb)))
            self.print_value(r, tr)
            self.newline()
            self.out.append("%s.w %s %s: %s" % (
                op, hexw(a, ta), hexw(b, tb), hexw(compute(op, a, b), tr)))

    def text(self):
        head = """\
; The RL78 intrinsics on rl78-sim; written by scripts/gen-intrinsics.py.
target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"
target triple = "rl78-unknown-elf"

declare i16 @putchar(i16)
"""
        decls = """\
declare i8 @llvm.rl78.get.psw()
declare void @llvm.rl78.set.psw(i8)
declare i8 @llvm.rl78.get.isp()
declare i8 @llvm.rl78.get.ie()
declare void @llvm.rl78.set.isp(i8)
declare i8 @llvm.rl78.rol(i8)
declare i8 @llvm.rl78.ror(i8)
declare void @llvm.rl78.set1(ptr, i8)
declare void @llvm.rl78.clr1(ptr, i8)
declare void @llvm.rl78.not1(ptr, i8)
declare void @llvm.rl78.mov1(ptr, i8, i8, i8)
declare void @llvm.rl78.and1(ptr, i8, i8, i8)
declare void @llvm.rl78.or1(ptr, i8, i8, i8)
declare void @llvm.rl78.xor1(ptr, i8, i8, i8)
declare i16 @llvm.rl78.mulu(i8, i8)
declare i16 @llvm.rl78.divu(i16, i8)
declare i8 @llvm.rl78.remu(i16, i8)
declare i32 @llvm.rl78.mulh(i16, i16)
declare i32 @llvm.rl78.mulhu(i16, i16)
declare i32 @llvm.rl78.divul(i32, i16)

@byte = global i8 0
@digits = private constant [16 x i8] c"0123456789abcdef"

define void @puts(ptr %s) {
entry:
  br label %loop
loop:
  %p = phi ptr [ %s, %entry ], [ %q, %body ]
  %c = load i8, ptr %p
  %end = icmp eq i8 %c, 0
  br i1 %end, label %done, label %body
body:
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  %q = getelementptr i8, ptr %p, i16 1
  br label %loop
done:
  ret void
}

define void @digit(i8 %n) {
  %i = zext i8 %n to i16
  %p = getelementptr [16 x i8], ptr @digits, i16 0, i16 %i
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  ret void
}

define void @hex_i8(i8 %v) {
  %h = lshr i8 %v, 4
  call void @digit(i8 %h)
  %l = and i8 %v, 15
  call void @digit(i8 %l)
  ret void
}

define void @hex_i16(i16 %v) {
  %h0 = lshr i16 %v, 8
  %h = trunc i16 %h0 to i8
  call void @hex_i8(i8 %h)
  %l = trunc i16 %v to i8
  call void @hex_i8(i8 %l)
  ret void
}

define void @hex_i32(i32 %v) {
  %h0 = lshr i32 %v, 16
  %h = trunc i32 %h0 to i16
  call void @hex_i16(i16 %h)
  %l = trunc i32 %v to i16
  call void @hex_i16(i16 %l)
  ret void
}

define void @set_psw(i8 %v) noinline {
  call void @llvm.rl78.set.psw(i8 %v)
  ret void
}

define void @set_isp(i8 %v) noinline {
  call void @llvm.rl78.set.isp(i8 %v)
  ret void
}
"""
        return (head + "\n".join(self.globals) + "\n\n" + decls + "\n" +
                "\n".join(self.funcs) + "\ndefine i16 @main() {\n" +
                "\n".join(self.main) + "\n  ret i16 0\n}\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--ir", help="write the program here (default: stdout)")
    p.add_argument("--expected", help="write the expected output here")
    args = p.parse_args()
    prog = Program()
    prog.psw()
    prog.bits()
    prog.rotates()
    prog.muldiv()
    if args.ir:
        with open(args.ir, "w") as f:
            f.write(prog.text())
    else:
        sys.stdout.write(prog.text())
    if args.expected:
        with open(args.expected, "w") as f:
            f.write("\n".join(prog.out) + "\n")


if __name__ == "__main__":
    main()
