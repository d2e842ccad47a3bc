//===-- RL78TargetTransformInfo.h - RL78 specific TTI -----------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The cost model of the RL78 for the IR passes: an accumulator machine with
// four 16-bit register pairs, no floating point, 32-bit and wider integers
// in several registers, and multiplication and division in hardware or in
// runtime routines depending on the core. Loop unrolling and inlining are
// sized for a code space of 64 KiB.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78TARGETTRANSFORMINFO_H
#define LLVM_LIB_TARGET_RL78_RL78TARGETTRANSFORMINFO_H

#include "RL78Subtarget.h"
#include "RL78TargetMachine.h"
#include "llvm/Analysis/TargetTransformInfo.h"
#include "llvm/CodeGen/BasicTTIImpl.h"

namespace llvm {

class RL78TTIImpl : public BasicTTIImplBase<RL78TTIImpl> {
  using BaseT = BasicTTIImplBase<RL78TTIImpl>;
  using TTI = TargetTransformInfo;
  friend BaseT;

  const RL78Subtarget *ST;
  const RL78TargetLowering *TLI;
  bool OptSize;

  const RL78Subtarget *getST() const { return ST; }
  const RL78TargetLowering *getTLI() const { return TLI; }

  /// The cost of an operation that the core does in a runtime routine.
  InstructionCost getLibCallCost(unsigned Parts,
                                 TTI::TargetCostKind CostKind) const;
  /// The cost of one integer operation of type \p Ty, or an invalid cost
  /// when the generic model should answer.
  InstructionCost getIntegerOpCost(unsigned Opcode, Type *Ty,
                                   TTI::TargetCostKind CostKind,
                                   TTI::OperandValueInfo Op2Info,
                                   ArrayRef<const Value *> Args) const;

public:
  explicit RL78TTIImpl(const RL78TargetMachine *TM, const Function &F)
      : BaseT(TM, F.getParent()->getDataLayout()), ST(TM->getSubtargetImpl(F)),
        TLI(ST->getTargetLowering()), OptSize(F.hasOptSize()) {}

  // Registers: AX, BC, DE and HL, each one 16-bit pair; no vectors.
  unsigned getNumberOfRegisters(unsigned ClassID) const;
  TypeSize getRegisterBitWidth(TargetTransformInfo::RegisterKind K) const;
  unsigned getMaxInterleaveFactor(unsigned VF) const { return 1; }

  TTI::PopcntSupportKind getPopcntSupport(unsigned TyWidth) const {
    return TTI::PSK_Software;
  }
  InstructionCost getFPOpCost(Type *Ty) const {
    return TargetTransformInfo::TCC_Expensive;
  }

  InstructionCost getIntImmCost(const APInt &Imm, Type *Ty,
                                TTI::TargetCostKind CostKind) const;
  InstructionCost getIntImmCostInst(unsigned Opcode, unsigned Idx,
                                    const APInt &Imm, Type *Ty,
                                    TTI::TargetCostKind CostKind,
                                    Instruction *Inst = nullptr) const;
  InstructionCost getIntImmCostIntrin(Intrinsic::ID IID, unsigned Idx,
                                      const APInt &Imm, Type *Ty,
                                      TTI::TargetCostKind CostKind) const;

  InstructionCost getArithmeticInstrCost(
      unsigned Opcode, Type *Ty, TTI::TargetCostKind CostKind,
      TTI::OperandValueInfo Op1Info = {TTI::OK_AnyValue, TTI::OP_None},
      TTI::OperandValueInfo Op2Info = {TTI::OK_AnyValue, TTI::OP_None},
      ArrayRef<const Value *> Args = ArrayRef<const Value *>(),
      const Instruction *CxtI = nullptr);
  InstructionCost getCmpSelInstrCost(unsigned Opcode, Type *ValTy, Type *CondTy,
                                     CmpInst::Predicate VecPred,
                                     TTI::TargetCostKind CostKind,
                                     const Instruction *I = nullptr);
  InstructionCost getMemoryOpCost(
      unsigned Opcode, Type *Src, MaybeAlign Alignment, unsigned AddressSpace,
      TTI::TargetCostKind CostKind,
      TTI::OperandValueInfo OpInfo = {TTI::OK_AnyValue, TTI::OP_None},
      const Instruction *I = nullptr);

  /// The RL78_S3 divider gives quotient and remainder of an unsigned
  /// division at once; elsewhere both come from runtime routines, and the
  /// remainder is cheaper as a multiplication of the quotient.
  bool hasDivRemOp(Type *DataType, bool IsSigned) const {
    return ST->isRL78S3() && !IsSigned && DataType->isIntegerTy() &&
           (DataType->getIntegerBitWidth() == 16 ||
            DataType->getIntegerBitWidth() == 32);
  }

  unsigned getInliningThresholdMultiplier() const { return 1; }
  unsigned adjustInliningThreshold(const CallBase *CB) const;

  void getUnrollingPreferences(Loop *L, ScalarEvolution &SE,
                               TTI::UnrollingPreferences &UP,
                               OptimizationRemarkEmitter *ORE);
  void getPeelingPreferences(Loop *L, ScalarEvolution &SE,
                             TTI::PeelingPreferences &PP);
};

} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78TARGETTRANSFORMINFO_H
