//===-- RL78CMPWithZeroElimination.cpp - Remove compares with 0 -----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file removes a compare of a register with zero that feeds a zero or
// non-zero branch when the instruction that computed the register already
// set the zero flag from its result.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-cmp-zero-elim"
#define PASS_NAME "RL78 CMP with 0 elimination"

namespace {
class RL78CMPWithZeroElimPass : public MachineFunctionPass {
public:
  static char ID;

  RL78CMPWithZeroElimPass() : MachineFunctionPass(ID) {
    initializeRL78CMPWithZeroElimPassPass(*PassRegistry::getPassRegistry());
  }

  StringRef getPassName() const override { return PASS_NAME; }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool processBlock(MachineBasicBlock &MBB, const TargetRegisterInfo &TRI);
};
} // namespace

char RL78CMPWithZeroElimPass::ID = 0;

INITIALIZE_PASS(RL78CMPWithZeroElimPass, DEBUG_TYPE, PASS_NAME, false, false)

/// The first implicit operand naming CCreg, if any.
static MachineOperand *getFirstImplicitCC(MachineInstr &MI) {
  for (MachineOperand &MO :
       llvm::drop_begin(MI.operands(), MI.getNumExplicitOperands()))
    if (MO.isReg() && MO.getReg() == RL78::CCreg)
      return &MO;
  return nullptr;
}

static bool setsFlags(MachineInstr &MI) {
  MachineOperand *CC = getFirstImplicitCC(MI);
  return CC && CC->isDef();
}

/// Whether the zero flag that MI leaves reflects its whole result, the
/// register in operand 0: the 8- and 16-bit additions, subtractions and
/// logical operations, and the 8-bit increment and decrement (INCW and DECW
/// leave the flags alone). Shifts, rotates and bit moves only set CY.
static bool setsZeroFromResult(unsigned Opcode) {
  switch (Opcode) {
  case RL78::INC_r:
  case RL78::INC_rr:
  case RL78::DEC_r:
  case RL78::DEC_rr:
  case RL78::ADD_A_imm:
  case RL78::ADD_r_abs16:
  case RL78::ADD_r_esaddr16:
  case RL78::ADD_r_esmemHL:
  case RL78::ADD_r_esmemHLi:
  case RL78::ADD_r_esmemRpr:
  case RL78::ADD_r_imm:
  case RL78::ADD_r_memHL:
  case RL78::ADD_r_memri:
  case RL78::ADD_r_memrr:
  case RL78::ADD_r_r:
  case RL78::ADD_r_saddr:
  case RL78::ADDC_A_imm:
  case RL78::ADDC_r_abs16:
  case RL78::ADDC_r_esaddr16:
  case RL78::ADDC_r_esmemHL:
  case RL78::ADDC_r_esmemHLi:
  case RL78::ADDC_r_esmemRpr:
  case RL78::ADDC_r_imm:
  case RL78::ADDC_r_memHL:
  case RL78::ADDC_r_memri:
  case RL78::ADDC_r_memrr:
  case RL78::ADDC_r_r:
  case RL78::ADDC_r_saddrabs:
  case RL78::SUB_A_imm:
  case RL78::SUB_r_abs16:
  case RL78::SUB_r_esaddr16:
  case RL78::SUB_r_esmemHL:
  case RL78::SUB_r_esmemHLi:
  case RL78::SUB_r_esmemRpr:
  case RL78::SUB_r_imm:
  case RL78::SUB_r_memHL:
  case RL78::SUB_r_memri:
  case RL78::SUB_r_memrr:
  case RL78::SUB_r_r:
  case RL78::SUB_r_saddr:
  case RL78::SUBC_A_imm:
  case RL78::SUBC_r_abs16:
  case RL78::SUBC_r_esaddr16:
  case RL78::SUBC_r_esmemHL:
  case RL78::SUBC_r_esmemHLi:
  case RL78::SUBC_r_esmemRpr:
  case RL78::SUBC_r_imm:
  case RL78::SUBC_r_memHL:
  case RL78::SUBC_r_memri:
  case RL78::SUBC_r_memrr:
  case RL78::SUBC_r_r:
  case RL78::SUBC_r_saddr:
  case RL78::AND_A_imm:
  case RL78::AND_r_abs16:
  case RL78::AND_r_esaddr16:
  case RL78::AND_r_esmemHL:
  case RL78::AND_r_esmemHLi:
  case RL78::AND_r_esmemRpr:
  case RL78::AND_r_imm:
  case RL78::AND_r_memHL:
  case RL78::AND_r_memri:
  case RL78::AND_r_memrr:
  case RL78::AND_r_r:
  case RL78::AND_r_saddr:
  case RL78::OR_A_imm:
  case RL78::OR_r_abs16:
  case RL78::OR_r_esaddr16:
  case RL78::OR_r_esmemHL:
  case RL78::OR_r_esmemHLi:
  case RL78::OR_r_esmemRpr:
  case RL78::OR_r_imm:
  case RL78::OR_r_memHL:
  case RL78::OR_r_memri:
  case RL78::OR_r_memrr:
  case RL78::OR_r_r:
  case RL78::OR_r_saddr:
  case RL78::XOR_A_imm:
  case RL78::XOR_r_abs16:
  case RL78::XOR_r_esaddr16:
  case RL78::XOR_r_esmemHL:
  case RL78::XOR_r_esmemHLi:
  case RL78::XOR_r_esmemRpr:
  case RL78::XOR_r_imm:
  case RL78::XOR_r_memHL:
  case RL78::XOR_r_memri:
  case RL78::XOR_r_memrr:
  case RL78::XOR_r_r:
  case RL78::XOR_r_saddr:
  case RL78::ADDW_r_imm:
  case RL78::ADDW_rp_abs16:
  case RL78::ADDW_rp_esaddr16:
  case RL78::ADDW_rp_memri:
  case RL78::ADDW_rp_rp:
  case RL78::ADDW_rp_rrp:
  case RL78::ADDW_rp_saddr:
  case RL78::ADDWC_r_imm:
  case RL78::ADDWC_r_r:
  case RL78::ADDWC_r_rr:
  case RL78::SUBW_r_imm:
  case RL78::SUBW_rp_abs16:
  case RL78::SUBW_rp_esaddr16:
  case RL78::SUBW_rp_memri:
  case RL78::SUBW_rp_rp:
  case RL78::SUBW_rp_rrp:
  case RL78::SUBW_rp_saddr:
  case RL78::SUBWC_r_imm:
  case RL78::SUBWC_r_r:
  case RL78::SUBWC_r_rr:
    return true;
  default:
    return false;
  }
}

