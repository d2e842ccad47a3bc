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
  // Counts the branch that is not taken; Take in runLoop adds 2 when the condition holds, so a
  // taken conditional branch costs 4 clocks.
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
    // Any opcode not listed above counts as one clock, so an instruction that takes longer needs
    // its own case here.
    return 1;
  }
}

// The instructions after which the chip lets one more instruction run
// before it acknowledges an interrupt: EI, DI, those that write PSW, and the
// skips (the instruction a skip does not skip stays with it).
static bool holdsInterrupts(unsigned Opcode) {
  // decode asks this once per decoded instruction and keeps the answer in HoldsInterrupts; runLoop
  // copies it to HoldOne, which holds back acknowledgement before the following instruction.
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
  // BTCLR clears the PSW bit it tests, so it counts as a write to PSW; BTBF_PSWi_addr just tests
  // the bit and is not in the list.
  case RL78::BTCLR_PSWi_addr:
    return true;
  default:
    return false;
  }
}

// Decodes the instruction at the member PC and enters it in the cache, so that runLoop finds it
// through CacheIndex the next time. On failure it stops the run, caches nothing and returns null,
// and the caller must leave the loop.
const Simulator::Decoded *Simulator::decode() {
  uint32_t Addr = PC;
  uint32_t End;
  // Code can run from flash and from RAM below the register banks. End is the first address past
  // the region and bounds what the decoder may see.
  if (Addr < Layout.FlashSize)
    End = Layout.FlashSize;
  else if (Addr >= Layout.RAMStart && Addr < RegBankStart)
    End = RegBankStart;
  else {
    stop(StopReason::AccessFault,
         "instruction fetch from " + hex(Addr) + " outside memory");
    return nullptr;
  }
  // The window is five bytes or what is left of the region: two bytes before End the decoder gets
  // two bytes, so an instruction cannot borrow its tail from the memory behind the region.
  uint32_t Avail = std::min<uint32_t>(5, End - Addr);
  ArrayRef<uint8_t> Bytes(&Mem[Addr], Avail);

  Decoded D;
  uint64_t Size = 0;
  MCDisassembler::DecodeStatus S =
      Dis.getInstruction(D.Inst, Size, Bytes, Addr, nulls());
  // A size of 0 would leave NextPC at this address and the run would stay in place, and a prefix
  // without its instruction has nothing to execute; both are treated like a failed decode.
  if (S != MCDisassembler::Success || Size == 0 || Size > Avail ||
      D.Inst.getOpcode() == RL78::PREFIX) {
    std::string Shown;
    raw_string_ostream SS(Shown);
    // The message shows up to four bytes, fewer when the region ends sooner, although the decoder
    // was offered up to five.
    for (unsigned I = 0; I != std::min<uint32_t>(Avail, 4); ++I)
      SS << (I ? " " : "") << format_hex_no_prefix(Mem[Addr + I], 2, true);
    SS.flush();
    stop(StopReason::Undecodable,
         "undecodable instruction at " + hex(Addr) + " (bytes " + Shown + ")");
    return nullptr;
  }
  D.Size = Size;
  // Addresses have 20 bits, so the sum wraps within them. NextPC has to be set before
  // classifyFast, which computes branch targets from it.
  D.NextPC = (Addr + Size) & 0xFFFFF;
  const MCInst &MI = D.Inst;
  unsigned Opc = MI.getOpcode();
  D.Cycles = baseCycles(Opc);
  // The S3 test comes first and covers both S1 and S2. On S1, SEL is refused just for a non-zero
  // operand, so selecting bank 0 still passes. The result is recorded here and reported by
  // coreFault when runLoop sees the Unavailable form.
  if (TheCore != Core::S3 && isS3Only(Opc))
    D.Check = CoreCheck::NeedsS3;
  else if (TheCore == Core::S1 &&
           (Opc == RL78::MULU_r ||
            (Opc == RL78::SEL && MI.getNumOperands() &&
             MI.getOperand(0).isImm() && MI.getOperand(0).getImm() != 0)))
    D.Check = CoreCheck::NotOnS1;
  D.HoldsInterrupts = holdsInterrupts(Opc);
  // Instructions the core lacks have no fast form.
  if (D.Check == CoreCheck::OK)
    classifyFast(D);
  else
    D.Form = Fast::Unavailable;
  // Each byte of the instruction is marked, while CacheIndex below gets an entry for its first
  // byte alone.
  for (uint64_t I = 0; I != Size; ++I)
    Covered[Addr + I] = 1;
  // CacheIndex holds plain pointers to the elements of Cache, so Cache must be a container that
  // does not move its elements when it grows.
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
  // The helpers below check an operand and store it in D in one step. A match that fails halfway
  // leaves some fields of D filled, which does no harm: the form stays Generic, and generic
  // execution reads the operands from D.Inst.
  const MCInst &MI = D.Inst;
  unsigned N = MI.getNumOperands();
  auto ByteReg = [&](unsigned I, uint8_t &Off) {
    if (I >= N || !MI.getOperand(I).isReg())
      return false;
    // Slots 0-7 are R0-R7 of the selected bank and serve directly as byte offsets. R8-R31 name a
    // fixed bank and are left to the generic code. Since an offset is stored and not an address,
    // the cached entry stays valid when the program selects another bank.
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
    // Each pair takes two bytes, so slot SlotPairBase + 2 gives offset 4, with the low byte at 4
    // and the high byte at 5.
    Off = 2 * (Slot - SlotPairBase);
    return true;
  };
  auto Imm = [&](unsigned I, uint32_t &V) {
    if (I >= N || !MI.getOperand(I).isImm())
      return false;
    // Narrowing to 32 bits keeps negative values in two's complement: -2 becomes 0xFFFFFFFE, and a
    // byte form that casts it to uint8_t uses 0xFE.
    V = MI.getOperand(I).getImm();
    return true;
  };
  // Whether the source B is an immediate (in Imm, or Value for stores).
  bool SrcImm = false;
  // A source that value() reads: a register or an immediate.
  auto Source = [&](unsigned I, bool Word) {
    if (I < N && MI.getOperand(I).isImm()) {
      SrcImm = true;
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
      // SP is not in a register bank, so A2 gets the marker SPBase instead of an offset; the
      // marker must differ from the pair offsets 0, 2, 4 and 6.
      D.A2 = SPBase;
      return true;
    }
    return PairReg(I, D.A2);
  };
  // The value a store writes: a register (B) or an immediate (Value).
  auto StoreSource = [&](unsigned I, bool Word) {
    if (I < N && MI.getOperand(I).isImm()) {
      SrcImm = true;
      // The immediate goes to Value because Imm already holds the displacement of the same store.
      D.Value = MI.getOperand(I).getImm();
      return true;
    }
    return Word ? PairReg(I, D.B) : ByteReg(I, D.B);
  };
  // The form of register or immediate source.
  auto BySource = [&](Fast Reg, Fast Immediate) {
    return SrcImm ? Immediate : Reg;
  };
  // Displacement branches: the target is fixed by the address.
  auto SetTarget = [&] { D.Target = (D.NextPC + int8_t(D.Imm)) & 0xFFFFF; };

  // Every case that breaks without a full match leaves the form Generic, which sends the
  // instruction through execute.
  Fast F = Fast::Generic;
  unsigned Opc = MI.getOpcode();
  switch (Opc) {
  case RL78::MOV_r_imm:
  case RL78::MOV_A_r:
  case RL78::MOV_r_A:
    if (ByteReg(0, D.A) && Source(1, false))
      F = BySource(Fast::MovR8, Fast::MovI8);
    break;
  case RL78::MOVW_rp_imm:
  case RL78::MOVW_AX_rp:
  case RL78::MOVW_rp_AX:
    if (PairReg(0, D.A) && Source(1, true))
      F = BySource(Fast::MovR16, Fast::MovI16);
    break;
  case RL78::INC_r:
  case RL78::DEC_r:
    if (ByteReg(0, D.A) && ByteReg(1, D.A2))
      F = Opc == RL78::INC_r ? Fast::Inc8 : Fast::Dec8;
    break;
  case RL78::INCW_rp:
  case RL78::DECW_rp:
    if (PairReg(0, D.A) && PairReg(1, D.A2))
      F = Opc == RL78::INCW_rp ? Fast::Inc16 : Fast::Dec16;
    break;
  case RL78::B_cc:
    // The cast to uint64_t turns a negative condition number into a huge one, so a single
    // comparison rejects values on both sides of the range.
    if (N == 2 && Imm(0, D.Imm) && MI.getOperand(1).isImm() &&
        uint64_t(MI.getOperand(1).getImm()) <= CC_NH) {
      static_assert(unsigned(Fast::BNH) - unsigned(Fast::BC) == CC_NH,
                    "conditional branch forms follow CondCode");
      // The assertion compares just the two ends; the forms in between must keep the order of
      // CondCode as well. CC_Z is 2, so it selects the third form, BZ.
      F = Fast(unsigned(Fast::BC) + MI.getOperand(1).getImm());
      // Imm holds the displacement by now. With NextPC 0x00102 and a displacement byte of 0xFE,
      // which is -2 as int8_t, the target is 0x00100.
      SetTarget();
    }
    break;
  case RL78::BR_rel8:
    if (Imm(0, D.Imm)) {
      F = Fast::Branch8;
      SetTarget();
    }
    break;
  case RL78::CLRB_r:
  case RL78::ONEB_r:
    // Clearing and setting to one are moves of the constant 0 or 1, and like MovI8 they leave the
    // flags alone.
    D.Imm = Opc == RL78::ONEB_r;
    if (ByteReg(0, D.A))
      F = Fast::MovI8;
    break;
  case RL78::CLRW_rp:
  case RL78::ONEW_rp:
    D.Imm = Opc == RL78::ONEW_rp;
    if (PairReg(0, D.A))
      F = Fast::MovI16;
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
      F = BySource(Fast::Store8R, Fast::Store8I);
    break;
  case RL78::STORE16_memDE_rp:
  case RL78::STORE16_memDEi_rp:
  case RL78::STORE16_memHL_rp:
  case RL78::STORE16_memHLi_rp:
  case RL78::STORE16_rpi_rp:
  case RL78::STORE16_stack_slot_rp:
    if (N == 3 && Base(0) && Imm(1, D.Imm) && StoreSource(2, true))
      F = BySource(Fast::Store16R, Fast::Store16I);
    break;
  default: {
    AluShape S;
    if (!aluShape(Opc, S))
      break;
    // A comparison has no destination operand, so its sources are operands 0 and 1; the other
    // operations have the destination at 0 and the sources at 1 and 2.
    unsigned Src = S.Compare ? 0 : 1;
    bool Dest = S.Compare || (S.Word ? PairReg(0, D.A) : ByteReg(0, D.A));
    bool First = S.Word ? PairReg(Src, D.A2) : ByteReg(Src, D.A2);
    bool Second;
    if (S.ImmSource) {
      Second = Imm(Src + 1, D.Imm);
      SrcImm = true;
    } else {
      Second = Source(Src + 1, S.Word);
    }
    // fastAlu8 and fastAlu16 skip the register write exactly when the operation is OpCMP. The
    // shape must agree with that, or a comparison would write through D.A, which was not filled in
    // for it.
    if (!Dest || !First || !Second || S.Op > OpCMP ||
        S.Compare != (S.Op == OpCMP))
      break;
    if (S.Word) {
      // alu16 adds for ADD and subtracts for every other operation.
      if (S.Op == OpCMP)
        F = BySource(Fast::CmpR16, Fast::CmpI16);
      else if (S.Op == OpADD)
        F = BySource(Fast::AddR16, Fast::AddI16);
      else
        F = BySource(Fast::SubR16, Fast::SubI16);
    } else {
      static_assert(unsigned(Fast::CmpR8) - unsigned(Fast::AddR8) == OpCMP &&
                        unsigned(Fast::CmpI8) - unsigned(Fast::AddI8) == OpCMP,
                    "byte operation forms follow AluOp");
      // The AluOp value is the distance from the add form: SUBC is 3, so with an immediate source
      // it gives AddI8 + 3, which is SubcI8.
      F = Fast(unsigned(BySource(Fast::AddR8, Fast::AddI8)) + S.Op);
    }
    break;
  }
  }
  D.Form = F;
}

