//===-- RL78ShiftRecurrence.cpp - Shifts by an induction variable ---------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The RL78 shifts by one bit at a time: a shift by a count in a register is
// a loop of one-bit steps (or a call of a runtime routine). In a loop such as
//
//   for (k = 0; k < 8; k++)
//     if (keys & (1u << k)) ...
//
// the shift amount grows by a constant in every iteration, so the shifted
// value is a recurrence of its own: X << Start before the loop, shifted by
// the step at the end of each iteration. This pass rewrites such shifts
// (shl, lshr and ashr of a loop-invariant value by an affine induction
// variable that does not wrap) into a phi of the loop header and one shift
// by a constant per iteration, where the shift runs in every iteration
// anyway. Once the amount reaches the width, the original shift has no
// defined value, so any value the recurrence takes from then on will do.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/ScalarEvolutionExpander.h"

using namespace llvm;
using namespace llvm::PatternMatch;

#define DEBUG_TYPE "rl78-shift-recurrence"

static cl::opt<bool>
    DisableShiftRecurrence("rl78-disable-shift-recurrence", cl::Hidden,
                           cl::init(false),
                           cl::desc("Keep shifts by an induction variable as "
                                    "shifts by a count in a register"));

namespace {
class RL78ShiftRecurrence : public FunctionPass {
public:
  static char ID;
  RL78ShiftRecurrence() : FunctionPass(ID) {
    initializeRL78ShiftRecurrencePass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override {
    return "RL78 shifts by an induction variable";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DominatorTreeWrapperPass>();
    AU.addRequired<LoopInfoWrapperPass>();
    AU.addRequired<ScalarEvolutionWrapperPass>();
    AU.addPreserved<DominatorTreeWrapperPass>();
    AU.addPreserved<LoopInfoWrapperPass>();
    AU.setPreservesCFG();
  }

  bool runOnFunction(Function &F) override;

private:
  bool runOnLoop(Loop &L, LoopInfo &LI, DominatorTree &DT, ScalarEvolution &SE,
                 const DataLayout &DL);
};
} // namespace

char RL78ShiftRecurrence::ID = 0;

INITIALIZE_PASS_BEGIN(RL78ShiftRecurrence, DEBUG_TYPE,
                      "RL78 shifts by an induction variable", false, false)
INITIALIZE_PASS_DEPENDENCY(DominatorTreeWrapperPass)
INITIALIZE_PASS_DEPENDENCY(LoopInfoWrapperPass)
INITIALIZE_PASS_DEPENDENCY(ScalarEvolutionWrapperPass)
INITIALIZE_PASS_END(RL78ShiftRecurrence, DEBUG_TYPE,
                    "RL78 shifts by an induction variable", false, false)

FunctionPass *llvm::createRL78ShiftRecurrencePass() {
  return new RL78ShiftRecurrence();
}

bool RL78ShiftRecurrence::runOnFunction(Function &F) {
  if (DisableShiftRecurrence || skipFunction(F))
    return false;
  auto &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  auto &DT = getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  auto &SE = getAnalysis<ScalarEvolutionWrapperPass>().getSE();
  bool Changed = false;
  for (Loop *L : LI.getLoopsInPreorder())
    Changed |= runOnLoop(*L, LI, DT, SE, F.getParent()->getDataLayout());
  return Changed;
}

bool RL78ShiftRecurrence::runOnLoop(Loop &L, LoopInfo &LI, DominatorTree &DT,
                                    ScalarEvolution &SE, const DataLayout &DL) {
  BasicBlock *Preheader = L.getLoopPreheader();
  BasicBlock *Latch = L.getLoopLatch();
  if (!Preheader || !Latch)
    return false;

  SCEVExpander Expander(SE, DL, "rl78.shift");
  SmallVector<std::pair<BinaryOperator *, const SCEVAddRecExpr *>, 4> Shifts;
  for (BasicBlock *BB : L.blocks()) {
    // Only shifts of this loop's own blocks that run in every iteration: a
    // recurrence costs a shift per iteration and a register across the
    // loop, which a shift on a rarely taken path does not repay.
    if (LI.getLoopFor(BB) != &L || !DT.dominates(BB, Latch))
      continue;
    for (Instruction &I : *BB) {
      auto *Shift = dyn_cast<BinaryOperator>(&I);
      if (!Shift || !Shift->isShift() || !Shift->getType()->isIntegerTy())
        continue;
      Value *Amount = Shift->getOperand(1);
      if (isa<Constant>(Amount) || !L.isLoopInvariant(Shift->getOperand(0)) ||
          !SE.isSCEVable(Amount->getType()))
        continue;
      auto *AR = dyn_cast<SCEVAddRecExpr>(SE.getSCEV(Amount));
      if (!AR || AR->getLoop() != &L || !AR->isAffine() ||
          !AR->hasNoUnsignedWrap())
        continue;
      auto *Step = dyn_cast<SCEVConstant>(AR->getStepRecurrence(SE));
      unsigned Width = Shift->getType()->getIntegerBitWidth();
      if (!Step || Step->getAPInt().isZero() || Step->getAPInt().uge(Width))
        continue;
      if (!Expander.isSafeToExpandAt(AR->getStart(),
                                     Preheader->getTerminator()))
        continue;
      Shifts.push_back({Shift, AR});
    }
  }
  if (Shifts.empty())
    return false;

  BasicBlock *Header = L.getHeader();
  for (auto [Shift, AR] : Shifts) {
    Type *Ty = Shift->getType();
    Value *Amount = Shift->getOperand(1);
    Value *Start = Expander.expandCodeFor(AR->getStart(), Amount->getType(),
                                          Preheader->getTerminator());
    IRBuilder<> B(Preheader->getTerminator());
    Value *Init = B.CreateBinOp(Shift->getOpcode(), Shift->getOperand(0), Start,
                                Shift->getName() + ".init");

    PHINode *Phi =
        PHINode::Create(Ty, 2, Shift->getName() + ".rec", &Header->front());
    B.SetInsertPoint(Latch->getTerminator());
    Value *Next = B.CreateBinOp(
        Shift->getOpcode(), Phi,
        ConstantInt::get(Ty, cast<SCEVConstant>(AR->getStepRecurrence(SE))
                                 ->getAPInt()
                                 .getZExtValue()),
        Shift->getName() + ".next");
    for (BasicBlock *Pred : predecessors(Header))
      Phi->addIncoming(Pred == Latch ? Next : Init, Pred);
    Shift->replaceAllUsesWith(Phi);
    Shift->eraseFromParent();
  }
  SE.forgetLoop(&L);
  return true;
}
