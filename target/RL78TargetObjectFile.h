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

/// ELF object-file lowering for RL78: LLVM's ELF behaviour, except that the
/// sections of code and data are named after the address space of the
/// global (near or far) and the "saddr" and "use-const-naming" attributes of
/// global variables.
class RL78ELFTargetObjectFile : public TargetLoweringObjectFileELF {
public:
  void Initialize(MCContext &Ctx, const TargetMachine &TM) override;

  StringRef getSectionPrefixForGlobal(SectionKind Kind,
                                      const GlobalObject *GO) const override;

  unsigned getTextSectionAlignment() const override {
    return RL78MCObjectFileInfo::TextSectionAlignment;
  }
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78TARGETOBJECTFILE_H
