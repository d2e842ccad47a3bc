//===-- RL78InstructionSpecialization.cpp - Use short forms ---------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The other passes work with general instruction forms: an 8-bit operation
// on any register, a load through any register pair plus an offset, a branch
// on any condition. This pass, the last before emission, replaces every
// instruction for which a shorter or dedicated form applies (A, AX or a
// bank 0 register; DE or HL as the pointer; a particular condition), so that
// the encoder and the printer only see the specific forms.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78RegisterInfo.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include <algorithm>
#include <optional>
#include <vector>

using namespace llvm;

#define DEBUG_TYPE "rl78-specialize"
#define PASS_NAME "RL78 instruction specialization"

namespace {

/// One candidate replacement of a general opcode.
struct Specialization {
  unsigned General;
  unsigned Specialized;
  /// Added to the number of results to find the first tested operand
  /// (register-limit rule).
  int8_t OperandShift;
  /// The offset after the pointer must be 0 (pointer rule).
  bool ZeroOffset;
  /// The condition operand's value (condition rule).
  unsigned Imm;
  ArrayRef<MCPhysReg> FirstSet;
  ArrayRef<MCPhysReg> SecondSet;
};

const MCPhysReg Bank0Regs[] = {RL78::R0, RL78::R1, RL78::R2, RL78::R3,
                               RL78::R4, RL78::R5, RL78::R6, RL78::R7};
const MCPhysReg Bank0ExceptARegs[] = {RL78::R0, RL78::R2, RL78::R3, RL78::R4,
                                      RL78::R5, RL78::R6, RL78::R7};
const MCPhysReg Bank0RPRegs[] = {RL78::RP0, RL78::RP2, RL78::RP4, RL78::RP6};
const MCPhysReg XACB[] = {RL78::R0, RL78::R1, RL78::R2, RL78::R3};
const MCPhysReg BCDEHL[] = {RL78::RP2, RL78::RP4, RL78::RP6};
const MCPhysReg ARegs[] = {RL78::R1};
const MCPhysReg XRegs[] = {RL78::R0};
const MCPhysReg AXRegs[] = {RL78::RP0};
const MCPhysReg DERegs[] = {RL78::RP4};
const MCPhysReg HLRegs[] = {RL78::RP6};
const ArrayRef<MCPhysReg> NoRegs;

// Pointer rule: the pointer register is in the first set (loads and stores:
// the pointer is the first source) or the second (the pointer follows another
// source); the operand after it is the offset.
#define POINTER(G, S, Zero, First, Second)                                     \
  { RL78::G, RL78::S, 0, Zero, 0, First, Second }

const Specialization PointerSpecializations[] = {
    POINTER(ADD_r_memri, ADD_r_memHL, true, NoRegs, HLRegs),
    POINTER(ADDC_r_memri, ADDC_r_memHL, true, NoRegs, HLRegs),
    POINTER(SUB_r_memri, SUB_r_memHL, true, NoRegs, HLRegs),
    POINTER(SUBC_r_memri, SUBC_r_memHL, true, NoRegs, HLRegs),
    POINTER(AND_r_memri, AND_r_memHL, true, NoRegs, HLRegs),
    POINTER(OR_r_memri, OR_r_memHL, true, NoRegs, HLRegs),
    POINTER(XOR_r_memri, XOR_r_memHL, true, NoRegs, HLRegs),
    POINTER(CMP_r_memri, CMP_r_memHL, true, NoRegs, HLRegs),
    POINTER(LOAD16_rp_rpi, LOAD16_rp_memDE, true, DERegs, NoRegs),
    POINTER(LOAD16_rp_rpi, LOAD16_rp_memHL, true, HLRegs, NoRegs),
    POINTER(LOAD16_rp_rpi, LOAD16_rp_memDEi, false, DERegs, NoRegs),
    POINTER(LOAD16_rp_rpi, LOAD16_rp_memHLi, false, HLRegs, NoRegs),
    POINTER(LOAD8_r_ri, LOAD8_r_memDE, true, DERegs, NoRegs),
    POINTER(LOAD8_r_ri, LOAD8_r_memHL, true, HLRegs, NoRegs),
    POINTER(LOAD8_r_ri, LOAD8_r_memDEi, false, DERegs, NoRegs),
    POINTER(LOAD8_r_ri, LOAD8_r_memHLi, false, HLRegs, NoRegs),
    POINTER(STORE16_rpi_rp, STORE16_memDE_rp, true, DERegs, NoRegs),
    POINTER(STORE16_rpi_rp, STORE16_memHL_rp, true, HLRegs, NoRegs),
    POINTER(STORE16_rpi_rp, STORE16_memDEi_rp, false, DERegs, NoRegs),
    POINTER(STORE16_rpi_rp, STORE16_memHLi_rp, false, HLRegs, NoRegs),
    POINTER(STORE8_ri_imm, STORE8_memDEi_imm, false, DERegs, NoRegs),
    POINTER(STORE8_ri_imm, STORE8_memHLi_imm, false, HLRegs, NoRegs),
    POINTER(STORE8_ri_r, STORE8_memDE_r, true, DERegs, NoRegs),
    POINTER(STORE8_ri_r, STORE8_memHL_r, true, HLRegs, NoRegs),
    POINTER(STORE8_ri_r, STORE8_memDEi_r, false, DERegs, NoRegs),
    POINTER(STORE8_ri_r, STORE8_memHLi_r, false, HLRegs, NoRegs),
    POINTER(LOAD16_rp_stack_slot, LOAD16_rp_memHL, true, HLRegs, NoRegs),
    POINTER(LOAD16_rp_stack_slot, LOAD16_rp_memHLi, false, HLRegs, NoRegs),
    POINTER(LOAD8_r_stack_slot, LOAD8_r_memHL, true, HLRegs, NoRegs),
    POINTER(LOAD8_r_stack_slot, LOAD8_r_memHLi, false, HLRegs, NoRegs),
    POINTER(STORE16_stack_slot_rp, STORE16_memHL_rp, true, HLRegs, NoRegs),
    POINTER(STORE16_stack_slot_rp, STORE16_memHLi_rp, false, HLRegs, NoRegs),
    POINTER(STORE8_stack_slot_r, STORE8_memHL_r, true, HLRegs, NoRegs),
    POINTER(STORE8_stack_slot_r, STORE8_memHLi_r, false, HLRegs, NoRegs),
    POINTER(STORE8_stack_slot_imm, STORE8_memHLi_imm, false, HLRegs, NoRegs),
    // ES:[rp+offset]: the ES operand comes first, then the base (the second
    // set places the pointer after it) and the offset.
    POINTER(LOAD16_rp_esrpi, LOAD16_rp_esmemDE, true, NoRegs, DERegs),
    POINTER(LOAD16_rp_esrpi, LOAD16_rp_esmemHL, true, NoRegs, HLRegs),
    POINTER(LOAD16_rp_esrpi, LOAD16_rp_esmemDEi, false, NoRegs, DERegs),
    POINTER(LOAD16_rp_esrpi, LOAD16_rp_esmemHLi, false, NoRegs, HLRegs),
    POINTER(STORE16_esrpi_rp, STORE16_esmemDE_rp, true, NoRegs, DERegs),
    POINTER(STORE16_esrpi_rp, STORE16_esmemHL_rp, true, NoRegs, HLRegs),
    POINTER(STORE16_esrpi_rp, STORE16_esmemDEi_rp, false, NoRegs, DERegs),
    POINTER(STORE16_esrpi_rp, STORE16_esmemHLi_rp, false, NoRegs, HLRegs),
};
#undef POINTER

// Register-limit rule: operand (results + shift) must be in the first set,
// the operand after it in the second; an empty set imposes nothing.
#define LIMITED(G, S, Shift, First, Second)                                    \
  { RL78::G, RL78::S, Shift, false, 0, First, Second }

const Specialization LimitedRegSpecializations[] = {
    LIMITED(ADD_r_imm, ADD_A_imm, 0, ARegs, NoRegs),
    LIMITED(ADDC_r_imm, ADDC_A_imm, 0, ARegs, NoRegs),
    LIMITED(SUB_r_imm, SUB_A_imm, 0, ARegs, NoRegs),
    LIMITED(SUBC_r_imm, SUBC_A_imm, 0, ARegs, NoRegs),
    LIMITED(AND_r_imm, AND_A_imm, 0, ARegs, NoRegs),
    LIMITED(OR_r_imm, OR_A_imm, 0, ARegs, NoRegs),
    LIMITED(XOR_r_imm, XOR_A_imm, 0, ARegs, NoRegs),
    LIMITED(CMP_r_imm, CMP_A_imm, 0, ARegs, NoRegs),
    LIMITED(XCH_A_r, XCH_A_X, 0, ARegs, XRegs),
    LIMITED(XCH_A_r, XCH_A_rr, 0, ARegs, Bank0ExceptARegs),
    LIMITED(AND1_cy_r, AND1_cy_A, 0, ARegs, NoRegs),
    LIMITED(OR1_cy_r, OR1_cy_A, 0, ARegs, NoRegs),
    LIMITED(XOR1_cy_r, XOR1_cy_A, 0, ARegs, NoRegs),
    LIMITED(MOV1_cy_r, MOV1_cy_A, 0, ARegs, NoRegs),
    LIMITED(MOV1_r_cy, MOV1_A_cy, 0, ARegs, NoRegs),
    LIMITED(SET1_r, SET1_A, 0, ARegs, NoRegs),
    LIMITED(CLR1_r, CLR1_A, 0, ARegs, NoRegs),
    LIMITED(BTBF_r, BTBF_A, 2, ARegs, NoRegs),
    LIMITED(BTCLR_r, BTCLR_A, 2, ARegs, NoRegs),
    LIMITED(CLRB_r, CLRB_rr, -1, XACB, NoRegs),
    LIMITED(ONEB_r, ONEB_rr, -1, XACB, NoRegs),
    LIMITED(CMP0_r, CMP0_rr, 0, XACB, NoRegs),
    LIMITED(INC_r, INC_rr, 0, Bank0Regs, NoRegs),
    LIMITED(DEC_r, DEC_rr, 0, Bank0Regs, NoRegs),
    LIMITED(INCW_rp, INCW_rrp, 0, Bank0RPRegs, NoRegs),
    LIMITED(DECW_rp, DECW_rrp, 0, Bank0RPRegs, NoRegs),
    LIMITED(ADDW_rp_rp, ADDW_rp_rrp, 0, AXRegs, Bank0RPRegs),
    LIMITED(ADDWC_r_r, ADDWC_r_rr, 0, AXRegs, Bank0RPRegs),
    LIMITED(SUBW_rp_rp, SUBW_rp_rrp, 0, AXRegs, Bank0RPRegs),
    LIMITED(SUBWC_r_r, SUBWC_r_rr, 0, AXRegs, Bank0RPRegs),
    LIMITED(CMPW_rp_rp, CMPW_rp_rrp, 0, AXRegs, BCDEHL),
    LIMITED(MOV_r_imm, MOV_rr_imm, -1, Bank0Regs, NoRegs),
    LIMITED(MOVW_rp_imm, MOVW_rrp_imm, -1, Bank0RPRegs, NoRegs),
    LIMITED(MOVW_rp_sp, MOVW_AX_sp, -1, AXRegs, NoRegs),
    LIMITED(MOVW_AX_saddrp, MOVW_AX_rp, -1, AXRegs, BCDEHL),
};
#undef LIMITED

// Condition rule: B_cc on one condition.
#define CONDITION(S, CC)                                                       \
  { RL78::B_cc, RL78::S, 0, false, RL78CC::CC, NoRegs, NoRegs }

const Specialization ConditionSpecializations[] = {
    CONDITION(B_BNH, NH), CONDITION(B_BC, C),   CONDITION(B_BNC, NC),
    CONDITION(B_BZ, Z),   CONDITION(B_BNZ, NZ),
};
#undef CONDITION

using Predicate = bool (*)(const MachineInstr &, const Specialization &);

static bool isInSet(const MachineOperand &MO, ArrayRef<MCPhysReg> Set) {
  return MO.isReg() && is_contained(Set, MO.getReg());
}

/// Pointer rule.
static bool isAMemDEHLOp(const MachineInstr &MI, const Specialization &S) {
  unsigned D = MI.getDesc().getNumDefs();
  unsigned PtrIdx = !S.FirstSet.empty() && S.SecondSet.empty() ? D : D + 1;
  if (PtrIdx + 1 >= MI.getNumOperands())
    return false;
  const MachineOperand &Ptr = MI.getOperand(PtrIdx);
  const MachineOperand &Offset = MI.getOperand(PtrIdx + 1);
  if (!isInSet(Ptr, S.FirstSet) && !isInSet(Ptr, S.SecondSet))
    return false;
  return Offset.isImm() && (!S.ZeroOffset || Offset.getImm() == 0);
}

/// Register-limit rule.
static bool isLimitedOp(const MachineInstr &MI, const Specialization &S) {
  int I = int(MI.getDesc().getNumDefs()) + S.OperandShift;
  if (I < 0)
    return false;
  if (!S.FirstSet.empty() && (unsigned(I) >= MI.getNumOperands() ||
                              !isInSet(MI.getOperand(I), S.FirstSet)))
    return false;
  if (!S.SecondSet.empty() && (unsigned(I) + 1 >= MI.getNumOperands() ||
                               !isInSet(MI.getOperand(I + 1), S.SecondSet)))
    return false;
  return true;
}

/// Condition rule.
static bool isMatchingEnumImmOp(const MachineInstr &MI,
                                const Specialization &S) {
  return MI.getNumOperands() > 1 && MI.getOperand(1).isImm() &&
         MI.getOperand(1).getImm() == S.Imm;
}

class RL78InstructionSpecializationPass : public MachineFunctionPass {
public:
  static char ID;

