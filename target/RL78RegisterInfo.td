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
}

class RL78Reg<string n, int dwarf> : Register<n> {
  let Namespace = "RL78";
  let DwarfNumbers = [dwarf];
}

class RL78SpecialReg<string n> : Register<n> {
  let Namespace = "RL78";
}

class RL78RegPair<string n, int dwarf, Register lo, Register hi>
    : RegisterWithSubRegs<n, [hi, lo]> {
  let Namespace = "RL78";
  let SubRegIndices = [sub_hi, sub_lo];
  let CoveredBySubRegs = 1;
  let DwarfNumbers = [dwarf];
}

// Special registers.
def CCreg : RL78SpecialReg<"cc">;
def CS    : RL78SpecialReg<"cs">;
def CY    : RL78SpecialReg<"cy">;
def ES    : RL78SpecialReg<"es">;
def MEM   : RL78SpecialReg<"mem">;
def PCreg : RL78SpecialReg<"pc"> { let DwarfNumbers = [37]; }
def PMC   : RL78SpecialReg<"pmc">;
def PSW   : RL78SpecialReg<"psw">;
def SPH   : RL78SpecialReg<"sph">;
def SPL   : RL78SpecialReg<"spl">;
def SPreg : RL78SpecialReg<"sp"> { let DwarfNumbers = [32]; }

// Byte registers.
def R0  : RL78Reg<"x", 0>;
def R1  : RL78Reg<"a", 1>;
def R2  : RL78Reg<"c", 2>;
def R3  : RL78Reg<"b", 3>;
def R4  : RL78Reg<"e", 4>;
def R5  : RL78Reg<"d", 5>;
def R6  : RL78Reg<"l", 6>;
def R7  : RL78Reg<"h", 7>;
def R8  : RL78Reg<"r8", 8>;
def R9  : RL78Reg<"r9", 9>;
def R10 : RL78Reg<"r10", 10>;
def R11 : RL78Reg<"r11", 11>;
def R12 : RL78Reg<"r12", 12>;
def R13 : RL78Reg<"r13", 13>;
def R14 : RL78Reg<"r14", 14>;
def R15 : RL78Reg<"r15", 15>;
def R16 : RL78Reg<"r16", 16>;
def R17 : RL78Reg<"r17", 17>;
def R18 : RL78Reg<"r18", 18>;
def R19 : RL78Reg<"r19", 19>;
def R20 : RL78Reg<"r20", 20>;
def R21 : RL78Reg<"r21", 21>;
def R22 : RL78Reg<"r22", 22>;
def R23 : RL78Reg<"r23", 23>;
def R24 : RL78Reg<"r24", 24>;
def R25 : RL78Reg<"r25", 25>;
def R26 : RL78Reg<"r26", 26>;
def R27 : RL78Reg<"r27", 27>;
def R28 : RL78Reg<"r28", 28>;
def R29 : RL78Reg<"r29", 29>;
def R30 : RL78Reg<"r30", 30>;
def R31 : RL78Reg<"r31", 31>;

// Register pairs.
def RP0  : RL78RegPair<"ax", 0, R0, R1>;
def RP2  : RL78RegPair<"bc", 2, R2, R3>;
def RP4  : RL78RegPair<"de", 4, R4, R5>;
def RP6  : RL78RegPair<"hl", 6, R6, R7>;
def RP8  : RL78RegPair<"r8", 8, R8, R9>;
def RP10 : RL78RegPair<"r10", 10, R10, R11>;
def RP12 : RL78RegPair<"r12", 12, R12, R13>;
def RP14 : RL78RegPair<"r14", 14, R14, R15>;
def RP16 : RL78RegPair<"r16", 16, R16, R17>;
def RP18 : RL78RegPair<"r18", 18, R18, R19>;
def RP20 : RL78RegPair<"r20", 20, R20, R21>;
def RP22 : RL78RegPair<"r22", 22, R22, R23>;
def RP24 : RL78RegPair<"r24", 24, R24, R25>;
def RP26 : RL78RegPair<"r26", 26, R26, R27>;
def RP28 : RL78RegPair<"r28", 28, R28, R29>;
def RP30 : RL78RegPair<"r30", 30, R30, R31>;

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
