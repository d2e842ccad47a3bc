//===-- RL78FrameLowering.cpp - RL78 Frame Information --------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the RL78 implementation of TargetFrameLowering class.
//
// Frame layout, from high to low addresses:
//   return address pushed by CALL, or PC and PSW pushed by the interrupt
//   (4 bytes; the canonical frame address lies just above them),
//   interrupt handlers only: saved register pairs, then one word holding
//   CS and/or ES,
//   local area (stack objects, spill slots, outgoing arguments),
//   <- SP after the prologue.
//
//===----------------------------------------------------------------------===//

#include "RL78FrameLowering.h"
#include "RL78.h"
#include "RL78InstrInfo.h"
#include "RL78MachineFunctionInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/bit.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/IR/Function.h"
#include "llvm/MC/MCDwarf.h"
#include "llvm/Support/ErrorHandling.h"

using namespace llvm;

namespace {
/// Bits of the saved-register mask of an interrupt handler. Bit i (0..15)
/// stands for pair i & 3 (AX, BC, DE, HL) of register bank i >> 2.
enum : unsigned {
  PairBits = 0xFFFF,
  Bank0PairBits = 0xF,
  OtherBankPairBits = 0xFFF0,
  AXBit = 0x1,
  HLBit = 0x8,
  SaveCSBit = 0x10000,
  SaveESBit = 0x20000,
};

/// Bits of the interrupt attribute value.
enum : uint64_t {
  InterruptBankShift = 8,
  InterruptBankMask = 0x3,
  InterruptEnableBit = 0x400,
};

/// The largest SP adjustment made by one ADDW/SUBW SP, #byte; even, so that
/// the stack pointer stays even.
constexpr int64_t MaxSPStep = 254;
} // namespace

/// The pairs of a bank as PUSH/POP name them.
static const MCPhysReg BankPairs[4] = {RL78::RP0, RL78::RP2, RL78::RP4,
                                       RL78::RP6};

RL78FrameLowering::RL78FrameLowering(const RL78Subtarget &STI)
    : TargetFrameLowering(TargetFrameLowering::StackGrowsUp, Align(2),
                          /*LocalAreaOffset=*/0,
                          /*TransientStackAlign=*/Align(1),
                          /*StackRealignable=*/true) {}

bool RL78FrameLowering::getInterruptValue(const Function &F, uint64_t &Value) {
  Attribute Attr = F.getFnAttribute("interrupt");
  if (!Attr.isValid())
    Attr = F.getFnAttribute("brk_interrupt");
  if (!Attr.isValid())
    return false;
  unsigned long long Result = 0;
  // An unparsable value reads as 0.
  if (getAsUnsignedInteger(Attr.getValueAsString(), 0, Result))
    Result = 0;
  Value = Result;
  return true;
}

/// The register bank that an interrupt handler selects on entry (0: none).
static unsigned getSelectedBank(uint64_t InterruptValue) {
  return (InterruptValue >> InterruptBankShift) & InterruptBankMask;
}

bool RL78FrameLowering::runsInSelectedBank(const MachineFunction &MF) {
  uint64_t Value;
  if (!getInterruptValue(MF.getFunction(), Value))
    return false;
  return getSelectedBank(Value) != 0 &&
         !MF.getSubtarget<RL78Subtarget>().useAllRegisterBanks();
}

/// Number 0..15 of the register pair that \p Reg (a byte register or a pair
/// of any bank) belongs to, or -1 for any other register.
static int getPairNumber(MCRegister Reg) {
  static const MCPhysReg Pairs[16] = {
      RL78::RP0,  RL78::RP2,  RL78::RP4,  RL78::RP6,  RL78::RP8,  RL78::RP10,
      RL78::RP12, RL78::RP14, RL78::RP16, RL78::RP18, RL78::RP20, RL78::RP22,
      RL78::RP24, RL78::RP26, RL78::RP28, RL78::RP30};
  static const MCPhysReg Bytes[32] = {
      RL78::R0,  RL78::R1,  RL78::R2,  RL78::R3,  RL78::R4,  RL78::R5,
      RL78::R6,  RL78::R7,  RL78::R8,  RL78::R9,  RL78::R10, RL78::R11,
      RL78::R12, RL78::R13, RL78::R14, RL78::R15, RL78::R16, RL78::R17,
      RL78::R18, RL78::R19, RL78::R20, RL78::R21, RL78::R22, RL78::R23,
      RL78::R24, RL78::R25, RL78::R26, RL78::R27, RL78::R28, RL78::R29,
      RL78::R30, RL78::R31};
  for (int I = 0; I != 16; ++I)
    if (Pairs[I] == Reg)
      return I;
  for (int I = 0; I != 32; ++I)
    if (Bytes[I] == Reg)
      return I / 2;
  return -1;
}

