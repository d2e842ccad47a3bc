//===-- RL78MCTargetDesc.cpp - RL78 Target Descriptions -------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file provides RL78 specific target descriptions.
//
//===----------------------------------------------------------------------===//

#include "RL78MCTargetDesc.h"
#include "RL78ELFStreamer.h"
#include "RL78InstPrinter.h"
#include "RL78MCAsmInfo.h"
#include "RL78MCObjectFileInfo.h"
#include "RL78TargetStreamer.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/MC/MCAsmBackend.h"
#include "llvm/MC/MCCodeEmitter.h"
#include "llvm/MC/MCDwarf.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCObjectWriter.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/TargetRegistry.h"

using namespace llvm;

#define GET_INSTRINFO_MC_DESC
#define ENABLE_INSTR_PREDICATE_VERIFIER
#include "RL78GenInstrInfo.inc"

#define GET_SUBTARGETINFO_MC_DESC
#include "RL78GenSubtargetInfo.inc"

#define GET_REGINFO_MC_DESC
#include "RL78GenRegisterInfo.inc"

// Supplies the factories from which LLVM tools build the RL78 machine-code layer, and registers
// them with the target registry. LLVMInitializeRL78TargetMC has to run first; it only stores
// function pointers, and the objects are made later, when a tool asks for them. Register info must
// exist before assembler info, whose initial frame state is built from its DWARF numbers. The two
// target streamer factories serve the two outputs, object file and assembly text.
static MCAsmInfo *createRL78MCAsmInfo(const MCRegisterInfo &MRI,
                                      const Triple &TT,
                                      const MCTargetOptions &Options) {
  MCAsmInfo *MAI = new RL78ELFMCAsmInfo(TT);

  // On entry the return address lies just above the stack pointer: the CFA
  // is SP + 4 and the return address is saved at CFA - 4.
  unsigned SP = MRI.getDwarfRegNum(RL78::SPreg, true);
  // Frame instructions take DWARF register numbers, not the RL78 enum values, hence the lookups.
  // The label is null because this state holds from function entry. With SP = 0x1000 at entry, the
  // CFA is 0x1004 and the return address is read from 0x1000.
  MAI->addInitialFrameState(MCCFIInstruction::cfiDefCfa(nullptr, SP, 4));
  unsigned PC = MRI.getDwarfRegNum(RL78::PCreg, true);
  MAI->addInitialFrameState(MCCFIInstruction::createOffset(nullptr, PC, -4));
  return MAI;
}

static MCObjectFileInfo *
createRL78MCObjectFileInfo(MCContext &Ctx, bool PIC,
                           bool LargeCodeModel = false) {
  // The derived class is needed for its text alignment of 1; a plain MCObjectFileInfo would report
  // the generic default. The section pointers are filled in only by the init call that follows.
  MCObjectFileInfo *MOFI = new RL78MCObjectFileInfo();
  MOFI->initMCObjectFileInfo(Ctx, PIC, LargeCodeModel);
  return MOFI;
}

static MCInstrInfo *createRL78MCInstrInfo() {
  MCInstrInfo *X = new MCInstrInfo();
  // The new object is empty until this generated function attaches the instruction tables.
  InitRL78MCInstrInfo(X);
  return X;
}

static MCRegisterInfo *createRL78MCRegisterInfo(const Triple &TT) {
  MCRegisterInfo *X = new MCRegisterInfo();
  // PCreg is passed as the return address register, the same register whose save slot
  // createRL78MCAsmInfo describes. This call also loads the DWARF number mappings which that
  // function reads.
  InitRL78MCRegisterInfo(X, RL78::PCreg);
  return X;
}

static MCSubtargetInfo *createRL78MCSubtargetInfo(const Triple &TT,
                                                  StringRef CPU, StringRef FS) {
  // The default has to be set before the call below, so that the CPU and the tuning CPU agree. It
  // also reaches the ELF header: with no CPU given, computeEFlags sees RL78_S3 and sets
  // EF_RL78_CPU_S3 and EF_RL78_CPU_S2_S3.
  if (CPU.empty())
    CPU = "RL78_S3";
  return createRL78MCSubtargetInfoImpl(TT, CPU, /*TuneCPU=*/CPU, FS);
}

// SyntaxVariant is ignored, so every variant number yields the same printer.
static MCInstPrinter *createRL78MCInstPrinter(const Triple &T,
                                              unsigned SyntaxVariant,
                                              const MCAsmInfo &MAI,
                                              const MCInstrInfo &MII,
                                              const MCRegisterInfo &MRI) {
  return new RL78InstPrinter(MAI, MII, MRI);
}

// Creating this streamer has a side effect: its constructor merges the flags derived from STI into
// the ELF header flags of the assembler. S must be an ELF streamer, as it is cast to one without a
// check. The new object attaches itself to S, which then owns it.
static MCTargetStreamer *
createRL78ObjectTargetStreamer(MCStreamer &S, const MCSubtargetInfo &STI) {
  return new RL78TargetELFStreamer(S, STI);
}

static MCTargetStreamer *createRL78AsmTargetStreamer(MCStreamer &S,
                                                     formatted_raw_ostream &OS,
                                                     MCInstPrinter *InstPrint,
                                                     bool IsVerboseAsm) {
  // Writes directly to OS and touches no header flags.
  return new RL78TargetAsmStreamer(S, OS);
}

// C linkage keeps the name unmangled, which LLVM's target initialization macros depend on.
extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78TargetMC() {
  Target &T = getTheRL78Target();

  // The registration happens in the constructor of X, so the variable needs no further use.
  RegisterMCAsmInfoFn X(T, createRL78MCAsmInfo);
  TargetRegistry::RegisterMCObjectFileInfo(T, createRL78MCObjectFileInfo);
  TargetRegistry::RegisterMCInstrInfo(T, createRL78MCInstrInfo);
  TargetRegistry::RegisterMCRegInfo(T, createRL78MCRegisterInfo);
  TargetRegistry::RegisterMCSubtargetInfo(T, createRL78MCSubtargetInfo);
  TargetRegistry::RegisterMCInstPrinter(T, createRL78MCInstPrinter);
  TargetRegistry::RegisterMCCodeEmitter(T, createRL78MCCodeEmitter);
  TargetRegistry::RegisterMCAsmBackend(T, createRL78AsmBackend);
  TargetRegistry::RegisterELFStreamer(T, createRL78ELFStreamer);
  // Used when an object file is written; the registration after it is used for textual assembly.
  TargetRegistry::RegisterObjectTargetStreamer(T,
                                               createRL78ObjectTargetStreamer);
  TargetRegistry::RegisterAsmTargetStreamer(T, createRL78AsmTargetStreamer);
}
