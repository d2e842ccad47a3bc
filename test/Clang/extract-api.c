// REQUIRES: clang
// clang is built without the API extractor: -extract-api on a header is
// reported as an action that is not available, with no output and no crash,
// while the ordinary actions work on the same file.
// RUN: rm -rf %t && mkdir -p %t
// RUN: not clang --target=rl78 -extract-api -x c-header %s -o %t/api.json 2>&1 \
// RUN:   | FileCheck %s
// CHECK: error: action ExtractAPI not compiled in
// RUN: not ls %t/api.json
// RUN: clang --target=rl78 -x c-header -fsyntax-only %s

int api_function(int x);
