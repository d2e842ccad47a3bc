//===-- RL78MCExpr.cpp - RL78 specific MC expression classes --------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "RL78MCExpr.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCStreamer.h"
#include "llvm/MC/MCValue.h"
#include "llvm/Support/Casting.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

// Implements the RL78 operand modifiers that pick one 16-bit half of an address. A modifier over a
// constant is folded to a number by evaluateAsRelocatableImpl, while one over a symbol is lowered
// by createFixupsForExpression to several fixups at one offset, which the linker runs in sequence.
// Callers test an expression with isSupportedExpr before asking for fixups, because the lowering
// casts without checking the shape again.
#define DEBUG_TYPE "rl78mcexpr"

// The node is allocated in the context's arena, so it lives as long as Ctx and must not be deleted
// by itself.
const RL78MCExpr *RL78MCExpr::create(VariantKind Kind, const MCExpr *Expr,
                                     MCContext &Ctx) {
  return new (Ctx) RL78MCExpr(Kind, Expr);
}

void RL78MCExpr::printImpl(raw_ostream &OS, const MCAsmInfo *MAI) const {
  bool Closed = printVariantKind(OS, Kind);
  getSubExpr()->print(OS, MAI);
  if (Closed)
    OS << ')';
}

// A short direct address (the low8 kind) is written as the address itself:
// its field alone says that only the low 8 bits are encoded.
bool RL78MCExpr::printVariantKind(raw_ostream &OS, VariantKind Kind) {
  // With no default label, a compiler that checks enum switches can report a kind added to
  // VariantKind but not handled here.
  switch (Kind) {
  case VK_RL78_LO16:
    OS << "%lo16(";
    return true;
  case VK_RL78_HI16:
    OS << "%hi16(";
    return true;
  case VK_RL78_None:
  case VK_RL78_LOW8:
    return false;
  }
  llvm_unreachable("invalid RL78 variant kind");
}

// Name must match exactly, in lower case and without the percent sign. VK_RL78_None doubles as the
// answer for an unknown name.
RL78MCExpr::VariantKind RL78MCExpr::parseVariantKind(StringRef Name) {
  if (Name == "low8")
    return VK_RL78_LOW8;
  if (Name == "lo16")
    return VK_RL78_LO16;
  if (Name == "hi16")
    return VK_RL78_HI16;
  return VK_RL78_None;
}

// For a half, the order of the two kinds matters: the first computes the half on the relocation
// stack and the second stores the result in the 16-bit field. createFixups relies on this when it
// takes only the front entry.
std::vector<MCFixupKind> RL78MCExpr::getFixupKinds(VariantKind Kind) {
  switch (Kind) {
  case VK_RL78_LO16:
    return {MCFixupKind(RL78::fixup_RL78_OPlowW),
            MCFixupKind(RL78::fixup_RL78_ABS16U)};
  case VK_RL78_HI16:
    return {MCFixupKind(RL78::fixup_RL78_OPhighW),
            MCFixupKind(RL78::fixup_RL78_ABS16U)};
  default:
    return {MCFixupKind(RL78::fixup_RL78_DIR8S_PCREL)};
  }
}

// A half comes back as a signed 16-bit number. For V = 0x12348765, %hi16 gives 0x1234 = 4660, and
// %lo16 gives 0x8765, which reads as -30875.
int64_t RL78MCExpr::getAbsVal(int64_t V) const {
  switch (Kind) {
  case VK_RL78_HI16:
    return static_cast<int16_t>(static_cast<uint64_t>(V) >> 16);
  case VK_RL78_LO16:
    return static_cast<int16_t>(static_cast<uint64_t>(V));
  default:
    return 0;
  }
}

// With a symbol present, Res keeps the whole value and the modifier leaves no trace in it:
// %hi16(sym+4) evaluates to sym+4. The fixup kind must therefore carry the choice of half.
bool RL78MCExpr::evaluateAsRelocatableImpl(MCValue &Res,
                                           const MCAsmLayout *Layout,
                                           const MCFixup *Fixup) const {
  if (!getSubExpr()->evaluateAsRelocatable(Res, Layout, Fixup))
    return false;

  // A constant is split here; the half of a symbol value is selected by the
  // linker through the fixups of getFixupKinds.
  if (!Res.getSymA() && !Res.getSymB())
    Res = MCValue::get(getAbsVal(Res.getConstant()));
  return true;
}

// Passes the operand on, so that the streamer also sees symbols that are mentioned only inside a
// modifier.
void RL78MCExpr::visitUsedExpr(MCStreamer &Streamer) const {
  Streamer.visitUsedExpr(*getSubExpr());
}

// The cast succeeds for any target expression, so the kind has to be tested as well.
static bool isHalfExpr(const MCExpr *E) {
  const auto *TE = dyn_cast<RL78MCExpr>(E);
  return TE && (TE->getKind() == RL78MCExpr::VK_RL78_LO16 ||
                TE->getKind() == RL78MCExpr::VK_RL78_HI16);
}

