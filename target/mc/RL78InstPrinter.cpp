//===-- RL78InstPrinter.cpp - Convert RL78 MCInst to assembly syntax ------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This class prints an RL78 MCInst to a .s file.
//
//===----------------------------------------------------------------------===//

#include "RL78InstPrinter.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

#define DEBUG_TYPE "asm-printer"

// Include the auto-generated portion of the assembly writer.
#define PRINT_ALIAS_INSTR
#include "RL78GenAsmWriter.inc"

void RL78InstPrinter::printInst(const MCInst *MI, uint64_t Address,
                                StringRef Annot, const MCSubtargetInfo &STI,
                                raw_ostream &O) {
  printInstruction(MI, Address, O);
  printAnnotation(O, Annot);
}

void RL78InstPrinter::printRegName(raw_ostream &O, MCRegister Reg) const {
  O << StringRef(getRegisterName(Reg)).lower();
}

void RL78InstPrinter::printSaddrRegName(raw_ostream &O, MCRegister Reg) const {
  // Only the byte registers and the bank 0 pairs have a short-address
  // spelling; everything else has none and prints as nothing.
  bool HasSaddrName = (Reg >= RL78::R0 && Reg <= RL78::R31) ||
                      (Reg >= RL78::RP0 && Reg <= RL78::RP6);
  if (HasSaddrName)
    O << StringRef(getRegisterName(Reg, RL78::SaddrAltName)).lower();
}

// Some opcodes encode a bank 0 register through its short direct address, so
// the register is written the way the assembler expects for that form.
static bool printsBank0AsSaddr(unsigned Opcode) {
  switch (Opcode) {
  case RL78::ADD_r_imm:
  case RL78::SUB_r_imm:
  case RL78::AND_r_imm:
  case RL78::OR_r_imm:
  case RL78::XOR_r_imm:
  case RL78::AND1_cy_r:
  case RL78::OR1_cy_r:
  case RL78::XOR1_cy_r:
  case RL78::BTBF_r:
  case RL78::BTCLR_r:
    return true;
  default:
    return false;
  }
}

void RL78InstPrinter::printOperand(const MCInst *MI, unsigned OpNo,
                                   raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isReg()) {
    MCRegister Reg = Op.getReg();
    unsigned Opcode = MI->getOpcode();
    if (printsBank0AsSaddr(Opcode) && Reg >= RL78::R0 && Reg <= RL78::R7 &&
        Reg != RL78::R1) {
      printSaddrRegName(O, Reg);
      return;
    }
    if ((Opcode == RL78::CLRB_r || Opcode == RL78::CMP0_r ||
         Opcode == RL78::ONEB_r) &&
        !(Reg >= RL78::R0 && Reg <= RL78::R3)) {
      printSaddrRegName(O, Reg);
      return;
    }
    if (Opcode == RL78::MOVW_rp_saddrp && OpNo == 1 &&
        (Reg == RL78::RP2 || Reg == RL78::RP4 || Reg == RL78::RP6)) {
      printSaddrRegName(O, Reg);
      return;
    }
    printRegName(O, Reg);
    return;
  }

  O << '#';
  if (Op.isImm())
    O << Op.getImm();
  else
    Op.getExpr()->print(O, &MAI);
}

void RL78InstPrinter::printPlainValue(const MCOperand &Op, raw_ostream &O) {
  if (Op.isImm())
    O << Op.getImm();
  else if (Op.isExpr())
    Op.getExpr()->print(O, &MAI);
}

void RL78InstPrinter::printImmOrExpr(const MCInst *MI, unsigned OpNo,
                                     const char *ImmFormat, raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isImm())
    O << format(ImmFormat, static_cast<uint64_t>(Op.getImm()));
  else if (Op.isExpr())
    Op.getExpr()->print(O, &MAI);
  else
    printOperand(MI, OpNo, O);
}

