#!/usr/bin/env python3
"""Compare the results of a libm test with the host's, within some ulp.

  ulp-compare.py --max-ulp=N REFERENCE RESULTS

Each line of both files is "NAME WIDTH ARG... = RESULT" with the arguments
and the result as hexadecimal bit patterns of WIDTH (32 or 64) bits. The
lines must name the same calls in the same order; each result must be
within N units in the last place of the reference (NaN matches any NaN,
infinities and zeros must match exactly, signs included). Prints one line
per call out of range and a summary; exits with status 1 if any is.
"""
import argparse
import struct
import sys


def ordered(bits, width):
    # Map the bit pattern onto integers ordered like the values.
    sign = 1 << (width - 1)
    return -(bits & (sign - 1)) if bits & sign else bits


def is_nan(bits, width):
    exp_bits = 8 if width == 32 else 11
    mant = width - 1 - exp_bits
    e = (bits >> mant) & ((1 << exp_bits) - 1)
    return e == (1 << exp_bits) - 1 and bits & ((1 << mant) - 1)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--max-ulp", type=int, required=True)
    p.add_argument("reference")
    p.add_argument("results")
    a = p.parse_args()
    ref = [l.split() for l in open(a.reference) if l.strip()]
    got = [l.split() for l in open(a.results) if l.strip()]
    if len(ref) != len(got):
        print("error: %d reference lines, %d results" % (len(ref), len(got)))
        return 1
    bad = 0
    worst = 0
    for r, g in zip(ref, got):
        if r[:-1] != g[:-1]:
            print("error: call differs: %s / %s" % (" ".join(r), " ".join(g)))
            return 1
        width = int(r[1])
        rb, gb = int(r[-1], 16), int(g[-1], 16)
        if is_nan(rb, width) and is_nan(gb, width):
            continue
        d = abs(ordered(rb, width) - ordered(gb, width))
        exp_mask = (0xff << 23) if width == 32 else (0x7ff << 52)
        exact = (rb & exp_mask) == exp_mask or (rb << 1) & ((1 << width) - 1) == 0
        if (exact and rb != gb) or d > a.max_ulp:
            print("%s: %s, reference %s (%d ulp)" % (" ".join(g[:-2]), g[-1],
                                                  r[-1], d))
            bad += 1
        worst = max(worst, d)
    print("%d calls, %d beyond %d ulp, largest difference %d ulp" %
          (len(ref), bad, a.max_ulp, worst))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
