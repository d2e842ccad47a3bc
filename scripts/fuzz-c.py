#!/usr/bin/env python3
"""Differential test of the C compiler (clang --target=rl78), random programs.

Each program is random C over the integer types of this target: _Bool, char
(signed), int8_t, uint8_t, int16_t, uint16_t, int and unsigned int (16 bits),
int32_t, uint32_t, int64_t and uint64_t, with integer constants of every
form (decimal, hexadecimal, with and without the u, l, ul, ll and ull
suffixes, so that their types follow the rules for a 16-bit int) and casts.
It has a handful of globals (some volatile, to defeat constant folding),
scalars, arrays and structs, and two to five functions with up to eight
parameters of mixed types (so that some are passed on the stack), some
static, some noinline, some variadic (reading int, unsigned int, long,
unsigned long, long long and unsigned long long arguments with va_arg),
returning an integer type, a struct or nothing. Struct types have 1, 2, 3,
4, 5 or more bytes, some with bit-fields, and are passed and returned by
value. Pointer parameters point to a scalar or into an array (a global, a
static local, or a local or parameter of a caller) and are read and written
as *p, p[i] and *(p + i). The bodies have locals (scalars, arrays, among
them frames too large for 8-bit stack offsets, structs, static locals),
assignments and compound assignments (all of + - * / % & | ^ << >>), ++
and --, if/else, loops with bounded trip counts (for counting up, by two
and down, for with a limit computed on every test, while and do-while;
counters of several types), switch statements (dense and sparse case sets,
fall-through arms, default arms anywhere), break, continue, early returns,
tail calls and calls to the functions defined before them. Expressions mix
every arithmetic, bitwise, shift, comparison and logical operator, unary -
~ !, ?: and casts, so that integer promotions (uint16_t promotes to
unsigned int; bit-fields narrower than int to int) and the usual arithmetic
conversions are exercised. Each function prints most of its scalars before
it returns; main calls every function with fixed arguments, prints each
result and at the end every global, in hexadecimal of the value's width,
with a small print helper that uses putchar only; it returns 0.

This script evaluates each program itself with the exact C semantics of
this target for the expected output, then compiles it with
`clang --target=rl78 -mcpu=CORE OPT` (the driver links the start-up file,
the runtime and the simulator's linker script; -w and
-fno-crash-diagnostics only quieten it) and runs it with rl78-sim, for every
optimisation level and core asked for (or, with --configs rotate, for one of
them in turn).

The programs have no undefined behaviour: the evaluator runs the program
and, whenever an operation would have undefined behaviour (a signed
overflow of + - * or unary -, a division by zero or MIN / -1, a shift
count out of range, a left shift of a negative value or one that
overflows), it rewrites that operation into a defined form (arithmetic in
the unsigned type converted back, a divisor replaced by 7 when it is 0 or
-1, a count masked into range, a left shift of the unsigned value) and
evaluates the program again, until a run has no undefined behaviour. The
operations that never misbehave are left as they are, so the optimiser sees
ordinary signed arithmetic. Array and pointer indexes are constants, loop
counters within the array or masked into range; calls stand only in
statements (`x = f(...)`, `return f(...)`), with side-effect-free
arguments, so the order of evaluation never matters.

  fuzz-c.py [--seed N] [--count N] [--opt -O0,-O2,-Os] [--mcpu LIST]
            [--configs all|rotate] [--features LIST] [-j N] [--keep DIR]
            [--timeout S] [--tools DIR] [--banked] [--far-code]
            [--frame-pointer] [--clang-arg ARG]...
  fuzz-c.py --print INDEX [--seed N] [--features LIST]
  fuzz-c.py --check-host [--seed N] [--count N] [--features LIST] [-j N]

--features names the optional parts of the programs: structs, bitfields,
pointers, varargs, static (static locals), big-frames (local arrays beyond
8-bit stack offsets), and the RL78 extensions far (__far globals, static
locals and pointers), saddr (globals in the short direct area) and callt
(functions called through the CALLT table); all are in the default set;
"-NAME" leaves one out of it, "none" starts from nothing. The programs
reach the extensions through macros (FAR, SADDR, CALLT) that are empty for
other targets. The same seed, index and --features give the same program.

--far-code compiles the programs for the far code model (-mfar-code) and
puts padding functions of random sizes (`.space` in their bodies) between
the program's functions, so that its code spreads over the first 64 KiB and
beyond 0x10000 and 0x20000 and its calls cross those boundaries.

--frame-pointer gives every function of the program a variable-length
array (of a size read from a volatile global, so that it stays), so that
each function keeps HL as its frame pointer and allocates with the other
registers alone.

--clang-arg passes an option to every compile and link (for example
--clang-arg=-flto, so that ld.lld optimises and generates each program).

--configs rotate runs program i only at the (i mod N)th of the N
combinations of --opt and --mcpu (--opt major), so that a campaign costs one
run per program and still covers every combination evenly; all (the
default) runs every program at every combination.

--check-host checks the generator and the evaluator without our tools:
Debian's clang-14 compiles each program for MSP430 (the same sizes of
char, short, int, long and long long, the same promotions; another
compiler) to LLVM IR, once at -O0 with the undefined-behaviour checks of
signed overflow, shifts, division by zero and array bounds made traps, and
once at -O2; the IR's target lines are rewritten to the host's triple with
MSP430's data layout and 64-bit pointers (so structs keep their layout),
va_list gets the host's size, and lli-16 runs it. Both runs must print the
evaluator's output and trap nowhere.

Reported counts: programs, runs, passed, mismatches, clang crashes (an
assertion, a stack dump, "LLVM ERROR", a fatal error in the back end or a
signal), other clang errors, simulator errors (rl78-sim exit statuses
120-123 and 125) and timeouts (the --timeout or rl78-sim's --max-steps
limit, status 124), the same for each combination of --opt and --mcpu, and
the most frequent first error lines of failing tools. The exit status is 1
if any run failed. Failing cases are written to --keep DIR (default
fuzz-c-failures in the current directory) with the program, the expected
and actual output and the messages.
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

MAX_STEPS = 20000000


# --- Types -------------------------------------------------------------------


class CType:
    """An integer type of this target: its spelling, width in bits,
    signedness and conversion rank (_Bool < char < short < int < long <
    long long)."""

    def __init__(self, name, width, signed, rank):
        self.name, self.width, self.signed, self.rank = (name, width, signed,
                                                         rank)
        self.min = -(1 << (width - 1)) if signed else 0
        self.max = (1 << (width - 1)) - 1 if signed else (1 << width) - 1

    def __repr__(self):
        return self.name


BOOL = CType("_Bool", 1, False, 0)
CHAR = CType("char", 8, True, 1)
I8 = CType("int8_t", 8, True, 1)
U8 = CType("uint8_t", 8, False, 1)
I16 = CType("int16_t", 16, True, 2)       # short
U16 = CType("uint16_t", 16, False, 2)     # unsigned short
INT = CType("int", 16, True, 3)
UINT = CType("unsigned int", 16, False, 3)
I32 = CType("int32_t", 32, True, 4)       # long
U32 = CType("uint32_t", 32, False, 4)     # unsigned long
I64 = CType("int64_t", 64, True, 5)       # long long
U64 = CType("uint64_t", 64, False, 5)     # unsigned long long
SCALARS = [BOOL, CHAR, I8, U8, I16, U16, INT, UINT, I32, U32, I64, U64]
SCALAR_WEIGHTS = [2, 3, 5, 6, 6, 8, 8, 6, 6, 6, 5, 5]
UNSIGNED_OF = {INT: UINT, UINT: UINT, I32: U32, U32: U32, I64: U64, U64: U64}


class BitType(CType):
    """The type of a bit-field: its declared type (base) restricted to
    width bits."""

    def __init__(self, base, width):
        CType.__init__(self, base.name, width, base.signed, base.rank)
        self.base = base


def wrap(t, v):
    """v converted to type t: modulo 2**width (signed types wrap, as clang
    defines it), or for _Bool (and _Bool bit-fields) a comparison with
    zero."""
    if t.rank == 0:
        return 1 if v else 0
    v &= (1 << t.width) - 1
    if t.signed and v >> (t.width - 1):
        v -= 1 << t.width
    return v


def fits(t, v):
    return t.min <= v <= t.max


def promote(t):
    """The integer promotions: types of lower rank than int become int when
    int holds all their values, else unsigned int (unsigned short).
    Bit-fields narrower than int become int whatever their type, those as
    wide as int int or unsigned int by their signedness, and wider ones
    keep their declared type (clang's rules)."""
    if isinstance(t, BitType):
        if t.width < INT.width:
            return INT
        if t.width == INT.width:
            return INT if t.signed else UINT
        return t.base
    if t.rank < INT.rank:
        return INT if t.width < INT.width or t.signed else UINT
    return t


def usual(a, b):
    """The usual arithmetic conversions."""
    a, b = promote(a), promote(b)
    if a is b:
        return a
    if a.signed == b.signed:
        return a if a.rank >= b.rank else b
    u, s = (b, a) if a.signed else (a, b)
    if u.rank >= s.rank:
        return u
    if s.width > u.width:
        return s
    return UNSIGNED_OF[s]


class StructType:
    def __init__(self, name, fields):
        self.name = name
        self.fields = fields          # [(field name, CType)]

    @property
    def cname(self):
        return "struct " + self.name

    def size(self):
        """The size on RL78 (bytes; 16-bit alignment of the wider fields),
        None with bit-fields."""
        if any(isinstance(t, BitType) for _, t in self.fields):
            return None
        off, align = 0, 1
        for _, t in self.fields:
            a = 1 if t.width <= 8 else 2
            off = (off + a - 1) // a * a + max(1, t.width // 8)
            align = max(align, a)
        return (off + align - 1) // align * align


def cname(t):
    return t.cname if isinstance(t, StructType) else t.name


# --- Integer constants -------------------------------------------------------

# The types an integer constant may have, in order, by its suffix and base.
LITERAL_TYPES = {
    ("", False): [INT, I32, I64],
    ("", True): [INT, UINT, I32, U32, I64, U64],
    ("u", False): [UINT, U32, U64], ("u", True): [UINT, U32, U64],
    ("l", False): [I32, I64], ("l", True): [I32, U32, I64, U64],
    ("ul", False): [U32, U64], ("ul", True): [U32, U64],
    ("ll", False): [I64], ("ll", True): [I64, U64],
    ("ull", False): [U64], ("ull", True): [U64],
}


def literal_type(n, suffix, hexa):
    for t in LITERAL_TYPES[(suffix, hexa)]:
        if n <= t.max:
            return t
    return None


# --- Expressions -------------------------------------------------------------
# Every expression has a type (ty), evaluates itself (ev) in a context and
# writes itself as C (c). Operations whose evaluation would have undefined
# behaviour raise UB; guard() rewrites them into a defined form.


class UB(Exception):
    def __init__(self, node, kind):
        Exception.__init__(self, kind)
        self.node, self.kind = node, kind


class Const:
    def __init__(self, ty, v, text):
        self.ty, self.v, self.text = ty, v, text

    def ev(self, cx):
        return self.v

    def c(self):
        return self.text


def literal(rng, n):
    """An integer constant with value n >= 0 in a random form."""
    while True:
        hexa = rng.random() < 0.4
        suffix = rng.choice(["", "", "", "u", "l", "ul", "ll", "ull"])
        t = literal_type(n, suffix, hexa)
        if t is not None:
            break
    text = ("0x%x" % n) if hexa else ("%d" % n)
    if rng.random() < 0.2:
        suffix = suffix.upper()
    return Const(t, n, text + suffix)


def small_literal(n):
    return Const(INT, n, "%d" % n)


class Var:
    """A variable: kind is global, local, param or counter; length is the
    number of elements of an array (None for scalars and structs). A
    pointer parameter (ptr) points to a variable of type ty (volatile: to a
    volatile one; far: to a __far one) or, when length is set, to the first
    of at least length elements of an array."""

    def __init__(self, name, ty, kind, volatile=False, length=None,
                 ptr=False):
        self.name, self.ty, self.kind = name, ty, kind
        self.volatile, self.length, self.ptr = volatile, length, ptr
        # __far (an object, or a pointer's target) and saddr (an object
        # in the short direct area).
        self.far = self.saddr = False
        self.bound = None       # counters: their values lie in [0, bound)
        self.init = None

    def decl(self):
        q = ("volatile " if self.volatile else "") + (
            "FAR " if self.far else "") + ("SADDR " if self.saddr else "")
        if self.ptr:
            return "%s%s *%s" % (q, self.ty.name, self.name)
        if self.length:
            return "%s%s %s[%d]" % (q, cname(self.ty), self.name, self.length)
        return "%s%s %s" % (q, cname(self.ty), self.name)


class Read:
    """A variable as an lvalue or its value (a struct's value is its list of
    field values)."""

    def __init__(self, var):
        self.var, self.ty = var, var.ty

    def ev(self, cx):
        return cx.cell(self.var)

    def store(self, cx, v):
        cx.set(self.var, v)

    def c(self):
        return self.var.name


class Ref:
    """A pointer's value: element base of array var (or var itself, a
    scalar) in cells, the globals or the frame of a call."""

    def __init__(self, cells, var, base):
        self.cells, self.var, self.base = cells, var, base

    def offset(self, k):
        return Ref(self.cells, self.var, self.base + k)

    def get(self, k):
        if self.var.length:
            assert 0 <= self.base + k < self.var.length, "pointer overrun"
            return self.cells[self.var][self.base + k]
        assert self.base + k == 0, "pointer overrun"
        return self.cells[self.var]

    def put(self, k, v):
        if self.var.length:
            assert 0 <= self.base + k < self.var.length, "pointer overrun"
            self.cells[self.var][self.base + k] = v
        else:
            assert self.base + k == 0, "pointer overrun"
            self.cells[self.var] = v


class Elem:
    """An array element, or the object a pointer parameter points to; the
    index is either known to be in range (direct) or masked with
    length - 1 (a power of two). style says how a pointer is dereferenced:
    "*p", "p[i]" or "*(p + i)"."""

    def __init__(self, var, idx, direct, style="[]"):
        self.var, self.idx, self.direct, self.style = var, idx, direct, style
        self.ty = var.ty

    def index(self, cx):
        i = self.idx.ev(cx)
        if not self.direct:
            i &= self.var.length - 1
        assert 0 <= i < (self.var.length or 1), "index out of range"
        return i

    def ev(self, cx):
        if self.var.ptr:
            return cx.cell(self.var).get(self.index(cx))
        return cx.cell(self.var)[self.index(cx)]

    def store(self, cx, v):
        if self.var.ptr:
            cx.cell(self.var).put(self.index(cx), v)
        else:
            cx.cell(self.var)[self.index(cx)] = v

    def c(self):
        if self.style == "*":
            return "(*%s)" % self.var.name
        i = self.idx.c()
        if not self.direct:
            i = "(%s & %d)" % (i, self.var.length - 1)
        if self.style == "+":
            return "(*(%s + %s))" % (self.var.name, i)
        return "%s[%s]" % (self.var.name, i)


class AddrOf:
    """A pointer argument: the address of a variable, of an element of an
    array (k), or a pointer parameter plus k."""

    def __init__(self, var, k=0, decay=False):
        self.var, self.k, self.decay = var, k, decay
        self.ty = None

    def ev(self, cx):
        if self.var.ptr:
            return cx.cell(self.var).offset(self.k)
        return Ref(cx.globals if self.var.kind == "global" else cx.frame,
                   self.var, self.k)

    def c(self):
        if self.var.ptr:
            return ("%s + %d" % (self.var.name, self.k) if self.k else
                    self.var.name)
        if not self.var.length:
            return "&" + self.var.name
        if self.decay:
            return "(%s + %d)" % (self.var.name, self.k) if self.k else \
                self.var.name
        return "&%s[%d]" % (self.var.name, self.k)


class Field:
    """A struct member of a variable or of a call's result."""

    def __init__(self, base, fi):
        self.base, self.fi = base, fi
        self.name, self.ty = base.ty.fields[fi]

    def ev(self, cx):
        return self.base.ev(cx)[self.fi]

    def store(self, cx, v):
        self.base.ev(cx)[self.fi] = v

    def c(self):
        return "%s.%s" % (self.base.c(), self.name)


class Cast:
    def __init__(self, ty, a):
        self.ty, self.a = ty, a

    def ev(self, cx):
        return wrap(self.ty, self.a.ev(cx))

    def c(self):
        return "((%s)%s)" % (self.ty.name, self.a.c())


class Unary:
    def __init__(self, op, a):
        self.op, self.a = op, a
        self.ty = INT if op == "!" else promote(a.ty)

    def ev(self, cx):
        v = self.a.ev(cx)
        if self.op == "!":
            return int(v == 0)
        p = promote(self.a.ty)
        v = wrap(p, v)
        r = ~v if self.op == "~" else -v
        if p.signed and not fits(p, r):
            raise UB(self, "negation overflows")
        return wrap(self.ty, wrap(p, r))

    def guard(self, kind):
        # -x in the unsigned type, converted back.
        self.a = Cast(UNSIGNED_OF[promote(self.a.ty)], self.a)

    def c(self):
        text = "(%s%s)" % (self.op, self.a.c())
        if self.op != "!" and promote(self.a.ty) is not self.ty:
            text = "((%s)%s)" % (self.ty.name, text)
        return text


ARITH = ["+", "-", "*"]
DIVS = ["/", "%"]
BITS = ["&", "|", "^"]
SHIFTS = ["<<", ">>"]
CMPS = ["==", "!=", "<", "<=", ">", ">="]
LOGIC = ["&&", "||"]


def cdiv(x, y):
    q = abs(x) // abs(y)
    return -q if (x < 0) != (y < 0) else q


class Binary:
    def __init__(self, op, a, b):
        self.op, self.a, self.b = op, a, b
        if op in CMPS or op in LOGIC:
            self.ty = INT
        else:
            self.ty = self.optype()

    def optype(self):
        if self.op in SHIFTS:
            return promote(self.a.ty)
        return usual(self.a.ty, self.b.ty)

    def ev(self, cx):
        op = self.op
        if op == "&&":
            return int(bool(self.a.ev(cx)) and bool(self.b.ev(cx)))
        if op == "||":
            return int(bool(self.a.ev(cx)) or bool(self.b.ev(cx)))
        x, y = self.a.ev(cx), self.b.ev(cx)
        t = self.optype()
        if op in SHIFTS:
            x = wrap(t, x)
            if y < 0 or y >= t.width:
                raise UB(self, "shift count out of range")
            if op == ">>":
                return wrap(self.ty, x >> y)
            r = x << y
            if t.signed and (x < 0 or r > t.max):
                raise UB(self, "left shift of a signed value overflows")
            return wrap(self.ty, wrap(t, r))
        x, y = wrap(t, x), wrap(t, y)
        if op in CMPS:
            return int({"==": x == y, "!=": x != y, "<": x < y, "<=": x <= y,
                        ">": x > y, ">=": x >= y}[op])
        if op in DIVS:
            if y == 0:
                raise UB(self, "division by zero")
            if t.signed and x == t.min and y == -1:
                raise UB(self, "MIN / -1")
            q = cdiv(x, y)
            r = q if op == "/" else x - q * y
        else:
            r = {"+": x + y, "-": x - y, "*": x * y, "&": x & y, "|": x | y,
                 "^": x ^ y}[op]
        if t.signed and not fits(t, r):
            raise UB(self, "signed overflow")
        return wrap(self.ty, wrap(t, r))

    def guard(self, kind):
        op = self.op
        if op in ARITH:
            # Both operands converted to the unsigned type; the result is
            # converted back.
            u = UNSIGNED_OF[self.optype()]
            self.a, self.b = Cast(u, self.a), Cast(u, self.b)
        elif op in DIVS:
            d = self.b
            bad = Binary("||", Binary("==", d, small_literal(0)),
                         Binary("==", d, Unary("-", small_literal(1))))
            self.b = Cond(bad, small_literal(7), d)
        elif kind == "shift count out of range":
            self.b = Binary("&", self.b,
                            small_literal(self.optype().width - 1))
        else:
            self.a = Cast(UNSIGNED_OF[self.optype()], self.a)

    def c(self):
        text = "(%s %s %s)" % (self.a.c(), self.op, self.b.c())
        if self.op not in CMPS and self.op not in LOGIC and \
                self.optype() is not self.ty:
            text = "((%s)%s)" % (self.ty.name, text)
        return text


class Cond:
    def __init__(self, cond, a, b):
        self.cond, self.a, self.b = cond, a, b
        self.ty = usual(a.ty, b.ty)

    def ev(self, cx):
        if self.cond.ev(cx):
            return wrap(self.ty, self.a.ev(cx))
        return wrap(self.ty, self.b.ev(cx))

    def c(self):
        return "(%s ? %s : %s)" % (self.cond.c(), self.a.c(), self.b.c())


VARARGS = "variable arguments"


class VaArg:
    """va_arg(ap, T): variable argument i."""

    def __init__(self, ty, i):
        self.ty, self.i = ty, i

    def ev(self, cx):
        return wrap(self.ty, cx.frame[VARARGS][self.i])

    def c(self):
        return "va_arg(ap, %s)" % self.ty.name


class Call:
    def __init__(self, func, args):
        self.func, self.args = func, args
        self.ty = func.ret

    def ev(self, cx):
        return cx.call(self.func, [a.ev(cx) for a in self.args])

    def c(self):
        return "%s(%s)" % (self.func.name,
                           ", ".join(a.c() for a in self.args))


def copy_value(ty, v):
    if isinstance(v, Ref):
        return v
    if isinstance(ty, StructType):
        return list(v)
    return wrap(ty, v)


# --- Statements --------------------------------------------------------------


class BreakSignal(Exception):
    pass


class ContinueSignal(Exception):
    pass


class ReturnSignal(Exception):
    def __init__(self, value):
        Exception.__init__(self)
        self.value = value


class Decl:
    """A local's declaration; init is an expression or, for arrays and
    structs, a list of expressions."""

    def __init__(self, var, init):
        self.var, self.init = var, init

    def run(self, cx):
        if isinstance(self.init, list):
            ts = ([self.var.ty] * self.var.length if self.var.length else
                  [t for _, t in self.var.ty.fields])
            cx.frame[self.var] = [wrap(t, e.ev(cx)) for t, e in
                                  zip(ts, self.init)] + [0] * (
                                      len(ts) - len(self.init))
        else:
            cx.frame[self.var] = copy_value(self.var.ty, self.init.ev(cx))

    def lines(self, ind):
        if isinstance(self.init, list):
            init = "{ %s }" % ", ".join(e.c() for e in self.init)
        else:
            init = self.init.c()
        return [ind + "%s = %s;" % (self.var.decl(), init)]


class VaStart:
    """va_list ap; va_start(ap, last), or va_end(ap) (last is None)."""

    def __init__(self, last):
        self.last = last

    def run(self, cx):
        pass

    def lines(self, ind):
        if self.last is None:
            return [ind + "va_end(ap);"]
        return [ind + "va_list ap;",
                ind + "va_start(ap, %s);" % self.last.name]


class StaticDecl:
    """A static local: a global the evaluator initialises with the others."""

    def __init__(self, var):
        self.var = var

    def run(self, cx):
        pass

    def lines(self, ind):
        if isinstance(self.var.init, list):
            init = "{ %s }" % ", ".join(e.c() for e in self.var.init)
        else:
            init = self.var.init.c()
        return [ind + "static %s = %s;" % (self.var.decl(), init)]


class Assign:
    def __init__(self, lv, e):
        self.lv, self.e = lv, e

    def run(self, cx):
        v = self.e.ev(cx)
        self.lv.store(cx, copy_value(self.lv.ty, v))

    def lines(self, ind):
        return [ind + "%s = %s;" % (self.lv.c(), self.e.c())]


class Compound:
    """lv op= e, or lv++, ++lv, lv--, --lv (form "post" or "pre"): the
    operation is the Binary node op, whose left operand is lv. Once a guard
    rewrites its left operand, the statement is written lv = lv op e."""

    def __init__(self, lv, op, e, form=None):
        self.lv, self.form = lv, form
        self.bin = Binary(op, lv, e)

    def run(self, cx):
        self.lv.store(cx, wrap(self.lv.ty, self.bin.ev(cx)))

    def lines(self, ind):
        b = self.bin
        if b.a is not self.lv:
            return [ind + "%s = %s;" % (self.lv.c(), b.c())]
        if self.form and isinstance(b.b, Const):
            sign = b.op * 2
            if self.form == "post":
                return [ind + "%s%s;" % (self.lv.c(), sign)]
            return [ind + "%s%s;" % (sign, self.lv.c())]
        return [ind + "%s %s= %s;" % (self.lv.c(), b.op, b.b.c())]


class ExprStmt:
    def __init__(self, e):
        self.e = e

    def run(self, cx):
        self.e.ev(cx)

    def lines(self, ind):
        return [ind + self.e.c() + ";"]


def block_lines(stmts, ind):
    out = []
    for s in stmts:
        out += s.lines(ind)
    return out


def run_block(stmts, cx):
    for s in stmts:
        s.run(cx)


class If:
    def __init__(self, cond, then, els):
        self.cond, self.then, self.els = cond, then, els

    def run(self, cx):
        run_block(self.then if self.cond.ev(cx) else self.els, cx)

    def lines(self, ind):
        out = [ind + "if (%s) {" % self.cond.c()]
        out += block_lines(self.then, ind + "    ")
        if self.els:
            out.append(ind + "} else {")
            out += block_lines(self.els, ind + "    ")
        return out + [ind + "}"]


class For:
    """A loop over counter i of type T (the body does not write i):
      up     for (T i = 0; i < n; i++)
      up2    for (T i = 0; i < n; i += 2)
      down   for (T i = n - 1; i >= 0; i--)      (signed T)
      limit  for (T i = 0; cond; i++)            cond is i < (e & 7), e
                                                 evaluated on every test
      while  { T i = 0; while (i++ < n) body }   (i is 1 to n in the body)
      do     { T i = 0; do body while (++i < n); }
    """

    def __init__(self, counter, form, n, body, cond=None):
        self.counter, self.form, self.n, self.body = counter, form, n, body
        self.cond = cond

    def body_once(self, cx):
        """Runs the body: False after a break."""
        try:
            run_block(self.body, cx)
        except ContinueSignal:
            pass
        except BreakSignal:
            return False
        return True

    def run(self, cx):
        c, n, form = self.counter, self.n, self.form
        if form in ("up", "up2", "down"):
            values = (range(n - 1, -1, -1) if form == "down" else
                      range(0, n, 2 if form == "up2" else 1))
            for i in values:
                cx.frame[c] = i
                if not self.body_once(cx):
                    break
            return
        i = 0
        cx.frame[c] = i
        while True:
            if form == "limit" and not self.cond.ev(cx):
                break
            if form == "while":
                i += 1
                cx.frame[c] = i
                if i - 1 >= n:
                    break
            if not self.body_once(cx):
                break
            if form != "while":
                i += 1
                cx.frame[c] = i
                if form == "do" and i >= n:
                    break

    def lines(self, ind):
        i, t = self.counter.name, self.counter.ty.name
        body = block_lines(self.body, ind + "        ")
        if self.form == "while":
            return ([ind + "{", ind + "    %s %s = 0;" % (t, i),
                     ind + "    while (%s++ < %d) {" % (i, self.n)] + body +
                    [ind + "    }", ind + "}"])
        if self.form == "do":
            return ([ind + "{", ind + "    %s %s = 0;" % (t, i),
                     ind + "    do {"] + body +
                    [ind + "    } while (++%s < %d);" % (i, self.n),
                     ind + "}"])
        if self.form == "down":
            head = "for (%s %s = %d; %s >= 0; %s--)" % (t, i, self.n - 1, i,
                                                          i)
        elif self.form == "limit":
            head = "for (%s %s = 0; %s; %s++)" % (t, i, self.cond.c(), i)
        else:
            head = "for (%s %s = 0; %s < %d; %s)" % (
                t, i, i, self.n, i + (" += 2" if self.form == "up2" else "++"))
        return ([ind + head + " {"] + block_lines(self.body, ind + "    ") +
                [ind + "}"])


class Switch:
    """arms: [labels (values of the promoted selector type, or None for
    default), body, falls through]."""

    def __init__(self, sel, arms, labels):
        self.sel, self.arms, self.labels = sel, arms, labels

    def run(self, cx):
        v = wrap(promote(self.sel.ty), self.sel.ev(cx))
        start = None
        for k, (values, _, _) in enumerate(self.arms):
            if values is not None and v in values:
                start = k
        if start is None:
            start = next((k for k, a in enumerate(self.arms) if a[0] is None),
                         None)
        if start is None:
            return
        try:
            for _, body, falls in self.arms[start:]:
                run_block(body, cx)
                if not falls:
                    break
        except BreakSignal:
            pass

    def lines(self, ind):
        out = [ind + "switch (%s) {" % self.sel.c()]
        last = len(self.arms) - 1
        for k, ((values, body, falls), texts) in enumerate(
                zip(self.arms, self.labels)):
            if values is None:
                out.append(ind + "default:")
            for t in texts:
                out.append(ind + "case %s:" % t)
            out += block_lines(body, ind + "    ")
            # The last arm ends with a break even when it "falls through":
            # a label must not end the block.
            if not falls or k == last:
                out.append(ind + "    break;")
        return out + [ind + "}"]


class Break:
    def run(self, cx):
        raise BreakSignal()

    def lines(self, ind):
        return [ind + "break;"]


class Continue:
    def run(self, cx):
        raise ContinueSignal()

    def lines(self, ind):
        return [ind + "continue;"]


class Return:
    def __init__(self, ty, e):
        self.ty, self.e = ty, e

    def run(self, cx):
        raise ReturnSignal(None if self.e is None else
                           copy_value(self.ty, self.e.ev(cx)))

    def lines(self, ind):
        if self.e is None:
            return [ind + "return;"]
        return [ind + "return %s;" % self.e.c()]


class Print:
    """main's output of one value: the tag and the value in hex digits of
    its width."""

    def __init__(self, tag, e):
        self.tag, self.e = tag, e
        self.width = max(8, getattr(e.ty, "base", e.ty).width)

    def run(self, cx):
        v = self.e.ev(cx) & ((1 << self.width) - 1)
        cx.out.append("%s%0*x\n" % (self.tag, self.width // 4, v))

    def lines(self, ind):
        return [ind + 'print%d("%s", (uint%d_t)%s);' % (
            self.width, self.tag, self.width, self.e.c())]


# --- Programs ----------------------------------------------------------------


class Function:
    """A function; varargs is None or the (promoted) types of the variable
    arguments it reads with va_arg."""

    def __init__(self, name, params, ret, varargs=None):
        self.name, self.params, self.ret = name, params, ret
        self.varargs = varargs
        self.body = []
        self.static = self.noinline = self.callt = False

    def lines(self):
        params = ", ".join(p.decl() for p in self.params) or "void"
        if self.varargs is not None:
            params += ", ..."
        head = "%s%s%s%s %s(%s)" % (
            "static " if self.static else "",
            "__attribute__((noinline)) " if self.noinline else "",
            "CALLT " if self.callt else "",
            "void" if self.ret is None else cname(self.ret), self.name, params)
        return [head, "{"] + block_lines(self.body, "    ") + ["}", ""]


PRELUDE = r"""#include <stdarg.h>
#include <stdint.h>

#ifdef __RL78__
#define FAR __far
#define SADDR __attribute__((saddr))
#define CALLT __attribute__((callt))
#else
#define FAR
#define SADDR
#define CALLT
#endif

int putchar(int);

static void put_s(const char *s)
{
    while (*s)
        putchar(*s++);
}

static void put_h(uint16_t w, int n)
{
    while (n-- > 0)
        putchar("0123456789abcdef"[(w >> (4 * n)) & 15]);
}

static void print8(const char *tag, uint8_t v)
{
    put_s(tag);
    put_h(v, 2);
    putchar('\n');
}

static void print16(const char *tag, uint16_t v)
{
    put_s(tag);
    put_h(v, 4);
    putchar('\n');
}

static void print32(const char *tag, uint32_t v)
{
    put_s(tag);
    put_h((uint16_t)(v >> 16), 4);
    put_h((uint16_t)v, 4);
    putchar('\n');
}

static void print64(const char *tag, uint64_t v)
{
    put_s(tag);
    put_h((uint16_t)(v >> 48), 4);
    put_h((uint16_t)(v >> 32), 4);
    put_h((uint16_t)(v >> 16), 4);
    put_h((uint16_t)v, 4);
    putchar('\n');
}
"""


class Program:
    def __init__(self):
        self.structs, self.globals, self.functions = [], [], []
        self.statics = []     # static locals
        self.main = None

    def text(self, title):
        out = ["/* %s */" % title, PRELUDE]
        for s in self.structs:
            out.append("struct %s {" % s.name)
            out += ["    %s %s%s;" % (t.name, f, " : %d" % t.width if
                                     isinstance(t, BitType) else "")
                    for f, t in s.fields]
            size = s.size()
            out += ["};" + ("  /* %d bytes */" % size if size else ""), ""]
        for g in self.globals:
            if isinstance(g.init, list):
                init = "{ %s }" % ", ".join(e.c() for e in g.init)
            else:
                init = g.init.c()
            out.append("%s = %s;" % (g.decl(), init))
        out.append("")
        for f in self.functions + [self.main]:
            out += f.lines()
        return "\n".join(out)


class Context:
    """The evaluator's state: globals, the current frame and the output."""

    def __init__(self, p):
        self.globals = {}
        for g in p.globals + p.statics:
            if isinstance(g.init, list):
                ts = ([g.ty] * g.length if g.length else
                      [t for _, t in g.ty.fields])
                self.globals[g] = [wrap(t, e.ev(self))
                                   for t, e in zip(ts, g.init)]
            else:
                self.globals[g] = wrap(g.ty, g.init.ev(self))
        self.frame = {}
        self.out = []
        self.depth = 0

    def cell(self, var):
        return (self.globals if var.kind == "global" else self.frame)[var]

    def set(self, var, v):
        (self.globals if var.kind == "global" else self.frame)[var] = v

    def call(self, f, values):
        saved = self.frame
        self.frame = {p: copy_value(p.ty, v) for p, v in zip(f.params, values)}
        self.frame[VARARGS] = values[len(f.params):]
        self.depth += 1
        assert self.depth < 50, "recursion"
        try:
            run_block(f.body, self)
            value = None
        except ReturnSignal as r:
            value = r.value
        self.depth -= 1
        self.frame = saved
        return value


def evaluate(p):
    cx = Context(p)
    cx.call(p.main, [])
    return "".join(cx.out)


# --- The generator -----------------------------------------------------------


class Scope:
    """What a function body can use at some point: scalars, arrays and
    structs (params, locals, globals) and the loop counters around it."""

    def __init__(self, variables, counters=()):
        self.vars = list(variables)
        self.counters = list(counters)

    def with_counter(self, c):
        return Scope(self.vars, self.counters + [c])

    def scalars(self):
        return [v for v in self.vars
                if isinstance(v.ty, CType) and not v.length and not v.ptr]

    def arrays(self):
        return [v for v in self.vars if v.length and not v.ptr]

    def pointers(self):
        return [v for v in self.vars if v.ptr]

    def targets(self, param):
        """Arguments for pointer parameter param: the addresses of
        variables and array elements and pointers (plus offsets) that
        satisfy it."""
        out = []
        n = param.length
        for v in self.vars:
            if v.ty is not param.ty or (v.volatile and not param.volatile) \
                    or v.far != param.far:
                continue
            if v.ptr:
                if n is None:
                    out += [AddrOf(v, k) for k in range(v.length or 1)]
                elif v.length and v.length >= n:
                    out += [AddrOf(v, k) for k in range(v.length - n + 1)]
            elif not v.length:
                if n is None:
                    out.append(AddrOf(v))
            else:
                for k in range(v.length - (n or 1) + 1):
                    out += [AddrOf(v, k), AddrOf(v, k, decay=True)]
        return out

    def structs(self, ty=None):
        return [v for v in self.vars if isinstance(v.ty, StructType) and
                (ty is None or v.ty is ty)]


# Optional parts of the programs (--features):
#   structs      struct types: globals, locals, parameters and results
#   bitfields    bit-fields in the structs
#   pointers     pointer parameters
#   varargs      variadic functions
#   static       static locals
#   big-frames   local arrays too large for 8-bit stack offsets
#   far          __far globals, static locals and pointers
#   saddr        globals in the short direct area
#   callt        functions called through the CALLT table
FEATURES = ["structs", "bitfields", "pointers", "varargs", "static",
            "big-frames", "far", "saddr", "callt"]


class Generator:
    def __init__(self, rng, features=FEATURES):
        self.r = rng
        self.features = set(features)
        self.names = {}

    def name(self, prefix):
        n = self.names.get(prefix, 0)
        self.names[prefix] = n + 1
        return "%s%d" % (prefix, n)

    def scalar_type(self):
        return self.r.choices(SCALARS, SCALAR_WEIGHTS)[0]

    def value(self, t):
        r = self.r
        if t is BOOL:
            return r.randint(0, 1)
        k = r.random()
        if k < 0.25:
            v = r.choice([0, 1, -1, 2, t.max, t.min, t.max - 1, t.min + 1,
                          t.max >> 1, 1 << (t.width - 1)])
        elif k < 0.5:
            v = r.randint(-20, 20)
        elif k < 0.7:
            v = (1 << r.randint(0, t.width - 1)) + r.choice([-1, 0, 1])
            v = -v if r.random() < 0.3 else v
        else:
            v = r.randint(t.min, t.max)
        return wrap(t, v)

    def const(self, t, v=None):
        """A constant of type t: (T)literal or (T)-literal."""
        if v is None:
            v = self.value(t)
        if v >= 0:
            return Cast(t, literal(self.r, v))
        while True:
            # -1ul is 0xffffffff: the negated literal must give v in t.
            e = Cast(t, Unary("-", literal(self.r, -v)))
            if e.ev(None) == v:
                return e

    def leaf_const(self):
        if self.r.random() < 0.3:
            return literal(self.r, abs(self.value(self.r.choice(
                [INT, INT, I32, UINT, U32, I64, U64]))))
        return self.const(self.scalar_type())

    # Expressions.

    def leaf(self, sc):
        r = self.r
        k = r.random()
        if k < 0.2:
            return self.leaf_const()
        if sc.counters and k < 0.3:
            return Read(r.choice(sc.counters))
        return self.lvalue(sc) or self.leaf_const()

    def index(self, sc, arr):
        r = self.r
        direct = [c for c in sc.counters if c.bound <= arr.length]
        k = r.random()
        if direct and k < 0.5:
            return Elem(arr, Read(r.choice(direct)), True)
        if k < 0.75:
            return Elem(arr, small_literal(r.randrange(arr.length)), True)
        return Elem(arr, self.leaf(sc), False)

    def lvalue(self, sc):
        """A scalar lvalue: a variable, an array element or a struct
        member (None if there is none)."""
        r = self.r
        choices = []
        if sc.scalars():
            choices += ["scalar"] * 4
        if sc.arrays():
            choices += ["array"]
        if sc.structs():
            choices += ["struct"]
        if sc.pointers():
            choices += ["pointer"] * 2
        if not choices:
            return None
        k = r.choice(choices)
        if k == "scalar":
            return Read(r.choice(sc.scalars()))
        if k == "array":
            return self.index(sc, r.choice(sc.arrays()))
        if k == "pointer":
            p = r.choice(sc.pointers())
            if not p.length:
                return Elem(p, small_literal(0), True, "*")
            e = self.index(sc, p)
            e.style = r.choice(["[]", "[]", "+"])
            return e
        s = r.choice(sc.structs())
        return Field(Read(s), r.randrange(len(s.ty.fields)))

    def small(self, sc):
        """A divisor: a leaf, maybe cast (guards repeat it)."""
        e = self.leaf(sc)
        if self.r.random() < 0.3:
            e = Cast(self.scalar_type(), e)
        return e

    def shift_count(self, sc, left):
        if self.r.random() < 0.7:
            return small_literal(self.r.randrange(promote(left.ty).width))
        return self.leaf(sc)

    def expr(self, sc, depth):
        r = self.r
        if depth <= 0 or r.random() < 0.2:
            return self.leaf(sc)
        k = r.choices(["arith", "bits", "shift", "div", "cmp", "logic",
                       "unary", "cast", "cond"],
                      [10, 5, 4, 3, 4, 1, 2, 4, 2])[0]
        d = depth - 1
        if k == "arith":
            return Binary(r.choice(ARITH), self.expr(sc, d), self.expr(sc, d))
        if k == "bits":
            return Binary(r.choice(BITS), self.expr(sc, d), self.expr(sc, d))
        if k == "shift":
            a = self.expr(sc, d)
            return Binary(r.choice(SHIFTS), a, self.shift_count(sc, a))
        if k == "div":
            return Binary(r.choice(DIVS), self.expr(sc, d), self.small(sc))
        if k == "cmp":
            return Binary(r.choice(CMPS), self.expr(sc, d), self.expr(sc, d))
        if k == "logic":
            return Binary(r.choice(LOGIC), self.expr(sc, d),
                          self.expr(sc, d))
        if k == "unary":
            return Unary(r.choice(["-", "-", "~", "!"]), self.expr(sc, d))
        if k == "cast":
            return Cast(self.scalar_type(), self.expr(sc, d))
        return Cond(self.expr(sc, d), self.expr(sc, d), self.expr(sc, d))

    # Statements.

    def writable(self, sc):
        return self.lvalue(Scope(sc.vars))

    def callable(self, f, sc, callee):
        return callee is not f and all(
            (not isinstance(p.ty, StructType) or sc.structs(p.ty)) and
            (not p.ptr or sc.targets(p)) for p in callee.params)

    def call(self, sc, callee):
        args = []
        for p in callee.params:
            if p.ptr:
                args.append(self.r.choice(sc.targets(p)))
            elif isinstance(p.ty, StructType):
                args.append(Read(self.r.choice(sc.structs(p.ty))))
            else:
                args.append(self.expr(sc, self.r.randint(0, 2)))
        for t in callee.varargs or []:
            args.append(self.vararg(sc, t))
        return Call(callee, args)

    def vararg(self, sc, t, const=False):
        """A variable argument that va_arg reads as type t: an expression
        cast to a type that promotes to t."""
        src = self.r.choice([u for u in SCALARS if promote(u) is t])
        if const:
            return self.const(src)
        return Cast(src, self.expr(sc, self.r.randint(0, 2)))

    def call_stmt(self, f, sc, callees):
        r = self.r
        callees = [g for g in callees if self.callable(f, sc, g)]
        if not callees:
            return None
        g = r.choice(callees)
        call = self.call(sc, g)
        if g.ret is None or r.random() < 0.1:
            return ExprStmt(call)
        if isinstance(g.ret, StructType):
            same = sc.structs(g.ret)
            if same and r.random() < 0.6:
                return Assign(Read(r.choice(same)), call)
            lv = self.writable(sc)
            return lv and Assign(lv, Field(call, r.randrange(
                len(g.ret.fields))))
        lv = self.writable(sc)
        return lv and Assign(lv, call)

    def switch(self, f, sc, depth, loop, callees):
        r = self.r
        sel = self.expr(sc, r.randint(0, 2))
        if r.random() < 0.3:
            sel = Cast(self.scalar_type(), sel)
        t, p = sel.ty, promote(sel.ty)
        values = []
        if r.random() < 0.4 and t.width > 1:
            # A dense set (a jump table at -O2), maybe with a hole.
            base = r.choice([0, 0, 1, -2, r.randint(-100, 100), t.min])
            for k in range(r.randint(3, 9)):
                v = wrap(t, base + k)
                if v not in values and r.random() < 0.9:
                    values.append(v)
        while len(values) < r.randint(1, 6):
            v = self.value(t) if r.random() < 0.6 else wrap(
                t, r.randint(-3, 8))
            if v not in values:
                values.append(v)
            elif t.width <= 1:
                break
        arms, labels = [], []
        k = 0
        while k < len(values):
            n = min(len(values) - k, r.choice([1, 1, 1, 2, 3]))
            vs = values[k:k + n]
            k += n
            body = self.stmts(f, sc, r.randint(0, 2), depth + 1, loop, callees)
            consts = [self.const(p, wrap(p, v)) for v in vs]
            assert [e.ev(None) for e in consts] == [wrap(p, v) for v in vs]
            arms.append((set(wrap(p, v) for v in vs), body,
                         r.random() < 0.25))
            labels.append([e.c() for e in consts])
        if r.random() < 0.7:
            k = r.randint(0, len(arms))
            arms.insert(k, (None, self.stmts(f, sc, r.randint(0, 2),
                                             depth + 1, loop, callees),
                            r.random() < 0.2))
            labels.insert(k, [])
        return Switch(sel, arms, labels)

    def stmt(self, f, sc, depth, loop, callees):
        r = self.r
        kinds = ["assign", "compound", "incdec", "if", "call"]
        weights = [10, 6, 2, 3, 3]
        if depth < 2:
            kinds += ["for", "switch"]
            weights += [2, 2]
        if loop:
            kinds += ["break", "continue"]
            weights += [1, 1]
        kinds += ["return", "copy", "bit"]
        weights += [1, 1, 1]
        k = r.choices(kinds, weights)[0]
        if k == "bit":
            # One bit of a byte variable, most often a global, set or cleared.
            vs = [v for v in sc.scalars()
                  if isinstance(v.ty, CType) and v.ty.width == 8]
            gs = [v for v in vs if v.kind == "global"]
            if not vs:
                return None
            v = r.choice(gs if gs and r.random() < 0.8 else vs)
            bit = small_literal(1 << r.randrange(8))
            if r.random() < 0.5:
                return Compound(Read(v), "|", bit)
            return Compound(Read(v), "&", Unary("~", bit))
        if k == "assign":
            lv = self.writable(sc)
            return lv and Assign(lv, self.expr(sc, r.randint(1, 4)))
        if k in ("compound", "incdec"):
            lv = self.writable(sc)
            if lv is None or lv.ty is BOOL and k == "incdec":
                return None
            if k == "incdec":
                return Compound(lv, r.choice("+-"), small_literal(1),
                                r.choice(["pre", "post"]))
            op = r.choice(ARITH + ARITH + DIVS + BITS + SHIFTS)
            if op in ("&", "|") and isinstance(lv.ty, CType) and \
                    lv.ty.width == 8 and r.random() < 0.5:
                # One bit of a byte set or cleared.
                bit = small_literal(1 << r.randrange(8))
                return Compound(lv, op, bit if op == "|" else Unary("~", bit))
            if op in DIVS:
                e = self.small(sc)
            elif op in SHIFTS:
                e = self.shift_count(sc, lv)
            else:
                e = self.expr(sc, r.randint(0, 3))
            return Compound(lv, op, e)
        if k == "if":
            then = self.stmts(f, sc, r.randint(1, 3), depth + 1, loop, callees)
            els = (self.stmts(f, sc, r.randint(1, 3), depth + 1, loop, callees)
                   if r.random() < 0.5 else [])
            return If(self.expr(sc, r.randint(1, 3)), then, els)
        if k == "call":
            return self.call_stmt(f, sc, callees)
        if k == "for":
            t = r.choice([INT, INT, U8, I8, UINT, I16, U16, I32, U32, I64,
                          CHAR])
            form = r.choice(["up", "up", "up2", "limit", "while", "do"] +
                            (["down"] if t.signed else []))
            c = Var(self.name("i"), t, "counter")
            n = r.randint(1, 8)
            cond = None
            # The values the counter has in the body lie in [0, bound).
            c.bound = n + 1 if form == "while" else n
            if form == "limit":
                cond = Binary("<", Read(c), Binary(
                    "&", self.expr(sc, r.randint(0, 2)), small_literal(7)))
                n = c.bound = 7
            body = self.stmts(f, sc.with_counter(c), r.randint(1, 4),
                              depth + 1, True, callees)
            return For(c, form, n, body, cond)
        if k == "switch":
            return self.switch(f, sc, depth, loop, callees)
        if k in ("break", "continue"):
            s = Break() if k == "break" else Continue()
            return If(self.expr(sc, r.randint(1, 2)), [s], [])
        if k == "return":
            return If(self.expr(sc, r.randint(1, 2)),
                      [self.ret(f, sc, callees)], [])
        # copy: struct assignment
        ss = sc.structs()
        if not ss:
            return None
        a = r.choice(ss)
        return Assign(Read(a), Read(r.choice(sc.structs(a.ty))))

    def stmts(self, f, sc, n, depth, loop, callees):
        out = []
        while len(out) < n:
            s = self.stmt(f, sc, depth, loop, callees)
            if s is not None:
                out.append(s)
        return out

    def ret(self, f, sc, callees=()):
        r = self.r
        if f.ret is None:
            return Return(None, None)
        struct = isinstance(f.ret, StructType)
        callees = [g for g in callees if self.callable(f, sc, g) and
                   g.ret is not None and (g.ret is f.ret if struct else
                                          not isinstance(g.ret, StructType))]
        if callees and r.random() < 0.2:
            return Return(f.ret, self.call(sc, r.choice(callees)))
        if struct:
            return Return(f.ret, Read(r.choice(sc.structs(f.ret))))
        return Return(f.ret, self.expr(sc, r.randint(0, 3)))

    def local(self, f, sc, ty, callees, length=None):
        """A local's declaration, initialised from what is in scope."""
        r = self.r
        v = Var(self.name("l"), ty, "local",
                volatile=isinstance(ty, CType) and r.random() < 0.1,
                length=length)
        if length:
            # Long arrays have a few initialisers; the rest is zero.
            init = [self.expr(sc, r.randint(0, 1))
                    for _ in range(length if length <= 8 else
                                   r.randint(1, 4))]
        elif isinstance(ty, StructType):
            same = sc.structs(ty)
            init = None
            if r.random() < 0.3:
                cands = [g for g in callees if g.ret is ty and
                         self.callable(f, sc, g)]
                if cands:
                    init = self.call(sc, r.choice(cands))
            if init is None and same and r.random() < 0.3:
                init = Read(r.choice(same))
            if init is None:
                init = [self.expr(sc, r.randint(0, 1)) for _ in ty.fields]
        else:
            init = self.expr(sc, r.randint(0, 2))
        return v, Decl(v, init)

    def struct_type(self):
        r = self.r
        i8 = lambda: r.choice([I8, U8, CHAR, BOOL, I8, U8])
        i16 = lambda: r.choice([I16, U16, INT, UINT])
        i32 = lambda: r.choice([I32, U32])
        shape = r.choice([
            lambda: [i8()], lambda: [i16()], lambda: [i8(), i8()],
            lambda: [i8(), i8(), i8()], lambda: [i32()],
            lambda: [i16(), i16()], lambda: [i8(), i8(), i16()],
            lambda: [i16(), i8()], lambda: [i8()] * 4,
            lambda: [i8() for _ in range(5)], lambda: [i32(), i8()],
            lambda: [i8(), i32()], lambda: [I64 if r.random() < 0.5 else U64],
            lambda: [i16(), i16(), i16()],
            lambda: [self.scalar_type() for _ in range(r.randint(2, 5))]] + ([
                lambda: [self.bit_field() for _ in range(r.randint(1, 4))],
                lambda: [self.bit_field() if r.random() < 0.5 else
                         self.scalar_type() for _ in range(r.randint(2, 5))]]
                if "bitfields" in self.features else []))()
        return StructType(self.name("s"), [("%s" % "abcdefgh"[k], t)
                                           for k, t in enumerate(shape)])

    def bit_field(self):
        t = self.r.choice([INT, UINT, UINT, I16, U16, U8, I8, BOOL, I32, U32,
                           I64, U64])
        return BitType(t, self.r.randint(1, t.width))

    def function(self, index, structs, globals_, callees, statics):
        r = self.r
        params = []
        for _ in range(r.choice([0, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8])):
            k = r.random()
            pointees = [g for g in globals_ if isinstance(g.ty, CType)]
            if k < 0.15 and pointees and "pointers" in self.features:
                # A pointer to a global (so that main can pass one) or to
                # anything of its type.
                g = r.choice(pointees)
                n = g.length and r.choice([None] + [
                    n for n in (1, 2, 4, 8) if n <= g.length])
                params.append(Var(self.name("a"), g.ty, "param",
                                  volatile=g.volatile or r.random() < 0.2,
                                  length=n, ptr=True))
                params[-1].far = g.far
                continue
            ty = (r.choice(structs) if structs and k < 0.3
                  else self.scalar_type())
            params.append(Var(self.name("a"), ty, "param"))
        k = r.random()
        ret = (None if k < 0.1 else r.choice(structs)
               if structs and k < 0.25 else self.scalar_type())
        varargs = None
        if "varargs" in self.features and r.random() < 0.15:
            # va_start's parameter must have a type that promotes to
            # itself.
            if not params or params[-1].ptr or params[-1].ty not in (
                    INT, UINT, I32, U32, I64, U64):
                params.append(Var(self.name("a"), r.choice(
                    [INT, UINT, I32, U32, I64, U64]), "param"))
            varargs = [r.choice([INT, INT, UINT, I32, U32, I64, U64])
                       for _ in range(r.randint(1, 4))]
        f = Function("f%d" % index, params, ret, varargs)
        f.static = r.random() < 0.5
        f.noinline = r.random() < 0.3
        f.callt = "callt" in self.features and r.random() < 0.1
        sc = Scope(params + globals_)
        decls = []
        if varargs:
            decls.append(VaStart(params[-1]))
            for i, t in enumerate(varargs):
                v = Var(self.name("l"), t, "local")
                decls.append(Decl(v, VaArg(t, i)))
                sc = Scope(sc.vars + [v])
            decls.append(VaStart(None))
        for _ in range(r.choice([0, 0, 0, 1, 2])
                       if "static" in self.features else 0):
            ty = self.scalar_type()
            v = Var(self.name("st"), ty, "global", volatile=r.random() < 0.2,
                    length=r.choice([None, None, 2, 4]))
            v.far = "far" in self.features and r.random() < 0.2
            v.init = ([self.const(ty) for _ in range(v.length)] if v.length
                      else self.const(ty))
            decls.append(StaticDecl(v))
            statics.append(v)
            sc = Scope(sc.vars + [v])
        wanted = [self.scalar_type() for _ in range(r.randint(1, 4))]
        if r.random() < 0.3:
            wanted.append(("array", self.scalar_type(),
                           r.choice([2, 4, 8])))
        if "big-frames" in self.features and r.random() < 0.1:
            # A frame too large for 8-bit stack offsets.
            wanted.append(("array", r.choice([I64, U64, I32, U8]),
                           r.choice([16, 32, 64, 128])))
        if structs and r.random() < 0.4:
            wanted.append(r.choice(structs))
        if isinstance(ret, StructType):
            wanted.append(ret)
        for ty in wanted:
            if isinstance(ty, tuple):
                v, d = self.local(f, sc, ty[1], callees, length=ty[2])
            else:
                v, d = self.local(f, sc, ty, callees)
            decls.append(d)
            sc = Scope(sc.vars + [v])
        body = self.stmts(f, sc, r.randint(3, 9), 0, False, callees)
        # Most of the function's scalars are printed before it returns, so
        # that their values matter.
        prints = [Print("%s %s " % (f.name, v.name), Read(v))
                  for v in sc.scalars() if v.kind in ("param", "local")
                  and r.random() < 0.6]
        f.body = decls + body + prints + [self.ret(f, sc, callees)]
        return f

    def program(self):
        r = self.r
        p = Program()
        p.structs = [self.struct_type() for _ in range(
            r.choice([0, 1, 1, 2]) if "structs" in self.features else 0)]
        for _ in range(r.randint(3, 7)):
            k = r.random()
            if p.structs and k < 0.2:
                ty = r.choice(p.structs)
                g = Var(self.name("g"), ty, "global")
                g.init = [self.const(t) for _, t in ty.fields]
            elif k < 0.4:
                ty = self.scalar_type()
                g = Var(self.name("g"), ty, "global",
                        volatile=r.random() < 0.3,
                        length=r.choice([2, 4, 8]))
                g.init = [self.const(ty) for _ in range(g.length)]
            else:
                ty = self.scalar_type()
                g = Var(self.name("g"), ty, "global",
                        volatile=r.random() < 0.4)
                g.init = self.const(ty)
                g.saddr = ("saddr" in self.features and ty.width <= 32 and
                           r.random() < 0.15)
            g.far = ("far" in self.features and not g.saddr and
                     r.random() < 0.2)
            p.globals.append(g)
        for i in range(r.randint(2, 5)):
            p.functions.append(self.function(i, p.structs, p.globals,
                                             list(p.functions), p.statics))
        p.main = self.main(p)
        return p

    def main(self, p):
        r = self.r
        m = Function("main", [], INT)
        body = []
        sc = Scope(p.globals)
        for s in p.structs:
            v = Var(self.name("m"), s, "local")
            body.append(Decl(v, [self.const(t) for _, t in s.fields]))
            sc = Scope(sc.vars + [v])
        calls = list(p.functions)
        calls += r.sample(calls, r.randint(0, min(2, len(calls))))
        for k, f in enumerate(calls):
            args = []
            for a in f.params:
                if a.ptr:
                    args.append(r.choice(sc.targets(a)))
                elif isinstance(a.ty, StructType):
                    args.append(Read(r.choice(sc.structs(a.ty))))
                elif r.random() < 0.25 and sc.scalars():
                    args.append(Read(r.choice(sc.scalars())))
                else:
                    args.append(self.const(a.ty))
            args += [self.vararg(sc, t, const=r.random() < 0.7)
                     for t in f.varargs or []]
            call = Call(f, args)
            if f.ret is None:
                body.append(ExprStmt(call))
                continue
            v = Var("r%d" % k, f.ret, "local")
            body.append(Decl(v, call))
            if isinstance(f.ret, StructType):
                for fi, (name, _) in enumerate(f.ret.fields):
                    body.append(Print("%s %s.%s " % (f.name, v.name, name),
                                      Field(Read(v), fi)))
            else:
                body.append(Print("%s %s " % (f.name, v.name), Read(v)))
        for g in p.globals:
            if g.length:
                for i in range(g.length):
                    body.append(Print("%s[%d] " % (g.name, i), Elem(
                        g, small_literal(i), True)))
            elif isinstance(g.ty, StructType):
                for fi, (name, _) in enumerate(g.ty.fields):
                    body.append(Print("%s.%s " % (g.name, name),
                                      Field(Read(g), fi)))
            else:
                body.append(Print("%s " % g.name, Read(g)))
        m.body = body + [Return(INT, small_literal(0))]
        return m


ENABLED = list(FEATURES)    # --features


def make_program(seed, index):
    """Program index of seed: (C text, expected output, number of
    operations the evaluator made defined)."""
    for attempt in range(20):
        rng = random.Random("%d/%d/%d" % (seed, index, attempt))
        p = Generator(rng, ENABLED).program()
        for guards in range(400):
            try:
                expected = evaluate(p)
            except UB as e:
                e.node.guard(e.kind)
                continue
            title = "fuzz-c.py --seed %d: program %d%s" % (
                seed, index, "" if not attempt else " (attempt %d)" % attempt)
            return p.text(title) + "\n", expected, guards
    raise RuntimeError("no program without undefined behaviour for %d/%d" %
                       (seed, index))


# --- Running -----------------------------------------------------------------

CATEGORIES = ["passed", "mismatches", "clang crashes", "clang errors",
              "simulator errors", "timeouts", "bank 0 aliases"]
CHECK_ALIASES = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                             "check-bank-aliases.py")


def banked_text(text, index):
    """--banked: the program's main becomes a function that a break
    handler selecting register bank 1, 2 or 3 calls; the new main enters the
    handler through BRK (whose vector, at 0x7E, points at it) and returns
    its result."""
    bank = 1 + index % 3
    assert text.count("\nint main(void)\n") == 1
    return text.replace("\nint main(void)\n", "\nstatic int fuzz_main(void)\n") + (
        "\nstatic volatile int bank_status;\n"
        "__attribute__((brk_interrupt(%d, 0))) void bank_handler(void)\n"
        "{\n    bank_status = fuzz_main();\n}\n\n"
        "__attribute__((section(\".vectors\"), used))\n"
        "static void (*const bank_vectors[63])(void) = {[62] = bank_handler};"
        "\n\nint main(void)\n{\n    __builtin_rl78_brk();\n"
        "    return bank_status;\n}\n" % bank)


def far_text(text, index):
    """--far-code: a padding function before each function of the program,
    together about 0x28000 bytes (each at most 0xC000), so that the code of
    a program compiled with -mfar-code spreads beyond 0x10000 and 0x20000."""
    rng = random.Random("far-code/%d" % index)
    lines = text.split("\n")
    starts = [i for i in range(len(lines) - 1)
              if lines[i + 1] == "{" and "(" in lines[i] and
              re.match(r"(static |int main\b)", lines[i])]
    each = min(0xC000, 0x28000 // max(1, len(starts)))
    out = []
    for i, line in enumerate(lines):
        if i in starts:
            out += ["__attribute__((used)) static void fuzz_pad%d(void)" % i,
                    "{", "    __asm__ volatile(\".space %d\");" %
                    (rng.randrange(each // 2, each + 1) & ~1), "}", ""]
        out.append(line)
    return "\n".join(out)


def frame_pointer_text(text):
    """--frame-pointer: a variable-length array at the top of each function
    of the program, whose size comes from a volatile global."""
    lines = text.split("\n")
    out = []
    for i, line in enumerate(lines):
        out.append(line)
        if line == "int putchar(int);":
            out.append("volatile int fuzz_vla_size = 2;")
        elif line == "{" and i > 0 and "(" in lines[i - 1]:
            out.append("    volatile char fuzz_vla[fuzz_vla_size + 1];")
            out.append("    fuzz_vla[fuzz_vla_size] = 0;")
    return "\n".join(out)


def first_line(err):
    """The message that names a tool's failure, with the numbers of
    SelectionDAG nodes, IR value names and file names that differ from one
    program to the next left out (so that the same failure counts once)."""
    line = (err.strip().splitlines() or [""])[0]
    for l in err.splitlines():
        if "Assertion" in l or "LLVM ERROR" in l or "error" in l:
            line = l
            break
    line = re.sub(r"\bt\d+\b", "t#", line)
    line = re.sub(r"(%[A-Za-z_.]+?)\d+\b", r"\1#", line)
    line = re.sub(r"\S*prog\.c:\d+:\d+: ", "", line)
    line = re.sub(r"\S*prog-[0-9a-f]+\.o", "prog.o", line)
    line = re.sub(r"\+0x[0-9a-f]+\)", "+0x#)", line)
    line = re.sub(r"\bat 0x[0-9a-fA-F]+", "at 0x#", line)
    line = re.sub(r"\(bytes ([0-9A-Fa-f]{2})[^)]*\)", r"(bytes \1 ...)", line)
    return line.strip()[:160]


def run_one(args, index, opt, cpu):
    """Compiles and runs program index at opt and cpu: (kind, messages)."""
    text, expected, _ = make_program(args.seed, index)
    if args.banked:
        text = banked_text(text, index)
    if args.far_code:
        text = far_text(text, index)
    if args.frame_pointer:
        text = frame_pointer_text(text)
    work = tempfile.mkdtemp(prefix="fuzz-c.")
    try:
        src = os.path.join(work, "prog.c")
        elf = os.path.join(work, "prog.elf")
        with open(src, "w") as f:
            f.write(text)
        # (-w and -fno-crash-diagnostics only quieten clang: no warnings, no
        # reproducer files in /tmp when it crashes.)
        cc = [os.path.join(args.tools, "clang"), "--target=rl78",
              "-mcpu=" + cpu, opt, "-w", "-fno-crash-diagnostics"] + (
                  ["-mfar-code"] if args.far_code else []) + \
            args.clang_arg + [src, "-o", elf]
        sim = [os.path.join(args.tools, "rl78-sim"), "-mcpu=" + cpu,
               "--max-steps=%d" % MAX_STEPS, elf]
        out, status = "", None
        # clang's temporary object stays behind when the link fails: keep it
        # in the work directory.
        env = dict(os.environ, TMPDIR=work)
        try:
            r = subprocess.run(cc, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=args.timeout,
                               env=env)
            err = r.stderr.decode(errors="replace")
            if r.returncode != 0:
                crash = r.returncode < 0 or any(
                    s in err for s in ("Assertion", "Stack dump",
                                       "LLVM ERROR", "PLEASE submit",
                                       "error in backend"))
                kind = "clang crashes" if crash else "clang errors"
                status = r.returncode
            else:
                r = subprocess.run(sim, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE,
                                   timeout=args.timeout)
                err += r.stderr.decode(errors="replace")
                out, status = r.stdout.decode(errors="replace"), r.returncode
                if status == 124:
                    kind = "timeouts"
                elif 120 <= status <= 125:
                    kind = "simulator errors"
                elif status == 0 and out == expected:
                    kind = "passed"
                else:
                    kind = "mismatches"
                if kind == "passed" and args.banked:
                    r = subprocess.run(
                        [sys.executable, CHECK_ALIASES, "--objdump=" +
                         os.path.join(args.tools, "llvm-objdump"), elf],
                        stdout=subprocess.PIPE, universal_newlines=True)
                    if r.returncode != 0:
                        kind, err = "bank 0 aliases", r.stdout
        except subprocess.TimeoutExpired:
            kind, err = "timeouts", "timed out after %ds\n" % args.timeout
        if kind != "passed" and args.keep:
            case = os.path.join(args.keep, "%d-%d%s-%s" % (args.seed, index,
                                                          opt, cpu))
            os.makedirs(case, exist_ok=True)
            for name, data in [
                    ("prog.c", text), ("expected", expected), ("output", out),
                    ("stderr", err), ("status", "%s: %s\n" % (kind, status)),
                    ("command", "%s && %s\n" % (
                        " ".join(cc[:-3] + ["prog.c", "-o", "prog.elf"]),
                        " ".join(sim[:-1] + ["prog.elf"])))]:
                with open(os.path.join(case, name), "w") as f:
                    f.write(data)
        return kind, err
    finally:
        shutil.rmtree(work, ignore_errors=True)


def fuzz(args):
    for tool in ("clang", "rl78-sim"):
        if not os.path.exists(os.path.join(args.tools, tool)):
            sys.stderr.write("fuzz-c.py: no %s in %s\n" % (tool, args.tools))
            return 2
    combos = [(opt, cpu) for opt in args.opt for cpu in args.mcpu]
    if args.configs == "all":
        jobs = [(i,) + c for i in range(args.count) for c in combos]
    else:
        jobs = [(i,) + combos[i % len(combos)] for i in range(args.count)]
    counts = {c: 0 for c in CATEGORIES}
    per_combo = {c: {k: 0 for k in CATEGORIES} for c in combos}
    reasons = {}
    failed = []
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(run_one, args, *j): j for j in jobs}
        for done, fut in enumerate(concurrent.futures.as_completed(futures)):
            kind, err = fut.result()
            counts[kind] += 1
            per_combo[futures[fut][1:]][kind] += 1
            if kind != "passed":
                failed.append((futures[fut], kind))
            if kind not in ("passed", "mismatches"):
                key = (kind, first_line(err))
                reasons[key] = reasons.get(key, 0) + 1
            if args.progress and (done + 1) % 50 == 0:
                sys.stderr.write("%d/%d runs, %d failed\n" % (
                    done + 1, len(jobs), len(failed)))
    wall = time.monotonic() - start
    print("programs: %d (seed %d), runs: %d (%s x %s%s)" % (
        args.count, args.seed, len(jobs), ",".join(args.opt),
        ",".join(args.mcpu), ", rotated" if args.configs == "rotate" else ""))
    for c in CATEGORIES:
        print("%s: %d" % (c, counts[c]))
    print("by configuration:")
    for (opt, cpu), n in per_combo.items():
        print("  %s %s: runs %d, passed %d%s" % (
            opt, cpu, sum(n.values()), n["passed"], "".join(
                ", %s %d" % (k, n[k]) for k in CATEGORIES[1:] if n[k])))
    if jobs:
        print("time: %.0f s, %.2f s per run (-j %d)" % (
            wall, wall * args.jobs / len(jobs), args.jobs))
    if reasons:
        print("most frequent failure messages:")
        for (kind, msg), n in sorted(reasons.items(),
                                     key=lambda kv: -kv[1])[:10]:
            print("  %5d %s: %s" % (n, kind, msg))
    if failed:
        print("failing runs: %s" % " ".join(
            "%d%s:%s(%s)" % (j[0], j[1], j[2], k.split()[-1])
            for j, k in sorted(failed)[:40]))
        if args.keep:
            print("failing cases: %s" % args.keep)
    return 0 if counts["passed"] == len(jobs) else 1


# --- --check-host: the evaluator against clang-14 and lli-16 ----------------

HOST_LAYOUT = "e-m:e-p:64:64-i32:16-i64:16-f32:16-f64:16-a:8-n8:16-S16"
HOST_TRIPLE = "x86_64-pc-linux-gnu"
SANITIZE = ["-fsanitize=signed-integer-overflow,shift,integer-divide-by-zero,"
            "array-bounds,bool", "-fsanitize-trap=all"]


def host_run(text, work, name, flags, timeout):
    """The output of the program compiled by clang-14 for MSP430 with flags
    and run by lli-16: (output, status, messages)."""
    src = os.path.join(work, "prog.c")
    ll = os.path.join(work, name + ".ll")
    r = subprocess.run(["clang-14", "--target=msp430", "-ffreestanding", "-w",
                        "-fno-discard-value-names", "-S", "-emit-llvm"] +
                       flags + [src, "-o", ll],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode:
        return None, r.returncode, r.stderr.decode(errors="replace")
    with open(ll) as f:
        ir = f.read()
    ir = re.sub(r'(?m)^target datalayout = ".*"$',
                'target datalayout = "%s"' % HOST_LAYOUT, ir)
    ir = re.sub(r'(?m)^target triple = ".*"$',
                'target triple = "%s"' % HOST_TRIPLE, ir)
    # MSP430's va_list is a pointer; the host's va_start fills 24 bytes.
    ir = re.sub(r"(?m)^( *)%ap = alloca i8\*, align 2$",
                r"\1%ap.host = alloca [4 x i8*], align 16\n"
                r"\1%ap = bitcast [4 x i8*]* %ap.host to i8**", ir)
    with open(ll, "w") as f:
        f.write(ir)
    try:
        r = subprocess.run(["lli-16", ll], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, None, "lli-16 timed out"
    return (r.stdout.decode(errors="replace"), r.returncode,
            r.stderr.decode(errors="replace")[:2000])


def check_one(args, index):
    text, expected, guards = make_program(args.seed, index)
    kinds = []
    with tempfile.TemporaryDirectory(prefix="fuzz-c.") as work:
        with open(os.path.join(work, "prog.c"), "w") as f:
            f.write(text)
        details = []
        for name, flags in [("O0-checked", ["-O0"] + SANITIZE),
                            ("O2", ["-O2"])]:
            out, status, err = host_run(text, work, name, flags, args.timeout)
            if out is None:
                kinds.append("host failures")
            elif status != 0 or out != expected:
                kinds.append("disagreements")
            else:
                kinds.append("agreements")
            if kinds[-1] != "agreements":
                details.append("%s: status %s\n%s\n--- lli output:\n%s" % (
                    name, status, err, out))
        if details and args.keep:
            case = os.path.join(args.keep, "host-%d-%d" % (args.seed, index))
            os.makedirs(case, exist_ok=True)
            for name, data in [("prog.c", text), ("expected", expected),
                               ("detail", "\n".join(details))]:
                with open(os.path.join(case, name), "w") as f:
                    f.write(data)
    return kinds, guards, len(text.splitlines())


def check_host(args):
    for tool in ("clang-14", "lli-16"):
        if not shutil.which(tool):
            sys.stderr.write("fuzz-c.py: %s is not installed\n" % tool)
            return 2
    names = ["-O0 with traps", "-O2"]
    counts = [{"agreements": 0, "disagreements": 0, "host failures": 0}
              for _ in names]
    bad, guards, lines = [], 0, 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(check_one, args, i): i
                   for i in range(args.count)}
        for fut in concurrent.futures.as_completed(futures):
            kinds, g, n = fut.result()
            guards += g
            lines += n
            for c, k in zip(counts, kinds):
                c[k] += 1
            if any(k != "agreements" for k in kinds):
                bad.append(futures[fut])
    print("programs: %d (seed %d), compiled by clang-14 for MSP430 and run "
          "by lli-16" % (args.count, args.seed))
    for name, c in zip(names, counts):
        print("%s: %s" % (name, ", ".join("%s %d" % kv for kv in c.items())))
    if args.count:
        print("mean program: %d lines, %.1f operations made defined" % (
            lines / args.count, guards / args.count))
    if bad:
        print("programs that differ: %s" % " ".join(map(str, sorted(bad))))
    return 0 if not bad else 1


def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--count", type=int, default=100,
                   help="number of programs (default %(default)s)")
    p.add_argument("--opt", default="-O0,-O2,-Os",
                   help="comma-separated optimisation levels (default "
                   "%(default)s)")
    p.add_argument("--mcpu", default="RL78_S1,RL78_S3",
                   help="comma-separated core types (default %(default)s)")
    p.add_argument("--configs", choices=["all", "rotate"], default="all",
                   help="all: every program at every --opt and --mcpu; "
                   "rotate: program i only at the (i mod N)th of the N "
                   "combinations, --opt major (default %(default)s)")
    p.add_argument("-j", "--jobs", type=int, default=2,
                   help="parallel runs (default %(default)s)")
    p.add_argument("--keep", default="fuzz-c-failures", metavar="DIR",
                   help="directory for failing cases (default %(default)s; "
                   "empty: keep nothing)")
    p.add_argument("--timeout", type=int, default=120,
                   help="seconds for one compilation or run (default "
                   "%(default)s)")
    p.add_argument("--tools", default="/work/main/build/bin",
                   help="directory of clang and rl78-sim (default "
                   "%(default)s)")
    p.add_argument("--print", type=int, metavar="INDEX",
                   help="print program INDEX and its expected output, and "
                   "stop")
    p.add_argument("--check-host", action="store_true",
                   help="check the generator and the evaluator with "
                   "clang-14 (MSP430) and lli-16 instead of our tools")
    p.add_argument("--features", default="",
                   help="comma-separated optional parts of the programs: "
                   "%s, all or none; -NAME leaves one out (default: all)" %
                   ", ".join(FEATURES))
    p.add_argument("--banked", action="store_true",
                   help="run each program's main from a break handler that "
                   "selects register bank 1, 2 or 3, and require the linked "
                   "program to have no access to a bank 0 register through "
                   "its short direct address (not on RL78_S1)")
    p.add_argument("--far-code", action="store_true",
                   help="compile for the far code model and spread the "
                   "program's functions beyond 0x10000 and 0x20000 with "
                   "padding between them")
    p.add_argument("--frame-pointer", action="store_true",
                   help="give each function a variable-length array, so "
                   "that it keeps HL as its frame pointer")
    p.add_argument("--progress", action="store_true",
                   help="report progress on standard error")
    p.add_argument("--clang-arg", action="append", default=[], metavar="ARG",
                   help="pass ARG to clang (repeatable), for example -flto")
    # "--opt -O2" as well as "--opt=-O2": values that start with "-".
    argv, it = [], iter(sys.argv[1:])
    for a in it:
        if a in ("--opt", "--features"):
            a += "=" + next(it, "")
        argv.append(a)
    args = p.parse_args(argv)
    args.opt = [o if o.startswith("-") else "-" + o
                for o in args.opt.split(",") if o]
    args.mcpu = [c for c in args.mcpu.split(",") if c]
    features = set(FEATURES)
    for f in [f for f in args.features.split(",") if f]:
        name = f.lstrip("-+")
        if name == "all":
            features = set(FEATURES)
        elif name == "none":
            features = set()
        elif name not in FEATURES:
            p.error("unknown feature '%s' (use %s)" % (name,
                                                       ", ".join(FEATURES)))
        elif f.startswith("-"):
            features.discard(name)
        else:
            features.add(name)
    ENABLED[:] = [f for f in FEATURES if f in features]
    if args.banked and "RL78_S1" in args.mcpu:
        p.error("--banked: RL78_S1 has no register banks")
    if args.print is not None:
        text, expected, _ = make_program(args.seed, args.print)
        if args.banked:
            text = banked_text(text, args.print)
        if args.far_code:
            text = far_text(text, args.print)
        if args.frame_pointer:
            text = frame_pointer_text(text)
        sys.stdout.write(text)
        sys.stdout.write("/* Expected output:\n%s*/\n" % expected)
        return 0
    if args.check_host:
        return check_host(args)
    return fuzz(args)


if __name__ == "__main__":
    sys.exit(main())
