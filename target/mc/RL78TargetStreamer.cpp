//===-- RL78TargetStreamer.cpp - RL78 Target Streamer Methods -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file provides RL78 specific target streamer methods.
//
//===----------------------------------------------------------------------===//

#include "RL78TargetStreamer.h"
#include "RL78InstPrinter.h"
#include "RL78MCTargetDesc.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/MC/MCAssembler.h"
#include "llvm/MC/MCRegister.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/Support/FormattedStream.h"

using namespace llvm;

RL78TargetStreamer::RL78TargetStreamer(MCStreamer &S) : MCTargetStreamer(S) {}

RL78TargetAsmStreamer::RL78TargetAsmStreamer(MCStreamer &S,
                                             formatted_raw_ostream &OS)
    : RL78TargetStreamer(S), OS(OS) {}

// The bank-0 byte registers go by their generic names r0 to r7 here.
void RL78TargetAsmStreamer::emitRL78RegisterName(unsigned Reg) {
  unsigned AltIdx = (Reg >= RL78::R0 && Reg <= RL78::R7) ? RL78::SaddrAltName
                                                         : RL78::NoRegAltName;
  OS << StringRef(RL78InstPrinter::getRegisterName(Reg, AltIdx)).lower() << ' ';
}

void RL78TargetAsmStreamer::emitRegisterAddress(unsigned Reg,
                                                unsigned Address) {
  OS << '\t';
  emitRL78RegisterName(Reg);
  OS << "= " << Address << '\n';
}

RL78TargetELFStreamer::RL78TargetELFStreamer(MCStreamer &S,
                                             const MCSubtargetInfo &STI)
    : RL78TargetStreamer(S) {
  MCAssembler &MCA = getStreamer().getAssembler();
  MCA.setELFHeaderEFlags(MCA.getELFHeaderEFlags() | computeEFlags(STI));
}

MCELFStreamer &RL78TargetELFStreamer::getStreamer() {
  return static_cast<MCELFStreamer &>(Streamer);
}

// Each property is a 2-bit field: 00 common (either value), 01 the default
// value, 11 the other value.
unsigned RL78TargetELFStreamer::computeEFlags(const MCSubtargetInfo &STI) {
  const FeatureBitset &Features = STI.getFeatureBits();
  StringRef CPU = STI.getCPU();
  unsigned EFlags = 0;

  // Core type and the S2 multiply/divide/accumulate unit.
  if (CPU == "RL78_S2" && !Features[RL78::FeatureDisableMDA])
    EFlags |= ELF::EF_RL78_CPU_S2_MDA;
  if (CPU == "RL78_S3")
    EFlags |= ELF::EF_RL78_CPU_S3;

  // Mirror source (MAA).
  if (!Features[RL78::FeatureMirrorSourceCommon])
    EFlags |= Features[RL78::FeatureMirrorSourceOne] ? ELF::EF_RL78_MAA_1
                                                     : ELF::EF_RL78_MAA_0;

  // CPU type: S1, or any other core.
  EFlags |= CPU == "RL78_S1" ? ELF::EF_RL78_CPU_S1 : ELF::EF_RL78_CPU_S2_S3;

  // Size of double, and the default function, data and constant-data
  // pointers.
  EFlags |= Features[RL78::Feature64BitDoubles] ? ELF::EF_RL78_DOUBLE_64
                                                : ELF::EF_RL78_DOUBLE_32;
  EFlags |= Features[RL78::FeatureFarCode] ? ELF::EF_RL78_CODE_FAR
                                           : ELF::EF_RL78_CODE_NEAR;
  EFlags |= Features[RL78::FeatureFarData] ? ELF::EF_RL78_DATA_FAR
                                           : ELF::EF_RL78_DATA_NEAR;
  EFlags |= Features[RL78::FeatureFarROM] ? ELF::EF_RL78_RODATA_FAR
                                          : ELF::EF_RL78_RODATA_NEAR;
  return EFlags;
}
