//===-- RL78SimMove.cpp - rl78-sim data transfer --------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The data-transfer instructions of rl78-sim: 8- and 16-bit moves, loads and
// stores, exchanges, and pushes and pops.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78Simulator.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Carries out one data-transfer instruction and returns true, or returns false for an opcode it
// does not know. Each case takes its operands apart with helpers: reg(), value() and imm() pick
// out one operand, while saddr(), sfr() and memAddr() turn operands into an address. Data then
// moves through readReg() and writeReg() for registers and through read8(), write8() and their
// word forms for memory. True means that the opcode was recognized, not that it succeeded; a fault
// shows in the simulator's stop state. The flags keep their values except where PSW itself is
// written.
bool Simulator::executeMove(const MCInst &MI) {
  unsigned Opc = MI.getOpcode();
  unsigned I = 0;
  switch (Opc) {
  //===--- 8-bit moves ----------------------------------------------------===//
  case RL78::MOV_r_imm:
  case RL78::MOV_cs_imm:
  case RL78::MOV_es_imm:
  case RL78::MOV_psw_imm:
  case RL78::MOV_A_r:
  case RL78::MOV_r_A:
  case RL78::MOV_A_cs:
  case RL78::MOV_A_es:
  case RL78::MOV_cs_A:
  case RL78::MOV_es_A:
  case RL78::MOVW_rp_imm:
  case RL78::MOVW_sp_imm:
  case RL78::MOVW_AX_rp:
  case RL78::MOVW_rp_AX:
  case RL78::MOVW_sp_rp:
  case RL78::MOVW_rp_sp:
    // One line can serve byte, word and special register moves because writeReg() settles the
    // width from the destination. SP loses bit 0 on the way, and ES and CS keep four bits.
    writeReg(reg(MI, 0), value(MI, 1));
    return true;
  case RL78::MOV_A_PSW:
    writeReg(reg(MI, 0), psw());
    return true;
  case RL78::MOV_PSW_A:
    Mem[AddrPSW] = value(MI, 0);
    return true;
  case RL78::MOV_saddr_imm:
    write8(saddr(MI, 0), imm(MI, 1));
    return true;
  case RL78::MOV_sfr_imm:
    write8(sfr(MI, 0), imm(MI, 1));
    return true;
  case RL78::MOV_sfr_A:
    write8(sfr(MI, 0), value(MI, 1));
    return true;
  case RL78::MOV_A_sfr:
    writeReg(reg(MI, 0), read8(sfr(MI, 1)));
    return true;
  case RL78::MOV_es_saddrabs:
  case RL78::LOAD8_rlo_saddr:
    writeReg(reg(MI, 0), read8(saddr(MI, 1)));
    return true;
  case RL78::STORE8_saddr_A:
    write8(saddr(MI, 0), value(MI, 1));
    return true;
  case RL78::LOAD8_r_abs16:
  case RL78::MOV_a_esaddr16:
  case RL78::MOV_r_esaddr16:
  case RL78::LOAD8_a_esmemDE:
  case RL78::LOAD8_a_esmemDEi:
  case RL78::LOAD8_a_esmemHLi:
  case RL78::LOAD8_a_esmemRpr:
  case RL78::LOAD8_a_esrborci:
  case RL78::LOAD8_r_esrpi:
  case RL78::LOAD8_r_memDE:
  case RL78::LOAD8_r_memDEi:
  case RL78::LOAD8_r_memHL:
  case RL78::LOAD8_r_memHLi:
  case RL78::LOAD8_r_memrr:
  case RL78::LOAD8_r_ri:
  case RL78::LOAD8_r_stack_slot:
  case RL78::LOAD8_rp_esmemHL: {
    // Operand 0 is the destination, so the address starts at operand 1. The byte is fetched before
    // the register changes, which matters when the destination is also part of the base address.
    I = 1;
    uint8_t V = read8(memAddr(MI, I));
    writeReg(reg(MI, 0), V);
    return true;
  }
  case RL78::MOV_esaddr16_a:
  case RL78::MOV_esaddr16_imm:
  case RL78::STORE8_abs16_imm:
  case RL78::STORE8_abs16_r:
  case RL78::STORE8_esmemBCi_imm:
  case RL78::STORE8_esmemBorCi_imm:
  case RL78::STORE8_esmemDE_r:
  case RL78::STORE8_esmemDEi_a:
  case RL78::STORE8_esmemDEi_imm:
  case RL78::STORE8_esmemHL_a:
  case RL78::STORE8_esmemHLi_a:
  case RL78::STORE8_esmemHLi_imm:
  case RL78::STORE8_esmemRpr_a:
  case RL78::STORE8_esrborci_r:
  case RL78::STORE8_esrpi_r:
  case RL78::STORE8_memDE_r:
  case RL78::STORE8_memDEi_imm:
  case RL78::STORE8_memDEi_r:
  case RL78::STORE8_memHL_r:
  case RL78::STORE8_memHLi_imm:
  case RL78::STORE8_memHLi_r:
  case RL78::STORE8_memrr_r:
  case RL78::STORE8_ri_imm:
  case RL78::STORE8_ri_r:
  case RL78::STORE8_stack_slot_imm:
  case RL78::STORE8_stack_slot_r: {
    uint32_t Addr = memAddr(MI, I);
    write8(Addr, value(MI, I));
    return true;
  }

  //===--- 16-bit moves ---------------------------------------------------===//
  case RL78::MOVW_saddrp_imm:
    write16(saddr(MI, 0), imm(MI, 1));
    return true;
  case RL78::MOVW_sfrp_imm:
    write16(sfr(MI, 0), imm(MI, 1));
    return true;
  case RL78::MOVW_saddrpabs_AX:
    write16(saddr(MI, 0), value(MI, 1));
    return true;
  case RL78::MOVW_sfrp_AX:
    write16(sfr(MI, 0), value(MI, 1));
    return true;
  case RL78::MOVW_AX_sfrp:
    writeReg(reg(MI, 0), read16(sfr(MI, 1)));
    return true;
  case RL78::LOAD16_rp_saddrp:
    writeReg(reg(MI, 0), read16(saddr(MI, 1)));
    return true;
  case RL78::LOAD16_rp_abs16:
  case RL78::LOAD16_rp_esaddr16:
  case RL78::MOVW_rp_esaddr16:
  case RL78::LOAD16_rp_esmemDE:
  case RL78::LOAD16_rp_esmemDEi:
  case RL78::LOAD16_rp_esmemHL:
  case RL78::LOAD16_rp_esmemHLi:
  case RL78::LOAD16_rp_esrbci:
  case RL78::LOAD16_rp_esrpi:
  case RL78::LOAD16_rp_memDE:
  case RL78::LOAD16_rp_memDEi:
  case RL78::LOAD16_rp_memHL:
  case RL78::LOAD16_rp_memHLi:
  case RL78::LOAD16_rp_rbci:
  case RL78::LOAD16_rp_rpi:
  case RL78::LOAD16_rp_stack_slot: {
    I = 1;
    uint16_t V = read16(memAddr(MI, I));
    writeReg(reg(MI, 0), V);
    return true;
  }
  case RL78::STORE16_abs16_rp:
  case RL78::STORE16_esaddr16_rp:
  case RL78::STORE16_esmemDE_rp:
  case RL78::STORE16_esmemDEi_rp:
  case RL78::STORE16_esmemHL_rp:
  case RL78::STORE16_esmemHLi_rp:
  case RL78::STORE16_esrbci_rp:
  case RL78::STORE16_esrpi_rp:
  case RL78::STORE16_memDE_rp:
  case RL78::STORE16_memDEi_rp:
  case RL78::STORE16_memHL_rp:
  case RL78::STORE16_memHLi_rp:
  case RL78::STORE16_rbci_rp:
  case RL78::STORE16_rpi_rp:
  case RL78::STORE16_stack_slot_rp: {
    uint32_t Addr = memAddr(MI, I);
    write16(Addr, value(MI, I));
    return true;
  }
  case RL78::ADDW_sp_imm:
    // The amount is operand 2. setSP() rounds an odd sum down, so 0xFE00 plus 3 gives 0xFE02.
    setSP(sp() + imm(MI, 2));
    return true;
  case RL78::SUBW_sp_imm:
    setSP(sp() - imm(MI, 2));
    return true;

  //===--- Exchanges ------------------------------------------------------===//
  case RL78::XCH_A_r:
  case RL78::XCHW_AX_rp: {
    // Both registers are read before either is written, or one of the two values would be lost.
    unsigned R0 = reg(MI, 0), R1 = reg(MI, 1);
    uint32_t V0 = readReg(R0), V1 = readReg(R1);
    writeReg(R0, V1);
    writeReg(R1, V0);
    return true;
  }
  case RL78::XCH_A_saddrabs:
  case RL78::XCH_A_sfr:
  case RL78::XCH_A_abs16:
  case RL78::XCH_A_esaddr16:
  case RL78::XCH_A_esmemDE:
  case RL78::XCH_A_esmemHL:
  case RL78::XCH_A_esmemRpi:
  case RL78::XCH_A_esmemRpr:
  case RL78::XCH_A_memri:
  case RL78::XCH_A_memrr: {
    uint32_t Addr;
    // The short direct address and the memory operand start at operand 2, while the sfr address is
    // the last operand.
    if (Opc == RL78::XCH_A_saddrabs)
      Addr = saddr(MI, 2);
    else if (Opc == RL78::XCH_A_sfr)
      Addr = sfr(MI, MI.getNumOperands() - 1);
    else {
      I = 2;
      Addr = memAddr(MI, I);
    }
    unsigned A = reg(MI, 0);
    uint8_t M = read8(Addr);
    write8(Addr, readReg(A));
    writeReg(A, M);
    return true;
  }

  //===--- Stack ----------------------------------------------------------===//
  case RL78::PUSH_rp: {
    // The high byte goes first because the stack grows downwards: with SP at 0xFE00, 0x1234 puts
    // 0x12 at 0xFDFF and 0x34 at 0xFDFE, little-endian in memory.
    uint16_t V = value(MI, 0);
    push8(V >> 8);
    push8(V & 0xFF);
    return true;
  }
  case RL78::POP_rp: {
    // The low byte lies at the lower address and comes off first, so these two pops must keep
    // their order.
    uint16_t Lo = pop8();
    uint16_t Hi = pop8();
    writeReg(reg(MI, 0), Lo | (Hi << 8));
    return true;
  }
  case RL78::PUSH_cc:
    // The zero byte below PSW makes the push two bytes long and keeps SP even. POP_cc drops it
    // before it takes PSW.
    push8(psw());
    push8(0);
    return true;
  case RL78::POP_cc:
    pop8();
    Mem[AddrPSW] = pop8();
    return true;

  default:
    // The answer false makes executeFirst() try the next family, so this path must leave the
    // machine unchanged.
    return false;
  }
}
