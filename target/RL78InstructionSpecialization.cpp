//===-- RL78InstructionSpecialization.cpp - Use short forms ---------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file replaces general instruction forms by the shorter forms that
// the operands allow.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-specialize"
#define PASS_NAME "RL78 instruction specialization"

namespace {
class RL78InstructionSpecializationPass : public MachineFunctionPass {
public:
  static char ID;

  RL78InstructionSpecializationPass() : MachineFunctionPass(ID) {
    initializeRL78InstructionSpecializationPassPass(
        *PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char RL78InstructionSpecializationPass::ID = 0;

INITIALIZE_PASS(RL78InstructionSpecializationPass, DEBUG_TYPE, PASS_NAME, false,
                false)

bool RL78InstructionSpecializationPass::runOnMachineFunction(
    MachineFunction &MF) {
  return false;
}

FunctionPass *llvm::createRL78InstructionSpecializationPass() {
  return new RL78InstructionSpecializationPass();
}
