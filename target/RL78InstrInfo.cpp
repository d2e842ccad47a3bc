//===-- RL78InstrInfo.cpp - RL78 Instruction Information ------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the RL78 implementation of the TargetInstrInfo class.
//
//===----------------------------------------------------------------------===//

#include "RL78InstrInfo.h"
#include "RL78.h"
#include "RL78FrameLowering.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/LiveRegUnits.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;

#define GET_INSTRINFO_CTOR_DTOR
#include "RL78GenInstrInfo.inc"

RL78InstrInfo::RL78InstrInfo(const RL78Subtarget &STI)
    : RL78GenInstrInfo(RL78::ADJCALLSTACKDOWN, RL78::ADJCALLSTACKUP), RI(),
      Subtarget(STI) {}

/// The physical register and register mask operands of \p MI (the target
/// forms no bundles).
static auto physRegsAndMasks(const MachineInstr &MI) {
  return make_filter_range(MI.operands(), [](const MachineOperand &MO) {
    return MO.isRegMask() ||
           (MO.isReg() && !MO.isDebug() && MO.getReg().isPhysical());
  });
}

/// The registers without sub-registers that make up \p Reg.
static SmallVector<MCPhysReg, 2> leafRegs(const TargetRegisterInfo &TRI,
                                          MCRegister Reg) {
  SmallVector<MCPhysReg, 2> Leaves;
  for (MCSubRegIterator Sub(Reg, &TRI, /*IncludeSelf=*/true); Sub.isValid();
       ++Sub)
    if (MCSubRegIterator(*Sub, &TRI).isValid() == false)
      Leaves.push_back(*Sub);
  return Leaves;
}

/// Whether \p Leaf is read at or after \p I before it is written again (or
/// leaves the block live): the answer that stepping LivePhysRegs backward from
/// the block's end gives, found by looking forward from \p I only as far as
/// the next instruction that touches the register.
static bool isReadLater(const MachineBasicBlock &MBB,
                        MachineBasicBlock::const_iterator I, MCPhysReg Leaf,
                        const TargetRegisterInfo &TRI) {
  for (auto E = MBB.end(); I != E; ++I) {
    if (I->isDebugInstr())
      continue;
    bool Written = false;
    for (const MachineOperand &MO : physRegsAndMasks(*I)) {
      if (MO.isRegMask()) {
        Written |= MO.clobbersPhysReg(Leaf);
        continue;
      }
      if (!TRI.regsOverlap(MO.getReg(), Leaf))
        continue;
      if (MO.readsReg())
        return true;
      Written |= MO.isDef();
    }
    if (Written)
      return false;
  }
  LivePhysRegs LiveOuts(TRI);
  LiveOuts.addLiveOuts(MBB);
  return LiveOuts.contains(Leaf);
}

/// Whether \p Leaf holds a value just before \p I: the answer that stepping
/// LivePhysRegs forward from the block's entry gives (kills and clobbers end
/// a value, definitions that are not dead start one), found by looking back
/// from \p I only as far as the previous instruction that touches it. With
/// \p DeadDefsEnd a dead definition ends the value, as the machine verifier
/// sees it.
static bool holdsValue(const MachineBasicBlock &MBB,
                       MachineBasicBlock::const_iterator I, MCPhysReg Leaf,
                       const TargetRegisterInfo &TRI,
                       bool DeadDefsEnd = false) {
  while (I != MBB.begin()) {
    --I;
    if (I->isDebugInstr())
      continue;
    bool Defined = false, Ended = false;
    for (const MachineOperand &MO : physRegsAndMasks(*I)) {
      if (MO.isRegMask()) {
        Ended |= MO.clobbersPhysReg(Leaf);
        continue;
      }
      if (!TRI.regsOverlap(MO.getReg(), Leaf))
        continue;
      if (MO.isDef()) {
        Defined |= !MO.isDead();
        Ended |= MO.isDead() && DeadDefsEnd;
      } else
        Ended |= MO.isKill();
    }
    if (Defined)
      return true;
    if (Ended)
      return false;
  }
  LivePhysRegs LiveIns(TRI);
  LiveIns.addLiveIns(MBB);
  return LiveIns.contains(Leaf);
}

bool RL78InstrInfo::isPhysRegLive(MachineBasicBlock &MBB,
                                  MachineBasicBlock::iterator I,
                                  MCRegister Reg) const {
  // Very long blocks take the cheaper, conservative look at the
  // neighbourhood.
  if (MBB.size() > 4096)
    return MBB.computeRegisterLiveness(&RI, Reg, I, /*Neighborhood=*/64) !=
           MachineBasicBlock::LQR_Dead;
  if (MBB.getParent()->getRegInfo().isReserved(Reg))
    return true;
  // Live: a byte of Reg is read later and holds a value here. A register
  // that is read later but holds nothing (the undefined half of a pair
  // spilled whole, or a register a call clobbered) has nothing to keep.
  SmallVector<MCPhysReg, 2> Leaves = leafRegs(RI, Reg);
  return any_of(Leaves,
                [&](MCPhysReg L) { return isReadLater(MBB, I, L, RI); }) &&
         any_of(Leaves, [&](MCPhysReg L) { return holdsValue(MBB, I, L, RI); });
}