  RL78InstructionSpecializationPass() : MachineFunctionPass(ID) {
    initializeRL78InstructionSpecializationPassPass(
        *PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool iterateMatches(MachineInstr &MI, MachineBasicBlock &MBB,
                      const TargetInstrInfo &TII,
                      ArrayRef<Specialization> Table, Predicate Matches);
};
} // namespace

char RL78InstructionSpecializationPass::ID = 0;

INITIALIZE_PASS(RL78InstructionSpecializationPass, DEBUG_TYPE, PASS_NAME, false,
                false)

bool RL78InstructionSpecializationPass::iterateMatches(
    MachineInstr &MI, MachineBasicBlock &MBB, const TargetInstrInfo &TII,
    ArrayRef<Specialization> Table, Predicate Matches) {
  for (const Specialization &S : Table) {
    if (S.General != MI.getOpcode() || !Matches(MI, S))
      continue;
    // The same operands, explicit and implicit, in the same order.
    MachineFunction &MF = *MBB.getParent();
    MachineInstr *New = MF.CreateMachineInstr(
        TII.get(S.Specialized), MI.getDebugLoc(), /*NoImplicit=*/true);
    for (const MachineOperand &MO : MI.operands())
      New->addOperand(MF, MO);
    // Forms flagged as having side effects instead of loading or storing
    // stay ordered by those and carry no memory operands.
    if (New->mayLoadOrStore())
      New->setMemRefs(MF, MI.memoperands());
    New->setFlags(MI.getFlags());
    MBB.insert(MI.getIterator(), New);
    return true;
  }
  return false;
}

/// The register that MI copies into A or AX and the one it copies from A or
/// AX, for the one-byte moves between the accumulator and another register.
static bool getAccumulatorCopy(const MachineInstr &MI, Register &Dst,
                               Register &Src) {
  switch (MI.getOpcode()) {
  case RL78::MOV_A_r:
  case RL78::MOV_r_A:
  case RL78::MOVW_AX_rp:
  case RL78::MOVW_rp_AX:
    Dst = MI.getOperand(0).getReg();
    Src = MI.getOperand(1).getReg();
    return true;
  default:
    return false;
  }
}

/// Removes the second of two moves where it copies straight back what the
/// first copied (MOV r,A; MOV A,r): both registers hold the value already,
/// and moves leave the flags alone.
static bool removeCopiesBack(MachineBasicBlock &MBB) {
  bool Changed = false;
  MachineInstr *Prev = nullptr;
  for (MachineInstr &MI : llvm::make_early_inc_range(MBB)) {
    if (MI.isDebugInstr())
      continue;
    Register PD, PS, D, S;
    if (Prev && getAccumulatorCopy(*Prev, PD, PS) &&
        getAccumulatorCopy(MI, D, S) && D == PS && S == PD &&
        MI.getNumOperands() == 2) {
      // The source of the first copy stays live.
      for (MachineOperand &MO : Prev->uses())
        if (MO.isReg())
          MO.setIsKill(false);
      MI.eraseFromParent();
      Changed = true;
      continue;
    }
    Prev = &MI;
  }
  return Changed;
}

/// The register other than A that MI exchanges with A (0 if MI is no such
/// exchange).
static Register getExchangedRegister(const MachineInstr &MI) {
  switch (MI.getOpcode()) {
  case RL78::XCH_A_X:
  case RL78::XCH_A_rr:
  case RL78::XCH_A_r:
    return MI.getOperand(1).getReg();
  default:
    return Register();
  }
}

static bool isSkip(const MachineInstr &MI) {
  return MI.getOpcode() == RL78::SK_cc || MI.getOpcode() == RL78::SK_cc_nodst;
}

/// Whether A is overwritten from I on in MBB before anything reads it, with
/// no skip, call or inline assembly on the way: true or false when that is
/// decided in MBB, std::nullopt when MBB ends first.
static std::optional<bool> isAOverwritten(MachineBasicBlock::const_iterator I,
                                          const MachineBasicBlock &MBB,
                                          const TargetRegisterInfo &TRI) {
  for (; I != MBB.end(); ++I) {
    // A KILL only ends the live range of a register.
    if (I->isDebugInstr() || I->isKill())
      continue;
    if (isSkip(*I) || I->isCall() || I->isInlineAsm() || I->isTerminator() ||
        I->readsRegister(RL78::R1, &TRI))
      return false;
    if (I->definesRegister(RL78::R1, &TRI))
      return true;
  }
  return std::nullopt;
}

/// Whether the value of A after I is overwritten before anything reads it,
/// in the rest of the block or, where the block falls through, in each of
/// its successors.
static bool isADeadAfter(MachineBasicBlock::iterator I,
                         const MachineBasicBlock &MBB,
                         const TargetRegisterInfo &TRI) {
  if (std::optional<bool> Dead = isAOverwritten(std::next(I), MBB, TRI))
    return *Dead;
  if (MBB.succ_empty())
    return false;
  for (const MachineBasicBlock *Succ : MBB.successors())
    if (Succ->isEHPad() || !isAOverwritten(Succ->begin(), *Succ, TRI)
                                .value_or(false))
      return false;
  return true;
}

/// XCH A,r; MOV A,s; XCH A,r copies s to r and keeps A. Where A is not read
/// afterwards, MOV A,s; MOV r,A does the copy alone.
static bool shortenExchangedCopies(MachineBasicBlock &MBB,
                                   const TargetInstrInfo &TII,
                                   const TargetRegisterInfo &TRI) {
  bool Changed = false;
  SmallVector<MachineInstr *, 8> Window;
  for (MachineBasicBlock::iterator I = MBB.begin(), E = MBB.end(); I != E;
       ++I) {
    MachineInstr &Third = *I;
    if (Third.isDebugInstr())
      continue;
    Window.push_back(&Third);
    if (Window.size() < 3)
      continue;
    if (Window.size() > 4)
      Window.erase(Window.begin());
    MachineInstr &First = *Window[Window.size() - 3];
    MachineInstr &Mov = *Window[Window.size() - 2];
    Register R = getExchangedRegister(First);
    if (!R || getExchangedRegister(Third) != R ||
        First.getOpcode() != Third.getOpcode() ||
        Mov.getOpcode() != RL78::MOV_A_r ||
        !RL78::RL78Bank0RegRegClass.contains(R))
      continue;
    Register S = Mov.getOperand(1).getReg();
    if (S == R || S == RL78::R1 ||
        (Window.size() == 4 && isSkip(*Window[0])) ||
        !isADeadAfter(I, MBB, TRI))
      continue;
    // A is not marked killed: a KILL of A (or of a register pair holding it)
    // may still follow before A is overwritten.
    BuildMI(MBB, std::next(I), Third.getDebugLoc(), TII.get(RL78::MOV_r_A), R)
        .addReg(RL78::R1);
    // The old value of r, which the first exchange read, is dead now.
    First.eraseFromParent();
    ++I;
    Third.eraseFromParent();
    Window.clear();
    Window.push_back(&Mov);
    Window.push_back(&*I);
    Changed = true;
  }
  return Changed;
}

namespace {
/// A table's entries ordered by general opcode, keeping the table's order
/// among those of one opcode (the first that matches is taken), so that an
/// instruction is matched only against the entries of its opcode.
class OpcodeIndex {
  std::vector<Specialization> Sorted;

public:
  explicit OpcodeIndex(ArrayRef<Specialization> Table)
      : Sorted(Table.begin(), Table.end()) {
    llvm::stable_sort(Sorted,
                      [](const Specialization &A, const Specialization &B) {
                        return A.General < B.General;
                      });
  }

