//===-- RL78SelectBTCLR.cpp - RL78 BTCLR selection ------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// After branch expansion: fuses the clearing of a bit with the test of the
// same bit into BTCLR.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-select-btclr"
#define PASS_NAME "RL78 select BTCLR instruction"

namespace {
class RL78SelectBTCLRPass : public MachineFunctionPass {
public:
  static char ID;

  RL78SelectBTCLRPass() : MachineFunctionPass(ID) {
    initializeRL78SelectBTCLRPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override { return false; }
};
} // namespace

char RL78SelectBTCLRPass::ID = 0;

INITIALIZE_PASS(RL78SelectBTCLRPass, DEBUG_TYPE, PASS_NAME, false, false)

FunctionPass *llvm::createRL78SelectBTCLRPass() {
  return new RL78SelectBTCLRPass();
}