void RL78InstrInfo::markUndefinedReads(MachineInstr &MI) const {
  MachineBasicBlock &MBB = *MI.getParent();
  const MachineRegisterInfo &MRI = MBB.getParent()->getRegInfo();
  SmallVector<MCPhysReg, 4> Held;
  for (MachineOperand &MO : MI.explicit_uses()) {
    if (!MO.isReg() || !MO.getReg().isPhysical() || MO.isUndef() ||
        MRI.isReserved(MO.getReg()))
      continue;
    SmallVector<MCPhysReg, 2> Leaves = leafRegs(RI, MO.getReg());
    SmallVector<MCPhysReg, 2> WithValue;
    for (MCPhysReg L : Leaves)
      if (holdsValue(MBB, MachineBasicBlock::const_iterator(MI), L, RI,
                     /*DeadDefsEnd=*/true))
        WithValue.push_back(L);
    if (WithValue.size() == Leaves.size())
      continue;
    MO.setIsUndef();
    Held.append(WithValue.begin(), WithValue.end());
  }
  for (MCPhysReg L : Held)
    MI.addOperand(MachineOperand::CreateReg(L, /*isDef=*/false,
                                            /*isImp=*/true));
}

void RL78InstrInfo::markUndefinedReads(MachineBasicBlock &MBB,
                                       MachineBasicBlock::iterator Begin,
                                       MachineBasicBlock::iterator End) const {
  for (MachineInstr &MI : make_range(Begin, End))
    if (MI.getOpcode() == RL78::PUSH_rp || MI.getOpcode() == RL78::XCH_A_r ||
        MI.getOpcode() == RL78::XCHW_AX_rp)
      markUndefinedReads(MI);
}

void RL78InstrInfo::markUndefinedReadsAfter(MachineBasicBlock &MBB,
                                            MachineBasicBlock::iterator From,
                                            MachineBasicBlock::iterator End,
                                            function_ref<void()> Change) const {
  bool AtBegin = From == MBB.begin();
  MachineBasicBlock::iterator Prev = AtBegin ? From : std::prev(From);
  Change();
  markUndefinedReads(MBB, AtBegin ? MBB.begin() : std::next(Prev), End);
}

//===----------------------------------------------------------------------===//
// Register copies
//===----------------------------------------------------------------------===//

static bool isBank0Reg(MCRegister Reg) {
  return RL78::RL78Bank0RegRegClass.contains(Reg) ||
         RL78::RL78RPBank0RegClass.contains(Reg);
}

static bool isByteReg(MCRegister Reg) {
  return RL78::RL78RegRegClass.contains(Reg);
}

static bool isPairReg(MCRegister Reg) {
  return RL78::RL78RPRegsRegClass.contains(Reg);
}

/// A = Src for any byte register Src other than A.
static void buildLoadA(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                       const DebugLoc &DL, const RL78InstrInfo &TII,
                       MCRegister Src, bool KillSrc) {
  unsigned Opc = isBank0Reg(Src) ? RL78::MOV_A_r : RL78::MOV_rlo_saddr;
  BuildMI(MBB, I, DL, TII.get(Opc), RL78::R1)
      .addReg(Src, getKillRegState(KillSrc));
}

/// Dest = A for any byte register Dest other than A.
static void buildStoreA(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                        const DebugLoc &DL, const RL78InstrInfo &TII,
                        MCRegister Dest) {
  unsigned Opc = isBank0Reg(Dest) ? RL78::MOV_r_A : RL78::MOV_saddr_A;
  BuildMI(MBB, I, DL, TII.get(Opc), Dest).addReg(RL78::R1, RegState::Kill);
}

/// XCH A, Reg. The first exchange of a pair may read registers that hold no
/// value yet.
static void buildXCH(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                     const DebugLoc &DL, const RL78InstrInfo &TII,
                     MCRegister Reg, bool AUndef, bool RegUndef) {
  BuildMI(MBB, I, DL, TII.get(RL78::XCH_A_r))
      .addReg(RL78::R1, RegState::Define)
      .addReg(Reg, RegState::Define)
      .addReg(RL78::R1, RegState::Kill | getUndefRegState(AUndef))
      .addReg(Reg, RegState::Kill | getUndefRegState(RegUndef));
}

/// XCHW AX, Pair for a pair of bank 0 other than AX.
static void buildXCHW(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                      const DebugLoc &DL, const RL78InstrInfo &TII,
                      MCRegister Pair, bool AXUndef, bool PairUndef) {
  BuildMI(MBB, I, DL, TII.get(RL78::XCHW_AX_rp))
      .addReg(RL78::RP0, RegState::Define)
      .addReg(Pair, RegState::Define)
      .addReg(RL78::RP0, RegState::Kill | getUndefRegState(AXUndef))
      .addReg(Pair, RegState::Kill | getUndefRegState(PairUndef));
}

/// Exchanges AX with a pair of banks 1-3 byte by byte (XCHW reaches only the
/// pairs of bank 0): XCH A, hi; XCH A, X; XCH A, lo; XCH A, X.
static void buildSwapAXWithPair(MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I,
                                const DebugLoc &DL, const RL78InstrInfo &TII,
                                MCRegister Pair, bool AXUndef, bool PairUndef) {
  const TargetRegisterInfo &TRI = TII.getRegisterInfo();
  MCRegister Hi = TRI.getSubReg(Pair, RL78::sub_hi);
  MCRegister Lo = TRI.getSubReg(Pair, RL78::sub_lo);
  buildXCH(MBB, I, DL, TII, Hi, AXUndef, PairUndef);
  buildXCH(MBB, I, DL, TII, RL78::R0, false, AXUndef);
  buildXCH(MBB, I, DL, TII, Lo, false, PairUndef);
  buildXCH(MBB, I, DL, TII, RL78::R0, false, false);
}

