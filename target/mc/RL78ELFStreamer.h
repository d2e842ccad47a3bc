//===-- RL78ELFStreamer.h - RL78 ELF Streamer -------------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78ELFSTREAMER_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78ELFSTREAMER_H

#include "llvm/MC/MCELFStreamer.h"
#include <memory>

namespace llvm {

class MCAsmBackend;
class MCCodeEmitter;
class MCContext;
class MCObjectWriter;
class Triple;

// An ELF streamer that writes 16-bit address halves and symbol differences
// in data as relocation-stack sequences.
class RL78ELFStreamer : public MCELFStreamer {
public:
  RL78ELFStreamer(MCContext &Context, std::unique_ptr<MCAsmBackend> TAB,
                  std::unique_ptr<MCObjectWriter> OW,
                  std::unique_ptr<MCCodeEmitter> Emitter)
      : MCELFStreamer(Context, std::move(TAB), std::move(OW),
                      std::move(Emitter)) {}

  void emitValueImpl(const MCExpr *Value, unsigned Size, SMLoc Loc) override;
};

MCStreamer *createRL78ELFStreamer(const Triple &T, MCContext &Context,
                                  std::unique_ptr<MCAsmBackend> &&TAB,
                                  std::unique_ptr<MCObjectWriter> &&OW,
                                  std::unique_ptr<MCCodeEmitter> &&Emitter,
                                  bool RelaxAll);

} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78ELFSTREAMER_H
