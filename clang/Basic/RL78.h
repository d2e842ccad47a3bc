//===--- RL78.h - Declare RL78 target feature support -----------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file declares RL78 TargetInfo objects.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_CLANG_LIB_BASIC_TARGETS_RL78_H
#define LLVM_CLANG_LIB_BASIC_TARGETS_RL78_H

#include "clang/Basic/TargetInfo.h"
#include "clang/Basic/TargetOptions.h"
#include "llvm/ADT/Triple.h"
#include "llvm/Support/Compiler.h"

namespace clang {
namespace targets {

/// The RL78 family: 8-bit registers paired into 16-bit ones, 16-bit near
/// pointers into the 64 KiB at the top of the 1 MiB address space (address
/// space 0) and 32-bit far pointers holding a 20-bit address (address
/// space 1, written __far).
class LLVM_LIBRARY_VISIBILITY RL78TargetInfo : public TargetInfo {
  static const char *const GCCRegNames[];
  std::string CPU = "RL78_S3";
  bool Has64BitDoubles = false;

public:
  RL78TargetInfo(const llvm::Triple &Triple, const TargetOptions &Opts);

  /// The address space of far objects and pointers.
  static constexpr unsigned FarAddressSpace = 1;

  void getTargetDefines(const LangOptions &Opts,
                        MacroBuilder &Builder) const override;

  ArrayRef<Builtin::Info> getTargetBuiltins() const override;

  bool hasFeature(StringRef Feature) const override;
  bool isValidFeatureName(StringRef Name) const override;
  bool handleTargetFeatures(std::vector<std::string> &Features,
                            DiagnosticsEngine &Diags) override;

  bool isValidCPUName(StringRef Name) const override;
  void fillValidCPUList(SmallVectorImpl<StringRef> &Values) const override;
  bool setCPU(const std::string &Name) override;

  uint64_t getPointerWidthV(LangAS AddrSpace) const override;
  uint64_t getPointerAlignV(LangAS AddrSpace) const override { return 16; }

  bool allowsLargerPreferedTypeAlignment() const override { return false; }

  ArrayRef<const char *> getGCCRegNames() const override;
  ArrayRef<TargetInfo::GCCRegAlias> getGCCRegAliases() const override {
    return std::nullopt;
  }
  bool validateAsmConstraint(const char *&Name,
                             TargetInfo::ConstraintInfo &Info) const override;
  const char *getClobbers() const override { return ""; }

  BuiltinVaListKind getBuiltinVaListKind() const override {
    return TargetInfo::CharPtrBuiltinVaList;
  }
};

} // namespace targets
} // namespace clang

#endif // LLVM_CLANG_LIB_BASIC_TARGETS_RL78_H
