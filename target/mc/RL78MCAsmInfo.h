//===-- RL78MCAsmInfo.h - RL78 asm properties -------------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the declaration of the RL78ELFMCAsmInfo class.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCASMINFO_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCASMINFO_H

#include "llvm/MC/MCAsmInfoELF.h"

namespace llvm {
class Triple;

class RL78ELFMCAsmInfo : public MCAsmInfoELF {
  void anchor() override;

public:
  explicit RL78ELFMCAsmInfo(const Triple &TT);
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCASMINFO_H
