//===-- RL78MergeByteCopies.cpp - Merge byte copies into a pair copy ------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file replaces two byte copies that move both halves of one register
// pair into the same halves of another pair by one copy of the pair.
// Values split into bytes (16-bit logical operations, byte compositions of
// a word) leave such copies after register allocation; the RL78 moves a
// byte between two registers other than A through A with exchanges, so the
// two copies take four to six instructions where MOVW takes one.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78RegisterInfo.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-merge-byte-copies"
#define PASS_NAME "RL78 byte copy merging"

static cl::opt<bool> EnableMergeByteCopies(
    "rl78-merge-byte-copies", cl::Hidden, cl::init(true),
    cl::desc("Merge copies of both bytes of a register pair into one pair "
             "copy"));

/// How many instructions may separate the two copies.
static constexpr unsigned MaxDistance = 8;

namespace {
class RL78MergeByteCopies : public MachineFunctionPass {
public:
  static char ID;

  RL78MergeByteCopies() : MachineFunctionPass(ID) {
    initializeRL78MergeByteCopiesPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  const TargetRegisterInfo *TRI = nullptr;
  const TargetInstrInfo *TII = nullptr;

  bool processBlock(MachineBasicBlock &MBB);
  MachineInstr *tryMerge(MachineInstr &First);
};
} // namespace

char RL78MergeByteCopies::ID = 0;

INITIALIZE_PASS(RL78MergeByteCopies, DEBUG_TYPE, PASS_NAME, false, false)

FunctionPass *llvm::createRL78MergeByteCopiesPass() {
  return new RL78MergeByteCopies();
}

/// A plain copy between two byte registers: no implicit operands, no
/// undefined source.
static bool isPlainByteCopy(const MachineInstr &MI) {
  if (!MI.isCopy() || MI.getNumOperands() != 2)
    return false;
  const MachineOperand &Dst = MI.getOperand(0), &Src = MI.getOperand(1);
  return !Dst.getSubReg() && !Src.getSubReg() && !Src.isUndef() &&
         RL78::RL78RegRegClass.contains(Dst.getReg()) &&
         RL78::RL78RegRegClass.contains(Src.getReg());
}

/// The pair whose half \p Idx is \p Reg, or 0.
static MCRegister pairOf(const TargetRegisterInfo &TRI, MCRegister Reg,
                         unsigned &Idx) {
  for (unsigned I : {RL78::sub_lo, RL78::sub_hi}) {
    MCRegister Pair =
        TRI.getMatchingSuperReg(Reg, I, &RL78::RL78RPRegsRegClass);
    if (Pair) {
      Idx = I;
      return Pair;
    }
  }
  return MCRegister();
}

/// Whether \p MI reads or writes \p Reg (or clobbers it through a mask).
static bool touches(const MachineInstr &MI, MCRegister Reg,
                    const TargetRegisterInfo &TRI, bool WritesOnly) {
  for (const MachineOperand &MO : MI.operands()) {
    if (MO.isRegMask()) {
      if (MO.clobbersPhysReg(Reg))
        return true;
      continue;
    }
    if (!MO.isReg() || !MO.getReg() || !TRI.regsOverlap(MO.getReg(), Reg))
      continue;
    if (MO.isDef() || !WritesOnly)
      return true;
  }
  return false;
}

/// Merges \p First with the copy of the other halves that follows it, if any;
/// returns the pair copy that replaces both.
MachineInstr *RL78MergeByteCopies::tryMerge(MachineInstr &First) {
  MCRegister Dst1 = First.getOperand(0).getReg();
  MCRegister Src1 = First.getOperand(1).getReg();
  unsigned DstIdx, SrcIdx;
  MCRegister DstPair = pairOf(*TRI, Dst1, DstIdx);
  MCRegister SrcPair = pairOf(*TRI, Src1, SrcIdx);
  if (!DstPair || !SrcPair || DstIdx != SrcIdx || DstPair == SrcPair)
    return nullptr;
  unsigned OtherIdx = DstIdx == RL78::sub_lo ? RL78::sub_hi : RL78::sub_lo;
  MCRegister Dst2 = TRI->getSubReg(DstPair, OtherIdx);
  MCRegister Src2 = TRI->getSubReg(SrcPair, OtherIdx);

  // The second copy moves up to the first: nothing in between may read or
  // write its destination or write its source.
  MachineBasicBlock &MBB = *First.getParent();
  unsigned Distance = 0;
  bool SrcReadBetween = false;
  for (MachineBasicBlock::iterator I = std::next(First.getIterator()),
                                   E = MBB.end();
       I != E && Distance < MaxDistance; ++I) {
    MachineInstr &MI = *I;
    if (MI.isDebugInstr())
      continue;
    ++Distance;
    if (isPlainByteCopy(MI) && MI.getOperand(0).getReg() == Dst2 &&
        MI.getOperand(1).getReg() == Src2) {
      // The pair is killed only where both halves were and nothing in
      // between reads the second source; a missing kill flag only keeps a
      // register live longer.
      bool Kill = First.getOperand(1).isKill() && MI.getOperand(1).isKill() &&
                  !SrcReadBetween;
      MachineInstr *Copy = BuildMI(MBB, First, First.getDebugLoc(),
                                   TII->get(TargetOpcode::COPY), DstPair)
                               .addReg(SrcPair, getKillRegState(Kill));
      MI.eraseFromParent();
      First.eraseFromParent();
      return Copy;
    }
    if (MI.isCall() || MI.isTerminator() || MI.hasUnmodeledSideEffects() ||
        touches(MI, Dst2, *TRI, /*WritesOnly=*/false) ||
        touches(MI, Src2, *TRI, /*WritesOnly=*/true))
      return nullptr;
    SrcReadBetween |= touches(MI, Src2, *TRI, /*WritesOnly=*/false);
  }
  return nullptr;
}

bool RL78MergeByteCopies::processBlock(MachineBasicBlock &MBB) {
  bool Changed = false;
  for (auto I = MBB.begin(), E = MBB.end(); I != E;) {
    MachineInstr &MI = *I;
    MachineInstr *Copy = isPlainByteCopy(MI) ? tryMerge(MI) : nullptr;
    // The second copy, erased, may have been the next instruction.
    I = std::next(Copy ? Copy->getIterator() : MI.getIterator());
    Changed |= Copy != nullptr;
  }
  return Changed;
}

bool RL78MergeByteCopies::runOnMachineFunction(MachineFunction &MF) {
  if (!EnableMergeByteCopies || skipFunction(MF.getFunction()))
    return false;
  TRI = MF.getSubtarget().getRegisterInfo();
  TII = MF.getSubtarget().getInstrInfo();
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    Changed |= processBlock(MBB);
  return Changed;
}