// Runs one byte operation on the selected bank. Op is a template argument, so the switch in alu8
// can fold to a single case once inlined. Both sources are read before the result is stored, so
// the destination may be one of them. Adding 0x80 and 0x80 stores 0x00 and sets CY and Z.
template <unsigned Op, bool ImmSource>
void Simulator::fastAlu8(const Decoded &D, uint8_t *M, uint32_t BankBase) {
  uint8_t R = alu8(Op, M[BankBase + D.A2],
                   ImmSource ? uint8_t(D.Imm) : M[BankBase + D.B]);
  if (Op != OpCMP)
    M[BankBase + D.A] = R;
}

// The word counterpart of fastAlu8. The result is complete before its two bytes are stored, low
// byte first, so a pair can be added to itself.
template <unsigned Op, bool ImmSource>
void Simulator::fastAlu16(const Decoded &D, uint8_t *M, uint32_t BankBase) {
  uint16_t R = alu16(Op, peek16(BankBase + D.A2),
                     ImmSource ? uint16_t(D.Imm) : peek16(BankBase + D.B));
  if (Op != OpCMP) {
    M[BankBase + D.A] = R & 0xFF;
    M[BankBase + D.A + 1] = (R >> 8) & 0xFF;
  }
}

// decode refuses these opcodes with NeedsS3 on any core other than S3.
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
  // PC moves on before the instruction runs, so a branch simply overwrites it and other
  // instructions need not touch it. From here on InstPC, not PC, is the address of the current
  // instruction.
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
  // The constructor gives every opcode this value; executeFirst replaces it when the opcode is
  // first executed.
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
  // These calls execute the instruction, they do not merely ask about it. A family that returns
  // false must therefore have changed no machine state, because the next family is then tried on
  // the same instruction.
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

