#!/usr/bin/env python3
"""Test programs for the runtime routines, with their expected output.

  runtime-cases.py {arith|memory} {--asm|--expected}

--asm writes an RL78 assembly program that calls the routines with a table
of edge cases and prints one line per call through putchar; --expected
writes the lines the program must print, computed here in Python.
"""

import random
import sys

M16 = 0xFFFF


def s16(v):
    v &= M16
    return v - 0x10000 if v & 0x8000 else v


def s8(v):
    v &= 0xFF
    return v - 0x100 if v & 0x80 else v


def udiv(a, b):
    return (M16, a) if b == 0 else (a // b, a % b)


def sdiv(a, b):
    a, b = s16(a), s16(b)
    if b == 0:
        return (1 if a < 0 else -1) & M16, a & M16
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        q = -q
    return q & M16, (a - q * b) & M16


def shift(op, width, v, n):
    mask = (1 << width) - 1
    if op == "shl":
        return (v << n) & mask if n < width else 0
    if op == "lshr":
        return v >> n if n < width else 0
    if op == "ashr":
        sv = v - (1 << width) if v >> (width - 1) else v
        return (sv >> min(n, width - 1)) & mask
    n %= width
    if op == "rotr":
        n = (width - n) % width
    return ((v << n) | (v >> (width - n))) & mask


VALUES16 = [0, 1, 2, 3, 7, 10, 0x7F, 0x80, 0xFF, 0x100, 0x1234, 0x7FFE,
            0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF]
VALUES8 = [0, 1, 2, 0x5A, 0x7F, 0x80, 0x81, 0xA5, 0xFE, 0xFF]
BYTES = [0, 1, 2, 5, 0x7F, 0x80, 0x81, 0xFF]


def arith_cases():
    """(routine, width, a, b, expected) for every call."""
    rng = random.Random(78)
    vals = VALUES16 + [rng.randrange(0x10000) for _ in range(6)]
    cases = []
    for name, fn in [("_COM_imul", lambda a, b: (a * b) & M16),
                     ("_COM_uidiv", lambda a, b: udiv(a, b)[0]),
                     ("_COM_uirem", lambda a, b: udiv(a, b)[1]),
                     ("_COM_sidiv", lambda a, b: sdiv(a, b)[0]),
                     ("_COM_sirem", lambda a, b: sdiv(a, b)[1])]:
        for a in vals:
            for b in vals:
                cases.append((name, 16, a, b, fn(a, b)))
    for a in BYTES:
        for b in BYTES:
            sa, sb = s8(a) & M16, s8(b) & M16
            cases.append(("__mulqihi3", 16, sa, sb, (s8(a) * s8(b)) & M16))
    counts16 = list(range(18)) + [0x20, 0x100, 0x8000, 0xFFFF]
    counts8 = list(range(10)) + [0x10, 0x80, 0xFF]
    for op in ["ashl", "lshr", "ashr", "rotl", "rotr"]:
        kind = {"ashl": "shl"}.get(op, op)
        for v in [0x0001, 0x8000, 0x8421, 0x7FFF, 0xFFFF, 0x1234]:
            for n in counts16:
                cases.append(("__%shi3" % op, 16, v, n, shift(kind, 16, v, n)))
        for v in VALUES8:
            for n in counts8:
                cases.append(("__%sqi3" % op, 8, v, n, shift(kind, 8, v, n)))
    return cases


ARITH_DRIVER = r"""
; Calls each routine with the argument pairs of its group of the table and
; prints "name a b result" in hex. A group: routine, name, number of pairs,
; 1 for a byte or 2 for a word routine; then the pairs.

        .text
        .globl  _main
_main:
        movw    ax, #cases
group:  movw    hl, ax
        movw    ax, [hl]                ; the routine; 0 ends the table
        cmpw    ax, #0
        bnz     $1f
        ret
1:      movw    !fn, ax
        movw    ax, [hl+2]
        movw    !name, ax
        movw    ax, [hl+4]
        movw    !left, ax
        mov     a, [hl+6]
        mov     !kind, a
        movw    ax, hl
        addw    ax, #8
        movw    !cur, ax
next:   movw    ax, !name
        call    !puts
        movw    ax, !cur
        movw    hl, ax
        movw    ax, [hl]
        call    !space_value
        movw    ax, !cur
        movw    hl, ax
        movw    ax, [hl+2]
        call    !space_value
        call    !invoke
        call    !space_value
        mov     x, #10
        call    !_putchar
        movw    ax, !cur
        addw    ax, #4
        movw    !cur, ax
        movw    ax, !left
        decw    ax
        movw    !left, ax
        cmpw    ax, #0
        bnz     $next
        movw    ax, !cur
        br      $group

; Calls the routine with the current pair: a word routine with AX, BC, a
; byte routine with A, X. The result comes back in AX.
invoke: movw    ax, !fn
        movw    de, ax
        movw    ax, !cur
        movw    hl, ax
        mov     a, !kind
        cmp     a, #1
        bz      $1f
        movw    ax, [hl+2]
        movw    bc, ax
        movw    ax, [hl]
        call    de
        ret
1:      mov     a, [hl+2]
        mov     x, a
        mov     a, [hl]
        call    de
        mov     x, a                    ; byte results print as AX = 00rr
        clrb    a
        ret

; Prints a space and AX in hex, two digits for a byte routine, four for a
; word routine.
space_value:
        push    ax
        mov     x, #32
        call    !_putchar
        mov     a, !kind
        cmp     a, #1
        pop     ax
        bz      $1f
        push    ax
        call    !hex8
        pop     ax
1:      mov     a, x
        ; fall through
; Prints A as two hex digits.
hex8:   push    ax
        shr     a, 4
        call    !nibble
        pop     ax
        and     a, #15
nibble: cmp     a, #10
        bc      $1f
        add     a, #39                  ; 'a' - '0' - 10
1:      add     a, #48                  ; '0'
        mov     x, a
        br      !_putchar

; Prints the zero-terminated string at AX.
puts:   movw    hl, ax
1:      mov     a, [hl]
        cmp0    a
        bz      $2f
        mov     x, a
        push    hl
        call    !_putchar
        pop     hl
        incw    hl
        br      $1b
2:      ret

        .bss
cur:    .space  2
fn:     .space  2
name:   .space  2
left:   .space  2
kind:   .space  1
"""


def arith(asm):
    cases = arith_cases()
    if not asm:
        for name, width, a, b, r in cases:
            d = width // 4
            print("%s %0*x %0*x %0*x" % (name, d, a, d, b, d, r))
        return
    groups = []
    for name, width, a, b, _ in cases:
        if not groups or groups[-1][0] != name:
            groups.append((name, width, []))
        groups[-1][2].append((a, b))
    print(ARITH_DRIVER)
    print("        .section .rodata")
    print("cases:")
    for i, (name, width, pairs) in enumerate(groups):
        print("        .short  _%s, name%d, %d" % (name, i, len(pairs)))
        print("        .byte   %d, 0" % (width // 8))
        for a, b in pairs:
            print("        .short  0x%x, 0x%x" % (a, b))
    print("        .short  0")
    for i, (name, _, _) in enumerate(groups):
        print('name%d:  .asciz  "%s"' % (i, name))


BUF = 24
ROM = [0xA0 + i for i in range(BUF)]


def memory_cases():
    """(routine, dst offset, second argument, n); the second argument is
    ("buf", offset), ("rom", offset) or ("int", c)."""
    cases = []
    for d, s, n in [(0, 12, 12), (12, 0, 12), (3, 17, 5), (5, 9, 0), (0, 1, 1),
                    (23, 0, 1)]:
        cases.append(("memcpy", d, ("buf", s), n))
    cases.append(("memcpy", 4, ("rom", 2), 8))
    for d, c, n in [(0, 0x1A5, 24), (5, 0, 3), (23, 0xFF, 1), (3, 7, 0),
                    (10, 0xFF80, 4)]:
        cases.append(("memset", d, ("int", c), n))
    for d, s, n in [(2, 0, 10), (0, 2, 10), (1, 0, 23), (0, 1, 23), (5, 5, 4),
                    (7, 3, 0), (3, 7, 0), (0, 16, 8), (16, 0, 8), (9, 8, 1),
                    (8, 9, 1)]:
        cases.append(("memmove", d, ("buf", s), n))
    cases.append(("memmove", 0, ("rom", 0), BUF))
    return cases


def run_memory(name, d, arg, n):
    buf = [0x40 + i for i in range(BUF)]
    if name == "memset":
        for i in range(n):
            buf[d + i] = arg[1] & 0xFF
        return buf
    src = list(ROM) if arg[0] == "rom" else list(buf)
    tmp = src[arg[1]:arg[1] + n]   # memmove semantics; memcpy cases never overlap
    buf[d:d + n] = tmp
    return buf


MEMORY_DRIVER = r"""
; For each entry: fills buf with 0x40, 0x41, ..., calls the routine, and
; prints "name index returned-offset buffer" in hex.

        .text
        .globl  _main
_main:
        movw    ax, #cases
        movw    !cur, ax
        clrb    a
        mov     !index, a
next:   movw    ax, !cur
        movw    hl, ax
        movw    ax, [hl]                ; the routine; 0 ends the table
        cmpw    ax, #0
        bnz     $1f
        ret
1:      movw    hl, #buf                ; fill
        mov     a, #0x40
2:      mov     [hl], a
        incw    hl
        inc     a
        cmp     a, #0x40 + BUFSIZE
        bnz     $2b
        movw    ax, !cur
        movw    hl, ax
        movw    ax, [hl]
        movw    de, ax
        push    de
        movw    ax, [hl+6]              ; n
        movw    de, ax
        movw    ax, [hl+4]              ; src or c
        movw    bc, ax
        movw    ax, [hl+2]              ; dst
        pop     hl
        call    hl
        subw    ax, #buf
        movw    !ret, ax
        movw    ax, !cur                ; the name
        movw    hl, ax
        movw    ax, [hl+8]
        call    !puts
        mov     x, #32
        call    !_putchar
        mov     a, !index
        call    !hex8
        mov     x, #32
        call    !_putchar
        movw    ax, !ret
        push    ax
        call    !hex8
        pop     ax
        mov     a, x
        call    !hex8
        mov     x, #32
        call    !_putchar
        movw    hl, #buf                ; the buffer
3:      mov     a, [hl]
        push    hl
        call    !hex8
        pop     hl
        incw    hl
        movw    ax, hl
        cmpw    ax, #buf + BUFSIZE
        bnz     $3b
        mov     x, #10
        call    !_putchar
        mov     a, !index
        inc     a
        mov     !index, a
        movw    ax, !cur
        addw    ax, #10
        movw    !cur, ax
        br      !next

; Prints A as two hex digits.
hex8:   push    ax
        shr     a, 4
        call    !nibble
        pop     ax
        and     a, #15
nibble: cmp     a, #10
        bc      $1f
        add     a, #39                  ; 'a' - '0' - 10
1:      add     a, #48                  ; '0'
        mov     x, a
        br      !_putchar

; Prints the zero-terminated string at AX.
puts:   movw    hl, ax
1:      mov     a, [hl]
        cmp0    a
        bz      $2f
        mov     x, a
        push    hl
        call    !_putchar
        pop     hl
        incw    hl
        br      $1b
2:      ret

        .bss
cur:    .space  2
ret:    .space  2
index:  .space  1
buf:    .space  BUFSIZE
"""


def memory(asm):
    cases = memory_cases()
    if not asm:
        for i, (name, d, arg, n) in enumerate(cases):
            print("%s %02x %04x %s" % (name, i, d, "".join(
                "%02x" % b for b in run_memory(name, d, arg, n))))
        return
    print("BUFSIZE = %d" % BUF)
    print(MEMORY_DRIVER)
    print("        .section .rodata")
    print("; routine, dst, src or c, n, name")
    print("cases:")
    for name, d, arg, n in cases:
        second = arg[1] if arg[0] == "int" else "%s+%d" % arg
        print("        .short   _%s, buf+%d, 0x%x, %d, name_%s" %
              (name, d, second, n, name) if arg[0] == "int" else
              "        .short   _%s, buf+%d, %s, %d, name_%s" %
              (name, d, second, n, name))
    print("        .short   0")
    for name in sorted({c[0] for c in cases}):
        print('name_%s: .asciz "%s"' % (name, name))
    print("rom:    .byte   %s" % ", ".join("0x%x" % b for b in ROM))


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("arith", "memory") or \
            sys.argv[2] not in ("--asm", "--expected"):
        sys.exit(__doc__)
    {"arith": arith, "memory": memory}[sys.argv[1]](sys.argv[2] == "--asm")


if __name__ == "__main__":
    main()
