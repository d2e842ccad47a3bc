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
#include "RL78Subtarget.h"
#include "llvm/CodeGen/MachineInstr.h"

using namespace llvm;

#define GET_INSTRINFO_CTOR_DTOR
#include "RL78GenInstrInfo.inc"

RL78InstrInfo::RL78InstrInfo(const RL78Subtarget &STI)
    : RL78GenInstrInfo(), RI(), Subtarget(STI) {}

unsigned RL78InstrInfo::getInstSizeInBytes(const MachineInstr &MI) const {
  return MI.getDesc().getSize();
}
