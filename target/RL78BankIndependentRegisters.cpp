//===-- RL78BankIndependentRegisters.cpp - No bank 0 register images ------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Several RL78 instruction forms reach a general register through its image
// in the short direct area, and for the registers of bank 0 that image
// (0xFFEF8-0xFFEFF) is the register only while bank 0 is selected: CLRB,
// ONEB and CMP0 of E, D, L and H, the 8-bit arithmetic with an immediate and
// the bit instructions on a register other than A, the bit test of such a
// register, MOV ES from a register and the register-to-register forms of
// MOVW that go through an address. An interrupt handler that selects
// another bank runs in it the functions it calls, which must therefore reach
// their registers by name. This pass rewrites every such instruction into
// forms that name the register (through A, or AX, when a value must pass
// through the accumulator: by a move when it holds nothing that is read
// later, by an exchange otherwise).
//
// It runs after the other rewrites of registers (exchange insertion, copy
// propagation) and before branch expansion, which then sees the final sizes.
// The RL78_S1 core has no banks and keeps the images, as do a function with
// the "rl78-bank0-only" attribute and, with -rl78-bank0-only, every function
// but the handlers that select a bank: code its author knows to run only
// while bank 0 is selected.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78FrameLowering.h"
#include "RL78InstrInfo.h"
#include "RL78Subtarget.h"
#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/IR/Function.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-bank-independent"
#define PASS_NAME "RL78 bank-independent register accesses"

namespace {
/// Whether A, and all of AX, may be overwritten just before an instruction:
/// neither the instruction nor anything after it reads their value.
struct FreeAccumulator {
  bool A = false, AX = false;
};

class RL78BankIndependentRegistersPass : public MachineFunctionPass {
public:
  static char ID;