/// Two parts of memory operands hold registers outside the class that the
/// instruction table gives them: the base of a stack slot is SP, or HL where
/// the frame pointer replaces it (until the HL forms are specialised), and
/// the segment part of es:[rp+offset], typed as a pair, holds the pair whose
/// low byte is the segment until the custom inserter loads ES, and ES from
/// then on. Neither part takes a register from the allocator, so they are
/// left unconstrained.
const TargetRegisterClass *
RL78InstrInfo::getRegClass(const MCInstrDesc &MCID, unsigned OpNum,
                           const TargetRegisterInfo *TRI,
                           const MachineFunction &MF) const {
  const TargetRegisterClass *RC =
      TargetInstrInfo::getRegClass(MCID, OpNum, TRI, MF);
  ArrayRef<MCOperandInfo> Ops = MCID.operands();
  if (!RC || Ops[OpNum].OperandType == MCOI::OPERAND_REGISTER)
    return RC;
  if (RC == &RL78::RL78SPRegRegClass)
    return nullptr;
  bool SegmentPart = RC == &RL78::RL78RPRegsRegClass &&
                     OpNum + 1 < Ops.size() &&
                     Ops[OpNum + 1].OperandType != MCOI::OPERAND_REGISTER &&
                     Ops[OpNum + 1].RegClass == RL78::RL78RPRegsRegClassID;
  return SegmentPart ? nullptr : RC;
}

void RL78InstrInfo::copyPhysReg(MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I,
                                const DebugLoc &DL, MCRegister DestReg,
                                MCRegister SrcReg, bool KillSrc) const {
  markUndefinedReadsAfter(MBB, I, I, [&] {
    copyPhysRegImpl(MBB, I, DL, DestReg, SrcReg, KillSrc);
  });
}

