//===-- RL78Simulator.h - RL78 instruction-set simulator --------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The machine state and the instruction semantics of rl78-sim. Instructions
// are decoded with the target's MCDisassembler and executed by opcode, so the
// simulator and llvm-objdump always agree about what the bytes mean. Each
// address is decoded once; the commonest instructions on registers, and
// loads and stores through a register, also get a fast form that runs from
// operands decoded in advance.
//
// The simulator is implemented one concern per file: RL78SimMemory.cpp (the
// memory and the host port), RL78SimState.cpp (registers, flags, operands,
// stopping), RL78SimRun.cpp (decoding, clock counts, the fast forms and the
// run loop), RL78SimInterrupt.cpp (maskable interrupts), the instruction
// families RL78SimArithmetic.cpp, RL78SimMove.cpp, RL78SimBit.cpp and
// RL78SimControl.cpp with their flag-setting operations in
// RL78SimOperations.h, and RL78SimTrace.cpp (trace and dumps). rl78-sim.cpp
// is the command-line tool.
//
// Memory map (20-bit addresses; the flash size and the RAM start are those
// of the default layout and can be changed, see MemoryLayout):
//   0x00000-0x3FFFF  code flash (read-only to the program)
//   0xF2000-0xF9EFF  mirror of code flash 0x02000-0x09EFF (0x12000-0x19EFF
//                    when PMC.MAA is set), read-only; it ends at the RAM
//   0xF9F00-0xFFEDF  RAM
//   0xFFEE0-0xFFEFF  general-register banks 3..0
//   0xFFF00-0xFFFFF  special function registers, among them the host port,
//                    SP (0xFFFF8), PSW (0xFFFFA), CS, ES, PMC and MEM
// Everything else is outside memory.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_TOOLS_RL78_SIM_RL78SIMULATOR_H
#define LLVM_TOOLS_RL78_SIM_RL78SIMULATOR_H

