//===-- RL78MCInstLower.h - Lower MachineInstr to MCInst --------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78MCINSTLOWER_H
#define LLVM_LIB_TARGET_RL78_RL78MCINSTLOWER_H

namespace llvm {
class AsmPrinter;
class Function;
class MCContext;
class MCInst;
class MCOperand;
class MCSymbol;
class MachineInstr;
class MachineOperand;

/// Lowers MachineInstrs of the RL78 target to MCInsts.
class RL78MCInstLower {
  MCContext &Ctx;
  AsmPrinter &Printer;

public:
  RL78MCInstLower(MCContext &Ctx, AsmPrinter &Printer)
      : Ctx(Ctx), Printer(Printer) {}

  void lower(const MachineInstr *MI, MCInst &OutMI) const;
  bool lowerOperand(const MachineInstr &MI, const MachineOperand &MO,
                    MCOperand &MCOp) const;
};

/// The local symbol of the body of a far function that has an entry stub
/// (RL78::hasFarEntryStub): the function's symbol followed by ".far".
MCSymbol *getFarBodySymbol(AsmPrinter &AP, const Function &F);

/// Fills OutMI with the lowering of MI.
void LowerRL78MachineInstrToMCInst(const MachineInstr *MI, MCInst &OutMI,
                                   AsmPrinter &AP);

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78MCINSTLOWER_H
