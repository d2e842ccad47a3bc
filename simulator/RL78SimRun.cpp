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
#include "RL78SimOperations.h"
#include "RL78Simulator.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/Support/Format.h"

using namespace llvm;
using namespace llvm::rl78sim;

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
  default:
    return 1;
  }
}

// The instructions after which the chip lets one more instruction run
// before it acknowledges an interrupt: EI, DI, those that write PSW, and the
// skips (the instruction a skip does not skip stays with it).
static bool holdsInterrupts(unsigned Opcode) {
  switch (Opcode) {
  case RL78::SK_cc:
  case RL78::SK_cc_nodst:
  case RL78::EI:
  case RL78::DI:
  case RL78::MOV_PSW_A:
  case RL78::MOV_psw_imm:
  case RL78::POP_cc:
  case RL78::RETI:
  case RL78::RETB:
  case RL78::SET1_PSW:
  case RL78::CLR1_PSW:
  case RL78::MOV1_psw_cy:
  case RL78::BTCLR_PSWi_addr:
    return true;
  default:
    return false;
  }
}

const Simulator::Decoded *Simulator::decode() {
  uint32_t Addr = PC;
  uint32_t End;
  if (Addr < Layout.FlashSize)
    End = Layout.FlashSize;
  else if (Addr >= Layout.RAMStart && Addr < RegBankStart)
    End = RegBankStart;
  else {
    stop(StopReason::AccessFault,
         "instruction fetch from " + hex(Addr) + " outside memory");
    return nullptr;
  }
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
  const MCInst &MI = D.Inst;
  unsigned Opc = MI.getOpcode();
  D.Cycles = baseCycles(Opc);
  if (TheCore != Core::S3 && isS3Only(Opc))
    D.Check = CoreCheck::NeedsS3;
  else if (TheCore == Core::S1 &&
           (Opc == RL78::MULU_r ||
            (Opc == RL78::SEL && MI.getNumOperands() &&
             MI.getOperand(0).isImm() && MI.getOperand(0).getImm() != 0)))
    D.Check = CoreCheck::NotOnS1;
  D.HoldsInterrupts = holdsInterrupts(Opc);
  if (D.Check == CoreCheck::OK)
    classifyFast(D);
  for (uint64_t I = 0; I != Size; ++I)
    Covered[Addr + I] = 1;
  Cache.push_back(std::move(D));
  CacheIndex[Addr] = &Cache.back();
  return &Cache.back();
}

