//===-- RL78RegisterInfo.cpp - RL78 Register Information ------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the RL78 implementation of the TargetRegisterInfo class.
//
//===----------------------------------------------------------------------===//

#include "RL78RegisterInfo.h"
#include "RL78.h"
#include "RL78InstrInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/Support/ErrorHandling.h"

using namespace llvm;

#define GET_REGINFO_TARGET_DESC
#include "RL78GenRegisterInfo.inc"

RL78RegisterInfo::RL78RegisterInfo() : RL78GenRegisterInfo(RL78::PCreg) {}

const MCPhysReg *
RL78RegisterInfo::getCalleeSavedRegs(const MachineFunction *MF) const {
  return CSR_SaveList;
}

const uint32_t *
RL78RegisterInfo::getCallPreservedMask(const MachineFunction &MF,
                                       CallingConv::ID CC) const {
  return CSR_RegMask;
}

BitVector RL78RegisterInfo::getReservedRegs(const MachineFunction &MF) const {
  BitVector Reserved(getNumRegs());
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();

  Reserved.set(RL78::ES);
  Reserved.set(RL78::SPreg);

  // HL is the frame pointer.
  if (STI.getFrameLowering()->hasFP(MF)) {
    Reserved.set(RL78::R6);
    Reserved.set(RL78::R7);
    Reserved.set(RL78::RP6);
  }

  // Banks 1 to 3 are left to interrupt handlers unless asked for; the S1 core
  // never allocates them.
  if (STI.isRL78S1() || !STI.useAllRegisterBanks()) {
    for (MCPhysReg Reg = RL78::R8; Reg <= RL78::R31; ++Reg)
      Reserved.set(Reg);
    for (MCPhysReg Reg = RL78::RP8; Reg <= RL78::RP30; ++Reg)
      Reserved.set(Reg);
  }
  return Reserved;
}

const TargetRegisterClass *
RL78RegisterInfo::getPointerRegClass(const MachineFunction &MF,
                                     unsigned Kind) const {
  return &RL78::RL78RPRegsRegClass;
}

/// Any byte register copies to any other, and any pair to any other pair,
/// so a register left with copies alone (a piece the allocator split off or
/// a copy that joining made redundant) may take any register of its width:
/// the copy of a byte argument at the entry, joined with the load of a short
/// direct byte into A, X, C or B, needs none of those while the arguments
/// occupy them. Classes of one or two registers are kept: the inserters give
/// them to the values that their instructions read (the value of a shift
/// loop in AX), which copies alone would move out of them.
const TargetRegisterClass *
RL78RegisterInfo::getLargestLegalSuperClass(const TargetRegisterClass *RC,
                                            const MachineFunction &MF) const {
  if (RC->getNumRegs() <= 2)
    return RC;
  if (RL78::RL78RegRegClass.hasSubClassEq(RC))
    return &RL78::RL78RegRegClass;
  if (RL78::RL78RPRegsRegClass.hasSubClassEq(RC))
    return &RL78::RL78RPRegsRegClass;
  return RC;
}

/// Emits one access to the slot at FrameReg + Offset through word[BC], with
/// the value in A (8-bit) or AX (16-bit). \p Bias is the number of bytes
/// pushed by the caller since SP was last at the frame's bottom; with
/// \p SaveBC, BC is saved around the access.
static void buildWordBCAccess(MachineBasicBlock &MBB,
                              MachineBasicBlock::iterator II,
                              const DebugLoc &DL, const RL78InstrInfo &TII,
                              bool IsLoad, bool Is8Bit, Register FrameReg,
                              int64_t Offset, unsigned Bias, bool SaveBC,
                              bool KillValue) {
  bool SPBased = FrameReg == RL78::SPreg;
  int64_t Disp = Offset + (SPBased ? Bias : 0);
  if (SaveBC) {
    BuildMI(MBB, II, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP2, RegState::Kill | getUndefRegState(!TII.isPhysRegLive(
                                                MBB, II, RL78::RP2)));
    if (SPBased)
      Disp += 2;
  }
  TII.copyPhysReg(MBB, II, DL, RL78::RP2, FrameReg, false);

  Register Value = Is8Bit ? RL78::R1 : RL78::RP0;
  if (IsLoad) {
    BuildMI(MBB, II, DL,
            TII.get(Is8Bit ? RL78::LOAD8_r_ri : RL78::LOAD16_rp_rpi), Value)
        .addReg(RL78::RP2, RegState::Kill)
        .addImm(Disp);
  } else {
    BuildMI(MBB, II, DL,
            TII.get(Is8Bit ? RL78::STORE8_ri_r : RL78::STORE16_rpi_rp))
        .addReg(RL78::RP2, RegState::Kill)
        .addImm(Disp)
        .addReg(Value, getKillRegState(KillValue));
  }
  if (SaveBC)
    BuildMI(MBB, II, DL, TII.get(RL78::POP_rp), RL78::RP2);
}

