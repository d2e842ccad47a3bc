//===- SubtargetTest.cpp - RL78 target machine and subtarget tests --------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78Subtarget.h"
#include "RL78TargetMachine.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/IntrinsicsRL78.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/TargetSelect.h"
#include "llvm/TargetParser/Triple.h"
#include "gtest/gtest.h"
#include <optional>

using namespace llvm;

// Checks the RL78 back end from the outside: the target machine's defaults, the choice and sharing
// of subtargets, the meaning of CPU and feature strings, triple parsing and intrinsic name lookup.
// A shared helper registers the target and builds a machine from a CPU, a feature string and a
// relocation model. Subtargets are then reached in two ways: through the machine, from a
// function's attributes, where equal keys must yield the same object, or by direct construction,
// where only the parsing of the strings matters. The intrinsic lookups need neither a machine nor
// a registered target.
extern "C" void LLVMInitializeRL78TargetInfo();
extern "C" void LLVMInitializeRL78Target();
extern "C" void LLVMInitializeRL78TargetMC();

namespace {

// Returns null when the registry has no match for the triple, so callers assert on the result
// before dereferencing it. The caller owns the machine.
std::unique_ptr<RL78TargetMachine>
createTargetMachine(StringRef CPU = "", StringRef FS = "",
                    std::optional<Reloc::Model> RM = std::nullopt) {
  // The registry is process-wide and the lookup below searches only what has been registered, so
  // these calls come first. Repeating them for each machine is harmless because the registry
  // ignores a target it already holds.
  LLVMInitializeRL78TargetInfo();
  LLVMInitializeRL78Target();
  LLVMInitializeRL78TargetMC();

  std::string Error;
  const Target *T = TargetRegistry::lookupTarget("rl78-unknown-elf", Error);
  if (!T)
    return nullptr;
  // The factory hands back a raw base-class pointer that the caller must own. The downcast relies
  // on the triple having selected the RL78 target, since static_cast does no check of its own.
  return std::unique_ptr<RL78TargetMachine>(static_cast<RL78TargetMachine *>(
      T->createTargetMachine("rl78-unknown-elf", CPU, FS, TargetOptions(), RM,
                             std::nullopt, CodeGenOpt::Default)));
}

class RL78SubtargetMapTest : public testing::Test {
protected:
  // Must be declared before the module: members are destroyed in reverse order, and a module must
  // not outlive its context.
  LLVMContext Ctx;
  Module M{"m", Ctx};

