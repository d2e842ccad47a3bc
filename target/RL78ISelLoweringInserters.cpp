//===-- RL78ISelLoweringInserters.cpp - RL78 custom inserters -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements RL78TargetLowering::EmitInstrWithCustomInserter.
//
// Most RL78 instructions take their register operands only in fixed
// registers: A or AX for the accumulator, HL (or DE, BC) for a memory base,
// B or C for an index, ES for the segment of a far address. Selection gives
// these operands general register classes; the routines here surround each
// such instruction with copies between its virtual registers and the
// registers the hardware requires, so that the register allocator only sees
// short physical live ranges. The pseudo instructions that have no single
// RL78 instruction (signed compares, selects, carry arithmetic, extensions,
// 16-bit logic, bit moves, rotates, multiply, divide, byte swap) are expanded
// into RL78 sequences here as well.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78ISelLowering.h"
#include "RL78InstrInfo.h"
#include "RL78RegisterInfo.h"
#include "RL78Subtarget.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-lower"

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// The position right after MI (after its bundle if it heads one).
static MachineBasicBlock::iterator after(MachineInstr &MI) {
  return std::next(MachineBasicBlock::iterator(MI));
}

/// Whether HL is reserved in the function (it holds the frame pointer).
static bool isHLReserved(const MachineFunction &MF) {
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  return TRI->getReservedRegs(MF).test(RL78::RP6);
}

/// The pair that takes the memory base of an instruction: HL, or DE when HL
/// holds the frame pointer.
static Register getScratchPair(const MachineFunction &MF) {
  return isHLReserved(MF) ? RL78::RP4 : RL78::RP6;
}

/// The base pair for [pair+offset] with the offset in operand OffIdx: BC for
/// offsets beyond a byte (only word[BC] takes a 16-bit offset), else the
/// scratch pair.
static Register getOffsetPair(const MachineInstr &MI, unsigned OffIdx) {
  const MachineOperand &Off = MI.getOperand(OffIdx);
  if (Off.isImm() && (Off.getImm() & 0xffff) > 0xff)
    return RL78::RP2;
  return getScratchPair(*MI.getMF());
}

/// A byte of an immediate as selection writes 8-bit immediates.
static int64_t immByte(int64_t Value, unsigned Shift) {
  return SignExtend64<8>(static_cast<uint64_t>(Value) >> Shift);
}

/// The operand that addresses Addr + Delta: a global or external symbol with
/// its offset moved and its target flags dropped, or an absolute address.
static MachineOperand addressPlus(const MachineOperand &Addr, int64_t Delta) {
  if (Addr.isGlobal())
    return MachineOperand::CreateGA(Addr.getGlobal(), Addr.getOffset() + Delta);
  if (Addr.isSymbol()) {
    MachineOperand MO = MachineOperand::CreateES(Addr.getSymbolName());
    MO.setOffset(Addr.getOffset() + Delta);
    return MO;
  }
  if (Addr.isImm())
    return MachineOperand::CreateImm(Addr.getImm() + Delta);
  report_fatal_error("RL78: unsupported address operand in a 16-bit "
                     "operation with carry");
}

/// Whether CCreg is read after I before it is written again, in this block or
/// by a successor.
static bool isCCLiveAfter(MachineBasicBlock::iterator I,
                          MachineBasicBlock *BB) {
  for (MachineBasicBlock::iterator E = BB->end(); I != E; ++I) {
    if (I->readsRegister(RL78::CCreg))
      return true;
    if (I->definesRegister(RL78::CCreg))
      return false;
  }
  for (MachineBasicBlock *Succ : BB->successors())
    if (Succ->isLiveIn(RL78::CCreg))
      return true;
  return false;
}

/// Widens the class of virtual register Reg to the general byte or pair
/// class as far as its remaining operands allow. A placement leaves the
/// register only on copies, and a class narrowed to the one register the
/// instruction needed (A, AX, ...) would tie the allocator needlessly.
static void relaxRegClass(MachineRegisterInfo &MRI, Register Reg) {
  if (!Reg.isVirtual())
    return;
  const TargetRegisterClass *OldRC = MRI.getRegClass(Reg);
  const TargetRegisterClass *NewRC = nullptr;
  if (RL78::RL78RegRegClass.hasSubClassEq(OldRC))
    NewRC = &RL78::RL78RegRegClass;
  else if (RL78::RL78RPRegsRegClass.hasSubClassEq(OldRC))
    NewRC = &RL78::RL78RPRegsRegClass;
  if (!NewRC || NewRC == OldRC)
    return;
  for (MachineOperand &MO : MRI.reg_nodbg_operands(Reg)) {
    const MachineInstr *MI = MO.getParent();
    const TargetSubtargetInfo &STI = MI->getMF()->getSubtarget();
    NewRC = MI->getRegClassConstraintEffect(MI->getOperandNo(&MO), NewRC,
                                            STI.getInstrInfo(),
                                            STI.getRegisterInfo());
    if (!NewRC || NewRC == OldRC)
      return;
  }
  MRI.setRegClass(Reg, NewRC);
}

//===----------------------------------------------------------------------===//
// Operand placement
//===----------------------------------------------------------------------===//

// Each routine is a no-op when the operand already is the register it would
// be bound to: instructions that the expansions insert after the one being
// expanded are visited by the custom-inserter walk again.

MachineBasicBlock *RL78TargetLowering::Lower8bitASrc(MachineInstr &MI,
                                                     MachineBasicBlock *BB,
                                                     unsigned OpIdx,
                                                     Register Reg) const {
  MachineOperand &MO = MI.getOperand(OpIdx);
  if (!MO.isReg() || MO.isDef() || MO.getReg().isPhysical())
    return BB;
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  Register Old = MO.getReg();
  BuildMI(*BB, MI, MI.getDebugLoc(), TII.get(TargetOpcode::COPY), Reg)
      .addReg(Old, getKillRegState(MO.isKill()), MO.getSubReg());
  MO.setReg(Reg);
  MO.setSubReg(0);
  MO.setIsKill();
  relaxRegClass(BB->getParent()->getRegInfo(), Old);
  return BB;
}

MachineBasicBlock *RL78TargetLowering::Lower16bitAXSrc(MachineInstr &MI,
                                                       MachineBasicBlock *BB,
                                                       unsigned OpIdx,
                                                       Register Reg) const {
  MachineOperand &MO = MI.getOperand(OpIdx);
  if (!MO.isReg() || MO.isDef() || MO.getReg().isPhysical())
    return BB;
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  Register Old = MO.getReg();
  BuildMI(*BB, MI, MI.getDebugLoc(), TII.get(TargetOpcode::COPY), Reg)
      .addReg(Old, getKillRegState(MO.isKill()), MO.getSubReg());
  MO.setReg(Reg);
  MO.setSubReg(0);
  MO.setIsKill(false);
  relaxRegClass(BB->getParent()->getRegInfo(), Old);
  return BB;
}

/// Operand 0 (the result) becomes Reg; the old result is copied from it.
static void placeResult(MachineInstr &MI, MachineBasicBlock *BB, Register Reg,
                        const TargetInstrInfo &TII) {
  MachineOperand &MO = MI.getOperand(0);
  if (!MO.isReg() || !MO.isDef() || MO.getReg().isPhysical())
    return;
  Register Old = MO.getReg();
  MO.setReg(Reg);
  MO.setSubReg(0);
  MO.setIsDead(false);
  BuildMI(*BB, after(MI), MI.getDebugLoc(), TII.get(TargetOpcode::COPY), Old)
      .addReg(Reg, RegState::Kill);
  relaxRegClass(BB->getParent()->getRegInfo(), Old);
}

MachineBasicBlock *
RL78TargetLowering::Lower8bitADst(MachineInstr &MI,
                                  MachineBasicBlock *BB) const {
  placeResult(MI, BB, RL78::R1, *Subtarget.getInstrInfo());
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::Lower16bitAXDst(MachineInstr &MI,
                                    MachineBasicBlock *BB) const {
  placeResult(MI, BB, RL78::RP0, *Subtarget.getInstrInfo());
  return BB;
}

/// A two-address operation done in Reg: operand 1 is copied into Reg before
/// MI and operand 0 out of it after MI.
static void placeInAccumulator(MachineInstr &MI, MachineBasicBlock *BB,
                               Register Reg, const TargetInstrInfo &TII) {
  if (MI.getNumOperands() < 2)
    return;
  MachineOperand &Dst = MI.getOperand(0);
  MachineOperand &Src = MI.getOperand(1);
  if (!Dst.isReg() || !Dst.isDef() || !Src.isReg() || Src.isDef())
    return;
  if (Dst.getReg() == Reg && Src.getReg() == Reg)
    return;
  const DebugLoc &DL = MI.getDebugLoc();
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Reg)
      .addReg(Src.getReg(), getKillRegState(Src.isKill()), Src.getSubReg());
  Register Old = Dst.getReg();
  BuildMI(*BB, after(MI), DL, TII.get(TargetOpcode::COPY), Old)
      .addReg(Reg, RegState::Kill);
  Dst.setReg(Reg);
  Dst.setSubReg(0);
  Dst.setIsDead(false);
  Register OldSrc = Src.getReg();
  Src.setReg(Reg);
  Src.setSubReg(0);
  Src.setIsKill();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  relaxRegClass(MRI, Old);
  relaxRegClass(MRI, OldSrc);
}

