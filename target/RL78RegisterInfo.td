//===-- RL78RegisterInfo.td - RL78 Register defs -----------*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The RL78 has four banks of eight byte registers (R0-R31; bank n holds
// R8n..R8n+7) which pair up into sixteen 16-bit registers (RP0, RP2, ...,
// RP30). In bank 0 the bytes are X, A, C, B, E, D, L, H and the pairs AX, BC,
// DE, HL. Registers of banks 1-3 are also reachable as short direct (saddr)
// memory at 0xFFEE0-0xFFEF7.
//
//===----------------------------------------------------------------------===//

let Namespace = "RL78" in {
def sub_hi : SubRegIndex<8, 8>;
def sub_lo : SubRegIndex<8, 0>;

// Alternative register names: the name of a bank 1-3 register as it reads
// inside its own bank, and the short direct (saddr) address of a general
// register together with the rN spelling used where a register is addressed
// as saddr memory.
def BankRegAltName : RegAltNameIndex;
def Saddr : RegAltNameIndex;
def SaddrAltName : RegAltNameIndex;
}

// Names are kept in upper case; the printer writes them in lower case.
//
// The hardware encoding of a general register is the low byte of its short
// direct address: register i of bank n lies at 0xFFEF8 - 8n + i, so the low
// three bits are also its index within the bank (X 0, A 1, ..., H 7).
class RL78Reg<string n, int dwarf, string bank, string saddr, string alt>
    : Register<n, [bank, saddr, alt]> {
  let Namespace = "RL78";
  let DwarfNumbers = [dwarf];
  let RegAltNameIndices = [BankRegAltName, Saddr, SaddrAltName];
  let HWEncoding = !sub(!add(0xF8, !and(dwarf, 7)), !shl(!srl(dwarf, 3), 3));
}

// The hardware encoding of a special function register is the low byte of
// its SFR address (0xFFFxx); the other special registers have none.
class RL78SpecialReg<string n, bits<16> sfr = 0> : Register<n> {
  let Namespace = "RL78";
  let HWEncoding = sfr;
}

class RL78RegPair<string n, int dwarf, Register lo, Register hi, string bank,
                  string saddr, string alt>
    : RegisterWithSubRegs<n, [hi, lo]> {
  let Namespace = "RL78";
  let SubRegIndices = [sub_hi, sub_lo];
  let CoveredBySubRegs = 1;
  let DwarfNumbers = [dwarf];
  let AltNames = [bank, saddr, alt];
  let RegAltNameIndices = [BankRegAltName, Saddr, SaddrAltName];
  // A pair lies at the short direct address of its low register; the pairs
  // of a bank are numbered 0..3 by bits 1-2 (AX 0, BC 1, DE 2, HL 3).
  let HWEncoding = lo.HWEncoding;
}

// Special registers.
def CCreg : RL78SpecialReg<"CC">;
def CS    : RL78SpecialReg<"CS", 0xFC>;
def CY    : RL78SpecialReg<"CY">;
def ES    : RL78SpecialReg<"ES", 0xFD>;
def MEM   : RL78SpecialReg<"MEM", 0xFF>;
def PCreg : RL78SpecialReg<"PC"> { let DwarfNumbers = [37]; }
def PMC   : RL78SpecialReg<"PMC", 0xFE>;
def PSW   : RL78SpecialReg<"PSW", 0xFA>;
def SPH   : RL78SpecialReg<"SPH", 0xF9>;
def SPL   : RL78SpecialReg<"SPL", 0xF8>;
def SPreg : RL78SpecialReg<"SP", 0xF8> { let DwarfNumbers = [32]; }

