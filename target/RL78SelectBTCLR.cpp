//===-- RL78SelectBTCLR.cpp - RL78 BTCLR selection ------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// After branch expansion: fuses the clearing of a bit with the test of the
// same bit into BTCLR. A block that branches on a set bit
//
//   bt  a.2, $.LBB0_3            bt  [hl].5, $.LBB0_3
//   ...                          ...
// .LBB0_3:                     .LBB0_3:
//   clr1 a.2                     clr1 [hl].5
//
// where the branch is the only way into its target, becomes
//
//   btclr a.2, $.LBB0_3          btclr [hl].5, $.LBB0_3
//
// and the clear is dropped from the target block.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78InstrInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-select-btclr"
#define PASS_NAME "RL78 select BTCLR instruction"

STATISTIC(NumFused, "Number of bit tests and clears fused into BTCLR");

namespace {
class RL78SelectBTCLRPass : public MachineFunctionPass {
public:
  static char ID;

  RL78SelectBTCLRPass() : MachineFunctionPass(ID) {
    initializeRL78SelectBTCLRPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool selectBTCLR(MachineBasicBlock &MBB, const TargetInstrInfo &TII);
};
} // namespace

char RL78SelectBTCLRPass::ID = 0;

INITIALIZE_PASS(RL78SelectBTCLRPass, DEBUG_TYPE, PASS_NAME, false, false)

static bool isUnconditionalBranch(const MachineInstr &MI) {
  switch (MI.getOpcode()) {
  case RL78::BR_rel8:
  case RL78::BR_rel16:
  case RL78::BR_addr20:
    return true;
  default:
    return false;
  }
}

/// Returns the block that the end of MBB reaches when the tested bit is
/// clear: the target of a final unconditional branch, or the layout successor
/// when MBB falls through. Null when that is not known.
static MachineBasicBlock *getBitClearDest(MachineBasicBlock &MBB,
                                          MachineBasicBlock::iterator Test) {
  MachineBasicBlock::iterator Next = next_nodbg(Test, MBB.end());
  if (Next == MBB.end()) {
    MachineFunction::iterator Succ = std::next(MBB.getIterator());
    return Succ == MBB.getParent()->end() ? nullptr : &*Succ;
  }
  if (next_nodbg(Next, MBB.end()) != MBB.end() ||
      !isUnconditionalBranch(*Next) || !Next->getOperand(0).isMBB())
    return nullptr;
  return Next->getOperand(0).getMBB();
}

/// Fuses a branch-if-set bit test at the end of MBB (or right before its
/// final unconditional branch) with a clear of the same bit that starts the
/// branch's target, when the clear runs exactly on the taken path.
bool RL78SelectBTCLRPass::selectBTCLR(MachineBasicBlock &MBB,
                                      const TargetInstrInfo &TII) {
  MachineBasicBlock::iterator Test = MBB.getLastNonDebugInstr();
  if (Test == MBB.end())
    return false;
  if (isUnconditionalBranch(*Test)) {
    if (Test == MBB.begin())
      return false;
    Test = prev_nodbg(Test, MBB.begin());
  }
  unsigned TestOpc = Test->getOpcode();
  if ((TestOpc != RL78::BTBF_r && TestOpc != RL78::BTBF_memr) ||
      Test->getOperand(1).getImm() != RL78CC::Z || !Test->getOperand(0).isMBB())
    return false;

  // The clear must run only when the branch is taken: the target has no
  // other way in, and the path for a clear bit leads elsewhere.
  MachineBasicBlock *Target = Test->getOperand(0).getMBB();
  if (Target == &MBB || Target->hasAddressTaken() || Target->isEHPad() ||
      Target->pred_size() != 1 || *Target->pred_begin() != &MBB ||
      getBitClearDest(MBB, Test) == Target)
    return false;

  MachineBasicBlock::iterator Clear =
      Target->SkipPHIsAndLabels(Target->begin());
  Clear = skipDebugInstructionsForward(Clear, Target->end());
  if (Clear == Target->end())
    return false;

  Register Reg = Test->getOperand(2).getReg();
  int64_t Bit = Test->getOperand(3).getImm();
  unsigned FusedOpc;
  if (TestOpc == RL78::BTBF_r) {
    if (Clear->getOpcode() != RL78::CLR1_r ||
        Clear->getOperand(0).getReg() != Reg ||
        Clear->getOperand(1).getReg() != Reg)
      return false;
    FusedOpc = RL78::BTCLR_r;
  } else {
    if (Clear->getOpcode() != RL78::CLR1_memr ||
        Clear->getOperand(0).getReg() != Reg)
      return false;
    FusedOpc = RL78::BTCLR_memr;
  }
  if (Clear->getOperand(FusedOpc == RL78::BTCLR_r ? 2 : 1).getImm() != Bit)
    return false;

  MachineInstrBuilder Fused =
      BuildMI(MBB, Test, Test->getDebugLoc(), TII.get(FusedOpc));
  if (FusedOpc == RL78::BTCLR_r)
    Fused.addReg(Reg, RegState::Define);
  Fused.addMBB(Target).addImm(0).addReg(Reg).addImm(Bit);
  Fused.cloneMergedMemRefs({&*Test, &*Clear});

  LLVM_DEBUG(dbgs() << "Fused into " << *Fused << "  in "
                    << printMBBReference(MBB) << '\n');
  Test->eraseFromParent();
  Clear->eraseFromParent();
  ++NumFused;
  return true;
}

bool RL78SelectBTCLRPass::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    Changed |= selectBTCLR(MBB, TII);
  return Changed;
}

FunctionPass *llvm::createRL78SelectBTCLRPass() {
  return new RL78SelectBTCLRPass();
}