MachineBasicBlock *
RL78TargetLowering::Lower8BitOpAA(MachineInstr &MI,
                                  MachineBasicBlock *BB) const {
  placeInAccumulator(MI, BB, RL78::R1, *Subtarget.getInstrInfo());
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::Lower16BitOpAXAX(MachineInstr &MI,
                                     MachineBasicBlock *BB) const {
  placeInAccumulator(MI, BB, RL78::RP0, *Subtarget.getInstrInfo());
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerESSrc(MachineInstr &MI,
                                                  MachineBasicBlock *BB,
                                                  unsigned OpIdx) const {
  MachineOperand &MO = MI.getOperand(OpIdx);
  if (MO.isReg() && MO.getReg() == RL78::ES)
    return BB;
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  if (MO.isReg()) {
    // The segment value is the low byte of the pair; it reaches ES through A.
    Register Reg = MO.getReg();
    const MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
    unsigned SubReg = MO.getSubReg();
    if (!SubReg && Reg.isVirtual() &&
        RL78::RL78RPRegsRegClass.hasSubClassEq(MRI.getRegClass(Reg)))
      SubReg = RL78::sub_lo;
    else if (!SubReg && Reg.isPhysical() &&
             RL78::RL78RPRegsRegClass.contains(Reg))
      Reg = Subtarget.getRegisterInfo()->getSubReg(Reg, RL78::sub_lo);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::R1)
        .addReg(Reg, 0, SubReg);
    BuildMI(*BB, MI, DL, TII.get(RL78::MOV_es_A), RL78::ES)
        .addReg(RL78::R1, RegState::Kill);
    MO.setReg(RL78::ES);
    MO.setSubReg(0);
    MO.setIsKill(false);
    return BB;
  }
  BuildMI(*BB, MI, DL, TII.get(RL78::MOV_es_imm), RL78::ES).add(MO);
  MO.ChangeToRegister(RL78::ES, /*isDef=*/false);
  return BB;
}

/// Binds the address pair in operand OpIdx of a [HL] bit instruction to HL.
/// When HL holds the frame pointer it is saved around MI; nothing between
/// the copy into HL and the restore addresses the frame.
static void placeBitPointer(MachineInstr &MI, MachineBasicBlock *BB,
                            unsigned OpIdx, const TargetInstrInfo &TII) {
  MachineOperand &MO = MI.getOperand(OpIdx);
  if (!MO.isReg() || MO.getReg().isPhysical())
    return;
  const DebugLoc &DL = MI.getDebugLoc();
  bool SaveHL = isHLReserved(*BB->getParent());
  if (SaveHL)
    BuildMI(*BB, MI, DL, TII.get(RL78::PUSH_rp)).addReg(RL78::RP6);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::RP6)
      .addReg(MO.getReg(), getKillRegState(MO.isKill()), MO.getSubReg());
  MO.setReg(RL78::RP6);
  MO.setSubReg(0);
  MO.setIsKill(!SaveHL);
  if (SaveHL)
    BuildMI(*BB, after(MI), DL, TII.get(RL78::POP_rp), RL78::RP6);
}

//===----------------------------------------------------------------------===//
// Signed compares and selects
//===----------------------------------------------------------------------===//

MachineBasicBlock *
RL78TargetLowering::LowerSignedCMP0(MachineInstr &MI,
                                    MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  // An unsigned compare with zero keeps its flags: x < 0 is never true and
  // x >= 0 always is, which an unoptimised build still tests at run time.
  if (MI.getOperand(1).getImm() == 0)
    return BB;
  // CMP0 clears CY, so CY becomes the sign of the operand.
  switch (MI.getOpcode()) {
  case RL78::CMP0_r:
  case RL78::CMP0_rr: {
    const MachineOperand &Op = MI.getOperand(0);
    BuildMI(*BB, after(MI), DL, TII.get(RL78::XOR1_cy_r))
        .addReg(Op.getReg(), 0, Op.getSubReg())
        .addImm(7);
    MI.getOperand(0).setIsKill(false);
    break;
  }
  case RL78::CMP0_abs16: {
    Register V = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
    BuildMI(*BB, MI, DL, TII.get(RL78::LOAD8_r_abs16), V).add(MI.getOperand(0));
    BuildMI(*BB, MI, DL, TII.get(RL78::CMP0_r)).addReg(V).add(MI.getOperand(1));
    BuildMI(*BB, after(MI), DL, TII.get(RL78::XOR1_cy_r))
        .addReg(V, RegState::Kill)
        .addImm(7);
    MI.eraseFromParent();
    break;
  }
  case RL78::CMP0_saddr:
    BuildMI(*BB, after(MI), DL, TII.get(RL78::XOR1_cy_saddrx))
        .add(MI.getOperand(0))
        .addImm(7);
    break;
  default:
    llvm_unreachable("not a compare with zero");
  }
  return BB;
}

/// Emits the copy of the high byte of Pair into a new byte register.
static Register copyHighByte(MachineInstr &MI, MachineBasicBlock *BB,
                             const MachineOperand &Pair,
                             const TargetInstrInfo &TII) {
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  Register Byte = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
  assert(!Pair.getSubReg() && "sub-register of a pair");
  BuildMI(*BB, MI, MI.getDebugLoc(), TII.get(TargetOpcode::COPY), Byte)
      .addReg(Pair.getReg(), 0, RL78::sub_hi);
  return Byte;
}

MachineInstr *RL78TargetLowering::expandSignedCMP(bool Is16, MachineInstr &MI,
                                                  MachineBasicBlock *BB) const {
  unsigned Opc = MI.getOpcode();
  bool MemOperand = Opc == RL78::CMPW_rp_memri || Opc == RL78::CMP_r_memri ||
                    Opc == RL78::CMP_r_memrr;
  const MachineOperand &Signed = MI.getOperand(MemOperand ? 3 : 2);
  if (!Signed.isImm() || Signed.getImm() == 0)
    return nullptr;

  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const TargetRegisterInfo *TRI = Subtarget.getRegisterInfo();
  MachineFunction &MF = *BB->getParent();
  MachineRegisterInfo &MRI = MF.getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  MachineBasicBlock::iterator After = after(MI);

  // The left operand in memory: load it and compare the register.
  if (Opc == RL78::CMP_abs16_imm) {
    Register T = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
    BuildMI(*BB, MI, DL, TII.get(RL78::LOAD8_r_abs16), T).add(MI.getOperand(0));
    MachineInstr *Cmp = BuildMI(*BB, MI, DL, TII.get(RL78::CMP_r_imm))
                            .addReg(T)
                            .add(MI.getOperand(1))
                            .addImm(0);
    if (MI.getOperand(1).isImm() && (MI.getOperand(1).getImm() & 0x80))
      BuildMI(*BB, After, DL, TII.get(RL78::NOT1_cy));
    BuildMI(*BB, After, DL, TII.get(RL78::XOR1_cy_r))
        .addReg(T, RegState::Kill)
        .addImm(7);
    MI.eraseFromParent();
    return Cmp;
  }

  // The sign of the left operand.
  MachineOperand &Left = MI.getOperand(0);
  Register LeftSign = Is16 ? copyHighByte(MI, BB, Left, TII) : Left.getReg();
  unsigned LeftSignSub = Is16 ? 0 : Left.getSubReg();
  Left.setIsKill(false);
  BuildMI(*BB, After, DL, TII.get(RL78::XOR1_cy_r))
      .addReg(LeftSign, 0, LeftSignSub)
      .addImm(7);

  const MachineOperand &Right = MI.getOperand(1);
  if (Right.isReg() && !MemOperand) {
    Register RightSign =
        Is16 ? copyHighByte(MI, BB, Right, TII) : Right.getReg();
    unsigned RightSignSub = Is16 ? 0 : Right.getSubReg();
    MI.getOperand(1).setIsKill(false);
    BuildMI(*BB, std::prev(After), DL, TII.get(RL78::XOR1_cy_r))
        .addReg(RightSign, 0, RightSignSub)
        .addImm(7);
    return nullptr;
  }
  if (Right.isImm()) {
    if (Right.getImm() & (Is16 ? 0x8000 : 0x80))
      BuildMI(*BB, std::prev(After), DL, TII.get(RL78::NOT1_cy));
    return nullptr;
  }

  // The right operand in memory: load it so that its sign can be read, and
  // compare registers.
  unsigned LoadOpc;
  switch (Opc) {
  case RL78::CMP_r_abs16:
    LoadOpc = RL78::LOAD8_r_abs16;
    break;
  case RL78::CMP_r_memri:
    LoadOpc = RL78::LOAD8_r_ri;
    break;
  case RL78::CMP_r_memrr:
    LoadOpc = RL78::LOAD8_r_memrr;
    break;
  case RL78::CMP_r_saddr:
    LoadOpc = RL78::LOAD8_rlo_saddr;
    break;
  case RL78::CMPW_rp_abs16:
    LoadOpc = RL78::LOAD16_rp_abs16;
    break;
  case RL78::CMPW_rp_memri:
    LoadOpc = RL78::LOAD16_rp_rpi;
    break;
  case RL78::CMPW_rp_saddr:
    LoadOpc = RL78::LOAD16_rp_saddrp;
    break;
  default:
    llvm_unreachable("unexpected signed compare");
  }
  const MCInstrDesc &LoadDesc = TII.get(LoadOpc);
  Register Value =
      MRI.createVirtualRegister(TII.getRegClass(LoadDesc, 0, TRI, MF));
  MachineInstrBuilder Load =
      BuildMI(*BB, MI, DL, LoadDesc, Value).add(MI.getOperand(1));
  if (MemOperand)
    Load.add(MI.getOperand(2));
  Register Sign = Is16 ? copyHighByte(MI, BB, Load->getOperand(0), TII) : Value;
  MachineInstr *Cmp =
      BuildMI(*BB, MI, DL, TII.get(Is16 ? RL78::CMPW_rp_rp : RL78::CMP_r_r))
          .add(Left)
          .addReg(Value, Is16 ? RegState::Kill : 0)
          .addImm(0);
  BuildMI(*BB, std::prev(After), DL, TII.get(RL78::XOR1_cy_r))
      .addReg(Sign, RegState::Kill)
      .addImm(7);
  MI.eraseFromParent();
  // The new load takes its operands in the registers it needs.
  if (Load->usesCustomInsertionHook())
    BB = EmitInstrWithCustomInserter(*Load, BB);
  return Cmp;
}

