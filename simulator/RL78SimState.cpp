//===-- RL78SimState.cpp - rl78-sim machine state -------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The machine state of rl78-sim: the registers, flags and stack, which live at
// their addresses in the simulated memory, the operands of decoded
// instructions, and how a run stops.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78SimInternal.h"
#include "RL78Simulator.h"
#include "llvm/MC/MCInstrInfo.h"

using namespace llvm;
using namespace llvm::rl78sim;

int llvm::rl78sim::exitStatus(StopReason R, int ProgramStatus) {
  switch (R) {
  case StopReason::Exit:
    return ProgramStatus;
  case StopReason::None:
    return 0;
  case StopReason::Undecodable:
    return 121;
  case StopReason::AccessFault:
    return 122;
  case StopReason::StackOverflow:
    return 123;
  case StopReason::StepLimit:
    return 124;
  case StopReason::Halted:
    return 125;
  case StopReason::Misaligned:
    return 126;
  }
  return 120;
}

namespace {

const std::vector<RegSlot> &regSlots() {
  static const std::vector<RegSlot> Slots = [] {
    std::vector<RegSlot> S(RL78::NUM_TARGET_REGS);
    static const unsigned Bytes[32] = {
        RL78::R0,  RL78::R1,  RL78::R2,  RL78::R3,  RL78::R4,  RL78::R5,
        RL78::R6,  RL78::R7,  RL78::R8,  RL78::R9,  RL78::R10, RL78::R11,
        RL78::R12, RL78::R13, RL78::R14, RL78::R15, RL78::R16, RL78::R17,
        RL78::R18, RL78::R19, RL78::R20, RL78::R21, RL78::R22, RL78::R23,
        RL78::R24, RL78::R25, RL78::R26, RL78::R27, RL78::R28, RL78::R29,
        RL78::R30, RL78::R31};
    static const unsigned Pairs[16] = {
        RL78::RP0,  RL78::RP2,  RL78::RP4,  RL78::RP6,  RL78::RP8,  RL78::RP10,
        RL78::RP12, RL78::RP14, RL78::RP16, RL78::RP18, RL78::RP20, RL78::RP22,
        RL78::RP24, RL78::RP26, RL78::RP28, RL78::RP30};
    for (unsigned I = 0; I != 32; ++I)
      S[Bytes[I]].Slot = I;
    for (unsigned I = 0; I != 16; ++I)
      S[Pairs[I]].Slot = SlotPairBase + I;
    S[RL78::SPreg].Slot = SlotSP;
    S[RL78::CY].Slot = SlotCY;
    const std::pair<unsigned, uint32_t> SFRs[] = {
        {RL78::ES, AddrES},     {RL78::CS, AddrCS},   {RL78::PSW, AddrPSW},
        {RL78::PMC, AddrPMC},   {RL78::MEM, AddrMEM}, {RL78::SPL, AddrSP},
        {RL78::SPH, AddrSP + 1}};
    for (const auto &[Reg, Addr] : SFRs) {
      S[Reg].Slot = SlotSFR;
      S[Reg].SFRAddr = Addr;
    }
    return S;
  }();
  return Slots;
}

} // end anonymous namespace

Simulator::Simulator(const MCDisassembler &Dis, const MCInstrInfo &MII,
                     const MCSubtargetInfo &STI, MCInstPrinter *Printer, Core C,
                     raw_ostream &Out, raw_ostream &Diag,
                     const MemoryLayout &Layout)
    : Dis(Dis), MII(MII), STI(STI), Printer(Printer), TheCore(C), Out(Out),
      Diag(Diag), Layout(Layout), Mem(MemSize, 0), CacheIndex(MemSize, nullptr),
      Covered(MemSize, 0), FamilyOf(MII.getNumOpcodes(), Family::Unknown),
      RegSlots(regSlots().data()), NumRegSlots(regSlots().size()),
      StackLimit(Layout.RAMStart) {
  // Reset values: PSW has ISP1/ISP0 set, ES points at the 0xF0000 page.
  Mem[AddrPSW] = PSW_ISP1 | PSW_ISP0;
  Mem[AddrES] = 0x0F;
}

void Simulator::stop(StopReason R, const Twine &Msg) {
  if (Stopped != StopReason::None)
    return;
  Stopped = R;
  Message = Msg.str();
}

void Simulator::accessFault(uint32_t Addr, const char *What) {
  stop(StopReason::AccessFault,
       Twine(What) + " " + hex(Addr) + " outside memory at pc " + hex(InstPC));
}

void Simulator::operandFault(const MCInst &MI) {
  stop(StopReason::Undecodable, "instruction '" +
                                    Twine(MII.getName(MI.getOpcode())) +
                                    "' at pc " + hex(InstPC) +
                                    " has an operand the simulator cannot "
                                    "interpret");
}

uint32_t Simulator::regAddr(unsigned Reg) {
  if (Reg >= NumRegSlots)
    return 0;
  const RegSlot &S = RegSlots[Reg];
  if (S.Slot >= 0 && S.Slot < SlotPairBase) {
    // R0-R7 are the registers of the selected bank, as instructions encode
    // them; R8-R31 name the registers of banks 1-3 directly.
    unsigned Bank = S.Slot < 8 ? bank() : S.Slot / 8;
    return bankBase(Bank) + S.Slot % 8;
  }
  if (S.Slot >= SlotPairBase && S.Slot < SlotSP) {
    unsigned K = S.Slot - SlotPairBase;
    unsigned Bank = K < 4 ? bank() : K / 4;
    return bankBase(Bank) + (K % 4) * 2;
  }
  if (S.Slot == SlotSP)
    return AddrSP;
  if (S.Slot == SlotSFR)
    return S.SFRAddr;
  if (S.Slot == SlotCY)
    return AddrPSW;
  return 0;
}

