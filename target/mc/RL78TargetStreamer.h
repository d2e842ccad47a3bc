//===-- RL78TargetStreamer.h - RL78 Target Streamer -------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78TARGETSTREAMER_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78TARGETSTREAMER_H

#include "llvm/MC/MCELFStreamer.h"
#include "llvm/MC/MCStreamer.h"

namespace llvm {

class formatted_raw_ostream;
class MCSubtargetInfo;

class RL78TargetStreamer : public MCTargetStreamer {
public:
  RL78TargetStreamer(MCStreamer &S);

  // Writes the name under which a register is known to the assembler.
  virtual void emitRL78RegisterName(unsigned Reg) = 0;
  // Defines a register's name as its memory address.
  virtual void emitRegisterAddress(unsigned Reg, unsigned Address) = 0;
};

// This part is for ASCII assembly output.
class RL78TargetAsmStreamer : public RL78TargetStreamer {
  formatted_raw_ostream &OS;

public:
  RL78TargetAsmStreamer(MCStreamer &S, formatted_raw_ostream &OS);

  void emitRL78RegisterName(unsigned Reg) override;
  void emitRegisterAddress(unsigned Reg, unsigned Address) override;
};

// This part is for ELF object output.
class RL78TargetELFStreamer : public RL78TargetStreamer {
public:
  RL78TargetELFStreamer(MCStreamer &S, const MCSubtargetInfo &STI);

  MCELFStreamer &getStreamer();

  void emitRL78RegisterName(unsigned Reg) override {}
  void emitRegisterAddress(unsigned Reg, unsigned Address) override {}

  // The ELF header flags of an object for the given CPU and features.
  static unsigned computeEFlags(const MCSubtargetInfo &STI);
};

} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78TARGETSTREAMER_H
