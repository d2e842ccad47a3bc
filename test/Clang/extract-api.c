// REQUIRES: clang
// clang is built without the API extractor: -extract-api is reported as an
// action that is not available, with no output and no crash, while the
// ordinary actions work.
// RUN: rm -rf %t && mkdir -p %t
// RUN: not clang --target=rl78 -extract-api %s -o %t/api.json 2>&1 | FileCheck %s
// CHECK: error: action ExtractAPI not compiled in
// RUN: not ls %t/api.json
// RUN: clang --target=rl78 -fsyntax-only %s

int api_function(int x);
