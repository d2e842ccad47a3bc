//===-- RL78SimRun.cpp - rl78-sim run loop --------------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The run loop of rl78-sim: fetching and decoding instructions (decoded
// instructions are kept by address), checking them against the core type,
// counting clocks, and handing each to its instruction family.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78SimInternal.h"
#include "RL78Simulator.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/Support/Format.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Runs the program as a loop of fetch, check, count and execute. run() calls step() until
// something stops the machine; step() gets a decoded instruction from fetch(), refuses it if the
// core lacks it, and passes it to execute() with the address of the next one. execute() dispatches
// on FamilyOf, which executeFirst() fills in when an opcode is met for the first time. Trouble is
// not thrown but recorded with stop(), and step() reports it by returning false. InstPC keeps the
// address of the current instruction for messages while PC moves on.
const Simulator::Decoded *Simulator::fetch() {
  uint32_t Addr = PC;
  int32_t Idx = CacheIndex[Addr];
  if (Idx >= 0)
    return &Cache[Idx];

  uint32_t End;
  if (Addr < FlashEnd)
    End = FlashEnd;
  else if (Addr >= RAMStart && Addr < RegBankStart)
    End = RegBankStart;
  else {
    stop(StopReason::AccessFault,
         "instruction fetch from " + hex(Addr) + " outside memory");
    return nullptr;
  }
  // The decoder is offered at most five bytes and none beyond the end of the region. Two bytes
  // before End, Avail is 2, so an instruction of three bytes is refused.
  uint32_t Avail = std::min<uint32_t>(5, End - Addr);
  ArrayRef<uint8_t> Bytes(&Mem[Addr], Avail);

  Decoded D;
  uint64_t Size = 0;
  MCDisassembler::DecodeStatus S =
      Dis.getInstruction(D.Inst, Size, Bytes, Addr, nulls());
  if (S != MCDisassembler::Success || Size == 0 || Size > Avail ||
      D.Inst.getOpcode() == RL78::PREFIX) {
    std::string Shown;
    raw_string_ostream SS(Shown);
    for (unsigned I = 0; I != std::min<uint32_t>(Avail, 4); ++I)
      SS << (I ? " " : "") << format_hex_no_prefix(Mem[Addr + I], 2, true);
    SS.flush();
    stop(StopReason::Undecodable,
         "undecodable instruction at " + hex(Addr) + " (bytes " + Shown + ")");
    return nullptr;
  }
  D.Size = Size;
  // Cache.size() is read before the push, so it is the position the new entry will have. Covered
  // marks the instruction's bytes, operands included.
  CacheIndex[Addr] = Cache.size();
  for (uint64_t I = 0; I != Size; ++I)
    Covered[Addr + I] = 1;
  Cache.push_back(std::move(D));
  return &Cache.back();
}

// Opcodes that step() refuses on S1 and S2. MULU_r has a test of its own, since S2 accepts it.
bool Simulator::isS3Only(unsigned Opcode) const {
  switch (Opcode) {
  case RL78::MULHU:
  case RL78::MULH:
  case RL78::MULHN:
  case RL78::DIVHU:
  case RL78::DIVWU:
  case RL78::MACHU:
  case RL78::MACH:
  case RL78::MACHN:
    return true;
  default:
    return false;
  }
}