/// The registers that an interrupt handler has to preserve: every pair when
/// the handler makes calls (nothing survives a call), otherwise the pairs,
/// CS and ES that its instructions name. The instructions of the prologue and
/// epilogue themselves are not counted, so that the epilogue finds the mask
/// that the prologue used.
static unsigned getCSRegisterInfo(const MachineFunction &MF) {
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();
  if (MF.getFrameInfo().hasCalls()) {
    // The S1 core has no register banks to select.
    bool AllBanks = STI.useAllRegisterBanks() && !STI.isRL78S1();
    return (AllBanks ? PairBits : Bank0PairBits) | SaveCSBit | SaveESBit;
  }

  unsigned Mask = 0;
  for (const MachineBasicBlock &MBB : MF) {
    for (const MachineInstr &MI : MBB) {
      if (MI.isDebugInstr() || MI.getFlag(MachineInstr::FrameSetup) ||
          MI.getFlag(MachineInstr::FrameDestroy))
        continue;
      for (const MachineOperand &MO : MI.operands()) {
        if (!MO.isReg() || !MO.getReg().isPhysical())
          continue;
        MCRegister Reg = MO.getReg().asMCReg();
        if (Reg == RL78::CS)
          Mask |= SaveCSBit;
        else if (Reg == RL78::ES)
          Mask |= SaveESBit;
        else if (int Pair = getPairNumber(Reg); Pair >= 0)
          Mask |= 1u << Pair;
      }
    }
  }
  return Mask;
}

/// The saved-register mask of an interrupt handler, including the registers
/// that the prologue, the epilogue and the later passes use as scratch:
/// the frame pointer HL, and AX, which the CS/ES save, the allocation of the
/// local area and the exchanges inserted after register allocation use
/// without saving it.
static unsigned getSavedRegisterMask(const MachineFunction &MF,
                                     bool PushesPairs, bool HasLocals) {
  unsigned Mask = getCSRegisterInfo(MF);
  if (!PushesPairs)
    return Mask;
  if (MF.getSubtarget().getFrameLowering()->hasFP(MF))
    Mask |= HLBit;
  if (Mask != 0 || HasLocals)
    Mask |= AXBit;
  return Mask;
}

/// Number of bytes that an interrupt handler pushes for \p Mask.
static unsigned getSavedBytes(unsigned Mask, bool PushesPairs) {
  unsigned Bytes = 0;
  if (PushesPairs)
    Bytes += 2 * llvm::popcount(Mask & PairBits);
  if (Mask & (SaveCSBit | SaveESBit))
    Bytes += 2;
  return Bytes;
}

static void buildCFIDefCfaOffset(MachineBasicBlock &MBB,
                                 MachineBasicBlock::iterator I,
                                 const DebugLoc &DL, const RL78InstrInfo &TII,
                                 int64_t Offset, MachineInstr::MIFlag Flag) {
  MachineFunction &MF = *MBB.getParent();
  unsigned CFIIndex =
      MF.addFrameInst(MCCFIInstruction::cfiDefCfaOffset(nullptr, Offset));
  BuildMI(MBB, I, DL, TII.get(TargetOpcode::CFI_INSTRUCTION))
      .addCFIIndex(CFIIndex)
      .setMIFlag(Flag);
}

static MachineInstr *buildSPAdjust(MachineBasicBlock &MBB,
                                   MachineBasicBlock::iterator I,
                                   const DebugLoc &DL, const RL78InstrInfo &TII,
                                   unsigned Opcode, int64_t Amount) {
  return BuildMI(MBB, I, DL, TII.get(Opcode), RL78::SPreg)
      .addReg(RL78::SPreg)
      .addImm(Amount);
}

