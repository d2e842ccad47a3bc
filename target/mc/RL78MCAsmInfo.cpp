//===-- RL78MCAsmInfo.cpp - RL78 asm properties ---------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the definitions of the RL78ELFMCAsmInfo properties.
//
//===----------------------------------------------------------------------===//

#include "RL78MCAsmInfo.h"

using namespace llvm;

void RL78ELFMCAsmInfo::anchor() {}

RL78ELFMCAsmInfo::RL78ELFMCAsmInfo(const Triple &TT) {
  CodePointerSize = 4;
  // The longest RL78 instructions (an ES prefix and a 16-bit address with an
  // immediate) take five bytes.
  MaxInstLength = 5;
  CalleeSaveStackSlotSize = 2;
  CommentString = ";";
  Data16bitsDirective = "\t.short\t";
  Data32bitsDirective = "\t.long\t";
  // 64-bit data is written as two 32-bit values.
  Data64bitsDirective = nullptr;
  ZeroDirective = "\t.skip\t";
  SupportsDebugInformation = true;
  ExceptionsType = ExceptionHandling::DwarfCFI;
  SunStyleELFSectionSwitchSyntax = true;
  UsesELFSectionDirectiveForBSS = true;
  UseIntegratedAssembler = true;
  // Lex "%lo16(" and "%hi16(" as operators for the assembly parser.
  HasMipsExpressions = true;
}
