//===-- RL78ISelLoweringIntrinsics.cpp - RL78 intrinsic lowering ----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file lowers the RL78 target intrinsics (llvm.rl78.*) that the
// selection patterns do not match directly.
//
//===----------------------------------------------------------------------===//

#include "RL78ISelLowering.h"
#include "RL78Subtarget.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/IntrinsicsRL78.h"

using namespace llvm;

// An intrinsic not lowered here is kept as it is, for the selection
// patterns.

SDValue RL78TargetLowering::LowerIntrinsicWithChain(SDValue Op,
                                                    SelectionDAG &DAG) const {
  return Op;
}

SDValue RL78TargetLowering::LowerIntrinsicWithoutChain(SDValue Op,
                                                       SelectionDAG &DAG) const {
  return Op;
}

SDValue RL78TargetLowering::LowerIntrinsicVoid(SDValue Op,
                                               SelectionDAG &DAG) const {
  return Op;
}

void RL78TargetLowering::ReplaceIntrinsicResults(
    SDNode *N, SmallVectorImpl<SDValue> &Results, SelectionDAG &DAG) const {}

bool RL78TargetLowering::getTgtMemIntrinsic(IntrinsicInfo &Info,
                                            const CallInst &I,
                                            MachineFunction &MF,
                                            unsigned Intrinsic) const {
  return false;
}