MachineBasicBlock *
RL78TargetLowering::LowerSignedCMP(bool Is16, MachineInstr &MI,
                                   MachineBasicBlock *BB) const {
  expandSignedCMP(Is16, MI, BB);
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerSignedCMPWImm(MachineInstr &MI,
                                       MachineBasicBlock *BB) const {
  BB = LowerSignedCMP(/*Is16=*/true, MI, BB);
  return Lower16bitAXSrc(MI, BB, 0, RL78::RP0);
}

MachineBasicBlock *
RL78TargetLowering::LowerSignedCMPWMem(MachineInstr &MI,
                                       MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  if (MI.getOperand(1).getReg().isPhysical())
    return BB;
  bool SaveHL = isHLReserved(*BB->getParent());
  // The left value goes to AX first, so that anything reloaded for it still
  // finds the frame pointer in HL.
  BB = Lower16bitAXSrc(MI, BB, 0, RL78::RP0);
  if (SaveHL)
    BuildMI(*BB, MI, DL, TII.get(RL78::PUSH_rp)).addReg(RL78::RP6);
  BB = Lower16bitAXSrc(MI, BB, 1, RL78::RP6);

  MachineBasicBlock::iterator Last(MI);
  const MachineOperand &Signed = MI.getOperand(3);
  if (Signed.isImm() && Signed.getImm() != 0) {
    // CY ^= sign of the left value (A is its high byte), then ^= sign of the
    // memory word (the byte after the offset).
    int64_t HighOffset = (MI.getOperand(2).getImm() & 0xffff) + 1;
    // The pair is used as a whole so that AX stays live up to here.
    Last = BuildMI(*BB, after(MI), DL, TII.get(RL78::XOR1_cy_r))
               .addReg(RL78::R1)
               .addImm(7)
               .addReg(RL78::RP0, RegState::Implicit | RegState::Kill);
    if (HighOffset > 0xff) {
      // [HL+256] has no encoding: step HL instead (INCW keeps the flags).
      Last = BuildMI(*BB, after(*Last), DL, TII.get(RL78::INCW_rp), RL78::RP6)
                 .addReg(RL78::RP6);
      HighOffset -= 1;
    }
    Last = BuildMI(*BB, after(*Last), DL, TII.get(RL78::LOAD8_r_ri), RL78::R1)
               .addReg(RL78::RP6)
               .addImm(HighOffset);
    Last = BuildMI(*BB, after(*Last), DL, TII.get(RL78::XOR1_cy_r))
               .addReg(RL78::R1, RegState::Kill)
               .addImm(7);
  }
  if (SaveHL)
    BuildMI(*BB, after(*Last), DL, TII.get(RL78::POP_rp), RL78::RP6);
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerSELECTCC(bool Is8, MachineInstr &MI,
                                  MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();

  Register Result = MI.getOperand(0).getReg();
  const TargetRegisterClass *RC =
      Is8 ? &RL78::RL78RegRegClass : &RL78::RL78RPRegsRegClass;
  Register T = MRI.createVirtualRegister(RC);
  Register F = MRI.createVirtualRegister(RC);

  bool CCLive = isCCLiveAfter(after(MI), BB);

  const BasicBlock *LLVMBB = BB->getBasicBlock();
  MachineFunction::iterator InsertPos = ++BB->getIterator();
  MachineBasicBlock *FalseBB = MF->CreateMachineBasicBlock(LLVMBB);
  MachineBasicBlock *SinkBB = MF->CreateMachineBasicBlock(LLVMBB);
  MF->insert(InsertPos, FalseBB);
  MF->insert(InsertPos, SinkBB);

  SinkBB->splice(SinkBB->begin(), BB, after(MI), BB->end());
  SinkBB->transferSuccessorsAndUpdatePHIs(BB);
  BB->addSuccessor(FalseBB);
  BB->addSuccessor(SinkBB);
  FalseBB->addSuccessor(SinkBB);
  if (CCLive) {
    FalseBB->addLiveIn(RL78::CCreg);
    SinkBB->addLiveIn(RL78::CCreg);
  }

  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), T).add(MI.getOperand(1));
  BuildMI(*BB, MI, DL, TII.get(RL78::BRCC))
      .addMBB(SinkBB)
      .add(MI.getOperand(3));
  BuildMI(FalseBB, DL, TII.get(TargetOpcode::COPY), F).add(MI.getOperand(2));
  BuildMI(*SinkBB, SinkBB->begin(), DL, TII.get(TargetOpcode::PHI), Result)
      .addReg(F)
      .addMBB(FalseBB)
      .addReg(T)
      .addMBB(BB);
  MI.eraseFromParent();
  return SinkBB;
}

//===----------------------------------------------------------------------===//
// Carry arithmetic, extensions, word logic, bit moves and rotates
//===----------------------------------------------------------------------===//

/// The 16-bit operation with incoming carry as two byte operations Opc in A:
/// AX = left; exchange A and X and operate on the low byte; exchange back and
/// operate on the high byte; result = AX. AddRight appends the right operand's
/// low (High false) or high byte to the byte operation.
static void
expandWithCarry(unsigned Opc, MachineInstr &MI, MachineBasicBlock *BB,
                const TargetInstrInfo &TII,
                function_ref<void(MachineInstrBuilder &, bool)> AddRight) {
  const DebugLoc &DL = MI.getDebugLoc();
  const MachineOperand &Left = MI.getOperand(1);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::RP0)
      .addReg(Left.getReg(), getKillRegState(Left.isKill()), Left.getSubReg());
  for (bool High : {false, true}) {
    BuildMI(*BB, MI, DL, TII.get(RL78::XCH_A_r))
        .addReg(RL78::R1, RegState::Define)
        .addReg(RL78::R0, RegState::Define)
        .addReg(RL78::R1, RegState::Kill)
        .addReg(RL78::R0, RegState::Kill);
    MachineInstrBuilder Op = BuildMI(*BB, MI, DL, TII.get(Opc), RL78::R1)
                                 .addReg(RL78::R1, RegState::Kill);
    AddRight(Op, High);
  }
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), MI.getOperand(0).getReg())
      .addReg(RL78::RP0, RegState::Kill);
  MI.eraseFromParent();
}

