//===-- RL78AsmBackend.cpp - RL78 Assembler Backend -----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78FixupKinds.h"
#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/MC/MCAsmBackend.h"
#include "llvm/MC/MCAssembler.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCELFObjectWriter.h"
#include "llvm/MC/MCFixupKindInfo.h"
#include "llvm/MC/MCObjectWriter.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/MCValue.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace {

class RL78AsmBackend : public MCAsmBackend {
protected:
  const Target &TheTarget;

public:
  explicit RL78AsmBackend(const Target &T)
      : MCAsmBackend(support::little), TheTarget(T) {}

  unsigned getNumFixupKinds() const override {
    return RL78::NumTargetFixupKinds;
  }

  const MCFixupKindInfo &getFixupKindInfo(MCFixupKind Kind) const override {
    const static MCFixupKindInfo Infos[RL78::NumTargetFixupKinds] = {
        // name                       offset bits flags
        {"fixup_RL78_DIR8S_PCREL", 0, 8, MCFixupKindInfo::FKF_IsPCRel},
        {"fixup_RL78_DIR16S_PCREL", 0, 16, MCFixupKindInfo::FKF_IsPCRel},
        {"fixup_RL78_DIR3U", 0, 3, 0},
        {"fixup_RL78_DIR8U", 0, 8, 0},
        {"fixup_RL78_DIR8U_SAD", 0, 8, 0},
        // The short direct address of a word is one byte, like that of a
        // byte.
        {"fixup_RL78_DIR8UW_SAD", 0, 8, 0},
        {"fixup_RL78_DIR16U", 0, 16, 0},
        {"fixup_RL78_DIR16U_RAM", 0, 16, 0},
        {"fixup_RL78_DIR16UW_RAM", 0, 16, 0},
        {"fixup_RL78_DIR20U", 0, 20, 0},
        {"fixup_RL78_DIR20U_16", 0, 16, 0},
        {"fixup_RL78_DIR20UW_16", 0, 16, 0},
        // The table entry is folded into bits of the CALLT code byte that
        // the encoder has already set: the field has no bits of its own.
        {"fixup_RL78_DIR_CALLT", 0, 0, 0},
        {"fixup_RL78_SYM", 0, 0, 0},
        {"fixup_RL78_OPsub", 0, 0, 0},
        {"fixup_RL78_OPhighW", 0, 0, 0},
        {"fixup_RL78_OPlowW", 0, 0, 0},
        {"fixup_RL78_OPABSlowL", 0, 0, 0},
        {"fixup_RL78_ABS8U", 0, 8, 0},
        {"fixup_RL78_ABS16U", 0, 16, 0},
        {"fixup_RL78_ABS16UW", 0, 16, 0},
    };
    static_assert(std::size(Infos) == RL78::NumTargetFixupKinds,
                  "Not all fixup kinds added to Infos array");

    if (Kind < FirstTargetFixupKind)
      return MCAsmBackend::getFixupKindInfo(Kind);
    assert(unsigned(Kind - FirstTargetFixupKind) < getNumFixupKinds() &&
           "Invalid kind!");
    return Infos[Kind - FirstTargetFixupKind];
  }

  // Absolute target fields are always left to the linker, even when their
  // value is known here: many of them are checked against the memory map
  // there. Only branch displacements are resolved by the assembler.
  bool shouldForceRelocation(const MCAssembler &Asm, const MCFixup &Fixup,
                             const MCValue &Target) override {
    unsigned Kind = Fixup.getKind();
    return Kind >= RL78::fixup_RL78_DIR3U && Kind < RL78::LastTargetFixupKind;
  }

  void applyFixup(const MCAssembler &Asm, const MCFixup &Fixup,
                  const MCValue &Target, MutableArrayRef<char> Data,
                  uint64_t Value, bool IsResolved,
                  const MCSubtargetInfo *STI) const override;

  bool mayNeedRelaxation(const MCInst &Inst,
                         const MCSubtargetInfo &STI) const override {
    return false;
  }

  bool fixupNeedsRelaxation(const MCFixup &Fixup, uint64_t Value,
                            const MCRelaxableFragment *DF,
                            const MCAsmLayout &Layout) const override {
    llvm_unreachable("RL78 instructions are never relaxed");
  }

  unsigned getMinimumNopSize() const override { return 1; }

  bool writeNopData(raw_ostream &OS, uint64_t Count,
                    const MCSubtargetInfo *STI) const override {
    OS.write_zeros(Count);
    return true;
  }
};

class ELFRL78AsmBackend : public RL78AsmBackend {
public:
  explicit ELFRL78AsmBackend(const Target &T) : RL78AsmBackend(T) {}

  std::unique_ptr<MCObjectTargetWriter>
  createObjectTargetWriter() const override {
    return createRL78ELFObjectWriter(/*Is64Bit=*/false, /*OSABI=*/0);
  }
};

} // end anonymous namespace

void RL78AsmBackend::applyFixup(const MCAssembler &Asm, const MCFixup &Fixup,
                                const MCValue &Target,
                                MutableArrayRef<char> Data, uint64_t Value,
                                bool IsResolved,
                                const MCSubtargetInfo *STI) const {
  // The value of a relocated field is left to the linker: the object keeps
  // the bytes that the encoder wrote.
  if (!IsResolved)
    return;

  // A displacement is relative to the end of the instruction, which is the
  // end of its field: branch displacements are always the last bytes.
  MCContext &Ctx = Asm.getContext();
  switch (unsigned(Fixup.getKind())) {
  case RL78::fixup_RL78_DIR8S_PCREL: {
    int64_t Disp = int64_t(Value) - 1;
    if (!isInt<8>(Disp))
      Ctx.reportError(Fixup.getLoc(), "branch target out of range of a "
                                      "relative 8-bit displacement");
    Value = uint64_t(Disp) & 0xff;
    break;
  }
  case RL78::fixup_RL78_DIR16S_PCREL: {
    int64_t Disp = int64_t(Value) - 2;
    if (!isInt<16>(Disp))
      Ctx.reportError(Fixup.getLoc(), "branch target out of range of a "
                                      "relative 16-bit displacement");
    Value = uint64_t(Disp) & 0xffff;
    break;
  }
  case RL78::fixup_RL78_DIR8U:
  case RL78::fixup_RL78_DIR8U_SAD:
  case RL78::fixup_RL78_DIR8UW_SAD:
    Value &= 0xff;
    break;
  case RL78::fixup_RL78_DIR_CALLT:
    Value &= 0x1f;
    break;
  default:
    break;
  }
  if (Value == 0)
    return;

  unsigned NumBytes = getFixupKindInfo(Fixup.getKind()).TargetSize / 8;
  unsigned Offset = Fixup.getOffset();
  assert(Offset + NumBytes <= Data.size() && "Invalid fixup offset!");
  for (unsigned I = 0; I != NumBytes; ++I)
    Data[Offset + I] |= uint8_t((Value >> (I * 8)) & 0xff);
}

MCAsmBackend *llvm::createRL78AsmBackend(const Target &T,
                                         const MCSubtargetInfo &STI,
                                         const MCRegisterInfo &MRI,
                                         const MCTargetOptions &Options) {
  return new ELFRL78AsmBackend(T);
}
