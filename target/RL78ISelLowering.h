//===-- RL78ISelLowering.h - RL78 DAG Lowering Interface --------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file defines the interfaces that RL78 uses to lower LLVM code into a
// selection DAG.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78ISELLOWERING_H
#define LLVM_LIB_TARGET_RL78_RL78ISELLOWERING_H

#include "llvm/CodeGen/CallingConvLower.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetLowering.h"

namespace llvm {

// Declares the target-specific selection DAG nodes and the TargetLowering subclass that the
// generic code generator calls for RL78. Control arrives through the public overrides, and the
// private methods do the work behind them. For machine instructions the entry is
// EmitInstrWithCustomInserter, which picks an inserter by opcode; that routine either copies
// operands into the fixed registers an instruction needs or replaces a pseudo with a sequence. The
// inserters keep no state of their own and change only the machine function. Each returns the
// block holding the code that followed the instruction, so callers must go on with the returned
// block.
class RL78Subtarget;

namespace RL78ISD {
enum NodeType : unsigned {
  // Numbering starts where the generic opcodes end, so a target node can't be mistaken for an ISD
  // one.
  FIRST_NUMBER = ISD::BUILTIN_OP_END,
  /// Compare (left, right, signedness), producing glue.
  CMP,
  /// Calls: chain, callee, argument registers, register mask, glue.
  CALL,
  CALLT,
  /// Far-code model call of a named function (CALL !!addr20).
  CALLF,
  /// Returns: chain, return registers, glue.
  RET,
  RETI,
  RETB,
  /// Conditional branch: chain, block, condition number, glue from CMP.
  BRCC,
  /// Conditional select: true value, false value, condition number, glue.
  SELECTCC,
  /// Branch on one bit: chain, block, sense, byte, bit number.
  BTBF,
  /// Single-bit operations.
  MOV1,
  GETBIT,
  PUTBIT,
  AND1,
  OR1,
  XOR1,
  AND1CY,
  OR1CY,
  XOR1CY,
  SET1,
  CLR1,
  NOT1,
  NOT1CY,
  /// 32-bit unsigned division with remainder (RL78_S3).
  DIVWU,
  /// 32-bit byte swap of two halves.
  BSWAP32,
  /// 32-bit shifts by one of two halves (low, high) through the carry.
  SHL32_1,
  SRL32_1,
  SRA32_1,
  /// Address forms: short direct, low 16 bits, high bits of a far address.
  LOW8,
  LOW16,
  HI16,
  /// Far-code model jump-table branch: chain, low and high words of the
  /// 20-bit target.
  BRFAR,
};
} // namespace RL78ISD

class RL78TargetLowering : public TargetLowering {
  // Held by reference, so the subtarget must outlive this object; the inserters fetch instruction
  // and register information through it.
  const RL78Subtarget &Subtarget;

public:
  RL78TargetLowering(const TargetMachine &TM, const RL78Subtarget &STI);

  const RL78Subtarget &getSubtarget() const { return Subtarget; }

  const char *getTargetNodeName(unsigned Opcode) const override;

  SDValue LowerOperation(SDValue Op, SelectionDAG &DAG) const override;
  SDValue PerformDAGCombine(SDNode *N, DAGCombinerInfo &DCI) const override;
  void LowerOperationWrapper(SDNode *N, SmallVectorImpl<SDValue> &Results,
                             SelectionDAG &DAG) const override;
  void ReplaceNodeResults(SDNode *N, SmallVectorImpl<SDValue> &Results,
                          SelectionDAG &DAG) const override;

  SDValue LowerFormalArguments(SDValue Chain, CallingConv::ID CallConv,
                               bool IsVarArg,
                               const SmallVectorImpl<ISD::InputArg> &Ins,
                               const SDLoc &DL, SelectionDAG &DAG,
                               SmallVectorImpl<SDValue> &InVals) const override;
  SDValue LowerCall(TargetLowering::CallLoweringInfo &CLI,
                    SmallVectorImpl<SDValue> &InVals) const override;
  bool CanLowerReturn(CallingConv::ID CallConv, MachineFunction &MF,
                      bool IsVarArg,
                      const SmallVectorImpl<ISD::OutputArg> &Outs,
                      LLVMContext &Context) const override;
  SDValue LowerReturn(SDValue Chain, CallingConv::ID CallConv, bool IsVarArg,
                      const SmallVectorImpl<ISD::OutputArg> &Outs,
                      const SmallVectorImpl<SDValue> &OutVals, const SDLoc &DL,
                      SelectionDAG &DAG) const override;
  EVT getTypeForExtReturn(LLVMContext &Context, EVT VT,
                          ISD::NodeType ExtendKind) const override;