/// XCHW AX, HL.
static void buildXCHWAXHL(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                          const DebugLoc &DL, const RL78InstrInfo &TII,
                          MachineInstr::MIFlag Flag, bool AXUndef,
                          bool HLUndef) {
  BuildMI(MBB, I, DL, TII.get(RL78::XCHW_AX_rp))
      .addReg(RL78::RP0, RegState::Define)
      .addReg(RL78::RP6, RegState::Define)
      .addReg(RL78::RP0, RegState::Kill | getUndefRegState(AXUndef))
      .addReg(RL78::RP6, RegState::Kill | getUndefRegState(HLUndef))
      .setMIFlag(Flag);
}

/// The first exchange of a pair parks AX in HL; the second brings it back
/// once AX, used as scratch meanwhile, holds nothing of interest.
static void buildParkAXInHL(MachineBasicBlock &MBB,
                            MachineBasicBlock::iterator I, const DebugLoc &DL,
                            const RL78InstrInfo &TII,
                            MachineInstr::MIFlag Flag) {
  buildXCHWAXHL(MBB, I, DL, TII, Flag, !TII.isPhysRegLive(MBB, I, RL78::RP0),
                !TII.isPhysRegLive(MBB, I, RL78::RP6));
}

static void buildUnparkAXFromHL(MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I,
                                const DebugLoc &DL, const RL78InstrInfo &TII,
                                MachineInstr::MIFlag Flag) {
  buildXCHWAXHL(MBB, I, DL, TII, Flag, /*AXUndef=*/true, /*HLUndef=*/false);
}

/// SP += Delta (or -=) through AX: MOVW AX, SP; ADDW/SUBW AX, #Amount;
/// MOVW SP, AX. Returns the instruction that sets SP.
static MachineInstr *buildSPAdjustThroughAX(MachineBasicBlock &MBB,
                                            MachineBasicBlock::iterator I,
                                            const DebugLoc &DL,
                                            const RL78InstrInfo &TII,
                                            unsigned Opcode, int64_t Amount,
                                            MachineInstr::MIFlag Flag) {
  BuildMI(MBB, I, DL, TII.get(RL78::MOVW_rp_sp), RL78::RP0)
      .addReg(RL78::SPreg)
      .setMIFlag(Flag);
  BuildMI(MBB, I, DL, TII.get(Opcode), RL78::RP0)
      .addReg(RL78::RP0, RegState::Kill)
      .addImm(Amount)
      .setMIFlag(Flag);
  return BuildMI(MBB, I, DL, TII.get(RL78::MOVW_sp_rp), RL78::SPreg)
      .addReg(RL78::RP0, RegState::Kill)
      .setMIFlag(Flag);
}

static void addLiveInIfMissing(MachineBasicBlock &MBB, MCRegister Reg) {
  if (!MBB.isLiveIn(Reg))
    MBB.addLiveIn(Reg);
}

