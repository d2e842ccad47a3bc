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

class RL78Operand<ValueType vt, string printer> : Operand<vt> {
  let PrintMethod = printer;
}

// An immediate, displacement or condition that the template does not print
// itself, or prints through the general operand printer.
def anyimm : Operand<i16>;

// A branch target printed as it stands (pseudo branches).
def brtarget : Operand<OtherVT>;

// Addresses and branch targets.
def abs16 : RL78Operand<i16, "printABS16Operand">;  // !addr16
def abs20 : RL78Operand<i32, "printABS20Operand">;  // 20-bit address
def abs5 : RL78Operand<i16, "printABS5Operand">;    // [CALLT table entry]
def saddr : RL78Operand<i16, "printABS8Operand">;   // short direct address
def sfr : RL78Operand<i16, "printSfrOperand">;      // special function reg.
def rel8 : RL78Operand<OtherVT, "printRel8Operand">;
def rel16 : RL78Operand<OtherVT, "printRel16Operand">;

// Bit numbers, shift counts, conditions and register banks.
def bitno : RL78Operand<i8, "printBitOperand">;
def shamt : RL78Operand<i8, "printShiftOperand">;
def condcode : RL78Operand<i8, "printCCOperand">;
def regbank : RL78Operand<i8, "printSELRBxOperand">;

// The register part of a memory operand. The operands that complete the
// memory reference (offset, index register) follow it; the print method
// reads them as well.
class RL78MemReg<RegisterClass rc, string printer> : Operand<i16> {
  let MIOperandInfo = (ops rc);
  let PrintMethod = printer;
}

// Base or index registers that the template does not print themselves.
def ptrrp : RL78MemReg<RL78RPRegs, "printOperand">;
def ptrbc : RL78MemReg<RL78BCReg, "printOperand">;
def ptrhl : RL78MemReg<RL78HL, "printOperand">;
def ptrr : RL78MemReg<RL78Reg, "printOperand">;

// [rp], printed as the bare register inside literal brackets.
def memr : RL78MemReg<RL78RPRegs, "printOperand">;
// [rp+offset], offset[bc], offset[b], offset[c].
def memri : RL78MemReg<RL78RPRegs, "printMemOperand">;
def membc : RL78MemReg<RL78BCReg, "printMemOperand">;
// [rp+r].
def memrr : RL78MemReg<RL78RPRegs, "printRegSumMemOperand">;
// [sp+offset].
def stackslot : RL78MemReg<RL78SPReg, "printStackSlotOperand">;
// es:!addr16.
def esaddr16 : RL78MemReg<RL78RegES, "printEsAddr16Operand">;
// es:[rp+offset], es:offset[bc].
def esmem : RL78MemReg<RL78RegES, "printEsRegMemOperand">;
def esmemri : RL78MemReg<RL78RPRegs, "printEsRegMemOperand">;
// es:[rp+r].
def esmemrr : RL78MemReg<RL78RegES, "printEsRegRegSumMemOperand">;
// es:[hl] of the bit instructions.
def esmemhl : RL78MemReg<RL78RegES, "printEsRegHLOnlyMemOperand">;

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
