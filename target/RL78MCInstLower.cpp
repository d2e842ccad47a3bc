//===-- RL78MCInstLower.cpp - Convert RL78 MachineInstr to an MCInst ------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains code to lower RL78 MachineInstrs to their corresponding
// MCInst records.
//
//===----------------------------------------------------------------------===//

#include "RL78MCInstLower.h"
#include "MCTargetDesc/RL78MCExpr.h"
#include "RL78.h"
#include "llvm/CodeGen/AsmPrinter.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/IR/Function.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;

// A symbol operand, with its offset where the operand kind has one, wrapped
// in the address-part modifier that its target flags name.
static MCOperand lowerSymbolOperand(const MachineOperand &MO, MCSymbol *Sym,
                                    MCContext &Ctx) {
  const MCExpr *Expr = MCSymbolRefExpr::create(Sym, Ctx);
  if (!MO.isMBB() && !MO.isJTI() && MO.getOffset() != 0)
    Expr = MCBinaryExpr::createAdd(
        Expr, MCConstantExpr::create(MO.getOffset(), Ctx), Ctx);
  if (unsigned Flags = MO.getTargetFlags())
    Expr = RL78MCExpr::create(RL78MCExpr::VariantKind(Flags), Expr, Ctx);
  return MCOperand::createExpr(Expr);
}

bool RL78MCInstLower::lowerOperand(const MachineInstr &MI,
                                   const MachineOperand &MO,
                                   MCOperand &MCOp) const {
  switch (MO.getType()) {
  case MachineOperand::MO_Register:
    if (MO.isImplicit())
      return false;
    MCOp = MCOperand::createReg(MO.getReg());
    return true;
  case MachineOperand::MO_Immediate:
    MCOp = MCOperand::createImm(MO.getImm());
    return true;
  case MachineOperand::MO_MachineBasicBlock:
    MCOp = lowerSymbolOperand(MO, MO.getMBB()->getSymbol(), Ctx);
    return true;
  case MachineOperand::MO_GlobalAddress: {
    MCSymbol *Sym = Printer.getSymbol(MO.getGlobal());
    // A CALLT call refers to the function's entry in the .callt0 table.
    if (MI.getOpcode() == RL78::CALLT_addr5)
      Sym = Ctx.getOrCreateSymbol("@" + Sym->getName());
    // A 20-bit call or branch to a far function of this module skips its
    // entry stub, unless the linker may choose another definition.
    const auto *F = dyn_cast<Function>(MO.getGlobal());
    if ((MI.getOpcode() == RL78::CALL_addr20 ||
         MI.getOpcode() == RL78::BR_addr20) &&
        F && !F->isWeakForLinker() && RL78::hasFarEntryStub(*F, Printer.TM))
      Sym = getFarBodySymbol(Printer, *F);
    MCOp = lowerSymbolOperand(MO, Sym, Ctx);
    return true;
  }
  case MachineOperand::MO_ExternalSymbol:
    MCOp = lowerSymbolOperand(
        MO, Printer.GetExternalSymbolSymbol(MO.getSymbolName()), Ctx);
    return true;
  case MachineOperand::MO_ConstantPoolIndex:
    MCOp = lowerSymbolOperand(MO, Printer.GetCPISymbol(MO.getIndex()), Ctx);
    return true;
  case MachineOperand::MO_JumpTableIndex:
    MCOp = lowerSymbolOperand(MO, Printer.GetJTISymbol(MO.getIndex()), Ctx);
    return true;
  case MachineOperand::MO_BlockAddress:
    MCOp = lowerSymbolOperand(
        MO, Printer.GetBlockAddressSymbol(MO.getBlockAddress()), Ctx);
    return true;
  case MachineOperand::MO_RegisterMask:
    return false;
  default:
    report_fatal_error("RL78: unsupported machine operand in " +
                       Printer.TM.getMCInstrInfo()->getName(MI.getOpcode()));
  }
}

void RL78MCInstLower::lower(const MachineInstr *MI, MCInst &OutMI) const {
  OutMI.setOpcode(MI->getOpcode());
  for (const MachineOperand &MO : MI->operands()) {
    MCOperand MCOp;
    if (lowerOperand(*MI, MO, MCOp))
      OutMI.addOperand(MCOp);
  }
}

MCSymbol *llvm::getFarBodySymbol(AsmPrinter &AP, const Function &F) {
  return AP.OutContext.getOrCreateSymbol(AP.getSymbol(&F)->getName() + ".far");
}

void llvm::LowerRL78MachineInstrToMCInst(const MachineInstr *MI, MCInst &OutMI,
                                         AsmPrinter &AP) {
  RL78MCInstLower(AP.OutContext, AP).lower(MI, OutMI);
}