void RL78FrameLowering::emitPrologue(MachineFunction &MF,
                                     MachineBasicBlock &MBB) const {
  MF.getInfo<RL78MachineFunctionInfo>();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();
  const RL78InstrInfo &TII = *STI.getInstrInfo();
  MachineBasicBlock::iterator MBBI = MBB.begin();
  DebugLoc DL;
  const auto Setup = MachineInstr::FrameSetup;

  // Bytes pushed so far below the return address.
  int64_t Saved = 0;
  int64_t Locals = alignTo(MFI.getStackSize(), 2);
  bool IsInterrupt = false;

  uint64_t Value;
  if (getInterruptValue(MF.getFunction(), Value)) {
    IsInterrupt = true;
    if (Value & InterruptEnableBit)
      BuildMI(MBB, MBBI, DL, TII.get(RL78::EI)).setMIFlag(Setup);

    unsigned Bank = getSelectedBank(Value);
    if (Bank != 0 && STI.isRL78S1())
      report_fatal_error("Bank selection is not supported for S1 core type",
                         /*GenCrashDiag=*/false);

    bool PushesPairs = Bank == 0 || STI.useAllRegisterBanks();
    unsigned Mask = getSavedRegisterMask(MF, PushesPairs, Locals != 0);
    if (!PushesPairs) {
      // The handler runs in its own bank; PSW, and with it the bank of the
      // interrupted code, comes back with RETI.
      BuildMI(MBB, MBBI, DL, TII.get(RL78::SEL)).addImm(Bank).setMIFlag(Setup);
    } else {
      for (unsigned I = 0; I != 16; ++I) {
        if (I != 0 && I % 4 == 0 && ((Mask >> I) & 0xF))
          BuildMI(MBB, MBBI, DL, TII.get(RL78::SEL))
              .addImm(I / 4)
              .setMIFlag(Setup);
        if (!((Mask >> I) & 1))
          continue;
        MCRegister Pair = BankPairs[I & 3];
        addLiveInIfMissing(MBB, Pair);
        BuildMI(MBB, MBBI, DL, TII.get(RL78::PUSH_rp))
            .addReg(Pair)
            .setMIFlag(Setup);
        Saved += 2;
        buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + 4, Setup);
      }
      if (Mask & OtherBankPairBits)
        BuildMI(MBB, MBBI, DL, TII.get(RL78::SEL)).addImm(0).setMIFlag(Setup);
    }

    // CS and ES travel through A (and X); one word holds CS in its low byte
    // and ES in its high byte.
    bool SaveCS = Mask & SaveCSBit;
    bool SaveES = Mask & SaveESBit;
    if (SaveCS) {
      addLiveInIfMissing(MBB, RL78::CS);
      BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_A_cs), RL78::R1)
          .addReg(RL78::CS)
          .setMIFlag(Setup);
      if (SaveES)
        BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_r_A), RL78::R0)
            .addReg(RL78::R1, RegState::Kill)
            .setMIFlag(Setup);
    }
    if (SaveES)
      BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_A_es), RL78::R1)
          .addReg(RL78::ES)
          .setMIFlag(Setup);
    if (SaveCS || SaveES) {
      BuildMI(MBB, MBBI, DL, TII.get(RL78::PUSH_rp))
          .addReg(RL78::RP0, RegState::Kill)
          .setMIFlag(Setup);
      Saved += 2;
      buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + 4, Setup);
    }
  }

  // Local area.
  MFI.setStackSize(Saved + Locals);
  if (Locals == 2) {
    // PUSH AX allocates the word in one byte; its value does not matter.
    BuildMI(MBB, MBBI, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP0,
                getUndefRegState(!TII.isPhysRegLive(MBB, MBBI, RL78::RP0)))
        .setMIFlag(Setup);
    buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + Locals + 4, Setup);
  } else if (Locals != 0 && Locals < 2 * MaxSPStep) {
    int64_t Done = 0;
    while (Done != Locals) {
      int64_t Step = Locals - Done > 255 ? MaxSPStep : Locals - Done;
      buildSPAdjust(MBB, MBBI, DL, TII, RL78::SUBW_sp_imm, Step)
          ->setFlag(Setup);
      Done += Step;
      buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + Done + 4, Setup);
    }
  } else if (Locals != 0) {
    // An interrupt handler has saved AX; an ordinary function may hold an
    // argument in AX and parks it in HL meanwhile.
    if (!IsInterrupt)
      buildParkAXInHL(MBB, MBBI, DL, TII, Setup);
    buildSPAdjustThroughAX(MBB, MBBI, DL, TII, RL78::SUBW_r_imm, Locals, Setup);
    buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + Locals + 4, Setup);
    if (!IsInterrupt)
      buildUnparkAXFromHL(MBB, MBBI, DL, TII, Setup);
  }

  if (hasFP(MF)) {
    BuildMI(MBB, MBBI, DL, TII.get(RL78::MOVW_rp_sp), RL78::RP6)
        .addReg(RL78::SPreg)
        .setMIFlag(Setup);
    for (MachineBasicBlock &Block : MF) {
      addLiveInIfMissing(Block, RL78::RP6);
      Block.sortUniqueLiveIns();
    }
  }
  MBB.sortUniqueLiveIns();
}