// A short direct or SFR operand is either the address byte of the encoding
// (from the disassembler) or the whole address (from the assembly parser);
// both print as the whole address. Short direct bytes 0x00-0x1f address
// 0xfff00-0xfff1f, the others 0xffe20-0xffeff.
void RL78InstPrinter::printABS8Operand(const MCInst *MI, unsigned OpNo,
                                       raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (!Op.isImm()) {
    printImmOrExpr(MI, OpNo, "", O);
    return;
  }
  uint64_t Value = static_cast<uint64_t>(Op.getImm());
  if (Value <= 0xff)
    Value += Value < 0x20 ? 0xfff00 : 0xffe00;
  O << format("0x%" PRIx64, Value);
}

void RL78InstPrinter::printSfrOperand(const MCInst *MI, unsigned OpNo,
                                      raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (!Op.isImm()) {
    printImmOrExpr(MI, OpNo, "", O);
    return;
  }
  uint64_t Value = static_cast<uint64_t>(Op.getImm());
  if (Value <= 0xff)
    Value += 0xfff00;
  O << format("0x%" PRIx64, Value);
}

void RL78InstPrinter::printBitOperand(const MCInst *MI, unsigned OpNo,
                                      raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isImm()) {
    if (static_cast<uint64_t>(Op.getImm()) > 7)
      report_fatal_error("Instruction using operand outside of range.");
    O << '.' << Op.getImm();
  } else if (Op.isExpr()) {
    Op.getExpr()->print(O, &MAI);
  } else {
    printOperand(MI, OpNo, O);
  }
}

void RL78InstPrinter::printABS16Operand(const MCInst *MI, unsigned OpNo,
                                        raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  O << '!';
  if (Op.isImm()) {
    unsigned Opcode = MI->getOpcode();
    // Branch and call targets are written as they are; data addresses lie in
    // the 0xF0000-0xFFFFF window reached with a 16-bit address.
    // An operand that already holds the whole address prints as it is.
    uint64_t Value = static_cast<uint64_t>(Op.getImm());
    if (Opcode == RL78::BR_abs16 || Opcode == RL78::CALL_addr16 ||
        Opcode == RL78::CALL_sym16 || Value > 0xffff)
      O << format("0x%" PRIx64, Value);
    else
      O << "0xf" << format("%04" PRIx64, Value);
  } else if (Op.isExpr()) {
    Op.getExpr()->print(O, &MAI);
  }
}

void RL78InstPrinter::printABS20Operand(const MCInst *MI, unsigned OpNo,
                                        raw_ostream &O) {
  printImmOrExpr(MI, OpNo, "0x%" PRIx64, O);
}

void RL78InstPrinter::printABS5Operand(const MCInst *MI, unsigned OpNo,
                                       raw_ostream &O) {
  O << '[';
  printImmOrExpr(MI, OpNo, "0x%04" PRIx64, O);
  O << ']';
}

void RL78InstPrinter::printRel8Operand(const MCInst *MI, unsigned OpNo,
                                       raw_ostream &O) {
  O << '$';
  printImmOrExpr(MI, OpNo, "0x%" PRIx64, O);
}

void RL78InstPrinter::printRel16Operand(const MCInst *MI, unsigned OpNo,
                                        raw_ostream &O) {
  O << "$!";
  printImmOrExpr(MI, OpNo, "0x%" PRIx64, O);
}

void RL78InstPrinter::printShiftOperand(const MCInst *MI, unsigned OpNo,
                                        raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isReg())
    printOperand(MI, OpNo, O);
  else
    printPlainValue(Op, O);
}

void RL78InstPrinter::printSELRBxOperand(const MCInst *MI, unsigned OpNo,
                                         raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isImm())
    O << "rb" << Op.getImm();
  else if (Op.isExpr())
    Op.getExpr()->print(O, &MAI);
  else
    printOperand(MI, OpNo, O);
}

static bool isBitTestBranch(unsigned Opcode) {
  switch (Opcode) {
  case RL78::BTBF:
  case RL78::BTBF_mem:
  case RL78::BTBF_A:
  case RL78::BTBF_PSWi_addr:
  case RL78::BTBF_esmemr:
  case RL78::BTBF_memr:
  case RL78::BTBF_r:
  case RL78::BTBF_saddr:
  case RL78::BTBF_sfrRegi_addr:
  case RL78::BTBF_sfri_addr:
    return true;
  default:
    return false;
  }
}