  // An absent optional leaves the attribute off entirely, while an empty string still adds it with
  // an empty value. The module owns the returned function.
  Function *makeFunction(StringRef Name, std::optional<StringRef> CPU,
                         std::optional<StringRef> FS) {
    Function *F =
        Function::Create(FunctionType::get(Type::getVoidTy(Ctx), false),
                         GlobalValue::ExternalLinkage, Name, M);
    if (CPU)
      F->addFnAttr("target-cpu", *CPU);
    if (FS)
      F->addFnAttr("target-features", *FS);
    return F;
  }
};

TEST_F(RL78SubtargetMapTest, TargetMachineBasics) {
  auto TM = createTargetMachine();
  ASSERT_TRUE(TM);
  // In this layout p1:32:16:16 makes pointers in address space 1 32 bits wide with 16-bit
  // alignment. The pointer size checks below see the same widths in bytes: 2 for address space 0
  // and 4 for address space 1.
  EXPECT_EQ(TM->createDataLayout().getStringRepresentation(),
            "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-"
            "n8:8-n16:16-S16");
  // No relocation model was requested here, so this is the back end's own default; the PIC machine
  // below shows that an explicit request is kept.
  EXPECT_EQ(TM->getRelocationModel(), Reloc::Static);
  EXPECT_EQ(TM->getPointerSize(0), 2u);
  EXPECT_EQ(TM->getPointerSize(1), 4u);
  EXPECT_TRUE(TM->Options.EnableMachineOutliner);
  EXPECT_TRUE(TM->Options.SupportsDefaultOutlining);
  EXPECT_TRUE(TM->useIPRA());
  EXPECT_FALSE(TM->isMachineVerifierClean());

  auto PIC = createTargetMachine("", "", Reloc::PIC_);
  ASSERT_TRUE(PIC);
  EXPECT_EQ(PIC->getRelocationModel(), Reloc::PIC_);
}

TEST_F(RL78SubtargetMapTest, FunctionsShareSubtargetsByKey) {
  // Both settings differ from what a plain machine gives, an S3 core without far data, so a
  // function that inherits them can be told from one that fell back to defaults.
  auto TM = createTargetMachine("RL78_S2", "+far-data");
  ASSERT_TRUE(TM);

  // Without attributes a function gets the machine's own CPU and features.
  const RL78Subtarget *Plain1 =
      TM->getSubtargetImpl(*makeFunction("plain1", std::nullopt, std::nullopt));
  const RL78Subtarget *Plain2 =
      TM->getSubtargetImpl(*makeFunction("plain2", std::nullopt, std::nullopt));
  // Comparing addresses rather than contents is what proves that the subtarget is shared.
  EXPECT_EQ(Plain1, Plain2);
  EXPECT_EQ(Plain1->getCPU(), "RL78_S2");
  EXPECT_EQ(Plain1->getCoreType(), RL78Subtarget::RL78_S2);
  EXPECT_TRUE(Plain1->isFarData());

  // Only the CPU attribute: the machine's features still apply.
  const RL78Subtarget *S1 = TM->getSubtargetImpl(
      *makeFunction("s1", StringRef("RL78_S1"), std::nullopt));
  EXPECT_NE(S1, Plain1);
  EXPECT_EQ(S1->getCoreType(), RL78Subtarget::RL78_S1);
  EXPECT_TRUE(S1->isFarData());

  // The same pair of attribute values gives the same subtarget object.
  const RL78Subtarget *A = TM->getSubtargetImpl(
      *makeFunction("a", StringRef("RL78_S1"), StringRef("+far-code")));
  const RL78Subtarget *B = TM->getSubtargetImpl(
      *makeFunction("b", StringRef("RL78_S1"), StringRef("+far-code")));
  EXPECT_EQ(A, B);
  EXPECT_TRUE(A->isFarCode());
  // A features attribute replaces the machine's feature string instead of adding to it, so the
  // machine's +far-data is gone here.
  EXPECT_FALSE(A->isFarData());

  // The key is the CPU followed directly by the features, with no separator.
  const RL78Subtarget *Joined = TM->getSubtargetImpl(
      *makeFunction("joined", StringRef("RL78_S1+far-code"), StringRef("")));
  // Both pairs join to RL78_S1+far-code, so the lookup returns the object already made for the
  // first of them.
  EXPECT_EQ(Joined, A);
}

// CPU names match exactly, including case, and anything unrecognised falls back to the S3 core:
// rl78_s1 and RL78_S4 both end up there.
TEST(RL78SubtargetTest, CoreTypeFromCPU) {
  auto TM = createTargetMachine();
  ASSERT_TRUE(TM);
  struct {
    const char *CPU;
    RL78Subtarget::RL78CoreType Core;
  } Cases[] = {
      {"RL78_S1", RL78Subtarget::RL78_S1}, {"RL78_S2", RL78Subtarget::RL78_S2},
      {"RL78_S3", RL78Subtarget::RL78_S3}, {"", RL78Subtarget::RL78_S3},
      {"rl78_s1", RL78Subtarget::RL78_S3}, {"RL78_S4", RL78Subtarget::RL78_S3}};
  for (const auto &C : Cases) {
    RL78Subtarget ST(TM->getTargetTriple(), C.CPU, "", *TM);
    EXPECT_EQ(ST.getCoreType(), C.Core) << "CPU '" << C.CPU << "'";
    // A CPU name alone turns on no feature; bits come only from the feature string.
    EXPECT_FALSE(ST.getFeatureBits().any()) << "CPU '" << C.CPU << "'";
  }
}

TEST(RL78SubtargetTest, FeatureFlags) {
  auto TM = createTargetMachine();
  ASSERT_TRUE(TM);
  RL78Subtarget None(TM->getTargetTriple(), "RL78_S3", "", *TM);
  EXPECT_FALSE(None.has64BitDoubles() || None.isMDADisabled() ||
               None.isFarCode() || None.isFarData() || None.isFarROM() ||
               None.useAllRegisterBanks());
  EXPECT_EQ(None.getMirrorSource(), RL78Subtarget::MirrorSourceZero);

  // The mirror source features are left out because they select one value between them rather than
  // acting as independent flags.
  RL78Subtarget All(TM->getTargetTriple(), "RL78_S1",
                    "+64bit-doubles,+disable-mda,+far-code,+far-data,+far-rom,"
                    "+use-all-regs",
                    *TM);
  EXPECT_TRUE(All.has64BitDoubles());
  EXPECT_TRUE(All.isMDADisabled());
  EXPECT_TRUE(All.isFarCode());
  EXPECT_TRUE(All.isFarData());
  EXPECT_TRUE(All.isFarROM());
  EXPECT_TRUE(All.useAllRegisterBanks());
  EXPECT_EQ(All.getCoreType(), RL78Subtarget::RL78_S1);

  // The feature bits follow the order of the features' names.
  const unsigned Bits[] = {
      RL78::Feature64BitDoubles,    RL78::FeatureDisableMDA,
      RL78::FeatureFarCode,         RL78::FeatureFarData,
      RL78::FeatureFarROM,          RL78::FeatureMirrorSourceCommon,
      RL78::FeatureMirrorSourceOne, RL78::FeatureMirrorSourceZero,
      RL78::FeatureUseAllRegs};
  // Feature64BitDoubles must be 0 and FeatureUseAllRegs 8. A new feature whose name sorts in
  // between shifts the later ones, so the array has to be extended in the same order.
  for (unsigned I = 0; I != std::size(Bits); ++I)
    EXPECT_EQ(Bits[I], I);
}

TEST(RL78SubtargetTest, MirrorSource) {
  auto TM = createTargetMachine();
  ASSERT_TRUE(TM);
  // Precedence decides, not position in the string: common beats 1, and 1 beats 0. Thus 1 followed
  // by 0 still gives One, while adding 1 and then removing it leaves no bit set and yields the
  // default, Zero.
  struct {
    const char *FS;
    RL78Subtarget::MirrorSourceKind Expected;
  } Cases[] = {
      {"", RL78Subtarget::MirrorSourceZero},
      {"+mirror-source-0", RL78Subtarget::MirrorSourceZero},
      {"+mirror-source-1", RL78Subtarget::MirrorSourceOne},
      {"+mirror-source-0,+mirror-source-1", RL78Subtarget::MirrorSourceOne},
      {"+mirror-source-1,+mirror-source-0", RL78Subtarget::MirrorSourceOne},
      {"+mirror-source-common", RL78Subtarget::MirrorSourceCommon},
      {"+mirror-source-1,+mirror-source-common",
       RL78Subtarget::MirrorSourceCommon},
      {"+mirror-source-common,+mirror-source-1",
       RL78Subtarget::MirrorSourceCommon},
      {"+mirror-source-common,+mirror-source-0",
       RL78Subtarget::MirrorSourceCommon},
      {"+mirror-source-1,-mirror-source-1", RL78Subtarget::MirrorSourceZero},
  };
  for (const auto &C : Cases) {
    RL78Subtarget ST(TM->getTargetTriple(), "RL78_S2", C.FS, *TM);
    EXPECT_EQ(ST.getMirrorSource(), C.Expected) << "features '" << C.FS << "'";
  }
}

TEST(RL78TripleTest, Parsing) {
  for (const char *Name : {"rl78", "rl78-unknown-elf", "rl78-none-elf"}) {
    // The bare name gives no object format, so it also checks that ELF is the default.
    Triple T(Triple::normalize(Name));
    EXPECT_EQ(T.getArch(), Triple::rl78) << Name;
    EXPECT_TRUE(T.isArch16Bit()) << Name;
    EXPECT_TRUE(T.isLittleEndian()) << Name;
    EXPECT_EQ(T.getObjectFormat(), Triple::ELF) << Name;
  }
  EXPECT_EQ(Triple::getArchTypeName(Triple::rl78), "rl78");
  EXPECT_EQ(Triple::getArchTypeForLLVMName("rl78"), Triple::rl78);
  EXPECT_EQ(Triple::getArchTypePrefix(Triple::rl78), "rl78");
  // The architecture name must match as a whole; a longer name starting with rl78 is unknown.
  EXPECT_EQ(Triple("rl78x-unknown-elf").getArch(), Triple::UnknownArch);

  // There is no 32-bit, 64-bit or big-endian variant.
  Triple T("rl78-unknown-elf");
  EXPECT_EQ(T.get32BitArchVariant().getArch(), Triple::UnknownArch);
  EXPECT_EQ(T.get64BitArchVariant().getArch(), Triple::UnknownArch);
  EXPECT_EQ(T.getBigEndianArchVariant().getArch(), Triple::UnknownArch);
  EXPECT_EQ(T.getLittleEndianArchVariant().getArch(), Triple::rl78);

  // The registry finds the target by triple and by its name.
  auto TM = createTargetMachine();
  // The machine is not used further, but creating it has registered the target that the lookups
  // below need.
  ASSERT_TRUE(TM);
  std::string Error;
  const Target *ByTriple = TargetRegistry::lookupTarget("rl78", Error);
  ASSERT_TRUE(ByTriple) << Error;
  EXPECT_STREQ(ByTriple->getName(), "RL78");
  EXPECT_STREQ(ByTriple->getShortDescription(), "RL78");
  EXPECT_FALSE(ByTriple->hasJIT());
  Triple Unused;
  // A non-empty architecture name is matched against the registered target names, so the
  // default-constructed triple is enough. Both lookups must reach the same registered object.
  EXPECT_EQ(TargetRegistry::lookupTarget("RL78", Unused, Error), ByTriple);
}

TEST(RL78TripleTest, Intrinsics) {
  EXPECT_EQ(Function::lookupIntrinsicID("llvm.rl78.get.psw"),
            Intrinsic::rl78_get_psw);
  EXPECT_EQ(Function::lookupIntrinsicID("llvm.rl78.divul"),
            Intrinsic::rl78_divul);
  EXPECT_EQ(Function::lookupIntrinsicID("llvm.rl78.set1"),
            Intrinsic::rl78_set1);
  // The rl78 prefix alone is not enough: an unknown name under it resolves to no intrinsic.
  EXPECT_EQ(Function::lookupIntrinsicID("llvm.rl78.nosuch"),
            Intrinsic::not_intrinsic);
}

} // namespace
