#!/usr/bin/env python3
"""Differential test of the RL78 code generator on random integer programs.

Each program is random LLVM IR: functions over i8, i16, i32 and i64
arguments (up to nine, so that some are passed on the stack), locals
(allocas) and globals, with arithmetic (add, sub, mul, udiv, sdiv, urem,
srem), logic, shifts by constants and by variables, compares of every
predicate, selects, truncations and extensions between all the widths,
branches, loops with bounded trip counts and calls between the functions
(i64 results come back through a hidden pointer). Optional parts
(--features): globals in the far address space, far and near pointer
arguments with loads and stores through them and addrspacecasts between near
and far, variadic functions that read i16, i32, i64 and pointer arguments
with va_arg, and switches on i8, i16, i32 and i64 values (arguments, locals,
loop counters, computed values) with dense case sets (for jump tables),
sparse ones (negative values, the type's minimum and maximum), values within
a word's width (for bit tests), several values to one arm, arms that fall
through, and arms that store to variables or whose values meet in a phi;
and conditions that test one bit of a value.
Its main calls the functions with fixed arguments and prints each result,
and at the end every global, in hex through putchar. This script
evaluates the same program itself (exact wrap-around arithmetic) for the
expected output, then compiles it with our llc and runs it on rl78-sim
through scripts/run-ir, for every optimisation level and core asked for
(or, with --configs rotate, for one of them in turn).

Divisors are guarded so that no division by zero and no INT_MIN / -1 is
ever executed, and shift amounts are masked into range: the programs have no
undefined behaviour, so any difference is the compiler's (or the
simulator's or runtime's).

  fuzz-codegen.py [--seed N] [--count N] [--opt -O0,-O2] [--mcpu RL78_S3]
                  [--configs all|rotate] [--types i8,i16,i32,i64]
                  [--features LIST] [--llc-arg ARG]... [--keep DIR] [-j N]
                  [--check-asm] [--banked] [--far-code]
  fuzz-codegen.py --check-ir [--seed N] [--count N]
  fuzz-codegen.py --reduce INDEX [--seed N] [--opt -O2] [--mcpu RL78_S1]

--types limits the integer types of the values. --features names the
optional parts: wide-muldiv (i32 and i64 multiply, divide and remainder),
wide-shifts (i32 and i64 shifts by variable amounts), far (address space 1),
varargs, switch and bit-tests (conditions that test one bit of a value,
mostly the low one: (x & 2^k) == 0 or != 0); all but bit-tests are in the
default set (which so keeps giving the programs it gave before); "-NAME" leaves one out of
it, "none" starts from nothing. The same seed, index, --types and --features
give the same program.

--configs rotate runs program i only at the (i mod N)th of the N
combinations of --opt and --mcpu (--opt major), so that a campaign costs one
run per program and still covers every combination evenly; all (the
default) runs every program at every combination.

--far-code compiles for the far code model (llc -mattr=+far-code) and puts
padding functions of random sizes (`.space` in their bodies) before the
program's functions, so that its code spreads beyond 0x10000 and 0x20000
and its calls cross those boundaries.

--llc-arg ARG (repeatable) passes ARG to llc, e.g.
--llc-arg=-verify-machineinstrs: a program that the machine verifier
rejects counts as an llc crash, under the verifier's first "Bad machine
code" message.

--check-ir does not use our tools: it checks every program with Debian's
llvm-as-16 and runs it with lli-16 on the host, comparing lli's output with
this script's evaluator (the evaluator's own check).

--reduce shrinks one failing program (by dropping calls and statements and
simplifying expressions) while it keeps failing the same way with the first
of --opt and --mcpu, and prints the smallest with its expected output.

Reported counts: programs, runs, passed, mismatches, llc crashes (an
assertion, a stack dump or "LLVM ERROR"), other llc errors, link errors,
asm/object differences (--check-asm), simulator errors and timeouts, the
same for each combination of --opt and --mcpu, the most frequent messages
of failing tools, and the wall time and the mean time of one run. Failing
cases are written to --keep DIR (default fuzz-codegen-failures in
the current directory) with the IR, the expected and actual output and the
messages.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUN_IR = os.path.join(REPO, "scripts", "run-ir")
CHECK_ALIASES = os.path.join(REPO, "scripts", "check-bank-aliases.py")
DATALAYOUT = ("e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-"
              "a:8-n8:8-n16:16-S16")
TRIPLE = "rl78-unknown-elf"

WIDTH = {"i1": 1, "i8": 8, "i16": 16, "i32": 32, "i64": 64}
INT_TYPES = ["i8", "i16", "i32", "i64"]
ARITH = ["add", "sub", "mul", "and", "or", "xor"]
DIVS = ["udiv", "sdiv", "urem", "srem"]
SHIFTS = ["shl", "lshr", "ashr"]
PREDS = ["eq", "ne", "ugt", "uge", "ult", "ule", "sgt", "sge", "slt", "sle"]
# Variable arguments are read as these types (a va_arg of i8 is not what a
# C caller passes, so it is not generated).
VARARG_TYPES = ["i16", "i32", "i64", "ptr"]

# Optional parts of the programs (--features):
#   wide-muldiv  mul, udiv, sdiv, urem and srem of i32 and i64
#   wide-shifts  shifts of i32 and i64 by variable amounts
#   far          globals in address space 1, far pointer arguments, loads and
#                stores through far pointers, addrspacecast near <-> far
#   varargs      variadic functions reading i16, i32, i64 and pointer
#                arguments with va_arg
#   switch       switch statements whose arms store to locals and globals,
#                and switches whose arms' values meet in a phi, on i8, i16,
#                i32 and i64 values, with dense, sparse and bit-test-like
#                case sets
#   bit-tests    conditions (of selects, branches and extensions) that test
#                one bit of a value, mostly the low one: (x & 2^k) ==/!= 0
FEATURES = ["wide-muldiv", "wide-shifts", "far", "varargs", "switch",
            "bit-tests"]
DEFAULT_FEATURES = ["wide-muldiv", "wide-shifts", "far", "varargs", "switch"]


class Config:
    def __init__(self, types=None, features=None, banked=False):
        self.types = list(types or INT_TYPES)
        self.features = set(DEFAULT_FEATURES if features is None
                            else features)
        self.banked = banked


CONFIG = Config()


def mask(t):
    return (1 << WIDTH[t]) - 1


def signed(t, v):
    w = WIDTH[t]
    return v - (1 << w) if v >> (w - 1) & 1 else v


def is_ptr(t):
    """Pointer types are written "p<address space>:<pointee type>"."""
    return t.startswith("p")


def ptr_type(space, pointee):
    return "p%d:%s" % (space, pointee)


def ptr_space(t):
    return int(t[1:t.index(":")])


def pointee(t):
    return t[t.index(":") + 1:]


def irtype(t):
    if is_ptr(t):
        return "ptr addrspace(1)" if ptr_space(t) == 1 else "ptr"
    return t


def words(t):
    """The number of 16-bit words main prints for a value of type t."""
    return max(1, WIDTH[t] // 16)


# --- The program model -------------------------------------------------------
# Expressions are tuples whose first element is the kind:
#   ("const", t, v)                 ("arg", t, i)        ("counter", t, loop)
#   ("load", t, var, via)           ("bin", t, op, a, b) ("icmp", pred, a, b)
#   ("select", t, c, a, b)          ("cast", t, op, a)   ("call", t, f, args)
#   ("div", t, op, a, b): udiv, sdiv, urem or srem whose divisor is made 1
#   when it is 0 and, for the signed ones, whose dividend is made 0 when the
#   operation is INT_MIN / -1, so that it never has undefined behaviour.
#   ("addr", pt, var): the address of var as pointer type pt (a call argument).
# var is ("local", name), ("global", name) or ("ptr", i), the variable that
# pointer argument i of the function points to. via says how a load or a
# store reaches var: "direct" (through its own address), "far" (its near
# address cast to a far pointer) or "near" (a far global's address cast to a
# near pointer: all data lies in the last 64 KiB, which near pointers reach).
#   ("switchv", t, sel, cases, default): the value of the first case whose
#   values hold sel's value, else default's value; only that one is
#   evaluated. cases is a tuple of ("case", values, e): values is a tuple of
#   distinct values of sel's type (as unsigned numbers). In IR, a switch and
#   a phi in the block where the arms meet.
# icmp has type i1. All operands are evaluated, left to right, also both
# values of a select (as in IR).
# Statements: ("store", var, e, via), ("if", c, then, else),
# ("loop", id, trip count, body, counter type) and
# ("switch", sel, cases, default): cases is a tuple of
# ("case", values, body, falls through); the body of the first case whose
# values hold sel's value runs, else default; a case that falls through goes
# on with the next case's body (the last one with default).
# Arguments: a function's fixed parameters are followed by the values it
# reads with va_arg when it is variadic; ("arg", t, i) numbers them together.


def etype(e):
    return "i1" if e[0] == "icmp" else e[1]


class Function:
    def __init__(self, name, params, ret, varargs=None):
        self.name, self.params, self.ret = name, params, ret
        self.varargs = varargs   # None, or the types read with va_arg
        self.locals = {}     # name -> type
        self.body = []
        self.result = None

    def args(self):
        return self.params + (self.varargs or [])

    def signature(self):
        """The function type for a call, as IR."""
        ps = [irtype(t) for t in self.params]
        if self.varargs is not None:
            ps.append("...")
        return "%s (%s)" % (self.ret, ", ".join(ps))


class Program:
    def __init__(self):
        self.globals = {}    # name -> (type, initial value, address space)
        self.functions = []
        self.calls = []      # (function, argument values) made by main;
        #                      a pointer argument is the name of a global


class Generator:
    def __init__(self, rng, config=None):
        self.rng = rng
        self.loop_ids = 0
        self.in_switch_expr = False
        self.config = config or CONFIG
        self.types = self.config.types
        self.features = self.config.features

    def value(self, t):
        r = self.rng.random()
        if r < 0.35:
            w = WIDTH[t]
            if w == 1:
                return self.rng.randint(0, 1)
            edges = [0, 1, 2, 7, 8, w - 1, w, 0x7F, 0x80, 0xFF, 0x100,
                     0x7FFF, 0x8000, 0xFFFF, 0x10000, 0xFF00FF,
                     0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000,
                     1 << (w - 1), (1 << (w - 1)) - 1, mask(t),
                     mask(t) - 1]
            return self.rng.choice([v for v in edges if v <= mask(t)])
        return self.rng.randrange(mask(t) + 1)

    def int_type(self):
        return self.rng.choice(self.types)

    def far(self):
        return "far" in self.features

    def switching(self):
        return "switch" in self.features

    def program(self):
        p = Program()
        rng = self.rng
        self.p = p
        for i in range(rng.randint(0, 3)):
            self.new_global(self.int_type())
        for i in range(rng.randint(1, 3)):
            nparams = rng.choice([0, 1, 2, 2, 3, 3, 4, 5, 7, 9])
            params = [self.param_type() for _ in range(nparams)]
            varargs = None
            if "varargs" in self.features and rng.random() < 0.25:
                varargs = [self.vararg_type()
                           for _ in range(rng.randint(0, 4))]
            f = Function("f%d" % i, params, self.int_type(), varargs)
            self.function(p, f)
            p.functions.append(f)
            for _ in range(rng.randint(1, 3)):
                p.calls.append((f, [self.main_argument(t)
                                    for t in f.args()]))
        return p

    def new_global(self, t):
        space = 1 if self.far() and self.rng.random() < 0.35 else 0
        name = "g%d" % len(self.p.globals)
        self.p.globals[name] = (t, self.value(t), space)
        return name

    def param_type(self):
        r = self.rng.random()
        if r < 0.12:
            space = 1 if self.far() and self.rng.random() < 0.6 else 0
            return ptr_type(space, self.int_type())
        return self.int_type()

    def vararg_type(self):
        t = self.rng.choice([t for t in VARARG_TYPES
                             if t == "ptr" or t in self.types] or ["ptr"])
        return ptr_type(0, self.int_type()) if t == "ptr" else t

    def main_argument(self, t):
        if not is_ptr(t):
            return self.value(t)
        gs = [n for n, g in self.p.globals.items() if g[0] == pointee(t)]
        return self.rng.choice(gs) if gs else self.new_global(pointee(t))

    def function(self, p, f):
        rng = self.rng
        self.p, self.f = p, f
        for i in range(rng.randint(0, 3)):
            f.locals["l%d" % i] = self.int_type()
        # Locals start with a value: an argument, a global or a constant.
        for name, t in f.locals.items():
            f.body.append(("store", ("local", name),
                           self.leaf(t, [], initialising=True), "direct"))
        f.body += self.stmts(rng.randint(1, 5), [], 0)
        f.result = self.expr(f.ret, [], 3)

    def variables(self):
        vs = [("local", n) for n in self.f.locals]
        vs += [("global", n) for n in self.p.globals]
        vs += [("ptr", i) for i, t in enumerate(self.f.args()) if is_ptr(t)]
        return vs

    def var_type(self, v):
        if v[0] == "local":
            return self.f.locals[v[1]]
        if v[0] == "global":
            return self.p.globals[v[1]][0]
        return pointee(self.f.args()[v[1]])

    def via(self, v):
        """How a load or a store reaches v."""
        if not self.far() or v[0] == "ptr" or self.rng.random() < 0.6:
            return "direct"
        if v[0] == "global" and self.p.globals[v[1]][2] == 1:
            return "near"
        return "far"

    def stmts(self, n, loops, depth):
        out = []
        rng = self.rng
        for _ in range(n):
            r = rng.random()
            vs = self.variables()
            if r < 0.2 and depth < 2:
                c = self.cond(loops)
                out.append(("if", c, self.stmts(rng.randint(1, 3), loops,
                                                 depth + 1),
                            self.stmts(rng.randint(0, 2), loops, depth + 1)))
            elif r < 0.32 and depth < 2 and len(loops) < 2:
                self.loop_ids += 1
                lid = self.loop_ids
                count = rng.randint(0, 5)
                ct = self.int_type()
                body = self.stmts(rng.randint(1, 3), loops + [(lid, ct)],
                                  depth + 1)
                out.append(("loop", lid, count, body, ct))
            elif r < 0.42 and depth < 2 and self.switching():
                out.append(self.switch_stmt(loops, depth))
            elif vs:
                v = rng.choice(vs)
                out.append(("store", v, self.expr(self.var_type(v), loops,
                                                  rng.randint(1, 3)),
                            self.via(v)))
        return out

    def convert(self, e, t):
        """e as type t: truncated, or zero- or sign-extended."""
        s = etype(e)
        if s == t:
            return e
        if WIDTH[s] > WIDTH[t]:
            return ("cast", t, "trunc", e)
        return ("cast", t, self.rng.choice(["zext", "sext"]), e)

    def leaf(self, t, loops, initialising=False):
        rng = self.rng
        choices = ["const"]
        args = [i for i, pt in enumerate(self.f.args()) if pt == t]
        vs = [v for v in self.variables() if self.var_type(v) == t and
              not (initialising and v[0] == "local")]
        if args:
            choices += ["arg"] * 3
        if vs:
            choices += ["load"] * 2
        if loops:
            choices.append("counter")
        k = rng.choice(choices)
        if k == "arg":
            return ("arg", t, rng.choice(args))
        if k == "load":
            v = rng.choice(vs)
            return ("load", t, v, self.via(v))
        if k == "counter":
            lid, lt = rng.choice(loops)
            return self.convert(("counter", lt, lid), t)
        return ("const", t, self.value(t))

    def cond(self, loops):
        t = self.int_type()
        if "bit-tests" in self.features and self.rng.random() < 0.25:
            bit = 0 if self.rng.random() < 0.6 else self.rng.randrange(WIDTH[t])
            masked = ("bin", t, "and", self.expr(t, loops, 1),
                      ("const", t, 1 << bit))
            return ("icmp", self.rng.choice(["eq", "ne"]), masked,
                    ("const", t, 0))
        return ("icmp", self.rng.choice(PREDS), self.expr(t, loops, 1),
                self.expr(t, loops, 1))

    def expr(self, t, loops, depth):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.2:
            return self.leaf(t, loops)
        r = rng.random()
        sub = lambda: self.expr(t, loops, depth - 1)
        wide = WIDTH[t] > 16
        muldiv = not wide or "wide-muldiv" in self.features
        if r < 0.35:
            ops = ARITH if muldiv else [o for o in ARITH if o != "mul"]
            return ("bin", t, rng.choice(ops), sub(), sub())
        if r < 0.5 and muldiv:
            return self.division(t, rng.choice(DIVS), sub(), sub())
        if r < 0.65:
            op = rng.choice(SHIFTS)
            if rng.random() < 0.5 or (wide and
                                      "wide-shifts" not in self.features):
                amount = ("const", t, rng.randrange(WIDTH[t]))
            else:
                amount = ("bin", t, "and", sub(), ("const", t, WIDTH[t] - 1))
            return ("bin", t, op, sub(), amount)
        if r < 0.75:
            return ("select", t, self.cond(loops), sub(), sub())
        if r < 0.85 and len(self.types) > 1:
            other = rng.choice([o for o in self.types if o != t])
            return self.convert(self.expr(other, loops, depth - 1), t)
        if r < 0.9:
            return ("cast", t, rng.choice(["zext", "sext"]), self.cond(loops))
        if r >= 0.97 and self.switching() and not self.in_switch_expr:
            self.in_switch_expr = True
            e = self.switch_expr(t, loops, depth)
            self.in_switch_expr = False
            return e
        callees = [g for g in self.p.functions]
        if callees and r < 0.95:
            g = rng.choice(callees)
            call = ("call", g.ret, g, [self.argument(pt, loops, depth - 1)
                                       for pt in g.args()])
            return self.convert(call, t)
        return self.leaf(t, loops)

    def argument(self, t, loops, depth):
        if not is_ptr(t):
            return self.expr(t, loops, depth)
        vs = [v for v in self.variables() if self.var_type(v) == pointee(t)]
        if not vs:
            vs = [("global", self.new_global(pointee(t)))]
        return ("addr", t, self.rng.choice(vs))

    # --- switch ---

    def case_values(self, t):
        """The values of a switch's cases, as unsigned numbers: a dense run
        (with a hole or two; a jump table's), sparse values (the type's
        edges, negative ones, powers of two), values within a word's width
        (bit tests) or a run and a few outliers."""
        rng = self.rng
        w, m = WIDTH[t], mask(t)
        smin, smax = 1 << (w - 1), (1 << (w - 1)) - 1
        kind = rng.choice(["dense", "dense", "sparse", "sparse", "bits",
                           "mixed"])
        vals = []

        def add(v):
            if v & m not in vals:
                vals.append(v & m)
        if kind in ("dense", "mixed"):
            n = rng.randint(4, 12)
            base = rng.choice([0, 1, rng.randint(2, 40), -rng.randint(1, 8),
                               smax - rng.randint(0, n), smin, m - n + 1,
                               self.value(t)])
            for i in range(n):
                if rng.random() < 0.9:
                    add(base + i)
        if kind in ("sparse", "mixed"):
            edges = [0, 1, 2, m, m - 1, smin, smax, smin + 1, smax - 1]
            for _ in range(rng.randint(2, 8) if kind == "sparse" else
                           rng.randint(1, 3)):
                r = rng.random()
                if r < 0.4:
                    add(rng.choice(edges))
                elif r < 0.6:
                    add(-rng.randint(1, 1000))
                elif r < 0.8:
                    add(1 << rng.randrange(w))
                else:
                    add(self.value(t))
        if kind == "bits":
            span = min(w, rng.choice([8, 16, 32, 64]))
            base = rng.choice([0, rng.randint(1, 100), -rng.randint(1, 40),
                               self.value(t)])
            for _ in range(rng.randint(3, 10)):
                add(base + rng.randrange(span))
        if not vals:
            add(0)
        # The values go to a few arms: every arm has one, some several.
        narms = rng.randint(1, min(len(vals), 3 if kind == "bits" else 6))
        rng.shuffle(vals)
        arms = [[v] for v in vals[:narms]]
        for v in vals[narms:]:
            rng.choice(arms).append(v)
        return [tuple(a) for a in arms]

    def selector(self, t, arms, loops):
        """A value of type t to switch on that often is one of the cases'
        values or next to one: a loop counter plus a constant, a value
        masked to a few bits plus a constant, a case value when a condition
        holds; else any expression (arguments, locals, computed)."""
        rng = self.rng
        vals = [v for a in arms for v in a]
        r = rng.random()
        if loops and r < 0.3:
            lid, lt = rng.choice(loops)
            start = rng.choice(vals) - rng.randint(0, 2)
            return ("bin", t, "add", self.convert(("counter", lt, lid), t),
                    ("const", t, start & mask(t)))
        if r < 0.55:
            k = rng.randint(1, 4)
            low = ("bin", t, "and", self.expr(t, loops, 1),
                   ("const", t, (1 << k) - 1))
            start = rng.choice(vals) - rng.randrange(1 << k)
            return ("bin", t, "add", low, ("const", t, start & mask(t)))
        if r < 0.8:
            v = rng.choice(vals) + rng.choice([0, 0, 0, 1, -1])
            return ("select", t, self.cond(loops), ("const", t, v & mask(t)),
                    self.expr(t, loops, 1))
        return self.expr(t, loops, rng.randint(0, 2))

    def switch_stmt(self, loops, depth):
        rng = self.rng
        st = self.int_type()
        arms = self.case_values(st)
        sel = self.selector(st, arms, loops)
        cases = tuple(("case", a, self.stmts(rng.randint(0, 2), loops,
                                             depth + 1),
                       rng.random() < 0.15) for a in arms)
        default = self.stmts(rng.randint(0, 2), loops, depth + 1)
        # Not every edge to the join: LLVM 16 at -O0 gives such a switch a
        # block with the join twice among its successors, which the machine
        # verifier rejects (on every target).
        if not default and not any(c[2] or c[3] for c in cases):
            cases = ((cases[0][:3] + (True,)),) + cases[1:]
        return ("switch", sel, cases, default)

    def switch_expr(self, t, loops, depth):
        """A switch whose arms' values meet in a phi. A constant default,
        and the arms with the same constant, go straight to the phi."""
        rng = self.rng
        st = self.int_type()
        arms = self.case_values(st)
        sel = self.selector(st, arms, loops)
        if rng.random() < 0.4:
            default = ("const", t, self.value(t))
        else:
            default = self.expr(t, loops, depth - 1)
        cases = []
        for a in arms:
            if default[0] == "const" and rng.random() < 0.25:
                cases.append(("case", a, default))
            else:
                cases.append(("case", a, self.expr(
                    t, loops, rng.randint(0, depth - 1))))
        # As in switch_stmt, not every edge straight to the phi.
        if default[0] == "const" and all(c[2] == default for c in cases):
            cases[0] = ("case", cases[0][1],
                        ("const", t, (default[2] + 1) & mask(t)))
        return ("switchv", t, sel, tuple(cases), default)

    def division(self, t, op, a, b):
        """a op b; the divisor and dividend are guarded when the operation
        runs (see "div" in the evaluator and the emitter)."""
        return ("div", t, op, a, b)


# --- The evaluator --------------------------------------------------------------


MAX_CALLS = 300


class TooLong(Exception):
    """The program makes too many calls to run quickly on the simulator."""


class Undefined(Exception):
    """The program shifts by its width or more (a candidate of --reduce that
    lost the mask of a shift amount)."""


class Evaluator:
    """Runs a program model. Memory is a set of cells: a cell is a
    dictionary and a key in it (the globals, or a frame's locals), and a
    pointer argument's value is the cell it points to."""

    def __init__(self, p):
        self.p = p
        self.globals = {n: g[1] for n, g in p.globals.items()}
        self.calls = 0

    def main_call(self, f, args):
        return self.call(f, [(self.globals, a) if is_ptr(t) else a
                             for t, a in zip(f.args(), args)])

    def call(self, f, args):
        frame = {"args": args, "locals": {n: 0 for n in f.locals},
                 "counters": {}}
        self.block(f.body, frame)
        return self.eval(f.result, frame)

    def cell(self, var, frame):
        if var[0] == "local":
            return frame["locals"], var[1]
        if var[0] == "global":
            return self.globals, var[1]
        return frame["args"][var[1]]

    def block(self, stmts, frame):
        for s in stmts:
            if s[0] == "store":
                v = self.eval(s[2], frame)
                cells, name = self.cell(s[1], frame)
                cells[name] = v
            elif s[0] == "if":
                if self.eval(s[1], frame):
                    self.block(s[2], frame)
                else:
                    self.block(s[3], frame)
            elif s[0] == "switch":
                _, sel, cases, default = s
                i = self.arm(cases, self.eval(sel, frame))
                while i < len(cases):
                    self.block(cases[i][2], frame)
                    if not cases[i][3]:
                        break
                    i += 1
                else:
                    self.block(default, frame)
            else:
                _, lid, count, body, _ = s
                for i in range(count):
                    frame["counters"][lid] = i
                    self.block(body, frame)

    @staticmethod
    def arm(cases, v):
        """The index of the case whose values hold v, else len(cases)."""
        for i, c in enumerate(cases):
            if v in c[1]:
                return i
        return len(cases)

    def eval(self, e, frame):
        k = e[0]
        if k == "const":
            return e[2]
        if k == "switchv":
            _, t, sel, cases, default = e
            i = self.arm(cases, self.eval(sel, frame))
            return self.eval(cases[i][2] if i < len(cases) else default,
                             frame)
        if k == "arg":
            return frame["args"][e[2]]
        if k == "counter":
            return frame["counters"][e[2]] & mask(e[1])
        if k == "load":
            cells, name = self.cell(e[2], frame)
            return cells[name]
        if k == "addr":
            return self.cell(e[2], frame)
        if k == "icmp":
            t = etype(e[2])
            a, b = self.eval(e[2], frame), self.eval(e[3], frame)
            if e[1][0] == "s":
                a, b = signed(t, a), signed(t, b)
            return int({"eq": a == b, "ne": a != b, "gt": a > b, "ge": a >= b,
                        "lt": a < b, "le": a <= b}[e[1].lstrip("us")])
        if k == "select":
            c = self.eval(e[2], frame)
            a, b = self.eval(e[3], frame), self.eval(e[4], frame)
            return a if c else b
        if k == "cast":
            t, op, inner = e[1], e[2], e[3]
            v = self.eval(inner, frame)
            if op == "sext":
                return signed(etype(inner), v) & mask(t)
            return v & mask(t)
        if k == "call":
            args = [self.eval(a, frame) for a in e[3]]
            self.calls += 1
            if self.calls > MAX_CALLS:
                raise TooLong()
            return self.call(e[2], args)
        t, op = e[1], e[2]
        a, b = self.eval(e[3], frame), self.eval(e[4], frame)
        m = mask(t)
        if op == "add":
            return (a + b) & m
        if op == "sub":
            return (a - b) & m
        if op == "mul":
            return (a * b) & m
        if op == "and":
            return a & b
        if op == "or":
            return a | b
        if op == "xor":
            return a ^ b
        if op in SHIFTS and b >= WIDTH[t]:
            raise Undefined()
        if op == "shl":
            return (a << b) & m
        if op == "lshr":
            return a >> b
        if op == "ashr":
            return (signed(t, a) >> b) & m
        if b == 0:
            b = 1
        if op in ("udiv", "urem"):
            return a // b if op == "udiv" else a % b
        if a == 1 << (WIDTH[t] - 1) and b == m:
            a = 0
        sa, sb = signed(t, a), signed(t, b)
        q = abs(sa) // abs(sb)
        if (sa < 0) != (sb < 0):
            q = -q
        return (q if op == "sdiv" else sa - q * sb) & m


# --- IR emission ----------------------------------------------------------------


class Emitter:
    def __init__(self, p, host=False):
        self.p = p
        self.host = host
        self.lines = []
        self.n = 0

    def tmp(self):
        self.n += 1
        return "%%t%d" % self.n

    def emit(self, s):
        self.lines.append("  " + s)

    def label(self, name):
        self.lines.append("%s:" % name)
        self.block = name

    def function(self, f):
        self.n = 0
        self.labels = 0
        self.f = f
        params = ", ".join("%s %%a%d" % (irtype(t), i) for i, t in
                           enumerate(f.params))
        if f.varargs is not None:
            params += ", ..." if params else "..."
        self.lines.append("define %s @%s(%s) nounwind {" %
                          (f.ret, f.name, params))
        self.label("entry")
        for name, t in f.locals.items():
            self.emit("%%%s = alloca %s" % (name, t))
        # Locals start as 0, as in the evaluator (the generator stores a
        # value into each first, but --reduce may drop that store).
        for name, t in f.locals.items():
            self.emit("store %s 0, ptr %%%s" % (t, name))
        if f.varargs is not None:
            # The host's va_list is a 24-byte record; ours is a pointer.
            self.emit("%ap = alloca " + ("[24 x i8], align 8" if self.host
                                         else "ptr"))
            self.emit("call void @llvm.va_start(ptr %ap)")
            for i, t in enumerate(f.varargs):
                self.emit("%s = va_arg ptr %%ap, %s" %
                          (self.arg(len(f.params) + i), irtype(t)))
            self.emit("call void @llvm.va_end(ptr %ap)")
        self.stmts(f.body)
        self.emit("ret %s %s" % (f.ret, self.expr(f.result)))
        self.lines.append("}")
        self.lines.append("")

    def arg(self, i):
        n = len(self.f.params)
        return "%%a%d" % i if i < n else "%%v%d" % (i - n)

    def new_label(self, what):
        self.labels += 1
        return "%s%d" % (what, self.labels)

    def space(self, var):
        if var[0] == "local":
            return 0
        if var[0] == "global":
            return self.p.globals[var[1]][2]
        return ptr_space(self.f.args()[var[1]])

    def address(self, var, space):
        """var's address as a pointer into address space space."""
        if var[0] == "ptr":
            a = self.arg(var[1])
        else:
            a = ("%" if var[0] == "local" else "@") + var[1]
        own = self.space(var)
        if own == space:
            return a
        r = self.tmp()
        self.emit("%s = addrspacecast %s %s to %s" % (
            r, irtype(ptr_type(own, "")), a, irtype(ptr_type(space, ""))))
        return r

    def access(self, var, via):
        """The pointer type and the pointer for a load or store of var."""
        space = {"direct": self.space(var), "far": 1, "near": 0}[via]
        return irtype(ptr_type(space, "")), self.address(var, space)

    def stmts(self, stmts):
        for s in stmts:
            if s[0] == "store":
                t = etype(s[2])
                v = self.expr(s[2])
                pt, a = self.access(s[1], s[3])
                self.emit("store %s %s, %s %s" % (t, v, pt, a))
            elif s[0] == "if":
                c = self.expr(s[1])
                then, other, join = (self.new_label("then"),
                                     self.new_label("else"),
                                     self.new_label("join"))
                self.emit("br i1 %s, label %%%s, label %%%s" % (c, then, other))
                self.label(then)
                self.stmts(s[2])
                self.emit("br label %%%s" % join)
                self.label(other)
                self.stmts(s[3])
                self.emit("br label %%%s" % join)
                self.label(join)
            elif s[0] == "switch":
                self.switch_stmt(s)
            else:
                _, lid, count, body, t = s
                head, bodyl, latch, exit_ = (
                    "loop%d.head" % lid, "loop%d.body" % lid,
                    "loop%d.latch" % lid, "loop%d.exit" % lid)
                pred = self.block
                self.emit("br label %%%s" % head)
                self.label(head)
                self.emit("%%i%d = phi %s [ 0, %%%s ], [ %%i%d.next, %%%s ]" %
                          (lid, t, pred, lid, latch))
                self.emit("%%c%d = icmp ult %s %%i%d, %d" % (lid, t, lid,
                                                            count))
                self.emit("br i1 %%c%d, label %%%s, label %%%s" %
                          (lid, bodyl, exit_))
                self.label(bodyl)
                self.stmts(body)
                self.emit("br label %%%s" % latch)
                self.label(latch)
                self.emit("%%i%d.next = add %s %%i%d, 1" % (lid, t, lid))
                self.emit("br label %%%s" % head)
                self.label(exit_)

    def switch(self, sel, cases, dests, default):
        """switch on expression sel to dests[i] for cases[i]'s values."""
        t = etype(sel)
        v = self.expr(sel)
        self.emit("switch %s %s, label %%%s [%s ]" % (
            t, v, default, "".join(
                " %s %d, label %%%s" % (t, signed(t, x), d)
                for c, d in zip(cases, dests) for x in c[1])))

    def switch_stmt(self, s):
        _, sel, cases, default = s
        join = self.new_label("sw.join")
        bodies = [c[2] for c in cases] + [default]
        falls = [c[3] for c in cases] + [False]
        # An arm with nothing to do goes straight to the join.
        dests = [join if not b and not f else self.new_label(
            "sw.case" if i < len(cases) else "sw.default")
            for i, (b, f) in enumerate(zip(bodies, falls))]
        self.switch(sel, cases, dests[:-1], dests[-1])
        for i, (b, f) in enumerate(zip(bodies, falls)):
            if dests[i] == join:
                continue
            self.label(dests[i])
            self.stmts(b)
            self.emit("br label %%%s" % (dests[i + 1] if f else join))
        self.label(join)

    def switch_expr(self, e):
        _, t, sel, cases, default = e
        join = self.new_label("swv.join")
        exprs = [c[2] for c in cases] + [default]
        # The arms whose value is the default's constant (or else the first
        # constant arm's) go straight to the phi.
        consts = [x for x in [default] + exprs if x[0] == "const"]
        direct = consts[0] if consts else None
        dests = [join if x == direct else self.new_label(
            "swv.case" if i < len(cases) else "swv.default")
            for i, x in enumerate(exprs)]
        self.switch(sel, cases, dests[:-1], dests[-1])
        # A phi has an entry for each edge: one for each value of a case
        # that goes straight to it, and one for the default.
        edges = sum(len(c[1]) for c, d in zip(cases, dests) if d == join) + \
            (dests[-1] == join)
        incoming = [(self.expr(direct), self.block)] * edges if edges \
            else []
        for x, d in zip(exprs, dests):
            if d == join:
                continue
            self.label(d)
            incoming.append((self.expr(x), self.block))
            self.emit("br label %%%s" % join)
        self.label(join)
        r = self.tmp()
        self.emit("%s = phi %s %s" % (r, t, ", ".join(
            "[ %s, %%%s ]" % vb for vb in incoming)))
        return r

    def expr(self, e):
        k = e[0]
        if k == "switchv":
            return self.switch_expr(e)
        if k == "const":
            return str(signed(e[1], e[2])) if e[1] != "i1" else \
                ("true" if e[2] else "false")
        if k == "arg":
            return self.arg(e[2])
        if k == "counter":
            return "%%i%d" % e[2]
        if k == "load":
            pt, a = self.access(e[2], e[3])
            r = self.tmp()
            self.emit("%s = load %s, %s %s" % (r, e[1], pt, a))
            return r
        if k == "addr":
            return self.address(e[2], ptr_space(e[1]))
        if k == "icmp":
            a, b = self.expr(e[2]), self.expr(e[3])
            r = self.tmp()
            self.emit("%s = icmp %s %s %s, %s" % (r, e[1], etype(e[2]), a, b))
            return r
        if k == "select":
            c, a, b = self.expr(e[2]), self.expr(e[3]), self.expr(e[4])
            r = self.tmp()
            self.emit("%s = select i1 %s, %s %s, %s %s" %
                      (r, c, e[1], a, e[1], b))
            return r
        if k == "cast":
            v = self.expr(e[3])
            r = self.tmp()
            self.emit("%s = %s %s %s to %s" % (r, e[2], etype(e[3]), v, e[1]))
            return r
        if k == "call":
            g = e[2]
            args = ", ".join("%s %s" % (irtype(pt), self.expr(a)) for pt, a in
                             zip(g.args(), e[3]))
            r = self.tmp()
            self.emit("%s = call %s @%s(%s)" % (r, g.signature(), g.name,
                                                args))
            return r
        t, op = e[1], e[2]
        a, b = self.expr(e[3]), self.expr(e[4])
        if k == "div":
            z, d = self.tmp(), self.tmp()
            self.emit("%s = icmp eq %s %s, 0" % (z, t, b))
            self.emit("%s = select i1 %s, %s 1, %s %s" % (d, z, t, t, b))
            b = d
            if op in ("sdiv", "srem"):
                m, n, bad, a2 = self.tmp(), self.tmp(), self.tmp(), self.tmp()
                self.emit("%s = icmp eq %s %s, %d" % (m, t, a,
                                                      -(1 << (WIDTH[t] - 1))))
                self.emit("%s = icmp eq %s %s, -1" % (n, t, b))
                self.emit("%s = and i1 %s, %s" % (bad, m, n))
                self.emit("%s = select i1 %s, %s 0, %s %s" % (a2, bad, t, t,
                                                             a))
                a = a2
        r = self.tmp()
        self.emit("%s = %s %s %s, %s" % (r, op, t, a, b))
        return r


PRINT_HEX = """
@hex.digits = private unnamed_addr constant [16 x i8] c"0123456789abcdef"

; Prints "<tag1><tag2>:" and the n 16-bit words at p, the last (most
; significant) first, each as 4 hex digits, and a new line.
define void @print.tagged(i16 %tag1, i16 %tag2, ptr %p, i16 %n) nounwind {
entry:
  call i16 @putchar(i16 %tag1)
  call i16 @putchar(i16 %tag2)
  call i16 @putchar(i16 58)
  br label %head
head:
  %i = phi i16 [ %n, %entry ], [ %k, %body ]
  %more = icmp ne i16 %i, 0
  br i1 %more, label %body, label %done
body:
  %k = sub i16 %i, 1
  %q = getelementptr i16, ptr %p, i16 %k
  %v = load i16, ptr %q
  call void @print.word(i16 %v)
  br label %head
done:
  call i16 @putchar(i16 10)
  ret void
}

define void @print.word(i16 %v) nounwind {
entry:
  %n3 = lshr i16 %v, 12
  call void @print.digit(i16 %n3)
  %s2 = lshr i16 %v, 8
  %n2 = and i16 %s2, 15
  call void @print.digit(i16 %n2)
  %s1 = lshr i16 %v, 4
  %n1 = and i16 %s1, 15
  call void @print.digit(i16 %n1)
  %n0 = and i16 %v, 15
  call void @print.digit(i16 %n0)
  ret void
}

define void @print.digit(i16 %n) nounwind {
entry:
  %p = getelementptr [16 x i8], ptr @hex.digits, i16 0, i16 %n
  %c = load i8, ptr %p
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  ret void
}

declare i16 @putchar(i16) nounwind
declare void @llvm.va_start(ptr)
declare void @llvm.va_end(ptr)
"""


def emit_program(p, host=False):
    """The program as IR; for the host (lli) without our data layout and
    triple."""
    out = []
    if not host:
        out.append('target datalayout = "%s"' % DATALAYOUT)
        out.append('target triple = "%s"' % TRIPLE)
        out.append("")
    for name, (t, v, space) in sorted(p.globals.items()):
        out.append("@%s = %sglobal %s %d" % (
            name, "addrspace(1) " if space else "", t, signed(t, v)))
    out.append("")
    em = Emitter(p, host)
    for f in p.functions:
        em.function(f)
    # main: the calls, then the globals. Each value is printed from memory,
    # as 16-bit words (an i8 widened to one word).
    em.n = em.labels = 0
    em.lines.append("define i16 @main() nounwind {")
    em.label("entry")
    em.emit("%buf = alloca i64")

    def show(tag, t, r):
        if t == "i8":
            w = em.tmp()
            em.emit("%s = zext i8 %s to i16" % (w, r))
            r, t = w, "i16"
        em.emit("store %s %s, ptr %%buf" % (t, r))
        em.emit("call void @print.tagged(i16 %d, i16 %d, ptr %%buf, i16 %d)" %
                (ord(tag[0]), ord(tag[1]), words(t)))

    def main_arg(t, a):
        if not is_ptr(t):
            return "%s %d" % (t, signed(t, a))
        own = p.globals[a][2]
        if own == ptr_space(t):
            return "%s @%s" % (irtype(t), a)
        return "%s addrspacecast (%s @%s to %s)" % (
            irtype(t), irtype(ptr_type(own, "")), a, irtype(t))

    banked = CONFIG.banked and not host
    for i, (f, args) in enumerate(p.calls):
        r = em.tmp()
        if banked:
            # The call is made by the break handler, which selects a bank.
            em.emit("store volatile i16 %d, ptr @bank.call" % i)
            em.emit("call void @llvm.rl78.brk()")
            em.emit("%s = load volatile %s, ptr @bank.result" % (r, f.ret))
        else:
            em.emit("%s = call %s @%s(%s)" % (
                r, f.signature(), f.name, ", ".join(
                    main_arg(t, a) for t, a in zip(f.args(), args))))
        show(call_tag(i), f.ret, r)
    for name in sorted(p.globals):
        t, _, space = p.globals[name]
        r = em.tmp()
        em.emit("%s = load %s, %s @%s" % (r, t, irtype(ptr_type(space, "")),
                                          name))
        show(name, t, r)
    em.emit("ret i16 0")
    em.lines.append("}")
    out += em.lines
    if banked:
        out += banked_handler(p, main_arg)
    out.append(PRINT_HEX)
    return "\n".join(out) + "\n"


def banked_handler(p, main_arg):
    """--banked: a break handler that selects register bank 1, 2 or 3 and
    makes call number @bank.call of main, leaving its result in
    @bank.result; BRK's vector (0x7E) points at it."""
    bank = 1 + (len(p.functions) + len(p.calls)) % 3
    lines = ["", "@bank.call = global i16 0", "@bank.result = global i64 0",
             "@bank.vectors = constant [63 x ptr] [%s, ptr @bank.handler], "
             "section \".vectors\", align 2" % ", ".join(["ptr null"] * 62),
             "declare void @llvm.rl78.brk()", "",
             "define void @bank.handler() \"brk_interrupt\"=\"0x%x\" {" %
             (bank << 8), "entry:",
             "  %i = load volatile i16, ptr @bank.call",
             "  switch i16 %%i, label %%done [%s]" % " ".join(
                 "i16 %d, label %%call%d" % (i, i)
                 for i in range(len(p.calls)))]
    for i, (f, args) in enumerate(p.calls):
        lines += ["call%d:" % i,
                  "  %%r%d = call %s @%s(%s)" % (
                      i, f.signature(), f.name, ", ".join(
                          main_arg(t, a) for t, a in zip(f.args(), args))),
                  "  store volatile %s %%r%d, ptr @bank.result" % (f.ret, i),
                  "  br label %done"]
    lines += ["done:", "  ret void", "}"]
    return lines


def far_ir(ir, index):
    """--far-code: a padding function before each function of the program,
    together about 0x28000 bytes (each at most 0xC000), kept by
    llvm.compiler.used (llvm.used would give each a section of its own),
    so that the code compiled for the far code model spreads beyond 0x10000
    and 0x20000."""
    rng = random.Random("far-code/%d" % index)
    lines = ir.split("\n")
    starts = [i for i, l in enumerate(lines) if l.startswith("define ")]
    each = min(0xC000, 0x28000 // max(1, len(starts)))
    out, pads = [], []
    for i, line in enumerate(lines):
        if i in starts:
            pads.append("@pad.%d" % i)
            out += ["define internal void %s() {" % pads[-1],
                    "  call void asm sideeffect \".space %d\", \"\"()" %
                    (rng.randrange(each // 2, each + 1) & ~1),
                    "  ret void", "}", ""]
        out.append(line)
    out.append("@llvm.compiler.used = appending global [%d x ptr] [%s], "
               "section \"llvm.metadata\"" % (
                   len(pads), ", ".join("ptr " + p for p in pads)))
    return "\n".join(out) + "\n"


def call_tag(i):
    return "r" + chr(ord("a") + i)


def show_value(tag, t, v):
    return "%s:%0*x" % (tag, 4 * words(t), v)


def expected_output(p):
    ev = Evaluator(p)
    lines = [show_value(call_tag(i), f.ret, ev.main_call(f, args))
             for i, (f, args) in enumerate(p.calls)]
    lines += [show_value(n, p.globals[n][0], ev.globals[n])
              for n in sorted(p.globals)]
    return "".join(l + "\n" for l in lines)


def generate_program(seed, index):
    """The model of program number index of the run with this seed."""
    rng = random.Random("%d:%d" % (seed, index))
    while True:
        p = Generator(rng).program()
        try:
            expected_output(p)
        except TooLong:
            continue
        return p


def make_program(seed, index):
    """Program number index of the run with this seed: (IR, host IR,
    expected output)."""
    p = generate_program(seed, index)
    return emit_program(p), emit_program(p, host=True), expected_output(p)


# --- --reduce: a smaller program that fails the same way ----------------------


def references(p):
    """The functions, globals and (function, local) pairs that p uses."""
    used = set()

    def walk(node, f):
        if isinstance(node, tuple) and node:
            if node[0] == "call":
                used.add(node[2].name)
            elif node[0] == "local" and len(node) == 2:
                used.add((f.name, node[1]))
            elif node[0] == "global" and len(node) == 2:
                used.add(node[1])
        if isinstance(node, (tuple, list)):
            for x in node:
                walk(x, f)

    for f in p.functions:
        walk([f.body, f.result], f)
    for f, args in p.calls:
        used.add(f.name)
        used.update(a for t, a in zip(f.args(), args) if is_ptr(t))
    return used


def candidates(p):
    """Smaller variants of p, each made by one change: a call of main, a
    function, global or local that nothing uses, or a statement dropped, a
    compound statement replaced by its body, or an expression replaced by
    one of its operands of the same type or by 0."""
    import copy
    for i in range(len(p.calls)):
        q = copy.deepcopy(p)
        del q.calls[i]
        yield q

    used = references(p)
    for fi, f in enumerate(p.functions):
        if f.name not in used:
            q = copy.deepcopy(p)
            del q.functions[fi]
            yield q
    for name in p.globals:
        if name not in used:
            q = copy.deepcopy(p)
            del q.globals[name]
            yield q
    for fi, f in enumerate(p.functions):
        for name in f.locals:
            if (f.name, name) not in used:
                q = copy.deepcopy(p)
                del q.functions[fi].locals[name]
                yield q

    def stmt_lists(ss):
        yield ss
        for s in ss:
            if s[0] == "if":
                yield from stmt_lists(s[2])
                yield from stmt_lists(s[3])
            elif s[0] == "loop":
                yield from stmt_lists(s[3])
            elif s[0] == "switch":
                for c in s[2]:
                    yield from stmt_lists(c[2])
                yield from stmt_lists(s[3])

    for fi in range(len(p.functions)):
        nlists = len(list(stmt_lists(p.functions[fi].body)))
        for li in range(nlists):
            n = len(list(stmt_lists(p.functions[fi].body))[li])
            for si in range(n):
                for how in ("drop", "inline"):
                    q = copy.deepcopy(p)
                    ss = list(stmt_lists(q.functions[fi].body))[li]
                    st = ss[si]
                    if how == "drop":
                        del ss[si]
                    elif st[0] == "if":
                        ss[si:si + 1] = st[2] + st[3]
                    elif st[0] == "switch":
                        ss[si:si + 1] = st[3]
                    else:
                        continue
                    yield q

    def exprs(node, path):
        if is_expr(node):
            yield path, node
        if isinstance(node, (tuple, list)):
            for k, x in enumerate(node):
                yield from exprs(x, path + (k,))

    def replace(node, path, new):
        if not path:
            return new
        k = path[0]
        child = replace(node[k], path[1:], new)
        if isinstance(node, list):
            return node[:k] + [child] + node[k + 1:]
        return node[:k] + (child,) + node[k + 1:]

    def switches(node, path):
        if isinstance(node, tuple) and node and isinstance(node[0], str) \
                and node[0] in ("switch", "switchv"):
            yield path, node
        if isinstance(node, (tuple, list)):
            for k, x in enumerate(node):
                yield from switches(x, path + (k,))

    # A switch with a case or one of a case's values fewer.
    for fi, f in enumerate(p.functions):
        root = [f.body, f.result]
        for path, sw in list(switches(root, ())):
            at = 2 if sw[0] == "switch" else 3
            cases = sw[at]
            for ci, c in enumerate(cases):
                smaller = [cases[:ci] + cases[ci + 1:]]
                if len(c[1]) > 1:
                    smaller += [cases[:ci] + ((c[0], c[1][:vi] +
                                               c[1][vi + 1:]) + c[2:],) +
                                cases[ci + 1:] for vi in range(len(c[1]))]
                for new_cases in smaller:
                    q = copy.deepcopy(p)
                    qf = q.functions[fi]
                    new = sw[:at] + (copy.deepcopy(new_cases),) + sw[at + 1:]
                    qf.body, qf.result = replace([qf.body, qf.result], path,
                                                 new)
                    yield q

    # Expressions anywhere in a function: its statements and its result.
    for fi, f in enumerate(p.functions):
        root = [f.body, f.result]
        for path, e in list(exprs(root, ())):
            t = etype(e)
            if e[0] == "const" or is_ptr(t):
                continue
            subs = [x for x in e[1:] if is_expr(x) and etype(x) == t]
            if e[0] == "switchv":
                subs += [c[2] for c in e[3]]
            for new in subs + [("const", t, 0)]:
                q = copy.deepcopy(p)
                qf = q.functions[fi]
                qf.body, qf.result = replace([qf.body, qf.result], path, new)
                yield q


EXPR_KINDS = {"const", "arg", "counter", "load", "bin", "icmp", "select",
              "cast", "call", "div", "addr", "switchv"}


def is_expr(node):
    """Whether a node of the model is an expression (and not a statement,
    a variable, a switch's case or its values)."""
    return isinstance(node, tuple) and bool(node) and \
        isinstance(node[0], str) and node[0] in EXPR_KINDS


def size(p):
    """Lines, then characters (a switch with a case fewer is no shorter)."""
    text = emit_program(p)
    return len(text.splitlines()), len(text)


def reduce_program(args, index):
    """Greedily shrinks program index while it still fails the same way
    (the same kind of failure, and for a tool's failure the same message)
    with the first --opt and --mcpu; prints the smallest."""
    opt, cpu = args.opt[0], args.mcpu[0]

    def failure(p):
        try:
            expected = expected_output(p)
        except (TooLong, Undefined):
            return None
        with tempfile.TemporaryDirectory(prefix="fuzz-codegen.") as work:
            path = os.path.join(work, "program.ll")
            with open(path, "w") as f:
                f.write(emit_program(p))
            cmd = run_ir_command(args, opt, cpu, path)
            try:
                r = subprocess.run(cmd, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE,
                                   timeout=args.timeout)
            except subprocess.TimeoutExpired:
                return "timeouts"
            err = r.stderr.decode(errors="replace")
            kind = classify(r.returncode, r.stdout.decode(errors="replace"),
                            err, expected)
        if kind == "passed":
            return None
        # A tool's failure is the same failure only with the same message.
        if kind in ("llc crashes", "llc errors", "link errors"):
            return "%s: %s" % (kind, first_line(err))
        return kind

    p = generate_program(args.seed, index)
    kind = failure(p)
    if kind is None:
        sys.exit("program %d passes with %s %s" % (index, opt, cpu))
    changed = True
    while changed:
        changed = False
        for q in candidates(p):
            if size(q) < size(p) and failure(q) == kind:
                p, changed = q, True
                sys.stderr.write("%s: %d lines\n" % (kind, size(p)[0]))
                break
    sys.stdout.write(emit_program(p))
    sys.stdout.write("".join("; expected " + l + "\n"
                             for l in expected_output(p).splitlines()))
    return 0


# --- Running ------------------------------------------------------------------------

LLC_FAILED, LINK_FAILED, ASM_MISMATCH = 117, 118, 119
MAX_STEPS = 20000000
CATEGORIES = ["passed", "mismatches", "llc crashes", "llc errors",
              "link errors", "asm/object differences", "simulator errors",
              "timeouts", "bank 0 aliases"]


def classify(status, out, err, expected):
    if status == LLC_FAILED:
        crash = any(s in err for s in ("Assertion", "Stack dump",
                                       "LLVM ERROR", "PLEASE submit"))
        return "llc crashes" if crash else "llc errors"
    if status == LINK_FAILED:
        return "link errors"
    if status == ASM_MISMATCH:
        return "asm/object differences"
    if status == 124 or status is None:
        return "timeouts"
    if 120 <= status <= 125:
        return "simulator errors"
    if status == 0 and out == expected:
        return "passed"
    return "mismatches"


def default_tools():
    """run-ir's tools: build/bin of the checkout, else $RL78_HOME's."""
    local = os.path.join(REPO, "build", "bin")
    if os.path.isdir(local):
        return local
    return os.path.join(os.environ.get("RL78_HOME", "/opt/rl78-llvm"),
                        "build", "bin")


def run_ir_command(args, opt, cpu, path, check_asm=False):
    cmd = [sys.executable, RUN_IR, opt, "-mcpu=" + cpu,
           "--max-steps=%d" % MAX_STEPS]
    if check_asm:
        cmd.append("--check-asm")
    if args.tools:
        cmd.append("--tools=" + args.tools)
    if args.runtime:
        cmd.append("--runtime=" + args.runtime)
    cmd += ["--llc-arg=" + a for a in args.llc_arg]
    if args.far_code:
        cmd.append("--llc-arg=-mattr=+far-code")
    return cmd + [path]


def run_one(args, index, opt, cpu):
    """Runs program index at opt and cpu: (kind, messages, seconds)."""
    ir, _, expected = make_program(args.seed, index)
    if args.far_code:
        ir = far_ir(ir, index)
    work = tempfile.mkdtemp(prefix="fuzz-codegen.")
    start = time.monotonic()
    try:
        path = os.path.join(work, "program.ll")
        with open(path, "w") as f:
            f.write(ir)
        cmd = run_ir_command(args, opt, cpu, path, args.check_asm)
        if CONFIG.banked:
            cmd[-1:-1] = ["--keep=" + os.path.join(work, "build")]
        try:
            r = subprocess.run(cmd, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=args.timeout)
            status, out, err = (r.returncode, r.stdout.decode(errors="replace"),
                                r.stderr.decode(errors="replace"))
        except subprocess.TimeoutExpired as e:
            status, out, err = None, (e.stdout or b"").decode(
                errors="replace"), "timed out after %ds\n" % args.timeout
        seconds = time.monotonic() - start
        kind = classify(status, out, err, expected)
        if kind == "passed" and CONFIG.banked:
            r = subprocess.run(
                [sys.executable, CHECK_ALIASES, "--objdump=" + os.path.join(
                    args.tools or default_tools(), "llvm-objdump"),
                 os.path.join(work, "build", "program.elf")],
                stdout=subprocess.PIPE, universal_newlines=True)
            if r.returncode != 0:
                kind, err = "bank 0 aliases", r.stdout
        if kind != "passed" and args.keep:
            name = "%d-%d%s-%s" % (args.seed, index, opt, cpu)
            case = os.path.join(args.keep, name)
            os.makedirs(case, exist_ok=True)
            for fname, text in [("program.ll", ir), ("expected", expected),
                                ("output", out), ("stderr", err),
                                ("command", " ".join(cmd[:-1] +
                                                     ["program.ll"]) + "\n"),
                                ("status", "%s: %s\n" % (kind, status))]:
                with open(os.path.join(case, fname), "w") as f:
                    f.write(text)
        return kind, err, seconds
    finally:
        shutil.rmtree(work, ignore_errors=True)


def first_line(err):
    """The message that names a tool's failure: the machine verifier's
    first complaint, else the first error, assertion or fatal error."""
    for l in err.splitlines():
        if "Bad machine code" in l:
            return l.strip(" *")[:160]
    for l in err.splitlines():
        if "LLVM ERROR" in l or "Assertion" in l or "error" in l:
            return l.strip()[:160]
    return (err.strip().splitlines() or [""])[0][:160]


def fuzz(args):
    combos = [(opt, cpu) for opt in args.opt for cpu in args.mcpu]
    if args.configs == "all":
        jobs = [(i,) + c for i in range(args.count) for c in combos]
    else:
        jobs = [(i,) + combos[i % len(combos)] for i in range(args.count)]
    counts = {c: 0 for c in CATEGORIES}
    per_combo = {c: {k: 0 for k in CATEGORIES} for c in combos}
    reasons = {}
    done = 0
    seconds = 0.0
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(run_one, args, *j): j for j in jobs}
        for fut in concurrent.futures.as_completed(futures):
            kind, err, t = fut.result()
            seconds += t
            counts[kind] += 1
            per_combo[futures[fut][1:]][kind] += 1
            if kind not in ("passed", "mismatches"):
                key = (kind, first_line(err))
                reasons[key] = reasons.get(key, 0) + 1
            done += 1
            if args.progress and done % 100 == 0:
                sys.stderr.write("%d/%d runs\n" % (done, len(jobs)))
    wall = time.monotonic() - start
    print("programs: %d (seed %d), runs: %d (%s x %s%s)" % (
        args.count, args.seed, len(jobs), ",".join(args.opt),
        ",".join(args.mcpu), ", rotated" if args.configs == "rotate" else ""))
    for c in CATEGORIES:
        print("%s: %d" % (c, counts[c]))
    print("by configuration:")
    for (opt, cpu), n in per_combo.items():
        runs = sum(n.values())
        print("  %s %s: runs %d, passed %d%s" % (
            opt, cpu, runs, n["passed"], "".join(
                ", %s %d" % (k, n[k]) for k in CATEGORIES[1:] if n[k])))
    if jobs:
        print("time: %.0f s, %.2f s per run (llc, link and simulator; -j %d)"
              % (wall, seconds / len(jobs), args.jobs))
    if reasons:
        print("most frequent failure messages:")
        for (kind, msg), n in sorted(reasons.items(),
                                     key=lambda kv: -kv[1])[:10]:
            print("  %5d %s: %s" % (n, kind, msg))
    if args.keep and counts["passed"] != len(jobs):
        print("failing cases: %s" % args.keep)
    return 0 if counts["passed"] == len(jobs) else 1


# --- --check-ir: the generator and the evaluator against Debian's LLVM ----------


def check_one(args, index):
    _, host_ir, expected = make_program(args.seed, index)
    with tempfile.TemporaryDirectory(prefix="fuzz-codegen.") as work:
        path = os.path.join(work, "program.ll")
        with open(path, "w") as f:
            f.write(host_ir)
        with open(os.path.join(work, "program-rl78.ll"), "w") as f:
            f.write(make_program(args.seed, index)[0])
        # Our data layout and triple must be accepted as well.
        for p in (path, os.path.join(work, "program-rl78.ll")):
            r = subprocess.run(["llvm-as-16", p, "-o", os.devnull],
                               stderr=subprocess.PIPE)
            if r.returncode:
                return "invalid IR", r.stderr.decode(errors="replace"), host_ir
        r = subprocess.run(["lli-16", path], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=args.timeout)
        out = r.stdout.decode(errors="replace")
        if out != expected:
            return "disagreements", "lli:\n%s\nevaluator:\n%s" % (
                out, expected), host_ir
        return "agreements", "", host_ir


def check_ir(args):
    counts = {"agreements": 0, "disagreements": 0, "invalid IR": 0}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(check_one, args, i): i
                   for i in range(args.count)}
        for fut in concurrent.futures.as_completed(futures):
            kind, detail, ir = fut.result()
            counts[kind] += 1
            if kind != "agreements" and args.keep:
                case = os.path.join(args.keep, "check-ir-%d-%d" %
                                    (args.seed, futures[fut]))
                os.makedirs(case, exist_ok=True)
                with open(os.path.join(case, "program.ll"), "w") as f:
                    f.write(ir)
                with open(os.path.join(case, "detail"), "w") as f:
                    f.write(detail)
    print("programs: %d (seed %d), checked with llvm-as-16 and lli-16" %
          (args.count, args.seed))
    for k, v in counts.items():
        print("%s: %d" % (k, v))
    return 0 if counts["agreements"] == args.count else 1


def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n\n".join(__doc__.split("\n\n")[1:]))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--count", type=int, default=1000,
                   help="number of programs (default %(default)s)")
    p.add_argument("--opt", default="-O0,-O2",
                   help="comma-separated optimisation levels for run-ir "
                   "(default %(default)s)")
    p.add_argument("--mcpu", default="RL78_S3",
                   help="comma-separated core types (default %(default)s)")
    p.add_argument("--configs", choices=["all", "rotate"], default="all",
                   help="all: every program at every --opt and --mcpu; "
                   "rotate: program i only at the (i mod N)th of the N "
                   "combinations, --opt major (default %(default)s)")
    p.add_argument("--llc-arg", action="append", default=[], metavar="ARG",
                   help="pass ARG to llc (repeatable), e.g. "
                   "--llc-arg=-verify-machineinstrs")
    p.add_argument("--keep", default="fuzz-codegen-failures", metavar="DIR",
                   help="directory for failing cases (default %(default)s; "
                   "empty: keep nothing)")
    p.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--check-asm", action="store_true",
                   help="run-ir --check-asm: llc's assembly must assemble "
                   "to llc's object")
    p.add_argument("--check-ir", action="store_true",
                   help="check the generated IR and the evaluator with "
                   "llvm-as-16 and lli-16 instead of running our tools")
    p.add_argument("--timeout", type=int, default=120,
                   help="seconds for one run (default %(default)s)")
    p.add_argument("--tools", help="directory of our built tools "
                   "(default: run-ir's)")
    p.add_argument("--runtime", help="directory of the run-time objects "
                   "and libraries, one subdirectory per core (default: "
                   "run-ir's)")
    p.add_argument("--print", type=int, metavar="INDEX",
                   help="print program INDEX and its expected output, and "
                   "stop")
    p.add_argument("--reduce", type=int, metavar="INDEX",
                   help="shrink failing program INDEX (with the first --opt "
                   "and --mcpu) while it fails the same way, and print it")
    p.add_argument("--types", default=",".join(INT_TYPES),
                   help="comma-separated integer types of the values "
                   "(default %(default)s)")
    p.add_argument("--features", default="",
                   help="comma-separated optional parts of the programs: "
                   "%s, all or none; -NAME leaves one out (default: %s)" %
                   (", ".join(FEATURES), ",".join(DEFAULT_FEATURES)))
    p.add_argument("--banked", action="store_true",
                   help="make main's calls from a break handler that "
                   "selects register bank 1, 2 or 3, and require the linked "
                   "program to have no access to a bank 0 register through "
                   "its short direct address (not on RL78_S1)")
    p.add_argument("--far-code", action="store_true",
                   help="compile for the far code model and spread the "
                   "program's functions beyond 0x10000 and 0x20000 with "
                   "padding before them")
    p.add_argument("--progress", action="store_true")
    # "--opt -O2" as well as "--opt=-O2": values that start with "-".
    argv, it = [], iter(sys.argv[1:])
    for a in it:
        if a in ("--opt", "--llc-arg", "--features"):
            a += "=" + next(it, "")
        argv.append(a)
    args = p.parse_args(argv)
    args.types = [t for t in args.types.split(",") if t]
    features = set(DEFAULT_FEATURES)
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
    bad = [t for t in args.types if t not in INT_TYPES]
    if bad or not args.types:
        p.error("unknown type '%s' (use %s)" % (",".join(bad),
                                                ", ".join(INT_TYPES)))
    global CONFIG
    CONFIG = Config(args.types, features, args.banked)
    args.opt = [o if o.startswith("-") else "-" + o
                for o in args.opt.split(",") if o]
    args.mcpu = [c for c in args.mcpu.split(",") if c]
    if args.banked and "RL78_S1" in args.mcpu:
        p.error("--banked: RL78_S1 has no register banks")
    if args.print is not None:
        ir, _, expected = make_program(args.seed, args.print)
        if args.far_code:
            ir = far_ir(ir, args.print)
        sys.stdout.write(ir)
        sys.stdout.write("".join("; " + l + "\n"
                                 for l in expected.splitlines()))
        return 0
    if args.reduce is not None:
        return reduce_program(args, args.reduce)
    if args.check_ir:
        return check_ir(args)
    return fuzz(args)


if __name__ == "__main__":
    sys.exit(main())
