//===-- RL78Subtarget.cpp - RL78 Subtarget Information --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78 specific subclass of TargetSubtargetInfo.
//
//===----------------------------------------------------------------------===//

#include "RL78Subtarget.h"
#include "RL78.h"
#include "RL78TargetMachine.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InstrTypes.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-subtarget"

#define GET_SUBTARGETINFO_TARGET_DESC
#define GET_SUBTARGETINFO_CTOR
#include "RL78GenSubtargetInfo.inc"

RL78Subtarget &RL78Subtarget::initializeSubtargetDependencies(StringRef CPU,
                                                              StringRef FS) {
  CoreType = RL78_S3;
  Has64BitDoubles = false;
  MirrorSource = MirrorSourceZero;
  FarCode = false;
  FarData = false;
  FarROM = false;
  DisableMDA = false;
  UseAllRegisterBanks = false;

  StringRef CPUName = CPU.empty() ? "RL78_S3" : CPU;
  // Any other name, known or not, keeps the RL78_S3 core.
  if (CPUName == "RL78_S1")
    CoreType = RL78_S1;
  else if (CPUName == "RL78_S2")
    CoreType = RL78_S2;

  ParseSubtargetFeatures(CPUName, /*TuneCPU=*/CPUName, FS);
  return *this;
}

RL78Subtarget::RL78Subtarget(const Triple &TT, const std::string &CPU,
                             const std::string &FS, const TargetMachine &TM)
    : RL78GenSubtargetInfo(TT, CPU, /*TuneCPU=*/CPU, FS), TargetTriple(TT),
      InstrInfo(initializeSubtargetDependencies(CPU, FS)), TLInfo(TM, *this),
      FrameLowering(*this) {}

bool RL78::isFarCodeFunction(const Function &F, const TargetMachine &TM) {
  return F.getAddressSpace() == 0 && static_cast<const RL78TargetMachine &>(TM)
                                         .getSubtargetImpl(F)
                                         ->isFarCode();
}

bool RL78::hasFarEntryStub(const Function &F, const TargetMachine &TM) {
  if (F.isDeclaration() || !isFarCodeFunction(F, TM))
    return false;
  if (!F.hasLocalLinkage() || F.hasAddressTaken() ||
      F.hasFnAttribute("callt") || F.hasFnAttribute("interrupt") ||
      F.hasFnAttribute("brk_interrupt"))
    return true;
  // A near function of the module calls it with CALL !addr16.
  return any_of(F.users(), [&](const User *U) {
    const auto *Call = dyn_cast<CallBase>(U);
    return Call && !isFarCodeFunction(*Call->getFunction(), TM);
  });
}