void RL78InstrInfo::copyPhysRegImpl(MachineBasicBlock &MBB,
                                    MachineBasicBlock::iterator I,
                                    const DebugLoc &DL, MCRegister DestReg,
                                    MCRegister SrcReg, bool KillSrc) const {
  MachineFunction &MF = *MBB.getParent();
  auto Live = [&](MCRegister Reg) { return isPhysRegLive(MBB, I, Reg); };

  // 8-bit copies.
  if (isByteReg(DestReg) && isByteReg(SrcReg)) {
    if (DestReg == RL78::R1) {
      buildLoadA(MBB, I, DL, *this, SrcReg, KillSrc);
      return;
    }
    if (!isBank0Reg(SrcReg) && RL78::RL78Bank0LoRegClass.contains(DestReg)) {
      BuildMI(MBB, I, DL, get(RL78::MOV_rlo_saddr), DestReg)
          .addReg(SrcReg, getKillRegState(KillSrc));
      return;
    }
    if (SrcReg == RL78::R1) {
      unsigned Opc = isBank0Reg(DestReg) ? RL78::MOV_r_A : RL78::MOV_saddr_A;
      BuildMI(MBB, I, DL, get(Opc), DestReg)
          .addReg(RL78::R1, getKillRegState(KillSrc));
      return;
    }
    // Through A. PUSH AX/POP AX is a byte shorter than the exchanges, but
    // POP AX would overwrite a result in X.
    if (MF.getFunction().hasMinSize() && DestReg != RL78::R0) {
      // The push saves AX; X, a source, is read after it.
      bool SrcIsX = SrcReg == RL78::R0;
      BuildMI(MBB, I, DL, get(RL78::PUSH_rp))
          .addReg(RL78::RP0, getKillRegState(!SrcIsX) |
                                 getUndefRegState(!SrcIsX && !Live(RL78::RP0)));
      buildLoadA(MBB, I, DL, *this, SrcReg, KillSrc);
      buildStoreA(MBB, I, DL, *this, DestReg);
      BuildMI(MBB, I, DL, get(RL78::POP_rp), RL78::RP0);
      return;
    }
    buildXCH(MBB, I, DL, *this, DestReg, !Live(RL78::R1), /*RegUndef=*/true);
    buildLoadA(MBB, I, DL, *this, SrcReg, KillSrc);
    buildXCH(MBB, I, DL, *this, DestReg, false, false);
    return;
  }

  // 16-bit copies.
  if (isPairReg(DestReg) && isPairReg(SrcReg)) {
    if (DestReg == RL78::RP0) {
      unsigned Opc =
          isBank0Reg(SrcReg) ? RL78::MOVW_AX_rp : RL78::MOVW_AX_saddrp;
      BuildMI(MBB, I, DL, get(Opc), RL78::RP0)
          .addReg(SrcReg, getKillRegState(KillSrc));
      return;
    }
    if (SrcReg == RL78::RP0) {
      unsigned Opc =
          isBank0Reg(DestReg) ? RL78::MOVW_rp_AX : RL78::MOVW_saddrp_AX;
      BuildMI(MBB, I, DL, get(Opc), DestReg)
          .addReg(RL78::RP0, getKillRegState(KillSrc));
      return;
    }
    if (isBank0Reg(DestReg)) {
      // Between two pairs of bank 0 this reaches the source through its
      // bank 0 short direct address; code that may run in another bank has
      // it rewritten once liveness is final (RL78BankIndependentRegisters).
      BuildMI(MBB, I, DL, get(RL78::MOVW_rp_saddrp), DestReg)
          .addReg(SrcReg, getKillRegState(KillSrc));
      return;
    }
    BuildMI(MBB, I, DL, get(RL78::PUSH_rp))
        .addReg(RL78::RP0, RegState::Kill | getUndefRegState(!Live(RL78::RP0)));
    unsigned Opc = isBank0Reg(SrcReg) ? RL78::MOVW_AX_rp : RL78::MOVW_AX_saddrp;
    BuildMI(MBB, I, DL, get(Opc), RL78::RP0)
        .addReg(SrcReg, getKillRegState(KillSrc));
    BuildMI(MBB, I, DL, get(RL78::MOVW_saddrp_AX), DestReg)
        .addReg(RL78::RP0, RegState::Kill);
    BuildMI(MBB, I, DL, get(RL78::POP_rp), RL78::RP0);
    return;
  }

  // Stack pointer copies.
  if (SrcReg == RL78::SPreg && isPairReg(DestReg)) {
    if (isBank0Reg(DestReg)) {
      BuildMI(MBB, I, DL, get(RL78::MOVW_rp_sp), DestReg).addReg(RL78::SPreg);
      return;
    }
    bool AXUndef = !Live(RL78::RP0);
    buildSwapAXWithPair(MBB, I, DL, *this, DestReg, AXUndef, true);
    BuildMI(MBB, I, DL, get(RL78::MOVW_rp_sp), RL78::RP0).addReg(RL78::SPreg);
    buildSwapAXWithPair(MBB, I, DL, *this, DestReg, false, AXUndef);
    return;
  }
  if (DestReg == RL78::SPreg && isPairReg(SrcReg)) {
    if (SrcReg == RL78::RP0) {
      BuildMI(MBB, I, DL, get(RL78::MOVW_sp_rp), RL78::SPreg)
          .addReg(RL78::RP0, getKillRegState(KillSrc));
      return;
    }
    bool AXUndef = !Live(RL78::RP0);
    if (isBank0Reg(SrcReg)) {
      buildXCHW(MBB, I, DL, *this, SrcReg, AXUndef, false);
      BuildMI(MBB, I, DL, get(RL78::MOVW_sp_rp), RL78::SPreg).addReg(RL78::RP0);
      buildXCHW(MBB, I, DL, *this, SrcReg, false, AXUndef);
      return;
    }
    buildSwapAXWithPair(MBB, I, DL, *this, SrcReg, AXUndef, false);
    BuildMI(MBB, I, DL, get(RL78::MOVW_sp_rp), RL78::SPreg).addReg(RL78::RP0);
    buildSwapAXWithPair(MBB, I, DL, *this, SrcReg, false, AXUndef);
    return;
  }

  // The carry flag: bit 0 of a byte register.
  if (SrcReg == RL78::CCreg && isByteReg(DestReg)) {
    MachineInstr *MI = BuildMI(MBB, I, DL, get(RL78::MOV1_r_cy), DestReg)
                           .addReg(DestReg, RegState::Undef)
                           .addImm(0);
    if (MachineOperand *CC = MI->findRegisterUseOperand(RL78::CCreg))
      CC->setIsKill(KillSrc);
    return;
  }
  if (DestReg == RL78::CCreg && isByteReg(SrcReg)) {
    BuildMI(MBB, I, DL, get(RL78::MOV1_cy_r))
        .addReg(SrcReg, getKillRegState(KillSrc))
        .addImm(0);
    return;
  }

  // The segment registers, through A.
  bool DestIsSeg = DestReg == RL78::ES || DestReg == RL78::CS;
  bool SrcIsSeg = SrcReg == RL78::ES || SrcReg == RL78::CS;
  if (DestIsSeg && isByteReg(SrcReg)) {
    unsigned Opc = DestReg == RL78::ES ? RL78::MOV_es_A : RL78::MOV_cs_A;
    if (SrcReg == RL78::R1) {
      BuildMI(MBB, I, DL, get(Opc), DestReg)
          .addReg(RL78::R1, getKillRegState(KillSrc));
      return;
    }
    buildXCH(MBB, I, DL, *this, SrcReg, !Live(RL78::R1), false);
    BuildMI(MBB, I, DL, get(Opc), DestReg).addReg(RL78::R1);
    buildXCH(MBB, I, DL, *this, SrcReg, false, false);
    return;
  }
  if (SrcIsSeg && isByteReg(DestReg)) {
    unsigned Opc = SrcReg == RL78::ES ? RL78::MOV_A_es : RL78::MOV_A_cs;
    if (DestReg == RL78::R1) {
      BuildMI(MBB, I, DL, get(Opc), RL78::R1).addReg(SrcReg);
      return;
    }
    buildXCH(MBB, I, DL, *this, DestReg, !Live(RL78::R1), true);
    BuildMI(MBB, I, DL, get(Opc), RL78::R1).addReg(SrcReg);
    buildXCH(MBB, I, DL, *this, DestReg, false, false);
    return;
  }

  report_fatal_error(Twine("RL78 cannot copy register ") + RI.getName(SrcReg) +
                     " to " + RI.getName(DestReg));
}