// Recurses through operators until a target node or a leaf decides. In -(4 + %lo16(sym)) the unary
// step leads to the sum, whose right side gives true.
bool RL78MCExpr::hasAddressHalf(const MCExpr *E) {
  switch (E->getKind()) {
  case MCExpr::Target:
    return isHalfExpr(E);
  case MCExpr::Binary:
    return hasAddressHalf(cast<MCBinaryExpr>(E)->getLHS()) ||
           hasAddressHalf(cast<MCBinaryExpr>(E)->getRHS());
  case MCExpr::Unary:
    return hasAddressHalf(cast<MCUnaryExpr>(E)->getSubExpr());
  default:
    return false;
  }
}

bool RL78MCExpr::isSupportedExpr(const MCExpr *E) {
  switch (E->getKind()) {
  case MCExpr::Target:
    return isHalfExpr(E);
  case MCExpr::Binary: {
    const auto *BE = cast<MCBinaryExpr>(E);
    const MCExpr *L = BE->getLHS();
    const MCExpr *R = BE->getRHS();
    // Both operands must be direct symbols or modifiers. In (a+4)-b the left side is itself a
    // binary node, so the difference is rejected.
    if (BE->getOpcode() == MCBinaryExpr::Sub)
      return (isa<MCSymbolRefExpr>(L) || isa<RL78MCExpr>(L)) &&
             (isa<MCSymbolRefExpr>(R) || isa<RL78MCExpr>(R));
    // The order is fixed: the constant stands on the left and the modified symbol on the right, so
    // 4 + %lo16(sym) passes and %lo16(sym) + 4 does not.
    if (BE->getOpcode() == MCBinaryExpr::Add) {
      const auto *RT = dyn_cast<RL78MCExpr>(R);
      if (!RT || !isa<MCSymbolRefExpr>(RT->getSubExpr()))
        return false;
      if (isa<MCConstantExpr>(L))
        return true;
      const auto *LT = dyn_cast<RL78MCExpr>(L);
      return LT && isa<MCConstantExpr>(LT->getSubExpr());
    }
    return false;
  }
  default:
    return false;
  }
}

// The fixups that push one operand of a symbol difference on the linker's
// relocation stack.
static void createFixups(const MCExpr *E, int64_t Offset, SMLoc Loc,
                         SmallVectorImpl<MCFixup> &Fixups) {
  if (isa<MCSymbolRefExpr>(E)) {
    Fixups.push_back(
        MCFixup::create(Offset, E, MCFixupKind(RL78::fixup_RL78_SYM), Loc));
    return;
  }
  if (const auto *TE = dyn_cast<RL78MCExpr>(E)) {
    if (!isHalfExpr(TE))
      report_fatal_error("unexpected target expression.");
    // Only the computing fixup is taken. The storing one would consume the half before the
    // subtraction could use it.
    Fixups.push_back(
        MCFixup::create(Offset, TE->getSubExpr(),
                        RL78MCExpr::getFixupKinds(TE->getKind()).front(), Loc));
  }
}

void RL78MCExpr::createFixupsForExpression(const MCExpr *E, int64_t Offset,
                                           SmallVectorImpl<MCFixup> &Fixups,
                                           SMLoc Loc) {
  if (const auto *BE = dyn_cast<MCBinaryExpr>(E)) {
    const MCExpr *R = BE->getRHS();
    // Operands go first, left before right, then the operator, then the store. For a - %lo16(b)
    // the list is SYM a, OPlowW b, OPsub, ABS16U, all at the same Offset; swapping the operands
    // would change the sign of the result.
    if (BE->getOpcode() == MCBinaryExpr::Sub) {
      createFixups(BE->getLHS(), Offset, Loc, Fixups);
      createFixups(R, Offset, Loc, Fixups);
      Fixups.push_back(
          MCFixup::create(Offset, R, MCFixupKind(RL78::fixup_RL78_OPsub), Loc));
      Fixups.push_back(MCFixup::create(
          Offset, R, MCFixupKind(RL78::fixup_RL78_ABS16U), Loc));
      return;
    }
    // The sum form: constant + %lo16(sym) or %hi16(sym).
    for (MCFixupKind K : getFixupKinds(cast<RL78MCExpr>(R)->getKind()))
      Fixups.push_back(MCFixup::create(Offset, E, K, Loc));
    return;
  }

  // A lone modifier hands its bare operand to the fixups: %hi16(sym) becomes OPhighW on sym
  // followed by ABS16U on sym.
  const auto *TE = cast<RL78MCExpr>(E);
  for (MCFixupKind K : getFixupKinds(TE->getKind()))
    Fixups.push_back(MCFixup::create(Offset, TE->getSubExpr(), K, Loc));
}
