//===-- RL78ISelDAGToDAG.cpp - A dag to dag inst selector for RL78 --------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file defines an instruction selector for the RL78 target.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78TargetMachine.h"
#include "llvm/CodeGen/SelectionDAGISel.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-isel"
#define PASS_NAME "RL78 DAG->DAG Pattern Instruction Selection"

namespace {
class RL78DAGToDAGISel : public SelectionDAGISel {
public:
  static char ID;

  RL78DAGToDAGISel() = delete;

  explicit RL78DAGToDAGISel(RL78TargetMachine &TM)
      : SelectionDAGISel(ID, TM, TM.getOptLevel()) {}

  void Select(SDNode *N) override;

private:
#include "RL78GenDAGISel.inc"
};
} // namespace

char RL78DAGToDAGISel::ID = 0;

INITIALIZE_PASS(RL78DAGToDAGISel, DEBUG_TYPE, PASS_NAME, false, false)

void RL78DAGToDAGISel::Select(SDNode *N) {
  if (N->isMachineOpcode()) {
    N->setNodeId(-1);
    return;
  }
  SelectCode(N);
}

FunctionPass *llvm::createRL78ISelDag(RL78TargetMachine &TM) {
  return new RL78DAGToDAGISel(TM);
}