  ArrayRef<Specialization> lookup(unsigned Opcode) const {
    auto Begin = llvm::partition_point(
        Sorted, [&](const Specialization &S) { return S.General < Opcode; });
    auto End = std::find_if(Begin, Sorted.end(), [&](const Specialization &S) {
      return S.General != Opcode;
    });
    return ArrayRef<Specialization>(Sorted).slice(Begin - Sorted.begin(),
                                                  End - Begin);
  }
};
} // namespace

bool RL78InstructionSpecializationPass::runOnMachineFunction(
    MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  static const OpcodeIndex Pointer(PointerSpecializations),
      LimitedReg(LimitedRegSpecializations),
      Condition(ConditionSpecializations);
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF) {
    if (MBB.getFirstNonDebugInstr() == MBB.end())
      continue;
    SmallVector<MachineInstr *, 16> Replaced;
    for (MachineInstr &MI : MBB) {
      unsigned Opcode = MI.getOpcode();
      if (iterateMatches(MI, MBB, TII, Pointer.lookup(Opcode), isAMemDEHLOp) ||
          iterateMatches(MI, MBB, TII, LimitedReg.lookup(Opcode),
                         isLimitedOp) ||
          iterateMatches(MI, MBB, TII, Condition.lookup(Opcode),
                         isMatchingEnumImmOp))
        Replaced.push_back(&MI);
    }
    for (MachineInstr *MI : Replaced)
      MI->eraseFromParent();
    Changed |= !Replaced.empty();
    // The copies that the exchanges leave may be copied straight back.
    Changed |= shortenExchangedCopies(MBB, TII, TRI);
    Changed |= removeCopiesBack(MBB);
  }
  return Changed;
}

FunctionPass *llvm::createRL78InstructionSpecializationPass() {
  return new RL78InstructionSpecializationPass();
}
