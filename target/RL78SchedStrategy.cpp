//===-- RL78SchedStrategy.cpp - RL78 post-RA scheduling -------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The strategy of the post-register-allocation machine scheduler.
//
//===----------------------------------------------------------------------===//

#include "RL78SchedStrategy.h"
#include "RL78.h"

using namespace llvm;

#define DEBUG_TYPE "machine-scheduler"

namespace {
/// How an instruction meets the accumulator, judged by its last operand that
/// names A or AX.
enum class AccessKind { None, Def, KillingUse };
} // namespace

static AccessKind getAccumulatorAccess(const MachineInstr &MI) {
  AccessKind Kind = AccessKind::None;
  for (const MachineOperand &MO : MI.operands()) {
    if (!MO.isReg() || (MO.getReg() != RL78::R1 && MO.getReg() != RL78::RP0))
      continue;
    if (MO.isDef())
      Kind = AccessKind::Def;
    else
      Kind = MO.isKill() ? AccessKind::KillingUse : AccessKind::None;
  }
  return Kind;
}

SUnit *RL78SchedStrategy::pickNode(bool &IsTopNode) {
  IsTopNode = false;
  if (ReadySet.empty())
    return nullptr;
  if (ReadySet.size() == 1)
    return *ReadySet.begin();

  SUnit *Candidate = nullptr;
  for (SUnit *SU : ReadySet) {
    switch (getAccumulatorAccess(*SU->getInstr())) {
    case AccessKind::Def:
      LLVM_DEBUG(dbgs() << "Pick SU(" << SU->NodeNum << "): defines A\n");
      return SU;
    case AccessKind::KillingUse:
      Candidate = SU;
      break;
    case AccessKind::None:
      break;
    }
  }
  return Candidate ? Candidate : *ReadySet.begin();
}

ScheduleDAGInstrs *
llvm::createRL78PostMachineScheduler(MachineSchedContext *C) {
  return new ScheduleDAGMI(C, std::make_unique<RL78SchedStrategy>(),
                           /*RemoveKillFlags=*/false);
}
