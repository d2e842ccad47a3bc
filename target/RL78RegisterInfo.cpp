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
#include "RL78Subtarget.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/MachineFunction.h"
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

bool RL78RegisterInfo::eliminateFrameIndex(MachineBasicBlock::iterator II,
                                           int SPAdj, unsigned FIOperandNum,
                                           RegScavenger *RS) const {
  report_fatal_error("RL78 frame index elimination is not available yet");
}

Register RL78RegisterInfo::getFrameRegister(const MachineFunction &MF) const {
  return MF.getSubtarget().getFrameLowering()->hasFP(MF) ? RL78::RP6
                                                         : RL78::SPreg;
}