uint32_t Simulator::readRegSlow(unsigned Reg) {
  int8_t Slot = slotOf(Reg);
  if (Slot == SlotNone)
    return 0;
  if (Slot == SlotCY)
    return flag(PSW_CY);
  uint32_t Addr = regAddr(Reg);
  if ((Slot >= SlotPairBase && Slot < SlotSP) || Slot == SlotSP)
    return peek16(Addr);
  return Mem[Addr];
}

void Simulator::writeRegSlow(unsigned Reg, uint32_t V) {
  int8_t Slot = slotOf(Reg);
  if (Slot == SlotNone)
    return;
  if (Slot == SlotCY) {
    setFlag(PSW_CY, V & 1);
    return;
  }
  uint32_t Addr = regAddr(Reg);
  if (Slot == SlotSP) {
    setSP(V);
    return;
  }
  if (Slot >= SlotPairBase && Slot < SlotSP) {
    Mem[Addr] = V & 0xFF;
    Mem[Addr + 1] = (V >> 8) & 0xFF;
    return;
  }
  if (Slot == SlotSFR) {
    writeSFR(Addr, V);
    return;
  }
  Mem[Addr] = V;
}

void Simulator::setSP(uint16_t V) {
  Mem[AddrSP] = V & 0xFE;
  Mem[AddrSP + 1] = V >> 8;
}

uint16_t Simulator::pair(unsigned Index) const {
  return peek16(bankBase(bank()) + 2 * Index);
}

void Simulator::setPair(unsigned Index, uint16_t V) {
  uint32_t Addr = bankBase(bank()) + 2 * Index;
  Mem[Addr] = V & 0xFF;
  Mem[Addr + 1] = V >> 8;
}

// A short direct address is encoded as its low byte; 0x20-0xFF lie in
// 0xFFE20-0xFFEFF and 0x00-0x1F in 0xFFF00-0xFFF1F.
uint32_t Simulator::saddr(const MCInst &MI, unsigned I) {
  uint32_t V = imm(MI, I);
  if (V > 0xFF)
    return V & 0xFFFFF;
  return V >= 0x20 ? 0xFFE00 + V : 0xFFF00 + V;
}

uint32_t Simulator::sfr(const MCInst &MI, unsigned I) {
  uint32_t V = imm(MI, I);
  if (V > 0xFF)
    return V & 0xFFFFF;
  return 0xFFF00 + V;
}

// Reads a memory operand starting at operand I and advances I past it:
// [ES:] followed by an absolute 16-bit address, or by a base register (HL,
// DE, SP, B, C, BC) with an optional displacement or index register.
uint32_t Simulator::memAddr(const MCInst &MI, unsigned &I, bool HasOffset) {
  unsigned N = MI.getNumOperands();
  bool ES = false;
  if (I < N && MI.getOperand(I).isReg() &&
      MI.getOperand(I).getReg() == RL78::ES) {
    ES = true;
    ++I;
  }
  if (I >= N) {
    operandFault(MI);
    return 0;
  }
  const MCOperand &Base = MI.getOperand(I++);
  uint32_t Off;
  if (Base.isImm()) {
    Off = Base.getImm();
  } else if (Base.isReg()) {
    Off = readReg(Base.getReg());
    if (HasOffset && I < N) {
      const MCOperand &Disp = MI.getOperand(I);
      if (Disp.isImm()) {
        Off += Disp.getImm();
        ++I;
      } else if (Disp.isReg()) {
        Off += readReg(Disp.getReg());
        ++I;
      }
    }
  } else {
    operandFault(MI);
    return 0;
  }
  Off &= 0xFFFF;
  if (ES)
    return ((Mem[AddrES] & 0x0F) << 16) | Off;
  return 0xF0000 | Off;
}

void Simulator::push8(uint8_t V) {
  uint16_t NewSP = sp() - 1;
  uint32_t Addr = 0xF0000 | NewSP;
  if (LLVM_UNLIKELY(Addr < StackLimit)) {
    stop(StopReason::StackOverflow,
         "stack overflow at pc " + hex(InstPC) + ": sp " + hex(NewSP, 4) +
             " is below the stack limit " + hex(StackLimit));
    return;
  }
  write8(Addr, V);
  // SP moves by whole words; keep the odd intermediate value in a local.
  Mem[AddrSP] = NewSP & 0xFF;
  Mem[AddrSP + 1] = NewSP >> 8;
}

uint8_t Simulator::pop8() {
  uint16_t S = sp();
  uint8_t V = read8(0xF0000 | S);
  ++S;
  Mem[AddrSP] = S & 0xFF;
  Mem[AddrSP + 1] = S >> 8;
  return V;
}

// CALL and BRK push the return address as PC bits 16-19, 8-15, 0-7, the
// lowest byte ending at the new SP; the byte above them is 0 for CALL and
// PSW for BRK.
void Simulator::pushPC(uint32_t RetAddr) {
  push8((RetAddr >> 16) & 0x0F);
  push8((RetAddr >> 8) & 0xFF);
  push8(RetAddr & 0xFF);
}
