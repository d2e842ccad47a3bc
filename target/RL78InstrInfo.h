//===-- RL78InstrInfo.h - RL78 Instruction Information ----------*- C++ -*-===//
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

#ifndef LLVM_LIB_TARGET_RL78_RL78INSTRINFO_H
#define LLVM_LIB_TARGET_RL78_RL78INSTRINFO_H

#include "RL78RegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#define GET_INSTRINFO_HEADER
#include "RL78GenInstrInfo.inc"

namespace llvm {

class RL78Subtarget;

class RL78InstrInfo : public RL78GenInstrInfo {
  const RL78RegisterInfo RI;
  const RL78Subtarget &Subtarget;

public:
  explicit RL78InstrInfo(const RL78Subtarget &STI);

  /// The register info owned by this instruction info.
  const RL78RegisterInfo &getRegisterInfo() const { return RI; }
  const RL78Subtarget &getSubtarget() const { return Subtarget; }

  unsigned getInstSizeInBytes(const MachineInstr &MI) const override;
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78INSTRINFO_H
