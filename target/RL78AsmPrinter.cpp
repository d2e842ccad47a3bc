//===-- RL78AsmPrinter.cpp - RL78 LLVM assembly writer --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains a printer that converts from our internal representation
// of machine-dependent LLVM code to RL78 assembly. Besides LLVM's generic
// output it writes the .callt0 table of the functions called through CALLT,
// the vector label at the start of an interrupt handler and the entry stubs
// of far-model functions, and drops the call-frame pseudo instructions.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78InstPrinter.h"
#include "MCTargetDesc/RL78MCExpr.h"
#include "RL78.h"
#include "RL78MCInstLower.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/CodeGen/AsmPrinter.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Module.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstBuilder.h"
#include "llvm/MC/MCSectionELF.h"
#include "llvm/MC/MCStreamer.h"
#include "llvm/MC/MCSymbol.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

#define DEBUG_TYPE "asm-printer"

namespace {
class RL78AsmPrinter : public AsmPrinter {
public:
  RL78AsmPrinter(TargetMachine &TM, std::unique_ptr<MCStreamer> Streamer)
      : AsmPrinter(TM, std::move(Streamer)) {}

  StringRef getPassName() const override { return "RL78 Assembly Printer"; }

  const MCExpr *lowerConstant(const Constant *CV) override;
  void emitStartOfAsmFile(Module &M) override;
  void SetupMachineFunction(MachineFunction &MF) override;
  void emitLinkage(const GlobalValue *GV, MCSymbol *GVSym) const override;
  void emitFunctionEntryLabel() override;
  void emitFunctionBodyStart() override;
  void emitInstruction(const MachineInstr *MI) override;
  bool PrintAsmOperand(const MachineInstr *MI, unsigned OpNo,
                       const char *ExtraCode, raw_ostream &O) override;
  bool PrintAsmMemoryOperand(const MachineInstr *MI, unsigned OpNo,
                             const char *ExtraCode, raw_ostream &O) override;

  void printOperand(const MachineInstr *MI, unsigned OpNo, raw_ostream &O);

private:
  void emitVectorLabel();
  MCSection *getEntryStubSection() const;

  /// The symbol of the current function's far entry stub, or null.
  MCSymbol *EntryStubSym = nullptr;
};
} // namespace

void RL78AsmPrinter::emitInstruction(const MachineInstr *MI) {
  // Frame lowering has accounted for the call frames.
  if (MI->getOpcode() == RL78::ADJCALLSTACKDOWN ||
      MI->getOpcode() == RL78::ADJCALLSTACKUP)
    return;
  // A far jump-table branch: RET pops the pushed 20-bit address into PC.
  if (MI->getOpcode() == RL78::BR_far) {
    for (unsigned Op : {1, 0})
      EmitToStreamer(
          *OutStreamer,
          MCInstBuilder(RL78::PUSH_rp).addReg(MI->getOperand(Op).getReg()));
    EmitToStreamer(*OutStreamer, MCInstBuilder(RL78::RET));
    return;
  }
  MCInst TmpInst;
  LowerRL78MachineInstrToMCInst(MI, TmpInst, *this);
  EmitToStreamer(*OutStreamer, TmpInst);
}

const MCExpr *RL78AsmPrinter::lowerConstant(const Constant *CV) {
  // A far view of a near object is the object's own address.
  if (const auto *CE = dyn_cast<ConstantExpr>(CV))
    if (CE->getOpcode() == Instruction::AddrSpaceCast)
      return lowerConstant(CE->getOperand(0));
  return AsmPrinter::lowerConstant(CV);
}

void RL78AsmPrinter::emitStartOfAsmFile(Module &M) {
  auto IsCallt = [](const Function &F) {
    return !F.isDeclaration() && F.hasFnAttribute("callt");
  };
  if (none_of(M, IsCallt))
    return;

  // One table entry per CALLT function: the label that CALLT instructions
  // name, and the function's address.
  MCSection *Section =
      OutContext.getELFSection(".callt0", ELF::SHT_PROGBITS, ELF::SHF_ALLOC);
  OutStreamer->pushSection();
  OutStreamer->switchSection(Section);
  emitAlignment(Align(2));
  for (const Function &F : M) {
    if (!IsCallt(F))
      continue;
    MCSymbol *Sym = getSymbol(&F);
    OutStreamer->emitLabel(OutContext.getOrCreateSymbol("@" + Sym->getName()));
    OutStreamer->emitValue(MCSymbolRefExpr::create(Sym, OutContext), 2);
  }
  OutStreamer->endSection(Section);
  OutStreamer->popSection();
}

void RL78AsmPrinter::SetupMachineFunction(MachineFunction &MF) {
  AsmPrinter::SetupMachineFunction(MF);
  EntryStubSym = nullptr;
  if (!RL78::hasFarEntryStub(MF.getFunction(), TM))
    return;
  EntryStubSym = CurrentFnSym;
  CurrentFnSym = CurrentFnSymForSize =
      getFarBodySymbol(*this, MF.getFunction());
}

void RL78AsmPrinter::emitLinkage(const GlobalValue *GV, MCSymbol *GVSym) const {
  // The body of a function with an entry stub stays local; the stub carries
  // the function's linkage.
  if (EntryStubSym && GVSym == CurrentFnSym)
    return;
  AsmPrinter::emitLinkage(GV, GVSym);
}

