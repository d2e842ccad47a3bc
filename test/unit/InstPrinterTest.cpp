//===- InstPrinterTest.cpp - RL78 instruction printer tests ---------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Prints the instructions listed in PrinterCases.txt, which holds one
// instance of every RL78 opcode and the operand edge cases, and compares the
// text.
//
//===----------------------------------------------------------------------===//

#include "TestTable.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/TargetOpcodes.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstPrinter.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/MCTargetOptions.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"
#include <set>

using namespace llvm;
using namespace llvm::rl78test;

// C linkage lets these declarations bind to the unmangled entry points of the target libraries.
// The first has to run before lookupTarget can find the triple, the second before the create
// functions on the target return anything but null.
extern "C" void LLVMInitializeRL78TargetInfo();
extern "C" void LLVMInitializeRL78TargetMC();

namespace {

// SetUp builds a full set of MC objects for each test, since gtest constructs a new fixture every
// time. Members are destroyed in reverse order, so Printer and Ctx go before the tables they refer
// to; keep them declared last among the MC objects.
class RL78InstPrinterTest : public testing::Test {
protected:
  Triple TT{"rl78-unknown-elf"};
  std::unique_ptr<MCRegisterInfo> MRI;
  std::unique_ptr<MCAsmInfo> MAI;
  std::unique_ptr<MCInstrInfo> MII;
  std::unique_ptr<MCSubtargetInfo> STI;
  std::unique_ptr<MCContext> Ctx;
  std::unique_ptr<MCInstPrinter> Printer;
  StringMap<unsigned> Opcodes;
  StringMap<unsigned> Registers;

  void SetUp() override {
    LLVMInitializeRL78TargetInfo();
    LLVMInitializeRL78TargetMC();
    std::string Error;
    const Target *T = TargetRegistry::lookupTarget(TT.str(), Error);
    // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use these
    // pointers without checking them again.
    ASSERT_TRUE(T) << Error;
    MRI.reset(T->createMCRegInfo(TT.str()));
    MAI.reset(T->createMCAsmInfo(*MRI, TT.str(), MCTargetOptions()));
    MII.reset(T->createMCInstrInfo());
    STI.reset(T->createMCSubtargetInfo(TT.str(), "", ""));
    ASSERT_TRUE(MRI && MAI && MII && STI);
    Ctx = std::make_unique<MCContext>(TT, MAI.get(), MRI.get(), STI.get());
    Printer.reset(T->createMCInstPrinter(TT, 0, *MAI, *MII, *MRI));
    ASSERT_TRUE(Printer);
    for (unsigned Opc = 0, E = MII->getNumOpcodes(); Opc != E; ++Opc)
      Opcodes[MII->getName(Opc)] = Opc;
    // Register 0 means "no register" and gets no entry. The keys are the TableGen names such as
    // "RP0", not the printed names such as "ax".
    for (unsigned Reg = 1, E = MRI->getNumRegs(); Reg != E; ++Reg)
      Registers[MRI->getName(Reg)] = Reg;
  }

  /// Builds an instruction from the opcode name and the operand words of a
  /// table record.
  bool buildInst(StringRef Name, StringRef OperandList, MCInst &Inst,
                 std::string &Error) {
    // The lookup is checked first because operator[] would insert a missing name with opcode 0.
    if (!Opcodes.count(Name)) {
      Error = "unknown opcode " + Name.str();
      return false;
    }
    Inst.setOpcode(Opcodes[Name]);
    // Each word is tried as a symbol, then as a register, then as a number. "R1 R1 R2 2 9" becomes
    // three register operands followed by two immediates.
    for (const std::string &Word : words(OperandList)) {
      StringRef W = Word;
      // getAsInteger returns true on failure, hence the negation below. It reads signed decimal
      // only: "-1" is accepted, "0x20" is not.
      int64_t Value;
      if (W.consume_front("@"))
        Inst.addOperand(MCOperand::createExpr(
            MCSymbolRefExpr::create(Ctx->getOrCreateSymbol(W), *Ctx)));
      else if (Registers.count(W))
        Inst.addOperand(MCOperand::createReg(Registers[W]));
      else if (!W.getAsInteger(10, Value))
        Inst.addOperand(MCOperand::createImm(Value));
      else {
        // Inst keeps its opcode and the operands added so far, so a caller must not use it after a
        // false result.
        Error = "bad operand " + Word;
        return false;
      }
    }
    return true;
  }

