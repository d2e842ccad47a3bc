//===-- RL78MCExpr.h - RL78 specific MC expression classes ------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The %lo16(...) and %hi16(...) address-half modifiers, and the fixup
// sequences through which the linker evaluates them and symbol differences on
// its relocation stack.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCEXPR_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCEXPR_H

#include "RL78FixupKinds.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/MC/MCExpr.h"
#include <vector>

namespace llvm {

class RL78MCExpr : public MCTargetExpr {
public:
  enum VariantKind {
    VK_RL78_None,
    VK_RL78_LOW8,
    VK_RL78_LO16,
    VK_RL78_HI16,
  };

private:
  const VariantKind Kind;
  const MCExpr *Expr;

  explicit RL78MCExpr(VariantKind Kind, const MCExpr *Expr)
      : Kind(Kind), Expr(Expr) {}

public:
  static const RL78MCExpr *create(VariantKind Kind, const MCExpr *Expr,
                                  MCContext &Ctx);

  VariantKind getKind() const { return Kind; }
  const MCExpr *getSubExpr() const { return Expr; }

  void printImpl(raw_ostream &OS, const MCAsmInfo *MAI) const override;
  bool evaluateAsRelocatableImpl(MCValue &Res, const MCAsmLayout *Layout,
                                 const MCFixup *Fixup) const override;
  void visitUsedExpr(MCStreamer &Streamer) const override;
  MCFragment *findAssociatedFragment() const override {
    return getSubExpr()->findAssociatedFragment();
  }
  void fixELFSymbolsInTLSFixups(MCAssembler &Asm) const override {}

  // Writes the opening text of a modified operand ("%lo16(" or "%hi16(").
  // Returns true when the caller has to close it with ")".
  static bool printVariantKind(raw_ostream &OS, VariantKind Kind);
  static VariantKind parseVariantKind(StringRef Name);

  // The fixups through which the linker computes the value of a modifier.
  static std::vector<MCFixupKind> getFixupKinds(VariantKind Kind);

  // The value of a modifier applied to the constant V.
  int64_t getAbsVal(int64_t V) const;

  // Whether E is an expression that the target turns into a fixup sequence
  // of its own (createFixupsForExpression) instead of a single fixup.
  static bool isSupportedExpr(const MCExpr *E);
  // Whether E holds a %lo16 or %hi16 anywhere. Outside the forms that
  // isSupportedExpr accepts, the half of a symbol value cannot be relocated.
  static bool hasAddressHalf(const MCExpr *E);
  static void createFixupsForExpression(const MCExpr *E, int64_t Offset,
                                        SmallVectorImpl<MCFixup> &Fixups,
                                        SMLoc Loc);

  static bool classof(const MCExpr *E) {
    return E->getKind() == MCExpr::Target;
  }
};

} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78MCEXPR_H