//===----------------------------------------------------------------------===//
// Spills and reloads
//===----------------------------------------------------------------------===//

static MachineMemOperand *getFrameMemOperand(MachineBasicBlock &MBB, int FI,
                                             MachineMemOperand::Flags Flags) {
  MachineFunction &MF = *MBB.getParent();
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  return MF.getMachineMemOperand(MachinePointerInfo::getFixedStack(MF, FI),
                                 Flags, MFI.getObjectSize(FI),
                                 MFI.getObjectAlign(FI));
}

/// Only general registers have load and store forms; the carry flag and the
/// special registers cannot go to the stack.
static void checkSpillClass(const TargetRegisterClass *RC,
                            const TargetRegisterInfo *TRI) {
  if (!RL78::RL78RegRegClass.hasSubClassEq(RC) &&
      !RL78::RL78RPRegsRegClass.hasSubClassEq(RC))
    report_fatal_error(Twine("RL78 cannot spill a register of class ") +
                       TRI->getRegClassName(RC));
}

void RL78InstrInfo::storeRegToStackSlot(
    MachineBasicBlock &MBB, MachineBasicBlock::iterator I, Register SrcReg,
    bool IsKill, int FrameIndex, const TargetRegisterClass *RC,
    const TargetRegisterInfo *TRI, Register VReg) const {
  checkSpillClass(RC, TRI);
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  unsigned Opc = TRI->getSpillSize(*RC) == 1 ? RL78::STORE8_stack_slot_r
                                             : RL78::STORE16_stack_slot_rp;
  BuildMI(MBB, I, DL, get(Opc))
      .addFrameIndex(FrameIndex)
      .addImm(0)
      .addReg(SrcReg, getKillRegState(IsKill))
      .addMemOperand(
          getFrameMemOperand(MBB, FrameIndex, MachineMemOperand::MOStore));
}

void RL78InstrInfo::loadRegFromStackSlot(MachineBasicBlock &MBB,
                                         MachineBasicBlock::iterator I,
                                         Register DestReg, int FrameIndex,
                                         const TargetRegisterClass *RC,
                                         const TargetRegisterInfo *TRI,
                                         Register VReg) const {
  checkSpillClass(RC, TRI);
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  unsigned Opc = TRI->getSpillSize(*RC) == 1 ? RL78::LOAD8_r_stack_slot
                                             : RL78::LOAD16_rp_stack_slot;
  BuildMI(MBB, I, DL, get(Opc), DestReg)
      .addFrameIndex(FrameIndex)
      .addImm(0)
      .addMemOperand(
          getFrameMemOperand(MBB, FrameIndex, MachineMemOperand::MOLoad));
}

/// A copy of a byte into one half of a spilled pair whose other half it
/// leaves undefined (a byte argument joined with the low byte of a widened
/// value) stores the byte straight into its half of the slot, and a copy of
/// one half of a spilled pair into a byte register loads that half. Spilled
/// or reloaded as a pair, the copy would first need a pair of its own, and
/// around a call or at the entry of a function every pair may hold an
/// argument.
MachineInstr *RL78InstrInfo::foldMemoryOperandImpl(
    MachineFunction &MF, MachineInstr &MI, ArrayRef<unsigned> Ops,
    MachineBasicBlock::iterator InsertPt, int FrameIndex, LiveIntervals *LIS,
    VirtRegMap *VRM) const {
  if (!MI.isCopy() || Ops.size() != 1)
    return nullptr;
  const MachineOperand &Pair = MI.getOperand(Ops[0]);
  const MachineOperand &Byte = MI.getOperand(1 - Ops[0]);
  unsigned SubReg = Pair.getSubReg();
  if ((SubReg != RL78::sub_lo && SubReg != RL78::sub_hi) || Byte.getSubReg() ||
      (Pair.isDef() && !Pair.isUndef()))
    return nullptr;
  Register ByteReg = Byte.getReg();
  if (ByteReg.isPhysical() ? !RL78::RL78RegRegClass.contains(ByteReg)
                           : !RL78::RL78RegRegClass.hasSubClassEq(
                                 MF.getRegInfo().getRegClass(ByteReg)))
    return nullptr;
  unsigned Offset = SubReg == RL78::sub_hi ? 1 : 0;
  MachineBasicBlock &MBB = *InsertPt->getParent();
  if (Pair.isDef())
    return BuildMI(MBB, InsertPt, MI.getDebugLoc(),
                   get(RL78::STORE8_stack_slot_r))
        .addFrameIndex(FrameIndex)
        .addImm(Offset)
        .addReg(ByteReg, getKillRegState(Byte.isKill()) |
                             getUndefRegState(Byte.isUndef()));
  return BuildMI(MBB, InsertPt, MI.getDebugLoc(), get(RL78::LOAD8_r_stack_slot))
      .addReg(ByteReg, RegState::Define | getDeadRegState(Byte.isDead()))
      .addFrameIndex(FrameIndex)
      .addImm(Offset);
}

