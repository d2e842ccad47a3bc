//===-- RL78SimBit.cpp - rl78-sim bit manipulation ------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The bit-manipulation instructions of rl78-sim: SET1, CLR1, NOT1 and the
// MOV1, AND1, OR1 and XOR1 operations on the carry flag.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78Simulator.h"

using namespace llvm;
using namespace llvm::rl78sim;

bool Simulator::executeBit(const MCInst &MI) {
  unsigned Opc = MI.getOpcode();
  unsigned I = 0;
  switch (Opc) {
  //===--- Bit manipulation -----------------------------------------------===//
  case RL78::SET1_r:
  case RL78::CLR1_r:
  case RL78::SET1_PSW:
  case RL78::CLR1_PSW:
  case RL78::MOV1_r_cy: {
    // Operand 0 is the destination, operand 1 the old value and operand 2 the bit number, which
    // the mask keeps within a byte.
    unsigned Bit = imm(MI, 2) & 7;
    uint8_t V = value(MI, 1);
    // On is the new state of the bit; CLR1, and MOV1 with CY clear, leave it false. For bit 3, On
    // turns 0xF0 into 0xF8, and off turns 0xFF into 0xF7.
    bool On = Opc == RL78::SET1_r || Opc == RL78::SET1_PSW ||
              (Opc == RL78::MOV1_r_cy && flag(PSW_CY));
    V = On ? V | (1 << Bit) : V & ~(1 << Bit);
    writeReg(reg(MI, 0), V);
    return true;
  }
  case RL78::SET1_saddr:
  case RL78::CLR1_saddr:
  case RL78::SET1_sfr:
  case RL78::CLR1_sfr:
  case RL78::SET1_abs16:
  case RL78::CLR1_abs16:
  case RL78::SET1_esaddr16:
  case RL78::CLR1_esaddr16:
  case RL78::SET1_memr:
  case RL78::CLR1_memr:
  case RL78::SET1_esmemr:
  case RL78::CLR1_esmemr:
  case RL78::MOV1_saddr_cy:
  case RL78::MOV1_sfr_cy:
  case RL78::MOV1_psw_cy:
  case RL78::MOV1_memr_cy:
  case RL78::MOV1_esmemr_cy: {
    uint32_t Addr;
    if (Opc == RL78::SET1_saddr || Opc == RL78::CLR1_saddr) {
      Addr = saddr(MI, 0);
      I = 1;
    } else if (Opc == RL78::MOV1_saddr_cy) {
      // saddr, then a placeholder for the tied source, then the bit.
      Addr = saddr(MI, 0);
      I = 2;
    } else if (Opc == RL78::SET1_sfr || Opc == RL78::CLR1_sfr ||
               Opc == RL78::MOV1_sfr_cy) {
      Addr = sfr(MI, 0);
      I = 1;
    } else if (Opc == RL78::MOV1_psw_cy) {
      Addr = AddrPSW;
      // The address is fixed, so whatever operands precede the bit number are ignored and the last
      // one is taken.
      I = MI.getNumOperands() - 1;
    } else {
      Addr = memAddr(MI, I, /*HasOffset=*/false);
    }
    unsigned Bit = imm(MI, I) & 7;
    bool On;
    // The MOV1 forms copy CY into the bit. For the others the opcode decides: SET1 turns it on,
    // and the remaining CLR1 forms turn it off.
    if (Opc == RL78::MOV1_saddr_cy || Opc == RL78::MOV1_sfr_cy ||
        Opc == RL78::MOV1_psw_cy || Opc == RL78::MOV1_memr_cy ||
        Opc == RL78::MOV1_esmemr_cy)
      On = flag(PSW_CY);
    else
      On = Opc == RL78::SET1_saddr || Opc == RL78::SET1_sfr ||
           Opc == RL78::SET1_abs16 || Opc == RL78::SET1_esaddr16 ||
           Opc == RL78::SET1_memr || Opc == RL78::SET1_esmemr;
    // The whole byte is read and rewritten even though one bit changes. If the read stopped the
    // simulator, write8 drops the write; a target in flash can be read, but write8 stops with an
    // access fault.
    uint8_t V = read8(Addr);
    V = On ? V | (1 << Bit) : V & ~(1 << Bit);
    if (Addr == AddrPSW)
      Mem[AddrPSW] = V;
    else
      write8(Addr, V);
    return true;
  }
  case RL78::SET1_cy:
    setFlag(PSW_CY, true);
    return true;
  case RL78::CLR1_cy:
    setFlag(PSW_CY, false);
    return true;
  case RL78::NOT1_cy:
    setFlag(PSW_CY, !flag(PSW_CY));
    return true;
  case RL78::MOV1_cy_r:
  case RL78::MOV1_cy_psw:
  case RL78::MOV1_cy_saddr:
  case RL78::MOV1_cy_sfr:
  case RL78::MOV1_cy_memr:
  case RL78::MOV1_cy_esmemr:
  case RL78::AND1_cy_r:
  case RL78::AND1_cy_PSW:
  case RL78::AND1_cy_saddrx:
  case RL78::AND1_cy_sfr:
  case RL78::AND1_cy_memr:
  case RL78::AND1_esmemr:
  case RL78::OR1_cy_r:
  case RL78::OR1_cy_PSW:
  case RL78::OR1_cy_saddrx:
  case RL78::OR1_cy_sfr:
  case RL78::OR1_cy_memr:
  case RL78::OR1_esmemr:
  case RL78::XOR1_cy_r:
  case RL78::XOR1_cy_PSW:
  case RL78::XOR1_cy_saddrx:
  case RL78::XOR1_cy_sfr:
  case RL78::XOR1_cy_memr:
  case RL78::XOR1_esmemr: {
    // Skip a leading CY operand.
    if (MI.getNumOperands() && MI.getOperand(0).isReg() &&
        MI.getOperand(0).getReg() == RL78::CY)
      I = 1;
    uint8_t V;
    switch (Opc) {
    case RL78::MOV1_cy_r:
    case RL78::MOV1_cy_psw:
    case RL78::AND1_cy_r:
    case RL78::AND1_cy_PSW:
    case RL78::OR1_cy_r:
    case RL78::OR1_cy_PSW:
    case RL78::XOR1_cy_r:
    case RL78::XOR1_cy_PSW:
      V = value(MI, I++);
      break;
    case RL78::MOV1_cy_saddr:
    case RL78::AND1_cy_saddrx:
    case RL78::OR1_cy_saddrx:
    case RL78::XOR1_cy_saddrx:
      V = read8(saddr(MI, I++));
      break;
    case RL78::MOV1_cy_sfr:
    case RL78::AND1_cy_sfr:
    case RL78::OR1_cy_sfr:
    case RL78::XOR1_cy_sfr:
      V = read8(sfr(MI, I++));
      break;
    default:
      V = read8(memAddr(MI, I, /*HasOffset=*/false));
      break;
    }
    // Bit 5 of 0x20, for example, gives true. The other seven bits have no effect, and the source
    // is not modified.
    bool B = (V >> (imm(MI, I) & 7)) & 1;
    // AND1, OR1 and XOR1 combine the bit with the old carry, and MOV1, the default case below,
    // ignores it. CY is the only flag that changes.
    bool CY = flag(PSW_CY);
    switch (Opc) {
    case RL78::AND1_cy_r:
    case RL78::AND1_cy_PSW:
    case RL78::AND1_cy_saddrx:
    case RL78::AND1_cy_sfr:
    case RL78::AND1_cy_memr:
    case RL78::AND1_esmemr:
      CY = CY && B;
      break;
    case RL78::OR1_cy_r:
    case RL78::OR1_cy_PSW:
    case RL78::OR1_cy_saddrx:
    case RL78::OR1_cy_sfr:
    case RL78::OR1_cy_memr:
    case RL78::OR1_esmemr:
      CY = CY || B;
      break;
    case RL78::XOR1_cy_r:
    case RL78::XOR1_cy_PSW:
    case RL78::XOR1_cy_saddrx:
    case RL78::XOR1_cy_sfr:
    case RL78::XOR1_cy_memr:
    case RL78::XOR1_esmemr:
      // For two bools, inequality is exclusive or: a set carry and a set bit give a clear carry.
      CY = CY != B;
      break;
    default:
      CY = B;
      break;
    }
    setFlag(PSW_CY, CY);
    return true;
  }

  default:
    return false;
  }
}
