//===--- RL78.cpp - RL78 ToolChain Implementations --------------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "CommonArgs.h"
#include "clang/Driver/Compilation.h"
#include "clang/Driver/Driver.h"
#include "clang/Driver/InputInfo.h"
#include "clang/Driver/Options.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Option/ArgList.h"
#include "llvm/Support/Path.h"

using namespace clang;
using namespace clang::driver;
using namespace clang::driver::toolchains;
using namespace clang::driver::tools;
using namespace llvm::opt;

// Turns the driver's options into search paths, cc1 arguments and an ld.lld command line for
// bare-metal programs. The sysroot, -mcpu and the double-size flag combine in getCoreDir; the
// constructor, getCompilerRT and the linker job take their run-time files from that one directory,
// so that start-up code and libraries match. Headers and the default linker script come from the
// sysroot itself and are shared by the cores. The feature helper passes the RL78 option group on
// as target features.
void rl78::getRL78TargetFeatures(const ArgList &Args,
                                 std::vector<StringRef> &Features) {
  handleTargetFeaturesGroup(Args, Features, options::OPT_m_rl78_Features_Group);
}

RL78ToolChain::RL78ToolChain(const Driver &D, const llvm::Triple &Triple,
                             const ArgList &Args)
    : ToolChain(D, Triple, Args) {
  getProgramPaths().push_back(getDriver().getInstalledDir());
  // Avoids listing the same directory twice.
  if (getDriver().getInstalledDir() != getDriver().Dir)
    getProgramPaths().push_back(getDriver().Dir);

  // -print-file-name and the linker find the files of the selected core.
  std::string CoreDir = getCoreDir(Args);
  getFilePaths().push_back(CoreDir);
  getLibraryPaths().push_back(CoreDir);
}

// The last -mcpu wins, and its text becomes a directory name in getCoreDir, so spelling matters.
std::string RL78ToolChain::getCPU(const ArgList &Args) {
  if (const Arg *A = Args.getLastArg(options::OPT_mcpu_EQ))
    return A->getValue();
  return "RL78_S3";
}

std::string RL78ToolChain::computeSysRoot() const {
  if (!getDriver().SysRoot.empty())
    return getDriver().SysRoot;
  // A driver in /opt/tools/bin yields /opt/tools/bin/../lib/rl78, so the installation can be moved
  // as a whole.
  SmallString<128> Dir(getDriver().Dir);
  llvm::sys::path::append(Dir, "..", "lib", "rl78");
  return std::string(Dir);
}

// With RL78_S2 selected and 64-bit doubles on, the result is the sysroot followed by
// RL78_S2/64bit-doubles.
std::string RL78ToolChain::getCoreDir(const ArgList &Args) const {
  SmallString<128> Dir(computeSysRoot());
  llvm::sys::path::append(Dir, getCPU(Args));
  // The linker mixes no objects of different double sizes.
  if (Args.hasFlag(options::OPT_m64bit_doubles, options::OPT_mno_64bit_doubles,
                   false))
    llvm::sys::path::append(Dir, "64bit-doubles");
  return std::string(Dir);
}

std::string RL78ToolChain::getCompilerRT(const ArgList &Args,
                                         StringRef Component,
                                         FileType Type) const {
  // The routines generated code calls, including the floating-point ones
  // built from compiler-rt's builtins, are one archive per core type.
  if (Component == "builtins" && Type == ToolChain::FT_Static) {
    SmallString<128> Path(getCoreDir(Args));
    llvm::sys::path::append(Path, "librl78rt.a");
    return std::string(Path);
  }
  return ToolChain::getCompilerRT(Args, Component, Type);
}

// Clang's own headers are added before the sysroot's so that they are found first. -nostdinc drops
// both, -nobuiltininc the first and -nostdlibinc the second.
void RL78ToolChain::AddClangSystemIncludeArgs(const ArgList &DriverArgs,
                                              ArgStringList &CC1Args) const {
  if (DriverArgs.hasArg(options::OPT_nostdinc))
    return;

  if (!DriverArgs.hasArg(options::OPT_nobuiltininc)) {
    SmallString<128> Dir(getDriver().ResourceDir);
    llvm::sys::path::append(Dir, "include");
    addSystemInclude(DriverArgs, CC1Args, Dir.str());
  }

  if (!DriverArgs.hasArg(options::OPT_nostdlibinc)) {
    SmallString<128> Dir(computeSysRoot());
    llvm::sys::path::append(Dir, "include");
    addSystemInclude(DriverArgs, CC1Args, Dir.str());
  }
}

