//===- RegisterInfoTest.cpp - RL78 register file tests --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Compares the generated register tables with RegisterTable.txt (registers,
// names, sub-registers, register units, DWARF numbers, register classes and
// pressure sets) and checks the register info hooks, the reserved registers
// among them.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78InstPrinter.h"
#include "RL78RegisterInfo.h"
#include "RL78Subtarget.h"
#include "RL78TargetMachine.h"
#include "TestTable.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/CodeGen/MachineOperand.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/MC/TargetRegistry.h"
#include "gtest/gtest.h"
#include <optional>
#include <set>

using namespace llvm;
using namespace llvm::rl78test;

extern "C" void LLVMInitializeRL78TargetInfo();
// This one registers the target machine constructor, without which createTargetMachine returns
// null.
extern "C" void LLVMInitializeRL78Target();
extern "C" void LLVMInitializeRL78TargetMC();

namespace {

// The table tests read one shared set of records and the default subtarget, while tests of
// function-dependent hooks build machine functions with makeFunction. Destruction runs from the
// last member to the first, so the machine functions go before MMI, TM and the module they refer
// to, and the module goes before its context.
class RL78RegisterTest : public testing::Test {
protected:
  LLVMContext Ctx;
  Module M{"m", Ctx};
  std::unique_ptr<RL78TargetMachine> TM;
  std::unique_ptr<MachineModuleInfo> MMI;
  std::vector<std::unique_ptr<MachineFunction>> Functions;
  std::vector<TableRecord> Records;

  void SetUp() override {
    LLVMInitializeRL78TargetInfo();
    LLVMInitializeRL78Target();
    LLVMInitializeRL78TargetMC();
    std::string Error;
    const Target *T = TargetRegistry::lookupTarget("rl78-unknown-elf", Error);
    ASSERT_TRUE(T) << Error;
    // createTargetMachine hands over ownership of a raw base-class pointer. The cast is valid
    // because the triple selects the RL78 target.
    TM.reset(static_cast<RL78TargetMachine *>(T->createTargetMachine(
        "rl78-unknown-elf", "", "", TargetOptions(), std::nullopt)));
    ASSERT_TRUE(TM);
    // The MachineFunction constructor asserts that the module's data layout agrees with the target
    // machine, so this must precede any makeFunction call.
    M.setDataLayout(TM->createDataLayout());
    MMI = std::make_unique<MachineModuleInfo>(TM.get());
    ASSERT_TRUE(readTable("RegisterTable.txt", Records, Error)) << Error;
  }

  /// A machine function for a function with the given CPU, features and
  /// frame pointer setting.
  MachineFunction &makeFunction(StringRef CPU, StringRef Features,
                                bool FramePointer) {
    // The module owns the function. The count of functions made so far gives each a distinct name,
    // f0, f1 and so on, and also serves as the machine function's number.
    Function *F = Function::Create(
        FunctionType::get(Type::getVoidTy(Ctx), false),
        GlobalValue::ExternalLinkage, "f" + Twine(Functions.size()), M);
    // Both attributes must be in place before getSubtargetImpl is called below, since the
    // subtarget is selected per function.
    F->addFnAttr("target-cpu", CPU);
    F->addFnAttr("target-features", Features);
    Functions.push_back(std::make_unique<MachineFunction>(
        *F, *TM, *TM->getSubtargetImpl(*F), Functions.size(), *MMI));
    // HL becomes the frame pointer of a function with variable-sized
    // objects.
    if (FramePointer)
      Functions.back()->getFrameInfo().CreateVariableSizedObject(Align(1),
                                                                 nullptr);
    // The vector holds pointers, so this reference stays valid when later calls make the vector
    // grow.
    return *Functions.back();
  }

  std::vector<const TableRecord *> records(StringRef Kind) const {
    // The pointers lead into Records, which must not change while they are in use. The table's row
    // order is kept.
    std::vector<const TableRecord *> Result;
    for (const TableRecord &R : Records)
      if (R.Fields[0] == Kind)
        Result.push_back(&R);
    return Result;
  }

  const TargetRegisterInfo &regInfo() {
    // This is the subtarget that belongs to no particular function, which is enough for properties
    // that come straight from the generated tables.
    return *TM->getSubtargetImpl()->getRegisterInfo();
  }

  MCRegister regByName(StringRef Name) {
    const TargetRegisterInfo &TRI = regInfo();
    for (unsigned Reg = 1, E = TRI.getNumRegs(); Reg != E; ++Reg)
      if (Name == TRI.getName(Reg))
        return Reg;
    return MCRegister();
  }

