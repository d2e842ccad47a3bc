// The stress run of malloc.c with newlib-nano's malloc.
// XFAIL: *
// Known fault, not found yet: after the heap was exhausted and every block
// freed again, nano's malloc cannot give a block of 4000 bytes ("after
// free-all 0"); nano's free does not merge the freed neighbours back into
// room for it (reduced: 204 blocks of 100 bytes freed, then malloc(4000)
// fails; the full library's malloc succeeds).
// REQUIRES: clang
// RUN: %run-c --configs=RL78_S1:-O0,RL78_S1:-O2,RL78_S1:-Os,RL78_S2:-O0,RL78_S2:-O2,RL78_S2:-Os,RL78_S3:-O0,RL78_S3:-O2,RL78_S3:-Os --clang-arg=-mnano %S/malloc.c | FileCheck %S/malloc.c