void RL78ToolChain::AddClangCXXStdlibIncludeArgs(const ArgList &DriverArgs,
                                                 ArgStringList &CC1Args) const {
  if (DriverArgs.hasArg(options::OPT_nostdinc, options::OPT_nostdlibinc,
                        options::OPT_nostdincxx))
    return;
  // libstdc++ of GCC 12, the C++ library of the sysroot (set-up builds it),
  // is the only one there is.
  if (GetCXXStdlibType(DriverArgs) != ToolChain::CST_Libstdcxx) {
    const Arg *A = DriverArgs.getLastArg(options::OPT_stdlib_EQ);
    getDriver().Diag(diag::err_drv_unsupported_opt_for_target)
        << (A ? A->getAsString(DriverArgs) : "-stdlib=libc++")
        << getTriple().str();
    return;
  }
  SmallString<128> Dir(computeSysRoot());
  llvm::sys::path::append(Dir, "include", "c++", "12");
  addSystemInclude(DriverArgs, CC1Args, Dir.str());
}

// C++ exceptions are not supported: the library has neither an unwinder nor
// a personality routine. Whatever would enable them (-fexceptions,
// -fcxx-exceptions, unless a later -fno- form turns them off again) is an
// error; without them C++ code is compiled as with -fno-exceptions.
static void checkNoExceptions(const ToolChain &TC, const ArgList &Args) {
  const Arg *EH =
      Args.getLastArg(options::OPT_fexceptions, options::OPT_fno_exceptions);
  const Arg *CXXEH = Args.getLastArg(
      options::OPT_fcxx_exceptions, options::OPT_fno_cxx_exceptions,
      options::OPT_fexceptions, options::OPT_fno_exceptions);
  for (const Arg *A : {EH, CXXEH}) {
    if (!A || A->getOption().matches(options::OPT_fno_exceptions) ||
        A->getOption().matches(options::OPT_fno_cxx_exceptions))
      continue;
    TC.getDriver().Diag(diag::err_drv_unsupported_opt_for_target)
        << A->getAsString(Args) << TC.getTriple().str();
    return;
  }
}

// Device layouts. -mflash-size selects the device start-up code
// (crt0-device.o and libdevice.a) and the memory layout rl78-device.ld,
// whose numbers the linker receives as symbols (--defsym), so that one
// script serves every device.
namespace {
struct LayoutOption {
  options::ID Opt;
  const char *Symbol;
  uint64_t Min, Max;
};
} // namespace

static const LayoutOption DeviceLayoutOptions[] = {
    {options::OPT_mflash_size_EQ, "__flash_size", 0x100, 0x100000},
    {options::OPT_mram_size_EQ, "__ram_size", 0x100, 0xF000},
    {options::OPT_mram_start_EQ, "__ram_start", 0xF0000, 0xFFE00},
    {options::OPT_mdata_flash_size_EQ, "__data_flash_size", 0, 0xE000},
    {options::OPT_mstack_size_EQ, "__stack_size", 0, 0xF000},
};

// A size or address: decimal, 0x hexadecimal or 0 octal, optionally with a
// K (1024) or M (1024 * 1024) suffix.
static bool parseLayoutNumber(StringRef Text, uint64_t &Value) {
  uint64_t Scale = 1;
  if (Text.consume_back("K") || Text.consume_back("k"))
    Scale = 1024;
  else if (Text.consume_back("M") || Text.consume_back("m"))
    Scale = 1024 * 1024;
  if (Text.empty() || Text.getAsInteger(0, Value) || Value > UINT64_MAX / Scale)
    return false;
  Value *= Scale;
  return true;
}

static bool isDeviceLayout(const ArgList &Args) {
  return Args.hasArg(options::OPT_mflash_size_EQ);
}