void RL78FrameLowering::emitEpilogue(MachineFunction &MF,
                                     MachineBasicBlock &MBB) const {
  MachineFrameInfo &MFI = MF.getFrameInfo();
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();
  const RL78InstrInfo &TII = *STI.getInstrInfo();
  MachineBasicBlock::iterator MBBI = MBB.getLastNonDebugInstr();
  if (MBBI == MBB.end())
    report_fatal_error("RL78 epilogue block without a return");
  DebugLoc DL = MBBI->getDebugLoc();
  const auto Destroy = MachineInstr::FrameDestroy;

  if (hasFP(MF)) {
    // Back to the stack pointer of the end of the prologue; AX (the return
    // value) survives.
    buildXCHWAXHL(MBB, MBBI, DL, TII, Destroy,
                  !TII.isPhysRegLive(MBB, MBBI, RL78::RP0), /*HLUndef=*/false);
    BuildMI(MBB, MBBI, DL, TII.get(RL78::MOVW_sp_rp), RL78::SPreg)
        .addReg(RL78::RP0, RegState::Kill)
        .setMIFlag(Destroy);
    buildUnparkAXFromHL(MBB, MBBI, DL, TII, Destroy);
  }

  int64_t Total = MFI.getStackSize();
  int64_t Saved = 0;
  unsigned Mask = 0;
  bool PushesPairs = false;
  bool IsInterrupt = false;
  uint64_t Value;
  if (getInterruptValue(MF.getFunction(), Value)) {
    IsInterrupt = true;
    PushesPairs = getSelectedBank(Value) == 0 || STI.useAllRegisterBanks();
    // The prologue saved AX for a local area as well; the total tells
    // whether there is one.
    Mask = getSavedRegisterMask(MF, PushesPairs, /*HasLocals=*/false);
    if (PushesPairs && !(Mask & AXBit) &&
        Total != getSavedBytes(Mask, PushesPairs))
      Mask |= AXBit;
    Saved = getSavedBytes(Mask, PushesPairs);
  }

  // Release the local area before anything saved is restored.
  int64_t Locals = Total - Saved;
  if (Locals != 0 && Locals < 2 * MaxSPStep) {
    int64_t Left = Locals;
    while (Left != 0) {
      int64_t Step = Left > 255 ? MaxSPStep : Left;
      buildSPAdjust(MBB, MBBI, DL, TII, RL78::ADDW_sp_imm, Step)
          ->setFlag(Destroy);
      Left -= Step;
      buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + Left + 4, Destroy);
    }
  } else if (Locals != 0) {
    if (!IsInterrupt)
      buildParkAXInHL(MBB, MBBI, DL, TII, Destroy);
    buildSPAdjustThroughAX(MBB, MBBI, DL, TII, RL78::ADDW_r_imm, Locals,
                           Destroy);
    buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + 4, Destroy);
    if (!IsInterrupt)
      buildUnparkAXFromHL(MBB, MBBI, DL, TII, Destroy);
  }
  if (!IsInterrupt)
    return;

  bool SaveCS = Mask & SaveCSBit;
  bool SaveES = Mask & SaveESBit;
  if (SaveCS || SaveES) {
    BuildMI(MBB, MBBI, DL, TII.get(RL78::POP_rp), RL78::RP0).setMIFlag(Destroy);
    Saved -= 2;
    buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + 4, Destroy);
    if (SaveES)
      BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_es_A), RL78::ES)
          .addReg(RL78::R1)
          .setMIFlag(Destroy);
    if (SaveCS) {
      if (SaveES)
        BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_A_r), RL78::R1)
            .addReg(RL78::R0)
            .setMIFlag(Destroy);
      BuildMI(MBB, MBBI, DL, TII.get(RL78::MOV_cs_A), RL78::CS)
          .addReg(RL78::R1)
          .setMIFlag(Destroy);
    }
  }

  if (!PushesPairs)
    return;
  for (unsigned K = 16; K != 0; --K) {
    if (K % 4 == 0 && ((Mask >> (K - 4)) & 0xF)) {
      if (K != 4)
        BuildMI(MBB, MBBI, DL, TII.get(RL78::SEL))
            .addImm((K - 1) >> 2)
            .setMIFlag(Destroy);
      else if (Mask & OtherBankPairBits)
        BuildMI(MBB, MBBI, DL, TII.get(RL78::SEL)).addImm(0).setMIFlag(Destroy);
    }
    unsigned I = K - 1;
    if (!((Mask >> I) & 1))
      continue;
    BuildMI(MBB, MBBI, DL, TII.get(RL78::POP_rp), BankPairs[I & 3])
        .setMIFlag(Destroy);
    Saved -= 2;
    buildCFIDefCfaOffset(MBB, MBBI, DL, TII, Saved + 4, Destroy);
  }
}

