//===--- RL78.cpp - Implement RL78 target feature support -----------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements RL78 TargetInfo objects.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "clang/Basic/MacroBuilder.h"
#include "clang/Basic/TargetBuiltins.h"
#include "llvm/ADT/StringSwitch.h"

using namespace clang;
using namespace clang::targets;

// Tells Clang's front end how C types, registers, predefined macros and inline assembly look on
// this target. The constructor sets the type layout with 32-bit doubles; setCPU and
// handleTargetFeatures then record the chosen core and double size. getTargetDefines and
// hasFeature read that state, so the options must be applied before they are asked. The other
// feature names are validated but change nothing here.
static constexpr Builtin::Info BuiltinInfo[] = {
#define BUILTIN(ID, TYPE, ATTRS)                                               \
  {#ID, TYPE, ATTRS, nullptr, HeaderDesc::NO_HEADER, ALL_LANGUAGES},
#include "clang/Basic/BuiltinsRL78.def"
};

// The spelling matters beyond validation: setCPU stores it and getTargetDefines turns RL78_S3 into
// __RL78_S3__.
static constexpr llvm::StringLiteral ValidCPUNames[] = {"RL78_S1", "RL78_S2",
                                                        "RL78_S3"};

static constexpr llvm::StringLiteral ValidFeatureNames[] = {
    "64bit-doubles",   "disable-mda",
    "far-code",        "far-data",
    "far-rom",         "mirror-source-0",
    "mirror-source-1", "mirror-source-common",
    "use-all-regs"};

const char *const RL78TargetInfo::GCCRegNames[] = {
    "x",  "a",  "c",  "b",  "e",  "d",  "l",  "h",
    "ax", "bc", "de", "hl", "es", "cs", "sp", "psw"};

RL78TargetInfo::RL78TargetInfo(const llvm::Triple &Triple,
                               const TargetOptions &)
    : TargetInfo(Triple) {
  TLSSupported = false;
  IntWidth = 16;
  IntAlign = 16;
  LongWidth = 32;
  LongLongWidth = 64;
  // Even 32-bit and 64-bit types need only 16-bit alignment; the data layout string below repeats
  // these numbers and must be kept in step.
  LongAlign = LongLongAlign = 16;
  FloatWidth = 32;
  FloatAlign = 16;
  // double is float unless the "64bit-doubles" feature is on.
  DoubleWidth = LongDoubleWidth = 32;
  DoubleAlign = LongDoubleAlign = 16;
  DoubleFormat = LongDoubleFormat = &llvm::APFloat::IEEEsingle();
  PointerWidth = 16;
  PointerAlign = 16;
  SuitableAlign = 16;
  SizeType = UnsignedInt;
  IntMaxType = SignedLongLong;
  IntPtrType = SignedInt;
  PtrDiffType = SignedInt;
  SigAtomicType = SignedLong;
  // p1 describes far pointers, 32 bits wide but aligned to 16, matching getPointerWidthV; the "_"
  // is the prefix of C symbol names and goes with the m:o mangling.
  resetDataLayout("e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-"
                  "a:8-n8:8-n16:16-S16",
                  "_");
}

void RL78TargetInfo::getTargetDefines(const LangOptions &Opts,
                                      MacroBuilder &Builder) const {
  Builder.defineMacro("__RL78__");
  Builder.defineMacro("__" + CPU + "__");
  Builder.defineMacro("__ELF__");
  if (Has64BitDoubles)
    Builder.defineMacro("__RL78_64BIT_DOUBLES__");
  else
    Builder.defineMacro("__RL78_32BIT_DOUBLES__");
  // Far objects and pointers live in the 20-bit address space; near ones are
  // the default.
  Builder.defineMacro("__far", "__attribute__((address_space(1)))");
  Builder.defineMacro("__near", "");
}

ArrayRef<Builtin::Info> RL78TargetInfo::getTargetBuiltins() const {
  // The entry count comes from the builtin enumeration, whose order the table must share for
  // lookups by ID to hit the right entry.
  return llvm::ArrayRef(BuiltinInfo,
                        clang::RL78::LastTSBuiltin - Builtin::FirstTSBuiltin);
}

// Features such as far-data are valid names yet reported as absent, since no state is kept for
// them.
bool RL78TargetInfo::hasFeature(StringRef Feature) const {
  return Feature == "rl78" || (Feature == "64bit-doubles" && Has64BitDoubles);
}

bool RL78TargetInfo::isValidFeatureName(StringRef Name) const {
  return llvm::is_contained(ValidFeatureNames, Name);
}

bool RL78TargetInfo::handleTargetFeatures(std::vector<std::string> &Features,
                                          DiagnosticsEngine &Diags) {
  // Later entries win: +64bit-doubles followed by -64bit-doubles ends with 32-bit doubles.
  for (const std::string &Feature : Features) {
    if (Feature == "+64bit-doubles")
      Has64BitDoubles = true;
    else if (Feature == "-64bit-doubles")
      Has64BitDoubles = false;
  }
  // Width and format must change together; the alignment stays at the constructor's 16 in both
  // cases.
  unsigned Width = Has64BitDoubles ? 64 : 32;
  DoubleWidth = LongDoubleWidth = Width;
  DoubleFormat = LongDoubleFormat = Has64BitDoubles
                                        ? &llvm::APFloat::IEEEdouble()
                                        : &llvm::APFloat::IEEEsingle();
  return true;
}

bool RL78TargetInfo::isValidCPUName(StringRef Name) const {
  return llvm::is_contained(ValidCPUNames, Name);
}

void RL78TargetInfo::fillValidCPUList(
    SmallVectorImpl<StringRef> &Values) const {
  Values.append(std::begin(ValidCPUNames), std::end(ValidCPUNames));
}

// An unknown name leaves the previous CPU in place.
bool RL78TargetInfo::setCPU(const std::string &Name) {
  if (!isValidCPUName(Name))
    return false;
  CPU = Name;
  return true;
}

uint64_t RL78TargetInfo::getPointerWidthV(LangAS AddrSpace) const {
  // The check comes first because only target address spaces have a number to compare with
  // FarAddressSpace; everything else gets the near width.
  if (isTargetAddressSpace(AddrSpace) &&
      toTargetAddressSpace(AddrSpace) == FarAddressSpace)
    return 32;
  return PointerWidth;
}

ArrayRef<const char *> RL78TargetInfo::getGCCRegNames() const {
  return llvm::ArrayRef(GCCRegNames);
}

bool RL78TargetInfo::validateAsmConstraint(
    const char *&Name, TargetInfo::ConstraintInfo &Info) const {
  // Just the first letter is examined, and anything but r or R is rejected.
  switch (*Name) {
  case 'r': // any 16-bit register pair
  case 'R':
    Info.setAllowsRegister();
    return true;
  }
  return false;
}