// The layout's numbers as --defsym options; errors for bad values and for
// layout options without -mflash-size.
static void addDeviceLayoutArgs(const Driver &D, const ArgList &Args,
                                ArgStringList &CmdArgs) {
  const Arg *Flash = Args.getLastArg(options::OPT_mflash_size_EQ);
  for (const LayoutOption &O : DeviceLayoutOptions) {
    const Arg *A = Args.getLastArg(O.Opt);
    if (!A)
      continue;
    if (!Flash) {
      D.Diag(diag::err_drv_argument_only_allowed_with)
          << A->getAsString(Args) << "-mflash-size";
      continue;
    }
    uint64_t Value;
    if (!parseLayoutNumber(A->getValue(), Value) || Value < O.Min ||
        Value > O.Max) {
      D.Diag(diag::err_drv_invalid_value) << A->getSpelling() << A->getValue();
      continue;
    }
    CmdArgs.push_back(
        Args.MakeArgString("--defsym=" + Twine(O.Symbol) + "=" + Twine(Value)));
  }
  if (!Flash)
    return;
  // RAM ends at 0xFFEFF: its size or its start gives it, both must agree.
  const Arg *Size = Args.getLastArg(options::OPT_mram_size_EQ);
  const Arg *Start = Args.getLastArg(options::OPT_mram_start_EQ);
  uint64_t SizeValue, StartValue;
  if (!Size && !Start)
    D.Diag(diag::err_drv_argument_only_allowed_with)
        << Flash->getAsString(Args) << "-mram-size";
  else if (Size && Start && parseLayoutNumber(Size->getValue(), SizeValue) &&
           parseLayoutNumber(Start->getValue(), StartValue) &&
           StartValue + SizeValue != 0xFFF00)
    D.Diag(diag::err_drv_argument_not_allowed_with)
        << Start->getAsString(Args) << Size->getAsString(Args);
  // The flash window seen at 0xF0000 (PMC.MAA) follows the objects' mirror
  // source.
  const Arg *Mirror = Args.getLastArg(options::OPT_mmirror_source_0,
                                      options::OPT_mmirror_source_1,
                                      options::OPT_mmirror_source_common);
  if (Mirror && Mirror->getOption().matches(options::OPT_mmirror_source_1))
    CmdArgs.push_back("--defsym=__mirror_source=1");
}

/// LICM holds a global that a loop reads and writes in a register across
/// the loop (scalar promotion). On the RL78 an instruction takes a global
/// as its operand at nearly the cost of a register, and there are only four
/// register pairs: in a loop with many memory accesses the promoted values
/// end up in stack slots, larger and slower than the globals themselves.
/// Promotion is left to loops of at most this many memory accesses (LLVM's
/// own limit is 250), unless the command line sets the limit.
static const char LicmPromotionLimit[] = "-licm-mssa-max-acc-promotion";
static const unsigned LicmPromotionAccesses = 64;

/// Whether an -mllvm, -Wl or -Xlinker option of the command line names the
/// LLVM option Name.
static bool setsLLVMOption(const ArgList &Args, StringRef Name) {
  for (const Arg *A : Args.filtered(options::OPT_mllvm, options::OPT_Wl_COMMA,
                                    options::OPT_Xlinker))
    for (StringRef V : A->getValues())
      if (V.contains(Name))
        return true;
  return false;
}

void RL78ToolChain::addClangTargetOptions(const ArgList &DriverArgs,
                                          ArgStringList &CC1Args,
                                          Action::OffloadKind) const {
  CC1Args.push_back("-nostdsysteminc");
  checkNoExceptions(*this, DriverArgs);
  // The device layout options are for the link; compiling takes them
  // silently, so that one set of flags serves both.
  for (const LayoutOption &O : DeviceLayoutOptions)
    DriverArgs.ClaimAllArgs(O.Opt);
  // The choice of C library matters only to the link.
  DriverArgs.ClaimAllArgs(options::OPT_mnano);
  DriverArgs.ClaimAllArgs(options::OPT_mno_nano);
  if (!setsLLVMOption(DriverArgs, LicmPromotionLimit)) {
    CC1Args.push_back("-mllvm");
    CC1Args.push_back(DriverArgs.MakeArgString(Twine(LicmPromotionLimit) + "=" +
                                               Twine(LicmPromotionAccesses)));
  }
}

Tool *RL78ToolChain::buildLinker() const { return new rl78::Linker(*this); }

