//===-- RL78InstrFormats.td - RL78 Instruction Formats -----*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Instruction classes and operand kinds of the RL78 target.
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Operand kinds
//===----------------------------------------------------------------------===//

// Operand classes of the assembly matcher. Each names a kind of parsed
// operand; the parser decides the kind from the operand's syntax and the
// predicate is<Name> accepts it, add<Name>Operands adds its MC operands.
class RL78AsmOperand<string name> : AsmOperandClass {
  let Name = name;
}

def Abs16AsmOperand : RL78AsmOperand<"Abs16">;
def Abs20AsmOperand : RL78AsmOperand<"Abs20">;
def CalltAddressAsmOperand : RL78AsmOperand<"CalltAddress">;
def AddressAsmOperand : RL78AsmOperand<"Address">;
def SfrAddressAsmOperand : RL78AsmOperand<"SfrAddress">;
def Rel8AsmOperand : RL78AsmOperand<"Rel8">;
def Rel16AsmOperand : RL78AsmOperand<"Rel16">;
// Bit numbers 0-7 and shift counts 1-15, matched by their constant value.
def Imm3AsmOperand : RL78AsmOperand<"Imm3">;
def Imm4AsmOperand : RL78AsmOperand<"Imm4">;
def ConditionCodeAsmOperand : RL78AsmOperand<"ConditionCode">;
def RegisterBankAsmOperand : RL78AsmOperand<"RegisterBank">;
// Memory references.
def HLBitBaseAsmOperand : RL78AsmOperand<"HLBitBase">;
def EsHLBitBaseAsmOperand : RL78AsmOperand<"EsHLBitBase">;
def EsAbs16AsmOperand : RL78AsmOperand<"EsAbs16">;
def RegDispAsmOperand : RL78AsmOperand<"RegDisp">;
def WordIndexedAsmOperand : RL78AsmOperand<"WordIndexed">;
def StackDispAsmOperand : RL78AsmOperand<"StackDisp">;
def RegIndexedAsmOperand : RL78AsmOperand<"RegIndexed">;
def EsRegDispAsmOperand : RL78AsmOperand<"EsRegDisp">;
def EsWordIndexedAsmOperand : RL78AsmOperand<"EsWordIndexed">;
def EsRegIndexedAsmOperand : RL78AsmOperand<"EsRegIndexed">;

class RL78Operand<ValueType vt, string printer, AsmOperandClass cls>
    : Operand<vt> {
  let PrintMethod = printer;
  let ParserMatchClass = cls;
}

// An immediate, displacement or condition that the template does not print
// itself, or prints through the general operand printer.
def anyimm : Operand<i16>;

// A branch target printed as it stands (pseudo branches).
def brtarget : Operand<OtherVT>;

// Addresses and branch targets.
def abs16 : RL78Operand<i16, "printABS16Operand", Abs16AsmOperand>; // !addr16
def abs20 : RL78Operand<i16, "printABS20Operand", Abs20AsmOperand>; // !!addr20
def abs5 : RL78Operand<i16, "printABS5Operand", CalltAddressAsmOperand>;
def saddr : RL78Operand<i16, "printABS8Operand", AddressAsmOperand>;
def sfr : RL78Operand<i16, "printSfrOperand", SfrAddressAsmOperand>;
def rel8 : RL78Operand<OtherVT, "printRel8Operand", Rel8AsmOperand>;
def rel16 : RL78Operand<OtherVT, "printRel16Operand", Rel16AsmOperand>;

// Bit numbers, shift counts, conditions and register banks.
def bitno : RL78Operand<i8, "printBitOperand", Imm3AsmOperand>;
def shamt : RL78Operand<i8, "printShiftOperand", Imm4AsmOperand>;
def condcode : RL78Operand<i8, "printCCOperand", ConditionCodeAsmOperand>;
def regbank : RL78Operand<i8, "printSELRBxOperand", RegisterBankAsmOperand>;

// The pointer register of [rp] in the bit instructions, printed as the bare
// register inside literal brackets.
def memr : Operand<i16> {
  let MIOperandInfo = (ops RL78RPRegs);
  let PrintMethod = "printOperand";
  let ParserMatchClass = HLBitBaseAsmOperand;
}

// Memory references: the operands of one reference (segment register, base
// register, index register, displacement) form one operand, which the print
// method reads as a whole.
class RL78MemOperand<string printer, AsmOperandClass cls, dag subops>
    : Operand<i16> {
  let PrintMethod = printer;
  let ParserMatchClass = cls;
  let MIOperandInfo = subops;
}

// [rp+offset], offset[bc].
def memri : RL78MemOperand<"printMemOperand", RegDispAsmOperand,
                           (ops RL78RPRegs, anyimm)>;
// offset[b], offset[c].
def membc : RL78MemOperand<"printMemOperand", WordIndexedAsmOperand,
                           (ops RL78BCReg, anyimm)>;
// [rp+r].
def memrr : RL78MemOperand<"printRegSumMemOperand", RegIndexedAsmOperand,
                           (ops RL78RPRegs, RL78Reg)>;
// [sp+offset].
def stackslot : RL78MemOperand<"printStackSlotOperand", StackDispAsmOperand,
                               (ops RL78SPReg, anyimm)>;
// es:!addr16.
def esaddr16 : RL78MemOperand<"printEsAddr16Operand", EsAbs16AsmOperand,
                              (ops RL78RegES, anyimm)>;
// es:[rp+offset], es:offset[bc]. The segment register sits in a pair operand.
def esmemri : RL78MemOperand<"printEsRegMemOperand", EsRegDispAsmOperand,
                             (ops RL78RPRegs, RL78RPRegs, anyimm)>;
// es:offset[b], es:offset[c].
def esmem : RL78MemOperand<"printEsRegMemOperand", EsWordIndexedAsmOperand,
                           (ops RL78RegES, RL78BCReg, anyimm)>;
// es:[rp+r].
def esmemrr : RL78MemOperand<"printEsRegRegSumMemOperand",
                             EsRegIndexedAsmOperand,
                             (ops RL78RegES, RL78RPRegs, RL78Reg)>;
// es:[hl] of the bit instructions.
def esmemhl : RL78MemOperand<"printEsRegHLOnlyMemOperand",
                             EsHLBitBaseAsmOperand, (ops RL78RegES, RL78HL)>;

//===----------------------------------------------------------------------===//
// Instruction classes
//===----------------------------------------------------------------------===//

// Properties that an instruction does not set are false. Operands of RL78
// instructions are tied to the registers that a form encodes (A, AX, HL, ...),
// which their register classes alone do not express, so every instruction
// has extra register allocation requirements for its sources and results.
class RL78Inst<dag outs, dag ins, int size, string asmstr,
               list<dag> pattern = []> : Instruction {
  let Namespace = "RL78";
  let OutOperandList = outs;
  let InOperandList = ins;
  let AsmString = asmstr;
  let Pattern = pattern;
  let Size = size;

  let hasSideEffects = 0;
  let mayLoad = 0;
  let mayStore = 0;
  let hasExtraSrcRegAllocReq = 1;
  let hasExtraDefRegAllocReq = 1;
}

// Pseudo instructions are expanded before emission; those that reach the
// printer print as assembler comments.
class RL78Pseudo<dag outs, dag ins, string asmstr, list<dag> pattern = []>
    : RL78Inst<outs, ins, 0, asmstr, pattern> {
  let isPseudo = 1;
  let isCodeGenOnly = 1;
}