MachineBasicBlock *
RL78TargetLowering::LowerADDE_SUBE_rp_rp(unsigned Opc, MachineInstr &MI,
                                         MachineBasicBlock *BB) const {
  const MachineOperand &Right = MI.getOperand(2);
  Register RightReg = Right.getReg();
  expandWithCarry(Opc, MI, BB, *Subtarget.getInstrInfo(),
                  [&](MachineInstrBuilder &Op, bool High) {
                    Op.addReg(RightReg, 0, High ? RL78::sub_hi : RL78::sub_lo);
                  });
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerADDE_SUBE_rp_imm(unsigned Opc, MachineInstr &MI,
                                          MachineBasicBlock *BB) const {
  int64_t Imm = MI.getOperand(2).getImm();
  expandWithCarry(Opc, MI, BB, *Subtarget.getInstrInfo(),
                  [&](MachineInstrBuilder &Op, bool High) {
                    Op.addImm(immByte(Imm, High ? 8 : 0));
                  });
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerADDE_SUBE_rp_memri(unsigned Opc, MachineInstr &MI,
                                            MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  Register Base = MI.getOperand(2).getReg();
  int64_t Offset = MI.getOperand(3).getImm() & 0xffff;
  if (Offset + 1 > 0xff) {
    // The high byte lies beyond [rp+byte]: address both bytes from base + 1
    // (INCW leaves the incoming carry alone).
    MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
    Register Next = MRI.createVirtualRegister(&RL78::RL78RPRegsRegClass);
    BuildMI(*BB, MI, MI.getDebugLoc(), TII.get(RL78::INCW_rp), Next)
        .addReg(Base);
    Base = Next;
    Offset -= 1;
  }
  expandWithCarry(Opc, MI, BB, TII, [&](MachineInstrBuilder &Op, bool High) {
    Op.addReg(Base).addImm(Offset + High);
  });
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerADDE_SUBE_rp_abs16(unsigned Opc, MachineInstr &MI,
                                            MachineBasicBlock *BB) const {
  MachineOperand Addr = MI.getOperand(2);
  expandWithCarry(Opc, MI, BB, *Subtarget.getInstrInfo(),
                  [&](MachineInstrBuilder &Op, bool High) {
                    Op.add(addressPlus(Addr, High));
                  });
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerEXTEND(bool IsSigned, MachineInstr &MI,
                                MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Result = MI.getOperand(0).getReg();
  const MachineOperand &Source = MI.getOperand(1);
  if (IsSigned) {
    // The byte in A, shifted down arithmetically through AX. The low byte
    // that the shift discards is undefined: the shift reads AX as undefined
    // and A through an implicit use. (An IMPLICIT_DEF of X would let the
    // implicit-definition pass drop the whole of AX, A included.)
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::R1).add(Source);
    BuildMI(*BB, MI, DL, TII.get(RL78::SARW_rp_i), RL78::RP0)
        .addReg(RL78::RP0, RegState::Undef)
        .addImm(8)
        .addReg(RL78::R1, RegState::Implicit | RegState::Kill);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Result)
        .addReg(RL78::RP0, RegState::Kill);
  } else {
    // The byte in the low half and a cleared high half (for the any-extension
    // as well).
    Register P = MRI.createVirtualRegister(&RL78::RL78RPRegsRegClass);
    Register Q = MRI.createVirtualRegister(&RL78::RL78RPRegsRegClass);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::IMPLICIT_DEF), P);
    Register Z = MRI.createVirtualRegister(&RL78::RL78OddRegRegClass);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::INSERT_SUBREG), Q)
        .addReg(P)
        .add(Source)
        .addImm(RL78::sub_lo);
    BuildMI(*BB, MI, DL, TII.get(RL78::CLRB_r), Z);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::INSERT_SUBREG), Result)
        .addReg(Q, RegState::Kill)
        .addReg(Z, RegState::Kill)
        .addImm(RL78::sub_hi);
  }
  MI.eraseFromParent();
  return BB;
}

/// Result = the pair made of the bytes Lo and Hi.
static void joinBytes(MachineInstr &MI, MachineBasicBlock *BB,
                      const TargetInstrInfo &TII, Register Result, Register Lo,
                      Register Hi) {
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register H = MRI.createVirtualRegister(&RL78::RL78RPRegsRegClass);
  Register T = MRI.createVirtualRegister(&RL78::RL78RPRegsRegClass);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::IMPLICIT_DEF), H);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::INSERT_SUBREG), T)
      .addReg(H, RegState::Kill)
      .addReg(Lo, RegState::Kill)
      .addImm(RL78::sub_lo);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::INSERT_SUBREG), Result)
      .addReg(T, RegState::Kill)
      .addReg(Hi, RegState::Kill)
      .addImm(RL78::sub_hi);
}

MachineBasicBlock *
RL78TargetLowering::LowerAndOrXor16_r_r(unsigned Opc, MachineInstr &MI,
                                        MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Left = MI.getOperand(1).getReg();
  Register Right = MI.getOperand(2).getReg();
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::R1)
      .addReg(Left, 0, RL78::sub_hi);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::R0)
      .addReg(Left, 0, RL78::sub_lo);
  BuildMI(*BB, MI, DL, TII.get(Opc), RL78::R1)
      .addReg(RL78::R1, RegState::Kill)
      .addReg(Right, 0, RL78::sub_hi);
  BuildMI(*BB, MI, DL, TII.get(Opc), RL78::R0)
      .addReg(RL78::R0, RegState::Kill)
      .addReg(Right, 0, RL78::sub_lo);
  joinBytes(MI, BB, TII, MI.getOperand(0).getReg(), RL78::R0, RL78::R1);
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerAndOrXor16_r_imm(unsigned Opc, MachineInstr &MI,
                                          MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Left = MI.getOperand(1).getReg();
  uint64_t Imm = static_cast<uint64_t>(MI.getOperand(2).getImm());
  bool IsAnd = Opc == RL78::AND_r_imm;

  // One byte of the result, from the byte at SubReg of the left operand and
  // the constant byte C; a byte operation that cannot change it is left out.
  auto byteResult = [&](unsigned SubReg, unsigned C) -> Register {
    Register Byte = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Byte)
        .addReg(Left, 0, SubReg);
    if ((IsAnd && C == 0xff) || (!IsAnd && C == 0))
      return Byte;
    Register New = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
    if (IsAnd && C == 0) {
      BuildMI(*BB, MI, DL, TII.get(RL78::CLRB_r), New);
      return New;
    }
    MachineInstr *Op = BuildMI(*BB, MI, DL, TII.get(Opc), New)
                           .addReg(Byte, RegState::Kill)
                           .addImm(SignExtend64<8>(C));
    // The byte operation works in A, as the selected ones do.
    Lower8BitOpAA(*Op, BB);
    return New;
  };
  Register Lo = byteResult(RL78::sub_lo, Imm & 0xff);
  Register Hi = byteResult(RL78::sub_hi, (Imm >> 8) & 0xff);
  joinBytes(MI, BB, TII, MI.getOperand(0).getReg(), Lo, Hi);
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerMov1Not1_r_r_imm(
    bool IsNot, bool IsMem, MachineInstr &MI, MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  // Operands: result, incoming result (tied), source, result bit, source bit.
  MachineInstr *Get =
      BuildMI(*BB, MI, DL,
              TII.get(IsMem ? RL78::MOV1_cy_memr : RL78::MOV1_cy_r))
          .add(MI.getOperand(2))
          .add(MI.getOperand(4));
  if (IsMem)
    placeBitPointer(*Get, BB, 0, TII);
  if (IsNot)
    BuildMI(*BB, MI, DL, TII.get(RL78::NOT1_cy));
  BuildMI(*BB, MI, DL, TII.get(RL78::MOV1_r_cy), MI.getOperand(0).getReg())
      .add(MI.getOperand(1))
      .add(MI.getOperand(3));
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerAnd1Or1Xor1_r_r_imm(bool FirstIsMem, unsigned Opc,
                                             MachineInstr &MI,
                                             MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  // Operands: result, incoming result (tied), first source, second source,
  // result bit, first bit, second bit.
  MachineInstr *First =
      BuildMI(*BB, MI, DL,
              TII.get(FirstIsMem ? RL78::MOV1_cy_memr : RL78::MOV1_cy_r))
          .add(MI.getOperand(2))
          .add(MI.getOperand(5));
  if (FirstIsMem)
    placeBitPointer(*First, BB, 0, TII);
  MachineInstr *Second = BuildMI(*BB, MI, DL, TII.get(Opc))
                             .add(MI.getOperand(3))
                             .add(MI.getOperand(6));
  if (Opc == RL78::AND1_cy_memr || Opc == RL78::OR1_cy_memr ||
      Opc == RL78::XOR1_cy_memr)
    placeBitPointer(*Second, BB, 0, TII);
  BuildMI(*BB, MI, DL, TII.get(RL78::MOV1_r_cy), MI.getOperand(0).getReg())
      .add(MI.getOperand(1))
      .add(MI.getOperand(4));
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerRotate_r_imm(MachineInstr &MI,
                                                         MachineBasicBlock *BB,
                                                         bool IsLeft) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  // A right rotate is a left rotate by the complement.
  int64_t Amount = MI.getOperand(2).getImm() & 7;
  unsigned N = IsLeft ? Amount : (8 - Amount) & 7;

  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::R1)
      .add(MI.getOperand(1));
  auto rotateA = [&](unsigned Opc, unsigned Times) {
    for (unsigned I = 0; I != Times; ++I)
      BuildMI(*BB, MI, DL, TII.get(Opc), RL78::R1)
          .addReg(RL78::R1, RegState::Kill);
  };
  switch (N) {
  case 0:
    break;
  case 2:
  case 3:
    rotateA(RL78::ROL_r_1, N);
    break;
  case 4:
    // Swap the nibbles through X: AX = A:0 >> 4, A |= X.
    BuildMI(*BB, MI, DL, TII.get(RL78::CLRB_r), RL78::R0);
    BuildMI(*BB, MI, DL, TII.get(RL78::SHRW_rp_i), RL78::RP0)
        .addReg(RL78::RP0, RegState::Kill)
        .addImm(4);
    BuildMI(*BB, MI, DL, TII.get(RL78::OR_r_r), RL78::R1)
        .addReg(RL78::R1, RegState::Kill)
        .addReg(RL78::R0, RegState::Kill);
    break;
  case 5:
  case 6:
  case 7:
    rotateA(RL78::ROR_r_1, 8 - N);
    break;
  default:
    rotateA(RL78::ROL_r_1, 1);
    break;
  }
  BuildMI(*BB, after(MI), DL, TII.get(TargetOpcode::COPY),
          MI.getOperand(0).getReg())
      .addReg(RL78::R1, RegState::Kill);
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerRotate16_rp_imm(
    MachineInstr &MI, MachineBasicBlock *BB, bool IsLeft) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Result = MI.getOperand(0).getReg();
  const MachineOperand &Source = MI.getOperand(1);
  int64_t Amount = MI.getOperand(2).getImm() & 15;
  unsigned N = IsLeft ? Amount : (16 - Amount) & 15;

  switch (N) {
  case 0:
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Result).add(Source);
    break;
  case 1: {
    // CY = bit 15, then rotate left through carry: bit 15 enters bit 0.
    Register B = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), B)
        .addReg(Source.getReg(), 0, RL78::sub_hi);
    BuildMI(*BB, MI, DL, TII.get(RL78::MOV1_cy_r))
        .addReg(B, RegState::Kill)
        .addImm(7);
    BuildMI(*BB, MI, DL, TII.get(RL78::ROLWC_r_1), Result).add(Source);
    break;
  }
  case 15:
    // A rotate right by one: bit 0 goes to CY and from there into bit 15.
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), RL78::RP0).add(Source);
    BuildMI(*BB, MI, DL, TII.get(RL78::SHRW_rp_i), RL78::RP0)
        .addReg(RL78::RP0, RegState::Kill)
        .addImm(1);
    BuildMI(*BB, MI, DL, TII.get(RL78::MOV1_r_cy), RL78::R1)
        .addReg(RL78::R1, RegState::Kill)
        .addImm(7);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Result)
        .addReg(RL78::RP0, RegState::Kill);
    break;
  default:
    report_fatal_error("RL78: 16-bit rotates by a constant other than 1 or "
                       "15 are not supported");
  }
  MI.eraseFromParent();
  return BB;
}

