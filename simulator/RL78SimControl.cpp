//===-- RL78SimControl.cpp - rl78-sim control transfer --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The control-transfer instructions of rl78-sim: branches, conditional
// branches and skips, bit tests, calls, returns, and the processor-control
// instructions.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78SimInternal.h"
#include "RL78SimOperations.h"
#include "RL78Simulator.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Decodes the instruction at NextPC without running it, because its length is needed to step over
// it: a 3-byte instruction at 0x100 leaves PC at 0x103.
void Simulator::skipNext(uint32_t NextPC) {
  uint32_t Saved = PC;
  // fetch takes its address from PC, so PC is moved for the call and put back if nothing could be
  // decoded.
  PC = NextPC;
  const Decoded *D = fetch();
  if (!D) {
    PC = Saved;
    return;
  }
  PC = NextPC + D->Size;
}

// NextPC is the address just after this instruction: relative displacements count from it, and
// calls push it. False means that the opcode is not a control instruction and nothing was done.
bool Simulator::executeControl(const MCInst &MI, uint32_t NextPC) {
  unsigned Opc = MI.getOpcode();
  unsigned I = 0;
  switch (Opc) {
  //===--- Branches -------------------------------------------------------===//
  case RL78::BR_rel8:
    // The cast makes the low byte signed, so 0xFE branches back 2 bytes from NextPC.
    branchRel(NextPC, int8_t(imm(MI, 0)));
    return true;
  case RL78::BR_rel16:
    branchRel(NextPC, int16_t(imm(MI, 0)));
    return true;
  case RL78::BR_abs16:
    branch(imm(MI, 0) & 0xFFFF);
    return true;
  case RL78::BR_addr20:
    branch(imm(MI, 0));
    return true;
  case RL78::BR_AX:
    // CS supplies the bits above 16: CS 1 and AX 0x2345 branch to 0x12345.
    branch((Mem[AddrCS] << 16) | value(MI, 0));
    return true;
  case RL78::B_cc:
    if (condition(imm(MI, 1))) {
      branchRel(NextPC, int8_t(imm(MI, 0)));
      // Only a taken branch costs the extra cycles.
      Cycles += 2;
    }
    return true;
  case RL78::SK_cc_nodst:
    if (condition(imm(MI, 0))) {
      skipNext(NextPC);
      Cycles += 1;
    }
    return true;
  case RL78::BTBF_r:
  case RL78::BTBF_saddr:
  case RL78::BTBF_sfri_addr:
  case RL78::BTBF_PSWi_addr:
  case RL78::BTBF_memr:
  case RL78::BTBF_esmemr:
  case RL78::BTCLR_A:
  case RL78::BTCLR_saddr:
  case RL78::BTCLR_sfri_addr:
  case RL78::BTCLR_PSWi_addr:
  case RL78::BTCLR_memr:
  case RL78::BTCLR_esmemr: {
    // Operands: [destination register,] displacement, [condition or a
    // placeholder,] the bit's location, the bit number.
    bool Clear = Opc == RL78::BTCLR_A || Opc == RL78::BTCLR_saddr ||
                 Opc == RL78::BTCLR_sfri_addr || Opc == RL78::BTCLR_PSWi_addr ||
                 Opc == RL78::BTCLR_memr || Opc == RL78::BTCLR_esmemr;
    // BTCLR_A has its destination register first, which moves the displacement to operand 1.
    unsigned DispIdx = Opc == RL78::BTCLR_A ? 1 : 0;
    int8_t Disp = imm(MI, DispIdx);
    // The BTCLR forms branch on a set bit; the BTBF forms carry a condition, and CC_NZ there asks
    // for a clear bit.
    bool WantSet = true;
    switch (Opc) {
    case RL78::BTBF_r:
    case RL78::BTBF_saddr:
    case RL78::BTBF_sfri_addr:
    case RL78::BTBF_PSWi_addr:
    case RL78::BTBF_memr:
    case RL78::BTBF_esmemr:
      WantSet = imm(MI, 1) != CC_NZ;
      I = 2;
      break;
    case RL78::BTCLR_sfri_addr:
    case RL78::BTCLR_PSWi_addr:
    case RL78::BTCLR_esmemr:
      I = 1;
      break;
    default:
      // BTCLR_A, BTCLR_saddr and BTCLR_memr have a placeholder after the displacement, so the
      // location is at operand 3 for BTCLR_A and at 2 for the others.
      I = DispIdx + 2;
      break;
    }
    uint32_t Addr;
    switch (Opc) {
    case RL78::BTBF_saddr:
    case RL78::BTCLR_saddr:
      Addr = saddr(MI, I++);
      break;
    case RL78::BTBF_sfri_addr:
    case RL78::BTCLR_sfri_addr:
      Addr = sfr(MI, I++);
      break;
    case RL78::BTBF_memr:
    case RL78::BTBF_esmemr:
    case RL78::BTCLR_memr:
    case RL78::BTCLR_esmemr:
      Addr = memAddr(MI, I, /*HasOffset=*/false);
      break;
    default:
      // Registers and PSW have addresses too, so the test and the clearing below work on an
      // address in every form.
      Addr = regAddr(reg(MI, I++));
      break;
    }
    unsigned Bit = imm(MI, I) & 7;
    // A bad operand must end the instruction before Addr is used.
    if (Stopped != StopReason::None)
      return true;
    uint8_t V = Addr >= RegBankStart ? Mem[Addr] : read8(Addr);
    bool Set = (V >> Bit) & 1;
    if (Set != WantSet)
      return true;
    // Reached only when the branch is taken, so a BTCLR whose bit is already clear writes nothing.
    // Clearing bit 2 of 0x0C stores 0x08.
    if (Clear) {
      V &= ~(1 << Bit);
      // Register banks and PSW are stored straight into Mem; other addresses take the ordinary
      // write path.
      if (Addr >= RegBankStart && Addr < SFRStart)
        Mem[Addr] = V;
      else if (Addr == AddrPSW)
        Mem[AddrPSW] = V;
      else
        write8(Addr, V);
    }
    branchRel(NextPC, Disp);
    Cycles += 2;
    return true;
  }

  //===--- Calls and returns ----------------------------------------------===//
  case RL78::CALL_addr16:
  case RL78::CALL_addr16rel:
  case RL78::CALL_addr20:
  case RL78::CALL_rp:
  case RL78::CALLT_addr5: {
    uint32_t Target;
    if (Opc == RL78::CALL_addr16)
      Target = imm(MI, 0) & 0xFFFF;
    else if (Opc == RL78::CALL_addr16rel)
      Target = (NextPC + int16_t(imm(MI, 0))) & 0xFFFFF;
    else if (Opc == RL78::CALL_addr20)
      Target = imm(MI, 0) & 0xFFFFF;
    else if (Opc == RL78::CALL_rp)
      Target = (Mem[AddrCS] << 16) | value(MI, 0);
    else // CALLT: the table lies in flash below 0x10000.
      Target = peek16(imm(MI, 0) & 0xFFFE);
    // Fills the place where BRK pushes PSW, so both leave a frame of the same shape; RET throws
    // this byte away.
    push8(0);
    pushPC(NextPC);
    branch(Target);
    return true;
  }
  case RL78::BRK: {
    // PSW is saved before IE is cleared, so that RETB brings back the old IE.
    push8(psw());
    pushPC(NextPC);
    setFlag(PSW_IE, false);
    branch(peek16(0x0007E));
    return true;
  }
  case RL78::RET: {
    // The declarators are evaluated from left to right, so the pops run in this order, low byte
    // first.
    uint32_t Lo = pop8(), Mid = pop8(), Hi = pop8();
    pop8();
    branch(Lo | (Mid << 8) | ((Hi & 0x0F) << 16));
    return true;
  }
  case RL78::RETI:
  case RL78::RETB: {
    uint32_t Lo = pop8(), Mid = pop8(), Hi = pop8();
    // The fourth byte is the saved PSW, which brings back the flags, the register bank and IE
    // together.
    Mem[AddrPSW] = pop8();
    branch(Lo | (Mid << 8) | ((Hi & 0x0F) << 16));
    return true;
  }

  //===--- Control --------------------------------------------------------===//
  case RL78::NOP:
    return true;
  case RL78::EI:
    setFlag(PSW_IE, true);
    return true;
  case RL78::DI:
    setFlag(PSW_IE, false);
    return true;
  case RL78::SEL: {
    unsigned Bank = imm(MI, 0) & 3;
    // The bank number is split over two flags: bank 2 clears RBS0 and sets RBS1.
    setFlag(PSW_RBS0, Bank & 1);
    setFlag(PSW_RBS1, Bank & 2);
    return true;
  }
  case RL78::HALT:
  case RL78::STOP:
    // An interrupt request ends the wait; it is acknowledged after the
    // instruction if it can be.
    if (wakeFromHalt())
      return true;
    // With no request pending or scheduled the wait could never end, so the run stops here.
    stop(StopReason::Halted, Twine(Opc == RL78::HALT ? "halt" : "stop") +
                                 " at pc " + hex(InstPC) +
                                 " with no interrupt source to end it");
    return true;

  default:
    return false;
  }
}