bool RL78FrameLowering::hasFP(const MachineFunction &MF) const {
  return MF.getFrameInfo().hasVarSizedObjects();
}

bool RL78FrameLowering::hasReservedCallFrame(const MachineFunction &MF) const {
  return !MF.getFrameInfo().hasVarSizedObjects();
}

bool RL78FrameLowering::isLeafProc(const MachineFunction &MF) const {
  return !MF.getFrameInfo().hasCalls() && !hasFP(MF);
}

StackOffset
RL78FrameLowering::getFrameIndexReference(const MachineFunction &MF, int FI,
                                          Register &FrameReg) const {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  Register Base = hasFP(MF) ? RL78::RP6 : RL78::SPreg;
  int64_t Offset = MFI.getObjectOffset(FI);

  if (FI >= 0) {
    FrameReg = Base;
    return StackOffset::getFixed(Offset);
  }
  // Outgoing arguments lie at the stack pointer of the call.
  if (Offset >= 0) {
    FrameReg = RL78::SPreg;
    return StackOffset::getFixed(Offset);
  }
  // Incoming arguments lie above the return address; the object at -2
  // stands for the return address itself.
  FrameReg = Base;
  int64_t StackSize = MFI.getStackSize();
  if (Offset == -2)
    return StackOffset::getFixed(StackSize);
  return StackOffset::getFixed(StackSize - Offset);
}

MachineBasicBlock::iterator RL78FrameLowering::eliminateCallFramePseudoInstr(
    MachineFunction &MF, MachineBasicBlock &MBB,
    MachineBasicBlock::iterator I) const {
  const RL78InstrInfo &TII = *MF.getSubtarget<RL78Subtarget>().getInstrInfo();
  int64_t Amount = I->getOperand(0).getImm();

  // Without a frame pointer the outgoing area is part of the frame.
  if (Amount == 0 || !hasFP(MF))
    return MBB.erase(I);

  DebugLoc DL = I->getDebugLoc();
  auto AdjustSP = [&](unsigned Opcode, int64_t Bytes) {
    while (Bytes != 0) {
      int64_t Step = Bytes > 255 ? MaxSPStep : Bytes;
      buildSPAdjust(MBB, I, DL, TII, Opcode, Step);
      Bytes -= Step;
    }
  };

  if (I->getOpcode() == TII.getCallFrameSetupOpcode()) {
    AdjustSP(RL78::SUBW_sp_imm, Amount);
    return MBB.erase(I);
  }

  // The call has clobbered the frame pointer; the call sequence saved it in
  // the top word of the outgoing area. Reload it right after the call, while
  // AX (the result) survives: the register allocator may have placed reloads
  // through the frame pointer between the call and this instruction.
  if (Amount < 2)
    report_fatal_error("RL78 call frame without the saved frame pointer");
  MachineBasicBlock::iterator Call = I;
  while (Call != MBB.begin() && !std::prev(Call)->isCall())
    --Call;
  if (Call == MBB.begin())
    Call = I;
  int64_t SlotOffset = Amount - 2;
  int64_t Released = 0;
  if (SlotOffset > 255) {
    // Out of reach of [SP+byte]: release the rest of the area first.
    for (int64_t Bytes = SlotOffset; Bytes != 0;) {
      int64_t Step = Bytes > 255 ? MaxSPStep : Bytes;
      buildSPAdjust(MBB, Call, DL, TII, RL78::ADDW_sp_imm, Step);
      Bytes -= Step;
    }
    Released = SlotOffset;
    SlotOffset = 0;
  }
  buildXCHWAXHL(MBB, Call, DL, TII, MachineInstr::NoFlags,
                !TII.isPhysRegLive(MBB, Call, RL78::RP0), /*HLUndef=*/true);
  BuildMI(MBB, Call, DL, TII.get(RL78::LOAD16_rp_stack_slot), RL78::RP0)
      .addReg(RL78::SPreg)
      .addImm(SlotOffset);
  buildXCHWAXHL(MBB, Call, DL, TII, MachineInstr::NoFlags, /*AXUndef=*/false,
                /*HLUndef=*/false);
  AdjustSP(RL78::ADDW_sp_imm, Amount - Released);
  return MBB.erase(I);
}
