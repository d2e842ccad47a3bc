//===--- RL78.h - RL78 ToolChain Implementations ----------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_CLANG_LIB_DRIVER_TOOLCHAINS_RL78_H
#define LLVM_CLANG_LIB_DRIVER_TOOLCHAINS_RL78_H

#include "clang/Driver/Tool.h"
#include "clang/Driver/ToolChain.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Option/ArgList.h"
#include <string>
#include <vector>

namespace clang {
namespace driver {
namespace toolchains {

/// The bare-metal RL78 tool chain. Its run-time files live in the sysroot
/// (by default <install>/lib/rl78), one directory per core type, and below
/// it one for objects with 64-bit doubles (<core>/64bit-doubles):
///   <sysroot>/<core>/crt0.o        start-up code
///   <sysroot>/<core>/librl78rt.a   the routines generated code calls
///   <sysroot>/<core>/libhostio.a   putchar and exit of the simulator
///   <sysroot>/rl78-sim.ld          the default linker script
///   <sysroot>/include              headers, searched after clang's own
///   <sysroot>/include/c++/12       libstdc++'s headers, searched first in C++
///   <sysroot>/<core>/libstdc++.a   libstdc++, linked by clang++
class LLVM_LIBRARY_VISIBILITY RL78ToolChain : public ToolChain {
public:
  RL78ToolChain(const Driver &D, const llvm::Triple &Triple,
                const llvm::opt::ArgList &Args);

  /// The core type that -mcpu selects (RL78_S3 by default).
  static std::string getCPU(const llvm::opt::ArgList &Args);

  /// The directory of the run-time files of the selected core type and
  /// double size.
  std::string getCoreDir(const llvm::opt::ArgList &Args) const;

  bool useIntegratedAs() const override { return true; }
  bool isBareMetal() const override { return true; }
  bool isCrossCompiling() const override { return true; }
  bool isPICDefault() const override { return false; }
  bool isPIEDefault(const llvm::opt::ArgList &Args) const override {
    return false;
  }
  bool isPICDefaultForced() const override { return true; }
  bool SupportsProfiling() const override { return false; }
  // ld.lld links bitcode (-flto) itself.
  bool HasNativeLLVMSupport() const override { return true; }

  RuntimeLibType GetDefaultRuntimeLibType() const override {
    return ToolChain::RLT_CompilerRT;
  }
  UnwindLibType
  GetUnwindLibType(const llvm::opt::ArgList &Args) const override {
    return UNW_None;
  }
  const char *getDefaultLinker() const override { return "ld.lld"; }

  std::string computeSysRoot() const override;
  std::string
  getCompilerRT(const llvm::opt::ArgList &Args, StringRef Component,
                FileType Type = ToolChain::FT_Static) const override;

  void
  AddClangSystemIncludeArgs(const llvm::opt::ArgList &DriverArgs,
                            llvm::opt::ArgStringList &CC1Args) const override;
  void AddClangCXXStdlibIncludeArgs(
      const llvm::opt::ArgList &DriverArgs,
      llvm::opt::ArgStringList &CC1Args) const override;
  void
  addClangTargetOptions(const llvm::opt::ArgList &DriverArgs,
                        llvm::opt::ArgStringList &CC1Args,
                        Action::OffloadKind DeviceOffloadKind) const override;

protected:
  Tool *buildLinker() const override;
};

} // end namespace toolchains

namespace tools {
namespace rl78 {

void getRL78TargetFeatures(const llvm::opt::ArgList &Args,
                           std::vector<llvm::StringRef> &Features);

class LLVM_LIBRARY_VISIBILITY Linker : public Tool {
public:
  Linker(const ToolChain &TC) : Tool("rl78::Linker", "ld.lld", TC) {}
  bool hasIntegratedCPP() const override { return false; }
  bool isLinkJob() const override { return true; }
  void ConstructJob(Compilation &C, const JobAction &JA,
                    const InputInfo &Output, const InputInfoList &Inputs,
                    const llvm::opt::ArgList &TCArgs,
                    const char *LinkingOutput) const override;
};

} // end namespace rl78
} // end namespace tools
} // end namespace driver
} // end namespace clang

#endif // LLVM_CLANG_LIB_DRIVER_TOOLCHAINS_RL78_H