void RL78InstPrinter::printCCOperand(const MCInst *MI, unsigned OpNo,
                                     raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (!Op.isImm()) {
    printOperand(MI, OpNo, O);
    return;
  }
  int64_t CC = Op.getImm();
  // Bit tests branch if the bit is set ("bt", condition 2) or clear ("bf").
  if (isBitTestBranch(MI->getOpcode())) {
    O << (CC == 2 ? "t" : "f");
    return;
  }
  static const char *const CondNames[] = {"c", "nc", "z", "nz", "h", "nh"};
  if (CC >= 0 && CC < static_cast<int64_t>(std::size(CondNames)))
    O << CondNames[CC];
  else
    O << CC;
}

void RL78InstPrinter::printHLMemOperand(const MCInst *MI, unsigned OpNo,
                                        raw_ostream &O) {
  const MCOperand &Op = MI->getOperand(OpNo);
  if (Op.isReg() && Op.getReg() == RL78::RP6) {
    O << '[';
    printOperand(MI, OpNo, O);
    O << ']';
  }
}

void RL78InstPrinter::printMemOperand(const MCInst *MI, unsigned OpNo,
                                      raw_ostream &O) {
  const MCOperand &Base = MI->getOperand(OpNo);
  const MCOperand &Offset = MI->getOperand(OpNo + 1);
  // Addressing through BC, B or C takes the offset as a word in front of the
  // register: word[bc], word[b], word[c].
  if (Base.isReg() &&
      (Base.getReg() == RL78::RP2 || Base.getReg() == RL78::R2 ||
       Base.getReg() == RL78::R3)) {
    printPlainValue(Offset, O);
    O << '[';
    printOperand(MI, OpNo, O);
    O << ']';
    return;
  }
  O << '[';
  printOperand(MI, OpNo, O);
  if (!Offset.isImm() || Offset.getImm() != 0) {
    O << '+';
    printPlainValue(Offset, O);
  }
  O << ']';
}

void RL78InstPrinter::printEsRegMemOperand(const MCInst *MI, unsigned OpNo,
                                           raw_ostream &O) {
  printOperand(MI, OpNo, O);
  O << ':';
  printMemOperand(MI, OpNo + 1, O);
}

void RL78InstPrinter::printStackSlotOperand(const MCInst *MI, unsigned OpNo,
                                            raw_ostream &O) {
  O << '[';
  printOperand(MI, OpNo, O);
  O << '+';
  printPlainValue(MI->getOperand(OpNo + 1), O);
  O << ']';
}

void RL78InstPrinter::printRegSumMemOperand(const MCInst *MI, unsigned OpNo,
                                            raw_ostream &O) {
  O << '[';
  printOperand(MI, OpNo, O);
  O << '+';
  printOperand(MI, OpNo + 1, O);
  O << ']';
}

void RL78InstPrinter::printEsRegRegSumMemOperand(const MCInst *MI,
                                                 unsigned OpNo,
                                                 raw_ostream &O) {
  printOperand(MI, OpNo, O);
  O << ':';
  printRegSumMemOperand(MI, OpNo + 1, O);
}

void RL78InstPrinter::printEsRegHLOnlyMemOperand(const MCInst *MI,
                                                 unsigned OpNo,
                                                 raw_ostream &O) {
  printOperand(MI, OpNo, O);
  O << ':';
  printHLMemOperand(MI, OpNo + 1, O);
}

void RL78InstPrinter::printEsAddr16Operand(const MCInst *MI, unsigned OpNo,
                                           raw_ostream &O) {
  printOperand(MI, OpNo, O);
  O << ":!";
  const MCOperand &Op = MI->getOperand(OpNo + 1);
  if (Op.isImm())
    O << format("0x%" PRIx64, Op.getImm());
  else if (Op.isExpr())
    Op.getExpr()->print(O, &MAI);
}
