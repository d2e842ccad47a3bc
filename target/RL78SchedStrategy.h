//===-- RL78SchedStrategy.h - RL78 post-RA scheduling -----------*- C++ -*-===//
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

#ifndef LLVM_LIB_TARGET_RL78_RL78SCHEDSTRATEGY_H
#define LLVM_LIB_TARGET_RL78_RL78SCHEDSTRATEGY_H

#include "llvm/CodeGen/MachineScheduler.h"
#include <set>

namespace llvm {

/// Schedules each region bottom-up, placing the instructions that write A or
/// AX as late as possible and otherwise preferring the instructions whose use
/// of A or AX is its last. Uses no latencies, machine model or register
/// pressure.
class RL78SchedStrategy : public MachineSchedStrategy {
  /// Orders the units by their place in the region before scheduling.
  struct UnitOrder {
    bool operator()(const SUnit *L, const SUnit *R) const {
      return L->NodeNum < R->NodeNum;
    }
  };

  ScheduleDAGMI *DAG = nullptr;
  /// The units whose successors are all scheduled.
  std::set<SUnit *, UnitOrder> ReadySet;

public:
  void initialize(ScheduleDAGMI *Dag) override { DAG = Dag; }
  SUnit *pickNode(bool &IsTopNode) override;
  void schedNode(SUnit *SU, bool IsTopNode) override { ReadySet.erase(SU); }
  void releaseTopNode(SUnit *SU) override {}
  void releaseBottomNode(SUnit *SU) override { ReadySet.insert(SU); }
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78SCHEDSTRATEGY_H
