//===- InstrTableTest.cpp - RL78 instruction descriptor tests -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Compares the generated instruction descriptors with InstrTable.txt: opcode
// order, sizes, result counts, flags, operands, tied operands and implicit
// registers of every RL78 opcode, and the flag totals.
//
//===----------------------------------------------------------------------===//

#include "TestTable.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/TargetOpcodes.h"
#include "llvm/MC/MCInstrDesc.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/TargetRegistry.h"
#include "gtest/gtest.h"
#include <map>

using namespace llvm;
using namespace llvm::rl78test;

extern "C" void LLVMInitializeRL78TargetInfo();
extern "C" void LLVMInitializeRL78TargetMC();

namespace {

class RL78InstrTableTest : public testing::Test {
protected:
  std::unique_ptr<MCInstrInfo> MII;
  std::unique_ptr<MCRegisterInfo> MRI;
  // Kept in file order, because the tests use the index of a row to work out its opcode number.
  std::vector<TableRecord> Opcodes;
  // Keys are flag names from Flags, or "tied:" followed by a key from tiedKey().
  std::map<std::string, unsigned> Totals;

  void SetUp() override {
    LLVMInitializeRL78TargetInfo();
    LLVMInitializeRL78TargetMC();
    std::string Error;
    const Target *T = TargetRegistry::lookupTarget("rl78", Error);
    ASSERT_TRUE(T) << Error;
    // The create functions return raw pointers that the caller owns, so the fixture's smart
    // pointers take them over.
    MII.reset(T->createMCInstrInfo());
    MRI.reset(T->createMCRegInfo("rl78"));
    ASSERT_TRUE(MII && MRI);

    std::vector<TableRecord> Records;
    ASSERT_TRUE(readTable("InstrTable.txt", Records, Error)) << Error;
    for (TableRecord &R : Records) {
      // A totals line has no '|' and so arrives as a single field: "total Call 3" splits into
      // three words and stores 3 under "Call".
      if (R.Fields.size() == 1 && StringRef(R.Fields[0]).startswith("total ")) {
        std::vector<std::string> W = words(R.Fields[0]);
        ASSERT_EQ(W.size(), 3u) << "line " << R.Line;
        Totals[W[1]] = std::stoul(W[2]);
        continue;
      }
      // The fields are name, size, result count, flags, operands, implicit uses and implicit defs.
      // A fatal failure here also keeps the test body from running, so the tests can index fields
      // 0 to 6 without checking.
      ASSERT_EQ(R.Fields.size(), 7u) << "line " << R.Line;
      Opcodes.push_back(std::move(R));
    }
  }