  RL78BankIndependentRegistersPass() : MachineFunctionPass(ID) {
    initializeRL78BankIndependentRegistersPassPass(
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

  void rewrite(MachineInstr &MI, FreeAccumulator Free);
  void throughA(MachineInstr &MI, unsigned RegIdx, bool Writes, bool AFree);
  void rewriteBitTest(MachineInstr &MI, bool AFree);
  void rewritePairCopy(MachineInstr &MI, bool AXFree);
  void rewriteSelfCompare(MachineInstr &MI);
};
} // namespace

char RL78BankIndependentRegistersPass::ID = 0;

INITIALIZE_PASS(RL78BankIndependentRegistersPass, DEBUG_TYPE, PASS_NAME, false,
                false)

static bool isBank0Byte(Register Reg) {
  return Reg.isPhysical() && RL78::RL78Bank0RegRegClass.contains(Reg);
}

static bool isBank0Pair(Register Reg) {
  return Reg.isPhysical() && RL78::RL78RPBank0RegClass.contains(Reg);
}

/// E, D, L and H: the bank 0 registers that CLRB, ONEB and CMP0 reach only
/// through their short direct address.
static bool isBank0High(Register Reg) {
  return Reg.isPhysical() && RL78::RL78Bank0HiRegClass.contains(Reg);
}

static bool isRegOp(const MachineInstr &MI, unsigned Idx) {
  return Idx < MI.getNumOperands() && MI.getOperand(Idx).isReg();
}

/// A bank 0 byte register other than A in operand Idx of MI.
static bool hasBank0ByteExceptA(const MachineInstr &MI, unsigned Idx) {
  if (!isRegOp(MI, Idx))
    return false;
  Register Reg = MI.getOperand(Idx).getReg();
  return isBank0Byte(Reg) && Reg != RL78::R1;
}

bool RL78::reachesBank0Image(const MachineInstr &MI) {
  switch (MI.getOpcode()) {
  case RL78::CLRB_r:
  case RL78::CLRB_rr:
  case RL78::ONEB_r:
  case RL78::ONEB_rr:
  case RL78::CMP0_r:
  case RL78::CMP0_rr:
    return isRegOp(MI, 0) && isBank0High(MI.getOperand(0).getReg());
  case RL78::ADD_r_imm:
  case RL78::ADDC_r_imm:
  case RL78::SUB_r_imm:
  case RL78::SUBC_r_imm:
  case RL78::AND_r_imm:
  case RL78::OR_r_imm:
  case RL78::XOR_r_imm:
  case RL78::CMP_r_imm:
  case RL78::SET1_r:
  case RL78::CLR1_r:
  case RL78::MOV1_r_cy:
  case RL78::MOV1_cy_r:
  case RL78::AND1_cy_r:
  case RL78::OR1_cy_r:
  case RL78::XOR1_cy_r:
  case RL78::BTCLR_r:
    return hasBank0ByteExceptA(MI, 0);
  case RL78::BTBF:
  case RL78::BTBF_r:
    return hasBank0ByteExceptA(MI, 2);
  case RL78::MOV_es_saddr:
    return isRegOp(MI, 1) && isBank0Byte(MI.getOperand(1).getReg());
  case RL78::MOV_rlo_saddr:
    // The encoder turns A into MOV r, A and any source into MOV A, r.
    return isRegOp(MI, 1) && isBank0Byte(MI.getOperand(1).getReg()) &&
           MI.getOperand(1).getReg() != RL78::R1 &&
           MI.getOperand(0).getReg() != RL78::R1;
  case RL78::MOV_saddr_A:
    return MI.getOperand(0).getReg() == RL78::R1;
  case RL78::MOVW_AX_saddrp:
  case RL78::MOVW_rp_saddrp:
    return isRegOp(MI, 1) && isBank0Pair(MI.getOperand(1).getReg());
  case RL78::MOVW_saddrp_AX:
    return isBank0Pair(MI.getOperand(0).getReg());
  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_rrp:
    return isRegOp(MI, 1) && MI.getOperand(1).getReg() == RL78::RP0;
  default:
    return false;
  }
}

/// XCH A, Reg (Reg may hold nothing yet: RegUndef). A register that holds
/// nothing before it (A after a dead definition, say) is read undefined.
static void buildXCH(MachineBasicBlock &MBB, MachineBasicBlock::iterator I,
                     const DebugLoc &DL, const RL78InstrInfo &TII,
                     MCRegister Reg, bool RegUndef = false) {
  MachineInstr *XCH =
      BuildMI(MBB, I, DL, TII.get(RL78::XCH_A_r))
          .addReg(RL78::R1, RegState::Define)
          .addReg(Reg, RegState::Define)
          .addReg(RL78::R1, RegState::Kill)
          .addReg(Reg, RegState::Kill | getUndefRegState(RegUndef));
  TII.markUndefinedReads(*XCH);
}

/// Makes MI use A instead of the register of operand RegIdx (and of the
/// operand tied to it): the register's value is moved into A first when A is
/// free, exchanged with A otherwise; a result (Writes) goes back the same way.
void RL78BankIndependentRegistersPass::throughA(MachineInstr &MI,
                                                unsigned RegIdx, bool Writes,
                                                bool AFree) {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  MCRegister Reg = MI.getOperand(RegIdx).getReg();
  // A result of bits that MI sets in a register holding nothing yet (the
  // carry copied into bit 0) reads the register undefined.
  bool Undef = none_of(MI.explicit_uses(), [&](const MachineOperand &MO) {
    return MO.isReg() && MO.getReg() == Reg && !MO.isUndef();
  });
  MachineBasicBlock::iterator After = std::next(MI.getIterator());
  if (AFree) {
    if (!Undef)
      BuildMI(MBB, MI, DL, TII->get(RL78::MOV_A_r), RL78::R1).addReg(Reg);
    if (Writes)
      BuildMI(MBB, After, DL, TII->get(RL78::MOV_r_A), Reg)
          .addReg(RL78::R1, RegState::Kill);
  } else {
    buildXCH(MBB, MI, DL, *TII, Reg, Undef);
    buildXCH(MBB, After, DL, *TII, Reg);
  }
  for (MachineOperand &MO : MI.explicit_operands())
    if (MO.isReg() && MO.getReg() == Reg) {
      MO.setReg(RL78::R1);
      // A is dead after MI when it was free; the moves keep it alive
      // otherwise.
      if (MO.isUse()) {
        MO.setIsKill(AFree && !Writes);
        MO.setIsUndef(AFree && Undef);
      }
    }
}

/// Removes the exchange pairs that cancel (XCH A, r directly followed by
/// XCH A, r), left where two rewritten instructions met.
static void removeCancellingExchanges(MachineBasicBlock &MBB) {
  for (auto I = MBB.begin(); I != MBB.end();) {
    auto N = std::next(I);
    if (N != MBB.end() && I->getOpcode() == RL78::XCH_A_r &&
        N->getOpcode() == RL78::XCH_A_r &&
        I->getOperand(1).getReg() == N->getOperand(1).getReg()) {
      auto After = std::next(N);
      I->eraseFromParent();
      N->eraseFromParent();
      I = After;
      continue;
    }
    I = N;
  }
}

/// A bit test and branch on a register other than A: BT/BF A when A is
/// free; otherwise the bit goes to CY through an exchange with A and a
/// branch on the carry takes its place (the bit test pseudo changes the
/// flags anyway).
void RL78BankIndependentRegistersPass::rewriteBitTest(MachineInstr &MI,
                                                      bool AFree) {
  if (AFree) {
    throughA(MI, 2, /*Writes=*/false, /*AFree=*/true);
    return;
  }
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  MCRegister Reg = MI.getOperand(2).getReg();
  buildXCH(MBB, MI, DL, *TII, Reg);
  BuildMI(MBB, MI, DL, TII->get(RL78::MOV1_cy_r))
      .addReg(RL78::R1)
      .add(MI.getOperand(3));
  buildXCH(MBB, MI, DL, *TII, Reg);
  bool IfSet = MI.getOperand(1).getImm() == RL78CC::Z;
  BuildMI(MBB, MI, DL, TII->get(RL78::BRCC))
      .add(MI.getOperand(0))
      .addImm(IfSet ? RL78CC::C : RL78CC::NC);
  MI.eraseFromParent();
}

/// MOVW rp, rp' between pairs of bank 0 (neither AX): through AX when it is
/// free, else by PUSH rp' / POP rp (as short, and flags and AX untouched).
void RL78BankIndependentRegistersPass::rewritePairCopy(MachineInstr &MI,
                                                       bool AXFree) {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  MCRegister Dst = MI.getOperand(0).getReg();
  MachineOperand &Src = MI.getOperand(1);
  if (Src.getReg() == Dst) {
    MI.eraseFromParent();
    return;
  }
  if (Src.getReg() == RL78::RP0 || Dst == RL78::RP0) {
    BuildMI(MBB, MI, DL,
            TII->get(Dst == RL78::RP0 ? RL78::MOVW_AX_rp : RL78::MOVW_rp_AX),
            Dst)
        .add(Src);
  } else if (AXFree) {
    BuildMI(MBB, MI, DL, TII->get(RL78::MOVW_AX_rp), RL78::RP0).add(Src);
    BuildMI(MBB, MI, DL, TII->get(RL78::MOVW_rp_AX), Dst)
        .addReg(RL78::RP0, RegState::Kill);
  } else {
    BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).add(Src);
    BuildMI(MBB, MI, DL, TII->get(RL78::POP_rp), Dst);
  }
  MI.eraseFromParent();
}

/// CMPW AX, AX: the subtrahend goes through BC, saved around the compare
/// (POP leaves the flags as the compare set them).
void RL78BankIndependentRegistersPass::rewriteSelfCompare(MachineInstr &MI) {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  BuildMI(MBB, MI, DL, TII->get(RL78::PUSH_rp)).addReg(RL78::RP2);
  BuildMI(MBB, MI, DL, TII->get(RL78::MOVW_rp_AX), RL78::RP2).addReg(RL78::RP0);
  MI.getOperand(1).setReg(RL78::RP2);
  MI.getOperand(1).setIsKill();
  BuildMI(MBB, std::next(MI.getIterator()), DL, TII->get(RL78::POP_rp),
          RL78::RP2);
}

void RL78BankIndependentRegistersPass::rewrite(MachineInstr &MI,
                                               FreeAccumulator Free) {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  switch (MI.getOpcode()) {
  case RL78::CLRB_r:
  case RL78::CLRB_rr:
  case RL78::ONEB_r:
  case RL78::ONEB_rr: {
    // MOV r, #0 or #1: as short, and like CLRB and ONEB it leaves the flags.
    bool One =
        MI.getOpcode() == RL78::ONEB_r || MI.getOpcode() == RL78::ONEB_rr;
    BuildMI(MBB, MI, DL, TII->get(RL78::MOV_r_imm), MI.getOperand(0).getReg())
        .addImm(One ? 1 : 0);
    MI.eraseFromParent();
    return;
  }
  case RL78::CMP0_r:
  case RL78::CMP0_rr:
  case RL78::CMP_r_imm:
  case RL78::MOV1_cy_r:
  case RL78::AND1_cy_r:
  case RL78::OR1_cy_r:
  case RL78::XOR1_cy_r:
    throughA(MI, 0, /*Writes=*/false, Free.A);
    return;
  case RL78::ADD_r_imm:
  case RL78::ADDC_r_imm:
  case RL78::SUB_r_imm:
  case RL78::SUBC_r_imm:
  case RL78::AND_r_imm:
  case RL78::OR_r_imm:
  case RL78::XOR_r_imm:
  case RL78::SET1_r:
  case RL78::CLR1_r:
  case RL78::MOV1_r_cy:
    throughA(MI, 0, /*Writes=*/true, Free.A);
    return;
  case RL78::BTBF:
    rewriteBitTest(MI, Free.A);
    return;
  case RL78::MOV_es_saddr: {
    MachineOperand &Src = MI.getOperand(1);
    if (Src.getReg() != RL78::R1)
      throughA(MI, 1, /*Writes=*/false, Free.A);
    MI.setDesc(TII->get(RL78::MOV_es_A));
    return;
  }
  case RL78::MOV_rlo_saddr: {
    // r = r', neither of them A.
    MCRegister Dst = MI.getOperand(0).getReg();
    MachineOperand &Src = MI.getOperand(1);
    if (Free.A) {
      BuildMI(MBB, MI, DL, TII->get(RL78::MOV_A_r), RL78::R1).add(Src);
      BuildMI(MBB, MI, DL, TII->get(RL78::MOV_r_A), Dst)
          .addReg(RL78::R1, RegState::Kill);
    } else {
      buildXCH(MBB, MI, DL, *TII, Dst);
      BuildMI(MBB, MI, DL, TII->get(RL78::MOV_A_r), RL78::R1).add(Src);
      buildXCH(MBB, MI, DL, *TII, Dst);
    }
    MI.eraseFromParent();
    return;
  }
  case RL78::MOV_saddr_A:
    // A = A.
    MI.eraseFromParent();
    return;
  case RL78::MOVW_AX_saddrp:
    MI.setDesc(TII->get(RL78::MOVW_AX_rp));
    return;
  case RL78::MOVW_saddrp_AX:
    MI.setDesc(TII->get(RL78::MOVW_rp_AX));
    return;
  case RL78::MOVW_rp_saddrp:
    rewritePairCopy(MI, Free.AX);
    return;
  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_rrp:
    rewriteSelfCompare(MI);
    return;
  default:
    // BTBF_r and BTCLR_r: branch expansion and BTCLR selection, after this
    // pass, make them only from the forms rewritten here.
    return;
  }
}

static cl::opt<bool> Bank0Only(
    "rl78-bank0-only", cl::Hidden,
    cl::desc("The code runs only while register bank 0 is selected: keep the "
             "short direct forms of bank 0 registers (not in handlers that "
             "select a bank)"));

bool RL78::mayRunInAnyBank(const MachineFunction &MF) {
  if (RL78FrameLowering::runsInSelectedBank(MF))
    return true;
  return !MF.getSubtarget<RL78Subtarget>().isRL78S1() && !Bank0Only &&
         !MF.getFunction().hasFnAttribute("rl78-bank0-only");
}

bool RL78BankIndependentRegistersPass::runOnMachineFunction(
    MachineFunction &MF) {
  if (!RL78::mayRunInAnyBank(MF))
    return false;
  TII = MF.getSubtarget<RL78Subtarget>().getInstrInfo();
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const MachineRegisterInfo &MRI = MF.getRegInfo();

  bool Changed = false;
  SmallVector<std::pair<MachineInstr *, FreeAccumulator>, 8> Work;
  for (MachineBasicBlock &MBB : MF) {
    // Most blocks have nothing to rewrite: find the first instruction that
    // does before computing any liveness.
    auto First = llvm::find_if(MBB, [](const MachineInstr &MI) {
      return RL78::reachesBank0Image(MI);
    });
    if (First == MBB.end())
      continue;
    // Walk backwards to know, at each instruction to rewrite, whether A and
    // AX hold anything read later.
    LivePhysRegs Live(TRI);
    Live.addLiveOuts(MBB);
    Work.clear();
    for (MachineInstr &MI : llvm::reverse(MBB)) {
      if (RL78::reachesBank0Image(MI)) {
        auto IsFree = [&](MCRegister Reg) {
          return Live.available(MRI, Reg) && !MI.readsRegister(Reg, &TRI);
        };
        Work.push_back({&MI, {IsFree(RL78::R1), IsFree(RL78::RP0)}});
      }
      if (&MI == &*First)
        break;
      Live.stepBackward(MI);
    }
    for (auto &[MI, Free] : Work)
      rewrite(*MI, Free);
    if (!Work.empty()) {
      removeCancellingExchanges(MBB);
      Changed = true;
    }
  }
  return Changed;
}

FunctionPass *llvm::createRL78BankIndependentRegistersPass() {
  return new RL78BankIndependentRegistersPass();
}