unsigned RL78InstrInfo::isLoadFromStackSlot(const MachineInstr &MI,
                                            int &FrameIndex) const {
  unsigned Opc = MI.getOpcode();
  if (Opc != RL78::LOAD8_r_stack_slot && Opc != RL78::LOAD16_rp_stack_slot)
    return 0;
  if (!MI.getOperand(1).isFI() || !MI.getOperand(2).isImm() ||
      MI.getOperand(2).getImm() != 0)
    return 0;
  FrameIndex = MI.getOperand(1).getIndex();
  return MI.getOperand(0).getReg();
}

unsigned RL78InstrInfo::isStoreToStackSlot(const MachineInstr &MI,
                                           int &FrameIndex) const {
  unsigned Opc = MI.getOpcode();
  if (Opc != RL78::STORE8_stack_slot_r && Opc != RL78::STORE16_stack_slot_rp)
    return 0;
  if (!MI.getOperand(0).isFI() || !MI.getOperand(1).isImm() ||
      MI.getOperand(1).getImm() != 0)
    return 0;
  FrameIndex = MI.getOperand(0).getIndex();
  return MI.getOperand(2).getReg();
}

//===----------------------------------------------------------------------===//
// Branches
//===----------------------------------------------------------------------===//

static bool isCondBranch(unsigned Opc) {
  return Opc == RL78::BRCC || Opc == RL78::BTBF || Opc == RL78::BTBF_mem;
}

static bool isAnalyzableBranch(unsigned Opc) {
  return Opc == RL78::BR || isCondBranch(Opc) || Opc == RL78::BR_AX;
}

/// The condition vector of a conditional branch: the condition code, and
/// for the bit tests the opcode, the tested register or pointer and the bit.
static void parseCondBranch(MachineInstr &MI, MachineBasicBlock *&Target,
                            SmallVectorImpl<MachineOperand> &Cond) {
  Target = MI.getOperand(0).getMBB();
  Cond.push_back(MachineOperand::CreateImm(MI.getOperand(1).getImm()));
  if (MI.getNumExplicitOperands() >= 4) {
    Cond.push_back(MachineOperand::CreateImm(MI.getOpcode()));
    Cond.push_back(MI.getOperand(2));
    Cond.push_back(MI.getOperand(3));
  }
}

/// The previous non-debug instruction before \p I, or MBB.end().
static MachineBasicBlock::iterator
getPrevNonDebug(MachineBasicBlock &MBB, MachineBasicBlock::iterator I) {
  while (I != MBB.begin()) {
    --I;
    if (!I->isDebugInstr())
      return I;
  }
  return MBB.end();
}

bool RL78InstrInfo::analyzeBranch(MachineBasicBlock &MBB,
                                  MachineBasicBlock *&TBB,
                                  MachineBasicBlock *&FBB,
                                  SmallVectorImpl<MachineOperand> &Cond,
                                  bool AllowModify) const {
  MachineBasicBlock::iterator LastI = MBB.getLastNonDebugInstr();
  if (LastI == MBB.end() || !isUnpredicatedTerminator(*LastI))
    return false;

  MachineBasicBlock::iterator PrevI = getPrevNonDebug(MBB, LastI);
  while (true) {
    unsigned LastOpc = LastI->getOpcode();
    // A single branch at the end of the block.
    if (PrevI == MBB.end() || !PrevI->isBranch()) {
      if (isCondBranch(LastOpc)) {
        parseCondBranch(*LastI, TBB, Cond);
        return false;
      }
      if (LastOpc == RL78::BR) {
        TBB = LastI->getOperand(0).getMBB();
        return false;
      }
      return true;
    }
    // Two unconditional branches: the second is never reached.
    if (AllowModify && LastOpc == RL78::BR && PrevI->getOpcode() == RL78::BR) {
      LastI->eraseFromParent();
      LastI = PrevI;
      PrevI = getPrevNonDebug(MBB, LastI);
      continue;
    }
    break;
  }

  // More than two terminators.
  MachineBasicBlock::iterator ThirdI = getPrevNonDebug(MBB, PrevI);
  if (ThirdI != MBB.end() && isUnpredicatedTerminator(*ThirdI))
    return true;

  unsigned LastOpc = LastI->getOpcode();
  unsigned PrevOpc = PrevI->getOpcode();
  if (isCondBranch(PrevOpc)) {
    if (LastOpc != RL78::BR)
      return true;
    parseCondBranch(*PrevI, TBB, Cond);
    FBB = LastI->getOperand(0).getMBB();
    return false;
  }
  if (PrevOpc == RL78::BR && LastOpc == RL78::BR) {
    TBB = PrevI->getOperand(0).getMBB();
    return false;
  }
  if (PrevOpc == RL78::BR_AX && LastOpc == RL78::BR) {
    if (AllowModify)
      LastI->eraseFromParent();
    return true;
  }
  return true;
}

unsigned RL78InstrInfo::insertBranch(
    MachineBasicBlock &MBB, MachineBasicBlock *TBB, MachineBasicBlock *FBB,
    ArrayRef<MachineOperand> Cond, const DebugLoc &DL, int *BytesAdded) const {
  assert(TBB && "insertBranch must not be told to insert a fallthrough");
  // The branches are pseudo instructions of size 0 until branch expansion.
  if (BytesAdded)
    *BytesAdded = 0;

  if (Cond.empty()) {
    BuildMI(&MBB, DL, get(RL78::BR)).addMBB(TBB);
    return 1;
  }
  if (Cond.size() == 1) {
    BuildMI(&MBB, DL, get(RL78::BRCC)).addMBB(TBB).addImm(Cond[0].getImm());
  } else {
    MachineOperand Tested = Cond[2];
    if (Tested.isReg())
      Tested.setIsKill(false);
    BuildMI(&MBB, DL, get(Cond[1].getImm()))
        .addMBB(TBB)
        .addImm(Cond[0].getImm())
        .add(Tested)
        .add(Cond[3]);
  }
  if (!FBB)
    return 1;
  BuildMI(&MBB, DL, get(RL78::BR)).addMBB(FBB);
  return 2;
}

