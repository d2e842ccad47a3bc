//===-- RL78TargetObjectFile.h - RL78 Object Info ---------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78TARGETOBJECTFILE_H
#define LLVM_LIB_TARGET_RL78_RL78TARGETOBJECTFILE_H

#include "MCTargetDesc/RL78MCObjectFileInfo.h"
#include "llvm/CodeGen/TargetLoweringObjectFileImpl.h"

namespace llvm {

class RL78ELFTargetObjectFile : public TargetLoweringObjectFileELF {
public:
  void Initialize(MCContext &Ctx, const TargetMachine &TM) override;

  unsigned getTextSectionAlignment() const override {
    return RL78MCObjectFileInfo::TextSectionAlignment;
  }
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78TARGETOBJECTFILE_H