  std::string print(const MCInst &Inst) {
    std::string Text;
    raw_string_ostream OS(Text);
    Printer->printInst(&Inst, 0, "", *STI, OS);
    return OS.str();
  }
};

/// Reads a C-style quoted string with \n, \t, \" and \\ escapes.
bool unquote(StringRef Quoted, std::string &Text) {
  // The length test rejects a lone quote character, which both starts and ends with a quote.
  if (Quoted.size() < 2 || !Quoted.startswith("\"") || !Quoted.endswith("\""))
    return false;
  Quoted = Quoted.drop_front().drop_back();
  for (size_t I = 0; I < Quoted.size(); ++I) {
    char C = Quoted[I];
    if (C != '\\') {
      // Text is appended to and never cleared, so the caller passes an empty string.
      Text += C;
      continue;
    }
    if (++I == Quoted.size())
      return false;
    switch (Quoted[I]) {
    case 'n':
      Text += '\n';
      break;
    case 't':
      Text += '\t';
      break;
    // This handles \" and \\, and lets any other escaped character stand for itself.
    default:
      Text += Quoted[I];
    }
  }
  return true;
}

TEST_F(RL78InstPrinterTest, PrintedForms) {
  std::vector<TableRecord> Records;
  std::string Error;
  ASSERT_TRUE(readTable("PrinterCases.txt", Records, Error)) << Error;
  std::set<unsigned> Covered;
  for (const TableRecord &R : Records) {
    SCOPED_TRACE("PrinterCases.txt line " + std::to_string(R.Line));
    // The fields are the opcode name, the operand words and the quoted text.
    ASSERT_EQ(R.Fields.size(), 3u);
    MCInst Inst;
    ASSERT_TRUE(buildInst(R.Fields[0], R.Fields[1], Inst, Error)) << Error;
    std::string Expected;
    ASSERT_TRUE(unquote(R.Fields[2], Expected));
    // The leading tab is added here, so the table holds the text without it. A mismatch does not
    // stop the loop, and the remaining records are still compared.
    EXPECT_EQ(print(Inst), "\t" + Expected) << R.Fields[0];
    Covered.insert(Inst.getOpcode());
  }

  // Every RL78 opcode, pseudo or real, is printed at least once.
  for (unsigned Opc = TargetOpcode::GENERIC_OP_END + 1,
                E = MII->getNumOpcodes();
       Opc != E; ++Opc)
    EXPECT_TRUE(Covered.count(Opc)) << MII->getName(Opc).str();
}

TEST_F(RL78InstPrinterTest, RegisterNamesInLowerCase) {
  std::string Text;
  raw_string_ostream OS(Text);
  for (const char *Reg : {"R0", "R1", "R8", "RP0", "RP6", "RP30", "PSW",
                          "SPreg", "CCreg", "ES", "CY"}) {
    // Pairs print under their own names where they have one, RP0 as ax and RP6 as hl, while RP30
    // prints as r30.
    Printer->printRegName(OS, Registers[Reg]);
    OS << ' ';
  }
  EXPECT_EQ(OS.str(), "x a r8 ax hl r30 psw sp cc es cy ");
}

TEST_F(RL78InstPrinterTest, AnnotationFollowsTheInstruction) {
  MCInst Inst;
  std::string Error;
  // The operand list "-" must yield no words, or buildInst would reject it as a bad operand.
  ASSERT_TRUE(buildInst("RET", "-", Inst, Error)) << Error;
  std::string Text;
  raw_string_ostream OS(Text);
  Printer->printInst(&Inst, 0, "note", *STI, OS);
  EXPECT_EQ(OS.str(), "\tret ; note");
}

#if GTEST_HAS_DEATH_TEST
using RL78InstPrinterDeathTest = RL78InstPrinterTest;

TEST_F(RL78InstPrinterDeathTest, BitNumberAboveSeven) {
  std::string Error;
  // The values are the first one past the limit of 7, a large one, and a negative one that a
  // signed upper-bound test alone would let through.
  for (const char *Operands : {"32 8", "32 255", "32 -1"}) {
    MCInst Inst;
    ASSERT_TRUE(buildInst("SET1_saddr", Operands, Inst, Error)) << Error;
    // The statement runs in a child process, so the loop carries on after the abort. The message
    // is a regular expression, hence the escaped full stop.
    EXPECT_DEATH(print(Inst), "Instruction using operand outside of range\\.")
        << Operands;
  }
  MCInst Pseudo;
  // Pseudo instructions are range-checked as well. Of the immediates 2 and 9, only 9 is above
  // seven.
  ASSERT_TRUE(buildInst("MOV1_r_r_imm", "R1 R1 R2 2 9", Pseudo, Error))
      << Error;
  EXPECT_DEATH(print(Pseudo), "Instruction using operand outside of range\\.");
}
#endif

} // namespace
