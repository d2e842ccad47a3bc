#!/usr/bin/env python3
"""Test programs for the 32- and 64-bit integer routines of the runtime
library, with their expected output.

  wide-cases.py GROUP {--ir|--expected} [--ops]

GROUP is one of: mul32, div32, shift32, mul64, div64, shift64. --ir writes
an LLVM IR program that calls the group's routines over a table of edge
cases and prints "a b result" in hex for each call (a line naming the
routine before each table); --expected writes the lines the program must
print, computed here in Python with the results the routines document for
division by zero, MIN / -1 and shift counts beyond the width.

The routines are called as declared functions, which is how compiled code
calls them on every core. With --ops the program uses the IR operations
instead (mul, udiv, shl, ...), for the routines llc reaches that way, and
leaves out the cases for which IR defines no result.
"""

import argparse
import random
import sys

M32 = (1 << 32) - 1
M64 = (1 << 64) - 1


def signed(v, bits):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def udiv(bits):
    mask = (1 << bits) - 1
    return lambda a, b: mask if b == 0 else a // b


def urem(bits):
    return lambda a, b: a if b == 0 else a % b


def sdivrem(a, b, bits):
    mask = (1 << bits) - 1
    sa, sb = signed(a, bits), signed(b, bits)
    if sb == 0:
        return (1 if sa < 0 else -1) & mask, a
    q = abs(sa) // abs(sb)
    if (sa < 0) != (sb < 0):
        q = -q
    return q & mask, (sa - q * sb) & mask


def shift(op, bits, v, n):
    mask = (1 << bits) - 1
    if op == "shl":
        return (v << n) & mask if n < bits else 0
    if op == "lshr":
        return v >> n if n < bits else 0
    return (signed(v, bits) >> min(n, bits - 1)) & mask


def cmp(a, b):
    a, b = signed(a, 64), signed(b, 64)
    return 0 if a < b else 1 if a == b else 2


def mulo32(a, b):
    p = signed(a, 32) * signed(b, 32)
    return ((p & M32) << 16) | (0 if -(1 << 31) <= p < (1 << 31) else 1)


def mulo64(a, b):
    p = signed(a, 64) * signed(b, 64)
    return ((p & M64) << 16) | (0 if -(1 << 63) <= p < (1 << 63) else 1)


def edge_values(bits, rng, extra):
    top = 1 << (bits - 1)
    vals = {0, 1, 2, 3, 7, 10, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000,
            0xFFFF, 0x10000, 0x12345678, top - 1, top, top + 1,
            (1 << bits) - 2, (1 << bits) - 1, (1 << bits) - 10}
    if bits == 64:
        vals |= {M32, 1 << 32, (1 << 32) + 1, 0x123456789ABCDEF0,
                 0xFFFFFFFF00000000}
    vals = sorted(vals)
    vals += [rng.getrandbits(bits) for _ in range(extra)]
    vals += [rng.getrandbits(rng.choice([8, 16, 24, 40])) & ((1 << bits) - 1)
             for _ in range(extra)]
    return vals