//===----------------------------------------------------------------------===//
// Shifts and rotates by a variable count
//===----------------------------------------------------------------------===//

/// One bit of a variable shift or rotate Opc, on A (byte) or AX (word),
/// appended to BB.
static void buildShiftStep(unsigned Opc, MachineBasicBlock *BB,
                           const DebugLoc &DL, const TargetInstrInfo &TII) {
  auto stepA = [&](unsigned StepOpc, Register R, bool WithAmount) {
    MachineInstrBuilder MIB =
        BuildMI(BB, DL, TII.get(StepOpc), R).addReg(R, RegState::Kill);
    if (WithAmount)
      MIB.addImm(1);
  };
  switch (Opc) {
  case RL78::SHL_r_r:
    return stepA(RL78::SHL_r_i, RL78::R1, true);
  case RL78::SHR_r_r:
    return stepA(RL78::SHR_r_i, RL78::R1, true);
  case RL78::SAR_r_r:
    return stepA(RL78::SAR_r_i, RL78::R1, true);
  case RL78::ROTL_r_r:
    return stepA(RL78::ROL_r_1, RL78::R1, false);
  case RL78::ROTR_r_r:
    return stepA(RL78::ROR_r_1, RL78::R1, false);
  case RL78::SHLW_rp_r:
    return stepA(RL78::SHLW_r_i, RL78::RP0, true);
  case RL78::SHRW_rp_r:
    return stepA(RL78::SHRW_rp_i, RL78::RP0, true);
  case RL78::SARW_rp_r:
    return stepA(RL78::SARW_rp_i, RL78::RP0, true);
  case RL78::ROTL16_rp_r:
    // CY = bit 15, then rotate left through carry: bit 15 enters bit 0.
    BuildMI(BB, DL, TII.get(RL78::MOV1_cy_r)).addReg(RL78::R1).addImm(7);
    return stepA(RL78::ROLWC_r_1, RL78::RP0, false);
  case RL78::ROTR16_rp_r:
    // Bit 0 goes to CY and from there into bit 15.
    stepA(RL78::SHRW_rp_i, RL78::RP0, true);
    BuildMI(BB, DL, TII.get(RL78::MOV1_r_cy), RL78::R1)
        .addReg(RL78::R1, RegState::Kill)
        .addImm(7);
    return;
  default:
    llvm_unreachable("not a shift by a variable count");
  }
}

/// A shift or rotate by the count in a byte register: the value goes to A
/// or AX, and a loop takes one step and decrements the count until it is
/// zero. A count of zero skips the loop; the count is a byte, so the loop
/// ends after at most 255 steps whatever the count.
MachineBasicBlock *
RL78TargetLowering::LowerShiftLoop(MachineInstr &MI,
                                   MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  unsigned Opc = MI.getOpcode();
  bool Is8 = RL78::RL78RegRegClass.hasSubClassEq(
      MRI.getRegClass(MI.getOperand(0).getReg()));
  Register Acc = Is8 ? RL78::R1 : RL78::RP0;

  const BasicBlock *LLVMBB = BB->getBasicBlock();
  MachineFunction::iterator InsertPos = ++BB->getIterator();
  MachineBasicBlock *LoopBB = MF->CreateMachineBasicBlock(LLVMBB);
  MachineBasicBlock *DoneBB = MF->CreateMachineBasicBlock(LLVMBB);
  MF->insert(InsertPos, LoopBB);
  MF->insert(InsertPos, DoneBB);
  DoneBB->splice(DoneBB->begin(), BB, after(MI), BB->end());
  DoneBB->transferSuccessorsAndUpdatePHIs(BB);
  BB->addSuccessor(LoopBB);
  BB->addSuccessor(DoneBB);
  LoopBB->addSuccessor(LoopBB);
  LoopBB->addSuccessor(DoneBB);

  const TargetRegisterClass *RC =
      Is8 ? &RL78::RL78RegRegClass : &RL78::RL78RPRegsRegClass;
  Register Value = MRI.createVirtualRegister(RC);
  Register Count = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Value)
      .add(MI.getOperand(1));
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Count)
      .add(MI.getOperand(2));
  BuildMI(*BB, MI, DL, TII.get(RL78::CMP0_r)).addReg(Count).addImm(0);
  BuildMI(*BB, MI, DL, TII.get(RL78::BRCC)).addMBB(DoneBB).addImm(RL78CC::Z);

  // Inside the loop the value stays in A or AX.
  const TargetRegisterClass *AccRC =
      Is8 ? &RL78::RL78ARegRegClass : &RL78::RL78AXRPRegClass;
  Register Cur = MRI.createVirtualRegister(AccRC);
  Register Next = MRI.createVirtualRegister(AccRC);
  Register Left = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
  Register NextLeft = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
  BuildMI(LoopBB, DL, TII.get(TargetOpcode::PHI), Cur)
      .addReg(Value)
      .addMBB(BB)
      .addReg(Next)
      .addMBB(LoopBB);
  BuildMI(LoopBB, DL, TII.get(TargetOpcode::PHI), Left)
      .addReg(Count)
      .addMBB(BB)
      .addReg(NextLeft)
      .addMBB(LoopBB);
  BuildMI(LoopBB, DL, TII.get(TargetOpcode::COPY), Acc).addReg(Cur);
  buildShiftStep(Opc, LoopBB, DL, TII);
  BuildMI(LoopBB, DL, TII.get(TargetOpcode::COPY), Next)
      .addReg(Acc, RegState::Kill);
  BuildMI(LoopBB, DL, TII.get(RL78::DEC_r), NextLeft).addReg(Left);
  BuildMI(LoopBB, DL, TII.get(RL78::BRCC)).addMBB(LoopBB).addImm(RL78CC::NZ);

  BuildMI(*DoneBB, DoneBB->begin(), DL, TII.get(TargetOpcode::PHI),
          MI.getOperand(0).getReg())
      .addReg(Value)
      .addMBB(BB)
      .addReg(Next)
      .addMBB(LoopBB);
  MI.eraseFromParent();
  return DoneBB;
}

//===----------------------------------------------------------------------===//
// Multiply, divide and byte swap
//===----------------------------------------------------------------------===//

