//===-- RL78MCObjectFileInfo.h - RL78 object file info ----------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file declares the RL78MCObjectFileInfo class.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCOBJECTFILEINFO_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCOBJECTFILEINFO_H

#include "llvm/MC/MCObjectFileInfo.h"

namespace llvm {

class RL78MCObjectFileInfo : public MCObjectFileInfo {
public:
  // RL78 instructions may start at any byte, so the code of one object
  // follows that of the previous one without padding.
  static constexpr unsigned TextSectionAlignment = 1;

  unsigned getTextSectionAlignment() const override {
    return TextSectionAlignment;
  }
};

} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCOBJECTFILEINFO_H