def groups():
    """name -> list of (routine, IR operation or None, kind, cases)."""
    rng = random.Random(1478)
    v32 = edge_values(32, rng, 3)
    v64 = edge_values(64, rng, 3)
    pairs32 = [(a, b) for a in v32 for b in v32]
    few = [0, 1, 2, 3, 7, 10, 0xFF, 0xFFFF, 0x10000, 0x12345678, M32, 1 << 32,
           0x123456789ABCDEF0, (1 << 63) - 1, 1 << 63, (1 << 63) + 1,
           M64 - 9, M64 - 1, M64] + [rng.getrandbits(64) for _ in range(2)]
    small = [(a, b) for a in few for b in few]
    root = 3037000499  # the largest square below 2^63 is root^2
    mulo_edges = [(a & M64, b & M64) for a, b in [
        (-1, 1 << 63), (1 << 63, -1), (1 << 32, 1 << 31), (1 << 32, -(1 << 31)),
        (-(1 << 32), 1 << 31), (root, root), (root + 1, root + 1),
        (-root, root), (-root - 1, root + 1), (1 << 62, 2), (1 << 62, -2),
        (-(1 << 62), 2), (0x100000001, 0xFFFFFFFF)]]
    near = [(a, b & M64) for v in v64
            for a, b in [(v, v), (v, v + 1), (v + 1 & M64, v), (v, v ^ 1 << 16),
                         (v, v ^ 1 << 32), (v, v ^ 1 << 48), (v, v ^ 1 << 63),
                         (v ^ 1 << 63, v)]]
    vals = [0x00000001, 0x80000000, 0x87654321, 0x7FFFFFFF, 0xFFFFFFFF]
    vals64 = [1, 1 << 63, 0x8765432112345678, M64 >> 1, M64]
    counts32 = list(range(34)) + [63, 64, 0x100, 0x8000, 0xFFFF]
    counts64 = list(range(66)) + [127, 128, 0x100, 0x8000, 0xFFFF]

    def table(fn, pairs):
        return [(a, b, fn(a, b)) for a, b in pairs]

    sd32 = lambda a, b: sdivrem(a, b, 32)
    sd64 = lambda a, b: sdivrem(a, b, 64)
    return {
        "mul32": [
            ("_COM_lmul", "mul", "ii", table(lambda a, b: a * b & M32, pairs32)),
            ("__mulosi4", None, "mulo", table(mulo32, pairs32)),
        ],
        "div32": [
            ("_COM_uldiv", "udiv", "ii", table(udiv(32), pairs32)),
            ("_COM_ulrem", "urem", "ii", table(urem(32), pairs32)),
            ("_COM_sldiv", "sdiv", "ii", table(lambda a, b: sd32(a, b)[0], pairs32)),
            ("_COM_slrem", "srem", "ii", table(lambda a, b: sd32(a, b)[1], pairs32)),
        ],
        "shift32": [
            ("__%s" % name, op, "is",
             [(v, n, shift(op, 32, v, n)) for v in vals for n in counts32])
            for name, op in [("ashlsi3", "shl"), ("lshrsi3", "lshr"),
                             ("ashrsi3", "ashr")]
        ],
        "mul64": [
            ("_COM_llmul", "mul", "ll", table(lambda a, b: a * b & M64, small)),
            ("__cmpdi2", None, "cmp", table(cmp, small + near)),
            ("__mulodi4", None, "mulo64", table(mulo64, small + mulo_edges)),
        ],
        "div64": [
            ("_COM_ulldiv", "udiv", "ll", table(udiv(64), small)),
            ("_COM_ullrem", "urem", "ll", table(urem(64), small)),
            ("_COM_slldiv", "sdiv", "ll", table(lambda a, b: sd64(a, b)[0], small)),
            ("_COM_sllrem", "srem", "ll", table(lambda a, b: sd64(a, b)[1], small)),
        ],
        "shift64": [
            ("__%s" % name, op, "ls",
             [(v, n, shift(op, 64, v, n)) for v in vals64 for n in counts64])
            for name, op in [("ashldi3", "shl"), ("lshrdi3", "lshr"),
                             ("ashrdi3", "ashr")]
        ],
    }


def undefined(op, bits, a, b):
    """Whether IR gives no defined result for the operation (--ops leaves
    these cases out): division by zero, MIN / -1, too wide a shift."""
    if op in ("udiv", "urem", "sdiv", "srem") and b == 0:
        return True
    if op in ("sdiv", "srem"):
        return a == 1 << (bits - 1) and b == (1 << bits) - 1
    return op in ("shl", "lshr", "ashr") and b >= bits


def selected(group, ops):
    """The group's routines and cases for the IR program and the expected
    output: with --ops only those with an IR operation, for defined cases."""
    out = []
    for name, op, kind, cases in groups()[group]:
        if ops:
            if op is None:
                continue
            cases = [c for c in cases
                     if not undefined(op, KINDS[kind][0], c[0], c[1])]
        out.append((name, op, kind, cases))
    return out


# Width in bits of a, b and the result, per kind.
KINDS = {"ii": (32, 32, 32), "is": (32, 16, 32), "mulo": (32, 32, 48),
         "ll": (64, 64, 64), "cmp": (64, 64, 16), "ls": (64, 16, 64),
         "mulo64": (64, 64, 80)}