unsigned RL78InstrInfo::removeBranch(MachineBasicBlock &MBB,
                                     int *BytesRemoved) const {
  if (BytesRemoved)
    *BytesRemoved = 0;
  unsigned Count = 0;
  MachineBasicBlock::iterator I = MBB.end();
  while (I != MBB.begin()) {
    --I;
    if (I->isDebugInstr())
      continue;
    if (!isAnalyzableBranch(I->getOpcode()))
      break;
    if (BytesRemoved)
      *BytesRemoved += getInstSizeInBytes(*I);
    I->eraseFromParent();
    I = MBB.end();
    ++Count;
  }
  return Count;
}

bool RL78InstrInfo::reverseBranchCondition(
    SmallVectorImpl<MachineOperand> &Cond) const {
  if (Cond.empty())
    return true;
  // c/nc, z/nz and h/nh are the pairs 0/1, 2/3 and 4/5; a bit test branches
  // on set with 2 and on clear with 3.
  Cond[0].setImm(Cond[0].getImm() ^ 1);
  return false;
}

//===----------------------------------------------------------------------===//
// Sizes and costs
//===----------------------------------------------------------------------===//

unsigned RL78InstrInfo::getInstSizeInBytes(const MachineInstr &MI) const {
  if (MI.isInlineAsm()) {
    const MachineFunction &MF = *MI.getParent()->getParent();
    return getInlineAsmLength(MI.getOperand(0).getSymbolName(),
                              *MF.getTarget().getMCAsmInfo());
  }
  return MI.getDesc().getSize();
}

bool RL78InstrInfo::isAsCheapAsAMove(const MachineInstr &MI) const {
  // The register coalescer rematerialises what is as cheap as a move at the
  // copies of its value, also into the register pair that holds a copied
  // byte: the pair's other byte, still live from an earlier copy, would be
  // overwritten. Word constants are rematerialised by the register
  // allocator only, which assigns whole pairs.
  if (MI.getOpcode() == RL78::MOVW_rp_imm)
    return false;
  return MI.getMF()->getFunction().hasOptSize();
}

std::pair<unsigned, unsigned>
RL78InstrInfo::decomposeMachineOperandsTargetFlags(unsigned TF) const {
  return std::make_pair(TF, 0u);
}

ArrayRef<std::pair<unsigned, const char *>>
RL78InstrInfo::getSerializableDirectMachineOperandTargetFlags() const {
  static const std::pair<unsigned, const char *> TargetFlags[] = {
      {RL78II::MO_LOW8, "rl78_low8"},
      {RL78II::MO_LOW16, "rl78_low16"},
      {RL78II::MO_HI16, "rl78_hi16"}};
  return ArrayRef(TargetFlags);
}

//===----------------------------------------------------------------------===//
// Machine outliner
//===----------------------------------------------------------------------===//

namespace {
/// How an outlined function is reached: by a call that returns to the
/// candidate's place, or by a jump when the sequence ends the function.
enum OutlinedCallKind : unsigned { OutlinedCall = 0, OutlinedTailJump = 1 };
} // namespace

/// The outliner gives the call of an outlined function an implicit use of
/// every register the sequence reads before writing it, matching registers by
/// number. A pair read after its bytes were written one by one within the
/// sequence (or a byte read after its pair was written) would become a use of
/// a register the call site never defined; such sequences stay in place.
static bool readsPartlyWrittenRegister(outliner::Candidate &C,
                                       const TargetRegisterInfo &TRI) {
  SmallSet<Register, 8> Written;
  LiveRegUnits WrittenUnits(TRI);
  for (auto I = C.front(), E = std::next(C.back()); I != E; ++I) {
    for (const MachineOperand &MO : I->operands()) {
      if (!MO.isReg() || !MO.getReg() || !MO.readsReg() ||
          Written.count(MO.getReg()))
        continue;
      if (!WrittenUnits.available(MO.getReg()))
        return true;
    }
    for (const MachineOperand &MO : I->operands()) {
      if (MO.isReg() && MO.isDef() && MO.getReg()) {
        Written.insert(MO.getReg());
        WrittenUnits.addReg(MO.getReg());
      }
    }
  }
  return false;
}

static bool isFarCode(const MachineFunction &MF) {
  return MF.getSubtarget<RL78Subtarget>().isFarCode();
}

