//===-- RL78MachineFunctionInfo.h - RL78 machine function info --*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file declares RL78-specific per-machine-function information.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78MACHINEFUNCTIONINFO_H
#define LLVM_LIB_TARGET_RL78_RL78MACHINEFUNCTIONINFO_H

#include "llvm/CodeGen/MachineFunction.h"

namespace llvm {

/// Per-function state of the RL78 target.
class RL78MachineFunctionInfo : public MachineFunctionInfo {
  /// Frame index of the first variadic argument of a variadic function.
  int VarArgsFrameIndex = 0;
  /// Virtual register that holds the incoming structure-return pointer.
  Register SRetReturnReg;

public:
  RL78MachineFunctionInfo() = default;
  RL78MachineFunctionInfo(const Function &F, const TargetSubtargetInfo *STI) {}

  MachineFunctionInfo *
  clone(BumpPtrAllocator &Allocator, MachineFunction &DestMF,
        const DenseMap<MachineBasicBlock *, MachineBasicBlock *> &Src2DstMBB)
      const override {
    return DestMF.cloneInfo<RL78MachineFunctionInfo>(*this);
  }

  int getVarArgsFrameIndex() const { return VarArgsFrameIndex; }
  void setVarArgsFrameIndex(int Index) { VarArgsFrameIndex = Index; }

  Register getSRetReturnReg() const { return SRetReturnReg; }
  void setSRetReturnReg(Register Reg) { SRetReturnReg = Reg; }
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78MACHINEFUNCTIONINFO_H
