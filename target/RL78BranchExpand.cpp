//===-- RL78BranchExpand.cpp - Expand branch pseudos ----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file replaces the size-less branch pseudo instructions (BR, BRCC, BTBF
// and BTBF_mem) by real RL78 branches. The short forms with an 8-bit
// displacement are used when a conservative estimate of the distance to the
// target allows it, long forms otherwise; a conditional branch over a single
// instruction becomes a conditional skip. The estimate starts with every
// branch short and lengthens the ones that do not reach until all do, so
// that a branch is long only because of the branches that have to be.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78InstrInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/Target/TargetMachine.h"
#include <map>

using namespace llvm;

#define DEBUG_TYPE "rl78-branch-expand"
#define PASS_NAME "RL78 branch expand"

namespace {
class RL78BranchExpandPass : public MachineFunctionPass {
public:
  static char ID;

  RL78BranchExpandPass() : MachineFunctionPass(ID) {
    initializeRL78BranchExpandPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  /// Byte size of each block by block number, with the branch pseudos in
  /// LongBranches counted at their longest expansion and the others at
  /// their short form.
  std::map<unsigned, unsigned> BlockSizes;
  /// The branch pseudos that the short form does not reach.
  SmallPtrSet<const MachineInstr *, 16> LongBranches;

  unsigned getSizeEstimate(const MachineInstr &MI,
                           const TargetInstrInfo &TII) const;
  void computeBlockSizes(const MachineFunction &MF,
                         const TargetInstrInfo &TII);
  bool becomesSkip(const MachineInstr &MI, const MachineBasicBlock &MBB) const;
  bool reaches(const MachineInstr &MI, const MachineBasicBlock &MBB,
               unsigned &Distance);
  bool processBranch(MachineInstr &MI, MachineBasicBlock &MBB,
                     const TargetInstrInfo &TII);
};
} // namespace

char RL78BranchExpandPass::ID = 0;

INITIALIZE_PASS(RL78BranchExpandPass, DEBUG_TYPE, PASS_NAME, false, false)

/// The longest RL78 instruction (an ES-prefixed store of an immediate to an
/// absolute address).
static constexpr unsigned MaxRL78InstLength = 5;

/// Farthest forward and backward reach of an 8-bit displacement, measured
/// as below; the backward limit keeps a margin below the architectural 128.
static constexpr unsigned MaxShortForward = 126;
static constexpr unsigned MaxShortBackward = 123;

static unsigned getOppositeCondition(unsigned CC) {
  // c/nc, z/nz and h/nh are numbered in pairs.
  return CC ^ 1;
}

unsigned
RL78BranchExpandPass::getSizeEstimate(const MachineInstr &MI,
                                      const TargetInstrInfo &TII) const {
  auto Size = [&](unsigned Opcode) { return TII.get(Opcode).getSize(); };
  unsigned LongBranch = Size(RL78::BR_addr20);
  bool Long = LongBranches.count(&MI);
  switch (MI.getOpcode()) {
  case RL78::BR:
    return Long ? LongBranch : Size(RL78::BR_rel8);
  case RL78::BRCC:
    return Long ? Size(RL78::SK_cc) + LongBranch : Size(RL78::B_cc);
  case RL78::BTBF:
    return Long ? Size(RL78::MOV1_cy_r) + Size(RL78::MOV1_psw_cy) +
                      Size(RL78::SK_cc) + LongBranch
                : Size(RL78::BTBF_r);
  case RL78::BTBF_mem:
    return Long ? Size(RL78::MOV1_cy_memr) + Size(RL78::MOV1_psw_cy) +
                      Size(RL78::SK_cc) + LongBranch
                : Size(RL78::BTBF_memr);
  case TargetOpcode::INLINEASM:
  case TargetOpcode::INLINEASM_BR: {
    // The generic estimate counts every statement at the assembly info's
    // longest instruction, which may be shorter than ours.
    const MachineFunction &MF = *MI.getMF();
    const MCAsmInfo &MAI = *MF.getTarget().getMCAsmInfo();
    unsigned Len =
        TII.getInlineAsmLength(MI.getOperand(0).getSymbolName(), MAI);
    unsigned MaxLen = std::max(MAI.getMaxInstLength(), 1u);
    return (Len * std::max(MaxLen, MaxRL78InstLength) + MaxLen - 1) / MaxLen;
  }
  default:
    return TII.getInstSizeInBytes(MI);
  }
}

/// The number of machine instructions that the instructions of \p MBB become
/// in the output, counting only up to 2. Instructions that may become more
/// than one (unexpanded branches, multi-instruction templates, inline
/// assembly, pseudos) count 2; instructions that emit nothing count 0.
static unsigned countEmittedInstructions(const MachineBasicBlock &MBB) {
  unsigned Count = 0;
  for (const MachineInstr &MI : MBB.instrs()) {
    switch (MI.getOpcode()) {
    case RL78::ADJCALLSTACKDOWN:
    case RL78::ADJCALLSTACKUP:
      break;
    case RL78::UDIVREM16_r_r:
    case RL78::UDIVREM32_r_r:
      Count += 2;
      break;
    case RL78::BSWAP32_rp:
      Count += 3;
      break;
    default:
      if (MI.isMetaInstruction())
        break;
      if (MI.isPseudo() || MI.isInlineAsm())
        Count += 2;
      else
        ++Count;
      break;
    }
    if (Count > 1)
      break;
  }
  return Count;
}

static bool isBranchPseudo(const MachineInstr &MI) {
  unsigned Opcode = MI.getOpcode();
  return Opcode == RL78::BR || Opcode == RL78::BRCC || Opcode == RL78::BTBF ||
         Opcode == RL78::BTBF_mem;
}

/// Whether MI, a conditional branch over a block of one instruction, skips
/// that instruction instead.
bool RL78BranchExpandPass::becomesSkip(const MachineInstr &MI,
                                       const MachineBasicBlock &MBB) const {
  const MachineFunction &MF = *MBB.getParent();
  MachineFunction::const_iterator Next = std::next(MBB.getIterator());
  if (MI.getOpcode() != RL78::BRCC || &MI != &*MBB.getLastNonDebugInstr() ||
      Next == MF.end() || Next->empty())
    return false;
  MachineFunction::const_iterator AfterNext = std::next(Next);
  return AfterNext != MF.end() && &*AfterNext == MI.getOperand(0).getMBB() &&
         countEmittedInstructions(*Next) == 1;
}

/// Whether the short form of branch MI reaches its target; Distance is the
/// distance from the end of the branch to the target (forward), or from the
/// target to the end of the block (backward), estimated from above.
bool RL78BranchExpandPass::reaches(const MachineInstr &MI,
                                   const MachineBasicBlock &MBB,
                                   unsigned &Distance) {
  const MachineFunction &MF = *MBB.getParent();
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const MachineBasicBlock *Target = MI.getOperand(0).getMBB();
  MachineFunction::const_iterator Next = std::next(MBB.getIterator());
  Distance = 0;
  bool Forward = false;
  for (MachineFunction::const_iterator I = Next, E = MF.end(); I != E; ++I)
    if (&*I == Target) {
      Forward = true;
      break;
    }
  if (Forward) {
    // Everything after the branch in its own block lies between it and the
    // target as well.
    for (const MachineInstr &After :
         make_range(std::next(MI.getIterator()), MBB.instr_end()))
      Distance += getSizeEstimate(After, TII);
    for (MachineFunction::const_iterator I = Next; &*I != Target; ++I)
      Distance += BlockSizes[I->getNumber()];
    return Distance <= MaxShortForward;
  }
  for (MachineFunction::const_iterator I = Target->getIterator();; ++I) {
    Distance += BlockSizes[I->getNumber()];
    if (&*I == &MBB)
      break;
  }
  return Distance <= MaxShortBackward;
}

bool RL78BranchExpandPass::processBranch(MachineInstr &MI,
                                         MachineBasicBlock &MBB,
                                         const TargetInstrInfo &TII) {
  unsigned Opcode = MI.getOpcode();
  if (!isBranchPseudo(MI))
    return false;

  MachineBasicBlock *Target = MI.getOperand(0).getMBB();
  const DebugLoc &DL = MI.getDebugLoc();
  MachineBasicBlock::iterator InsertPt = MI.getIterator();

  if (becomesSkip(MI, MBB)) {
    BuildMI(MBB, InsertPt, DL, TII.get(RL78::SK_cc))
        .addMBB(Target)
        .addImm(MI.getOperand(1).getImm());
    MI.eraseFromParent();
    return true;
  }

  unsigned Distance;
  reaches(MI, MBB, Distance);
  bool Short = !LongBranches.count(&MI);

  auto BuildLongBranch = [&]() {
    unsigned BrOpcode =
        Distance <= uint64_t(INT16_MAX) ? RL78::BR_rel16 : RL78::BR_addr20;
    BuildMI(MBB, InsertPt, DL, TII.get(BrOpcode)).addMBB(Target);
  };

  switch (Opcode) {
  case RL78::BR:
    if (Short)
      BuildMI(MBB, InsertPt, DL, TII.get(RL78::BR_rel8)).addMBB(Target);
    else
      BuildLongBranch();
    break;
  case RL78::BRCC: {
    int64_t CC = MI.getOperand(1).getImm();
    if (Short) {
      BuildMI(MBB, InsertPt, DL, TII.get(RL78::B_cc)).addMBB(Target).addImm(CC);
      break;
    }
    BuildMI(MBB, InsertPt, DL, TII.get(RL78::SK_cc))
        .addMBB(Target)
        .addImm(getOppositeCondition(CC));
    BuildLongBranch();
    break;
  }
  case RL78::BTBF:
  case RL78::BTBF_mem: {
    bool IsMem = Opcode == RL78::BTBF_mem;
    const MachineOperand &Reg = MI.getOperand(2);
    int64_t Bit = MI.getOperand(3).getImm();
    int64_t CC = MI.getOperand(1).getImm();
    if (Short) {
      BuildMI(MBB, InsertPt, DL,
              TII.get(IsMem ? RL78::BTBF_memr : RL78::BTBF_r))
          .addMBB(Target)
          .addImm(CC)
          .add(Reg)
          .addImm(Bit);
      break;
    }
    // Copy the bit through CY into the zero flag and skip the long branch
    // on the opposite condition.
    BuildMI(MBB, InsertPt, DL,
            TII.get(IsMem ? RL78::MOV1_cy_memr : RL78::MOV1_cy_r))
        .add(Reg)
        .addImm(Bit);
    BuildMI(MBB, InsertPt, DL, TII.get(RL78::MOV1_psw_cy), RL78::PSW).addImm(6);
    BuildMI(MBB, InsertPt, DL, TII.get(RL78::SK_cc))
        .addMBB(Target)
        .addImm(getOppositeCondition(CC == RL78CC::Z ? RL78CC::Z : RL78CC::NZ));
    BuildLongBranch();
    break;
  }
  }
  MI.eraseFromParent();
  return true;
}

void RL78BranchExpandPass::computeBlockSizes(const MachineFunction &MF,
                                             const TargetInstrInfo &TII) {
  for (const MachineBasicBlock &MBB : MF) {
    unsigned Size = 0;
    for (const MachineInstr &MI : MBB.instrs())
      Size += getSizeEstimate(MI, TII);
    // Padding in front of an aligned block.
    Size += MBB.getAlignment().value() - 1;
    BlockSizes[MBB.getNumber()] = Size;
  }
}

/// The branch pseudos of MBB that are expanded: its last instruction, and
/// a conditional branch followed by an unconditional one.
static SmallVector<MachineInstr *, 2> getBranches(MachineBasicBlock &MBB) {
  SmallVector<MachineInstr *, 2> Branches;
  MachineBasicBlock::iterator Last = MBB.getLastNonDebugInstr();
  if (Last == MBB.end())
    return Branches;
  if (isBranchPseudo(*Last))
    Branches.push_back(&*Last);
  if (Last == MBB.begin() || !Last->isBranch())
    return Branches;
  MachineBasicBlock::iterator Prev = prev_nodbg(Last, MBB.begin());
  if (Prev != Last && isBranchPseudo(*Prev))
    Branches.push_back(&*Prev);
  return Branches;
}

bool RL78BranchExpandPass::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();

  // Lengthen the branches that do not reach until every short one does:
  // each round only adds to the long ones, so the distances only grow.
  LongBranches.clear();
  bool Lengthened;
  do {
    computeBlockSizes(MF, TII);
    Lengthened = false;
    for (MachineBasicBlock &MBB : MF)
      for (MachineInstr *MI : getBranches(MBB)) {
        unsigned Distance;
        if (LongBranches.count(MI) || becomesSkip(*MI, MBB) ||
            reaches(*MI, MBB, Distance))
          continue;
        LongBranches.insert(MI);
        Lengthened = true;
      }
  } while (Lengthened);

  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr *MI : getBranches(MBB))
      Changed |= processBranch(*MI, MBB, TII);

  BlockSizes.clear();
  LongBranches.clear();
  return Changed;
}

FunctionPass *llvm::createRL78BranchExpandPass() {
  return new RL78BranchExpandPass();
}
