//===-- RL78ELFStreamer.cpp - RL78 ELF Streamer ---------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "RL78ELFStreamer.h"
#include "RL78MCExpr.h"
#include "llvm/MC/MCAsmBackend.h"
#include "llvm/MC/MCAssembler.h"
#include "llvm/MC/MCCodeEmitter.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCDwarf.h"
#include "llvm/MC/MCFragment.h"
#include "llvm/MC/MCObjectWriter.h"
#include "llvm/Support/Casting.h"

using namespace llvm;

void RL78ELFStreamer::emitValueImpl(const MCExpr *Value, unsigned Size,
                                    SMLoc Loc) {
  if (Size != 2 || !RL78MCExpr::isSupportedExpr(Value)) {
    // Any other relocation takes a whole symbol value: the half would
    // silently become the full address.
    int64_t Abs;
    if (RL78MCExpr::hasAddressHalf(Value) &&
        !Value->evaluateAsAbsolute(Abs, getAssemblerPtr())) {
      getContext().reportError(
          Loc, Size == 2 ? "unsupported expression with %lo16 or %hi16"
                         : "%lo16 and %hi16 of a symbol are only supported in "
                           "2-byte data");
      return;
    }
    MCELFStreamer::emitValueImpl(Value, Size, Loc);
    return;
  }

  MCStreamer::emitValueImpl(Value, Size, Loc);
  MCDataFragment *DF = getOrCreateDataFragment();
  flushPendingLabels(DF, DF->getContents().size());
  MCDwarfLineEntry::make(this, getCurrentSectionOnly());

  RL78MCExpr::createFixupsForExpression(Value, DF->getContents().size(),
                                        DF->getFixups(), Loc);
  DF->getContents().resize(DF->getContents().size() + 2, 0);
}

MCStreamer *llvm::createRL78ELFStreamer(
    const Triple &T, MCContext &Context, std::unique_ptr<MCAsmBackend> &&TAB,
    std::unique_ptr<MCObjectWriter> &&OW,
    std::unique_ptr<MCCodeEmitter> &&Emitter, bool RelaxAll) {
  auto *S = new RL78ELFStreamer(Context, std::move(TAB), std::move(OW),
                                std::move(Emitter));
  S->getAssembler().setRelaxAll(RelaxAll);
  return S;
}
