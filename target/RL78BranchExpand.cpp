//===-- RL78BranchExpand.cpp - Expand branch pseudos ----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file replaces the size-less branch pseudo instructions by real RL78
// branches of the right reach.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-branch-expand"
#define PASS_NAME "RL78 branch expand"

namespace {
class RL78BranchExpandPass : public MachineFunctionPass {
public:
  static char ID;

  RL78BranchExpandPass() : MachineFunctionPass(ID) {
    initializeRL78BranchExpandPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char RL78BranchExpandPass::ID = 0;

INITIALIZE_PASS(RL78BranchExpandPass, DEBUG_TYPE, PASS_NAME, false, false)

bool RL78BranchExpandPass::runOnMachineFunction(MachineFunction &MF) {
  return false;
}

FunctionPass *llvm::createRL78BranchExpandPass() {
  return new RL78BranchExpandPass();
}
