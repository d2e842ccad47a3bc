//===-- RL78ConstPropAndOpSwap.cpp - RL78 constant propagation ------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Before register allocation: turns copies of registers known to hold an
// immediate into immediate loads, and exchanges the sources of commutative
// operations and multiplies so that the register allocator can coalesce the
// copies around them.
//
// The pass walks the blocks in layout order and keeps one list of the copies
// and immediate loads it has seen. A definition of a register removes every
// entry that mentions it (or, for physical registers, any register that
// overlaps it), so an entry always describes what its destination holds at
// the current instruction. Virtual registers are in SSA form here, so their
// entries stay valid in later blocks; entries for physical registers only
// survive into a block that is entered solely from the end of the block laid
// out before it.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-const-prop"
#define PASS_NAME "RL78 Constant Propagation and Op swap Pass"

namespace {
class RL78ConstPropAndOpSwap : public MachineFunctionPass {
public:
  static char ID;

  RL78ConstPropAndOpSwap() : MachineFunctionPass(ID) {
    initializeRL78ConstPropAndOpSwapPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  /// A copy (Dst = COPY Src) or an immediate load (Dst = MOV_r_imm or
  /// MOVW_rp_imm Imm) seen earlier whose destination still holds that value.
  struct Record {
    Register Dst;
    Register Src;              // Copies only.
    const MachineOperand *Imm; // Immediate loads only; never erased.
    unsigned Opcode;

    bool isCopy() const { return Opcode == TargetOpcode::COPY; }
  };

  SmallVector<Record, 16> Records;
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  MachineRegisterInfo *MRI = nullptr;

  bool overlaps(Register A, Register B) const;
  bool fitsOperand(const MachineOperand &MO,
                   const TargetRegisterClass *RC) const;
  const Record *findRecord(Register Reg) const;
  void removeCoresspondingCpyOrConstPair(const MachineOperand &MO);
  void removeClobbered(const uint32_t *Mask);
  void enterBlock(MachineBasicBlock &MBB);
  bool swapCommutativeSources(MachineInstr &Copy, MachineInstr &Op);
  bool swapMultiplySources(MachineInstr &Copy1, MachineInstr &Copy2,
                           MachineInstr &Mul);
  MachineInstr *propagateConstant(MachineInstr &Copy);
};
} // namespace

char RL78ConstPropAndOpSwap::ID = 0;

INITIALIZE_PASS(RL78ConstPropAndOpSwap, DEBUG_TYPE, PASS_NAME, false, false)

/// Operations whose two register sources (operands 1 and 2) can be exchanged
/// without changing the result.
static bool isCommutativeOp(unsigned Opcode) {
  switch (Opcode) {
  case RL78::AND16_r_r:
  case RL78::OR16_r_r:
  case RL78::XOR16_r_r:
  case RL78::ADDW_rp_rp:
  case RL78::ADD_r_r:
  case RL78::ADDC_r_r:
  case RL78::AND_r_r:
  case RL78::OR_r_r:
  case RL78::XOR_r_r:
    return true;
  default:
    return false;
  }
}

static bool isMultiply(unsigned Opcode) {
  return Opcode == RL78::MUL8_r_r || Opcode == RL78::MUL16_r_r;
}

/// Sets Dst to read the register of Src with Src's sub-register index and
/// kill flag.
static void moveUse(MachineOperand &Dst, Register Reg, unsigned SubReg,
                    bool IsKill, bool IsUndef) {
  Dst.setReg(Reg);
  Dst.setSubReg(SubReg);
  Dst.setIsKill(IsKill);
  Dst.setIsUndef(IsUndef);
  Dst.setIsDebug(false);
}

/// Whether a write to one of A and B changes the other.
bool RL78ConstPropAndOpSwap::overlaps(Register A, Register B) const {
  if (A == B)
    return true;
  return A.isPhysical() && B.isPhysical() && TRI->regsOverlap(A, B);
}

/// Whether the register (and sub-register) that MO names may stand in an
/// operand of class RC.
bool RL78ConstPropAndOpSwap::fitsOperand(const MachineOperand &MO,
                                         const TargetRegisterClass *RC) const {
  Register Reg = MO.getReg();
  unsigned SubReg = MO.getSubReg();
  if (Reg.isPhysical()) {
    if (SubReg)
      Reg = TRI->getSubReg(Reg, SubReg);
    return Reg && RC->contains(Reg);
  }
  const TargetRegisterClass *VRC = MRI->getRegClass(Reg);
  if (!SubReg)
    return RC->hasSubClassEq(VRC);
  const TargetRegisterClass *Super =
      TRI->getMatchingSuperRegClass(VRC, RC, SubReg);
  return Super && Super->hasSubClassEq(VRC);
}

const RL78ConstPropAndOpSwap::Record *
RL78ConstPropAndOpSwap::findRecord(Register Reg) const {
  for (const Record &R : Records)
    if (R.Dst == Reg)
      return &R;
  return nullptr;
}

/// Forgets every record that mentions the register of MO, or a physical
/// register that overlaps it.
void RL78ConstPropAndOpSwap::removeCoresspondingCpyOrConstPair(
    const MachineOperand &MO) {
  if (!MO.isReg() || !MO.getReg())
    return;
  Register Reg = MO.getReg();
  llvm::erase_if(Records, [&](const Record &R) {
    return overlaps(R.Dst, Reg) || (R.isCopy() && overlaps(R.Src, Reg));
  });
}

/// Forgets every record that mentions a physical register the register mask
/// clobbers.
void RL78ConstPropAndOpSwap::removeClobbered(const uint32_t *Mask) {
  auto Clobbered = [&](Register Reg) {
    return Reg.isPhysical() && MachineOperand::clobbersPhysReg(Mask, Reg);
  };
  llvm::erase_if(Records, [&](const Record &R) {
    return Clobbered(R.Dst) || (R.isCopy() && Clobbered(R.Src));
  });
}

/// Drops the immediate loads that may not describe MBB's entry state. A
/// virtual register with a single definition holds its value wherever it is
/// read; a physical register only keeps the value the previous block left in
/// it when that block is the only way in.
void RL78ConstPropAndOpSwap::enterBlock(MachineBasicBlock &MBB) {
  if (MBB.isEntryBlock())
    return;
  MachineBasicBlock *LayoutPred = &*std::prev(MBB.getIterator());
  bool OnlyFromLayoutPred = MBB.pred_size() == 1 &&
                            *MBB.pred_begin() == LayoutPred && !MBB.isEHPad() &&
                            !MBB.hasAddressTaken();
  llvm::erase_if(Records, [&](const Record &R) {
    if (R.isCopy())
      return false;
    if (R.Dst.isPhysical())
      return !OnlyFromLayoutPred;
    return !MRI->hasOneDef(R.Dst);
  });
}

/// Dst = COPY Src followed by Res = op Dst, RHS, where RHS was copied out of
/// Dst earlier: the copy takes RHS back into Dst and the operation takes Src,
/// so that the register allocator can give RHS the register Dst.
bool RL78ConstPropAndOpSwap::swapCommutativeSources(MachineInstr &Copy,
                                                    MachineInstr &Op) {
  MachineOperand &Dst = Copy.getOperand(0);
  MachineOperand &Src = Copy.getOperand(1);
  MachineOperand &LHS = Op.getOperand(1);
  MachineOperand &RHS = Op.getOperand(2);
  if (!LHS.isReg() || !RHS.isReg() || !Src.isReg())
    return false;
  if (Dst.getSubReg() || LHS.getSubReg() || LHS.getReg() != Dst.getReg())
    return false;
  const Record *R = findRecord(RHS.getReg());
  if (!R || !R->isCopy() || R->Src != Dst.getReg())
    return false;
  if (RHS.getReg() == Src.getReg())
    return false;
  // Both values must be the same at the copy and at the operation, and the
  // operation must accept Src in its second source.
  if (overlaps(Src.getReg(), Dst.getReg()) ||
      overlaps(RHS.getReg(), Dst.getReg()))
    return false;
  if (!fitsOperand(Src, TII->getRegClass(Op.getDesc(), 2, TRI, *Op.getMF())))
    return false;

  Register SrcReg = Src.getReg();
  unsigned SrcSub = Src.getSubReg();
  bool SrcKill = Src.isKill(), SrcUndef = Src.isUndef();
  moveUse(Src, RHS.getReg(), RHS.getSubReg(), RHS.isKill(), RHS.isUndef());
  moveUse(RHS, SrcReg, SrcSub, SrcKill, SrcUndef);
  LLVM_DEBUG(dbgs() << "Swapped sources: " << Copy << "                 "
                    << Op);
  return true;
}

/// Dst1 = COPY Src1, Dst2 = COPY Src2, Res = MUL Dst1/Dst2: the multiply
/// gets its sources the other way round, so that copies which fed the two
/// registers crosswise can be coalesced.
bool RL78ConstPropAndOpSwap::swapMultiplySources(MachineInstr &Copy1,
                                                 MachineInstr &Copy2,
                                                 MachineInstr &Mul) {
  MachineOperand &Dst1 = Copy1.getOperand(0), &Src1 = Copy1.getOperand(1);
  MachineOperand &Dst2 = Copy2.getOperand(0), &Src2 = Copy2.getOperand(1);
  const MachineOperand &MulLHS = Mul.getOperand(1);
  const MachineOperand &MulRHS = Mul.getOperand(2);
  if (!Src1.isReg() || !Src2.isReg() || !MulLHS.isReg() || !MulRHS.isReg())
    return false;
  if (Dst1.getSubReg() || Dst2.getSubReg() || MulLHS.getSubReg() ||
      MulRHS.getSubReg())
    return false;
  const Record *R1 = findRecord(Src1.getReg());
  const Record *R2 = findRecord(Src2.getReg());
  if (!R1 || !R2 || !R1->isCopy() || !R2->isCopy())
    return false;
  Register D1 = Dst1.getReg(), D2 = Dst2.getReg();
  bool Straight = MulLHS.getReg() == D1 && MulRHS.getReg() == D2;
  bool Crossed = MulLHS.getReg() == D2 && MulRHS.getReg() == D1;
  if (!Straight && !Crossed)
    return false;
  if (R1->Src == D1 && R2->Src == D2)
    return false;
  // The two copies must be independent of each other for their sources to
  // be exchanged, and exchanging one value with itself gains nothing.
  if (overlaps(D1, D2) || overlaps(Src1.getReg(), D1) ||
      overlaps(Src2.getReg(), D1) || overlaps(Src1.getReg(), D2) ||
      Src1.getReg() == Src2.getReg())
    return false;

  Register Reg1 = Src1.getReg();
  unsigned Sub1 = Src1.getSubReg();
  bool Kill1 = Src1.isKill(), Undef1 = Src1.isUndef();
  moveUse(Src1, Src2.getReg(), Src2.getSubReg(), Src2.isKill(), Src2.isUndef());
  moveUse(Src2, Reg1, Sub1, Kill1, Undef1);
  LLVM_DEBUG(dbgs() << "Swapped multiply sources: " << Copy1 << "    "
                    << Copy2);
  return true;
}

/// Dst = COPY Src where Src holds an immediate of Dst's width: inserts the
/// immediate load of Dst before the copy and returns it.
MachineInstr *RL78ConstPropAndOpSwap::propagateConstant(MachineInstr &Copy) {
  if (!Copy.isCopy() || Copy.getNumOperands() != 2)
    return nullptr;
  const MachineOperand &Dst = Copy.getOperand(0);
  const MachineOperand &Src = Copy.getOperand(1);
  if (!Dst.isReg() || !Src.isReg() || Dst.getSubReg() || Src.getSubReg())
    return nullptr;
  const Record *R = findRecord(Src.getReg());
  if (!R || R->isCopy())
    return nullptr;
  unsigned Width = R->Opcode == RL78::MOVW_rp_imm ? 16 : 8;
  if (TRI->getRegSizeInBits(Dst.getReg(), *MRI) != Width)
    return nullptr;
  const MCInstrDesc &Desc = TII->get(R->Opcode);
  if (!fitsOperand(Dst, TII->getRegClass(Desc, 0, TRI, *Copy.getMF())))
    return nullptr;
  MachineInstr *Load =
      BuildMI(*Copy.getParent(), Copy, Copy.getDebugLoc(), Desc, Dst.getReg())
          .add(*R->Imm);
  LLVM_DEBUG(dbgs() << "Replaced " << Copy << "      by " << *Load);
  return Load;
}

bool RL78ConstPropAndOpSwap::runOnMachineFunction(MachineFunction &MF) {
  if (skipFunction(MF.getFunction()))
    return false;
  const TargetSubtargetInfo &STI = MF.getSubtarget();
  TII = STI.getInstrInfo();
  TRI = STI.getRegisterInfo();
  MRI = &MF.getRegInfo();
  Records.clear();
  bool Changed = false;

  for (MachineBasicBlock &MBB : MF) {
    enterBlock(MBB);
    for (MachineBasicBlock::iterator I = MBB.begin(), E = MBB.end(); I != E;) {
      MachineInstr &MI = *I;
      MachineBasicBlock::iterator N = skipDebugInstructionsForward(++I, E);

      if (MI.isCopy() && !MI.isBundle() && N != E && !N->isBundle()) {
        if (isCommutativeOp(N->getOpcode())) {
          Changed |= swapCommutativeSources(MI, *N);
        } else if (N->isCopy()) {
          MachineBasicBlock::iterator Mul =
              skipDebugInstructionsForward(std::next(N), E);
          if (Mul != E && isMultiply(Mul->getOpcode()))
            Changed |= swapMultiplySources(MI, *N, *Mul);
        }
      }

      MachineInstr *Load = propagateConstant(MI);

      // Every register MI writes, and for a call every register it names,
      // loses what the records said about it.
      bool IsCall = MI.isCall(MachineInstr::AnyInBundle);
      for (const MachineOperand &MO : const_mi_bundle_ops(MI)) {
        if (MO.isRegMask())
          removeClobbered(MO.getRegMask());
        else if (MO.isReg() && (MO.isDef() || IsCall))
          removeCoresspondingCpyOrConstPair(MO);
      }

      if (Load) {
        Records.push_back({Load->getOperand(0).getReg(), Register(),
                           &Load->getOperand(1), Load->getOpcode()});
        MI.eraseFromParent();
        Changed = true;
        continue;
      }
      unsigned Opcode = MI.getOpcode();
      bool IsImmLoad = Opcode == RL78::MOV_r_imm || Opcode == RL78::MOVW_rp_imm;
      if ((!IsImmLoad && !MI.isCopy()) || MI.getOperand(0).getSubReg())
        continue;
      const MachineOperand &Src = MI.getOperand(1);
      if (IsImmLoad)
        Records.push_back(
            {MI.getOperand(0).getReg(), Register(), &Src, Opcode});
      else if (Src.isReg())
        Records.push_back(
            {MI.getOperand(0).getReg(), Src.getReg(), nullptr, Opcode});
    }
  }
  Records.clear();
  return Changed;
}

FunctionPass *llvm::createRL78ConstPropAndOpSwap() {
  return new RL78ConstPropAndOpSwap();
}
