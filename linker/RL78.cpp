//===- RL78.cpp -----------------------------------------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The RL78 is a family of 8/16-bit microcontrollers with a 1 MiB address
// space. This target is chosen for ELF objects of machine EM_RL78. It does not
// apply any relocation yet: every relocation type is reported as unrecognized.
//
//===----------------------------------------------------------------------===//

#include "Symbols.h"
#include "Target.h"
#include "lld/Common/ErrorHandler.h"
#include "llvm/BinaryFormat/ELF.h"

using namespace llvm;
using namespace llvm::ELF;
using namespace lld;
using namespace lld::elf;

namespace {
class RL78 final : public TargetInfo {
public:
  RelExpr getRelExpr(RelType type, const Symbol &s,
                     const uint8_t *loc) const override;
  void relocate(uint8_t *loc, const Relocation &rel,
                uint64_t val) const override;
};
} // namespace

RelExpr RL78::getRelExpr(RelType type, const Symbol &s,
                         const uint8_t *loc) const {
  error(getErrorLocation(loc) + "unrecognized relocation " + toString(type));
  return R_NONE;
}

void RL78::relocate(uint8_t *loc, const Relocation &rel, uint64_t val) const {
  error(getErrorLocation(loc) + "unrecognized relocation " +
        toString(rel.type));
}

TargetInfo *elf::getRL78TargetInfo() {
  static RL78 target;
  return &target;
}