#include "llvm/ADT/Twine.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCRegister.h"
#include "llvm/Support/Compiler.h"
#include "llvm/Support/raw_ostream.h"
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace llvm {
class MCDisassembler;
class MCInstPrinter;
class MCInstrInfo;
class MCSubtargetInfo;

namespace rl78sim {

// Memory map.
constexpr uint32_t MemSize = 0x100000;
constexpr uint32_t DefaultFlashSize = 0x40000;
constexpr uint32_t MaxFlashSize = 0xF0000; // the code flash space ends there
constexpr uint32_t MirrorStart = 0xF2000;
constexpr uint32_t DefaultRAMStart = 0xF9F00;
constexpr uint32_t MinRAMStart = 0xF0000;
constexpr uint32_t MaxRAMStart = 0xFFE20; // RAM holds the short direct area
constexpr uint32_t RegBankStart = 0xFFEE0;
constexpr uint32_t SFRStart = 0xFFF00;

// The host port: a byte written to PortPutChar goes to standard output; a
// byte written to PortExit ends the program with that exit status; a byte N
// written to PortDump prints the line "dump N:" and the registers and flags
// of the selected bank on standard output (a check point for tests).
constexpr uint32_t PortPutChar = 0xFFF00;
constexpr uint32_t PortExit = 0xFFF01;
constexpr uint32_t PortDump = 0xFFF02;
// A byte V written to PortInterrupt raises the maskable interrupt whose
// vector is at address V, at priority level PortInterruptLevel.
constexpr uint32_t PortInterrupt = 0xFFF03;
constexpr unsigned PortInterruptLevel = 3;

// The vector table: the reset vector at 0x00000, maskable interrupts at
// even addresses 0x00004-0x0007C, BRK's at 0x0007E.
constexpr uint32_t ResetVector = 0x00000;
constexpr uint32_t FirstInterruptVector = 0x00004;
constexpr uint32_t LastInterruptVector = 0x0007C;
constexpr uint32_t BRKVector = 0x0007E;
// Clocks from the acknowledgement of an interrupt to the first instruction
// of its handler.
constexpr unsigned InterruptCycles = 9;

// Special function registers.
constexpr uint32_t AddrMACRL = 0xFFFF0;
constexpr uint32_t AddrMACRH = 0xFFFF2;
constexpr uint32_t AddrSP = 0xFFFF8;
constexpr uint32_t AddrPSW = 0xFFFFA;
constexpr uint32_t AddrCS = 0xFFFFC;
constexpr uint32_t AddrES = 0xFFFFD;
constexpr uint32_t AddrPMC = 0xFFFFE;
constexpr uint32_t AddrMEM = 0xFFFFF;

// PSW bits.
constexpr uint8_t PSW_CY = 0x01;
constexpr uint8_t PSW_ISP0 = 0x02;
constexpr uint8_t PSW_ISP1 = 0x04;
constexpr uint8_t PSW_RBS0 = 0x08;
constexpr uint8_t PSW_AC = 0x10;
constexpr uint8_t PSW_RBS1 = 0x20;
constexpr uint8_t PSW_Z = 0x40;
constexpr uint8_t PSW_IE = 0x80;

/// Why a run stopped. Each reason other than Exit has its own exit status of
/// the simulator (see exitStatus).
enum class StopReason {
  None,
  Exit,          // the program wrote the exit port
  Undecodable,   // no instruction at the PC, or one the core lacks
  AccessFault,   // fetch or data access outside memory, write to flash
  StackOverflow, // a push below the stack limit
  StepLimit,     // --max-steps reached
  Halted,        // HALT or STOP with nothing to wake the processor
  Misaligned,    // a word access at an odd address, with strict alignment
};

/// The simulator's exit status for a stop reason; for Exit, the program's.
int exitStatus(StopReason R, int ProgramStatus);

enum class Core { S1, S2, S3 };

/// Where code flash and RAM are: flash from 0 to FlashSize, RAM from
/// RAMStart to the register banks.
struct MemoryLayout {
  uint32_t FlashSize = DefaultFlashSize;
  uint32_t RAMStart = DefaultRAMStart;
};

/// Whether \p Vector is the address of a maskable interrupt's vector.
bool isInterruptVector(uint32_t Vector);

/// A maskable interrupt request: the address of its vector and its priority
/// level (0 highest, 3 lowest).
struct InterruptRequest {
  uint8_t Vector = 0;
  uint8_t Level = 3;
};

/// Where a register number lives. Slots: 0-31 the byte registers R0-R31,
/// 32-47 the pairs RP0-RP30, then SP, CY and the registers that are an SFR
/// byte.
enum : int8_t {
  SlotNone = -1,
  SlotPairBase = 32,
  SlotSP = 48,
  SlotCY,
  SlotSFR, // ES, CS, PSW, PMC, MEM, SPL, SPH
};
struct RegSlot {
  int8_t Slot = SlotNone;
  uint32_t SFRAddr = 0;
};

class Simulator {
public:
  Simulator(const MCDisassembler &Dis, const MCInstrInfo &MII,
            const MCSubtargetInfo &STI, MCInstPrinter *Printer, Core C,
            raw_ostream &Out, raw_ostream &Diag,
            const MemoryLayout &Layout = MemoryLayout());

  /// Copies \p Bytes to \p Addr before the run; false if they do not fit in
  /// flash or RAM.
  bool load(uint32_t Addr, const uint8_t *Bytes, uint64_t Size);
  void setPC(uint32_t NewPC) { PC = NewPC & 0xFFFFF; }
  void setStackLimit(uint32_t Limit) { StackLimit = Limit; }
  void setTrace(bool On) { Trace = On; }
  /// With strict alignment a word access at an odd address stops the run;
  /// without it the access goes to the even address below, as on the chip.
  void setStrictAlign(bool On) { StrictAlign = On; }
  /// Raises interrupt request \p R once \p AtStep instructions have run.
  void scheduleInterrupt(uint64_t AtStep, InterruptRequest R);
  /// The word at \p Addr as loaded (the reset vector, say).
  uint16_t loadedWord(uint32_t Addr) const { return peek16(Addr); }
  const MemoryLayout &layout() const { return Layout; }

  /// Runs until the program stops; MaxSteps 0 means no limit.
  StopReason run(uint64_t MaxSteps);

  uint64_t steps() const { return Steps; }
  uint64_t cycles() const { return Cycles; }
  int programStatus() const { return ExitCode; }
  const std::string &stopMessage() const { return Message; }

  void dumpRegisters(raw_ostream &OS) const;
  void dumpCheckPoint(raw_ostream &OS, unsigned Tag) const;
  void dumpMemory(raw_ostream &OS, uint32_t Addr, uint32_t Len) const;

private:
  // Why a decoded instruction cannot run on the chosen core.
  enum class CoreCheck : uint8_t { OK, NeedsS3, NotOnS1 };

  // The commonest instructions on registers of the selected bank and
  // immediates, which run from their decoded operands without looking at
  // the MCInst again; every other instruction is Generic. Each form is
  // specialised by its operation, condition and kind of source, so that the
  // run loop dispatches once per instruction.
  enum class Fast : uint8_t {
    Generic,
    Unavailable, // an instruction the core lacks
    MovR8,       // byte register A = register B
    MovI8,       // byte register A = Imm
    MovR16,      // pair A = pair B
    MovI16,      // pair A = Imm
    Inc8,        // register A = register A2 + 1, Z and AC
    Dec8,
    Inc16, // pair A = pair A2 + 1
    Dec16,
    // Byte register A = A2 Op (register B or Imm), in the order of AluOp
    // (CMP writes no register).
    AddR8,
    AddcR8,
    SubR8,
    SubcR8,
    AndR8,
    OrR8,
    XorR8,
    CmpR8,
    AddI8,
    AddcI8,
    SubI8,
    SubcI8,
    AndI8,
    OrI8,
    XorI8,
    CmpI8,
    // Pair A = A2 Op (pair B or Imm), as alu16 computes it: an addition, a
    // subtraction, or a compare.
    AddR16,
    AddI16,
    SubR16,
    SubI16,
    CmpR16,
    CmpI16,
    // Conditional branches to Target, in the order of CondCode.
    BC,
    BNC,
    BZ,
    BNZ,
    BH,
    BNH,
    Branch8, // branch to Target
    Xch8,    // exchange byte registers A and B
    Xch16,
    Load8, // register A = the byte at [base A2 + Imm] (A2 SPBase: SP)
    Load16,
    Store8R,  // the byte at [base A2 + Imm] = register B
    Store8I,  // ... = Value
    Store16R, // the word at [base A2 + Imm] = pair B
    Store16I, // ... = Value
  };
  static constexpr uint8_t SPBase = 0xFF;

  struct Decoded {
    MCInst Inst;
    uint8_t Size = 0;
    uint8_t Cycles = 0; // the clock count of the form
    CoreCheck Check = CoreCheck::OK;
    // Instructions after which a pending interrupt waits one instruction
    // more (those that write PSW, and EI and DI).
    bool HoldsInterrupts = false;
    // The fast form: register operands as offsets from X (bytes) or AX
    // (pairs) of the selected bank.
    Fast Form = Fast::Generic;
    uint8_t A = 0, A2 = 0, B = 0;
    uint32_t Imm = 0;
    uint32_t Value = 0;
    // The address of the next instruction, and the target of a branch.
    uint32_t NextPC = 0;
    uint32_t Target = 0;
  };

  // Decoding.
  const Decoded *fetch() {
    if (LLVM_LIKELY(CacheIndex[PC] != nullptr))
      return CacheIndex[PC];
    return decode();
  }
  LLVM_ATTRIBUTE_NOINLINE const Decoded *decode();
  void classifyFast(Decoded &D) const;
  // The address of a fast load's or store's operand, as memAddr finds it:
  // in the 0xF0000 page, base plus displacement.
  uint32_t memBase(const Decoded &D, uint32_t BankBase) const {
    uint32_t B = D.A2 == SPBase ? sp() : peek16(BankBase + D.A2);
    return 0xF0000 | ((B + D.Imm) & 0xFFFF);
  }
  template <unsigned Op, bool ImmSource>
  void fastAlu8(const Decoded &D, uint8_t *M, uint32_t BankBase);
  template <unsigned Op, bool ImmSource>
  void fastAlu16(const Decoded &D, uint8_t *M, uint32_t BankBase);
  // Runs instructions until the program stops, tracing each if Traced.
  template <bool Traced> void runLoop(uint64_t MaxSteps);
  void coreFault(const Decoded &D);
  void execute(const MCInst &MI, uint32_t NextPC);

  // Interrupts.
  void raiseInterrupt(InterruptRequest R);
  void releaseScheduled();
  bool acknowledgeInterrupt();
  bool wakeFromHalt();

  // Instruction families: each executes the instructions it knows and
  // returns false, having done nothing, for any other.
  enum class Family : uint8_t {
    Unknown, // not executed yet
    Arithmetic,
    Move,
    Bit,
    Control,
    Unsupported,
  };
  bool executeArithmetic(const MCInst &MI);
  bool executeMove(const MCInst &MI);
  bool executeBit(const MCInst &MI);
  bool executeControl(const MCInst &MI, uint32_t NextPC);
  // Kept out of line so that the dispatch in execute stays short.
  LLVM_ATTRIBUTE_NOINLINE void executeFirst(const MCInst &MI, uint32_t NextPC);
  LLVM_ATTRIBUTE_NOINLINE void unsupported(const MCInst &MI);
  bool isS3Only(unsigned Opcode) const;
  void traceInstruction(const MCInst &MI, uint32_t Addr, const uint8_t *Before);

  // Stopping.
  void stop(StopReason R, const Twine &Msg);
  void accessFault(uint32_t Addr, const char *What);
  void operandFault(const MCInst &MI);
  LLVM_ATTRIBUTE_NOINLINE void misaligned(uint32_t Addr, const char *What);

  // Memory.
  uint8_t read8(uint32_t Addr) {
    Addr &= 0xFFFFF;
    if (LLVM_LIKELY(Addr >= Layout.RAMStart))
      return Mem[Addr];
    return readSlow(Addr);
  }
  uint8_t readSlow(uint32_t Addr);
  bool mirrored(uint32_t Addr, uint32_t &Source) const;
  uint16_t read16(uint32_t Addr);
  void write8(uint32_t Addr, uint8_t V) {
    Addr &= 0xFFFFF;
    if (LLVM_LIKELY(Addr >= Layout.RAMStart && Addr < SFRStart &&
                    !Covered[Addr] && Stopped == StopReason::None)) {
      Mem[Addr] = V;
      return;
    }
    writeSlow(Addr, V);
  }
  void writeSlow(uint32_t Addr, uint8_t V);
  void write16(uint32_t Addr, uint16_t V);
  void writeSFR(uint32_t Addr, uint8_t V);
  uint8_t peek(uint32_t Addr) const { return Mem[Addr & 0xFFFFF]; }
  uint16_t peek16(uint32_t Addr) const {
    return peek(Addr) | (peek(Addr + 1) << 8);
  }

  // Registers and flags.
  unsigned bank() const {
    uint8_t P = psw();
    return ((P & PSW_RBS0) ? 1 : 0) | ((P & PSW_RBS1) ? 2 : 0);
  }
  int8_t slotOf(unsigned Reg) const {
    return Reg < NumRegSlots ? RegSlots[Reg].Slot : int8_t(SlotNone);
  }
  uint32_t regAddr(unsigned Reg);
  // The registers of the selected bank are read and written inline; the
  // others, SP and the SFR registers out of line.
  uint32_t readReg(unsigned Reg) {
    int8_t Slot = slotOf(Reg);
    if (LLVM_LIKELY(Slot >= 0 && Slot < 8))
      return Mem[curBankBase() + Slot];
    if (LLVM_LIKELY(Slot >= SlotPairBase && Slot < SlotPairBase + 4))
      return peek16(curBankBase() + 2 * (Slot - SlotPairBase));
    return readRegSlow(Reg);
  }
  void writeReg(unsigned Reg, uint32_t V) {
    int8_t Slot = slotOf(Reg);
    if (LLVM_LIKELY(Slot >= 0 && Slot < 8)) {
      Mem[curBankBase() + Slot] = V;
      return;
    }
    if (LLVM_LIKELY(Slot >= SlotPairBase && Slot < SlotPairBase + 4)) {
      uint32_t Addr = curBankBase() + 2 * (Slot - SlotPairBase);
      Mem[Addr] = V & 0xFF;
      Mem[Addr + 1] = (V >> 8) & 0xFF;
      return;
    }
    writeRegSlow(Reg, V);
  }
  uint32_t readRegSlow(unsigned Reg);
  void writeRegSlow(unsigned Reg, uint32_t V);
  // The address of X of the selected bank; the banks lie at descending
  // addresses, bank 3 lowest.
  uint32_t curBankBase() const { return 0xFFEF8 - 8 * bank(); }
  uint8_t psw() const { return Mem[AddrPSW]; }
  bool flag(uint8_t F) const { return psw() & F; }
  void setFlag(uint8_t F, bool On) {
    if (On)
      Mem[AddrPSW] |= F;
    else
      Mem[AddrPSW] &= ~F;
  }
  uint16_t sp() const { return peek16(AddrSP); }
  void setSP(uint16_t V);
  uint16_t pair(unsigned Index) const; // 0 AX, 1 BC, 2 DE, 3 HL
  void setPair(unsigned Index, uint16_t V);

  // Operands.
  // Operand I as an immediate, a register, or the value of either; an
  // operand of another kind stops the run. Small and used by every
  // instruction, so they are defined here.
  int64_t imm(const MCInst &MI, unsigned I) {
    if (I >= MI.getNumOperands() || !MI.getOperand(I).isImm()) {
      operandFault(MI);
      return 0;
    }
    return MI.getOperand(I).getImm();
  }
  unsigned reg(const MCInst &MI, unsigned I) {
    if (I >= MI.getNumOperands() || !MI.getOperand(I).isReg()) {
      operandFault(MI);
      return MCRegister::NoRegister;
    }
    return MI.getOperand(I).getReg();
  }
  uint32_t value(const MCInst &MI, unsigned I) {
    if (I < MI.getNumOperands() && MI.getOperand(I).isReg())
      return readReg(MI.getOperand(I).getReg());
    return imm(MI, I);
  }
  uint32_t saddr(const MCInst &MI, unsigned I);
  uint32_t sfr(const MCInst &MI, unsigned I);
  uint32_t memAddr(const MCInst &MI, unsigned &I, bool HasOffset = true);

  // Operations.
  uint8_t alu8(unsigned Op, uint8_t A, uint8_t B);
  uint16_t alu16(unsigned Op, uint16_t A, uint16_t B);
  uint8_t incDec8(uint8_t V, bool Inc);
  bool condition(unsigned CC) const;
  void push8(uint8_t V);
  uint8_t pop8();
  void pushPC(uint32_t RetAddr);
  void branch(uint32_t Target) { PC = Target & 0xFFFFF; }
  void branchRel(uint32_t NextPC, int32_t Disp) {
    PC = (NextPC + Disp) & 0xFFFFF;
  }
  void skipNext(uint32_t NextPC);

  const MCDisassembler &Dis;
  const MCInstrInfo &MII;
  const MCSubtargetInfo &STI;
  MCInstPrinter *Printer;
  Core TheCore;
  raw_ostream &Out;
  raw_ostream &Diag;

  MemoryLayout Layout;
  std::vector<uint8_t> Mem;
  // Decoded instructions by address; an address whose bytes change in RAM
  // loses its entry. Entries are never moved or freed, so an instruction
  // stays valid while it executes even if it overwrites itself.
  std::vector<const Decoded *> CacheIndex;
  std::deque<Decoded> Cache;
  std::vector<uint8_t> Covered;
  // The family of each opcode, found when it is first executed.
  std::vector<Family> FamilyOf;
  // The slot of each register number.
  const RegSlot *RegSlots;
  unsigned NumRegSlots;

  // Interrupt requests raised and not yet acknowledged, and those that
  // --irq schedules, by step.
  std::vector<InterruptRequest> Pending;
  std::vector<std::pair<uint64_t, InterruptRequest>> Scheduled;
  size_t NextScheduled = 0;
  // The step at which the next scheduled request is raised; ~0 if none.
  uint64_t NextEventStep = ~uint64_t(0);
  // Set when something may need the interrupt logic before the next
  // instruction: a pending request or a scheduled one due.
  bool CheckInterrupts = false;
  bool HoldOne = false;
  // The run loop looks at the step limit, the scheduled requests and the
  // pending ones only from step Attention on: the least of StepLimit and
  // NextEventStep, or 0 while CheckInterrupts is set.
  uint64_t StepLimit = ~uint64_t(0);
  uint64_t Attention = 0;
  void updateAttention() {
    Attention = CheckInterrupts ? 0 : std::min(StepLimit, NextEventStep);
  }

  uint32_t PC = 0;
  uint32_t InstPC = 0;
  uint32_t StackLimit;
  uint64_t Steps = 0;
  uint64_t Cycles = 0;
  bool FlashRead = false;
  bool Trace = false;
  bool StrictAlign = false;
  StopReason Stopped = StopReason::None;
  int ExitCode = 0;
  std::string Message;
};

} // namespace rl78sim
} // namespace llvm

#endif // LLVM_TOOLS_RL78_SIM_RL78SIMULATOR_H
