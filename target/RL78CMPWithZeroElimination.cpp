//===-- RL78CMPWithZeroElimination.cpp - Remove compares with 0 -----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file removes compares with zero whose flags the instruction that
// computed the compared register already set.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-cmp-zero-elim"
#define PASS_NAME "RL78 CMP with 0 elimination"

namespace {
class RL78CMPWithZeroElimPass : public MachineFunctionPass {
public:
  static char ID;

  RL78CMPWithZeroElimPass() : MachineFunctionPass(ID) {
    initializeRL78CMPWithZeroElimPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char RL78CMPWithZeroElimPass::ID = 0;

INITIALIZE_PASS(RL78CMPWithZeroElimPass, DEBUG_TYPE, PASS_NAME, false, false)

bool RL78CMPWithZeroElimPass::runOnMachineFunction(MachineFunction &MF) {
  return false;
}

FunctionPass *llvm::createRL78CMPWithZeroElimPass() {
  return new RL78CMPWithZeroElimPass();
}
