//===-- RL78ELFObjectWriter.cpp - RL78 ELF Writer -------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78FixupKinds.h"
#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCELFObjectWriter.h"
#include "llvm/MC/MCFixup.h"
#include "llvm/MC/MCObjectWriter.h"
#include "llvm/MC/MCValue.h"

using namespace llvm;

namespace {
class RL78ELFObjectWriter : public MCELFObjectTargetWriter {
public:
  RL78ELFObjectWriter(bool Is64Bit, uint8_t OSABI)
      : MCELFObjectTargetWriter(Is64Bit, OSABI, ELF::EM_RL78,
                                /*HasRelocationAddend=*/true) {}

protected:
  unsigned getRelocType(MCContext &Ctx, const MCValue &Target,
                        const MCFixup &Fixup, bool IsPCRel) const override;

  bool needsRelocateWithSymbol(const MCSymbol &Sym,
                               unsigned Type) const override {
    return false;
  }
};
} // end anonymous namespace

unsigned RL78ELFObjectWriter::getRelocType(MCContext &Ctx,
                                           const MCValue &Target,
                                           const MCFixup &Fixup,
                                           bool IsPCRel) const {
  unsigned Kind = Fixup.getKind();
  if (IsPCRel) {
    switch (Kind) {
    // Branch displacements count from the end of the instruction, which is
    // the end of their field.
    case RL78::fixup_RL78_DIR8S_PCREL:
      return ELF::R_RL78_DIR8S_PCREL;
    case RL78::fixup_RL78_DIR16S_PCREL:
      return ELF::R_RL78_DIR16S_PCREL;
    // Other PC-relative values (sym - . in data or in an immediate) count
    // from the field itself.
    case FK_Data_1:
    case RL78::fixup_RL78_DIR8U:
      return ELF::R_RL78_PCREL8;
    case FK_Data_2:
    case RL78::fixup_RL78_DIR16U:
      return ELF::R_RL78_PCREL16;
    case FK_Data_4:
      return ELF::R_RL78_PCREL32;
    default:
      Ctx.reportError(Fixup.getLoc(),
                      "PC-relative value cannot be relocated in this field");
      return ELF::R_RL78_NOOP;
    }
  }

  switch (Kind) {
  case FK_Data_1:
    // A 16-bit relocation would overwrite the byte after the field.
    return ELF::R_RL78_DIR8U;
  case FK_Data_4:
    return ELF::R_RL78_DIR32U;
  case FK_Data_8:
    Ctx.reportError(Fixup.getLoc(), "8-byte data cannot be relocated");
    return ELF::R_RL78_NOOP;
  case RL78::fixup_RL78_DIR3U:
    return ELF::R_RL78_DIR3U;
  case RL78::fixup_RL78_DIR8U:
    return ELF::R_RL78_DIR8U;
  case RL78::fixup_RL78_DIR8U_SAD:
    return ELF::R_RL78_DIR8U_SAD;
  case RL78::fixup_RL78_DIR8UW_SAD:
    return ELF::R_RL78_DIR8UW_SAD;
  case RL78::fixup_RL78_DIR16U_RAM:
    return ELF::R_RL78_DIR16U_RAM;
  case RL78::fixup_RL78_DIR16UW_RAM:
    return ELF::R_RL78_DIR16UW_RAM;
  case RL78::fixup_RL78_DIR20U:
    return ELF::R_RL78_DIR20U;
  case RL78::fixup_RL78_DIR20U_16:
    return ELF::R_RL78_DIR20U_16;
  case RL78::fixup_RL78_DIR20UW_16:
    return ELF::R_RL78_DIR20UW_16;
  case RL78::fixup_RL78_DIR_CALLT:
    return ELF::R_RL78_DIR_CALLT;
  case RL78::fixup_RL78_SYM:
    return ELF::R_RL78_SYM;
  case RL78::fixup_RL78_OPsub:
    return ELF::R_RL78_OPsub;
  case RL78::fixup_RL78_OPhighW:
    return ELF::R_RL78_OPhighW;
  case RL78::fixup_RL78_OPlowW:
    return ELF::R_RL78_OPlowW;
  case RL78::fixup_RL78_OPABSlowL:
    return ELF::R_RL78_OPABSlowL;
  case RL78::fixup_RL78_ABS8U:
    return ELF::R_RL78_ABS8U;
  case RL78::fixup_RL78_ABS16U:
    return ELF::R_RL78_ABS16U;
  case RL78::fixup_RL78_ABS16UW:
    return ELF::R_RL78_ABS16UW;
  default:
    // fixup_RL78_DIR16U, 2-byte data and every other generic kind.
    return ELF::R_RL78_DIR16U;
  }
}

std::unique_ptr<MCObjectTargetWriter>
llvm::createRL78ELFObjectWriter(bool Is64Bit, uint8_t OSABI) {
  return std::make_unique<RL78ELFObjectWriter>(Is64Bit, OSABI);
}