// Clock counts of the instruction forms; conditional branches and accesses
// to code flash add to them where they are executed.
static unsigned baseCycles(unsigned Opcode) {
  switch (Opcode) {
  case RL78::BR_rel8:
  case RL78::BR_rel16:
  case RL78::BR_abs16:
  case RL78::BR_addr20:
  case RL78::BR_AX:
  case RL78::CALL_addr16:
  case RL78::CALL_addr16rel:
  case RL78::CALL_addr20:
  case RL78::CALL_rp:
  case RL78::HALT:
  case RL78::STOP:
  case RL78::POP_cc:
  case RL78::MOV_PSW_A:
  case RL78::MOV_psw_imm:
  case RL78::MACHU:
  case RL78::MACH:
    return 3;
  case RL78::CALLT_addr5:
  case RL78::BRK:
    return 5;
  // This is the price of a branch that is not taken; the clocks of the jump are added during
  // execution.
  case RL78::B_cc:
    return 2;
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
  case RL78::BTCLR_esmemr:
    return 3;
  case RL78::RET:
  case RL78::RETI:
  case RL78::RETB:
    return 6;
  case RL78::DI:
  case RL78::EI:
    return 4;
  case RL78::MULHU:
  case RL78::MULH:
    return 2;
  case RL78::DIVHU:
    return 9;
  case RL78::DIVWU:
    return 17;
  // Read-modify-write of memory and exchanges with memory.
  case RL78::INC_saddr:
  case RL78::INC_abs16:
  case RL78::INC_esaddr16:
  case RL78::INC_memri:
  case RL78::INC_esmemHLi:
  case RL78::DEC_saddr:
  case RL78::DEC_abs16:
  case RL78::DEC_esaddr16:
  case RL78::DEC_memri:
  case RL78::DEC_esmemHLi:
  case RL78::INCW_saddr:
  case RL78::INCW_abs16:
  case RL78::INCW_esaddr16:
  case RL78::INCW_memri:
  case RL78::INCW_esmemHLi:
  case RL78::DECW_saddr:
  case RL78::DECW_abs16:
  case RL78::DECW_esaddr16:
  case RL78::DECW_memri:
  case RL78::DECW_esmemHLi:
  case RL78::ADD_saddr_imm:
  case RL78::ADDC_saddrabs_imm:
  case RL78::SUB_saddr_imm:
  case RL78::SUBC_saddr_imm:
  case RL78::AND_saddr_imm:
  case RL78::OR_saddr_imm:
  case RL78::XOR_saddr_imm:
  case RL78::SET1_saddr:
  case RL78::SET1_sfr:
  case RL78::SET1_abs16:
  case RL78::SET1_esaddr16:
  case RL78::SET1_memr:
  case RL78::SET1_esmemr:
  case RL78::CLR1_saddr:
  case RL78::CLR1_sfr:
  case RL78::CLR1_abs16:
  case RL78::CLR1_esaddr16:
  case RL78::CLR1_memr:
  case RL78::CLR1_esmemr:
  case RL78::MOV1_saddr_cy:
  case RL78::MOV1_sfr_cy:
  case RL78::MOV1_memr_cy:
  case RL78::MOV1_esmemr_cy:
  case RL78::XCH_A_saddrabs:
  case RL78::XCH_A_sfr:
  case RL78::XCH_A_abs16:
  case RL78::XCH_A_esaddr16:
  case RL78::XCH_A_memri:
  case RL78::XCH_A_memrr:
  case RL78::XCH_A_esmemDE:
  case RL78::XCH_A_esmemHL:
  case RL78::XCH_A_esmemRpi:
  case RL78::XCH_A_esmemRpr:
    return 2;
  // Opcodes without a case cost one clock, so a slower instruction must be listed above.
  default:
    return 1;
  }
}

void Simulator::execute(const MCInst &MI, uint32_t NextPC) {
  // PC already names the next instruction while the current one executes. Branches overwrite it,
  // and the other instructions can leave it alone.
  PC = NextPC;
  switch (FamilyOf[MI.getOpcode()]) {
  case Family::Arithmetic:
    executeArithmetic(MI);
    return;
  case Family::Move:
    executeMove(MI);
    return;
  case Family::Bit:
    executeBit(MI);
    return;
  case Family::Control:
    executeControl(MI, NextPC);
    return;
  case Family::Unknown:
    executeFirst(MI, NextPC);
    return;
  case Family::Unsupported:
    unsupported(MI);
    return;
  }
}