/// Before MI: Reg = operand OpIdx (a source), which becomes Reg, killed.
static void bindSource(MachineInstr &MI, MachineBasicBlock *BB, unsigned OpIdx,
                       Register Reg, const TargetInstrInfo &TII) {
  MachineOperand &MO = MI.getOperand(OpIdx);
  if (MO.getReg() == Reg)
    return;
  BuildMI(*BB, MI, MI.getDebugLoc(), TII.get(TargetOpcode::COPY), Reg)
      .addReg(MO.getReg(), getKillRegState(MO.isKill()), MO.getSubReg());
  MO.setReg(Reg);
  MO.setSubReg(0);
  MO.setIsKill();
}

/// Result operand OpIdx becomes Reg; after MI (or at InsertPos): old result
/// = Reg, killed.
static MachineInstr *bindResult(MachineInstr &MI, MachineBasicBlock *BB,
                                unsigned OpIdx, Register Reg,
                                MachineBasicBlock::iterator InsertPos,
                                const TargetInstrInfo &TII) {
  MachineOperand &MO = MI.getOperand(OpIdx);
  Register Old = MO.getReg();
  MO.setReg(Reg);
  MO.setSubReg(0);
  MO.setIsDead(false);
  return BuildMI(*BB, InsertPos, MI.getDebugLoc(), TII.get(TargetOpcode::COPY),
                 Old)
      .addReg(Reg, RegState::Kill);
}

