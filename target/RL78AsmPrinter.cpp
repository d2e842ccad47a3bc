//===-- RL78AsmPrinter.cpp - RL78 LLVM assembly writer --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains a printer that converts from our internal representation
// of machine-dependent LLVM code to RL78 assembly.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78MCInstLower.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/CodeGen/AsmPrinter.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCStreamer.h"
#include "llvm/MC/TargetRegistry.h"

using namespace llvm;

#define DEBUG_TYPE "asm-printer"

namespace {
class RL78AsmPrinter : public AsmPrinter {
public:
  RL78AsmPrinter(TargetMachine &TM, std::unique_ptr<MCStreamer> Streamer)
      : AsmPrinter(TM, std::move(Streamer)) {}

  StringRef getPassName() const override { return "RL78 Assembly Printer"; }

  void emitInstruction(const MachineInstr *MI) override;
};
} // namespace

void RL78AsmPrinter::emitInstruction(const MachineInstr *MI) {
  RL78MCInstLower MCInstLowering(OutContext, *this);
  MCInst TmpInst;
  MCInstLowering.lower(MI, TmpInst);
  EmitToStreamer(*OutStreamer, TmpInst);
}

extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78AsmPrinter() {
  RegisterAsmPrinter<RL78AsmPrinter> X(getTheRL78Target());
}