// The first execution of an opcode asks each family in turn and notes which
// one knew it.
void Simulator::executeFirst(const MCInst &MI, uint32_t NextPC) {
  // Asking a family means letting it execute the instruction, so the chain must end at the first
  // one that returns true, and a family that returns false must not have changed anything. F is a
  // reference, so the assignment below goes into the table and later executions skip this search.
  Family &F = FamilyOf[MI.getOpcode()];
  if (executeArithmetic(MI))
    F = Family::Arithmetic;
  else if (executeMove(MI))
    F = Family::Move;
  else if (executeBit(MI))
    F = Family::Bit;
  else if (executeControl(MI, NextPC))
    F = Family::Control;
  else {
    // The refusal is remembered as well, so meeting the opcode again goes straight to
    // unsupported().
    F = Family::Unsupported;
    unsupported(MI);
  }
}

void Simulator::unsupported(const MCInst &MI) {
  stop(StopReason::Undecodable,
       "instruction '" + Twine(MII.getName(MI.getOpcode())) + "' at pc " +
           hex(InstPC) + " is not supported by the simulator");
}

static const char *coreName(Core C) {
  switch (C) {
  case Core::S1:
    return "RL78_S1";
  case Core::S2:
    return "RL78_S2";
  case Core::S3:
    return "RL78_S3";
  }
  return "";
}

bool Simulator::step() {
  InstPC = PC;
  const Decoded *D = fetch();
  if (!D)
    return false;
  const MCInst &MI = D->Inst;
  unsigned Opc = MI.getOpcode();
  uint32_t NextPC = (PC + D->Size) & 0xFFFFF;

  // Both core checks come before Steps and Cycles change, so a refused instruction is not counted.
  if (TheCore != Core::S3 && isS3Only(Opc)) {
    stop(StopReason::Undecodable,
         "instruction '" + Twine(MII.getName(Opc)) + "' at pc " + hex(InstPC) +
             " needs RL78_S3; the core is " + coreName(TheCore));
    return false;
  }
  // On S1, SEL is accepted with bank 0 and refused with another immediate.
  if (TheCore == Core::S1 &&
      (Opc == RL78::MULU_r ||
       (Opc == RL78::SEL && MI.getNumOperands() && MI.getOperand(0).isImm() &&
        MI.getOperand(0).getImm() != 0))) {
    stop(StopReason::Undecodable, "instruction '" + Twine(MII.getName(Opc)) +
                                      "' at pc " + hex(InstPC) +
                                      " is not available on RL78_S1");
    return false;
  }

  // The first 32 bytes are the register banks and the last 16 the registers from AddrMACRL on.
  // traceInstruction() depends on this split.
  uint8_t Before[48];
  if (Trace) {
    std::copy(&Mem[RegBankStart], &Mem[RegBankStart] + 32, Before);
    std::copy(&Mem[AddrMACRL], &Mem[AddrMACRL] + 16, Before + 32);
  }
  // Reset for each instruction, because the surcharge below is a single 3 clocks no matter how
  // many flash bytes were read.
  FlashRead = false;
  ++Steps;
  Cycles += baseCycles(Opc);
  execute(MI, NextPC);
  if (FlashRead)
    Cycles += 3;
  // An instruction that stops the machine is still traced.
  if (Trace)
    traceInstruction(MI, InstPC, Before);
  return Stopped == StopReason::None;
}

StopReason Simulator::run(uint64_t MaxSteps) {
  while (Stopped == StopReason::None) {
    // A limit of 0 means none. The test precedes the step, so a limit of 10 lets exactly 10
    // instructions run.
    if (MaxSteps && Steps >= MaxSteps) {
      stop(StopReason::StepLimit, "step limit of " + Twine(MaxSteps) +
                                      " instructions reached at pc " + hex(PC));
      break;
    }
    if (!step())
      break;
  }
  // Reached on each way out of the loop, so buffered program output is not held back.
  Out.flush();
  return Stopped;
}
