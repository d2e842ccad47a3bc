#!/bin/sh
# A stand-in llc for stress-llc.test: it answers after the core it is asked
# for, so that each kind of outcome appears once.
case "$*" in
  *RL78_S1*) exit 0 ;;
  *RL78_S2*) echo "LLVM ERROR: RL78: something unsupported" >&2; exit 1 ;;
  *RL78_S3*)
    echo "llc: Foo.cpp:1: void f(): Assertion \`x' failed." >&2
    echo "PLEASE submit a bug report" >&2
    echo "Stack dump:" >&2
    exit 134 ;;
esac
