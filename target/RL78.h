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

class Function;
class FunctionPass;
class MachineFunction;
class MachineInstr;
struct MachineSchedContext;
class PassRegistry;
class ScheduleDAGInstrs;
class RL78TargetMachine;
class TargetMachine;

FunctionPass *createRL78ISelDag(RL78TargetMachine &TM);
FunctionPass *createRL78CMPWithZeroElimPass();
FunctionPass *createRL78InsertExchangeInstructionsPass();
FunctionPass *createRL78BranchExpandPass();
FunctionPass *createRL78InstructionSpecializationPass();
FunctionPass *createRL78ConstPropAndOpSwap();
FunctionPass *createRL78SelectBTCLRPass();
FunctionPass *createRL78BankIndependentRegistersPass();
FunctionPass *createRL78ShiftRecurrencePass();
FunctionPass *createRL78MergeByteCopiesPass();
ScheduleDAGInstrs *createRL78PostMachineScheduler(MachineSchedContext *C);

void initializeRL78DAGToDAGISelPass(PassRegistry &);
void initializeRL78BranchExpandPassPass(PassRegistry &);
void initializeRL78CMPWithZeroElimPassPass(PassRegistry &);
void initializeRL78InsertExchangeInstructionsPassPass(PassRegistry &);
void initializeRL78InstructionSpecializationPassPass(PassRegistry &);
void initializeRL78ConstPropAndOpSwapPass(PassRegistry &);
void initializeRL78SelectBTCLRPassPass(PassRegistry &);
void initializeRL78BankIndependentRegistersPassPass(PassRegistry &);
void initializeRL78ShiftRecurrencePass(PassRegistry &);
void initializeRL78MergeByteCopiesPass(PassRegistry &);

namespace RL78 {
/// Whether MF's code may run while a register bank other than 0 is
/// selected (called from a handler that selects one), so that it must not
/// reach a register through its bank 0 short direct address: true except on
/// RL78_S1, which has no banks, in functions marked "rl78-bank0-only" and,
/// with -rl78-bank0-only, in all but the handlers that select a bank.
bool mayRunInAnyBank(const MachineFunction &MF);
/// Whether MI, as the encoder writes it, reaches a bank 0 register through
/// its short direct address (0xFFEF8-0xFFEFF).
bool reachesBank0Image(const MachineInstr &MI);
/// Whether F is compiled for the far code model (feature "far-code"): its
/// body goes to .textf, anywhere in flash, and it makes its calls with
/// CALL !!addr20.
bool isFarCodeFunction(const Function &F, const TargetMachine &TM);
/// Whether F, defined here for the far code model, is entered through a
/// 4-byte stub below 64 KiB: the stub, BR !!body in .text, carries F's own
/// symbol, so that 16-bit function pointers, the CALLT table, interrupt
/// vectors and near calls reach F; the body has a local symbol of its own.
/// Every function that may be reached by its address has one: those
/// visible outside the module, those whose address is taken, CALLT
/// functions and interrupt handlers.
bool hasFarEntryStub(const Function &F, const TargetMachine &TM);
} // namespace RL78
} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78_H
