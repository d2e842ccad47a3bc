//===-- RL78.td - Describe the RL78 Target Machine ---------*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This is the top level entry point for the RL78 target.
//
//===----------------------------------------------------------------------===//

include "llvm/Target/Target.td"

//===----------------------------------------------------------------------===//
// Subtarget features
//===----------------------------------------------------------------------===//

def Feature64BitDoubles
    : SubtargetFeature<"64bit-doubles", "Has64BitDoubles", "true",
                       "Use 64-bit Doubles">;
def FeatureDisableMDA
    : SubtargetFeature<"disable-mda", "DisableMDA", "true",
                       "Disable usage of Mul/Div/Mac accelerator (S2 only).">;
def FeatureFarCode
    : SubtargetFeature<"far-code", "FarCode", "true",
                       "Default function pointers are far.">;
def FeatureFarData
    : SubtargetFeature<"far-data", "FarData", "true",
                       "Default data pointers are far.">;
def FeatureFarROM
    : SubtargetFeature<"far-rom", "FarROM", "true",
                       "Default constant data pointers are far.">;
// The three mirror-source features share one setting; each one only raises
// it, so "mirror-source-common" wins over "mirror-source-1", and both over
// "mirror-source-0".
def FeatureMirrorSourceCommon
    : SubtargetFeature<"mirror-source-common", "MirrorSource",
                       "RL78Subtarget::MirrorSourceCommon",
                       "Mirror source is set to common">;
def FeatureMirrorSourceOne
    : SubtargetFeature<"mirror-source-1", "MirrorSource",
                       "RL78Subtarget::MirrorSourceOne",
                       "MAA is set to 1">;
def FeatureMirrorSourceZero
    : SubtargetFeature<"mirror-source-0", "MirrorSource",
                       "RL78Subtarget::MirrorSourceZero",
                       "MAA is set to 0">;
def FeatureUseAllRegs
    : SubtargetFeature<"use-all-regs", "UseAllRegisterBanks", "true",
                       "Use all register banks">;

//===----------------------------------------------------------------------===//
// Register file, instruction descriptions and calling convention
//===----------------------------------------------------------------------===//

include "RL78RegisterInfo.td"
include "RL78CallingConv.td"
include "RL78InstrInfo.td"

def RL78InstrInfo : InstrInfo;

//===----------------------------------------------------------------------===//
// Core types
//===----------------------------------------------------------------------===//

def : ProcessorModel<"RL78_S1", NoSchedModel, []>;
def : ProcessorModel<"RL78_S2", NoSchedModel, []>;
def : ProcessorModel<"RL78_S3", NoSchedModel, []>;

//===----------------------------------------------------------------------===//
// Target declaration
//===----------------------------------------------------------------------===//

def RL78AsmWriter : AsmWriter {
  string AsmWriterClassName = "InstPrinter";
}

// Register names are matched by the assembly parser itself: rN and the
// short addresses of the bank registers read differently after 16-bit
// mnemonics and on the RL78_S1 core.
def RL78AsmParser : AsmParser {
  let ShouldEmitMatchRegisterName = 0;
}

def RL78AsmParserVariant : AsmParserVariant {
  let RegisterPrefix = "";
}

def RL78 : Target {
  let InstructionSet = RL78InstrInfo;
  let AssemblyParsers = [RL78AsmParser];
  let AssemblyParserVariants = [RL78AsmParserVariant];
  let AssemblyWriters = [RL78AsmWriter];
}