// Byte registers.
def R0 : RL78Reg<"X", 0, "", "0xFFEF8", "R0">;
def R1 : RL78Reg<"A", 1, "", "0xFFEF9", "R1">;
def R2 : RL78Reg<"C", 2, "", "0xFFEFA", "R2">;
def R3 : RL78Reg<"B", 3, "", "0xFFEFB", "R3">;
def R4 : RL78Reg<"E", 4, "", "0xFFEFC", "R4">;
def R5 : RL78Reg<"D", 5, "", "0xFFEFD", "R5">;
def R6 : RL78Reg<"L", 6, "", "0xFFEFE", "R6">;
def R7 : RL78Reg<"H", 7, "", "0xFFEFF", "R7">;
def R8 : RL78Reg<"R8", 8, "X", "0xFFEF0", "R8">;
def R9 : RL78Reg<"R9", 9, "A", "0xFFEF1", "R9">;
def R10 : RL78Reg<"R10", 10, "C", "0xFFEF2", "R10">;
def R11 : RL78Reg<"R11", 11, "B", "0xFFEF3", "R11">;
def R12 : RL78Reg<"R12", 12, "E", "0xFFEF4", "R12">;
def R13 : RL78Reg<"R13", 13, "D", "0xFFEF5", "R13">;
def R14 : RL78Reg<"R14", 14, "L", "0xFFEF6", "R14">;
def R15 : RL78Reg<"R15", 15, "H", "0xFFEF7", "R15">;
def R16 : RL78Reg<"R16", 16, "X", "0xFFEE8", "R16">;
def R17 : RL78Reg<"R17", 17, "A", "0xFFEE9", "R17">;
def R18 : RL78Reg<"R18", 18, "C", "0xFFEEA", "R18">;
def R19 : RL78Reg<"R19", 19, "B", "0xFFEEB", "R19">;
def R20 : RL78Reg<"R20", 20, "E", "0xFFEEC", "R20">;
def R21 : RL78Reg<"R21", 21, "D", "0xFFEED", "R21">;
def R22 : RL78Reg<"R22", 22, "L", "0xFFEEE", "R22">;
def R23 : RL78Reg<"R23", 23, "H", "0xFFEEF", "R23">;
def R24 : RL78Reg<"R24", 24, "X", "0xFFEE0", "R24">;
def R25 : RL78Reg<"R25", 25, "A", "0xFFEE1", "R25">;
def R26 : RL78Reg<"R26", 26, "C", "0xFFEE2", "R26">;
def R27 : RL78Reg<"R27", 27, "B", "0xFFEE3", "R27">;
def R28 : RL78Reg<"R28", 28, "E", "0xFFEE4", "R28">;
def R29 : RL78Reg<"R29", 29, "D", "0xFFEE5", "R29">;
def R30 : RL78Reg<"R30", 30, "L", "0xFFEE6", "R30">;
def R31 : RL78Reg<"R31", 31, "H", "0xFFEE7", "R31">;

// Register pairs.
def RP0 : RL78RegPair<"AX", 0, R0, R1, "", "0xFFEF8", "R0">;
def RP2 : RL78RegPair<"BC", 2, R2, R3, "", "0xFFEFA", "R2">;
def RP4 : RL78RegPair<"DE", 4, R4, R5, "", "0xFFEFC", "R4">;
def RP6 : RL78RegPair<"HL", 6, R6, R7, "", "0xFFEFE", "R6">;
def RP8 : RL78RegPair<"R8", 8, R8, R9, "AX", "", "">;
def RP10 : RL78RegPair<"R10", 10, R10, R11, "BC", "", "">;
def RP12 : RL78RegPair<"R12", 12, R12, R13, "DE", "", "">;
def RP14 : RL78RegPair<"R14", 14, R14, R15, "HL", "", "">;
def RP16 : RL78RegPair<"R16", 16, R16, R17, "AX", "", "">;
def RP18 : RL78RegPair<"R18", 18, R18, R19, "BC", "", "">;
def RP20 : RL78RegPair<"R20", 20, R20, R21, "DE", "", "">;
def RP22 : RL78RegPair<"R22", 22, R22, R23, "HL", "", "">;
def RP24 : RL78RegPair<"R24", 24, R24, R25, "AX", "", "">;
def RP26 : RL78RegPair<"R26", 26, R26, R27, "BC", "", "">;
def RP28 : RL78RegPair<"R28", 28, R28, R29, "DE", "", "">;
def RP30 : RL78RegPair<"R30", 30, R30, R31, "HL", "", "">;

