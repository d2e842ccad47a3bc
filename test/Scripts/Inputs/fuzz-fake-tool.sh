#!/bin/sh
# A stand-in object tool for fuzz-tools.test: behaves as its first argument
# says, whatever input it is given.
case $1 in
  abort) kill -ABRT $$ ;;
  hang) exec sleep 30 ;;
  banner) echo "PLEASE submit a bug report to the project" >&2; exit 1 ;;
  assert) echo "tool: File.cpp:1: f(): Assertion \`x' failed." >&2; exit 1 ;;
  status) exit 134 ;;
  error) echo "tool: error: 'input': bad input" >&2; exit 1 ;;
  ok) exit 0 ;;
esac
