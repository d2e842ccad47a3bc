//===-- RL78.h - Top-level interface for RL78 representation ----*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the entry points for global functions defined in the
// LLVM RL78 back end.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78_H
#define LLVM_LIB_TARGET_RL78_RL78_H

#include "MCTargetDesc/RL78MCTargetDesc.h"

namespace llvm {

namespace RL78II {
/// Target flags of address operands.
enum TOF {
  MO_NO_FLAG = 0,
  /// The low 8 bits of the address: a short direct (saddr) operand.
  MO_LOW8 = 1,
  /// The low 16 bits of a far address.
  MO_LOW16 = 2,
  /// The high bits of a far address: the ES part.
  MO_HI16 = 3,
};
} // namespace RL78II

/// Condition numbers of BRCC, SELECTCC8/16, B_cc and SK_cc.
namespace RL78CC {
enum CondCode { C = 0, NC = 1, Z = 2, NZ = 3, H = 4, NH = 5 };
} // namespace RL78CC

class FunctionPass;
struct MachineSchedContext;
class PassRegistry;
class ScheduleDAGInstrs;
class RL78TargetMachine;

FunctionPass *createRL78ISelDag(RL78TargetMachine &TM);
FunctionPass *createRL78CMPWithZeroElimPass();
FunctionPass *createRL78InsertExchangeInstructionsPass();
FunctionPass *createRL78BranchExpandPass();
FunctionPass *createRL78InstructionSpecializationPass();
FunctionPass *createRL78ConstPropAndOpSwap();
FunctionPass *createRL78SelectBTCLRPass();
ScheduleDAGInstrs *createRL78PostMachineScheduler(MachineSchedContext *C);

void initializeRL78DAGToDAGISelPass(PassRegistry &);
void initializeRL78BranchExpandPassPass(PassRegistry &);
void initializeRL78CMPWithZeroElimPassPass(PassRegistry &);
void initializeRL78InsertExchangeInstructionsPassPass(PassRegistry &);
void initializeRL78InstructionSpecializationPassPass(PassRegistry &);
void initializeRL78ConstPropAndOpSwapPass(PassRegistry &);
void initializeRL78SelectBTCLRPassPass(PassRegistry &);
} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78_H
