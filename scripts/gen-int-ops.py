#!/usr/bin/env python3
"""Write an integer-operation execution test: an LLVM IR program and its
expected output.

  gen-int-ops.py --width=8|16|32|64|all [--ir=FILE] [--expected=FILE]
                 [--pairs=full|reduced] [--groups=GROUP,...] [--ops=NAME,...]
                 [--exclude=NAME,...] [--list]

For one integer width (or each of the four) the program holds a table of edge
values (0, 1, 2, -1, -2, the minimum and maximum and their neighbours, powers
of two and their neighbours, a few bit patterns) in a global array and runs
every operator over it, one noinline function per operator, so that the
table operands are not constants the compiler could fold:

  - pairs: two-operand operators over pairs of table values: add, sub, mul,
    udiv, sdiv, urem, srem, and, or, xor, four selects, the ten compare
    predicates (as a mask built with zext and as a mask built with
    branches), half x half -> full widening multiplies, quotient and
    remainder of the same operands, llvm.umul/smul.with.overflow, compare
    results extended to the width, the operands passed on after a byte and
    after a word argument, operands and result in locals passed by address,
    a global read and written, and an expression of many operators whose
    values live across a call;
  - counts: shifts and rotates by every count 0..width-1 held in a register:
    shl, lshr, ashr, llvm.fshl and llvm.fshr with both operands the same,
    the shift-or rotate idiom (x << n) | (x >> (-n & (width-1))), bit
    test/set/clear, and 1, MIN shifted by the count;
  - constants: x op C for a few C (and C - x), the compare predicates and
    selects against constants, shifts and rotates by every constant count,
    trunc to each narrower width, zext and sext to each wider one, and
    llvm.bswap (widths 16, 32 and 64).

Division and remainder skip the divisor 0 and MIN / -1, which are undefined
in IR. Each result is printed in hex through `declare i16 @putchar(i16)`, one
line per operator and left operand:

  <operator> <table> <index>: <result> <result> ...

where <table> is A for the whole table against the whole table (or against
the smaller table of chosen values with --pairs=reduced) and B for the chosen
values against the whole table. The expected output is computed here, with
exact wrap-around arithmetic, independently of the program.

--pairs=reduced (the default for widths 32 and 64) runs the two-operand
operators over the whole table paired with a smaller table of chosen values,
both ways round, instead of over every pair, and runs the variable shifts and
rotates over the chosen values only; full is the default for 8 and 16.

With --width=all, FILE names are templates in which "%w" stands for the
width. Without --ir and --expected the program is written to standard
output. --groups and --ops choose operators, --exclude leaves some out (for
example to keep a program within 64 KiB of code, or to reduce a failure);
--list prints the operators and the table of edge values.
"""

import argparse
import re
import sys

WIDTHS = [8, 16, 32, 64]

# Compare predicates in the order of the bits of a compare mask.
PREDICATES = ["eq", "ne", "ugt", "uge", "ult", "ule", "sgt", "sge", "slt",
              "sle"]


def mask(w):
    return (1 << w) - 1


def signed(v, w):
    v &= mask(w)
    return v - (1 << w) if v >> (w - 1) else v


def smin(w):
    return 1 << (w - 1)


def smax(w):
    return (1 << (w - 1)) - 1


