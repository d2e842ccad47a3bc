//===-- RL78Simulator.cpp - RL78 instruction-set simulator ----------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Instruction semantics of rl78-sim. Every general register, SP, PSW, CS, ES,
// PMC and MEM lives at its address in the simulated memory, so a register
// written through its short direct or SFR address and the same register
// named by an instruction are one and the same byte.
//
//===----------------------------------------------------------------------===//

#include "RL78Simulator.h"
#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/Twine.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCInstPrinter.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Runs RL78 machine code one instruction at a time on a simulated memory that also holds the
// registers and flags. run() repeats step(), which fetches through a cache of decoded
// instructions, refuses those the chosen core lacks, counts clocks, calls execute() and can trace
// the changes. execute() looks for an ALU table entry first and otherwise takes a switch over the
// opcodes. Faults do not unwind: stop() records the first reason, the helpers return placeholder
// values, and the loop ends after the current instruction. load() has to put the program in memory
// before it runs.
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
  }
  return 120;
}

namespace {

// Register slots: 0-31 the byte registers R0-R31, 32-47 the pairs RP0-RP30.
enum : int16_t {
  SlotNone = -1,
  SlotPairBase = 32,
  // Pairs take slots 32 to 47, so the test Slot >= SlotPairBase && Slot < SlotSP finds them, and a
  // new kind of slot has to stay out of that range. SlotCY follows as 49 and SlotSFR as 50.
  SlotSP = 48,
  SlotCY,
  SlotSFR, // ES, CS, PSW, PMC, MEM, SPL, SPH: a byte at an SFR address
};

// The place of one register in the machine. SFRAddr counts for SlotSFR alone; for other slots
// regAddr() works out the address.
struct RegSlot {
  int16_t Slot = SlotNone;
  uint32_t SFRAddr = 0;
};

// Returns a table indexed by LLVM register number. It is built on the first call and shared by all
// simulators, since it holds no machine state. Registers it does not assign keep SlotNone.
const std::vector<RegSlot> &regSlots() {
  static const std::vector<RegSlot> Slots = [] {
    std::vector<RegSlot> S(RL78::NUM_TARGET_REGS);
    // Naming the registers one by one keeps the slots independent of how the generated enumerators
    // are numbered. The position is what counts: R9 stands at index 9 and gets slot 9, which
    // regAddr() splits into bank 1, byte 1.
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

// 8- and 16-bit operations of the arithmetic and logic groups.
enum AluOp : uint8_t {
  // alu16() takes these numbers too and treats everything but OpADD as a subtraction, so the word
  // entries of the table have to be OpADD, OpSUB or OpCMP.
  OpADD,
  OpADDC,
  OpSUB,
  OpSUBC,
  OpAND,
  OpOR,
  OpXOR,
  OpCMP
};

// Where the operands of an arithmetic or logic instruction are.
enum AluForm : uint8_t {
  FormNone,
  // dst = op0; first source op1; second source op2 (register, immediate,
  // short direct address or memory operand). Compares have no destination:
  // their two values are op0 and op1.
  FormReg,
  FormImm,
  FormSaddr,
  FormMem,
  // saddr op0 is source and destination (compares: source only); immediate
  // op1.
  FormSaddrImm,
  // Compares only: a memory operand from op0, then an immediate.
  FormMemImm,
};

// One row tells execute() what to compute and how to find the operands. Word selects read16() and
// alu16() in place of read8() and alu8().
struct AluEntry {
  unsigned Opcode;
  AluOp Op;
  AluForm Form;
  bool Word;
};

// findAlu() indexes the rows by opcode, so their order is free, but an opcode listed twice would
// resolve to its last row. An opcode listed here never reaches the switch in execute().
const AluEntry AluTable[] = {
// clang-format off
#define ALU8(NAME, OP)                                                         \
    {RL78::NAME##_r_r, OP, FormReg, false},                                    \
    {RL78::NAME##_r_imm, OP, FormImm, false},                                  \
    {RL78::NAME##_r_abs16, OP, FormMem, false},                                \
    {RL78::NAME##_r_esaddr16, OP, FormMem, false},                             \
    {RL78::NAME##_r_esmemHL, OP, FormMem, false},                              \
    {RL78::NAME##_r_esmemHLi, OP, FormMem, false},                             \
    {RL78::NAME##_r_esmemRpr, OP, FormMem, false},                             \
    {RL78::NAME##_r_memri, OP, FormMem, false},                                \
    {RL78::NAME##_r_memrr, OP, FormMem, false}
    ALU8(ADD, OpADD),
    ALU8(ADDC, OpADDC),
    ALU8(SUB, OpSUB),
    ALU8(SUBC, OpSUBC),
    ALU8(AND, OpAND),
    ALU8(OR, OpOR),
    ALU8(XOR, OpXOR),
#undef ALU8
    // clang-format on
    {RL78::ADD_r_saddr, OpADD, FormSaddr, false},
    {RL78::ADDC_r_saddrabs, OpADDC, FormSaddr, false},
    {RL78::SUB_r_saddr, OpSUB, FormSaddr, false},
    {RL78::SUBC_r_saddr, OpSUBC, FormSaddr, false},
    {RL78::AND_r_saddr, OpAND, FormSaddr, false},
    {RL78::OR_r_saddr, OpOR, FormSaddr, false},
    {RL78::XOR_r_saddr, OpXOR, FormSaddr, false},
    {RL78::ADD_saddr_imm, OpADD, FormSaddrImm, false},
    {RL78::ADDC_saddrabs_imm, OpADDC, FormSaddrImm, false},
    {RL78::SUB_saddr_imm, OpSUB, FormSaddrImm, false},
    {RL78::SUBC_saddr_imm, OpSUBC, FormSaddrImm, false},
    {RL78::AND_saddr_imm, OpAND, FormSaddrImm, false},
    {RL78::OR_saddr_imm, OpOR, FormSaddrImm, false},
    {RL78::XOR_saddr_imm, OpXOR, FormSaddrImm, false},
    {RL78::CMP_r_r, OpCMP, FormReg, false},
    {RL78::CMP_r_imm, OpCMP, FormImm, false},
    {RL78::CMP_r_saddr, OpCMP, FormSaddr, false},
    {RL78::CMP_r_abs16, OpCMP, FormMem, false},
    {RL78::CMP_r_esaddr16, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemHL, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemHLi, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemRpr, OpCMP, FormMem, false},
    {RL78::CMP_r_memri, OpCMP, FormMem, false},
    {RL78::CMP_r_memrr, OpCMP, FormMem, false},
    {RL78::CMP_saddr_imm, OpCMP, FormSaddrImm, false},
    {RL78::CMP_abs16_imm, OpCMP, FormMemImm, false},
    {RL78::CMP_esaddr16_imm, OpCMP, FormMemImm, false},
    {RL78::ADDW_rp_rp, OpADD, FormReg, true},
    {RL78::ADDW_r_imm, OpADD, FormImm, true},
    {RL78::ADDW_rp_saddr, OpADD, FormSaddr, true},
    {RL78::ADDW_rp_abs16, OpADD, FormMem, true},
    {RL78::ADDW_rp_esaddr16, OpADD, FormMem, true},
    {RL78::ADDW_rp_memri, OpADD, FormMem, true},
    {RL78::ADDW_rp_esmemHLi, OpADD, FormMem, true},
    {RL78::SUBW_rp_rp, OpSUB, FormReg, true},
    {RL78::SUBW_r_imm, OpSUB, FormImm, true},
    {RL78::SUBW_rp_saddr, OpSUB, FormSaddr, true},
    {RL78::SUBW_rp_abs16, OpSUB, FormMem, true},
    {RL78::SUBW_rp_esaddr16, OpSUB, FormMem, true},
    {RL78::SUBW_rp_memri, OpSUB, FormMem, true},
    {RL78::SUBW_rp_esmemHLi, OpSUB, FormMem, true},
    {RL78::CMPW_rp_rp, OpCMP, FormReg, true},
    {RL78::CMPW_rp_imm, OpCMP, FormImm, true},
    {RL78::CMPW_rp_saddr, OpCMP, FormSaddr, true},
    {RL78::CMPW_rp_abs16, OpCMP, FormMem, true},
    {RL78::CMPW_rp_esaddr16, OpCMP, FormMem, true},
    {RL78::CMPW_rp_memri, OpCMP, FormMem, true},
    {RL78::CMPW_rp_esmemHLi, OpCMP, FormMem, true},
};

// Looks the opcode up in a vector that is filled on the first call, where -1 marks an opcode
// without a row. The null result is not an error; it sends execute() on to its switch.
const AluEntry *findAlu(unsigned Opcode) {
  static const std::vector<int16_t> Index = [] {
    std::vector<int16_t> I(RL78::INSTRUCTION_LIST_END, -1);
    for (unsigned N = 0; N != std::size(AluTable); ++N)
      I[AluTable[N].Opcode] = N;
    return I;
  }();
  if (Opcode >= Index.size() || Index[Opcode] < 0)
    return nullptr;
  return &AluTable[Index[Opcode]];
}

// Condition numbers of conditional branches and skips.
enum CondCode { CC_C, CC_NC, CC_Z, CC_NZ, CC_H, CC_NH };

} // end anonymous namespace

// CacheIndex and Covered have one element per address, like Mem, and -1 means that nothing is
// decoded at an address. Printer may be null, in which case the trace shows opcode names.
Simulator::Simulator(const MCDisassembler &Dis, const MCInstrInfo &MII,
                     const MCSubtargetInfo &STI, MCInstPrinter *Printer, Core C,
                     raw_ostream &Out, raw_ostream &Diag)
    : Dis(Dis), MII(MII), STI(STI), Printer(Printer), TheCore(C), Out(Out),
      Diag(Diag), Mem(MemSize, 0), CacheIndex(MemSize, -1),
      Covered(MemSize, 0) {
  // Reset values: PSW has ISP1/ISP0 set, ES points at the 0xF0000 page.
  Mem[AddrPSW] = PSW_ISP1 | PSW_ISP0;
  Mem[AddrES] = 0x0F;
}

//===----------------------------------------------------------------------===//
// Stopping
//===----------------------------------------------------------------------===//

void Simulator::stop(StopReason R, const Twine &Msg) {
  // The first reason is kept. After a bad operand the rest of the instruction goes on with
  // placeholder values, and faults that follow from those must not hide the cause.
  if (Stopped != StopReason::None)
    return;
  Stopped = R;
  Message = Msg.str();
}

// Digits leaves out the 0x prefix, while format_hex counts it in its width, hence the + 2:
// hex(0x1234) gives 0x01234, and hex(0xFE00, 4) gives 0xfe00.
static std::string hex(uint32_t V, unsigned Digits = 5) {
  std::string S;
  raw_string_ostream OS(S);
  OS << format_hex(V, Digits + 2);
  return OS.str();
}

void Simulator::accessFault(uint32_t Addr, const char *What) {
  stop(StopReason::AccessFault,
       Twine(What) + " " + hex(Addr) + " outside memory at pc " + hex(InstPC));
}

// Ends the run but returns to the caller. imm(), reg() and memAddr() then hand back 0 or
// NoRegister, so the code after them has to cope with those or test Stopped.
void Simulator::operandFault(const MCInst &MI) {
  stop(StopReason::Undecodable, "instruction '" +
                                    Twine(MII.getName(MI.getOpcode())) +
                                    "' at pc " + hex(InstPC) +
                                    " has an operand the simulator cannot "
                                    "interpret");
}

//===----------------------------------------------------------------------===//
// Memory
//===----------------------------------------------------------------------===//

bool Simulator::load(uint32_t Addr, const uint8_t *Bytes, uint64_t Size) {
  if (Size == 0)
    return true;
  // The end is computed in 64 bits because a 32-bit sum could wrap and pass the checks: 0xFFFFFFF0
  // plus 0x20 would come out as 0x10.
  uint64_t End = uint64_t(Addr) + Size;
  bool InFlash = End <= FlashEnd;
  bool InRAM = Addr >= RAMStart && End <= RegBankStart;
  if (!InFlash && !InRAM)
    return false;
  // With a null pointer the range is checked and memory keeps its contents. Unlike write8(), this
  // does not forget decoded instructions, so loading belongs before the code at these addresses
  // runs.
  if (Bytes)
    std::copy(Bytes, Bytes + Size, Mem.begin() + Addr);
  return true;
}

// Address bits above the 20th are dropped. RAM and SFRs are read at once, while an address below
// RAMStart first sets FlashRead, for which step() charges extra clocks.
uint8_t Simulator::read8(uint32_t Addr) {
  Addr &= 0xFFFFF;
  if (Addr >= RAMStart)
    return Mem[Addr];
  FlashRead = true;
  if (Addr < FlashEnd)
    return Mem[Addr];
  if (Addr >= MirrorStart) {
    // The window shows flash from 0 or from 0x10000, as bit 0 of PMC selects: 0xF0000 + N reads
    // flash address N when the bit is clear and 0x10000 + N when it is set.
    uint32_t Source = Addr - 0xF0000 + ((Mem[AddrPMC] & 1) ? 0x10000 : 0);
    return Mem[Source];
  }
  accessFault(Addr, "read of");
  return 0;
}

uint16_t Simulator::read16(uint32_t Addr) {
  // Word accesses ignore bit 0 of the address.
  Addr &= 0xFFFFE;
  uint8_t Lo = read8(Addr);
  return Lo | (read8(Addr + 1) << 8);
}

// Stores to the three ports act on the host and return before the final assignment, so the byte in
// Mem does not change. For the other addresses, bits that a register does not have are masked off
// first. writeReg() comes here too, so ES and CS obey the same mask whether named or addressed.
void Simulator::writeSFR(uint32_t Addr, uint8_t V) {
  switch (Addr) {
  case PortPutChar:
    Out << char(V);
    return;
  case PortDump:
    dumpCheckPoint(Out, V);
    return;
  case PortExit:
    ExitCode = V;
    stop(StopReason::Exit, "exit");
    return;
  case AddrSP:
    V &= 0xFE; // SP is always even
    break;
  case AddrES:
  case AddrCS:
    V &= 0x0F;
    break;
  default:
    break;
  }
  Mem[Addr] = V;
}

void Simulator::write8(uint32_t Addr, uint8_t V) {
  Addr &= 0xFFFFF;
  // After a stop nothing more is stored through here, so a store whose address or value came from
  // a failed operand is dropped. Registers that writeReg() stores straight into Mem do not pass
  // this test.
  if (Stopped != StopReason::None)
    return;
  if (Addr < RAMStart) {
    if (Addr < FlashEnd || Addr >= MirrorStart)
      stop(StopReason::AccessFault, "write to read-only memory at " +
                                        hex(Addr) + " at pc " + hex(InstPC));
    else
      accessFault(Addr, "write to");
    return;
  }
  if (Addr >= SFRStart) {
    writeSFR(Addr, V);
    return;
  }
  // Decoded instructions are at most 5 bytes long, so one that covers Addr starts at Addr - K with
  // K from 0 to 4, and it reaches Addr if its Size exceeds K. A 3-byte instruction at N is
  // forgotten on a write to N + 2, where K is 2, but not to N + 3. Just the index is reset; the
  // Cache entry stays, so an instruction that overwrites itself keeps its operands.
  if (Covered[Addr]) {
    // Code in RAM is being overwritten: forget what was decoded there.
    for (uint32_t K = 0; K < 5 && K <= Addr; ++K) {
      int32_t &Idx = CacheIndex[Addr - K];
      if (Idx >= 0 && Cache[Idx].Size > K)
        Idx = -1;
    }
  }
  Mem[Addr] = V;
}

void Simulator::write16(uint32_t Addr, uint16_t V) {
  Addr &= 0xFFFFE;
  // The low byte goes to the even address first. If it stops the run, write8() drops the high byte
  // as well.
  write8(Addr, V & 0xFF);
  write8(Addr + 1, V >> 8);
}

//===----------------------------------------------------------------------===//
// Registers
//===----------------------------------------------------------------------===//

unsigned Simulator::bank() const {
  uint8_t P = psw();
  return ((P & PSW_RBS0) ? 1 : 0) | ((P & PSW_RBS1) ? 2 : 0);
}

// The banks of 8 bytes lie downwards from bank 0, at 0xFFEF8, 0xFFEF0, 0xFFEE8 and 0xFFEE0. Bank
// must be 0 to 3.
static uint32_t bankBase(unsigned Bank) { return 0xFFEF8 - 8 * Bank; }

// Gives the address of a register's byte, of the low byte for a pair or SP, and of PSW for CY. The
// 0 for an unknown register is a flash address as well, so readReg() and writeReg() test for
// SlotNone first.
uint32_t Simulator::regAddr(unsigned Reg) {
  const std::vector<RegSlot> &Slots = regSlots();
  if (Reg >= Slots.size())
    return 0;
  const RegSlot &S = Slots[Reg];
  if (S.Slot >= 0 && S.Slot < SlotPairBase) {
    // R0-R7 are the registers of the selected bank, as instructions encode
    // them; R8-R31 name the registers of banks 1-3 directly.
    unsigned Bank = S.Slot < 8 ? bank() : S.Slot / 8;
    return bankBase(Bank) + S.Slot % 8;
  }
  if (S.Slot >= SlotPairBase && S.Slot < SlotSP) {
    // A bank has four pairs. RP10 has K = 5, hence bank 1 and the second pair there: 0xFFEF0 + 2 =
    // 0xFFEF2, the same byte as R10.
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

uint32_t Simulator::readReg(unsigned Reg) {
  const std::vector<RegSlot> &Slots = regSlots();
  int16_t Slot = Reg < Slots.size() ? Slots[Reg].Slot : SlotNone;
  if (Slot == SlotNone)
    return 0;
  if (Slot == SlotCY)
    return flag(PSW_CY);
  uint32_t Addr = regAddr(Reg);
  if ((Slot >= SlotPairBase && Slot < SlotSP) || Slot == SlotSP)
    return peek16(Addr);
  return Mem[Addr];
}

// Keeps as many low bits of V as the register has, so callers may pass a sum that has overflowed:
// 0xFFFF + 1 stored in a pair gives 0. A write to an unknown register does nothing.
void Simulator::writeReg(unsigned Reg, uint32_t V) {
  const std::vector<RegSlot> &Slots = regSlots();
  int16_t Slot = Reg < Slots.size() ? Slots[Reg].Slot : SlotNone;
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

void Simulator::setFlag(uint8_t F, bool On) {
  if (On)
    Mem[AddrPSW] |= F;
  else
    Mem[AddrPSW] &= ~F;
}

// An odd value is rounded down, 0xFE01 to 0xFE00. push8() and pop8() therefore store the two bytes
// themselves, because SP is odd between the halves of a word.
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

//===----------------------------------------------------------------------===//
// Operands
//===----------------------------------------------------------------------===//

int64_t Simulator::imm(const MCInst &MI, unsigned I) {
  if (I >= MI.getNumOperands() || !MI.getOperand(I).isImm()) {
    operandFault(MI);
    return 0;
  }
  return MI.getOperand(I).getImm();
}

unsigned Simulator::reg(const MCInst &MI, unsigned I) {
  if (I >= MI.getNumOperands() || !MI.getOperand(I).isReg()) {
    operandFault(MI);
    return RL78::NoRegister;
  }
  return MI.getOperand(I).getReg();
}

// Takes a register or an immediate, so one case can serve both kinds of operand. Anything else
// ends in imm(), which reports it.
uint32_t Simulator::value(const MCInst &MI, unsigned I) {
  if (I < MI.getNumOperands() && MI.getOperand(I).isReg())
    return readReg(MI.getOperand(I).getReg());
  return imm(MI, I);
}

// A short direct address is encoded as its low byte; 0x20-0xFF lie in
// 0xFFE20-0xFFEFF and 0x00-0x1F in 0xFFF00-0xFFF1F.
uint32_t Simulator::saddr(const MCInst &MI, unsigned I) {
  uint32_t V = imm(MI, I);
  // A larger number is taken as a complete address and cut to 20 bits, so 0xFFE34 and its short
  // form 0x34 give the same result.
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
  // The offset wraps within 64 KB and never carries into the upper bits: base 0xFFFF with
  // displacement 2 gives 0x0001, so 0x10001 with ES = 1 and 0xF0001 without the prefix.
  Off &= 0xFFFF;
  if (ES)
    return ((Mem[AddrES] & 0x0F) << 16) | Off;
  return 0xF0000 | Off;
}

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

uint8_t Simulator::alu8(unsigned Op, uint8_t A, uint8_t B) {
  // The carry is read before any flag changes, since ADDC and SUBC take it as input and then
  // overwrite it.
  unsigned C = flag(PSW_CY) ? 1 : 0;
  unsigned R;
  switch (Op) {
  case OpADD:
  case OpADDC: {
    unsigned Carry = Op == OpADDC ? C : 0;
    // For ADD 0x8F + 0x71, R is 0x100: the low nibbles add up to 0x10, which sets AC, R exceeds
    // 0xFF, which sets CY, and the low byte is 0, which sets Z.
    R = A + B + Carry;
    setFlag(PSW_AC, (A & 0xF) + (B & 0xF) + Carry > 0xF);
    setFlag(PSW_CY, R > 0xFF);
    break;
  }
  case OpSUB:
  case OpSUBC:
  case OpCMP: {
    unsigned Borrow = Op == OpSUBC ? C : 0;
    // R wraps when it goes below 0, so the borrows are found by comparing the operands. SUBC 0x10
    // - 0x0F with CY set gives 0: AC is set because 0 < 0x10, and CY is cleared because 0x10 is
    // not below 0x10.
    R = A - B - Borrow;
    setFlag(PSW_AC, (A & 0xF) < (B & 0xF) + Borrow);
    setFlag(PSW_CY, unsigned(A) < unsigned(B) + Borrow);
    break;
  }
  case OpAND:
    R = A & B;
    break;
  case OpOR:
    R = A | B;
    break;
  default:
    R = A ^ B;
    break;
  }
  setFlag(PSW_Z, (R & 0xFF) == 0);
  return R;
}

uint16_t Simulator::alu16(unsigned Op, uint16_t A, uint16_t B) {
  uint32_t R;
  // AC reports the carry out of bit 3 here too, not out of the low byte. 0x00FF + 1 gives 0x0100
  // with AC set and CY clear.
  if (Op == OpADD) {
    R = uint32_t(A) + B;
    setFlag(PSW_AC, (A & 0xF) + (B & 0xF) > 0xF);
    setFlag(PSW_CY, R > 0xFFFF);
  } else {
    R = uint32_t(A) - B;
    setFlag(PSW_AC, (A & 0xF) < (B & 0xF));
    setFlag(PSW_CY, A < B);
  }
  setFlag(PSW_Z, (R & 0xFFFF) == 0);
  return R;
}

// CY is left alone. Incrementing 0xFF gives 0 with Z and AC set; decrementing 0x10 gives 0x0F with
// AC set, as the low nibble had to borrow.
uint8_t Simulator::incDec8(uint8_t V, bool Inc) {
  uint8_t R = Inc ? V + 1 : V - 1;
  setFlag(PSW_Z, R == 0);
  setFlag(PSW_AC, Inc ? (V & 0xF) == 0xF : (V & 0xF) == 0);
  return R;
}

// After a compare, CY means that the first value was lower and Z that both were equal, so CC_H
// stands for higher and CC_NH for lower or equal, both unsigned. 5 against 3 leaves both flags
// clear and meets CC_H. A number outside CondCode is never met.
bool Simulator::condition(unsigned CC) const {
  bool CY = flag(PSW_CY), Z = flag(PSW_Z);
  switch (CC) {
  case CC_C:
    return CY;
  case CC_NC:
    return !CY;
  case CC_Z:
    return Z;
  case CC_NZ:
    return !Z;
  case CC_H:
    return !(Z || CY);
  case CC_NH:
    return Z || CY;
  }
  return false;
}

// Moves down one byte and stores at the new address. On overflow neither memory nor SP changes.
// Going through setSP() would clear bit 0: the first push from 0xFE00 would leave 0xFDFE where
// 0xFDFF is needed for the second.
void Simulator::push8(uint8_t V) {
  uint16_t NewSP = sp() - 1;
  uint32_t Addr = 0xF0000 | NewSP;
  if (Addr < StackLimit) {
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
  // For 0x12345 the bytes are 0x01, 0x23 and 0x45. When the caller has pushed its extra byte from
  // SP 0xFE00, they land at 0xFDFE, 0xFDFD and 0xFDFC.
  push8((RetAddr >> 16) & 0x0F);
  push8((RetAddr >> 8) & 0xFF);
  push8(RetAddr & 0xFF);
}

// Decodes the next instruction for its length without executing it. fetch() takes the address from
// PC, so PC is set first. If decoding fails, fetch() has already stopped the run, and PC gets its
// earlier value back.
void Simulator::skipNext(uint32_t NextPC) {
  uint32_t Saved = PC;
  PC = NextPC;
  const Decoded *D = fetch();
  if (!D) {
    PC = Saved;
    return;
  }
  PC = NextPC + D->Size;
}

//===----------------------------------------------------------------------===//
// Decoding
//===----------------------------------------------------------------------===//

const Simulator::Decoded *Simulator::fetch() {
  // Returns the decoded instruction at PC, or null once the reason for the stop is recorded; PC
  // itself does not move. Code in a loop is decoded once, and again only after write8() has reset
  // its index.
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
  // Near the end of a region fewer than five bytes are offered, so the decoder cannot look into
  // the next one. An instruction that would need more counts as undecodable.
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
  // The index is taken before push_back() and so is the position of the new entry. Covered marks
  // operand bytes too, which lets write8() notice a change to any byte of the instruction.
  CacheIndex[Addr] = Cache.size();
  for (uint64_t I = 0; I != Size; ++I)
    Covered[Addr + I] = 1;
  Cache.push_back(std::move(D));
  return &Cache.back();
}

// Names the opcodes that step() refuses on S1 and S2. MULU_r is missing because S2 accepts it;
// step() tests it separately.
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
  // The number depends on the opcode alone, and what depends on the outcome is added later: a
  // one-clock load that reads flash costs 1 + 3 = 4, a taken B_cc 2 + 2 = 4.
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
  // An opcode missing above costs one clock, and nothing reports the omission, so a slower new
  // instruction has to be added to the list.
  default:
    return 1;
  }
}

//===----------------------------------------------------------------------===//
// Execution
//===----------------------------------------------------------------------===//

void Simulator::execute(const MCInst &MI, uint32_t NextPC) {
  unsigned Opc = MI.getOpcode();
  // PC moves on before anything is executed. An instruction that does not branch needs no further
  // step, and a branch overwrites the value.
  PC = NextPC;

  if (const AluEntry *E = findAlu(Opc)) {
    unsigned I;
    uint32_t A, B;
    uint32_t Dest = 0; // memory destination of FormSaddrImm
    auto Load = [&](uint32_t Addr) {
      return E->Word ? read16(Addr) : read8(Addr);
    };
    // The first value's operand: a compare has no destination before it.
    unsigned Src = E->Op == OpCMP ? 0 : 1;
    switch (E->Form) {
    case FormReg:
      A = value(MI, Src);
      B = value(MI, Src + 1);
      break;
    case FormImm:
      A = value(MI, Src);
      B = imm(MI, Src + 1);
      break;
    case FormSaddr:
      A = value(MI, Src);
      B = Load(saddr(MI, Src + 1));
      break;
    case FormMem:
      A = value(MI, Src);
      I = Src + 1;
      B = Load(memAddr(MI, I));
      break;
    case FormSaddrImm:
      Dest = saddr(MI, 0);
      A = read8(Dest);
      B = imm(MI, 1);
      break;
    case FormMemImm:
      I = 0;
      A = read8(memAddr(MI, I));
      B = imm(MI, I);
      break;
    default:
      operandFault(MI);
      return;
    }
    // A failed operand reads as 0. Leaving here keeps that 0 from changing the flags or a
    // destination register, which the test in write8() would not prevent.
    if (Stopped != StopReason::None)
      return;
    // The parameters of alu8() and alu16() narrow both values, so in a byte operation an immediate
    // of -1 acts like 0xFF.
    uint32_t R = E->Word ? alu16(E->Op, A, B) : alu8(E->Op, A, B);
    if (E->Op == OpCMP)
      return;
    if (E->Form == FormSaddrImm)
      write8(Dest, R);
    else
      writeReg(reg(MI, 0), R);
    return;
  }

  unsigned I = 0;
  switch (Opc) {
  //===--- Increments, decrements, clears ---------------------------------===//
  case RL78::INC_r:
  case RL78::DEC_r:
    writeReg(reg(MI, 0), incDec8(value(MI, 1), Opc == RL78::INC_r));
    return;
  case RL78::INC_saddr:
  case RL78::DEC_saddr: {
    uint32_t Addr = saddr(MI, 0);
    write8(Addr, incDec8(read8(Addr), Opc == RL78::INC_saddr));
    return;
  }
  case RL78::INC_abs16:
  case RL78::INC_esaddr16:
  case RL78::INC_memri:
  case RL78::INC_esmemHLi:
  case RL78::DEC_abs16:
  case RL78::DEC_esaddr16:
  case RL78::DEC_memri:
  case RL78::DEC_esmemHLi: {
    uint32_t Addr = memAddr(MI, I);
    bool Inc = Opc == RL78::INC_abs16 || Opc == RL78::INC_esaddr16 ||
               Opc == RL78::INC_memri || Opc == RL78::INC_esmemHLi;
    write8(Addr, incDec8(read8(Addr), Inc));
    return;
  }
  case RL78::INCW_rp:
    // Word increments and decrements leave the flags alone, unlike the byte forms, and 0xFFFF + 1
    // is cut to 0 by writeReg().
    writeReg(reg(MI, 0), value(MI, 1) + 1);
    return;
  case RL78::DECW_rp:
    writeReg(reg(MI, 0), value(MI, 1) - 1);
    return;
  case RL78::INCW_saddr:
  case RL78::DECW_saddr: {
    uint32_t Addr = saddr(MI, 0);
    write16(Addr, read16(Addr) + (Opc == RL78::INCW_saddr ? 1 : -1));
    return;
  }
  case RL78::INCW_abs16:
  case RL78::INCW_esaddr16:
  case RL78::INCW_memri:
  case RL78::INCW_esmemHLi:
  case RL78::DECW_abs16:
  case RL78::DECW_esaddr16:
  case RL78::DECW_memri:
  case RL78::DECW_esmemHLi: {
    uint32_t Addr = memAddr(MI, I);
    bool Inc = Opc == RL78::INCW_abs16 || Opc == RL78::INCW_esaddr16 ||
               Opc == RL78::INCW_memri || Opc == RL78::INCW_esmemHLi;
    write16(Addr, read16(Addr) + (Inc ? 1 : -1));
    return;
  }
  case RL78::CLRB_r:
  case RL78::ONEB_r:
  case RL78::CLRW_rp:
  case RL78::ONEW_rp:
    writeReg(reg(MI, 0), Opc == RL78::ONEB_r || Opc == RL78::ONEW_rp);
    return;
  case RL78::CLRB_saddr:
  case RL78::ONEB_saddr:
    write8(saddr(MI, 0), Opc == RL78::ONEB_saddr);
    return;
  case RL78::CLRB_abs16:
  case RL78::CLRB_esaddr16:
  case RL78::ONEB_abs16:
  case RL78::ONEB_esaddr16: {
    uint32_t Addr = memAddr(MI, I);
    write8(Addr, Opc == RL78::ONEB_abs16 || Opc == RL78::ONEB_esaddr16);
    return;
  }
  case RL78::CMP0_r:
  case RL78::CMP0_saddr:
  case RL78::CMP0_abs16:
  case RL78::CMP0_esaddr16: {
    uint8_t V;
    if (Opc == RL78::CMP0_r)
      V = value(MI, 0);
    else if (Opc == RL78::CMP0_saddr)
      V = read8(saddr(MI, 0));
    else
      V = read8(memAddr(MI, I));
    setFlag(PSW_Z, V == 0);
    setFlag(PSW_AC, false);
    setFlag(PSW_CY, false);
    return;
  }
  case RL78::CMPS_r_memri:
  case RL78::CMPS_rp_memri: {
    // X compared with memory: Z when they differ, CY when A or X is 0.
    uint8_t X = value(MI, 0);
    I = 1;
    uint8_t M = read8(memAddr(MI, I));
    uint8_t A = Mem[regAddr(RL78::R1)];
    setFlag(PSW_AC, (X & 0xF) < (M & 0xF));
    setFlag(PSW_Z, X != M);
    setFlag(PSW_CY, A == 0 || X == 0);
    return;
  }
  case RL78::MOVS_memri_r:
  case RL78::MOVS_Esmemri_r: {
    uint32_t Addr = memAddr(MI, I);
    uint8_t X = value(MI, I);
    uint8_t A = Mem[regAddr(RL78::R1)];
    write8(Addr, X);
    setFlag(PSW_Z, X == 0);
    setFlag(PSW_CY, A == 0);
    return;
  }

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
    // value() accepts a register or an immediate and writeReg() fits the result to the
    // destination, so these moves need no separate cases. SP loses bit 0, and ES and CS keep four
    // bits.
    writeReg(reg(MI, 0), value(MI, 1));
    return;
  case RL78::MOV_A_PSW:
    writeReg(reg(MI, 0), psw());
    return;
  case RL78::MOV_PSW_A:
    Mem[AddrPSW] = value(MI, 0);
    return;
  case RL78::MOV_saddr_imm:
    write8(saddr(MI, 0), imm(MI, 1));
    return;
  case RL78::MOV_sfr_imm:
    write8(sfr(MI, 0), imm(MI, 1));
    return;
  case RL78::MOV_sfr_A:
    write8(sfr(MI, 0), value(MI, 1));
    return;
  case RL78::MOV_A_sfr:
    writeReg(reg(MI, 0), read8(sfr(MI, 1)));
    return;
  case RL78::MOV_es_saddrabs:
  case RL78::LOAD8_rlo_saddr:
    writeReg(reg(MI, 0), read8(saddr(MI, 1)));
    return;
  case RL78::STORE8_saddr_A:
    write8(saddr(MI, 0), value(MI, 1));
    return;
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
    // Operand 0 is the destination, so the address begins at operand 1. It is worked out before
    // the register is written, since a load into L through HL would otherwise change its own
    // address.
    I = 1;
    uint8_t V = read8(memAddr(MI, I));
    writeReg(reg(MI, 0), V);
    return;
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
    return;
  }

  //===--- 16-bit moves ---------------------------------------------------===//
  case RL78::MOVW_saddrp_imm:
    write16(saddr(MI, 0), imm(MI, 1));
    return;
  case RL78::MOVW_sfrp_imm:
    write16(sfr(MI, 0), imm(MI, 1));
    return;
  case RL78::MOVW_saddrpabs_AX:
    write16(saddr(MI, 0), value(MI, 1));
    return;
  case RL78::MOVW_sfrp_AX:
    write16(sfr(MI, 0), value(MI, 1));
    return;
  case RL78::MOVW_AX_sfrp:
    writeReg(reg(MI, 0), read16(sfr(MI, 1)));
    return;
  case RL78::LOAD16_rp_saddrp:
    writeReg(reg(MI, 0), read16(saddr(MI, 1)));
    return;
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
    return;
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
    return;
  }
  case RL78::ADDW_sp_imm:
    setSP(sp() + imm(MI, 2));
    return;
  case RL78::SUBW_sp_imm:
    // The stack limit is tested in push8(), not here, so a frame that reaches below it is noticed
    // at the next push.
    setSP(sp() - imm(MI, 2));
    return;

  //===--- Exchanges ------------------------------------------------------===//
  case RL78::XCH_A_r:
  case RL78::XCHW_AX_rp: {
    unsigned R0 = reg(MI, 0), R1 = reg(MI, 1);
    // Reading both first is what makes this an exchange; otherwise one value would end up in both
    // registers.
    uint32_t V0 = readReg(R0), V1 = readReg(R1);
    writeReg(R0, V1);
    writeReg(R1, V0);
    return;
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
    return;
  }

  //===--- Stack ----------------------------------------------------------===//
  case RL78::PUSH_rp: {
    // With the high byte pushed first the word lies little-endian: 0x1234 from SP 0xFE00 puts 0x12
    // at 0xFDFF and 0x34 at 0xFDFE.
    uint16_t V = value(MI, 0);
    push8(V >> 8);
    push8(V & 0xFF);
    return;
  }
  case RL78::POP_rp: {
    uint16_t Lo = pop8();
    uint16_t Hi = pop8();
    writeReg(reg(MI, 0), Lo | (Hi << 8));
    return;
  }
  case RL78::PUSH_cc:
    push8(psw());
    push8(0);
    return;
  case RL78::POP_cc:
    pop8();
    Mem[AddrPSW] = pop8();
    return;

  //===--- Shifts and rotates ---------------------------------------------===//
  case RL78::SHL_r_i:
  case RL78::SHR_r_i:
  case RL78::SAR_r_i:
  case RL78::SHLW_r_i:
  case RL78::SHRW_rp_i:
  case RL78::SARW_rp_i: {
    bool Word = Opc == RL78::SHLW_r_i || Opc == RL78::SHRW_rp_i ||
                Opc == RL78::SARW_rp_i;
    unsigned Bits = Word ? 16 : 8;
    uint32_t Mask = Word ? 0xFFFF : 0xFF;
    uint32_t V = value(MI, 1) & Mask;
    // The count is 0 to 15 even for a byte register, and a count of 0 changes neither the register
    // nor CY.
    unsigned N = imm(MI, 2) & 0xF;
    if (N == 0)
      return;
    if (Opc == RL78::SHL_r_i || Opc == RL78::SHLW_r_i) {
      // CY gets the last bit shifted out: 0x81 shifted left by 1 takes bit 7, so CY is set and the
      // result is 0x02. A byte shifted by more than 8 fails N <= Bits, which avoids an
      // out-of-range shift and clears CY.
      setFlag(PSW_CY, N <= Bits && ((V >> (Bits - N)) & 1));
      V = N >= Bits ? 0 : (V << N) & Mask;
    } else if (Opc == RL78::SHR_r_i || Opc == RL78::SHRW_rp_i) {
      setFlag(PSW_CY, N <= Bits && ((V >> (N - 1)) & 1));
      V = N >= Bits ? 0 : V >> N;
    } else {
      // Sign extension lets the shift copy the sign. Counts beyond the width are limited: 0x80
      // shifted by 9 takes CY from bit 7 and moves by 7, giving 0xFF with CY set.
      int32_t S = Word ? int32_t(int16_t(V)) : int32_t(int8_t(V));
      unsigned Eff = std::min(N, Bits);
      setFlag(PSW_CY, (S >> (Eff - 1)) & 1);
      V = uint32_t(S >> std::min(N, Bits - 1)) & Mask;
    }
    writeReg(reg(MI, 0), V);
    return;
  }
  case RL78::ROL_r_1:
  case RL78::ROR_r_1:
  case RL78::ROLC_r_1:
  case RL78::RORC_r_1: {
    uint8_t V = value(MI, 1);
    bool CY = flag(PSW_CY);
    uint8_t R;
    if (Opc == RL78::ROL_r_1) {
      // Without carry input, the bit that leaves one end enters the other, so CY is set before R
      // is formed: 0x80 gives 0x01 with CY set.
      CY = V >> 7;
      R = (V << 1) | CY;
    } else if (Opc == RL78::ROR_r_1) {
      CY = V & 1;
      R = (V >> 1) | (CY << 7);
    } else if (Opc == RL78::ROLC_r_1) {
      // Here the old CY is shifted in, so R comes first and CY second: 0x80 with CY clear gives
      // 0x00 and sets CY.
      R = (V << 1) | CY;
      CY = V >> 7;
    } else {
      R = (V >> 1) | (CY << 7);
      CY = V & 1;
    }
    setFlag(PSW_CY, CY);
    writeReg(reg(MI, 0), R);
    return;
  }
  case RL78::ROLWC_r_1: {
    uint16_t V = value(MI, 1);
    bool CY = flag(PSW_CY);
    setFlag(PSW_CY, V >> 15);
    writeReg(reg(MI, 0), uint16_t((V << 1) | CY));
    return;
  }

  //===--- Bit manipulation -----------------------------------------------===//
  case RL78::SET1_r:
  case RL78::CLR1_r:
  case RL78::SET1_PSW:
  case RL78::CLR1_PSW:
  case RL78::MOV1_r_cy: {
    unsigned Bit = imm(MI, 2) & 7;
    uint8_t V = value(MI, 1);
    bool On = Opc == RL78::SET1_r || Opc == RL78::SET1_PSW ||
              (Opc == RL78::MOV1_r_cy && flag(PSW_CY));
    V = On ? V | (1 << Bit) : V & ~(1 << Bit);
    writeReg(reg(MI, 0), V);
    return;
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
      I = MI.getNumOperands() - 1;
    } else {
      Addr = memAddr(MI, I, /*HasOffset=*/false);
    }
    unsigned Bit = imm(MI, I) & 7;
    bool On;
    if (Opc == RL78::MOV1_saddr_cy || Opc == RL78::MOV1_sfr_cy ||
        Opc == RL78::MOV1_psw_cy || Opc == RL78::MOV1_memr_cy ||
        Opc == RL78::MOV1_esmemr_cy)
      On = flag(PSW_CY);
    else
      On = Opc == RL78::SET1_saddr || Opc == RL78::SET1_sfr ||
           Opc == RL78::SET1_abs16 || Opc == RL78::SET1_esaddr16 ||
           Opc == RL78::SET1_memr || Opc == RL78::SET1_esmemr;
    uint8_t V = read8(Addr);
    V = On ? V | (1 << Bit) : V & ~(1 << Bit);
    if (Addr == AddrPSW)
      Mem[AddrPSW] = V;
    else
      write8(Addr, V);
    return;
  }
  case RL78::SET1_cy:
    setFlag(PSW_CY, true);
    return;
  case RL78::CLR1_cy:
    setFlag(PSW_CY, false);
    return;
  case RL78::NOT1_cy:
    setFlag(PSW_CY, !flag(PSW_CY));
    return;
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
    bool B = (V >> (imm(MI, I) & 7)) & 1;
    bool CY = flag(PSW_CY);
    // B is now combined with the old CY; the MOV1 forms reach the default case and replace it.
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
      CY = CY != B;
      break;
    default:
      CY = B;
      break;
    }
    setFlag(PSW_CY, CY);
    return;
  }

  //===--- Branches -------------------------------------------------------===//
  case RL78::BR_rel8:
    // The displacement is narrowed to a signed byte, so 0xFE means -2, and is passed with the
    // address after this instruction.
    branchRel(NextPC, int8_t(imm(MI, 0)));
    return;
  case RL78::BR_rel16:
    branchRel(NextPC, int16_t(imm(MI, 0)));
    return;
  case RL78::BR_abs16:
    branch(imm(MI, 0) & 0xFFFF);
    return;
  case RL78::BR_addr20:
    branch(imm(MI, 0));
    return;
  case RL78::BR_AX:
    // CS supplies bits 16-19: CS = 1 and AX = 0x2000 give 0x12000.
    branch((Mem[AddrCS] << 16) | value(MI, 0));
    return;
  case RL78::B_cc:
    if (condition(imm(MI, 1))) {
      branchRel(NextPC, int8_t(imm(MI, 0)));
      Cycles += 2;
    }
    return;
  case RL78::SK_cc_nodst:
    if (condition(imm(MI, 0))) {
      // NextPC is the address of the instruction to pass over. A skip costs two clocks in all,
      // however long that instruction is.
      skipNext(NextPC);
      Cycles += 1;
    }
    return;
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
    unsigned DispIdx = Opc == RL78::BTCLR_A ? 1 : 0;
    int8_t Disp = imm(MI, DispIdx);
    bool WantSet = true;
    switch (Opc) {
    case RL78::BTBF_r:
    case RL78::BTBF_saddr:
    case RL78::BTBF_sfri_addr:
    case RL78::BTBF_PSWi_addr:
    case RL78::BTBF_memr:
    case RL78::BTBF_esmemr:
      // The condition operand tells the two jumps apart: CC_NZ jumps when the bit is 0, any other
      // number when it is 1.
      WantSet = imm(MI, 1) != CC_NZ;
      I = 2;
      break;
    case RL78::BTCLR_sfri_addr:
    case RL78::BTCLR_PSWi_addr:
    case RL78::BTCLR_esmemr:
      // These forms have no placeholder, so the bit's location follows the displacement directly.
      // The default case skips one operand, which gives 3 for BTCLR_A and 2 for the remaining
      // forms.
      I = 1;
      break;
    default:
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
      Addr = regAddr(reg(MI, I++));
      break;
    }
    unsigned Bit = imm(MI, I) & 7;
    // If an operand failed, Addr or Bit is a placeholder by now and must not lead to a jump or a
    // store.
    if (Stopped != StopReason::None)
      return;
    // Register bytes and SFRs come straight from Mem; lower addresses need read8() for the mirror
    // and the flash clocks.
    uint8_t V = Addr >= RegBankStart ? Mem[Addr] : read8(Addr);
    bool Set = (V >> Bit) & 1;
    if (Set != WantSet)
      return;
    if (Clear) {
      V &= ~(1 << Bit);
      // RAM has to go through write8(), which forgets decoded code at the address; no code is
      // decoded in the register banks.
      if (Addr >= RegBankStart && Addr < SFRStart)
        Mem[Addr] = V;
      else if (Addr == AddrPSW)
        Mem[AddrPSW] = V;
      else
        write8(Addr, V);
    }
    branchRel(NextPC, Disp);
    Cycles += 2;
    return;
  }

  //===--- Calls and returns ----------------------------------------------===//
  case RL78::CALL_addr16:
  case RL78::CALL_addr16rel:
  case RL78::CALL_addr20:
  case RL78::CALL_rp:
  case RL78::CALLT_addr5: {
    // The absolute 16-bit form reaches the first 64 KB. The relative one counts from NextPC and
    // wraps at 20 bits: 0x02000 with 0xFFF0, which is -16, gives 0x01FF0.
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
    // The zero byte fills the three PC bytes up to four, so SP stays even; RET pops and drops it.
    push8(0);
    pushPC(NextPC);
    branch(Target);
    return;
  }
  case RL78::BRK: {
    // PSW is saved before IE is cleared, so RETB brings back the former interrupt state along with
    // the other flags.
    push8(psw());
    pushPC(NextPC);
    setFlag(PSW_IE, false);
    branch(peek16(0x0007E));
    return;
  }
  case RL78::RET: {
    // Declarators are evaluated from left to right, so the pops run in this order, the reverse of
    // pushPC(): 0x45, 0x23 and 0x01 make 0x12345.
    uint32_t Lo = pop8(), Mid = pop8(), Hi = pop8();
    pop8();
    branch(Lo | (Mid << 8) | ((Hi & 0x0F) << 16));
    return;
  }
  case RL78::RETI:
  case RL78::RETB: {
    uint32_t Lo = pop8(), Mid = pop8(), Hi = pop8();
    Mem[AddrPSW] = pop8();
    branch(Lo | (Mid << 8) | ((Hi & 0x0F) << 16));
    return;
  }

  //===--- Control --------------------------------------------------------===//
  case RL78::NOP:
    return;
  case RL78::EI:
    setFlag(PSW_IE, true);
    return;
  case RL78::DI:
    setFlag(PSW_IE, false);
    return;
  case RL78::SEL: {
    unsigned Bank = imm(MI, 0) & 3;
    setFlag(PSW_RBS0, Bank & 1);
    setFlag(PSW_RBS1, Bank & 2);
    return;
  }
  case RL78::HALT:
  case RL78::STOP:
    // The reason Halted becomes 125 in exitStatus(), apart from a program's own exit.
    stop(StopReason::Halted, Twine(Opc == RL78::HALT ? "halt" : "stop") +
                                 " at pc " + hex(InstPC) +
                                 " with no interrupt source to end it");
    return;

  //===--- Multiply, divide, multiply-accumulate --------------------------===//
  case RL78::MULU_r: {
    uint16_t X = Mem[regAddr(RL78::R0)], A = Mem[regAddr(RL78::R1)];
    setPair(0, A * X);
    return;
  }
  case RL78::MULHU: {
    // AX times BC, with the high half going to BC. The cast is needed because both factors would
    // be promoted to int, which 0xFFFF * 0xFFFF = 0xFFFE0001 overflows.
    uint32_t R = uint32_t(pair(0)) * pair(1);
    setPair(0, R & 0xFFFF);
    setPair(1, R >> 16);
    return;
  }
  case RL78::MULH:
  case RL78::MULHN: {
    uint32_t R = uint32_t(int32_t(int16_t(pair(0))) * int16_t(pair(1)));
    setPair(0, R & 0xFFFF);
    setPair(1, R >> 16);
    return;
  }
  case RL78::DIVHU: {
    uint16_t N = pair(0), D = pair(2);
    // Division by zero leaves quotient 0xFFFF and the dividend as remainder.
    setPair(0, D ? N / D : 0xFFFF);
    setPair(2, D ? N % D : N);
    return;
  }
  case RL78::DIVWU: {
    // BC is the upper half of the dividend and HL that of the divisor. All four pairs are read
    // before the first is written, because the quotient and remainder replace them. Dividing by 0
    // gives 0xFFFFFFFF and leaves the dividend as remainder.
    uint32_t N = pair(0) | (uint32_t(pair(1)) << 16);
    uint32_t D = pair(2) | (uint32_t(pair(3)) << 16);
    uint32_t Q = D ? N / D : 0xFFFFFFFF;
    uint32_t R = D ? N % D : N;
    setPair(0, Q & 0xFFFF);
    setPair(1, Q >> 16);
    setPair(2, R & 0xFFFF);
    setPair(3, R >> 16);
    return;
  }
  case RL78::MACHU:
  case RL78::MACH:
  case RL78::MACHN: {
    uint32_t Acc = peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16);
    uint32_t R;
    if (Opc == RL78::MACHU) {
      uint32_t P = uint32_t(pair(0)) * pair(1);
      R = Acc + P;
      // An unsigned sum that wrapped is smaller than its starting value: 0xFFFFFFFF + 2 gives 1,
      // which sets CY.
      setFlag(PSW_CY, R < Acc);
      setFlag(PSW_AC, false);
    } else {
      int64_t P = int64_t(int16_t(pair(0))) * int16_t(pair(1));
      // In 64 bits the sum cannot overflow, so a difference from its 32-bit form shows the
      // overflow: 0x7FFFFFFF + 1 turns negative as int32_t, which sets both CY and AC.
      int64_t Sum = int64_t(int32_t(Acc)) + P;
      R = uint32_t(Sum);
      setFlag(PSW_CY, Sum != int64_t(int32_t(R)));
      setFlag(PSW_AC, int32_t(R) < 0);
    }
    Mem[AddrMACRL] = R & 0xFF;
    Mem[AddrMACRL + 1] = (R >> 8) & 0xFF;
    Mem[AddrMACRH] = (R >> 16) & 0xFF;
    Mem[AddrMACRH + 1] = R >> 24;
    return;
  }

  default:
    stop(StopReason::Undecodable, "instruction '" + Twine(MII.getName(Opc)) +
                                      "' at pc " + hex(InstPC) +
                                      " is not supported by the simulator");
    return;
  }
}

//===----------------------------------------------------------------------===//
// The run loop
//===----------------------------------------------------------------------===//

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

// Executes one instruction and returns whether the run may go on. InstPC is set first because the
// messages of a fault use it. An instruction refused for the core is not counted; one that stops
// while executing is.
bool Simulator::step() {
  InstPC = PC;
  const Decoded *D = fetch();
  if (!D)
    return false;
  const MCInst &MI = D->Inst;
  unsigned Opc = MI.getOpcode();
  uint32_t NextPC = (PC + D->Size) & 0xFFFFF;

  if (TheCore != Core::S3 && isS3Only(Opc)) {
    stop(StopReason::Undecodable,
         "instruction '" + Twine(MII.getName(Opc)) + "' at pc " + hex(InstPC) +
             " needs RL78_S3; the core is " + coreName(TheCore));
    return false;
  }
  // SEL passes on S1 if it names bank 0; with another immediate it is refused, as MULU is.
  if (TheCore == Core::S1 &&
      (Opc == RL78::MULU_r ||
       (Opc == RL78::SEL && MI.getNumOperands() && MI.getOperand(0).isImm() &&
        MI.getOperand(0).getImm() != 0))) {
    stop(StopReason::Undecodable, "instruction '" + Twine(MII.getName(Opc)) +
                                      "' at pc " + hex(InstPC) +
                                      " is not available on RL78_S1");
    return false;
  }

  // Bytes 0 to 31 hold the register banks and 32 to 47 the registers from AddrMACRL on, a layout
  // that traceInstruction() relies on.
  uint8_t Before[48];
  if (Trace) {
    std::copy(&Mem[RegBankStart], &Mem[RegBankStart] + 32, Before);
    std::copy(&Mem[AddrMACRL], &Mem[AddrMACRL] + 16, Before + 32);
  }
  // read8() sets this and does not clear it, so it starts afresh here. The 3 clocks are charged
  // once, even when a word load reads two flash bytes.
  FlashRead = false;
  ++Steps;
  Cycles += baseCycles(Opc);
  execute(MI, NextPC);
  if (FlashRead)
    Cycles += 3;
  if (Trace)
    traceInstruction(MI, InstPC, Before);
  return Stopped == StopReason::None;
}

// Runs until something stops the machine; if it is stopped already, the reason is returned at
// once. MaxSteps = 0 means no limit. Steps is not reset here, so a limit also counts the
// instructions of earlier calls.
StopReason Simulator::run(uint64_t MaxSteps) {
  while (Stopped == StopReason::None) {
    // Tested before the step: with a limit of 1000, exactly 1000 instructions run, and the message
    // gives the address of the next.
    if (MaxSteps && Steps >= MaxSteps) {
      stop(StopReason::StepLimit, "step limit of " + Twine(MaxSteps) +
                                      " instructions reached at pc " + hex(PC));
      break;
    }
    if (!step())
      break;
  }
  Out.flush();
  return Stopped;
}

//===----------------------------------------------------------------------===//
// Output
//===----------------------------------------------------------------------===//

static const char *const ByteNames[8] = {"x", "a", "c", "b",
                                         "e", "d", "l", "h"};
static const char *const PairNames[4] = {"ax", "bc", "de", "hl"};

// Prints the instruction and the registers whose bytes differ from Before, the copy that step()
// made. A register rewritten with the value it already had is therefore not shown.
void Simulator::traceInstruction(const MCInst &MI, uint32_t Addr,
                                 const uint8_t *Before) {
  std::string Text;
  raw_string_ostream TS(Text);
  if (Printer)
    Printer->printInst(&MI, Addr, "", STI, TS);
  else
    TS << MII.getName(MI.getOpcode());
  TS.flush();
  // One line per instruction: trim the printer's tabs.
  StringRef Trimmed = StringRef(Text).trim();
  std::string Line;
  for (char C : Trimmed)
    Line += C == '\t' ? ' ' : C;

  std::string Changes;
  raw_string_ostream CS(Changes);
  unsigned Cur = bank();
  const uint8_t *Now = &Mem[RegBankStart];
  // Banks lie at descending addresses: bank 3 first.
  for (unsigned B = 0; B != 4; ++B) {
    // Bank 3 starts the 32 saved bytes and bank 0 lies at offset 24, matching bankBase().
    unsigned Off = (3 - B) * 8;
    std::string Prefix = B == Cur ? "" : ("rb" + Twine(B) + ".").str();
    for (unsigned P = 0; P != 4; ++P) {
      unsigned Lo = Off + 2 * P, Hi = Lo + 1;
      bool LoCh = Now[Lo] != Before[Lo], HiCh = Now[Hi] != Before[Hi];
      // Two changed bytes are shown as one pair, a single one by its own name: AX going from
      // 0x1200 to 0x1234 prints x=0x34.
      if (LoCh && HiCh)
        CS << ' ' << Prefix << PairNames[P] << '='
           << format_hex(Now[Lo] | (Now[Hi] << 8), 6);
      else if (LoCh)
        CS << ' ' << Prefix << ByteNames[2 * P] << '='
           << format_hex(Now[Lo], 4);
      else if (HiCh)
        CS << ' ' << Prefix << ByteNames[2 * P + 1] << '='
           << format_hex(Now[Hi], 4);
    }
  }
  const uint8_t *SFRBefore = Before + 32;
  const uint8_t *SFRNow = &Mem[AddrMACRL];
  // A has to lie within the 16 saved bytes from AddrMACRL, as the index is not checked.
  auto Changed = [&](uint32_t A) {
    return SFRNow[A - AddrMACRL] != SFRBefore[A - AddrMACRL];
  };
  if (Changed(AddrMACRL) || Changed(AddrMACRL + 1) || Changed(AddrMACRH) ||
      Changed(AddrMACRH + 1))
    CS << " macr="
       << format_hex(peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16),
                     10);
  if (Changed(AddrSP) || Changed(AddrSP + 1))
    CS << " sp=" << format_hex(sp(), 6);
  if (Changed(AddrPSW)) {
    uint8_t P = psw();
    CS << " psw=" << format_hex(P, 4) << " (z=" << ((P & PSW_Z) ? 1 : 0)
       << " ac=" << ((P & PSW_AC) ? 1 : 0) << " cy=" << ((P & PSW_CY) ? 1 : 0)
       << ")";
  }
  if (Changed(AddrCS))
    CS << " cs=" << format_hex(Mem[AddrCS], 4);
  if (Changed(AddrES))
    CS << " es=" << format_hex(Mem[AddrES], 4);
  if (Changed(AddrPMC))
    CS << " pmc=" << format_hex(Mem[AddrPMC], 4);
  if (Changed(AddrMEM))
    CS << " mem=" << format_hex(Mem[AddrMEM], 4);
  CS.flush();
  Diag << format_hex(Addr, 7) << ": ";
  if (Changes.empty())
    Diag << Line << '\n';
  else
    Diag << left_justify(Line, 28) << Changes << '\n';
}

void Simulator::dumpRegisters(raw_ostream &OS) const {
  OS << "pc=" << format_hex(PC, 7) << " steps=" << Steps << '\n';
  for (unsigned B = 0; B != 4; ++B) {
    uint32_t Base = bankBase(B);
    OS << "rb" << B << ':';
    for (unsigned P = 0; P != 4; ++P)
      OS << ' ' << PairNames[P] << '=' << format_hex(peek16(Base + 2 * P), 6);
    OS << '\n';
  }
  OS << "sp=" << format_hex(sp(), 6) << " psw=" << format_hex(psw(), 4)
     << " cs=" << format_hex(Mem[AddrCS], 4)
     << " es=" << format_hex(Mem[AddrES], 4)
     << " pmc=" << format_hex(Mem[AddrPMC], 4)
     << " mem=" << format_hex(Mem[AddrMEM], 4) << " macr="
     << format_hex(peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16), 10)
     << '\n';
  uint8_t P = psw();
  OS << "flags: z=" << ((P & PSW_Z) ? 1 : 0) << " ac=" << ((P & PSW_AC) ? 1 : 0)
     << " cy=" << ((P & PSW_CY) ? 1 : 0) << " ie=" << ((P & PSW_IE) ? 1 : 0)
     << " rb=" << bank() << '\n';
}

// writeSFR() calls this while the instruction that stores to PortDump is still in progress,
// passing the stored byte as Tag. The pairs are read from the selected bank.
void Simulator::dumpCheckPoint(raw_ostream &OS, unsigned Tag) const {
  OS << "dump " << Tag << ':';
  for (unsigned P = 0; P != 4; ++P)
    OS << ' ' << PairNames[P] << '=' << format_hex_no_prefix(pair(P), 4);
  uint8_t F = psw();
  OS << " z=" << ((F & PSW_Z) ? 1 : 0) << " ac=" << ((F & PSW_AC) ? 1 : 0)
     << " cy=" << ((F & PSW_CY) ? 1 : 0) << " rb=" << bank()
     << " sp=" << format_hex_no_prefix(sp(), 4)
     << " es=" << format_hex_no_prefix(Mem[AddrES], 1)
     << " cs=" << format_hex_no_prefix(Mem[AddrCS], 1) << '\n';
}

// Prints up to 16 bytes a line: Len = 20 gives a line of 16 and one of 4, and Len = 0 prints
// nothing.
void Simulator::dumpMemory(raw_ostream &OS, uint32_t Addr, uint32_t Len) const {
  for (uint32_t I = 0; I < Len; I += 16) {
    OS << "mem " << format_hex(Addr + I, 7) << ':';
    for (uint32_t J = I; J < Len && J < I + 16; ++J)
      OS << ' ' << format_hex_no_prefix(peek(Addr + J), 2);
    OS << '\n';
  }
}