/// Expands a load or store of a stack slot out of reach of [SP+byte] and
/// [HL+byte] into an access through word[BC], moving the value through A or
/// AX and saving every register that the sequence borrows.
static void build16bitAccess(MachineBasicBlock &MBB, MachineInstr &MI,
                             const RL78InstrInfo &TII, Register FrameReg,
                             int64_t Offset) {
  MachineBasicBlock::iterator II = MI.getIterator();
  const DebugLoc &DL = MI.getDebugLoc();
  unsigned Opc = MI.getOpcode();
  bool IsLoad =
      Opc == RL78::LOAD8_r_stack_slot || Opc == RL78::LOAD16_rp_stack_slot;
  bool Is8Bit =
      Opc == RL78::LOAD8_r_stack_slot || Opc == RL78::STORE8_stack_slot_r;
  const MachineOperand &ValueOp = MI.getOperand(IsLoad ? 0 : 2);
  Register R = ValueOp.getReg();
  bool KillR = !IsLoad && ValueOp.isKill();
  bool AXLive = TII.isPhysRegLive(MBB, II, RL78::RP0);

  // A stored X is still read from AX after the push.
  auto PushAX = [&]() {
    BuildMI(MBB, II, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP0, getUndefRegState(!AXLive));
  };
  auto PopAX = [&]() {
    BuildMI(MBB, II, DL, TII.get(RL78::POP_rp), RL78::RP0);
  };
  auto XCHW = [&](Register Pair, bool AXUndef, bool PairUndef) {
    BuildMI(MBB, II, DL, TII.get(RL78::XCHW_AX_rp))
        .addReg(RL78::RP0, RegState::Define)
        .addReg(Pair, RegState::Define)
        .addReg(RL78::RP0, RegState::Kill | getUndefRegState(AXUndef))
        .addReg(Pair, RegState::Kill | getUndefRegState(PairUndef));
  };

  if (R == RL78::R1 || R == RL78::RP0) {
    buildWordBCAccess(MBB, II, DL, TII, IsLoad, Is8Bit, FrameReg, Offset, 0,
                      true, KillR);
  } else if (!Is8Bit &&
             (R == RL78::RP4 || (R == RL78::RP6 && FrameReg == RL78::SPreg))) {
    // The value travels through AX; the second exchange restores AX.
    XCHW(R, !AXLive, IsLoad);
    buildWordBCAccess(MBB, II, DL, TII, IsLoad, Is8Bit, FrameReg, Offset, 0,
                      true, false);
    XCHW(R, false, false);
  } else if (!Is8Bit && R == RL78::RP2) {
    PushAX();
    if (!IsLoad)
      TII.copyPhysReg(MBB, II, DL, RL78::RP0, RL78::RP2, KillR);
    buildWordBCAccess(MBB, II, DL, TII, IsLoad, Is8Bit, FrameReg, Offset, 2,
                      false, false);
    TII.copyPhysReg(MBB, II, DL, RL78::RP2, RL78::RP0, true);
    PopAX();
  } else if (IsLoad && R == RL78::R0) {
    // POP AX would overwrite the loaded byte: keep A in X meanwhile and
    // exchange at the end.
    BuildMI(MBB, II, DL, TII.get(RL78::MOV_r_A), RL78::R0)
        .addReg(RL78::R1,
                getUndefRegState(!TII.isPhysRegLive(MBB, II, RL78::R1)));
    buildWordBCAccess(MBB, II, DL, TII, IsLoad, Is8Bit, FrameReg, Offset, 0,
                      true, false);
    BuildMI(MBB, II, DL, TII.get(RL78::XCH_A_r))
        .addReg(RL78::R1, RegState::Define)
        .addReg(RL78::R0, RegState::Define)
        .addReg(RL78::R1, RegState::Kill)
        .addReg(RL78::R0, RegState::Kill);
  } else {
    Register Value = Is8Bit ? RL78::R1 : RL78::RP0;
    PushAX();
    if (!IsLoad)
      TII.copyPhysReg(MBB, II, DL, Value, R, KillR);
    buildWordBCAccess(MBB, II, DL, TII, IsLoad, Is8Bit, FrameReg, Offset, 2,
                      true, !IsLoad);
    if (IsLoad)
      TII.copyPhysReg(MBB, II, DL, R, Value, true);
    PopAX();
  }
  MI.eraseFromParent();
}