void rl78::Linker::ConstructJob(Compilation &C, const JobAction &JA,
                                const InputInfo &Output,
                                const InputInfoList &Inputs,
                                const ArgList &Args,
                                const char *LinkingOutput) const {
  const auto &TC = static_cast<const RL78ToolChain &>(getToolChain());
  ArgStringList CmdArgs;

  CmdArgs.push_back("-Bstatic");

  Args.AddAllArgs(CmdArgs, {options::OPT_L, options::OPT_T_Group,
                            options::OPT_e, options::OPT_s, options::OPT_t,
                            options::OPT_Z_Flag, options::OPT_r});
  TC.AddFilePathLibArgs(Args, CmdArgs);

  // Without a script of the user's, the simulator's memory map or the
  // device layout.
  bool Device = isDeviceLayout(Args);
  // The simulator's start-up calls exit when the link has one (a weak
  // reference, which takes no member out of an archive): ask for the C
  // library's, or hostio's.
  if (!Device && !Args.hasArg(options::OPT_nostdlib, options::OPT_nostartfiles,
                              options::OPT_nodefaultlibs, options::OPT_r)) {
    CmdArgs.push_back("-u");
    CmdArgs.push_back("_exit");
  }
  if (!Args.hasArg(options::OPT_r))
    addDeviceLayoutArgs(TC.getDriver(), Args, CmdArgs);
  if (!Args.hasArg(options::OPT_T) && !Args.hasArg(options::OPT_r)) {
    SmallString<128> Script(TC.computeSysRoot());
    llvm::sys::path::append(Script, Device ? "rl78-device.ld" : "rl78-sim.ld");
    CmdArgs.push_back("-T");
    CmdArgs.push_back(Args.MakeArgString(Script));
  }

  if (!Args.hasArg(options::OPT_nostdlib, options::OPT_nostartfiles,
                   options::OPT_r)) {
    SmallString<128> Crt0(TC.getCoreDir(Args));
    llvm::sys::path::append(Crt0, Device ? "crt0-device.o" : "crt0.o");
    CmdArgs.push_back(Args.MakeArgString(Crt0));
  }

  // Link-time optimisation in ld.lld: the core and the target features of
  // the compile go to its code generator, which builds the program's object.
  if (TC.getDriver().isUsingLTO() && !Inputs.empty()) {
    addLTOOptions(TC, Args, CmdArgs, Output, Inputs[0],
                  TC.getDriver().getLTOMode() == LTOK_Thin);
    std::vector<StringRef> Features;
    rl78::getRL78TargetFeatures(Args, Features);
    if (!Features.empty())
      CmdArgs.push_back(Args.MakeArgString("-plugin-opt=-mattr=" +
                                           llvm::join(Features, ",")));
    // The link-time optimiser promotes as the compiler does.
    if (!setsLLVMOption(Args, LicmPromotionLimit))
      CmdArgs.push_back(Args.MakeArgString(Twine("-plugin-opt=") +
                                           LicmPromotionLimit + "=" +
                                           Twine(LicmPromotionAccesses)));
  }

  AddLinkerInputs(TC, Inputs, Args, CmdArgs, JA);

  if (!Args.hasArg(options::OPT_nostdlib, options::OPT_nodefaultlibs,
                   options::OPT_r)) {
    CmdArgs.push_back("--start-group");
    // clang++ links libstdc++ (libsupc++ is part of it) before the C
    // library it needs.
    if (TC.ShouldLinkCXXStdlib(Args))
      TC.AddCXXStdlibLibArgs(Args, CmdArgs);
    CmdArgs.push_back(Args.MakeArgString(TC.getCompilerRT(Args, "builtins")));
    // The C library: newlib, or newlib-nano with -mnano (as GNU toolchains
    // pick it with --specs=nano.specs), each holding libm too (libm.a is an
    // empty archive for makefiles that name it), compiler-rt's float and
    // double routines, and the system hooks: the simulator's (_write, _sbrk,
    // ...), or for a device libdevice.a (_exit, the option bytes) and
    // libnosys.a (_sbrk and stubs; the board provides _write). A program's
    // own definitions take their place. Without the C library, -nolibc links
    // the simulator's putchar and exit, or libdevice.a, alone.
    SmallString<128> Builtins(TC.getCoreDir(Args));
    llvm::sys::path::append(Builtins, "libclang_rt.builtins.a");
    CmdArgs.push_back(Args.MakeArgString(Builtins));
    if (Args.hasArg(options::OPT_nolibc)) {
      CmdArgs.push_back(Device ? "-ldevice" : "-lhostio");
    } else {
      CmdArgs.push_back(
          Args.hasFlag(options::OPT_mnano, options::OPT_mno_nano, false)
              ? "-lc_nano"
              : "-lc");
      CmdArgs.push_back("-lm");
      if (Device) {
        CmdArgs.push_back("-ldevice");
        CmdArgs.push_back("-lnosys");
      } else {
        CmdArgs.push_back("-lrl78sim");
      }
    }
    CmdArgs.push_back("--end-group");
  }

  CmdArgs.push_back("-o");
  CmdArgs.push_back(Output.getFilename());

  C.addCommand(std::make_unique<Command>(JA, *this, ResponseFileSupport::None(),
                                         Args.MakeArgString(TC.GetLinkerPath()),
                                         CmdArgs, Inputs, Output));
}
