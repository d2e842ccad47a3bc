//===-- RL78InsertExchangeInstructions.cpp - Insert exchanges -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Many RL78 instructions take their 8-bit operand only in A, their 16-bit
// operand only in AX and their pointer only in HL. Register allocation may
// put those operands elsewhere; this pass moves them through A, AX or HL with
// MOV, XCH, XCHW or PUSH/POP sequences and rewrites the operands. A register
// is only overwritten when its value is dead, which is decided from the
// block's physical register liveness. The pass also makes a few size-saving
// rewrites and removes exchange pairs that cancel.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78InstrInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineInstrBundle.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/IR/Function.h"
#include "llvm/Support/ErrorHandling.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-insert-exchange"
#define PASS_NAME "RL78 insert exchange instructions"

namespace {

/// Which of A, X and the flags hold a value that is read later, just before
/// and just after one instruction.
struct RegLiveness {
  bool ABefore = false, AAfter = false;
  bool XBefore = false, XAfter = false;
  bool CCAfter = false;
};

class RL78InsertExchangeInstructionsPass : public MachineFunctionPass {
public:
  static char ID;

  RL78InsertExchangeInstructionsPass() : MachineFunctionPass(ID) {
    initializeRL78InsertExchangeInstructionsPassPass(
        *PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  MachineFunctionProperties getRequiredProperties() const override {
    return MachineFunctionProperties().set(
        MachineFunctionProperties::Property::NoVRegs);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  const RL78InstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  const MachineRegisterInfo *MRI = nullptr;
  DenseMap<const MachineInstr *, RegLiveness> Liveness;
  /// The block being rewritten; new instructions may go to its end, where
  /// an iterator does not know its block.
  MachineBasicBlock *CurMBB = nullptr;

  void computeLiveness(MachineBasicBlock &MBB);
  void processBlock(MachineBasicBlock &MBB);
  void moveHLPointers(MachineBasicBlock &MBB);
  void removeCancellingPairs(MachineBasicBlock &MBB, bool OnlySaddrPairs);

  void insert8BitExchange(MachineInstr &MI, int DefIdx, int UseIdx);
  void insertXCHExchange(MachineInstr &MI);
  void insert16BitExchange(MachineInstr &MI, int DefIdx, int UseIdx);
  void insertHLExchange(MachineInstr &MI, unsigned OpIdx);
  bool rewriteHI16(MachineInstr &MI);
  bool shortenAddImmediate(MachineInstr &MI);
  bool shortenMoveImmediate(MachineInstr &MI);
  bool shortenShift(MachineInstr &MI);
  void avoidSelfSubtraction(MachineInstr &MI, unsigned MinuendIdx);

  bool isDeadAfter(MachineInstr &MI, MCRegister Reg) const;
  bool isBank0(MCRegister Reg) const;
  void buildLoadA(MachineBasicBlock::iterator I, const DebugLoc &DL,
                  MCRegister Src);
  void buildStoreA(MachineBasicBlock::iterator I, const DebugLoc &DL,
                   MCRegister Dst);
  void buildLoadAX(MachineBasicBlock::iterator I, const DebugLoc &DL,
                   MCRegister Src);
  void buildStoreAX(MachineBasicBlock::iterator I, const DebugLoc &DL,
                    MCRegister Dst);
  void buildExchange(MachineBasicBlock::iterator I, const DebugLoc &DL,
                     MCRegister Acc, MCRegister Other, bool OtherUndef = false);
};
} // namespace

char RL78InsertExchangeInstructionsPass::ID = 0;

INITIALIZE_PASS(RL78InsertExchangeInstructionsPass, DEBUG_TYPE, PASS_NAME,
                false, false)

[[noreturn]] static void reportUnplaceable(const MachineInstr &MI,
                                           const TargetInstrInfo &TII,
                                           StringRef What) {
  report_fatal_error(Twine("RL78: cannot move the ") + What + " of " +
                     TII.getName(MI.getOpcode()) +
                     " into the register it requires");
}

bool RL78InsertExchangeInstructionsPass::isBank0(MCRegister Reg) const {
  return RL78::RL78Bank0RegRegClass.contains(Reg) ||
         RL78::RL78RPBank0RegClass.contains(Reg);
}

bool RL78InsertExchangeInstructionsPass::isDeadAfter(MachineInstr &MI,
                                                     MCRegister Reg) const {
  MachineBasicBlock &MBB = *MI.getParent();
  return MBB.computeRegisterLiveness(
             TRI, Reg, std::next(MachineBasicBlock::const_iterator(MI)),
             /*Neighborhood=*/64) == MachineBasicBlock::LQR_Dead;
}

void RL78InsertExchangeInstructionsPass::computeLiveness(
    MachineBasicBlock &MBB) {
  // What LivePhysRegs would tell of A, X and the flags, stepping backwards:
  // the set of every live register is not needed, only these three bits.
  static constexpr MCPhysReg Tracked[] = {RL78::R1, RL78::R0, RL78::CCreg};
  bool Live[3];
  {
    LivePhysRegs LiveOut(*TRI);
    LiveOut.addLiveOuts(MBB);
    for (unsigned I = 0; I != 3; ++I)
      Live[I] = LiveOut.contains(Tracked[I]);
  }
  for (MachineInstr &MI : llvm::reverse(MBB.instrs())) {
    RegLiveness &L = Liveness[&MI];
    L.AAfter = Live[0];
    L.XAfter = Live[1];
    L.CCAfter = Live[2];
    // Definitions and clobbers end the live ranges, then reads begin them
    // (a read of a register makes its sub-registers live too).
    for (const MachineOperand &MO : const_mi_bundle_ops(MI)) {
      if (MO.isRegMask()) {
        for (unsigned I = 0; I != 3; ++I)
          Live[I] = Live[I] && !MO.clobbersPhysReg(Tracked[I]);
        continue;
      }
      if (!MO.isReg() || !MO.isDef() || MO.isDebug() ||
          !MO.getReg().isPhysical())
        continue;
      for (unsigned I = 0; I != 3; ++I)
        Live[I] = Live[I] && !TRI->regsOverlap(MO.getReg(), Tracked[I]);
    }
    for (const MachineOperand &MO : const_mi_bundle_ops(MI)) {
      if (!MO.isReg() || !MO.readsReg() || MO.isDebug() ||
          !MO.getReg().isPhysical())
        continue;
      for (unsigned I = 0; I != 3; ++I)
        Live[I] = Live[I] || TRI->isSubRegisterEq(MO.getReg(), Tracked[I]);
    }
    L.ABefore = Live[0];
    L.XBefore = Live[1];
  }
}

void RL78InsertExchangeInstructionsPass::buildLoadA(
    MachineBasicBlock::iterator I, const DebugLoc &DL, MCRegister Src) {
  BuildMI(*CurMBB, I, DL,
          TII->get(isBank0(Src) ? RL78::MOV_A_r : RL78::MOV_rlo_saddr),
          RL78::R1)
      .addReg(Src);
}

void RL78InsertExchangeInstructionsPass::buildStoreA(
    MachineBasicBlock::iterator I, const DebugLoc &DL, MCRegister Dst) {
  BuildMI(*CurMBB, I, DL,
          TII->get(isBank0(Dst) ? RL78::MOV_r_A : RL78::MOV_saddr_A), Dst)
      .addReg(RL78::R1);
}

void RL78InsertExchangeInstructionsPass::buildLoadAX(
    MachineBasicBlock::iterator I, const DebugLoc &DL, MCRegister Src) {
  bool Short = RL78::RL78BCDEHLRegClass.contains(Src);
  BuildMI(*CurMBB, I, DL,
          TII->get(Short ? RL78::MOVW_AX_rp : RL78::MOVW_AX_saddrp), RL78::RP0)
      .addReg(Src);
}

void RL78InsertExchangeInstructionsPass::buildStoreAX(
    MachineBasicBlock::iterator I, const DebugLoc &DL, MCRegister Dst) {
  bool Short = RL78::RL78BCDEHLRegClass.contains(Dst);
  BuildMI(*CurMBB, I, DL,
          TII->get(Short ? RL78::MOVW_rp_AX : RL78::MOVW_saddrp_AX), Dst)
      .addReg(RL78::RP0);
}

/// XCH A, Other or XCHW AX, Other. OtherUndef: Other holds no value yet.
void RL78InsertExchangeInstructionsPass::buildExchange(
    MachineBasicBlock::iterator I, const DebugLoc &DL, MCRegister Acc,
    MCRegister Other, bool OtherUndef) {
  unsigned Opcode = Acc == RL78::R1 ? RL78::XCH_A_r : RL78::XCHW_AX_rp;
  BuildMI(*CurMBB, I, DL, TII->get(Opcode))
      .addReg(Acc, RegState::Define)
      .addReg(Other, RegState::Define)
      .addReg(Acc, RegState::Kill)
      .addReg(Other, OtherUndef ? RegState::Undef : RegState::Kill);
}

/// After the contents of Acc and Other have been exchanged around MI, the
/// register operands of MI other than those in Skip read the exchanged
/// registers: rename them (with their halves for register pairs).
static void renameExchanged(MachineInstr &MI, MCRegister Acc, MCRegister Other,
                            ArrayRef<int> Skip, const TargetRegisterInfo &TRI,
                            const TargetInstrInfo &TII) {
  SmallVector<std::pair<MCRegister, MCRegister>, 3> Map = {{Acc, Other}};
  if (Acc == RL78::RP0) {
    Map.push_back({RL78::R1, TRI.getSubReg(Other, RL78::sub_hi)});
    Map.push_back({RL78::R0, TRI.getSubReg(Other, RL78::sub_lo)});
  }
  for (unsigned I = 0, E = MI.getNumExplicitOperands(); I != E; ++I) {
    MachineOperand &MO = MI.getOperand(I);
    if (!MO.isReg() || !MO.getReg() || is_contained(Skip, int(I)))
      continue;
    MCRegister Reg = MO.getReg();
    if (MO.isDef()) {
      if (TRI.regsOverlap(Reg, Acc) || TRI.regsOverlap(Reg, Other))
        reportUnplaceable(MI, TII, "operand");
      continue;
    }
    for (auto [From, To] : Map) {
      if (Reg == From || Reg == To) {
        MO.setReg(Reg == From ? To : From);
        MO.setIsKill(false);
        break;
      }
    }
  }
}

/// Makes the operands DefIdx (a result) and UseIdx (a source that the
/// encoding shares with the result), either of which may be -1, use A. Both
/// name the same register when both are given.
void RL78InsertExchangeInstructionsPass::insert8BitExchange(MachineInstr &MI,
                                                            int DefIdx,
                                                            int UseIdx) {
  int Idx = DefIdx >= 0 ? DefIdx : UseIdx;
  MCRegister R = MI.getOperand(Idx).getReg();
  if (R == RL78::R1)
    return;
  if (DefIdx >= 0 && UseIdx >= 0 && MI.getOperand(UseIdx).getReg() != R)
    reportUnplaceable(MI, *TII, "operands");

  const DebugLoc &DL = MI.getDebugLoc();
  const RegLiveness &L = Liveness.lookup(&MI);
  MachineBasicBlock::iterator After = std::next(MI.getIterator());

  if (!L.ABefore && !L.AAfter) {
    // A holds nothing of value: move the operand through it.
    if (UseIdx >= 0)
      buildLoadA(MI, DL, R);
    if (DefIdx >= 0)
      buildStoreA(After, DL, R);
  } else {
    buildExchange(MI, DL, RL78::R1, R, /*OtherUndef=*/UseIdx < 0);
    buildExchange(After, DL, RL78::R1, R);
    renameExchanged(MI, RL78::R1, R, {DefIdx, UseIdx}, *TRI, *TII);
  }
  if (DefIdx >= 0)
    MI.getOperand(DefIdx).setReg(RL78::R1);
  if (UseIdx >= 0) {
    MI.getOperand(UseIdx).setReg(RL78::R1);
    MI.getOperand(UseIdx).setIsKill(false);
  }
}

/// XCH r1, r2 with neither register A.
void RL78InsertExchangeInstructionsPass::insertXCHExchange(MachineInstr &MI) {
  MCRegister R1 = MI.getOperand(0).getReg();
  MCRegister R2 = MI.getOperand(1).getReg();
  if (R1 == RL78::R1)
    return;
  if (R2 == RL78::R1) {
    // XCH r, A is XCH A, r.
    MI.getOperand(0).setReg(RL78::R1);
    MI.getOperand(1).setReg(R1);
    MI.getOperand(2).setReg(RL78::R1);
    MI.getOperand(3).setReg(R1);
    return;
  }
  if (R1 == R2) {
    MI.eraseFromParent();
    return;
  }
  // Swap r1 and r2 through A, which ends up unchanged.
  buildExchange(MI, MI.getDebugLoc(), RL78::R1, R1);
  buildExchange(std::next(MI.getIterator()), MI.getDebugLoc(), RL78::R1, R1);
  MI.getOperand(0).setReg(RL78::R1);
  MI.getOperand(2).setReg(RL78::R1);
}

/// Makes the operands DefIdx and UseIdx (either may be -1) use AX.
void RL78InsertExchangeInstructionsPass::insert16BitExchange(MachineInstr &MI,
                                                             int DefIdx,
                                                             int UseIdx) {
  int Idx = DefIdx >= 0 ? DefIdx : UseIdx;
  MCRegister R = MI.getOperand(Idx).getReg();
  if (R == RL78::RP0)
    return;
  if (DefIdx >= 0 && UseIdx >= 0 && MI.getOperand(UseIdx).getReg() != R)
    reportUnplaceable(MI, *TII, "operands");

  const DebugLoc &DL = MI.getDebugLoc();
  const RegLiveness &L = Liveness.lookup(&MI);
  MachineBasicBlock::iterator After = std::next(MI.getIterator());

  auto SetOperands = [&]() {
    if (DefIdx >= 0)
      MI.getOperand(DefIdx).setReg(RL78::RP0);
    if (UseIdx >= 0) {
      MI.getOperand(UseIdx).setReg(RL78::RP0);
      MI.getOperand(UseIdx).setIsKill(false);
    }
  };

  if (!L.ABefore && !L.AAfter && !L.XBefore && !L.XAfter) {
    // AX holds nothing of value.
    if (UseIdx >= 0)
      buildLoadAX(MI, DL, R);
    if (DefIdx >= 0)
      buildStoreAX(After, DL, R);
    SetOperands();
    return;
  }

  // Another operand that reads R (a memory operand based on it, say) keeps
  // R in place: AX is then saved on the stack instead.
  bool OtherReadsR = false;
  bool ReadsAX = false;
  for (unsigned I = 0, E = MI.getNumExplicitOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (!MO.isReg() || !MO.isUse() || int(I) == DefIdx || int(I) == UseIdx)
      continue;
    ReadsAX |= TRI->regsOverlap(MO.getReg(), RL78::RP0);
    OtherReadsR |= TRI->regsOverlap(MO.getReg(), R);
  }

  if (isBank0(R) && !MRI->isReserved(R) && !OtherReadsR) {
    buildExchange(MI, DL, RL78::RP0, R, /*OtherUndef=*/UseIdx < 0);
    buildExchange(After, DL, RL78::RP0, R);
    renameExchanged(MI, RL78::RP0, R, {DefIdx, UseIdx}, *TRI, *TII);
    SetOperands();
    return;
  }

  // Save AX on the stack around the instruction.
  if (ReadsAX)
    reportUnplaceable(MI, *TII, "operands");
  BuildMI(*MI.getParent(), MI, DL, TII->get(RL78::PUSH_rp))
      .addReg(RL78::RP0, RegState::Kill);
  if (UseIdx >= 0)
    buildLoadAX(MI, DL, R);
  if (DefIdx >= 0)
    buildStoreAX(After, DL, R);
  BuildMI(*MI.getParent(), After, DL, TII->get(RL78::POP_rp), RL78::RP0);
  // The pushed word moves SP-relative slots two bytes further away.
  for (unsigned I = 0, E = MI.getNumExplicitOperands(); I + 1 < E; ++I) {
    MachineOperand &Base = MI.getOperand(I);
    MachineOperand &Offset = MI.getOperand(I + 1);
    if (Base.isReg() && Base.getReg() == RL78::SPreg && Offset.isImm())
      Offset.setImm(Offset.getImm() + 2);
  }
  SetOperands();
}

/// Makes the pointer operand OpIdx use HL, which is saved on the stack.
void RL78InsertExchangeInstructionsPass::insertHLExchange(MachineInstr &MI,
                                                          unsigned OpIdx) {
  MCRegister R = MI.getOperand(OpIdx).getReg();
  if (R == RL78::RP6)
    return;
  // The instruction cannot read or write HL's own value while HL is
  // borrowed.
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (I != OpIdx && MO.isReg() && MO.getReg() &&
        TRI->regsOverlap(MO.getReg(), RL78::RP6))
      reportUnplaceable(MI, *TII, "pointer");
  }

  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  MachineBasicBlock::iterator After = std::next(MI.getIterator());
  BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(RL78::RP6);
  if (isBank0(R)) {
    BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(R);
    BuildMI(MBB, MI, DL, TII->get(RL78::POP_rp), RL78::RP6);
  } else {
    // Pairs of the other banks cannot be pushed: copy through AX.
    BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(RL78::RP0);
    buildLoadAX(MI, DL, R);
    BuildMI(MBB, MI, DL, TII->get(RL78::MOVW_rp_AX), RL78::RP6)
        .addReg(RL78::RP0);
    BuildMI(MBB, MI, DL, TII->get(RL78::POP_rp), RL78::RP0);
  }
  MI.getOperand(OpIdx).setReg(RL78::RP6);
  MI.getOperand(OpIdx).setIsKill(false);
  // HL only held a copy of the pointer, which the instruction left alone.
  BuildMI(MBB, After, DL, TII->get(RL78::POP_rp), RL78::RP6);
}

/// The high half of a far value: a plain 16-bit copy.
bool RL78InsertExchangeInstructionsPass::rewriteHI16(MachineInstr &MI) {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  MCRegister D = MI.getOperand(0).getReg();
  MCRegister S = MI.getOperand(1).getReg();
  if (D == S) {
  } else if (D == RL78::RP0) {
    buildLoadAX(MI, DL, S);
  } else if (S == RL78::RP0) {
    buildStoreAX(MI, DL, D);
  } else if (isBank0(D) && isBank0(S)) {
    BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(S);
    BuildMI(MBB, MI, DL, TII->get(RL78::POP_rp), D);
  } else {
    TII->copyPhysReg(MBB, MI, DL, D, S, /*KillSrc=*/false);
  }
  MI.eraseFromParent();
  return true;
}

/// ADDW rp, #2/#3 and ADD r, #2 (or their negatives) whose flags are unused
/// become repeated increments or decrements.
bool RL78InsertExchangeInstructionsPass::shortenAddImmediate(MachineInstr &MI) {
  bool Word = MI.getOpcode() == RL78::ADDW_r_imm;
  MCRegister R = MI.getOperand(0).getReg();
  if (MI.getOperand(1).getReg() != R || !MI.getOperand(2).isImm() ||
      Liveness.lookup(&MI).CCAfter)
    return false;
  int64_t K = MI.getOperand(2).getImm();
  if (Word)
    K = SignExtend64<16>(K);
  else
    K = SignExtend64<8>(K);
  unsigned Count = std::abs(K);
  if (Word ? !(Count == 2 || (Count == 3 && R != RL78::RP0))
           : (Count != 2 || R == RL78::R1))
    return false;
  unsigned Opcode = Word ? (K > 0 ? RL78::INCW_rp : RL78::DECW_rp)
                         : (K > 0 ? RL78::INC_r : RL78::DEC_r);
  for (unsigned I = 0; I != Count; ++I)
    BuildMI(*MI.getParent(), MI, MI.getDebugLoc(), TII->get(Opcode), R)
        .addReg(R);
  MI.eraseFromParent();
  return true;
}

/// MOVW AX/BC, #0 and #1 (and #256/#257 when optimising for size).
bool RL78InsertExchangeInstructionsPass::shortenMoveImmediate(
    MachineInstr &MI) {
  MCRegister R = MI.getOperand(0).getReg();
  if ((R != RL78::RP0 && R != RL78::RP2) || !MI.getOperand(1).isImm())
    return false;
  int64_t K = MI.getOperand(1).getImm() & 0xFFFF;
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  if (K == 0 || K == 1) {
    BuildMI(MBB, MI, DL, TII->get(K ? RL78::ONEW_rp : RL78::CLRW_rp), R);
  } else if ((K == 256 || K == 257) && MI.getMF()->getFunction().hasMinSize()) {
    BuildMI(MBB, MI, DL, TII->get(RL78::ONEB_r),
            TRI->getSubReg(R, RL78::sub_hi));
    BuildMI(MBB, MI, DL, TII->get(K == 257 ? RL78::ONEB_r : RL78::CLRB_r),
            TRI->getSubReg(R, RL78::sub_lo));
  } else {
    return false;
  }
  MI.eraseFromParent();
  return true;
}

/// SHLW AX, 1 is ADDW AX, AX when nothing reads the flags.
bool RL78InsertExchangeInstructionsPass::shortenShift(MachineInstr &MI) {
  if (MI.getOperand(0).getReg() != RL78::RP0 ||
      MI.getOperand(1).getReg() != RL78::RP0 || !MI.getOperand(2).isImm() ||
      MI.getOperand(2).getImm() != 1 || Liveness.lookup(&MI).CCAfter)
    return false;
  BuildMI(*MI.getParent(), MI, MI.getDebugLoc(), TII->get(RL78::ADDW_rp_rp),
          RL78::RP0)
      .addReg(RL78::RP0)
      .addReg(RL78::RP0);
  MI.eraseFromParent();
  return true;
}

/// SUBW AX, AX has no encoding, and CMPW AX, AX only one through AX's short
/// address in bank 0 (wrong in a handler that selected another bank). When
/// register allocation gave the subtrahend AX too (both operands hold the
/// same value), the subtrahend is copied to BC, which is saved around the
/// instruction (POP leaves the flags as the instruction set them).
void RL78InsertExchangeInstructionsPass::avoidSelfSubtraction(
    MachineInstr &MI, unsigned MinuendIdx) {
  MachineOperand &Subtrahend = MI.getOperand(MinuendIdx + 1);
  if (MI.getOperand(MinuendIdx).getReg() != RL78::RP0 || !Subtrahend.isReg() ||
      Subtrahend.getReg() != RL78::RP0)
    return;
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(RL78::RP2);
  TII->copyPhysReg(MBB, MI, DL, RL78::RP2, RL78::RP0, /*KillSrc=*/false);
  Subtrahend.setReg(RL78::RP2);
  Subtrahend.setIsKill();
  BuildMI(MBB, std::next(MI.getIterator()), DL, TII->get(RL78::POP_rp),
          RL78::RP2);
}

void RL78InsertExchangeInstructionsPass::processBlock(MachineBasicBlock &MBB) {
  computeLiveness(MBB);
  SmallVector<MachineInstr *, 32> Worklist;
  for (MachineInstr &MI : MBB)
    Worklist.push_back(&MI);
  for (MachineInstr *MIP : Worklist) {
    MachineInstr &MI = *MIP;
    switch (MI.getOpcode()) {
    case RL78::AND_r_r:
    case RL78::OR_r_r:
    case RL78::XOR_r_r: {
      // rd = rs1 op rs2, encoded as "op A, r" or "op r, A" with rd = rs1.
      MCRegister Rd = MI.getOperand(0).getReg();
      if (MI.getOperand(1).getReg() != Rd && MI.getOperand(2).getReg() == Rd) {
        // Commutative: make the first source the result register.
        MachineOperand &S1 = MI.getOperand(1), &S2 = MI.getOperand(2);
        MCRegister Tmp = S1.getReg();
        bool TmpKill = S1.isKill();
        S1.setReg(S2.getReg());
        S1.setIsKill(S2.isKill());
        S2.setReg(Tmp);
        S2.setIsKill(TmpKill);
      }
      if (Rd != RL78::R1 && MI.getOperand(2).getReg() == RL78::R1 &&
          MI.getOperand(1).getReg() == Rd)
        break;
      insert8BitExchange(MI, 0, 1);
      break;
    }
    case RL78::CMP_r_r:
      // "cmp r, A" needs no exchange.
      if (MI.getOperand(1).getReg() != RL78::R1)
        insert8BitExchange(MI, -1, 0);
      break;
    case RL78::LOAD8_r_stack_slot:
    case RL78::MOV_A_PSW:
      insert8BitExchange(MI, 0, -1);
      break;
    case RL78::MOV_PSW_A:
      insert8BitExchange(MI, -1, 0);
      break;
    case RL78::XCH_A_r:
      insertXCHExchange(MI);
      break;
    case RL78::STORE8_stack_slot_r:
      insert8BitExchange(MI, -1, 2);
      break;
    case RL78::LOAD8_r_abs16:
      if (!RL78::RL78Bank0LoRegClass.contains(MI.getOperand(0).getReg()))
        insert8BitExchange(MI, 0, -1);
      break;
    case RL78::SHL_r_i:
      if (!RL78::RL78ABCRegRegClass.contains(MI.getOperand(0).getReg()))
        insert8BitExchange(MI, 0, 1);
      break;
    case RL78::BSWAP_rp:
    case RL78::SARW_rp_i:
    case RL78::SHRW_rp_i:
    case RL78::SUBW_rp_abs16:
    case RL78::SUBW_rp_memri:
      insert16BitExchange(MI, 0, 1);
      break;
    case RL78::SUBW_rp_rp:
      insert16BitExchange(MI, 0, 1);
      avoidSelfSubtraction(MI, 1);
      break;
    case RL78::SUBWC_r_r:
      avoidSelfSubtraction(MI, 1);
      break;
    case RL78::CMPW_rp_rp:
      avoidSelfSubtraction(MI, 0);
      break;
    case RL78::LOAD16_rp_stack_slot:
      insert16BitExchange(MI, 0, -1);
      break;
    case RL78::STORE16_stack_slot_rp:
      insert16BitExchange(MI, -1, 2);
      break;
    case RL78::ROLWC_r_1:
      if (!RL78::RL78AXBCRPRegClass.contains(MI.getOperand(0).getReg()))
        insert16BitExchange(MI, 0, 1);
      break;
    case RL78::SHLW_r_i:
      if (shortenShift(MI))
        break;
      if (!RL78::RL78AXBCRPRegClass.contains(MI.getOperand(0).getReg()))
        insert16BitExchange(MI, 0, 1);
      break;
    case RL78::HI16_rp_rp:
      rewriteHI16(MI);
      break;
    case RL78::ADDW_r_imm:
    case RL78::ADD_r_imm:
      shortenAddImmediate(MI);
      break;
    case RL78::MOVW_rp_imm:
      shortenMoveImmediate(MI);
      break;
    case RL78::CLRB_r: {
      // X = COPY A; CLRB A is a right shift of AX by 8.
      if (MI.getOperand(0).getReg() != RL78::R1 || &MI == &MBB.front() ||
          Liveness.lookup(&MI).CCAfter)
        break;
      MachineInstr &Prev = *std::prev(MI.getIterator());
      if (!Prev.isCopy() || Prev.getOperand(0).getReg() != RL78::R0 ||
          Prev.getOperand(1).getReg() != RL78::R1)
        break;
      BuildMI(MBB, MI, MI.getDebugLoc(), TII->get(RL78::SHRW_rp_i), RL78::RP0)
          .addReg(RL78::RP0)
          .addImm(8);
      Prev.eraseFromParent();
      MI.eraseFromParent();
      break;
    }
    default:
      break;
    }
  }
  Liveness.clear();
}

void RL78InsertExchangeInstructionsPass::moveHLPointers(
    MachineBasicBlock &MBB) {
  for (MachineInstr &MI : llvm::make_early_inc_range(MBB)) {
    switch (MI.getOpcode()) {
    case RL78::ADDC_r_memri:
    case RL78::ADDW_rp_memri:
    case RL78::ADD_r_memri:
    case RL78::ADD_r_memrr:
    case RL78::AND_r_memri:
    case RL78::AND_r_memrr:
    case RL78::CMPW_rp_esmemHLi:
    case RL78::OR_r_memri:
    case RL78::OR_r_memrr:
    case RL78::SUBC_r_memri:
    case RL78::SUBW_rp_memri:
    case RL78::SUB_r_memri:
    case RL78::SUB_r_memrr:
    case RL78::XOR_r_memri:
    case RL78::XOR_r_memrr:
      insertHLExchange(MI, 2);
      break;
    case RL78::LOAD16_rp_rpi:
    case RL78::LOAD8_r_ri:
      if (MI.getOperand(1).getReg() == RL78::RP2)
        break;
      [[fallthrough]];
    case RL78::CMPW_rp_memri:
    case RL78::CMP_r_memri:
    case RL78::CMP_r_memrr:
    case RL78::LOAD8_r_memrr:
      insertHLExchange(MI, 1);
      break;
    case RL78::STORE16_rpi_rp:
    case RL78::STORE8_ri_imm:
    case RL78::STORE8_ri_r:
      if (MI.getOperand(0).getReg() == RL78::RP2)
        break;
      [[fallthrough]];
    case RL78::DECW_memri:
    case RL78::DEC_memri:
    case RL78::INCW_memri:
    case RL78::INC_memri:
    case RL78::STORE8_memrr_r:
      insertHLExchange(MI, 0);
      break;
    default:
      break;
    }
  }
}

void RL78InsertExchangeInstructionsPass::removeCancellingPairs(
    MachineBasicBlock &MBB, bool OnlySaddrPairs) {
  for (auto I = MBB.begin(); I != MBB.end();) {
    auto N = std::next(I);
    if (N == MBB.end())
      break;
    unsigned IOp = I->getOpcode(), NOp = N->getOpcode();
    bool Erase = false;
    if (!OnlySaddrPairs && IOp == NOp &&
        (IOp == RL78::XCH_A_r || IOp == RL78::XCHW_AX_rp)) {
      // The second exchange undoes the first.
      Erase = I->getOperand(0).getReg() == N->getOperand(0).getReg() &&
              I->getOperand(1).getReg() == N->getOperand(1).getReg();
    } else if (!OnlySaddrPairs &&
               (IOp == RL78::XCH_A_r || IOp == RL78::XCHW_AX_rp) &&
               N->isCopy()) {
      // Exchanging and copying back leaves the accumulator as it was and
      // the other register dead.
      MCRegister Acc = IOp == RL78::XCH_A_r ? RL78::R1 : RL78::RP0;
      MCRegister R = I->getOperand(1).getReg();
      Erase = N->getOperand(0).getReg() == Acc &&
              N->getOperand(1).getReg() == R && isDeadAfter(*N, R);
    } else if (IOp == RL78::MOVW_saddrp_AX && NOp == RL78::MOVW_AX_saddrp) {
      // A store of AX to a pair that is read straight back and then dead.
      MCRegister R = I->getOperand(0).getReg();
      Erase = N->getOperand(1).getReg() == R && isDeadAfter(*N, R);
    } else if (!OnlySaddrPairs && IOp == RL78::POP_rp && NOp == RL78::PUSH_rp) {
      // Popping a word and pushing it back only loads the register.
      MCRegister R = I->getOperand(0).getReg();
      Erase = N->getOperand(0).getReg() == R && isDeadAfter(*N, R);
    }
    if (!Erase) {
      ++I;
      continue;
    }
    auto Next = std::next(N);
    N->eraseFromParent();
    I->eraseFromParent();
    I = Next;
  }
}

bool RL78InsertExchangeInstructionsPass::runOnMachineFunction(
    MachineFunction &MF) {
  const RL78Subtarget &STI = MF.getSubtarget<RL78Subtarget>();
  TII = STI.getInstrInfo();
  TRI = STI.getRegisterInfo();
  MRI = &MF.getRegInfo();

  for (MachineBasicBlock &MBB : MF) {
    CurMBB = &MBB;
    processBlock(MBB);
  }
  for (MachineBasicBlock &MBB : MF) {
    CurMBB = &MBB;
    moveHLPointers(MBB);
  }
  for (MachineBasicBlock &MBB : MF)
    removeCancellingPairs(MBB, /*OnlySaddrPairs=*/false);
  for (MachineBasicBlock &MBB : MF)
    removeCancellingPairs(MBB, /*OnlySaddrPairs=*/true);
  for (MachineBasicBlock &MBB : MF)
    TII->markUndefinedReads(MBB, MBB.begin(), MBB.end());
  return true;
}

FunctionPass *llvm::createRL78InsertExchangeInstructionsPass() {
  return new RL78InsertExchangeInstructionsPass();
}