  std::string regName(MCPhysReg Reg) const { return MRI->getName(Reg); }
};

// The flags that RL78 opcodes may carry, by their names in the table.
struct FlagInfo {
  const char *Name;
  // Pointer to a member predicate, which lets one loop query each flag on a descriptor.
  bool (MCInstrDesc::*Test)() const;
};

const FlagInfo Flags[] = {
    {"Pseudo", &MCInstrDesc::isPseudo},
    {"Return", &MCInstrDesc::isReturn},
    {"Call", &MCInstrDesc::isCall},
    {"Barrier", &MCInstrDesc::isBarrier},
    {"Terminator", &MCInstrDesc::isTerminator},
    {"Branch", &MCInstrDesc::isBranch},
    {"IndirectBranch", &MCInstrDesc::isIndirectBranch},
    {"Select", &MCInstrDesc::isSelect},
    {"Variadic", &MCInstrDesc::isVariadic},
    {"MayLoad", &MCInstrDesc::mayLoad},
    {"MayStore", &MCInstrDesc::mayStore},
    {"UnmodeledSideEffects", &MCInstrDesc::hasUnmodeledSideEffects},
    {"UsesCustomInserter", &MCInstrDesc::usesCustomInsertionHook},
    {"Rematerializable", &MCInstrDesc::isRematerializable},
    {"CheapAsAMove", &MCInstrDesc::isAsCheapAsAMove},
    {"MoveImmediate", &MCInstrDesc::isMoveImmediate},
};

// Lists the tied operands as "operand=target" pairs in operand order. If operand 1 is tied to 0
// and operand 3 to 2, the key is "1=0,3=2"; with no ties it is empty.
std::string tiedKey(const MCInstrDesc &Desc) {
  std::string Key;
  for (unsigned I = 0, E = Desc.getNumOperands(); I != E; ++I) {
    int Tied = Desc.getOperandConstraint(I, MCOI::TIED_TO);
    // A negative result means that the operand has no such constraint.
    if (Tied < 0)
      continue;
    if (!Key.empty())
      Key += ',';
    Key += std::to_string(I) + "=" + std::to_string(Tied);
  }
  return Key;
}

TEST_F(RL78InstrTableTest, OpcodesFollowTheGenericOnesInOrder) {
  ASSERT_EQ(Opcodes.size(), 522u);
  StringMap<unsigned> ByName;
  for (unsigned Opc = 0, E = MII->getNumOpcodes(); Opc != E; ++Opc)
    ByName[MII->getName(Opc)] = Opc;

  // GENERIC_OP_END is itself the last generic opcode, hence the + 1.
  unsigned First = TargetOpcode::GENERIC_OP_END + 1;
  EXPECT_EQ(MII->getNumOpcodes(), First + Opcodes.size());
  for (unsigned I = 0; I < Opcodes.size(); ++I) {
    const std::string &Name = Opcodes[I].Fields[0];
    // Must come before the lookup below, since operator[] would insert a missing name with opcode
    // 0.
    ASSERT_TRUE(ByName.count(Name)) << Name;
    EXPECT_EQ(ByName[Name], First + I) << Name;
  }
  // The pseudo instructions come first, then the real ones, each group in
  // byte-wise name order.
  for (unsigned I = 1; I < Opcodes.size(); ++I) {
    bool PrevPseudo = MII->get(First + I - 1).isPseudo();
    bool Pseudo = MII->get(First + I).isPseudo();
    // Fails only when a pseudo follows a real instruction. At the single switch from pseudo to
    // real the names are not compared, so the order may restart there.
    EXPECT_TRUE(PrevPseudo || !Pseudo) << Opcodes[I].Fields[0];
    if (PrevPseudo == Pseudo)
      EXPECT_LT(Opcodes[I - 1].Fields[0], Opcodes[I].Fields[0]);
  }
}

TEST_F(RL78InstrTableTest, Descriptors) {
  unsigned First = TargetOpcode::GENERIC_OP_END + 1;
  for (unsigned I = 0; I < Opcodes.size(); ++I) {
    const std::vector<std::string> &F = Opcodes[I].Fields;
    const MCInstrDesc &Desc = MII->get(First + I);
    SCOPED_TRACE(F[0]);
    // Fatal because a shifted row would make each later comparison meaningless.
    ASSERT_EQ(MII->getName(First + I), F[0]);

    EXPECT_EQ(Desc.getSize(), std::stoul(F[1]));
    EXPECT_EQ(Desc.getNumDefs(), std::stoul(F[2]));
    EXPECT_EQ(Desc.getSchedClass(), 0u);
    EXPECT_EQ(Desc.TSFlags, 0u);

    std::vector<std::string> ExpectedFlags = words(F[3]);
    for (const FlagInfo &Flag : Flags) {
      // Checked in both directions: a flag that the row doesn't list must be clear in the
      // descriptor.
      bool Expected = llvm::is_contained(ExpectedFlags, Flag.Name);
      EXPECT_EQ((Desc.*Flag.Test)(), Expected) << Flag.Name;
    }
    EXPECT_TRUE(Desc.hasExtraSrcRegAllocReq());
    EXPECT_TRUE(Desc.hasExtraDefRegAllocReq());
    EXPECT_FALSE(Desc.isCommutable());
    EXPECT_FALSE(Desc.isCompare());
    EXPECT_FALSE(Desc.isMoveReg());
    EXPECT_FALSE(Desc.isBitcast());
    EXPECT_FALSE(Desc.isPredicable());

    std::vector<std::string> Operands = words(F[4]);
    ASSERT_EQ(Desc.getNumOperands(), Operands.size());
    for (unsigned Op = 0; Op < Operands.size(); ++Op) {
      SCOPED_TRACE("operand " + std::to_string(Op));
      StringRef Kind = Operands[Op];
      int Tied = -1;
      // The tie suffix is cut off first, so that a '*' before it becomes the last character:
      // "X*=0" gives Tied 0 and Kind "X*", which is later reduced to "X".
      size_t Eq = Kind.find('=');
      if (Eq != StringRef::npos) {
        Tied = std::stoi(Kind.substr(Eq + 1).str());
        Kind = Kind.take_front(Eq);
      }
      const MCOperandInfo &Info = Desc.operands()[Op];
      // Tied stays -1 without a suffix, which is also what getOperandConstraint() returns for an
      // untied operand.
      EXPECT_EQ(Desc.getOperandConstraint(Op, MCOI::TIED_TO), Tied);
      if (Kind == "imm" || Kind == "other") {
        // Operands that aren't registers have no register class, so the class checks below are
        // skipped for them.
        EXPECT_EQ(Info.RegClass, -1);
        EXPECT_EQ(Info.OperandType, Kind == "imm" ? MCOI::OPERAND_IMMEDIATE
                                                  : MCOI::OPERAND_UNKNOWN);
        continue;
      }
      // The '*' marks a register whose operand type is unknown instead of register; its class is
      // still compared.
      bool MemoryPart = Kind.consume_back("*");
      // Fatal because a negative class must not reach getRegClass() as an index.
      ASSERT_GE(Info.RegClass, 0);
      EXPECT_EQ(MRI->getRegClassName(&MRI->getRegClass(Info.RegClass)), Kind);
      EXPECT_EQ(Info.OperandType,
                MemoryPart ? MCOI::OPERAND_UNKNOWN : MCOI::OPERAND_REGISTER);
    }

    std::vector<std::string> Uses, Defs;
    for (MCPhysReg Reg : Desc.implicit_uses())
      Uses.push_back(regName(Reg));
    for (MCPhysReg Reg : Desc.implicit_defs())
      Defs.push_back(regName(Reg));
    // Compares whole vectors, so the order of the registers matters too; "-" in the table means an
    // empty list.
    EXPECT_EQ(Uses, words(F[5]));
    EXPECT_EQ(Defs, words(F[6]));
  }
}

TEST_F(RL78InstrTableTest, FlagAndTieTotals) {
  ASSERT_FALSE(Totals.empty());
  // New entries start at zero, so a flag that no opcode carries still compares correctly with a
  // total of 0.
  std::map<std::string, unsigned> Counted;
  unsigned First = TargetOpcode::GENERIC_OP_END + 1;
  for (unsigned Opc = First, E = MII->getNumOpcodes(); Opc != E; ++Opc) {
    const MCInstrDesc &Desc = MII->get(Opc);
    for (const FlagInfo &Flag : Flags)
      if ((Desc.*Flag.Test)())
        ++Counted[Flag.Name];
    std::string Ties = tiedKey(Desc);
    if (!Ties.empty())
      ++Counted["tied:" + Ties];
  }
  for (const auto &[Key, Count] : Totals)
    EXPECT_EQ(Counted[Key], Count) << Key;
  // Every combination of tied operands is accounted for.
  for (const auto &[Key, Count] : Counted)
    if (StringRef(Key).startswith("tied:"))
      EXPECT_TRUE(Totals.count(Key)) << Key;
}

} // namespace