// The fast forms take exactly the operands the generic code reads, and only
// when each is a register of the selected bank, SP as a memory base, or an
// immediate; they run the same operations (alu8, alu16, incDec8, condition,
// and read8, read16, write8 and write16 for memory), so their effect is the
// same.
void Simulator::classifyFast(Decoded &D) const {
  const MCInst &MI = D.Inst;
  unsigned N = MI.getNumOperands();
  auto ByteReg = [&](unsigned I, uint8_t &Off) {
    if (I >= N || !MI.getOperand(I).isReg())
      return false;
    int8_t Slot = slotOf(MI.getOperand(I).getReg());
    if (Slot < 0 || Slot >= 8)
      return false;
    Off = Slot;
    return true;
  };
  auto PairReg = [&](unsigned I, uint8_t &Off) {
    if (I >= N || !MI.getOperand(I).isReg())
      return false;
    int8_t Slot = slotOf(MI.getOperand(I).getReg());
    if (Slot < SlotPairBase || Slot >= SlotPairBase + 4)
      return false;
    Off = 2 * (Slot - SlotPairBase);
    return true;
  };
  auto Imm = [&](unsigned I, uint32_t &V) {
    if (I >= N || !MI.getOperand(I).isImm())
      return false;
    V = MI.getOperand(I).getImm();
    return true;
  };
  // A source that value() reads: a register or an immediate.
  auto Source = [&](unsigned I, bool Word) {
    if (I < N && MI.getOperand(I).isImm()) {
      D.SrcImm = true;
      D.Imm = MI.getOperand(I).getImm();
      return true;
    }
    return Word ? PairReg(I, D.B) : ByteReg(I, D.B);
  };

  // The base register of a memory operand: a pair of the selected bank or
  // SP, in A2.
  auto Base = [&](unsigned I) {
    if (I < N && MI.getOperand(I).isReg() &&
        slotOf(MI.getOperand(I).getReg()) == SlotSP) {
      D.A2 = SPBase;
      return true;
    }
    return PairReg(I, D.A2);
  };
  // The value a store writes: a register (B) or an immediate (Value).
  auto StoreSource = [&](unsigned I, bool Word) {
    if (I < N && MI.getOperand(I).isImm()) {
      D.SrcImm = true;
      D.Value = MI.getOperand(I).getImm();
      return true;
    }
    return Word ? PairReg(I, D.B) : ByteReg(I, D.B);
  };

  Fast F = Fast::Generic;
  unsigned Opc = MI.getOpcode();
  switch (Opc) {
  case RL78::MOV_r_imm:
  case RL78::MOV_A_r:
  case RL78::MOV_r_A:
    if (ByteReg(0, D.A) && Source(1, false))
      F = Fast::Mov8;
    break;
  case RL78::MOVW_rp_imm:
  case RL78::MOVW_AX_rp:
  case RL78::MOVW_rp_AX:
    if (PairReg(0, D.A) && Source(1, true))
      F = Fast::Mov16;
    break;
  case RL78::INC_r:
  case RL78::DEC_r:
    D.Op = Opc == RL78::INC_r;
    if (ByteReg(0, D.A) && ByteReg(1, D.A2))
      F = Fast::IncDec8;
    break;
  case RL78::INCW_rp:
  case RL78::DECW_rp:
    D.Op = Opc == RL78::INCW_rp;
    if (PairReg(0, D.A) && PairReg(1, D.A2))
      F = Fast::IncDec16;
    break;
  case RL78::B_cc:
    if (N == 2 && Imm(0, D.Imm) && MI.getOperand(1).isImm() &&
        uint64_t(MI.getOperand(1).getImm()) <= 5) {
      D.Op = MI.getOperand(1).getImm();
      F = Fast::BranchCC;
    }
    break;
  case RL78::BR_rel8:
    if (Imm(0, D.Imm))
      F = Fast::Branch8;
    break;
  case RL78::CLRB_r:
  case RL78::ONEB_r:
    D.SrcImm = true;
    D.Imm = Opc == RL78::ONEB_r;
    if (ByteReg(0, D.A))
      F = Fast::Mov8;
    break;
  case RL78::CLRW_rp:
  case RL78::ONEW_rp:
    D.SrcImm = true;
    D.Imm = Opc == RL78::ONEW_rp;
    if (PairReg(0, D.A))
      F = Fast::Mov16;
    break;
  case RL78::XCH_A_r:
    if (N == 2 && ByteReg(0, D.A) && ByteReg(1, D.B))
      F = Fast::Xch8;
    break;
  case RL78::XCHW_AX_rp:
    if (N == 2 && PairReg(0, D.A) && PairReg(1, D.B))
      F = Fast::Xch16;
    break;
  // Loads: destination, base register, displacement.
  case RL78::LOAD8_r_memDE:
  case RL78::LOAD8_r_memDEi:
  case RL78::LOAD8_r_memHL:
  case RL78::LOAD8_r_memHLi:
  case RL78::LOAD8_r_ri:
  case RL78::LOAD8_r_stack_slot:
    if (N == 3 && ByteReg(0, D.A) && Base(1) && Imm(2, D.Imm))
      F = Fast::Load8;
    break;
  case RL78::LOAD16_rp_memDE:
  case RL78::LOAD16_rp_memDEi:
  case RL78::LOAD16_rp_memHL:
  case RL78::LOAD16_rp_memHLi:
  case RL78::LOAD16_rp_rpi:
  case RL78::LOAD16_rp_stack_slot:
    if (N == 3 && PairReg(0, D.A) && Base(1) && Imm(2, D.Imm))
      F = Fast::Load16;
    break;
  // Stores: base register, displacement, source.
  case RL78::STORE8_memDE_r:
  case RL78::STORE8_memDEi_r:
  case RL78::STORE8_memHL_r:
  case RL78::STORE8_memHLi_r:
  case RL78::STORE8_ri_r:
  case RL78::STORE8_stack_slot_r:
  case RL78::STORE8_memDEi_imm:
  case RL78::STORE8_memHLi_imm:
  case RL78::STORE8_ri_imm:
  case RL78::STORE8_stack_slot_imm:
    if (N == 3 && Base(0) && Imm(1, D.Imm) && StoreSource(2, false))
      F = Fast::Store8;
    break;
  case RL78::STORE16_memDE_rp:
  case RL78::STORE16_memDEi_rp:
  case RL78::STORE16_memHL_rp:
  case RL78::STORE16_memHLi_rp:
  case RL78::STORE16_rpi_rp:
  case RL78::STORE16_stack_slot_rp:
    if (N == 3 && Base(0) && Imm(1, D.Imm) && StoreSource(2, true))
      F = Fast::Store16;
    break;
  default: {
    AluShape S;
    if (!aluShape(Opc, S))
      break;
    unsigned Src = S.Compare ? 0 : 1;
    bool Dest = S.Compare || (S.Word ? PairReg(0, D.A) : ByteReg(0, D.A));
    bool First = S.Word ? PairReg(Src, D.A2) : ByteReg(Src, D.A2);
    bool Second;
    if (S.ImmSource) {
      Second = Imm(Src + 1, D.Imm);
      D.SrcImm = true;
    } else {
      Second = Source(Src + 1, S.Word);
    }
    if (Dest && First && Second) {
      D.Op = S.Op;
      D.Compare = S.Compare;
      F = S.Word ? Fast::Alu16 : Fast::Alu8;
    }
    break;
  }
  }
  D.Form = F;
}