def pattern(hexdigits, w):
    """A bit pattern repeated to fill w bits."""
    v = int(hexdigits * (w // (4 * len(hexdigits)) + 1), 16)
    return v & mask(w)


def edge_values(w):
    """The table of edge values of a width, unsigned, without duplicates."""
    m = mask(w)
    vals = [0, 1, 2, m, m - 1, smin(w), smin(w) + 1, smax(w), smax(w) - 1]
    powers = {8: [2, 4, 7], 16: [4, 7, 8, 12, 15],
              32: [7, 8, 15, 16, 24, 31], 64: [8, 16, 31, 32, 48, 63]}[w]
    for k in powers:
        for v in [(1 << k) - 1, 1 << k, (1 << k) + 1, -(1 << k)]:
            vals.append(v & m)
    vals += [pattern("5", w), pattern("a", w), pattern("0123456789abcdef", w),
             pattern("fedcba9876543210", w) ^ 0x5a, pattern("00ff", w)]
    out = []
    for v in vals:
        if v not in out:
            out.append(v)
    return out


def chosen_values(w):
    """The smaller table paired with the whole one by --pairs=reduced."""
    m = mask(w)
    vals = [0, 1, m, smin(w), smax(w), 3, (1 << (w // 2)) + 1,
            pattern("fedcba9876543210", w) ^ 0x5a, 1 << (w - 1 - w // 4)]
    out = []
    for v in vals:
        if v & m not in out:
            out.append(v & m)
    return out


def const_values(w):
    """Constant right operands of x op C."""
    m = mask(w)
    return [1, 2, 3, 10, m, m - 2, smax(w), smin(w), (1 << (w // 2)) + 1,
            pattern("5", w)]


def div_constants(w, signed_op):
    """Constant divisors: C != 0, and no -1 for the signed operators."""
    return [c for c in const_values(w)
            if c and not (signed_op and c == mask(w))]


def cmp_constants(w):
    m = mask(w)
    return [0, 1, m, smin(w), smax(w), 1 << (w // 2)]


# ---------------------------------------------------------------------------
# Semantics on the host: each takes unsigned operands of width w and gives the
# unsigned result; div_defined tells the division pairs that are skipped.

def sdiv(a, b, w):
    sa, sb = signed(a, w), signed(b, w)
    q = abs(sa) // abs(sb)
    return (q if (sa < 0) == (sb < 0) else -q) & mask(w)


def srem(a, b, w):
    sa, sb = signed(a, w), signed(b, w)
    r = abs(sa) % abs(sb)
    return (r if sa >= 0 else -r) & mask(w)


def rotl(a, n, w):
    n %= w
    return ((a << n) | (a >> ((w - n) % w))) & mask(w)


def rotr(a, n, w):
    return rotl(a, (w - n % w) % w, w)


def compare(pred, a, b, w):
    sa, sb = signed(a, w), signed(b, w)
    return {"eq": a == b, "ne": a != b, "ugt": a > b, "uge": a >= b,
            "ult": a < b, "ule": a <= b, "sgt": sa > sb, "sge": sa >= sb,
            "slt": sa < sb, "sle": sa <= sb}[pred]


def compare_mask(a, b, w):
    return sum(1 << k for k, p in enumerate(PREDICATES) if compare(p, a, b, w))


def div_defined(a, b, w, signed_op):
    return b != 0 and not (signed_op and a == smin(w) and b == mask(w))


def bswap(a, w):
    return int.from_bytes(a.to_bytes(w // 8, "little"), "big")


SEL_CONST = 0x5a


# Two-operand operators of width w: name -> (IR body lines computing %r from
# %a, %b in type T, result width ('w' or 16), host function (a, b, w), kind).
# Kinds "udiv" and "sdiv" skip undefined pairs.
def binary_ops(w=16):
    m = {}

    def simple(op, fn, kind="plain"):
        m[op] = (["%r = " + op + " T %a, %b"], "w", fn, kind)

    simple("add", lambda a, b, w: (a + b) & mask(w))
    simple("sub", lambda a, b, w: (a - b) & mask(w))
    simple("mul", lambda a, b, w: (a * b) & mask(w))
    simple("udiv", lambda a, b, w: a // b, "udiv")
    simple("sdiv", sdiv, "sdiv")
    simple("urem", lambda a, b, w: a % b, "udiv")
    simple("srem", srem, "sdiv")
    simple("and", lambda a, b, w: a & b)
    simple("or", lambda a, b, w: a | b)
    simple("xor", lambda a, b, w: a ^ b)
    # Selects on the result of a compare, as min/max and conditional values.
    m["sel.slt"] = (["%c = icmp slt T %a, %b",
                     "%r = select i1 %c, T %a, T %b"],
                    "w", lambda a, b, w: a if signed(a, w) < signed(b, w)
                    else b, "plain")
    m["sel.uge"] = (["%c = icmp uge T %a, %b",
                     "%r = select i1 %c, T %b, T %a"],
                    "w", lambda a, b, w: b if a >= b else a, "plain")
    m["sel.ne"] = (["%c = icmp ne T %a, %b",
                    "%%r = select i1 %%c, T %%a, T %d" % SEL_CONST],
                   "w", lambda a, b, w: a if a != b else SEL_CONST, "plain")
    m["sel.sgt"] = (["%c = icmp sgt T %b, %a", "%x = xor T %a, %b",
                     "%r = select i1 %c, T %x, T 0"], "w",
                    lambda a, b, w: a ^ b if signed(b, w) > signed(a, w)
                    else 0,
                    "plain")
    m["cmp"] = (zext_mask_body("%b"), 16, compare_mask, "plain")
    # The same mask from conditional branches.
    m["cmp.br"] = (branch_mask_body("%b"), 16, compare_mask, "plain")
    # Widening multiplies of the low halves, signed and unsigned, in a function
    # of its own taking the halves (see WIDENING_MULTIPLY).
    if w >= 16:
        for sign, ext in [("s", "sext"), ("u", "zext")]:
            m["mul.w" + sign] = (
                ["%x = trunc T %a to TH", "%y = trunc T %b to TH",
                 "%%r = call T @mulw.%s.T(TH %%x, TH %%y)" % ext], "w",
                (lambda sign: lambda a, b, w: half_product(a, b, w, sign))(
                    sign), "plain")
    # Quotient and remainder of the same operands.
    m["udivrem"] = (["%q = udiv T %a, %b", "%m = urem T %a, %b",
                     "%s = shl T %m, 1", "%r = xor T %q, %s"], "w",
                    lambda a, b, w: (a // b) ^ ((a % b) << 1) & mask(w),
                    "udiv")
    m["sdivrem"] = (["%q = sdiv T %a, %b", "%m = srem T %a, %b",
                     "%s = shl T %m, 1", "%r = xor T %q, %s"], "w",
                    lambda a, b, w: sdiv(a, b, w) ^ (srem(a, b, w) << 1) &
                    mask(w), "sdiv")
    # Multiplies with an overflow flag: the product, inverted on overflow.
    for sign in ["u", "s"]:
        m[sign + "mulo"] = (
            ["%%p = call {T, i1} @llvm.%smul.with.overflow.T(T %%a, T %%b)" %
             sign,
             "%v = extractvalue {T, i1} %p, 0",
             "%o = extractvalue {T, i1} %p, 1", "%n = xor T %v, -1",
             "%r = select i1 %o, T %n, T %v"], "w",
            (lambda sign: lambda a, b, w: mulo(a, b, w, sign == "s"))(sign),
            "plain")
    # Compare results extended to the width.
    m["cmp.ext"] = (["%c = icmp ult T %a, %b", "%z = zext i1 %c to T",
                     "%d = icmp sgt T %a, %b", "%x = sext i1 %d to T",
                     "%s = shl T %x, 1", "%r = or T %z, %s"], "w",
                    lambda a, b, w: int(a < b) | (
                        (mask(w) << 1) & mask(w) if signed(a, w) > signed(b, w)
                        else 0), "plain")
    # The operands passed on after a byte or a word argument.
    m["args"] = (["%x = call T @args.i8.T(i8 90, T %a, T %b)",
                  "%y = call T @args.i16.T(i16 -4660, T %b, T %x)",
                  "%r = xor T %x, %y"], "w", args_result, "plain")
    # The operands and the result in locals passed by address.
    m["ptr"] = (["%pa = alloca T", "%pb = alloca T", "%pr = alloca T",
                 "store T %a, ptr %pa", "store T %b, ptr %pb",
                 "call void @ptrop.T(ptr %pr, ptr %pa, ptr %pb)",
                 "%r = load T, ptr %pr"], "w",
                lambda a, b, w: ((a - b) & mask(w)) ^ b, "plain")
    # A global read and written in between.
    m["mem"] = (["store volatile T %a, ptr @gm",
                 "%x = load volatile T, ptr @gm",
                 "%y = add T %x, %b", "store volatile T %y, ptr @gm",
                 "%z = load volatile T, ptr @gm", "%h = lshr T %x, 1",
                 "%r = xor T %z, %h"], "w",
                lambda a, b, w: ((a + b) & mask(w)) ^ (a >> 1), "plain")
    # An expression of many operators whose values stay live across a call.
    m["mix"] = (["%s1 = add T %a, %b", "%s2 = xor T %a, MIXC",
                 "%s3 = mul T %s1, %s2", "%s4 = lshr T %a, 3",
                 "%k = call T @id.T(T %s3)", "%s5 = sub T %k, %s4",
                 "%s6 = or T %b, 1", "%s7 = udiv T %s5, %s6",
                 "%c = icmp slt T %a, %b", "%s8 = select i1 %c, T %s7, T %s1",
                 "%s9 = shl T %b, HALF", "%s10 = ashr T %s8, 1",
                 "%s11 = xor T %s9, %s10", "%s12 = add T %s11, %s2",
                 "%r = sub T %s12, %s4"], "w", mix, "plain")
    return m


def half_product(a, b, w, sign):
    h = w // 2
    x, y = a & mask(h), b & mask(h)
    if sign == "s":
        x, y = signed(x, h), signed(y, h)
    return (x * y) & mask(w)


def mulo(a, b, w, is_signed):
    """The result of the mulo operators: the product, inverted if it does not
    fit in w bits."""
    if is_signed:
        product = signed(a, w) * signed(b, w)
        fits = product == signed(product, w)
    else:
        product = a * b
        fits = product <= mask(w)
    p = product & mask(w)
    return p if fits else p ^ mask(w)


def args_result(a, b, w):
    x = (a - b) & mask(w)
    return x ^ ((b - x) & mask(w))


def mix_constant(w):
    return pattern("5a", w)


def mix(a, b, w):
    m = mask(w)
    s1, s2, s4 = (a + b) & m, a ^ mix_constant(w), a >> 3
    s3 = (s1 * s2) & m
    s7 = ((s3 - s4) & m) // (b | 1)
    s8 = s7 if signed(a, w) < signed(b, w) else s1
    s11 = ((b << (w // 2)) & m) ^ ((signed(s8, w) >> 1) & m)
    return (s11 + s2 - s4) & m


def zext_mask_body(rhs):
    """A compare mask of %a against rhs (bit k for PREDICATES[k]) made of
    zero-extended compares."""
    body = []
    for k, p in enumerate(PREDICATES):
        body += ["%%c%d = icmp %s T %%a, %s" % (k, p, rhs),
                 "%%z%d = zext i1 %%c%d to i16" % (k, k),
                 "%%s%d = shl i16 %%z%d, %d" % (k, k, k)]
    acc = "%s0"
    for k in range(1, len(PREDICATES)):
        body.append("%%o%d = or i16 %s, %%s%d" % (k, acc, k))
        acc = "%%o%d" % k
    return body + ["%%r = or i16 %s, 0" % acc]


def branch_mask_body(rhs, first="entry"):
    """A compare mask of %a against rhs made of conditional branches; first
    is the block the code starts in."""
    body = []
    prev, pred = "0", first
    for k, pr in enumerate(PREDICATES):
        body += ["%%c%d = icmp %s T %%a, %s" % (k, pr, rhs),
                 "br i1 %%c%d, label %%t%d, label %%j%d" % (k, k, k),
                 "t%d:" % k,
                 "%%y%d = or i16 %s, %d" % (k, prev, 1 << k),
                 "br label %%j%d" % k,
                 "j%d:" % k,
                 "%%m%d = phi i16 [%s, %%%s], [%%y%d, %%t%d]" %
                 (k, prev, pred, k, k)]
        prev, pred = "%%m%d" % k, "j%d" % k
    body.append("%%r = or i16 %s, 0" % prev)
    return body


# Shifts and rotates by a count held in a register: name -> (IR body computing
# %r from %a and the count %n, host function (a, n, w), whether the body
# ignores %a, which is then run for one value only).
def shift_ops():
    return {
        "shl": (["%r = shl T %a, %n"], lambda a, n, w: (a << n) & mask(w),
                False),
        "lshr": (["%r = lshr T %a, %n"], lambda a, n, w: a >> n, False),
        "ashr": (["%r = ashr T %a, %n"],
                 lambda a, n, w: (signed(a, w) >> n) & mask(w), False),
        "fshl": (["%r = call T @llvm.fshl.T(T %a, T %a, T %n)"], rotl, False),
        "fshr": (["%r = call T @llvm.fshr.T(T %a, T %a, T %n)"], rotr, False),
        "rot": (["%l = shl T %a, %n", "%g = sub T 0, %n",
                 "%h = and T %g, W1", "%q = lshr T %a, %h",
                 "%r = or T %l, %q"], rotl, False),
        # Single-bit idioms: test, set and clear bit n.
        "btst": (["%s = lshr T %a, %n", "%r = and T %s, 1"],
                 lambda a, n, w: (a >> n) & 1, False),
        "bset": (["%b = shl T 1, %n", "%r = or T %a, %b"],
                 lambda a, n, w: a | (1 << n), False),
        "bclr": (["%b = shl T 1, %n", "%m = xor T %b, -1",
                  "%r = and T %a, %m"],
                 lambda a, n, w: a & ~(1 << n) & mask(w), False),
        # Constants shifted by a register.
        "shl.1": (["%r = shl T 1, %n"], lambda a, n, w: 1 << n, True),
        "lshr.min": (["%r = lshr T MIN, %n"], lambda a, n, w: smin(w) >> n,
                     True),
        "ashr.min": (["%r = ashr T MIN, %n"],
                     lambda a, n, w: (-smin(w) >> n) & mask(w), True),
    }


def const_line_ops(w):
    """Operators with constant operands, each a list of (IR lines computing
    %rK from %a, result width, host value of a) entries printed on one line.
    """
    ops = {}

    def consts(name, op, cs, fn, swap=False):
        entries = []
        for c in cs:
            cs_ = str(signed(c, w))
            expr = ("%s T %s, %%a" % (op, cs_)) if swap else \
                ("%s T %%a, %s" % (op, cs_))
            entries.append((["%%r = %s" % expr], "w",
                            (lambda c: lambda a: fn(a, c, w))(c)))
        ops[name] = entries

    cv = const_values(w)
    bops = binary_ops()
    for op in ["add", "mul", "and", "or", "xor"]:
        consts(op + ".c", op, cv, bops[op][2])
    consts("sub.c", "sub", cv, lambda a, c, w: (a - c) & mask(w))
    consts("c.sub", "sub", cv, lambda a, c, w: (c - a) & mask(w), swap=True)
    for op in ["udiv", "urem"]:
        consts(op + ".c", op, div_constants(w, False), bops[op][2])
    for op in ["sdiv", "srem"]:
        consts(op + ".c", op, div_constants(w, True), bops[op][2])
    ops["cmp.c"] = [(zext_mask_body(str(signed(c, w))), 16,
                     (lambda c: lambda a: compare_mask(a, c, w))(c))
                    for c in cmp_constants(w)]
    # (Each entry starts in a block of its own, the phis' first predecessor.)
    ops["cmp.c.br"] = [
        (["br label %start", "start:"] +
         branch_mask_body(str(signed(c, w)), first="start"),
         16, (lambda c: lambda a: compare_mask(a, c, w))(c))
        for c in cmp_constants(w)]
    # Selects against constants: min and max with a constant, and a choice
    # between two constants.
    ops["sel.c"] = []
    for c in cmp_constants(w):
        cs = signed(c, w)
        ops["sel.c"] += [
            (["%%c = icmp ult T %%a, %d" % cs,
              "%%r = select i1 %%c, T %%a, T %d" % cs], "w",
             (lambda c: lambda a: min(a, c))(c)),
            (["%%c = icmp sgt T %%a, %d" % cs,
              "%%r = select i1 %%c, T %%a, T %d" % cs], "w",
             (lambda c: lambda a: a if signed(a, w) > signed(c, w) else c)(c)),
            (["%%c = icmp sle T %%a, %d" % cs, "%r = select i1 %c, T 7, T -3"],
             "w", (lambda c: lambda a: 7 if signed(a, w) <= signed(c, w)
                   else mask(w) - 2)(c))]
    sops = shift_ops()
    for op in ["shl", "lshr", "ashr", "fshl", "fshr"]:
        ops[op + ".c"] = [
            ([line.replace("%n", str(n)) for line in sops[op][0]], "w",
             (lambda n, fn: lambda a: fn(a, n, w))(n, sops[op][1]))
            for n in range(w)]
    # The shift-or idiom by a constant: (x << n) | (x >> (w - n)), 0 < n < w.
    ops["rot.c"] = [
        (["%%l = shl T %%a, %d" % n, "%%q = lshr T %%a, %d" % (w - n),
          "%r = or T %l, %q"], "w", (lambda n: lambda a: rotl(a, n, w))(n))
        for n in range(1, w)]
    casts = []
    for v in WIDTHS:
        if v < w:
            casts.append((["%%r = trunc T %%a to i%d" % v], v,
                          (lambda v: lambda a: a & mask(v))(v)))
        elif v > w:
            casts.append((["%%r = zext T %%a to i%d" % v], v, lambda a: a))
            casts.append((["%%r = sext T %%a to i%d" % v], v,
                          (lambda v: lambda a: signed(a, w) & mask(v))(v)))
    ops["cast"] = casts
    # Bit counts and the other unary intrinsics.
    ops["bits"] = [
        (["%r = call T @llvm.ctpop.T(T %a)"], "w",
         lambda a: bin(a).count("1")),
        (["%r = call T @llvm.ctlz.T(T %a, i1 false)"], "w",
         lambda a: w - a.bit_length()),
        (["%r = call T @llvm.cttz.T(T %a, i1 false)"], "w",
         lambda a: (a & -a).bit_length() - 1 if a else w),
        (["%r = call T @llvm.abs.T(T %a, i1 false)"], "w",
         lambda a: abs(signed(a, w)) & mask(w)),
        (["%r = call T @llvm.bitreverse.T(T %a)"], "w",
         lambda a: int(format(a, "0%db" % w)[::-1], 2)),
        (["%r = call T @llvm.smin.T(T %a, T 3)"], "w",
         lambda a: a if signed(a, w) < 3 else 3),
        (["%r = call T @llvm.umax.T(T %a, T 100)"], "w",
         lambda a: max(a, 100))]
    # Switches: sparse cases at edge values, and dense cases 0..9 (a jump
    # table); the result is the number of the case taken.
    for kind, cases in [("sparse", cmp_constants(w) + [pattern("5", w)]),
                        ("dense", list(range(10)))]:
        cases = [c for i, c in enumerate(cases) if c not in cases[:i]]
        body = ["switch T %%a, label %%%s.d [%s]" % (kind, " ".join(
            "T %d, label %%%s.%d" % (signed(c, w), kind, i)
            for i, c in enumerate(cases)))]
        for i in range(len(cases)):
            body += ["%s.%d:" % (kind, i), "br label %%%s.j" % kind]
        body += ["%s.d:" % kind, "br label %%%s.j" % kind, "%s.j:" % kind,
                 "%%r = phi i16 %s, [99, %%%s.d]" % (", ".join(
                     "[%d, %%%s.%d]" % (i, kind, i)
                     for i in range(len(cases))), kind)]
        ops.setdefault("switch", []).append(
            (body, 16, (lambda cases: lambda a: cases.index(a) if a in cases
                        else 99)(cases)))
    if w >= 16:
        ops["bswap"] = [(["%r = call T @llvm.bswap.T(T %a)"], "w",
                         lambda a: bswap(a, w))]
    return ops


def shift_op_fn(name):
    return shift_ops()[name][1]


# ---------------------------------------------------------------------------
# The program.

class Program:
    def __init__(self, w, reduced, wanted=lambda name: True):
        self.w = w
        self.wanted = wanted
        self.t = "i%d" % w
        self.reduced = reduced
        self.vals = edge_values(w)
        self.chosen = chosen_values(w)
        self.lines = []
        self.strings = []
        self.calls = []   # the runs of main, in order
        self.expected = []

    def subst(self, line):
        """The type T and the width's constants of an operator's IR."""
        w = self.w
        line = re.sub(r"\bT\b", "i%d" % w, line)
        line = re.sub(r"\bTH\b", "i%d" % (w // 2), line)
        return (line.replace("MIXC", str(signed(mix_constant(w), w)))
                .replace("HALF", str(w // 2)).replace("W1", str(w - 1))
                .replace("MIN", str(-smin(w))))

    def emit(self, text):
        self.lines.append(text)

    def string(self, name):
        sym = "@s.%d" % len(self.strings)
        self.strings.append((sym, name))
        return sym

    def table(self, name, vals):
        self.emit("@%s = internal global [%d x %s] [%s]" % (
            name, len(vals), self.t,
            ", ".join("%s %d" % (self.t, signed(v, self.w)) for v in vals)))

    def out(self, width):
        return "@out%d" % width

    def res_width(self, rw):
        return self.w if rw == "w" else rw

    # A noinline function per two-operand operator and a runner that loops
    # over the pairs of two tables.
    def binary(self, name, body, rw, fn, kind, runs):
        t, w = self.t, self.w
        rt = "i%d" % self.res_width(rw)
        ident = name.replace(".", "_")
        self.emit("define internal %s @op_%s(%s %%a, %s %%b) noinline {" %
                  (rt, ident, t, t))
        self.emit("entry:")
        for line in body:
            self.emit(("  " if not line.endswith(":") else "") +
                      self.subst(line))
        self.emit("  ret %s %%r\n}\n" % rt)
        skip = []
        if kind in ("udiv", "sdiv"):
            skip = ["  %%z = icmp eq %s %%b, 0" % t]
            if kind == "sdiv":
                skip += ["  %%m1 = icmp eq %s %%b, -1" % t,
                         "  %%mn = icmp eq %s %%a, %d" % (t, -smin(w)),
                         "  %ov = and i1 %m1, %mn",
                         "  %skip = or i1 %z, %ov"]
            else:
                skip += ["  %skip = or i1 %z, false"]
            skip += ["  br i1 %skip, label %next, label %call", "call:"]
        self.runner("run_" + ident, skip + [
            "  %%v = call %s @op_%s(%s %%a, %s %%b)" % (rt, ident, t, t),
            "  call void %s(%s %%v)" % (self.out(self.res_width(rw)), rt)],
            name)
        for tag, left, right in runs:
            self.calls.append("  call void @run_%s(ptr @%s, i16 %d, ptr @%s, "
                              "i16 %d, i16 %d)" % (
                                  ident, left[0], len(left[1]), right[0],
                                  len(right[1]), ord(tag)))
            for i, a in enumerate(left[1]):
                res = []
                for b in right[1]:
                    if kind in ("udiv", "sdiv") and not div_defined(
                            a, b, w, kind == "sdiv"):
                        continue
                    res.append(self.hex(fn(a, b, w), self.res_width(rw)))
                self.expected.append(self.label(name, tag, i) + "".join(res))

    def runner(self, fname, inner, name):
        """for i in left: label; for j in right: inner(a, b); end of line."""
        t = self.t
        sym = self.string(name)
        self.emit("""define internal void @%s(ptr %%l, i16 %%nl, ptr %%rt, \
i16 %%nr, i16 %%tag) noinline {
entry:
  br label %%outer
outer:
  %%i = phi i16 [0, %%entry], [%%i1, %%eol]
  %%pa = getelementptr %s, ptr %%l, i16 %%i
  %%a = load %s, ptr %%pa
  call void @label(ptr %s, i16 %%tag, i16 %%i)
  br label %%inner
inner:
  %%j = phi i16 [0, %%outer], [%%j1, %%next]
  %%pb = getelementptr %s, ptr %%rt, i16 %%j
  %%b = load %s, ptr %%pb
%s
  br label %%next
next:
  %%j1 = add i16 %%j, 1
  %%jd = icmp eq i16 %%j1, %%nr
  br i1 %%jd, label %%eol, label %%inner
eol:
  call i16 @putchar(i16 10)
  %%i1 = add i16 %%i, 1
  %%id = icmp eq i16 %%i1, %%nl
  br i1 %%id, label %%done, label %%outer
done:
  ret void
}
""" % (fname, t, t, sym, t, t, "\n".join(inner)))

    # Shifts and rotates by a count in a register: a noinline function per
    # operator and a runner over the values and the counts 0..w-1.
    def shift(self, name, body, fn, single):
        t, w = self.t, self.w
        table = "chosen" if self.reduced else "vals"
        vals = getattr(self, table)[:1 if single else None]
        ident = name.replace(".", "_")
        self.emit("define internal %s @op_%s(%s %%a, %s %%n) noinline {" %
                  (t, ident, t, t))
        for line in body:
            self.emit("  " + self.subst(line))
        self.emit("  ret %s %%r\n}\n" % t)
        sym = self.string(name)
        ext = ("trunc i16 %j to i8" if w == 8 else
               "or i16 %j, 0" if w == 16 else "zext i16 %%j to %s" % t)
        self.emit("""define internal void @run_%s(ptr %%l, i16 %%nl, \
i16 %%tag) noinline {
entry:
  br label %%outer
outer:
  %%i = phi i16 [0, %%entry], [%%i1, %%eol]
  %%pa = getelementptr %s, ptr %%l, i16 %%i
  %%a = load %s, ptr %%pa
  call void @label(ptr %s, i16 %%tag, i16 %%i)
  br label %%inner
inner:
  %%j = phi i16 [0, %%outer], [%%j1, %%inner]
  %%n = %s
  %%v = call %s @op_%s(%s %%a, %s %%n)
  call void @out%d(%s %%v)
  %%j1 = add i16 %%j, 1
  %%jd = icmp eq i16 %%j1, %d
  br i1 %%jd, label %%eol, label %%inner
eol:
  call i16 @putchar(i16 10)
  %%i1 = add i16 %%i, 1
  %%id = icmp eq i16 %%i1, %%nl
  br i1 %%id, label %%done, label %%outer
done:
  ret void
}
""" % (ident, t, t, sym, ext, t, ident, t, t, w, t, w))
        self.calls.append("  call void @run_%s(ptr @%s, i16 %d, i16 %d)" % (
            ident, table, len(vals), ord("A")))
        for i, a in enumerate(vals):
            self.expected.append(self.label(name, "A", i) + "".join(
                self.hex(fn(a, n, w), w) for n in range(w)))

    # Operators with constant operands: one noinline function per operator
    # that prints its results for one value, and a runner over the table.
    def const_line(self, name, entries):
        t, w = self.t, self.w
        ident = name.replace(".", "_")
        self.emit("define internal void @op_%s(%s %%a) noinline {" %
                  (ident, t))
        self.emit("entry:")
        for k, (body, rw, _) in enumerate(entries):
            rwidth = self.res_width(rw)
            for line in body:
                # Name the values and blocks of entry k apart from the others.
                line = re.sub(r"%(?!a\b|entry\b)([A-Za-z_][\w.]*)",
                              r"%\1.e" + str(k), self.subst(line))
                line = re.sub(r"^([\w.]+):$", r"\1.e%d:" % k, line)
                self.emit("  " + line)
            self.emit("  call void @out%d(i%d %%r.e%d)" % (rwidth, rwidth, k))
        self.emit("  ret void\n}\n")
        sym = self.string(name)
        self.emit("""define internal void @run_%s(ptr %%l, i16 %%nl, \
i16 %%tag) noinline {
entry:
  br label %%loop
loop:
  %%i = phi i16 [0, %%entry], [%%i1, %%loop]
  %%pa = getelementptr %s, ptr %%l, i16 %%i
  %%a = load %s, ptr %%pa
  call void @label(ptr %s, i16 %%tag, i16 %%i)
  call void @op_%s(%s %%a)
  call i16 @putchar(i16 10)
  %%i1 = add i16 %%i, 1
  %%id = icmp eq i16 %%i1, %%nl
  br i1 %%id, label %%done, label %%loop
done:
  ret void
}
""" % (ident, t, t, sym, ident, t))
        self.calls.append("  call void @run_%s(ptr @vals, i16 %d, i16 %d)" % (
            ident, len(self.vals), ord("A")))
        for i, a in enumerate(self.vals):
            self.expected.append(self.label(name, "A", i) + "".join(
                self.hex(fn(a), self.res_width(rw)) for _, rw, fn in entries))

    @staticmethod
    def hex(v, width):
        return " %0*x" % (width // 4, v)

    @staticmethod
    def label(name, tag, i):
        return "%s %s %02x:" % (name, tag, i)

    def build(self):
        w, t = self.w, self.t
        self.table("vals", self.vals)
        self.table("chosen", self.chosen)
        self.emit("@gm = internal global %s 0" % t)
        self.emit("")
        whole = ("vals", self.vals)
        chosen = ("chosen", self.chosen)
        if self.reduced:
            runs = [("A", whole, chosen), ("B", chosen, whole)]
        else:
            runs = [("A", whole, whole)]
        for name, (body, rw, fn, kind) in binary_ops(w).items():
            if self.wanted(name):
                self.binary(name, body, rw, fn, kind, runs)
        for name, (body, fn, single) in shift_ops().items():
            if self.wanted(name):
                self.shift(name, body, fn, single)
        for name, entries in const_line_ops(w).items():
            if self.wanted(name):
                self.const_line(name, entries)
        # The source of the runs is complete; now the file around it.
        head = ["; Integer operators on i%d over a table of edge values "
                "(written by gen-int-ops.py)." % w,
                'target triple = "rl78"', "",
                "declare i16 @putchar(i16)"]
        for f in ["fshl", "fshr"]:
            head.append("declare %s @llvm.%s.%s(%s, %s, %s)" % (t, f, t, t,
                                                              t, t))
        if w >= 16:
            head.append("declare %s @llvm.bswap.%s(%s)" % (t, t, t))
        for f in ["ctpop", "bitreverse"]:
            head.append("declare %s @llvm.%s.%s(%s)" % (t, f, t, t))
        for f in ["ctlz", "cttz", "abs"]:
            head.append("declare %s @llvm.%s.%s(%s, i1)" % (t, f, t, t))
        for f in ["smin", "umax"]:
            head.append("declare %s @llvm.%s.%s(%s, %s)" % (t, f, t, t, t))
        for f in ["umul", "smul"]:
            head.append("declare {%s, i1} @llvm.%s.with.overflow.%s(%s, %s)" %
                        (t, f, t, t, t))
        head.append("")
        for sym, name in self.strings:
            head.append('%s = private constant [%d x i8] c"%s\\00"' % (
                sym, len(name) + 1, name))
        main = ["define i16 @main() {"] + self.calls + ["  ret i16 0", "}", ""]
        # The helper functions the operators call.
        for name, text in HELPERS.items():
            if "@%s.%s(" % (name, t) in "\n".join(self.lines):
                main.append(self.subst(text))
        body = "\n".join(head + self.lines + main)
        # Only the printing routines that are called: the label prints with
        # out8, and every routine but out8 with hex16.
        used = ["@digit", "@hex16", "@out8", "@label"] + [
            "@out%d" % v for v in [16, 32, 64] if "@out%d(" % v in body]
        return body + "\n" + "\n".join(
            f for f in PRINT_FUNCTIONS.split("\n\n")
            if f.split("(")[0].split()[-1] in used or f.startswith(";")) + "\n"


# Functions called by the operators, emitted when called: name -> IR.
HELPERS = {
    # The product of two half-width values extended to the width: (long)x * y.
    "mulw.sext": """define internal T @mulw.sext.T(TH %x, TH %y) noinline {
  %p = sext TH %x to T
  %q = sext TH %y to T
  %r = mul T %p, %q
  ret T %r
}
""",
    "mulw.zext": """define internal T @mulw.zext.T(TH %x, TH %y) noinline {
  %p = zext TH %x to T
  %q = zext TH %y to T
  %r = mul T %p, %q
  ret T %r
}
""",
    # Arguments after a byte and after a word, so that they take other
    # registers or stack slots than the operators' own.
    "args.i8": """define internal T @args.i8.T(i8 %k, T %x, T %y) noinline {
  %d = sub T %x, %y
  %c = icmp eq i8 %k, 90
  %r = select i1 %c, T %d, T %y
  ret T %r
}
""",
    "args.i16": """define internal T @args.i16.T(i16 %k, T %x, T %y) noinline {
  %d = sub T %x, %y
  %c = icmp eq i16 %k, -4660
  %r = select i1 %c, T %d, T %x
  ret T %r
}
""",
    # *r = (*a - *b) ^ *b.
    "ptrop": """define internal void @ptrop.T(ptr %r, ptr %a, ptr %b) noinline {
  %x = load T, ptr %a
  %y = load T, ptr %b
  %d = sub T %x, %y
  %e = xor T %d, %y
  store T %e, ptr %r
  ret void
}
""",
    # An identity the optimizers cannot see through.
    "id": """define internal T @id.T(T %v) noinline {
  %r = load volatile T, ptr @gm
  store volatile T %v, ptr @gm
  store volatile T %r, ptr @gm
  ret T %v
}
""",
}


# Printing: hex digits through putchar; wide values in 16-bit pieces.
PRINT_FUNCTIONS = """define internal void @digit(i16 %d) noinline {
  %lt = icmp ult i16 %d, 10
  %c = select i1 %lt, i16 48, i16 87
  %ch = add i16 %c, %d
  call i16 @putchar(i16 %ch)
  ret void
}

define internal void @hex16(i16 %v) noinline {
  %d3 = lshr i16 %v, 12
  call void @digit(i16 %d3)
  %s2 = lshr i16 %v, 8
  %d2 = and i16 %s2, 15
  call void @digit(i16 %d2)
  %s1 = lshr i16 %v, 4
  %d1 = and i16 %s1, 15
  call void @digit(i16 %d1)
  %d0 = and i16 %v, 15
  call void @digit(i16 %d0)
  ret void
}

define internal void @out8(i8 %v) noinline {
  call i16 @putchar(i16 32)
  %w = zext i8 %v to i16
  %d1 = lshr i16 %w, 4
  call void @digit(i16 %d1)
  %d0 = and i16 %w, 15
  call void @digit(i16 %d0)
  ret void
}

define internal void @out16(i16 %v) noinline {
  call i16 @putchar(i16 32)
  call void @hex16(i16 %v)
  ret void
}

define internal void @out32(i32 %v) noinline {
  call i16 @putchar(i16 32)
  %s1 = lshr i32 %v, 16
  %h1 = trunc i32 %s1 to i16
  call void @hex16(i16 %h1)
  %h0 = trunc i32 %v to i16
  call void @hex16(i16 %h0)
  ret void
}

define internal void @out64(i64 %v) noinline {
  call i16 @putchar(i16 32)
  %s3 = lshr i64 %v, 48
  %h3 = trunc i64 %s3 to i16
  call void @hex16(i16 %h3)
  %s2 = lshr i64 %v, 32
  %h2 = trunc i64 %s2 to i16
  call void @hex16(i16 %h2)
  %s1 = lshr i64 %v, 16
  %h1 = trunc i64 %s1 to i16
  call void @hex16(i16 %h1)
  %h0 = trunc i64 %v to i16
  call void @hex16(i16 %h0)
  ret void
}

; A line's label: the operator's name, the table letter, the index and ':'.
define internal void @label(ptr %s, i16 %tag, i16 %i) noinline {
entry:
  br label %loop
loop:
  %p = phi ptr [%s, %entry], [%p1, %body]
  %c = load i8, ptr %p
  %end = icmp eq i8 %c, 0
  br i1 %end, label %done, label %body
body:
  %cw = zext i8 %c to i16
  call i16 @putchar(i16 %cw)
  %p1 = getelementptr i8, ptr %p, i16 1
  br label %loop
done:
  call i16 @putchar(i16 32)
  call i16 @putchar(i16 %tag)
  %i8 = trunc i16 %i to i8
  call void @out8(i8 %i8)
  call i16 @putchar(i16 58)
  ret void
}
"""


def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--width", required=True,
                   choices=[str(w) for w in WIDTHS] + ["all"])
    p.add_argument("--ir", help="write the IR program to this file")
    p.add_argument("--expected", help="write the expected output here")
    p.add_argument("--pairs", choices=["full", "reduced"],
                   help="pairs of the two-operand operators (default: full "
                   "for 8 and 16, reduced for 32 and 64)")
    p.add_argument("--groups", metavar="GROUP,...",
                   help="the operators of these groups: pairs (the "
                   "two-operand operators), counts (shifts and rotates by a "
                   "register), constants (constant operands, casts, bswap)")
    p.add_argument("--ops", metavar="NAME,...",
                   help="these operators (names as --list prints them); "
                   "with --groups, these as well as the groups' (default: "
                   "all)")
    p.add_argument("--exclude", metavar="NAME,...",
                   help="leave out these operators")
    p.add_argument("--list", action="store_true",
                   help="print the operators and the edge values")
    args = p.parse_args()
    widths = WIDTHS if args.width == "all" else [int(args.width)]
    only = set(args.ops.split(",")) if args.ops else None
    excluded = set(args.exclude.split(",")) if args.exclude else set()
    groups = {"pairs": set(binary_ops(64)), "counts": set(shift_ops()),
              "constants": set(const_line_ops(16))}
    known = set().union(*groups.values())
    unknown = ((only or set()) | excluded) - known
    if unknown:
        p.error("unknown operator(s): %s" % ", ".join(sorted(unknown)))
    chosen_groups = args.groups.split(",") if args.groups else []
    for g in chosen_groups:
        if g not in groups:
            p.error("unknown group '%s' (use %s)" % (g, ", ".join(groups)))
    chosen = set().union(*(groups[g] for g in chosen_groups)) | (only or set())
    if not args.groups and not args.ops:
        chosen = known

    def wanted(name):
        return name in chosen and name not in excluded

    for w in widths:
        reduced = (args.pairs == "reduced" if args.pairs else w >= 32)
        prog = Program(w, reduced, wanted)
        ir = prog.build()
        if args.list:
            print("i%d values: %s" % (w, " ".join(
                "%d" % signed(v, w) for v in prog.vals)))
            print("i%d chosen: %s" % (w, " ".join(
                "%d" % signed(v, w) for v in prog.chosen)))
            print("operators: %s" % " ".join(
                list(binary_ops(w)) + list(shift_ops()) +
                list(const_line_ops(w))))
            continue
        expected = "".join(line + "\n" for line in prog.expected)
        if not args.ir and not args.expected:
            sys.stdout.write(ir)
            continue
        if args.ir:
            with open(args.ir.replace("%w", str(w)), "w") as f:
                f.write(ir)
        if args.expected:
            with open(args.expected.replace("%w", str(w)), "w") as f:
                f.write(expected)


if __name__ == "__main__":
    main()