//===----------------------------------------------------------------------===//
// Register classes
//===----------------------------------------------------------------------===//

class RL78RegClass<ValueType vt, int align, dag regs>
    : RegisterClass<"RL78", [vt], align, regs>;

// General byte registers; A first.
def RL78Reg : RL78RegClass<i8, 8, (add R1, R0, (sequence "R%u", 2, 31))>;
def RL78RExceptA : RL78RegClass<i8, 8, (sub RL78Reg, R1)>;
def RL78RExceptBank0 : RL78RegClass<i8, 8, (sequence "R%u", 8, 31)>;
def RL78EvenReg : RL78RegClass<i8, 8, (decimate (sequence "R%u", 0, 31), 2)>;
def RL78OddReg : RL78RegClass<i8, 8, (decimate (sequence "R%u", 1, 31), 2)>;
def RL78Bank0Reg : RL78RegClass<i8, 8, (sequence "R%u", 0, 7)>;
def RL78Bank0ExceptA : RL78RegClass<i8, 8, (sub RL78Bank0Reg, R1)>;
def RL78BCEDHLReg : RL78RegClass<i8, 8, (sequence "R%u", 2, 7)>;
def RL78Bank0Hi : RL78RegClass<i8, 8, (add R4, R5, R6, R7)>;
def RL78Bank0Lo : RL78RegClass<i8, 8, (add R1, R0, R2, R3)>;
def RL78ABCReg : RL78RegClass<i8, 8, (add R1, R2, R3)>;
def RL78BCXReg : RL78RegClass<i8, 8, (add R0, R2, R3)>;
def RL78BCReg : RL78RegClass<i8, 8, (add R2, R3)>;
def RL78AReg : RL78RegClass<i8, 8, (add R1)>;
def RL78XReg : RL78RegClass<i8, 8, (add R0)>;

// Special registers, each in a class of its own.
def RL78CCReg : RL78RegClass<i8, 8, (add CCreg)>;
def RL78RegCS : RL78RegClass<i8, 8, (add CS)>;
def RL78RegCY : RL78RegClass<i8, 8, (add CY)>;
def RL78RegES : RL78RegClass<i8, 8, (add ES)>;
def RL78RegMEM : RL78RegClass<i8, 8, (add MEM)>;
def RL78RegPMC : RL78RegClass<i8, 8, (add PMC)>;
def RL78RegPSW : RL78RegClass<i8, 8, (add PSW)>;
def RL78RegSPH : RL78RegClass<i8, 8, (add SPH)>;
def RL78RegSPL : RL78RegClass<i8, 8, (add SPL)>;

// Registers that instructions address as special function registers.
def RL78SfrReg : RL78RegClass<i8, 16, (add SPL, SPH, PSW, CS, ES, PMC, MEM)>;

// Register pairs.
def RL78RPRegs : RL78RegClass<i16, 16, (sequence "RP%u", 0, 30, 2)>;
def RL78RPExceptBank0 : RL78RegClass<i16, 16, (sequence "RP%u", 8, 30, 2)>;
def RL78RPBank0 : RL78RegClass<i16, 16, (add RP0, RP2, RP4, RP6)>;
def RL78BCDEHL : RL78RegClass<i16, 16, (add RP6, RP4, RP2)>;
def RL78AXBCRP : RL78RegClass<i16, 16, (add RP0, RP2)>;
def RL78DEHL : RL78RegClass<i16, 16, (add RP4, RP2)>;
def RL78AXRP : RL78RegClass<i16, 16, (add RP0)>;
def RL78BCRP : RL78RegClass<i16, 16, (add RP2)>;
def RL78DERP : RL78RegClass<i16, 16, (add RP4)>;
def RL78HL : RL78RegClass<i16, 16, (add RP6)>;
def RL78HLRP : RL78RegClass<i16, 16, (add RP6)>;
def RL78SPReg : RL78RegClass<i16, 16, (add SPreg)>;