// Reports InstPC because execute has already moved PC to the next instruction.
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

// runLoop calls this before it counts the instruction, so a refused instruction adds neither a
// step nor clocks. The second message stands for NotOnS1, the one other reason for which decode
// marks a form Unavailable.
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

// The run loop keeps PC, the step count and the clock count in locals and
// stores them back after each instruction, so that the members are always
// current for the out-of-line code (generic instructions, memory beyond
// RAM, interrupts, stopping) while the commonest instructions never wait
// for a value to come back through memory; what that code may change (PC
// and the clock count) is read back after it.
template <bool Traced> void Simulator::runLoop(uint64_t MaxSteps) {
  // These pointers are taken once, so Mem and CacheIndex must not be resized during a run. The
  // entries of the index may change, as each turn reads its entry afresh.
  uint8_t *const M = Mem.data();
  const Decoded *const *const Index = CacheIndex.data();
  uint32_t Pc = PC;
  uint64_t N = Steps, C = Cycles;
  // The bank is read from PSW at each use because an instruction may have selected another one.
  // Each bank lies 8 bytes below the previous one: bank 0 is at 0xFFEF8 and bank 3 at 0xFFEE0.
  auto BankBase = [M] {
    uint8_t P = M[AddrPSW];
    return 0xFFEF8 - 8 * (((P & PSW_RBS0) ? 1 : 0) | ((P & PSW_RBS1) ? 2 : 0));
  };
  // Stores the low 16 bits and drops the rest, which gives word increments and decrements their
  // wrap: 0xFFFF + 1 stores 0x0000, and 0 - 1 stores 0xFFFF.
  auto Set16 = [M](uint32_t Addr, uint32_t V) {
    M[Addr] = V & 0xFF;
    M[Addr + 1] = (V >> 8) & 0xFF;
  };
  while (Stopped == StopReason::None) {
    // The step limit, scheduled events and interrupts share this one comparison, so an ordinary
    // turn pays for a single test.
    if (LLVM_UNLIKELY(N >= Attention)) {
      // N counts the instructions already executed and is tested before the next one: with a limit
      // of 3, the run stops when N is 3 and a fourth instruction does not start.
      if (N >= StepLimit) {
        stop(StopReason::StepLimit, "step limit of " + Twine(MaxSteps) +
                                        " instructions reached at pc " +
                                        hex(PC));
        break;
      }
      // Comes before the interrupt test, so that the test sees what the release changed in the
      // same turn.
      if (N >= NextEventStep)
        releaseScheduled();
      // HoldOne still belongs to the previous instruction. After EI it is true, one more
      // instruction runs, and that instruction sets HoldOne anew. Acknowledging can itself stop
      // the run, in which case no further instruction may start.
      if (CheckInterrupts && !HoldOne && acknowledgeInterrupt() &&
          Stopped != StopReason::None)
        break;
      // Acknowledging an interrupt may have changed PC and the clock count, so the locals are
      // loaded again.
      Pc = PC;
      C = Cycles;
    }

    InstPC = Pc;
    const Decoded *D = Index[Pc];
    if (LLVM_UNLIKELY(!D)) {
      // decode reads the member PC, which equals Pc here because it is stored after each
      // instruction and reloaded above.
      D = decode();
      if (!D)
        break;
    }
    if (LLVM_UNLIKELY(D->Form == Fast::Unavailable)) {
      coreFault(*D);
      break;
    }
    // Holds the 32 bytes of the four register banks and 16 bytes from AddrMACRL on. They must be
    // copied before the instruction runs, since traceInstruction gets them as the earlier state.
    uint8_t Before[48];
    if (Traced) {
      std::copy(&M[RegBankStart], &M[RegBankStart] + 32, Before);
      std::copy(&M[AddrMACRL], &M[AddrMACRL] + 16, Before + 32);
    }
    // The step is counted before the instruction runs, so code called from it sees a count that
    // includes the current instruction.
    Steps = ++N;
    C += D->Cycles;
    HoldOne = D->HoldsInterrupts;
    Pc = D->NextPC;
    // When the condition fails, Pc keeps NextPC and the base count stands.
    auto Take = [&](bool Cond) {
      if (Cond) {
        Pc = D->Target;
        C += 2;
      }
    };
    switch (D->Form) {
    case Fast::MovR8: {
      uint32_t Base = BankBase();
      M[Base + D->A] = M[Base + D->B];
      break;
    }
    case Fast::MovI8:
      M[BankBase() + D->A] = uint8_t(D->Imm);
      break;
    case Fast::MovR16: {
      uint32_t Base = BankBase();
      Set16(Base + D->A, peek16(Base + D->B));
      break;
    }
    case Fast::MovI16:
      Set16(BankBase() + D->A, D->Imm);
      break;
    case Fast::Inc8:
    case Fast::Dec8: {
      uint32_t Base = BankBase();
      // incDec8 sets Z and AC but leaves CY as it was: incrementing 0xFF gives 0 with Z and AC
      // set, and an earlier carry survives.
      M[Base + D->A] = incDec8(M[Base + D->A2], D->Form == Fast::Inc8);
      break;
    }
    // Word increments and decrements change no flags, so they do not go through alu16.
    case Fast::Inc16: {
      uint32_t Base = BankBase();
      Set16(Base + D->A, uint32_t(peek16(Base + D->A2)) + 1);
      break;
    }
    case Fast::Dec16: {
      uint32_t Base = BankBase();
      Set16(Base + D->A, uint32_t(peek16(Base + D->A2)) - 1);
      break;
    }
    case Fast::AddR8:
      fastAlu8<OpADD, false>(*D, M, BankBase());
      break;
    case Fast::AddcR8:
      fastAlu8<OpADDC, false>(*D, M, BankBase());
      break;
    case Fast::SubR8:
      fastAlu8<OpSUB, false>(*D, M, BankBase());
      break;
    case Fast::SubcR8:
      fastAlu8<OpSUBC, false>(*D, M, BankBase());
      break;
    case Fast::AndR8:
      fastAlu8<OpAND, false>(*D, M, BankBase());
      break;
    case Fast::OrR8:
      fastAlu8<OpOR, false>(*D, M, BankBase());
      break;
    case Fast::XorR8:
      fastAlu8<OpXOR, false>(*D, M, BankBase());
      break;
    case Fast::CmpR8:
      fastAlu8<OpCMP, false>(*D, M, BankBase());
      break;
    case Fast::AddI8:
      fastAlu8<OpADD, true>(*D, M, BankBase());
      break;
    case Fast::AddcI8:
      fastAlu8<OpADDC, true>(*D, M, BankBase());
      break;
    case Fast::SubI8:
      fastAlu8<OpSUB, true>(*D, M, BankBase());
      break;
    case Fast::SubcI8:
      fastAlu8<OpSUBC, true>(*D, M, BankBase());
      break;
    case Fast::AndI8:
      fastAlu8<OpAND, true>(*D, M, BankBase());
      break;
    case Fast::OrI8:
      fastAlu8<OpOR, true>(*D, M, BankBase());
      break;
    case Fast::XorI8:
      fastAlu8<OpXOR, true>(*D, M, BankBase());
      break;
    case Fast::CmpI8:
      fastAlu8<OpCMP, true>(*D, M, BankBase());
      break;
    case Fast::AddR16:
      fastAlu16<OpADD, false>(*D, M, BankBase());
      break;
    case Fast::AddI16:
      fastAlu16<OpADD, true>(*D, M, BankBase());
      break;
    case Fast::SubR16:
      fastAlu16<OpSUB, false>(*D, M, BankBase());
      break;
    case Fast::SubI16:
      fastAlu16<OpSUB, true>(*D, M, BankBase());
      break;
    case Fast::CmpR16:
      fastAlu16<OpCMP, false>(*D, M, BankBase());
      break;
    case Fast::CmpI16:
      fastAlu16<OpCMP, true>(*D, M, BankBase());
      break;
    case Fast::BC:
      Take(condition(CC_C));
      break;
    case Fast::BNC:
      Take(condition(CC_NC));
      break;
    case Fast::BZ:
      Take(condition(CC_Z));
      break;
    case Fast::BNZ:
      Take(condition(CC_NZ));
      break;
    case Fast::BH:
      Take(condition(CC_H));
      break;
    case Fast::BNH:
      Take(condition(CC_NH));
      break;
    case Fast::Branch8:
      // The base count of 3 already covers an unconditional branch, so the 2 clocks of Take are
      // not added.
      Pc = D->Target;
      break;
    case Fast::Xch8: {
      uint32_t Base = BankBase();
      uint8_t V = M[Base + D->A];
      M[Base + D->A] = M[Base + D->B];
      M[Base + D->B] = V;
      break;
    }
    case Fast::Xch16: {
      uint32_t Base = BankBase();
      // Both words are read before either is written; otherwise the second store would copy the
      // new value back.
      uint16_t V0 = peek16(Base + D->A), V1 = peek16(Base + D->B);
      Set16(Base + D->A, V1);
      Set16(Base + D->B, V0);
      break;
    }
    // Memory outside RAM may take longer (code flash) or stop the run; the
    // members are current for the code that handles it.
    case Fast::Load8: {
      PC = Pc;
      // Cleared for each load, so that a flash access by an earlier instruction is not charged
      // again. A load from code flash costs 1 + 3 = 4 clocks.
      FlashRead = false;
      uint32_t Base = BankBase();
      M[Base + D->A] = read8(memBase(*D, Base));
      if (FlashRead)
        C += 3;
      break;
    }
    case Fast::Load16: {
      PC = Pc;
      FlashRead = false;
      uint32_t Base = BankBase();
      Set16(Base + D->A, read16(memBase(*D, Base)));
      if (FlashRead)
        C += 3;
      break;
    }
    case Fast::Store8R: {
      PC = Pc;
      // The bank base is taken once before the store, so the address and the stored value come
      // from the same bank.
      uint32_t Base = BankBase();
      write8(memBase(*D, Base), M[Base + D->B]);
      break;
    }
    case Fast::Store8I:
      PC = Pc;
      write8(memBase(*D, BankBase()), uint8_t(D->Value));
      break;
    case Fast::Store16R: {
      PC = Pc;
      uint32_t Base = BankBase();
      write16(memBase(*D, Base), peek16(Base + D->B));
      break;
    }
    case Fast::Store16I:
      PC = Pc;
      write16(memBase(*D, BankBase()), uint16_t(D->Value));
      break;
    case Fast::Generic:
    // The Unavailable label just completes the switch, as the test before it has already left the
    // loop for that form.
    case Fast::Unavailable:
      // Generic code may add clocks to the member, so it gets the current count first. The flash
      // surcharge also goes to the member, because C is overwritten from it below.
      Cycles = C;
      FlashRead = false;
      execute(D->Inst, Pc);
      if (FlashRead)
        Cycles += 3;
      Pc = PC;
      C = Cycles;
      break;
    }
    // The members must be current before the trace and before the next turn, which hands PC to
    // decode and to the interrupt code.
    PC = Pc;
    Cycles = C;
    // Tracing comes before the test of Stopped, so the instruction that ended the run is traced
    // too.
    if (Traced)
      traceInstruction(D->Inst, InstPC, Before);
    if (Stopped != StopReason::None)
      break;
  }
}

StopReason Simulator::run(uint64_t MaxSteps) {
  // A MaxSteps of 0 means no practical limit. Steps is not reset here, so the limit applies to the
  // total count and not to the steps of this call. It must be set before updateAttention, so that
  // the threshold tested in runLoop can take it into account.
  StepLimit = MaxSteps ? MaxSteps : ~uint64_t(0);
  updateAttention();
  // Tracing is chosen once per run, which keeps its copies and tests out of the untraced loop;
  // changing Trace during a run has no effect on that run.
  if (Trace)
    runLoop<true>(MaxSteps);
  else
    runLoop<false>(MaxSteps);
  // Flushed before returning, so the program's output precedes whatever the caller prints about
  // the stop.
  Out.flush();
  return Stopped;
}