  EVT getSetCCResultType(const DataLayout &DL, LLVMContext &Context,
                         EVT VT) const override;
  MVT getScalarShiftAmountTy(const DataLayout &DL, EVT VT) const override;
  ShiftLegalizationStrategy
  preferredShiftLegalizationStrategy(SelectionDAG &DAG, SDNode *N,
                                     unsigned ExpansionFactor) const override;
  bool ShouldShrinkFPConstant(EVT VT) const override;
  bool useSoftFloat() const override { return true; }
  unsigned getJumpTableEncoding() const override;
  const MCExpr *LowerCustomJumpTableEntry(const MachineJumpTableInfo *MJTI,
                                          const MachineBasicBlock *MBB,
                                          unsigned UID,
                                          MCContext &Ctx) const override;
  Register
  getExceptionPointerRegister(const Constant *PersonalityFn) const override;
  Register
  getExceptionSelectorRegister(const Constant *PersonalityFn) const override;
  void computeKnownBitsForTargetNode(const SDValue Op, KnownBits &Known,
                                     const APInt &DemandedElts,
                                     const SelectionDAG &DAG,
                                     unsigned Depth = 0) const override;

  Register getRegisterByName(const char *RegName, LLT VT,
                             const MachineFunction &MF) const override;
  ConstraintType getConstraintType(StringRef Constraint) const override;
  std::pair<unsigned, const TargetRegisterClass *>
  getRegForInlineAsmConstraint(const TargetRegisterInfo *TRI,
                               StringRef Constraint, MVT VT) const override;
  ConstraintWeight
  getSingleConstraintMatchWeight(AsmOperandInfo &Info,
                                 const char *Constraint) const override;
  unsigned getInlineAsmMemConstraint(StringRef ConstraintCode) const override;
  void LowerAsmOperandForConstraint(SDValue Op, std::string &Constraint,
                                    std::vector<SDValue> &Ops,
                                    SelectionDAG &DAG) const override;

  bool getTgtMemIntrinsic(IntrinsicInfo &Info, const CallInst &I,
                          MachineFunction &MF,
                          unsigned Intrinsic) const override;

  // Opcodes without a case of their own fall to Lower8BitOpAA, so a new pseudo that isn't a
  // two-address byte operation needs its own case. Some cases call this method again on a load or
  // compare they have just built, to place its operands too.
  MachineBasicBlock *
  EmitInstrWithCustomInserter(MachineInstr &MI,
                              MachineBasicBlock *BB) const override;