/// AX, or another pair, = FrameReg + Offset: the address of a stack object.
static void buildFrameAddress(MachineBasicBlock &MBB, MachineInstr &MI,
                              const RL78InstrInfo &TII, Register FrameReg,
                              int64_t Offset) {
  MachineBasicBlock::iterator II = MI.getIterator();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Dest = MI.getOperand(0).getReg();
  // ADDW changes the flags; keep them when they are still to be read.
  bool CCLive = TII.isPhysRegLive(MBB, std::next(II), RL78::CCreg);

  auto ComputeInAX = [&](unsigned Bias) {
    if (FrameReg == RL78::RP6)
      BuildMI(MBB, II, DL, TII.get(RL78::MOVW_AX_saddrp), RL78::RP0)
          .addReg(RL78::RP6);
    else
      BuildMI(MBB, II, DL, TII.get(RL78::MOVW_rp_sp), RL78::RP0)
          .addReg(RL78::SPreg);
    int64_t Disp = Offset + (FrameReg == RL78::SPreg ? Bias : 0);
    if (Disp == 0)
      return;
    if (CCLive)
      BuildMI(MBB, II, DL, TII.get(RL78::PUSH_cc));
    MachineInstr *Add =
        BuildMI(MBB, II, DL, TII.get(RL78::ADDW_r_imm), RL78::RP0)
            .addReg(RL78::RP0, RegState::Kill)
            .addImm(Disp);
    if (MachineOperand *CC = Add->findRegisterDefOperand(RL78::CCreg))
      CC->setIsDead();
    if (CCLive)
      BuildMI(MBB, II, DL, TII.get(RL78::POP_cc));
  };

  if (Dest == RL78::RP0) {
    ComputeInAX(0);
  } else if (RL78::RL78RPBank0RegClass.contains(Dest)) {
    bool AXLive = TII.isPhysRegLive(MBB, II, RL78::RP0);
    auto XCHW = [&](bool AXUndef, bool DestUndef) {
      BuildMI(MBB, II, DL, TII.get(RL78::XCHW_AX_rp))
          .addReg(RL78::RP0, RegState::Define)
          .addReg(Dest, RegState::Define)
          .addReg(RL78::RP0, RegState::Kill | getUndefRegState(AXUndef))
          .addReg(Dest, RegState::Kill | getUndefRegState(DestUndef));
    };
    XCHW(!AXLive, true);
    ComputeInAX(0);
    XCHW(false, false);
  } else {
    BuildMI(MBB, II, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP0, RegState::Kill | getUndefRegState(!TII.isPhysRegLive(
                                                MBB, II, RL78::RP0)));
    ComputeInAX(2);
    BuildMI(MBB, II, DL, TII.get(RL78::MOVW_saddrp_AX), Dest)
        .addReg(RL78::RP0, RegState::Kill);
    BuildMI(MBB, II, DL, TII.get(RL78::POP_rp), RL78::RP0);
  }
  MI.eraseFromParent();
}

bool RL78RegisterInfo::eliminateFrameIndex(MachineBasicBlock::iterator II,
                                           int SPAdj, unsigned FIOperandNum,
                                           RegScavenger *RS) const {
  MachineBasicBlock &MBB = *II->getParent();
  const RL78InstrInfo &TII =
      *MBB.getParent()->getSubtarget<RL78Subtarget>().getInstrInfo();
  // The registers the access borrows are saved whether or not they hold
  // values.
  bool Removed = false;
  TII.markUndefinedReadsAfter(MBB, II, std::next(II), [&] {
    Removed = replaceFrameIndex(II, FIOperandNum);
  });
  return Removed;
}