/// The section of the current function's entry stub: .text, or .text.NAME
/// for a body in .textf.NAME, in the body's group.
MCSection *RL78AsmPrinter::getEntryStubSection() const {
  const auto *Body = cast<MCSectionELF>(MF->getSection());
  StringRef Suffix = Body->getName();
  bool Renamed = Suffix.consume_front(".textf");
  const MCSymbolELF *Group = Body->getGroup();
  return OutContext.getELFSection(
      ".text" + (Renamed ? Suffix : StringRef()), ELF::SHT_PROGBITS,
      Body->getFlags(), 0, Group, Body->isComdat(),
      Renamed ? Body->getUniqueID() : MCSection::NonUniqueID, nullptr);
}

void RL78AsmPrinter::emitFunctionEntryLabel() {
  if (EntryStubSym) {
    const Function &F = MF->getFunction();
    OutStreamer->switchSection(getEntryStubSection());
    emitVisibility(EntryStubSym, F.getVisibility());
    AsmPrinter::emitLinkage(&F, EntryStubSym);
    OutStreamer->emitSymbolAttribute(EntryStubSym, MCSA_ELF_TypeFunction);
    emitVectorLabel();
    OutStreamer->emitLabel(EntryStubSym);
    EmitToStreamer(*OutStreamer, MCInstBuilder(RL78::BR_addr20)
                                     .addExpr(MCSymbolRefExpr::create(
                                         CurrentFnSym, OutContext)));
    OutStreamer->emitELFSize(EntryStubSym,
                             MCConstantExpr::create(4, OutContext));
    OutStreamer->switchSection(MF->getSection());
    // (LLVM's entry label would add the function's own symbol again, as a
    // local alias of the body.)
    OutStreamer->emitLabel(CurrentFnSym);
    return;
  }
  AsmPrinter::emitFunctionEntryLabel();
}

void RL78AsmPrinter::emitFunctionBodyStart() {
  // An interrupt vector holds a 16-bit address: the stub's, if there is one.
  if (!EntryStubSym)
    emitVectorLabel();
}

void RL78AsmPrinter::emitVectorLabel() {
  const Function &F = MF->getFunction();
  if (!F.hasFnAttribute("interrupt"))
    return;
  uint64_t Value;
  if (F.getFnAttribute("interrupt").getValueAsString().getAsInteger(0, Value))
    return;
  // Bit 0 of the vector address is not part of the label.
  Value &= 0xFE;
  if (Value == 0)
    return;
  MCSymbol *Vector =
      OutContext.getOrCreateSymbol("___vector" + Twine(unsigned(Value)));
  if (Vector->isDefined())
    report_fatal_error("Redefintion", /*GenCrashDiag=*/false);
  // Global, so that a vector table elsewhere (the device start-up's) takes
  // the handler into its slot, and two handlers of one vector clash at the
  // link.
  OutStreamer->emitSymbolAttribute(Vector, MCSA_Global);
  OutStreamer->emitLabel(Vector);
}

void RL78AsmPrinter::printOperand(const MachineInstr *MI, unsigned OpNo,
                                  raw_ostream &O) {
  const MachineOperand &MO = MI->getOperand(OpNo);
  bool Closed = false;
  if (!MO.isReg())
    Closed = RL78MCExpr::printVariantKind(
        O, RL78MCExpr::VariantKind(MO.getTargetFlags()));

  switch (MO.getType()) {
  case MachineOperand::MO_Register:
    O << StringRef(RL78InstPrinter::getRegisterName(MO.getReg())).lower();
    break;
  case MachineOperand::MO_Immediate:
    O << MO.getImm();
    break;
  case MachineOperand::MO_MachineBasicBlock:
    MO.getMBB()->getSymbol()->print(O, MAI);
    break;
  case MachineOperand::MO_ConstantPoolIndex:
    O << getDataLayout().getPrivateGlobalPrefix() << "CPI"
      << getFunctionNumber() << '_' << MO.getIndex();
    break;
  case MachineOperand::MO_ExternalSymbol:
    O << MO.getSymbolName();
    break;
  case MachineOperand::MO_GlobalAddress:
    getSymbol(MO.getGlobal())->print(O, MAI);
    if (MO.getOffset() > 0)
      O << '+';
    if (MO.getOffset())
      O << MO.getOffset();
    break;
  case MachineOperand::MO_BlockAddress:
    GetBlockAddressSymbol(MO.getBlockAddress())->print(O, MAI);
    break;
  case MachineOperand::MO_Metadata:
    MO.print(O);
    break;
  default:
    report_fatal_error("RL78: unsupported inline assembly operand",
                       /*GenCrashDiag=*/false);
  }

  if (Closed)
    O << ')';
}

bool RL78AsmPrinter::PrintAsmOperand(const MachineInstr *MI, unsigned OpNo,
                                     const char *ExtraCode, raw_ostream &O) {
  if (ExtraCode && ExtraCode[0]) {
    if (ExtraCode[1] != 0)
      return true;
    if (ExtraCode[0] != 'f' && ExtraCode[0] != 'r')
      return AsmPrinter::PrintAsmOperand(MI, OpNo, ExtraCode, O);
  }
  printOperand(MI, OpNo, O);
  return false;
}

bool RL78AsmPrinter::PrintAsmMemoryOperand(const MachineInstr *MI,
                                           unsigned OpNo, const char *ExtraCode,
                                           raw_ostream &O) {
  if (ExtraCode && ExtraCode[0])
    return true;
  O << '[';
  printOperand(MI, OpNo, O);
  O << ']';
  return false;
}

extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78AsmPrinter() {
  RegisterAsmPrinter<RL78AsmPrinter> X(getTheRL78Target());
}