outliner::OutlinedFunction RL78InstrInfo::getOutliningCandidateInfo(
    std::vector<outliner::Candidate> &RepeatedSequenceLocs) const {
  // The outlined function lies with its first candidate's code, near or far
  // (it takes that function's features), and the others must reach it
  // with calls of the same kind.
  bool Far = isFarCode(*RepeatedSequenceLocs[0].getMF());
  llvm::erase_if(RepeatedSequenceLocs, [Far](outliner::Candidate &C) {
    return isFarCode(*C.getMF()) != Far;
  });
  if (RepeatedSequenceLocs.size() < 2)
    return outliner::OutlinedFunction();
  outliner::Candidate &First = RepeatedSequenceLocs[0];
  if (readsPartlyWrittenRegister(First, getRegisterInfo()))
    return outliner::OutlinedFunction();
  unsigned SequenceSize = 0;
  for (auto I = First.front(), E = std::next(First.back()); I != E; ++I)
    SequenceSize += getInstSizeInBytes(*I);

  if (First.back()->isTerminator()) {
    for (outliner::Candidate &C : RepeatedSequenceLocs)
      C.setCallInfo(OutlinedTailJump,
                    get(Far ? RL78::BR_addr20 : RL78::BR_abs16).getSize());
    return outliner::OutlinedFunction(RepeatedSequenceLocs, SequenceSize,
                                      /*FrameOverhead=*/0, OutlinedTailJump);
  }
  for (outliner::Candidate &C : RepeatedSequenceLocs)
    C.setCallInfo(OutlinedCall,
                  get(Far ? RL78::CALL_addr20 : RL78::CALL_addr16).getSize());
  // The RET that ends the outlined function.
  return outliner::OutlinedFunction(RepeatedSequenceLocs, SequenceSize,
                                    /*FrameOverhead=*/1, OutlinedCall);
}

outliner::InstrType
RL78InstrInfo::getOutliningType(MachineBasicBlock::iterator &MIT,
                                unsigned Flags) const {
  MachineInstr &MI = *MIT;
  if (MI.isDebugInstr() || MI.isKill())
    return outliner::InstrType::Invisible;
  if (isTailCall(MI))
    return outliner::InstrType::Legal;
  if (MI.isTerminator() || MI.isReturn())
    return MI.getParent()->succ_empty() ? outliner::InstrType::Legal
                                        : outliner::InstrType::Illegal;
  if (MI.isCFIInstruction() || MI.isEHLabel() || MI.isGCLabel() ||
      MI.isAnnotationLabel())
    return outliner::InstrType::Illegal;
  // The call of the outlined function moves the stack pointer.
  for (const MachineOperand &MO : MI.operands()) {
    if ((MO.isReg() && MO.getReg() == RL78::SPreg) || MO.isFI() || MO.isCPI() ||
        MO.isTargetIndex() || MO.isJTI() || MO.isCFIIndex())
      return outliner::InstrType::Illegal;
  }
  return outliner::InstrType::Legal;
}

void RL78InstrInfo::buildOutlinedFrame(
    MachineBasicBlock &MBB, MachineFunction &MF,
    const outliner::OutlinedFunction &OF) const {
  if (OF.FrameConstructionID == OutlinedTailJump)
    return;
  BuildMI(&MBB, DebugLoc(), get(RL78::RET));
}

MachineBasicBlock::iterator RL78InstrInfo::insertOutlinedCall(
    Module &M, MachineBasicBlock &MBB, MachineBasicBlock::iterator &It,
    MachineFunction &MF, outliner::Candidate &C) const {
  bool Far = isFarCode(*MBB.getParent());
  unsigned Opc = C.CallConstructionID == OutlinedTailJump
                     ? (Far ? RL78::BR_addr20 : RL78::BR_abs16)
                     : (Far ? RL78::CALL_addr20 : RL78::CALL_addr16);
  It = MBB.insert(It, BuildMI(MF, DebugLoc(), get(Opc))
                          .addGlobalAddress(M.getNamedValue(MF.getName()), 0));
  return It;
}

bool RL78InstrInfo::isFunctionSafeToOutlineFrom(
    MachineFunction &MF, bool OutlineFromLinkOnceODRs) const {
  return OutlineFromLinkOnceODRs || !MF.getFunction().hasLinkOnceODRLinkage();
}

bool RL78InstrInfo::shouldOutlineFromFunctionByDefault(
    MachineFunction &MF) const {
  return MF.getFunction().hasOptSize();
}

static cl::opt<bool> OutlineLoopBodies(
    "rl78-outline-loop-bodies", cl::Hidden, cl::init(false),
    cl::desc("Outline from loop bodies in functions optimised for size but "
             "not minimum size"));

/// Whether \p MBB lies on a cycle of its function's control flow.
static bool isInCycle(const MachineBasicBlock &MBB) {
  SmallPtrSet<const MachineBasicBlock *, 32> Visited;
  SmallVector<const MachineBasicBlock *, 32> Worklist(MBB.successors());
  while (!Worklist.empty()) {
    const MachineBasicBlock *B = Worklist.pop_back_val();
    if (B == &MBB)
      return true;
    if (Visited.insert(B).second)
      append_range(Worklist, B->successors());
  }
  return false;
}

bool RL78InstrInfo::isMBBSafeToOutlineFrom(MachineBasicBlock &MBB,
                                           unsigned &Flags) const {
  // A call and a return in every iteration of a loop cost more clocks than
  // its few bytes are worth at -Os: loop bodies are outlined only when the
  // size is all that matters.
  if (!OutlineLoopBodies && !MBB.getParent()->getFunction().hasMinSize() &&
      isInCycle(MBB))
    return false;
  return TargetInstrInfo::isMBBSafeToOutlineFrom(MBB, Flags);
}