  std::string regName(MCRegister Reg) {
    // Register 0 becomes "-", the table's mark for an absent sub-register, so both cases compare
    // as plain strings.
    return Reg ? regInfo().getName(Reg) : "-";
  }
};

TEST_F(RL78RegisterTest, Registers) {
  const TargetRegisterInfo &TRI = regInfo();
  auto Regs = records("reg");
  // There are 59 rows but 60 registers, because getNumRegs also counts number 0, "no register".
  ASSERT_EQ(Regs.size(), 59u);
  EXPECT_EQ(TRI.getNumRegs(), 60u);
  for (const TableRecord *R : Regs) {
    const std::vector<std::string> &F = R->Fields;
    // After the kind come the number, the name, four printed-name columns, the DWARF number, the
    // high and low halves, the register units and the encoding.
    ASSERT_EQ(F.size(), 12u) << "line " << R->Line;
    unsigned Reg = std::stoul(F[1]);
    SCOPED_TRACE(F[2]);
    // The number indexes the register tables from here on, so an out-of-range one has to stop the
    // test.
    ASSERT_LT(Reg, TRI.getNumRegs());
    EXPECT_EQ(TRI.getName(Reg), F[2]);

    // The name tables. Entries without a name are never asked for.
    struct {
      unsigned AltIdx;
      const std::string &Expected;
    } Names[] = {{RL78::NoRegAltName, F[3]},
                 {RL78::BankRegAltName, F[4]},
                 {RL78::SaddrAltName, F[5]},
                 {RL78::Saddr, F[6]}};
    for (const auto &N : Names)
      if (N.Expected != "-")
        EXPECT_STREQ(RL78InstPrinter::getRegisterName(Reg, N.AltIdx),
                     N.Expected.c_str())
            << "name table " << N.AltIdx;
    // Without an index, getRegisterName has to give the same text as the NoRegAltName table.
    EXPECT_STREQ(RL78InstPrinter::getRegisterName(Reg), F[3].c_str());

    // getDwarfRegNum returns -1 for a register without a number, which the table writes as "-".
    int Dwarf = F[7] == "-" ? -1 : std::stoi(F[7]);
    EXPECT_EQ(TRI.getDwarfRegNum(Reg, /*isEH=*/false), Dwarf);
    EXPECT_EQ(TRI.getDwarfRegNum(Reg, /*isEH=*/true), Dwarf);

    EXPECT_EQ(regName(TRI.getSubReg(Reg, RL78::sub_hi)), F[8]);
    EXPECT_EQ(regName(TRI.getSubReg(Reg, RL78::sub_lo)), F[9]);
    // The iterator leaves out the register itself. A pair has exactly its two halves and anything
    // else has none, so deeper nesting would fail here.
    unsigned NumSubRegs = 0;
    for (MCSubRegIterator SR(Reg, &TRI); SR.isValid(); ++SR)
      ++NumSubRegs;
    EXPECT_EQ(NumSubRegs, F[8] == "-" ? 0u : 2u);

    std::vector<std::string> Units;
    for (MCRegUnitIterator U(Reg, &TRI); U.isValid(); ++U)
      Units.push_back(std::to_string(*U));
    EXPECT_EQ(Units, words(F[10]));
    // Base 0 makes stoul follow the prefix, so the encoding may be written in hexadecimal or in
    // decimal.
    EXPECT_EQ(TRI.getEncodingValue(Reg), std::stoul(F[11], nullptr, 0));
  }
  auto UnitCount = records("units");
  ASSERT_EQ(UnitCount.size(), 1u);
  EXPECT_EQ(TRI.getNumRegUnits(), std::stoul(UnitCount[0]->Fields[1]));
}

TEST_F(RL78RegisterTest, DwarfNumbersToRegisters) {
  const TargetRegisterInfo &TRI = regInfo();
  auto Map = records("dwarf");
  ASSERT_FALSE(Map.empty());
  std::set<unsigned> Mapped;
  for (const TableRecord *R : Map) {
    unsigned Dwarf = std::stoul(R->Fields[1]);
    // Remembers the numbers that have a register, so that the loop at the end can probe the rest
    // of 0 to 63 for unwanted mappings.
    Mapped.insert(Dwarf);
    // Debug info and exception handling use separate lookup tables, and both must give the same
    // register.
    for (bool IsEH : {false, true}) {
      std::optional<unsigned> Reg = TRI.getLLVMRegNum(Dwarf, IsEH);
      // The optional is dereferenced on the next line, so an empty one is fatal.
      ASSERT_TRUE(Reg) << Dwarf;
      EXPECT_EQ(TRI.getName(*Reg), R->Fields[2]) << Dwarf;
    }
  }
  // Numbers that no register has map to nothing.
  for (unsigned Dwarf = 0; Dwarf < 64; ++Dwarf)
    if (!Mapped.count(Dwarf))
      EXPECT_FALSE(TRI.getLLVMRegNum(Dwarf, false)) << Dwarf;
}

TEST_F(RL78RegisterTest, RegisterClasses) {
  const TargetRegisterInfo &TRI = regInfo();
  auto Classes = records("class");
  ASSERT_EQ(Classes.size(), 59u);
  EXPECT_EQ(TRI.getNumRegClasses(), Classes.size());
  for (const TableRecord *R : Classes) {
    const std::vector<std::string> &F = R->Fields;
    ASSERT_EQ(F.size(), 8u) << "line " << R->Line;
    // The class is fetched by the number in the row, so the rows may stand in any order.
    unsigned ID = std::stoul(F[1]);
    ASSERT_LT(ID, TRI.getNumRegClasses());
    const TargetRegisterClass *RC = TRI.getRegClass(ID);
    SCOPED_TRACE(F[2]);
    EXPECT_EQ(TRI.getRegClassName(RC), F[2]);
    EXPECT_EQ(TRI.getRegSizeInBits(*RC), std::stoul(F[3]));
    // Spill size and alignment are held in bytes while the table gives bits: 2 bytes compare as
    // 16.
    EXPECT_EQ(TRI.getSpillSize(*RC) * 8, std::stoul(F[4]));
    EXPECT_EQ(TRI.getSpillAlign(*RC).value() * 8, std::stoul(F[5]));
    // Only the first legal type of the class is compared.
    MVT VT = *TRI.legalclasstypes_begin(*RC);
    EXPECT_EQ(EVT(VT).getEVTString(), F[6]);
    EXPECT_EQ(RC->getCopyCost(), 1);
    EXPECT_TRUE(RC->isAllocatable());

    // Members are compared in the order in which the class lists them, not as a set, so reordering
    // a class needs a table change too.
    std::vector<std::string> Members;
    for (MCPhysReg Reg : *RC)
      Members.push_back(regName(Reg));
    EXPECT_EQ(Members, words(F[7]));
  }
}

TEST_F(RL78RegisterTest, PressureSets) {
  const TargetRegisterInfo &TRI = regInfo();
  // The limit query takes a machine function, so an empty one is made for it.
  MachineFunction &MF = makeFunction("RL78_S3", "", false);
  auto Sets = records("pset");
  ASSERT_EQ(TRI.getNumRegPressureSets(), Sets.size());
  // These rows carry no number; a row's position among the "pset" rows is the set's index.
  for (unsigned I = 0; I < Sets.size(); ++I) {
    EXPECT_EQ(TRI.getRegPressureSetName(I), Sets[I]->Fields[1]);
    EXPECT_EQ(TRI.getRegPressureSetLimit(MF, I),
              std::stoul(Sets[I]->Fields[2]));
  }
}

// Runs every check with and without a frame pointer, although only the frame register is expected
// to differ. The callee-saved list ends with a 0, so a first entry of 0 means that it is empty.
TEST_F(RL78RegisterTest, Hooks) {
  for (bool FramePointer : {false, true}) {
    MachineFunction &MF = makeFunction("RL78_S3", "", FramePointer);
    const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
    SCOPED_TRACE(FramePointer ? "frame pointer" : "no frame pointer");

    // Nothing is callee-saved and a call preserves no register.
    EXPECT_EQ(*TRI.getCalleeSavedRegs(&MF), 0);
    for (CallingConv::ID CC : {CallingConv::C, CallingConv::Fast}) {
      const uint32_t *Mask = TRI.getCallPreservedMask(MF, CC);
      ASSERT_TRUE(Mask);
      // A set bit in the mask means "preserved", so every register being clobbered requires all of
      // their bits to be clear.
      for (unsigned Reg = 1, E = TRI.getNumRegs(); Reg != E; ++Reg)
        EXPECT_TRUE(MachineOperand::clobbersPhysReg(Mask, Reg))
            << TRI.getName(Reg);
    }
    ASSERT_EQ(TRI.getRegMasks().size(), 1u);
    ASSERT_EQ(TRI.getRegMaskNames().size(), 1u);
    EXPECT_EQ(StringRef(TRI.getRegMaskNames()[0]), "CSR");
    // Calling convention 0 is C. The pointers are compared, so the named mask has to be the very
    // one that calls use.
    EXPECT_EQ(TRI.getRegMasks()[0], TRI.getCallPreservedMask(MF, 0));

    for (unsigned Kind : {0u, 1u})
      EXPECT_EQ(TRI.getPointerRegClass(MF, Kind), &RL78::RL78RPRegsRegClass);
    EXPECT_TRUE(TRI.reverseLocalAssignment());
    EXPECT_TRUE(TRI.trackLivenessAfterRegAlloc(MF));
    EXPECT_EQ(unsigned(TRI.getRARegister()), unsigned(RL78::PCreg));
    // The variable-sized object made by makeFunction moves the frame register from SPreg to RP6,
    // the pair that prints as hl.
    EXPECT_EQ(unsigned(TRI.getFrameRegister(MF)),
              unsigned(FramePointer ? RL78::RP6 : RL78::SPreg));
  }
}

// Expands a list such as "ES SPreg R8-R31" into register names.
std::set<std::string> expandRegList(StringRef List) {
  // A set ignores order and repetition, so lists can be joined freely.
  std::set<std::string> Result;
  for (const std::string &Word : words(List)) {
    StringRef W = Word;
    // For a word without a dash, split returns the whole word and an empty second part, which
    // marks a single register.
    auto [From, To] = W.split('-');
    if (To.empty()) {
      Result.insert(W.str());
      continue;
    }
    // The prefix is measured on the first name and cut from both, so the two ends must share it.
    // "R8-R31" gives the prefix R and the bounds 8 and 31, hence 24 names.
    StringRef Prefix = From.take_while([](char C) { return !isdigit(C); });
    unsigned Lo = std::stoul(From.drop_front(Prefix.size()).str());
    unsigned Hi = std::stoul(To.drop_front(Prefix.size()).str());
    // Pairs carry even numbers only: "RP8-RP30" expands to RP8, RP10 and so on up to RP30, 12
    // names.
    unsigned Step = Prefix == "RP" ? 2 : 1;
    for (unsigned N = Lo; N <= Hi; N += Step)
      Result.insert((Prefix + Twine(N)).str());
  }
  return Result;
}

TEST_F(RL78RegisterTest, ReservedRegisters) {
  const char *Banks = "R8-R31 RP8-RP30";
  // Both halves are listed along with the pair, because getReservedRegs has a separate bit for
  // each of them.
  const char *HL = "R6 R7 RP6";
  struct {
    const char *CPU;
    const char *Features;
    bool FramePointer;
    std::string Reserved;
  } Cases[] = {
      // Banks 1 to 3 are reserved unless all banks are asked for; S1 never
      // allocates them. A frame pointer takes HL.
      {"RL78_S1", "", false, std::string("ES SPreg ") + Banks},
      {"RL78_S1", "", true, std::string("ES SPreg ") + HL + " " + Banks},
      {"RL78_S1", "+use-all-regs", false, std::string("ES SPreg ") + Banks},
      {"RL78_S1", "+use-all-regs", true,
       std::string("ES SPreg ") + HL + " " + Banks},
      {"RL78_S2", "", false, std::string("ES SPreg ") + Banks},
      {"RL78_S2", "+use-all-regs", false, "ES SPreg"},
      {"RL78_S3", "", false, std::string("ES SPreg ") + Banks},
      {"RL78_S3", "", true, std::string("ES SPreg ") + HL + " " + Banks},
      {"RL78_S3", "+use-all-regs", false, "ES SPreg"},
      {"RL78_S3", "+use-all-regs", true, std::string("ES SPreg ") + HL},
      {"RL78_S3", "-use-all-regs", false, std::string("ES SPreg ") + Banks},
  };
  for (const auto &C : Cases) {
    // Every case gets its own function, so CPU and features take effect through that function's
    // subtarget and not through the default one.
    MachineFunction &MF = makeFunction(C.CPU, C.Features, C.FramePointer);
    const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
    BitVector Reserved = TRI.getReservedRegs(MF);
    std::set<std::string> Names;
    for (unsigned Reg : Reserved.set_bits())
      Names.insert(TRI.getName(Reg));
    // The sets must be equal, so an extra reserved register fails just like a missing one. S3 with
    // default features expects ES, SPreg and the 36 names of the banks, 38 in all; with all
    // registers in use and a frame pointer only ES, SPreg, R6, R7 and RP6 remain.
    EXPECT_EQ(Names, expandRegList(C.Reserved))
        << C.CPU << " '" << C.Features << "'"
        << (C.FramePointer ? " with" : " without") << " frame pointer";
  }
}

} // namespace