/// Whether MI, between the producer and the compare, may change the flags
/// or the compared register, now or when it is expanded later (frame index
/// and call-frame pseudos, post-RA pseudos, inline assembly).
static bool mayClobber(const MachineInstr &MI, MCRegister Reg,
                       const TargetRegisterInfo &TRI) {
  if (MI.isDebugInstr())
    return false;
  if (MI.isCall() || MI.isInlineAsm() || MI.isBranch() || MI.isReturn())
    return true;
  if (MI.isPseudo() && !MI.isKill() && !MI.isCopy())
    return true;
  for (const MachineOperand &MO : MI.operands()) {
    if (MO.isFI() || MO.isRegMask())
      return true;
    if (!MO.isReg() || !MO.isDef() || !MO.getReg())
      continue;
    if (MO.getReg() == RL78::CCreg || TRI.regsOverlap(MO.getReg(), Reg))
      return true;
  }
  return false;
}

bool RL78CMPWithZeroElimPass::processBlock(MachineBasicBlock &MBB,
                                           const TargetRegisterInfo &TRI) {
  if (MBB.getFirstNonDebugInstr() == MBB.end())
    return false;

  // The last BRCC of the block, testing z or nz.
  MachineBasicBlock::iterator Branch = MBB.end();
  for (MachineInstr &MI : llvm::reverse(MBB))
    if (MI.getOpcode() == RL78::BRCC) {
      Branch = MI.getIterator();
      break;
    }
  if (Branch == MBB.end())
    return false;
  int64_t CC = Branch->getOperand(1).getImm();
  if (CC != RL78CC::Z && CC != RL78CC::NZ)
    return false;

  // The nearest instruction before it that sets the flags must be the
  // compare with zero.
  MachineBasicBlock::iterator Compare = Branch;
  do {
    if (Compare == MBB.begin())
      return false;
    --Compare;
  } while (!setsFlags(*Compare));
  bool IsCompare =
      Compare->getOpcode() == RL78::CMP0_r ||
      (Compare->getOpcode() == RL78::CMPW_rp_imm &&
       Compare->getOperand(1).isImm() && Compare->getOperand(1).getImm() == 0);
  if (!IsCompare || !Compare->getOperand(0).isReg())
    return false;
  MCRegister Reg = Compare->getOperand(0).getReg();

  // The producer of the compared register, with nothing in between that
  // changes the flags or any part of the register.
  MachineBasicBlock::iterator Producer = Compare;
  while (true) {
    if (Producer == MBB.begin())
      return false;
    --Producer;
    MachineInstr &MI = *Producer;
    if (MI.getNumOperands() >= 2 && MI.getOperand(1).isReg() &&
        MI.getOperand(1).isDef() && MI.getOperand(1).getReg() == Reg)
      return false;
    if (MI.getNumOperands() >= 1 && MI.getOperand(0).isReg() &&
        MI.getOperand(0).isDef() && MI.getOperand(0).getReg() == Reg)
      break;
    if (mayClobber(MI, Reg, TRI))
      return false;
  }

  if (!setsFlags(*Producer) || !setsZeroFromResult(Producer->getOpcode()))
    return false;
  getFirstImplicitCC(*Producer)->setIsDead(false);
  Compare->eraseFromParent();
  return true;
}

bool RL78CMPWithZeroElimPass::runOnMachineFunction(MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    Changed |= processBlock(MBB, TRI);
  return Changed;
}

FunctionPass *llvm::createRL78CMPWithZeroElimPass() {
  return new RL78CMPWithZeroElimPass();
}