def hexdigits(v, bits):
    return "%0*x" % (bits // 4, v)


def expected(group, ops):
    out = []
    for name, _, kind, cases in selected(group, ops):
        wa, wb, wr = KINDS[kind]
        out.append(name)
        for a, b, r in cases:
            out.append("%s %s %s" % (hexdigits(a, wa), hexdigits(b, wb),
                                     hexdigits(r, wr)))
    return "\n".join(out) + "\n"


HEX64 = r"""
define internal void @hex64(i64 %v) noinline {
  %hi64 = lshr i64 %v, 32
  %hi = trunc i64 %hi64 to i32
  %lo = trunc i64 %v to i32
  call void @hex32(i32 %hi)
  call void @hex32(i32 %lo)
  ret void
}
"""

PRINTERS = r"""
declare i16 @putchar(i16)

define internal void @hex16(i16 %v) noinline {
  br label %loop
loop:
  %i = phi i16 [ 12, %0 ], [ %i.next, %loop ]
  %d = lshr i16 %v, %i
  %n = and i16 %d, 15
  %big = icmp ugt i16 %n, 9
  %off = select i1 %big, i16 87, i16 48
  %c = add i16 %n, %off
  call i16 @putchar(i16 %c)
  %i.next = sub i16 %i, 4
  %more = icmp ne i16 %i, 0
  br i1 %more, label %loop, label %done
done:
  ret void
}

define internal void @hex32(i32 %v) noinline {
  %hi32 = lshr i32 %v, 16
  %hi = trunc i32 %hi32 to i16
  %lo = trunc i32 %v to i16
  call void @hex16(i16 %hi)
  call void @hex16(i16 %lo)
  ret void
}

define internal void @puts(ptr %s) noinline {
  br label %loop
loop:
  %p = phi ptr [ %s, %0 ], [ %p.next, %loop ]
  %c = load i8, ptr %p
  %c16 = zext i8 %c to i16
  call i16 @putchar(i16 %c16)
  %p.next = getelementptr i8, ptr %p, i16 1
  %more = icmp ne i8 %c, 10
  br i1 %more, label %loop, label %done
done:
  ret void
}
"""


def ir_type(bits):
    return "i%d" % bits


def ir(group, ops):
    text = ['target triple = "rl78"', PRINTERS]
    if group.endswith("64"):
        text.append(HEX64)
    decls = []
    main = ["define i16 @main() {", "entry:"]
    for g, (name, op, kind, cases) in enumerate(selected(group, ops)):
        wa, wb, _ = KINDS[kind]
        ta, tb = ir_type(wa), ir_type(wb)
        n = len(cases)
        text.append('@name%d = internal constant [%d x i8] c"%s\\0A"' %
                    (g, len(name) + 1, name))
        text.append("@a%d = internal constant [%d x %s] [%s]" % (
            g, n, ta, ", ".join("%s %d" % (ta, signed(a, wa)) for a, _, _ in cases)))
        text.append("@b%d = internal constant [%d x %s] [%s]" % (
            g, n, tb, ", ".join("%s %d" % (tb, signed(b, wb)) for _, b, _ in cases)))
        # One function per routine, called for each case.
        text.append("define internal void @run%d(%s %%a, %s %%b) noinline {" %
                    (g, ta, tb))
        text.append("  call void @hex%d(%s %%a)" % (wa, ta))
        text.append("  call i16 @putchar(i16 32)")
        text.append("  call void @hex%d(%s %%b)" % (wb, tb))
        text.append("  call i16 @putchar(i16 32)")
        if kind in ("mulo", "mulo64"):
            text.append("  %flag = alloca i16")
            text.append("  store i16 -1, ptr %flag")
            text.append("  %%r = call %s @%s(%s %%a, %s %%b, ptr %%flag)" %
                        (ta, name, ta, ta))
            text.append("  call void @hex%d(%s %%r)" % (wa, ta))
            text.append("  %f = load i16, ptr %flag")
            text.append("  call void @hex16(i16 %f)")
            decls.append("declare %s @%s(%s, %s, ptr)" % (ta, name, ta, ta))
        elif kind == "cmp":
            text.append("  %%r = call i16 @%s(i64 %%a, i64 %%b)" % name)
            text.append("  call void @hex16(i16 %r)")
            decls.append("declare i16 @%s(i64, i64)" % name)
        elif ops:
            b = "%b"
            if ta != tb:
                text.append("  %%bw = zext %s %%b to %s" % (tb, ta))
                b = "%bw"
            text.append("  %%r = %s %s %%a, %s" % (op, ta, b))
            text.append("  call void @hex%d(%s %%r)" % (wa, ta))
        else:
            text.append("  %%r = call %s @%s(%s %%a, %s %%b)" % (ta, name, ta, tb))
            text.append("  call void @hex%d(%s %%r)" % (wa, ta))
            decls.append("declare %s @%s(%s, %s)" % (ta, name, ta, tb))
        text.append("  call i16 @putchar(i16 10)")
        text.append("  ret void")
        text.append("}")
        main += [
            "  call void @puts(ptr @name%d)" % g,
            "  br label %%loop%d" % g,
            "loop%d:" % g,
            "  %%i%d = phi i16 [ 0, %%%s ], [ %%i%d.next, %%loop%d ]" % (
                g, main[-1][:-1], g, g),
            "  %%pa%d = getelementptr [%d x %s], ptr @a%d, i16 0, i16 %%i%d" % (
                g, n, ta, g, g),
            "  %%va%d = load %s, ptr %%pa%d" % (g, ta, g),
            "  %%pb%d = getelementptr [%d x %s], ptr @b%d, i16 0, i16 %%i%d" % (
                g, n, tb, g, g),
            "  %%vb%d = load %s, ptr %%pb%d" % (g, tb, g),
            "  call void @run%d(%s %%va%d, %s %%vb%d)" % (g, ta, g, tb, g),
            "  %%i%d.next = add i16 %%i%d, 1" % (g, g),
            "  %%more%d = icmp ne i16 %%i%d.next, %d" % (g, g, n),
            "  br i1 %%more%d, label %%loop%d, label %%done%d" % (g, g, g),
            "done%d:" % g,
        ]
    main += ["  ret i16 0", "}"]
    return "\n".join(text + decls + main) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("group", choices=sorted(groups()))
    p.add_argument("--ops", action="store_true")
    what = p.add_mutually_exclusive_group(required=True)
    what.add_argument("--ir", action="store_true")
    what.add_argument("--expected", action="store_true")
    args = p.parse_args()
    if args.ir:
        sys.stdout.write(ir(args.group, args.ops))
    else:
        sys.stdout.write(expected(args.group, args.ops))


if __name__ == "__main__":
    main()
