//===-- RL78ConstPropAndOpSwap.cpp - RL78 constant propagation ------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Before register allocation: turns copies of registers known to hold an
// immediate into immediate loads, and exchanges the sources of commutative
// operations and multiplies so that the register allocator can coalesce the
// copies around them.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-const-prop"
#define PASS_NAME "RL78 Constant Propagation and Op swap Pass"

namespace {
class RL78ConstPropAndOpSwap : public MachineFunctionPass {
public:
  static char ID;

  RL78ConstPropAndOpSwap() : MachineFunctionPass(ID) {
    initializeRL78ConstPropAndOpSwapPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override { return false; }
};
} // namespace

char RL78ConstPropAndOpSwap::ID = 0;

INITIALIZE_PASS(RL78ConstPropAndOpSwap, DEBUG_TYPE, PASS_NAME, false, false)

FunctionPass *llvm::createRL78ConstPropAndOpSwap() {
  return new RL78ConstPropAndOpSwap();
}