MachineBasicBlock *RL78TargetLowering::LowerMUL8(MachineInstr &MI,
                                                 MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  // MULU: AX = A * X; the low byte of the product is in X.
  bindSource(MI, BB, 2, RL78::R0, TII);
  bindSource(MI, BB, 1, RL78::R1, TII);
  bindResult(MI, BB, 0, RL78::R0, after(MI), TII);
  // The high byte of the product overwrites A.
  MI.addOperand(MachineOperand::CreateReg(RL78::R1, /*isDef=*/true,
                                          /*isImp=*/true, /*isKill=*/false,
                                          /*isDead=*/true));
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerMUL8Zext16(MachineInstr &MI,
                                    MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  bindSource(MI, BB, 2, RL78::R0, TII);
  bindSource(MI, BB, 1, RL78::R1, TII);
  bindResult(MI, BB, 0, RL78::RP0, after(MI), TII);
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerUMUL_LOHI16(MachineInstr &MI,
                                     MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  bindSource(MI, BB, 3, RL78::R0, TII);
  bindSource(MI, BB, 2, RL78::R1, TII);
  bindResult(MI, BB, 1, RL78::R1, after(MI), TII);
  bindResult(MI, BB, 0, RL78::R0, after(MI), TII);
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerMULDIV16(MachineInstr &MI,
                                                     MachineBasicBlock *BB,
                                                     unsigned K) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  Register R = MI.getOpcode() == RL78::UDIVREM16_r_r ? RL78::RP4 : RL78::RP2;
  bindSource(MI, BB, K, RL78::RP0, TII);
  bindSource(MI, BB, K + 1, R, TII);
  bindResult(MI, BB, 0, RL78::RP0, after(MI), TII);
  if (MI.getOpcode() == RL78::MUL16_r_r) {
    // MULHU leaves the high word in BC.
    for (MachineOperand &MO : MI.implicit_operands())
      if (MO.isReg() && MO.isDef() && MO.getReg() == RL78::RP2)
        MO.setIsDead();
  }
  if (K == 2)
    bindResult(MI, BB, 1, R, after(MI), TII);
  return BB;
}

MachineBasicBlock *RL78TargetLowering::LowerDIVWU(MachineInstr &MI,
                                                  MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  const DebugLoc &DL = MI.getDebugLoc();
  bool SaveHL = isHLReserved(*BB->getParent());
  // DIVWU: BC:AX / HL:DE; quotient in BC:AX, remainder in HL:DE.
  if (SaveHL) {
    // HL holds the frame pointer, through which the other operands may still
    // be reloaded, and while AX, BC and DE hold their operands no register
    // is left for the divisor's high word: it waits on the stack and reaches
    // HL last.
    MachineOperand &DivHigh = MI.getOperand(7);
    MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
    Register Pushed = MRI.createVirtualRegister(&RL78::RL78RPBank0RegClass);
    BuildMI(*BB, MI, DL, TII.get(RL78::PUSH_rp)).addReg(RL78::RP6);
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), Pushed)
        .addReg(DivHigh.getReg(), 0, DivHigh.getSubReg());
    BuildMI(*BB, MI, DL, TII.get(RL78::PUSH_rp)).addReg(Pushed, RegState::Kill);
    bindSource(MI, BB, 4, RL78::RP0, TII);
    bindSource(MI, BB, 5, RL78::RP2, TII);
    bindSource(MI, BB, 6, RL78::RP4, TII);
    BuildMI(*BB, MI, DL, TII.get(RL78::POP_rp), RL78::RP6);
    DivHigh.setReg(RL78::RP6);
    DivHigh.setSubReg(0);
    DivHigh.setIsKill();
  } else {
    bindSource(MI, BB, 4, RL78::RP0, TII);
    bindSource(MI, BB, 5, RL78::RP2, TII);
    bindSource(MI, BB, 6, RL78::RP4, TII);
    bindSource(MI, BB, 7, RL78::RP6, TII);
  }

  MachineBasicBlock::iterator Pos = after(MI);
  if (!SaveHL) {
    bindResult(MI, BB, 3, RL78::RP6, Pos, TII);
  } else {
    // The remainder's high word must leave HL before the frame pointer is
    // restored, and no value may be written to the frame while HL holds
    // anything else: park the quotient's low word on the stack, fetch the
    // saved frame pointer from beneath it and exchange it with the remainder.
    BuildMI(*BB, Pos, DL, TII.get(RL78::PUSH_rp))
        .addReg(RL78::RP0, RegState::Kill);
    BuildMI(*BB, Pos, DL, TII.get(RL78::LOAD16_rp_stack_slot), RL78::RP0)
        .addReg(RL78::SPreg)
        .addImm(2);
    BuildMI(*BB, Pos, DL, TII.get(RL78::XCHW_AX_rp))
        .addReg(RL78::RP0, RegState::Define)
        .addReg(RL78::RP6, RegState::Define)
        .addReg(RL78::RP0, RegState::Kill)
        .addReg(RL78::RP6, RegState::Kill);
    MachineOperand &RemHigh = MI.getOperand(3);
    Register Old = RemHigh.getReg();
    RemHigh.setReg(RL78::RP6);
    RemHigh.setIsDead(false);
    BuildMI(*BB, Pos, DL, TII.get(TargetOpcode::COPY), Old)
        .addReg(RL78::RP0, RegState::Kill);
    BuildMI(*BB, Pos, DL, TII.get(RL78::POP_rp), RL78::RP0);
    BuildMI(*BB, Pos, DL, TII.get(RL78::ADDW_sp_imm), RL78::SPreg)
        .addReg(RL78::SPreg)
        .addImm(2);
  }
  bindResult(MI, BB, 0, RL78::RP0, Pos, TII);
  bindResult(MI, BB, 1, RL78::RP2, Pos, TII);
  bindResult(MI, BB, 2, RL78::RP4, Pos, TII);
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerShift32By1(MachineInstr &MI,
                                    MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Lo = MI.getOperand(2).getReg(), Hi = MI.getOperand(3).getReg();
  auto copy = [&](Register To, Register From) {
    BuildMI(*BB, MI, DL, TII.get(TargetOpcode::COPY), To).addReg(From);
  };
  if (MI.getOpcode() == RL78::SHL32_1_rp) {
    // ADDW AX, AX puts bit 15 of the low half in CY; ROLWC BC, 1 takes it
    // into bit 0 of the high half.
    copy(RL78::RP0, Lo);
    copy(RL78::RP2, Hi);
    BuildMI(*BB, MI, DL, TII.get(RL78::ADDW_rp_rp), RL78::RP0)
        .addReg(RL78::RP0, RegState::Kill)
        .addReg(RL78::RP0, RegState::Kill);
    BuildMI(*BB, MI, DL, TII.get(RL78::ROLWC_r_1), RL78::RP2)
        .addReg(RL78::RP2, RegState::Kill);
    copy(MI.getOperand(0).getReg(), RL78::RP0);
    copy(MI.getOperand(1).getReg(), RL78::RP2);
  } else {
    // SHRW or SARW AX, 1 on the high half leaves its bit 0 in CY; RORC A, 1
    // on each byte of the low half, high byte first, takes it on down.
    copy(RL78::RP0, Hi);
    BuildMI(*BB, MI, DL,
            TII.get(MI.getOpcode() == RL78::SRL32_1_rp ? RL78::SHRW_rp_i
                                                       : RL78::SARW_rp_i),
            RL78::RP0)
        .addReg(RL78::RP0, RegState::Kill)
        .addImm(1);
    copy(MI.getOperand(1).getReg(), RL78::RP0);
    copy(RL78::RP0, Lo);
    auto rorc = [&]() {
      BuildMI(*BB, MI, DL, TII.get(RL78::RORC_r_1), RL78::R1)
          .addReg(RL78::R1, RegState::Kill);
    };
    auto xchAX = [&]() {
      BuildMI(*BB, MI, DL, TII.get(RL78::XCH_A_X), RL78::R1)
          .addReg(RL78::R0, RegState::Define)
          .addReg(RL78::R1, RegState::Kill)
          .addReg(RL78::R0, RegState::Kill);
    };
    rorc();
    xchAX();
    rorc();
    xchAX();
    copy(MI.getOperand(0).getReg(), RL78::RP0);
  }
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *
RL78TargetLowering::LowerBSWAP32(MachineInstr &MI,
                                 MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  if (MI.getOperand(0).getReg().isPhysical())
    return BB;
  bindSource(MI, BB, 2, RL78::RP0, TII);
  bindSource(MI, BB, 3, RL78::RP2, TII);
  MachineBasicBlock::iterator Pos = after(MI);
  bindResult(MI, BB, 0, RL78::RP0, Pos, TII);
  bindResult(MI, BB, 1, RL78::RP2, Pos, TII);
  return BB;
}

void RL78TargetLowering::AdjustInstrPostInstrSelection(MachineInstr &MI,
                                                       SDNode *Node) const {
  // MOV_A_PSW and MOV_PSW_A: the whole PSW is read or replaced, so the flags
  // they take in are whatever the program left there, defined or not.
  for (MachineOperand &MO : MI.implicit_operands())
    if (MO.isReg() && MO.isUse() && MO.getReg() == RL78::CCreg)
      MO.setIsUndef();
}

//===----------------------------------------------------------------------===//
// Dispatch
//===----------------------------------------------------------------------===//

MachineBasicBlock *
RL78TargetLowering::EmitInstrWithCustomInserter(MachineInstr &MI,
                                                MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction &MF = *BB->getParent();
  Register P = getScratchPair(MF);

  // A compare that the signed-compare expansion replaced by a register
  // compare: the replacement takes its operands where it needs them.
  auto placeCompare = [&](MachineInstr *Replacement) -> MachineBasicBlock * {
    if (!Replacement)
      return nullptr;
    return EmitInstrWithCustomInserter(*Replacement, BB);
  };

  switch (MI.getOpcode()) {
  case RL78::ADDW_rp_rp:
  case RL78::ADDW_rp_abs16:
  case RL78::ADDW_rp_saddr:
  case RL78::ADDWC_r_r:
  case RL78::ADDWC_r_imm:
  case RL78::SUBW_rp_rp:
  case RL78::SUBW_rp_abs16:
  case RL78::SUBW_rp_saddr:
  case RL78::SUBW_r_imm:
  case RL78::SUBWC_r_r:
  case RL78::SUBWC_r_imm:
  case RL78::SHLW_r_i:
  case RL78::SHRW_rp_i:
  case RL78::SARW_rp_i:
  case RL78::BSWAP_rp:
    return Lower16BitOpAXAX(MI, BB);

  case RL78::ADDW_r_imm: {
    // Adding 2 or 3 stays in any pair (it becomes INCW/DECW steps later).
    const MachineOperand &Src = MI.getOperand(1);
    const MachineOperand &Imm = MI.getOperand(2);
    if (!(Src.isReg() && Src.getReg() == RL78::SPreg) && Imm.isImm()) {
      int64_t Value = SignExtend64<16>(Imm.getImm());
      if (Value == 2 || Value == 3 || Value == -2 || Value == -3)
        return BB;
    }
    return Lower16BitOpAXAX(MI, BB);
  }

  case RL78::ADDW_rp_memri:
  case RL78::SUBW_rp_memri:
    BB = Lower16bitAXSrc(MI, BB, 2, P);
    return Lower16BitOpAXAX(MI, BB);

  case RL78::ADD_r_memri:
  case RL78::SUB_r_memri:
  case RL78::AND_r_memri:
  case RL78::OR_r_memri:
  case RL78::XOR_r_memri:
    BB = Lower16bitAXSrc(MI, BB, 2, P);
    return Lower8BitOpAA(MI, BB);

  case RL78::ADD_r_memrr:
  case RL78::SUB_r_memrr:
  case RL78::AND_r_memrr:
  case RL78::OR_r_memrr:
  case RL78::XOR_r_memrr:
    BB = Lower8bitASrc(MI, BB, 3, RL78::R2);
    BB = Lower16bitAXSrc(MI, BB, 2, P);
    return Lower8BitOpAA(MI, BB);

  case RL78::MOVW_rp_stack_slot:
  case RL78::LOAD16_rp_abs16:
  case RL78::LOAD16_rp_saddrp:
  case RL78::LOAD16_rp_stack_slot:
    return Lower16bitAXDst(MI, BB);

  case RL78::LOAD8_r_stack_slot:
    return Lower8bitADst(MI, BB);

  case RL78::LOAD16_rp_rpi:
    BB = Lower16bitAXSrc(MI, BB, 1, getOffsetPair(MI, 2));
    return Lower16bitAXDst(MI, BB);

  case RL78::LOAD8_r_ri:
    BB = Lower16bitAXSrc(MI, BB, 1, getOffsetPair(MI, 2));
    return Lower8bitADst(MI, BB);

  case RL78::LOAD8_r_memrr:
    BB = Lower8bitASrc(MI, BB, 2, RL78::R3);
    BB = Lower16bitAXSrc(MI, BB, 1, P);
    return Lower8bitADst(MI, BB);

  case RL78::LOAD16_rp_esaddr16:
    BB = Lower16bitAXSrc(MI, BB, 2, P);
    BB = LowerESSrc(MI, BB, 1);
    return Lower16bitAXDst(MI, BB);

  case RL78::LOAD16_rp_esrpi:
    BB = Lower16bitAXSrc(MI, BB, 2, getOffsetPair(MI, 3));
    BB = LowerESSrc(MI, BB, 1);
    return Lower16bitAXDst(MI, BB);

  case RL78::LOAD8_r_esrpi:
    BB = Lower16bitAXSrc(MI, BB, 2, getOffsetPair(MI, 3));
    BB = LowerESSrc(MI, BB, 1);
    return Lower8bitADst(MI, BB);

  case RL78::STORE16_abs16_rp:
  case RL78::MOVW_saddrpabs_AX:
    return Lower16bitAXSrc(MI, BB, 1, RL78::RP0);

  case RL78::STORE16_stack_slot_rp:
    return Lower16bitAXSrc(MI, BB, 2, RL78::RP0);

  case RL78::STORE16_rpi_rp:
    BB = Lower16bitAXSrc(MI, BB, 0, getOffsetPair(MI, 1));
    return Lower16bitAXSrc(MI, BB, 2, RL78::RP0);

  case RL78::STORE16_esaddr16_rp:
    BB = Lower16bitAXSrc(MI, BB, 1, P);
    BB = LowerESSrc(MI, BB, 0);
    return Lower16bitAXSrc(MI, BB, 2, RL78::RP0);

  case RL78::STORE16_esrpi_rp:
    BB = Lower16bitAXSrc(MI, BB, 1, getOffsetPair(MI, 2));
    BB = LowerESSrc(MI, BB, 0);
    return Lower16bitAXSrc(MI, BB, 3, RL78::RP0);

  case RL78::STORE8_abs16_r:
  case RL78::STORE8_saddr_A:
    return Lower8bitASrc(MI, BB, 1, RL78::R1);

  case RL78::STORE8_stack_slot_r:
    return Lower8bitASrc(MI, BB, 2, RL78::R1);

  case RL78::STORE8_ri_imm:
    return Lower16bitAXSrc(MI, BB, 0, getOffsetPair(MI, 1));

  case RL78::STORE8_ri_r:
    BB = Lower16bitAXSrc(MI, BB, 0, getOffsetPair(MI, 1));
    return Lower8bitASrc(MI, BB, 2, RL78::R1);

  case RL78::STORE8_memrr_r:
    BB = Lower8bitASrc(MI, BB, 1, RL78::R3);
    BB = Lower16bitAXSrc(MI, BB, 0, P);
    return Lower8bitASrc(MI, BB, 2, RL78::R1);

  case RL78::STORE8_esrpi_r:
    BB = Lower16bitAXSrc(MI, BB, 1, getOffsetPair(MI, 2));
    BB = LowerESSrc(MI, BB, 0);
    return Lower8bitASrc(MI, BB, 3, RL78::R1);

  case RL78::INC_memri:
  case RL78::DEC_memri:
  case RL78::INCW_memri:
  case RL78::DECW_memri:
    return Lower16bitAXSrc(MI, BB, 0, P);

  // The [HL] bit instructions have no DE form.
  case RL78::CLR1_memr:
  case RL78::SET1_memr:
  case RL78::MOV1_cy_memr:
  case RL78::MOV1_memr_cy:
    placeBitPointer(MI, BB, 0, TII);
    return BB;

  case RL78::BTBF_mem:
    if (isHLReserved(MF) && !MI.getOperand(2).getReg().isPhysical()) {
      // HL cannot be borrowed across a branch: test the loaded byte.
      MachineRegisterInfo &MRI = MF.getRegInfo();
      const DebugLoc &DL = MI.getDebugLoc();
      Register Byte = MRI.createVirtualRegister(&RL78::RL78RegRegClass);
      MachineInstr *Load = BuildMI(*BB, MI, DL, TII.get(RL78::LOAD8_r_ri), Byte)
                               .add(MI.getOperand(2))
                               .addImm(0);
      BuildMI(*BB, MI, DL, TII.get(RL78::BTBF))
          .add(MI.getOperand(0))
          .add(MI.getOperand(1))
          .addReg(Byte, RegState::Kill)
          .add(MI.getOperand(3));
      MI.eraseFromParent();
      return EmitInstrWithCustomInserter(*Load, BB);
    }
    return Lower16bitAXSrc(MI, BB, 2, RL78::RP6);

  case RL78::BTBF_memr:
  case RL78::BTCLR_memr:
    return Lower16bitAXSrc(MI, BB, 2, P);

  case RL78::CMP0_r:
  case RL78::CMP0_rr:
  case RL78::CMP0_abs16:
  case RL78::CMP0_saddr:
    return LowerSignedCMP0(MI, BB);

  case RL78::CMP_r_r:
  case RL78::CMP_r_imm:
  case RL78::CMP_r_abs16:
  case RL78::CMP_r_saddr:
    if (MachineBasicBlock *NewBB =
            placeCompare(expandSignedCMP(/*Is16=*/false, MI, BB)))
      return NewBB;
    return Lower8bitASrc(MI, BB, 0, RL78::R1);

  case RL78::CMP_abs16_imm:
    if (MachineBasicBlock *NewBB =
            placeCompare(expandSignedCMP(/*Is16=*/false, MI, BB)))
      return NewBB;
    return BB;

  case RL78::CMP_r_memri:
    if (MachineBasicBlock *NewBB =
            placeCompare(expandSignedCMP(/*Is16=*/false, MI, BB)))
      return NewBB;
    BB = Lower16bitAXSrc(MI, BB, 1, P);
    return Lower8bitASrc(MI, BB, 0, RL78::R1);

  case RL78::CMP_r_memrr:
    if (MachineBasicBlock *NewBB =
            placeCompare(expandSignedCMP(/*Is16=*/false, MI, BB)))
      return NewBB;
    BB = Lower8bitASrc(MI, BB, 2, RL78::R2);
    BB = Lower16bitAXSrc(MI, BB, 1, P);
    return Lower8bitASrc(MI, BB, 0, RL78::R1);

  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_abs16:
  case RL78::CMPW_rp_imm:
  case RL78::CMPW_rp_saddr:
    if (MachineBasicBlock *NewBB =
            placeCompare(expandSignedCMP(/*Is16=*/true, MI, BB)))
      return NewBB;
    return Lower16bitAXSrc(MI, BB, 0, RL78::RP0);

  case RL78::CMPW_rp_memri:
    return LowerSignedCMPWMem(MI, BB);

  case RL78::SELECTCC8:
    return LowerSELECTCC(/*Is8=*/true, MI, BB);
  case RL78::SELECTCC16:
    return LowerSELECTCC(/*Is8=*/false, MI, BB);

  case RL78::ZEXT_8_16:
  case RL78::AEXT_8_16:
    return LowerEXTEND(/*IsSigned=*/false, MI, BB);
  case RL78::SEXT_8_16:
    return LowerEXTEND(/*IsSigned=*/true, MI, BB);

  case RL78::ADDE_rp_rp:
    return LowerADDE_SUBE_rp_rp(RL78::ADDC_r_r, MI, BB);
  case RL78::ADDE_rp_imm:
    return LowerADDE_SUBE_rp_imm(RL78::ADDC_r_imm, MI, BB);
  case RL78::ADDE_rp_memri:
    return LowerADDE_SUBE_rp_memri(RL78::ADDC_r_memri, MI, BB);
  case RL78::ADDE_rp_abs16:
    return LowerADDE_SUBE_rp_abs16(RL78::ADDC_r_abs16, MI, BB);
  case RL78::SUBE_rp_rp:
    return LowerADDE_SUBE_rp_rp(RL78::SUBC_r_r, MI, BB);
  case RL78::SUBE_rp_imm:
    return LowerADDE_SUBE_rp_imm(RL78::SUBC_r_imm, MI, BB);
  case RL78::SUBE_rp_memri:
    return LowerADDE_SUBE_rp_memri(RL78::SUBC_r_memri, MI, BB);
  case RL78::SUBE_rp_abs16:
    return LowerADDE_SUBE_rp_abs16(RL78::SUBC_r_abs16, MI, BB);

  case RL78::AND16_r_r:
    return LowerAndOrXor16_r_r(RL78::AND_r_r, MI, BB);
  case RL78::OR16_r_r:
    return LowerAndOrXor16_r_r(RL78::OR_r_r, MI, BB);
  case RL78::XOR16_r_r:
    return LowerAndOrXor16_r_r(RL78::XOR_r_r, MI, BB);
  case RL78::AND16_r_imm:
    return LowerAndOrXor16_r_imm(RL78::AND_r_imm, MI, BB);
  case RL78::OR16_r_imm:
    return LowerAndOrXor16_r_imm(RL78::OR_r_imm, MI, BB);
  case RL78::XOR16_r_imm:
    return LowerAndOrXor16_r_imm(RL78::XOR_r_imm, MI, BB);

  case RL78::AND1_r_memr_memr_imm:
    return LowerAnd1Or1Xor1_r_r_imm(/*FirstIsMem=*/true, RL78::AND1_cy_memr, MI,
                                    BB);
  case RL78::AND1_r_r_memr_imm:
    return LowerAnd1Or1Xor1_r_r_imm(/*FirstIsMem=*/false, RL78::AND1_cy_memr,
                                    MI, BB);
  case RL78::AND1_r_r_r_imm:
    return LowerAnd1Or1Xor1_r_r_imm(/*FirstIsMem=*/false, RL78::AND1_cy_r, MI,
                                    BB);
  case RL78::OR1_r_r_imm:
    return LowerAnd1Or1Xor1_r_r_imm(/*FirstIsMem=*/false, RL78::OR1_cy_r, MI,
                                    BB);
  case RL78::XOR1_r_r_imm:
    return LowerAnd1Or1Xor1_r_r_imm(/*FirstIsMem=*/false, RL78::XOR1_cy_r, MI,
                                    BB);

  case RL78::MOV1_r_r_imm:
    return LowerMov1Not1_r_r_imm(/*IsNot=*/false, /*IsMem=*/false, MI, BB);
  case RL78::NOT1_r_r_imm:
    return LowerMov1Not1_r_r_imm(/*IsNot=*/true, /*IsMem=*/false, MI, BB);
  case RL78::MOV1_r_memr_imm:
    return LowerMov1Not1_r_r_imm(/*IsNot=*/false, /*IsMem=*/true, MI, BB);

  case RL78::SHL_r_r:
  case RL78::SHR_r_r:
  case RL78::SAR_r_r:
  case RL78::ROTL_r_r:
  case RL78::ROTR_r_r:
  case RL78::SHLW_rp_r:
  case RL78::SHRW_rp_r:
  case RL78::SARW_rp_r:
  case RL78::ROTL16_rp_r:
  case RL78::ROTR16_rp_r:
    return LowerShiftLoop(MI, BB);

  case RL78::ROTL_r_imm:
    return LowerRotate_r_imm(MI, BB, /*IsLeft=*/true);
  case RL78::ROTR_r_imm:
    return LowerRotate_r_imm(MI, BB, /*IsLeft=*/false);
  case RL78::ROTL16_r_imm:
    return LowerRotate16_rp_imm(MI, BB, /*IsLeft=*/true);
  case RL78::ROTR16_r_imm:
    return LowerRotate16_rp_imm(MI, BB, /*IsLeft=*/false);

  case RL78::MUL8_r_r:
    return LowerMUL8(MI, BB);
  case RL78::MULU_zext_16_r_r:
    return LowerMUL8Zext16(MI, BB);
  case RL78::UMUL_LOHI_16_r_r:
    return LowerUMUL_LOHI16(MI, BB);
  case RL78::MUL16_r_r:
    return LowerMULDIV16(MI, BB, 1);
  case RL78::MUL32_sext_r_r:
  case RL78::MUL32_zext_r_r:
  case RL78::UDIVREM16_r_r:
    return LowerMULDIV16(MI, BB, 2);
  case RL78::UDIVREM32_r_r:
    return LowerDIVWU(MI, BB);
  case RL78::BSWAP32_rp:
    return LowerBSWAP32(MI, BB);
  case RL78::SHL32_1_rp:
  case RL78::SRL32_1_rp:
  case RL78::SRA32_1_rp:
    return LowerShift32By1(MI, BB);

  default:
    // The 8-bit register, immediate, abs16 and saddr forms of ADD, SUB, AND,
    // OR and XOR, the shifts and rotates by one: done in A.
    return Lower8BitOpAA(MI, BB);
  }
}