void Simulator::executeFast(const Decoded &D, uint32_t NextPC) {
  PC = NextPC;
  uint32_t Base = curBankBase();
  uint8_t *M = Mem.data();
  auto Set16 = [&](uint32_t Addr, uint32_t V) {
    M[Addr] = V & 0xFF;
    M[Addr + 1] = (V >> 8) & 0xFF;
  };
  switch (D.Form) {
  case Fast::Mov8:
    M[Base + D.A] = D.SrcImm ? uint8_t(D.Imm) : M[Base + D.B];
    return;
  case Fast::Mov16:
    Set16(Base + D.A, D.SrcImm ? D.Imm : peek16(Base + D.B));
    return;
  case Fast::IncDec8:
    M[Base + D.A] = incDec8(M[Base + D.A2], D.Op);
    return;
  case Fast::IncDec16:
    Set16(Base + D.A, uint32_t(peek16(Base + D.A2)) + (D.Op ? 1 : -1));
    return;
  case Fast::Alu8: {
    uint8_t R =
        alu8(D.Op, M[Base + D.A2], D.SrcImm ? uint8_t(D.Imm) : M[Base + D.B]);
    if (!D.Compare)
      M[Base + D.A] = R;
    return;
  }
  case Fast::Alu16: {
    uint16_t R = alu16(D.Op, peek16(Base + D.A2),
                       D.SrcImm ? uint16_t(D.Imm) : peek16(Base + D.B));
    if (!D.Compare)
      Set16(Base + D.A, R);
    return;
  }
  case Fast::BranchCC:
    if (condition(D.Op)) {
      branchRel(NextPC, int8_t(D.Imm));
      Cycles += 2;
    }
    return;
  case Fast::Branch8:
    branchRel(NextPC, int8_t(D.Imm));
    return;
  case Fast::Xch8: {
    uint8_t V = M[Base + D.A];
    M[Base + D.A] = M[Base + D.B];
    M[Base + D.B] = V;
    return;
  }
  case Fast::Xch16: {
    uint16_t V0 = peek16(Base + D.A), V1 = peek16(Base + D.B);
    Set16(Base + D.A, V1);
    Set16(Base + D.B, V0);
    return;
  }
  case Fast::Load8:
    M[Base + D.A] = read8(memBase(D, Base));
    return;
  case Fast::Load16:
    Set16(Base + D.A, read16(memBase(D, Base)));
    return;
  case Fast::Store8:
    write8(memBase(D, Base), D.SrcImm ? uint8_t(D.Value) : M[Base + D.B]);
    return;
  case Fast::Store16:
    write16(memBase(D, Base),
            D.SrcImm ? uint16_t(D.Value) : peek16(Base + D.B));
    return;
  case Fast::Generic:
    execute(D.Inst, NextPC);
    return;
  }
}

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

void Simulator::execute(const MCInst &MI, uint32_t NextPC) {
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

void Simulator::coreFault(const Decoded &D) {
  unsigned Opc = D.Inst.getOpcode();
  if (D.Check == CoreCheck::NeedsS3)
    stop(StopReason::Undecodable,
         "instruction '" + Twine(MII.getName(Opc)) + "' at pc " + hex(InstPC) +
             " needs RL78_S3; the core is " + coreName(TheCore));
  else
    stop(StopReason::Undecodable, "instruction '" + Twine(MII.getName(Opc)) +
                                      "' at pc " + hex(InstPC) +
                                      " is not available on RL78_S1");
}

bool Simulator::step() {
  InstPC = PC;
  const Decoded *D = fetch();
  if (LLVM_UNLIKELY(!D))
    return false;
  // Instructions the core lacks have no fast form.
  if (LLVM_UNLIKELY(D->Form == Fast::Generic && D->Check != CoreCheck::OK)) {
    coreFault(*D);
    return false;
  }
  const MCInst &MI = D->Inst;
  uint32_t NextPC = (PC + D->Size) & 0xFFFFF;

  uint8_t Before[48];
  if (LLVM_UNLIKELY(Trace)) {
    std::copy(&Mem[RegBankStart], &Mem[RegBankStart] + 32, Before);
    std::copy(&Mem[AddrMACRL], &Mem[AddrMACRL] + 16, Before + 32);
  }
  FlashRead = false;
  ++Steps;
  Cycles += D->Cycles;
  HoldOne = D->HoldsInterrupts;
  if (LLVM_LIKELY(D->Form != Fast::Generic))
    executeFast(*D, NextPC);
  else
    execute(MI, NextPC);
  if (FlashRead)
    Cycles += 3;
  if (LLVM_UNLIKELY(Trace))
    traceInstruction(MI, InstPC, Before);
  return Stopped == StopReason::None;
}

StopReason Simulator::run(uint64_t MaxSteps) {
  StepLimit = MaxSteps ? MaxSteps : ~uint64_t(0);
  updateAttention();
  while (Stopped == StopReason::None) {
    if (LLVM_UNLIKELY(Steps >= Attention)) {
      if (Steps >= StepLimit) {
        stop(StopReason::StepLimit, "step limit of " + Twine(MaxSteps) +
                                        " instructions reached at pc " +
                                        hex(PC));
        break;
      }
      if (Steps >= NextEventStep)
        releaseScheduled();
      if (CheckInterrupts && !HoldOne && acknowledgeInterrupt() &&
          Stopped != StopReason::None)
        break;
    }
    if (!step())
      break;
  }
  Out.flush();
  return Stopped;
}