bool RL78RegisterInfo::replaceFrameIndex(MachineBasicBlock::iterator II,
                                         unsigned FIOperandNum) const {
  MachineInstr &MI = *II;
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();
  const RL78InstrInfo &TII = *STI.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();

  int FI = MI.getOperand(FIOperandNum).getIndex();
  Register FrameReg;
  int64_t Offset = STI.getFrameLowering()
                       ->getFrameIndexReference(MF, FI, FrameReg)
                       .getFixed() +
                   MI.getOperand(FIOperandNum + 1).getImm();
  // [SP+byte] and [HL+byte] reach 0..255 bytes.
  bool Fits = Offset >= 0 && Offset <= 255;

  auto Rewrite = [&]() {
    MI.getOperand(FIOperandNum).ChangeToRegister(FrameReg, false);
    MI.getOperand(FIOperandNum + 1).ChangeToImmediate(Offset);
    return false;
  };

  switch (MI.getOpcode()) {
  case RL78::LOAD16_rp_stack_slot:
  case RL78::LOAD8_r_stack_slot:
  case RL78::STORE16_stack_slot_rp:
  case RL78::STORE8_stack_slot_r: {
    // A pair of banks 1-3, or the frame pointer, may later travel through
    // AX saved by PUSH AX, which moves the slot 2 bytes further from SP.
    bool IsLoad = MI.getOpcode() == RL78::LOAD16_rp_stack_slot ||
                  MI.getOpcode() == RL78::LOAD8_r_stack_slot;
    Register R = MI.getOperand(IsLoad ? 0 : 2).getReg();
    bool MayBePushed = RL78::RL78RPExceptBank0RegClass.contains(R) ||
                       (R == RL78::RP6 && FrameReg != RL78::RP6 &&
                        STI.getFrameLowering()->hasFP(MF));
    if (Fits && FrameReg == RL78::SPreg && MayBePushed && Offset + 2 > 255)
      Fits = false;
    if (Fits)
      return Rewrite();
    // Storing an undefined value may leave the slot as it is.
    if (!IsLoad && MI.getOperand(2).isUndef()) {
      MI.eraseFromParent();
      return true;
    }
    build16bitAccess(MBB, MI, TII, FrameReg, Offset);
    return true;
  }
  case RL78::STORE8_stack_slot_imm: {
    if (Fits)
      return Rewrite();
    BuildMI(MBB, II, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP2, RegState::Kill | getUndefRegState(!TII.isPhysRegLive(
                                                MBB, II, RL78::RP2)));
    TII.copyPhysReg(MBB, II, DL, RL78::RP2, FrameReg, false);
    int64_t Disp = Offset + (FrameReg == RL78::SPreg ? 2 : 0);
    BuildMI(MBB, II, DL, TII.get(RL78::STORE8_ri_imm))
        .addReg(RL78::RP2, RegState::Kill)
        .addImm(Disp)
        .add(MI.getOperand(2));
    BuildMI(MBB, II, DL, TII.get(RL78::POP_rp), RL78::RP2);
    MI.eraseFromParent();
    return true;
  }
  case RL78::MOVW_rp_stack_slot:
    buildFrameAddress(MBB, MI, TII, FrameReg, Offset);
    return true;
  default:
    report_fatal_error(Twine("RL78 cannot eliminate the frame index of ") +
                       TII.getName(MI.getOpcode()));
  }
}

/// Joining a copy gives the joined register the narrowest class of all its
/// operands. A class of one or two registers (AX; AX and BC) is the class of
/// an operand of one instruction; stretched over the whole joined range,
/// across the fixed uses of AX that operand placement puts around other
/// instructions, it can leave allocation without a register. Such copies
/// stay; the allocator usually makes them moves of nothing.
bool RL78RegisterInfo::shouldCoalesce(
    MachineInstr *MI, const TargetRegisterClass *SrcRC, unsigned SubReg,
    const TargetRegisterClass *DstRC, unsigned DstSubReg,
    const TargetRegisterClass *NewRC, LiveIntervals &LIS) const {
  return NewRC->getNumRegs() > 2 || (NewRC == SrcRC && NewRC == DstRC);
}

Register RL78RegisterInfo::getFrameRegister(const MachineFunction &MF) const {
  return MF.getSubtarget().getFrameLowering()->hasFP(MF) ? RL78::RP6
                                                         : RL78::SPreg;
}
