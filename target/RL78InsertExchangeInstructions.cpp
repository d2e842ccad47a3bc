//===-- RL78InsertExchangeInstructions.cpp - Insert exchanges -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file moves operands that register allocation left outside A, AX or HL
// into the register an instruction requires.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-insert-exchange"
#define PASS_NAME "RL78 insert exchange instructions"

namespace {
class RL78InsertExchangeInstructionsPass : public MachineFunctionPass {
public:
  static char ID;

  RL78InsertExchangeInstructionsPass() : MachineFunctionPass(ID) {
    initializeRL78InsertExchangeInstructionsPassPass(
        *PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char RL78InsertExchangeInstructionsPass::ID = 0;

INITIALIZE_PASS(RL78InsertExchangeInstructionsPass, DEBUG_TYPE, PASS_NAME,
                false, false)

bool RL78InsertExchangeInstructionsPass::runOnMachineFunction(
    MachineFunction &MF) {
  return false;
}

FunctionPass *llvm::createRL78InsertExchangeInstructionsPass() {
  return new RL78InsertExchangeInstructionsPass();
}