  // The opcode isn't checked: every implicit use of CCreg becomes undefined. An instruction that
  // depends on flags set earlier must not be sent through this hook.
  void AdjustInstrPostInstrSelection(MachineInstr &MI,
                                     SDNode *Node) const override;

private:
  // Custom lowering of operations.
  SDValue makeAddress(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerExternalSymbol(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerConstantPool(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerBlockAddress(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerJumpTable(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerBR_JT(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerGlobalTLSAddress(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerMul(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerMULO(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerShift(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerRotate(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerLOAD(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerSTORE(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerSELECT_CC(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerBR_CC(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerVASTART(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerVAARG(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerDYNAMIC_STACKALLOC(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerRETURNADDR(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerLibCall(SDValue Op, SelectionDAG &DAG, const char *Name,
                       bool IsSigned, ArrayRef<SDValue> Args) const;
  // Target intrinsics (RL78ISelLoweringIntrinsics.cpp).
  SDValue LowerIntrinsicWithChain(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerIntrinsicWithoutChain(SDValue Op, SelectionDAG &DAG) const;
  SDValue LowerIntrinsicVoid(SDValue Op, SelectionDAG &DAG) const;
  void ReplaceIntrinsicResults(SDNode *N, SmallVectorImpl<SDValue> &Results,
                               SelectionDAG &DAG) const;
  SDValue LowerLibCall(SDValue Op, SelectionDAG &DAG, const char *Name,
                       bool IsSigned, unsigned OpIdx) const;

  // --- Custom inserters (RL78ISelLoweringInserters.cpp) begin ---
  // Operand placement.
  MachineBasicBlock *Lower8bitASrc(MachineInstr &MI, MachineBasicBlock *BB,
                                   unsigned OpIdx, Register Reg) const;
  // Reg may be any pair, not just AX. Unlike the byte version it leaves the kill flag clear,
  // because LowerSignedCMPWMem reads AX and HL again after the compare.
  MachineBasicBlock *Lower16bitAXSrc(MachineInstr &MI, MachineBasicBlock *BB,
                                     unsigned OpIdx, Register Reg) const;
  // The dead flag is cleared along with the change to A, since the copy added after the
  // instruction now reads it.
  MachineBasicBlock *Lower8bitADst(MachineInstr &MI,
                                   MachineBasicBlock *BB) const;
  MachineBasicBlock *Lower16bitAXDst(MachineInstr &MI,
                                     MachineBasicBlock *BB) const;
  MachineBasicBlock *Lower8BitOpAA(MachineInstr &MI,
                                   MachineBasicBlock *BB) const;
  // Each copy goes directly before the instruction, so the one made last sits nearest to it. Cases
  // with a memory base therefore place the base first and load AX last.
  MachineBasicBlock *Lower16BitOpAXAX(MachineInstr &MI,
                                      MachineBasicBlock *BB) const;
  // A segment held in a register travels through A, so this must run before a value to be stored
  // is placed in A or AX, or that value would be overwritten.
  MachineBasicBlock *LowerESSrc(MachineInstr &MI, MachineBasicBlock *BB,
                                unsigned OpIdx) const;
  // Signed compares and selects.
  MachineBasicBlock *LowerSignedCMP0(MachineInstr &MI,
                                     MachineBasicBlock *BB) const;
  MachineBasicBlock *LowerSignedCMP(bool Is16, MachineInstr &MI,
                                    MachineBasicBlock *BB) const;
  MachineBasicBlock *LowerSignedCMPWImm(MachineInstr &MI,
                                        MachineBasicBlock *BB) const;
  // CY from the unsigned compare is XORed with both sign bits to give signed less-than. For 0x8000
  // against 0x0001 there is no borrow, so CY is 0; the signs 1 and 0 turn it into 1, meaning less.
  // With offset 255 the high byte lies at 256, so HL is stepped once and offset 255 is read.
  MachineBasicBlock *LowerSignedCMPWMem(MachineInstr &MI,
                                        MachineBasicBlock *BB) const;
  /// The signed-compare corrections of LowerSignedCMP; returns the register
  /// compare that replaced a compare with a memory operand, if any.
  MachineInstr *expandSignedCMP(bool Is16, MachineInstr &MI,
                                MachineBasicBlock *BB) const;
  // The true value is copied before the branch to the sink block; the false block is entered by
  // fall-through, so it must stay directly behind the original one. Whether CCreg is read later is
  // determined before the tail is moved, and it then becomes live into both new blocks.
  MachineBasicBlock *LowerSELECTCC(bool Is8, MachineInstr &MI,
                                   MachineBasicBlock *BB) const;
  // Carry arithmetic, extensions, word logic, bit moves, rotates.
  MachineBasicBlock *LowerADDE_SUBE_rp_rp(unsigned Opc, MachineInstr &MI,
                                          MachineBasicBlock *BB) const;
  // The low byte goes first so that its carry reaches the high byte: 0x00FF plus 1 gives low 0x00
  // with carry, then high 0x01. Immediate bytes are sign-extended, so 0x12F0 is passed as -16 and
  // 18.
  MachineBasicBlock *LowerADDE_SUBE_rp_imm(unsigned Opc, MachineInstr &MI,
                                           MachineBasicBlock *BB) const;
  // For offset 255 the base is raised by one and the bytes are addressed at offsets 254 and 255.
  MachineBasicBlock *LowerADDE_SUBE_rp_memri(unsigned Opc, MachineInstr &MI,
                                             MachineBasicBlock *BB) const;
  // The high byte is taken from the address plus one. Operands other than globals, external
  // symbols and immediates end in a fatal error.
  MachineBasicBlock *LowerADDE_SUBE_rp_abs16(unsigned Opc, MachineInstr &MI,
                                             MachineBasicBlock *BB) const;
  // Sign extension puts the byte in A, the upper half of AX, and shifts right by 8, so 0x80
  // becomes 0xFF80; the other form yields 0x0080.
  MachineBasicBlock *LowerEXTEND(bool IsSigned, MachineInstr &MI,
                                 MachineBasicBlock *BB) const;
  MachineBasicBlock *LowerAndOrXor16_r_r(unsigned Opc, MachineInstr &MI,
                                         MachineBasicBlock *BB) const;
  // Opc must be the immediate form, as AND is recognised by it. AND with 0x00FF copies the low
  // byte unchanged and just clears the high one.
  MachineBasicBlock *LowerAndOrXor16_r_imm(unsigned Opc, MachineInstr &MI,
                                           MachineBasicBlock *BB) const;
  // The bit travels through CY; the other result bits come from the tied incoming value.
  MachineBasicBlock *LowerMov1Not1_r_r_imm(bool IsNot, bool IsMem,
                                           MachineInstr &MI,
                                           MachineBasicBlock *BB) const;
  MachineBasicBlock *LowerAnd1Or1Xor1_r_r_imm(bool FirstIsMem, unsigned Opc,
                                              MachineInstr &MI,
                                              MachineBasicBlock *BB) const;
  // At most three single steps are used: right by 3 becomes left by 5, done as three right
  // rotates. For 4, 0xAB in A becomes AX = 0x0AB0, and 0x0A OR 0xB0 gives 0xBA.
  MachineBasicBlock *LowerRotate_r_imm(MachineInstr &MI, MachineBasicBlock *BB,
                                       bool IsLeft) const;
  // Only net left rotates by 0, 1 or 15 are accepted; right by 1 counts as 15. Left by 1 turns
  // 0x8001 into 0x0003.
  MachineBasicBlock *LowerRotate16_rp_imm(MachineInstr &MI,
                                          MachineBasicBlock *BB,
                                          bool IsLeft) const;
  // The decrement follows the shift step because the loop branch tests its zero flag; a count of 3
  // runs through 2, 1 and 0.
  MachineBasicBlock *LowerShiftLoop(MachineInstr &MI,
                                    MachineBasicBlock *BB) const;
  // Multiply, divide and byte swap.
  MachineBasicBlock *LowerMUL8(MachineInstr &MI, MachineBasicBlock *BB) const;
  MachineBasicBlock *LowerMUL8Zext16(MachineInstr &MI,
                                     MachineBasicBlock *BB) const;
  // The sources are bytes in A and X; operand 0 receives the low product byte from X, operand 1
  // the high byte from A.
  MachineBasicBlock *LowerUMUL_LOHI16(MachineInstr &MI,
                                      MachineBasicBlock *BB) const;
  // K is the index of the first source and equals the number of results. With K = 2 the second
  // result is read from the register that held the second source: DE for the division, BC for the
  // multiplications.
  MachineBasicBlock *LowerMULDIV16(MachineInstr &MI, MachineBasicBlock *BB,
                                   unsigned K) const;
  // When HL is reserved, pushing the low quotient leaves the saved HL at SP+2, hence the load from
  // offset 2; the final addition to SP drops that slot.
  MachineBasicBlock *LowerDIVWU(MachineInstr &MI, MachineBasicBlock *BB) const;
  // Right shifts start with the high half because the carry moves downwards: 0x00010000 leaves
  // high 0 with CY 1, which enters the low half as 0x8000. Nothing placed between these steps may
  // change CY.
  MachineBasicBlock *LowerShift32By1(MachineInstr &MI,
                                     MachineBasicBlock *BB) const;
  // The instruction itself stays; its halves are bound to AX and BC for both input and output.
  MachineBasicBlock *LowerBSWAP32(MachineInstr &MI,
                                  MachineBasicBlock *BB) const;
  // --- Custom inserters end ---
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78ISELLOWERING_H
