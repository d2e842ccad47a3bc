//===-- RL78TargetTransformInfo.cpp - RL78 specific TTI -------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Costs are counted in instructions (TCC_Basic), an RL78 instruction being
// two to three bytes and one to two clocks. An integer is handled in 16-bit
// parts, each going through the accumulator: an operation on one part is
// about one instruction, one on a wider value about two per part (load into
// AX, operate with carry, store back). Multiplication and division are
// instructions on some cores and runtime routines on the others.
//
//===----------------------------------------------------------------------===//

#include "RL78TargetTransformInfo.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;

#define DEBUG_TYPE "rl78tti"

static cl::opt<unsigned> UnrollThresholdBytes(
    "rl78-unroll-threshold", cl::Hidden, cl::init(400),
    cl::desc("Code bytes that full unrolling of a loop may cost when not "
             "optimising for size"));

static cl::opt<unsigned> UnrollCallDivisor(
    "rl78-unroll-call-divisor", cl::Hidden, cl::init(4),
    cl::desc("Divisor of the full unrolling threshold of loops with calls"));

static cl::opt<unsigned> UnrollControlCost(
    "rl78-unroll-control-cost", cl::Hidden, cl::init(3),
    cl::desc("Cost of the control of a loop's iteration (counter, compare "
             "and branch), taken off the full unrolling threshold in "
             "proportion to the loop's size"));

static cl::opt<bool> UnrollOnceRunLoops(
    "rl78-restrict-run-once-unrolling", cl::Hidden, cl::init(true),
    cl::desc("Unroll the loops of main that are not inside another loop only "
             "where that makes the code smaller"));

static cl::opt<unsigned> InlineThresholdReduction(
    "rl78-inline-threshold-reduction", cl::Hidden, cl::init(125),
    cl::desc("Amount taken off the inlining threshold of a call when not "
             "optimising for size"));

static cl::opt<unsigned> InlineOptSizeThresholdReduction(
    "rl78-inline-optsize-threshold-reduction", cl::Hidden, cl::init(75),
    cl::desc("Amount taken off the inlining threshold of a call when "
             "optimising for size"));

static cl::opt<unsigned> RuntimeCallInlinePenalty(
    "rl78-inline-runtime-call-penalty", cl::Hidden, cl::init(25),
    cl::desc("Inlining cost of each operation of a callee that takes as "
             "much code as a call of a runtime routine"));

static cl::opt<unsigned> SelectInlinePenalty(
    "rl78-inline-select-penalty", cl::Hidden, cl::init(10),
    cl::desc("Inlining cost of each select of a callee beyond the one "
             "instruction that the inliner counts"));

static cl::opt<bool>
    GenericCosts("rl78-generic-costs", cl::Hidden, cl::init(false),
                 cl::desc("Use LLVM's generic costs of instructions instead "
                          "of the RL78's"));

/// Average size of an instruction, to turn thresholds in bytes into costs.
static constexpr unsigned BytesPerInstruction = 2;

/// The number of 16-bit parts of a scalar type, or 0 for other types.
static unsigned getParts(Type *Ty, const DataLayout &DL) {
  if (!Ty->isIntegerTy() && !Ty->isPointerTy() && !Ty->isFloatingPointTy())
    return 0;
  unsigned Bits = DL.getTypeSizeInBits(Ty).getFixedValue();
  if (Bits == 0 || Bits > 64)
    return 0;
  return (Bits + 15) / 16;
}

unsigned RL78TTIImpl::getNumberOfRegisters(unsigned ClassID) const {
  bool Vector = ClassID == 1;
  return Vector ? 0 : 4;
}

TypeSize
RL78TTIImpl::getRegisterBitWidth(TargetTransformInfo::RegisterKind K) const {
  switch (K) {
  case TargetTransformInfo::RGK_Scalar:
    return TypeSize::getFixed(16);
  case TargetTransformInfo::RGK_FixedWidthVector:
    return TypeSize::getFixed(0);
  case TargetTransformInfo::RGK_ScalableVector:
    return TypeSize::getScalable(0);
  }
  llvm_unreachable("unsupported register kind");
}

// Immediates are operands of the arithmetic, compare and move instructions
// at every width: holding one in a register only takes a register away.
InstructionCost RL78TTIImpl::getIntImmCost(const APInt &Imm, Type *Ty,
                                           TTI::TargetCostKind CostKind) const {
  if (Imm.getBitWidth() <= 16)
    return TTI::TCC_Free;
  return TTI::TCC_Basic;
}

InstructionCost RL78TTIImpl::getIntImmCostInst(unsigned Opcode, unsigned Idx,
                                               const APInt &Imm, Type *Ty,
                                               TTI::TargetCostKind CostKind,
                                               Instruction *Inst) const {
  return TTI::TCC_Free;
}

InstructionCost
RL78TTIImpl::getIntImmCostIntrin(Intrinsic::ID IID, unsigned Idx,
                                 const APInt &Imm, Type *Ty,
                                 TTI::TargetCostKind CostKind) const {
  return TTI::TCC_Free;
}

InstructionCost
RL78TTIImpl::getLibCallCost(unsigned Parts,
                            TTI::TargetCostKind CostKind) const {
  // The call and the moves of the operands into AX, BC and onto the stack;
  // the routines themselves take tens to hundreds of clocks.
  if (CostKind == TTI::TCK_CodeSize)
    return 1 + 2 * Parts;
  return 8 * Parts;
}

/// Whether \p V is an extension of a value of at most 16 bits, signed or
/// not as \p Signed says.
static bool isExtendedFrom16(const Value *V, bool Signed) {
  using namespace PatternMatch;
  const Value *X;
  if (Signed ? !match(V, m_SExt(m_Value(X))) : !match(V, m_ZExt(m_Value(X))))
    return false;
  return X->getType()->getScalarSizeInBits() <= 16;
}

InstructionCost RL78TTIImpl::getIntegerOpCost(
    unsigned Opcode, Type *Ty, TTI::TargetCostKind CostKind,
    TTI::OperandValueInfo Op2Info, ArrayRef<const Value *> Args) const {
  const DataLayout &DL = getDataLayout();
  unsigned Parts = getParts(Ty, DL);
  if (!Ty->isIntegerTy() || Parts == 0)
    return InstructionCost::getInvalid();
  // One instruction on a byte or a word; wider values go through AX part by
  // part.
  InstructionCost Simple = Parts == 1 ? 1 : 2 * Parts;
  bool ConstAmount = Op2Info.isConstant();
  bool PowerOf2 = Op2Info.isPowerOf2();
  switch (Opcode) {
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor:
    // There is no instruction that sets a register from a condition: a
    // condition held as a value costs a branch around a move, and a test of
    // two conditions as one value is slower than two branches (outside -Os
    // and -Oz, where it is about as large).
    if (Ty->isIntegerTy(1) && !OptSize)
      return 3;
    return Simple;
  case Instruction::Add:
  case Instruction::Sub:
    return Simple;
  case Instruction::Shl:
  case Instruction::LShr:
  case Instruction::AShr:
    // SHL, SHR, SAR, SHLW, SHRW and SARW shift by a constant; wider
    // values carry bits from part to part. Variable amounts take a loop of a
    // few instructions on a byte or word and a runtime routine on wider
    // values.
    if (ConstAmount)
      return Parts == 1 ? 1 : 3 * Parts - 2;
    return Parts == 1 ? 4 : getLibCallCost(Parts, CostKind);
  case Instruction::Mul:
    if (PowerOf2)
      return Parts == 1 ? 1 : 3 * Parts - 2;
    if (Parts == 1) {
      // MULU multiplies bytes on RL78_S2 and RL78_S3, MULHU words on
      // RL78_S3 only.
      bool Byte = Ty->getIntegerBitWidth() <= 8;
      if (ST->isRL78S3() || (Byte && !ST->isRL78S1()))
        return 2;
      return getLibCallCost(Parts, CostKind);
    }
    // RL78_S3 multiplies two 16-bit values into 32 bits.
    if (Parts == 2 && ST->isRL78S3() && Args.size() == 2 &&
        ((isExtendedFrom16(Args[0], false) &&
          isExtendedFrom16(Args[1], false)) ||
         (isExtendedFrom16(Args[0], true) && isExtendedFrom16(Args[1], true))))
      return 3;
    return getLibCallCost(Parts, CostKind);
  case Instruction::UDiv:
  case Instruction::URem:
    if (PowerOf2)
      return Simple;
    // DIVHU and DIVWU on RL78_S3.
    if (ST->isRL78S3() && Parts <= 2)
      return Parts == 1 ? 3 : 5;
    return getLibCallCost(Parts, CostKind);
  case Instruction::SDiv:
  case Instruction::SRem:
    if (PowerOf2)
      return 3 * Parts;
    return getLibCallCost(Parts, CostKind);
  default:
    return InstructionCost::getInvalid();
  }
}

InstructionCost RL78TTIImpl::getArithmeticInstrCost(
    unsigned Opcode, Type *Ty, TTI::TargetCostKind CostKind,
    TTI::OperandValueInfo Op1Info, TTI::OperandValueInfo Op2Info,
    ArrayRef<const Value *> Args, const Instruction *CxtI) {
  if (!GenericCosts && !Ty->isVectorTy()) {
    InstructionCost Cost =
        getIntegerOpCost(Opcode, Ty, CostKind, Op2Info, Args);
    if (Cost.isValid())
      return Cost;
    // Floating point is done by runtime routines, but for a change of sign.
    unsigned Parts = getParts(Ty, getDataLayout());
    if (Ty->isFloatingPointTy() && Parts != 0)
      return Opcode == Instruction::FNeg ? 1 : getLibCallCost(Parts, CostKind);
  }
  return BaseT::getArithmeticInstrCost(Opcode, Ty, CostKind, Op1Info, Op2Info,
                                       Args, CxtI);
}

InstructionCost RL78TTIImpl::getCmpSelInstrCost(unsigned Opcode, Type *ValTy,
                                                Type *CondTy,
                                                CmpInst::Predicate VecPred,
                                                TTI::TargetCostKind CostKind,
                                                const Instruction *I) {
  unsigned Parts = GenericCosts ? 0 : getParts(ValTy, getDataLayout());
  if (Parts != 0 && !ValTy->isFloatingPointTy()) {
    // CMP and CMPW set the flags for a branch; a wider compare tests the
    // parts in turn. There is no conditional move: a select is a branch
    // around a move of each part.
    if (Opcode == Instruction::ICmp)
      return Parts == 1 ? 1 : 2 * Parts;
    if (Opcode == Instruction::Select)
      return 1 + Parts;
  }
  if (Parts != 0 && Opcode == Instruction::FCmp)
    return getLibCallCost(Parts, CostKind);
  return BaseT::getCmpSelInstrCost(Opcode, ValTy, CondTy, VecPred, CostKind, I);
}

InstructionCost RL78TTIImpl::getMemoryOpCost(unsigned Opcode, Type *Src,
                                             MaybeAlign Alignment,
                                             unsigned AddressSpace,
                                             TTI::TargetCostKind CostKind,
                                             TTI::OperandValueInfo OpInfo,
                                             const Instruction *I) {
  unsigned Parts = GenericCosts ? 0 : getParts(Src, getDataLayout());
  if (Parts != 0) {
    // One MOV or MOVW a part; far addresses take the ES prefix and a load of
    // ES.
    return Parts + (AddressSpace == 1 ? 1 : 0);
  }
  return BaseT::getMemoryOpCost(Opcode, Src, Alignment, AddressSpace, CostKind,
                                OpInfo, I);
}

unsigned RL78TTIImpl::adjustInliningThreshold(const CallBase *CB) const {
  const Function *Caller = CB->getCaller();
  const Function *Callee = CB->getCalledFunction();
  // A code space of 64 KiB: inlining is held to about half of what a larger
  // machine allows, and at -Os and -Oz to functions whose inlining does not
  // make the code larger (the call and the moves of its arguments go away).
  // A function called once is inlined all the same: that always saves its
  // call and return.
  int Adjust =
      -static_cast<int>(Caller->hasOptSize() ? InlineOptSizeThresholdReduction
                                             : InlineThresholdReduction);
  // Operations that take as much code as a call of a runtime routine
  // (division, also by DIVHU and DIVWU with their operands moved into AX,
  // BC, DE and HL; wide multiplication and shifts; floating point) look like
  // single instructions to the inliner: each counts as a call.
  // There is no conditional move either: a select is a branch around a
  // move of each part, two to three instructions where the inliner counts
  // one, and a callee of a single block of selects (a bit loop unrolled) is
  // larger than its count says.
  if (Callee && !Callee->isDeclaration()) {
    unsigned RuntimeCalls = 0, Selects = 0;
    for (const BasicBlock &BB : *Callee)
      for (const Instruction &I : BB) {
        if (isa<SelectInst>(I) && !I.getType()->isVectorTy()) {
          ++Selects;
          continue;
        }
        if (!isa<BinaryOperator>(I) || I.getType()->isVectorTy())
          continue;
        unsigned Parts = getParts(I.getType(), getDataLayout());
        if (Parts == 0)
          continue;
        InstructionCost LibCall = getLibCallCost(Parts, TTI::TCK_CodeSize);
        SmallVector<const Value *, 2> Args(I.operand_values());
        InstructionCost Cost =
            I.getType()->isFloatingPointTy()
                ? LibCall
                : getIntegerOpCost(I.getOpcode(), I.getType(),
                                   TTI::TCK_CodeSize,
                                   TTI::getOperandInfo(I.getOperand(1)), Args);
        if (Cost.isValid() && Cost >= LibCall)
          ++RuntimeCalls;
      }
    Adjust -=
        RuntimeCalls * RuntimeCallInlinePenalty + Selects * SelectInlinePenalty;
  }
  // The caller adds this to a signed threshold: a reduction is passed as
  // its two's complement.
  return static_cast<unsigned>(Adjust);
}

void RL78TTIImpl::getUnrollingPreferences(Loop *L, ScalarEvolution &SE,
                                          TTI::UnrollingPreferences &UP,
                                          OptimizationRemarkEmitter *ORE) {
  // Only full unrolling, of loops whose unrolled body stays within a few
  // hundred bytes (the threshold counts instructions); none when optimising
  // for size unless the loop disappears. No partial or runtime unrolling:
  // there is no instruction cache or pipeline to feed, only code space.
  UP.Partial = UP.Runtime = false;
  UP.UpperBound = false;
  UP.Threshold = UnrollThresholdBytes / BytesPerInstruction;
  UP.OptSizeThreshold = 0;
  UP.PartialThreshold = 0;
  UP.PartialOptSizeThreshold = 0;
  // Unrolling that lets whole instructions fold away may go up to twice the
  // threshold.
  UP.MaxPercentThresholdBoost = 200;
  // A call in the body costs far more clocks than the counter and branch
  // that unrolling saves: such loops are unrolled only when they are small.
  for (BasicBlock *BB : L->blocks())
    for (Instruction &I : *BB)
      if (const auto *CB = dyn_cast<CallBase>(&I)) {
        const Function *F = CB->getCalledFunction();
        if (!F || isLoweredToCall(F)) {
          UP.Threshold /= std::max(1u, unsigned(UnrollCallDivisor));
          return;
        }
      }
  // The program's main runs once, and so does each loop of it that is not
  // inside another loop: unrolling such a loop saves a few clocks an
  // iteration, once, for the bytes of every iteration. It is unrolled only
  // where what folds away leaves less code than the loop has.
  InstructionCost Size = 0;
  for (BasicBlock *BB : L->blocks())
    for (Instruction &I : *BB) {
      SmallVector<const Value *, 4> Operands(I.operand_values());
      Size += getInstructionCost(&I, Operands, TTI::TCK_CodeSize);
    }
  if (!Size.isValid())
    return;
  unsigned LoopSize = *Size.getValue();
  if (UnrollOnceRunLoops && !L->getParentLoop() &&
      L->getHeader()->getParent()->getName() == "main") {
    UP.Threshold = std::min(UP.Threshold, LoopSize + 1);
    UP.MaxPercentThresholdBoost = 100;
    return;
  }
  // The analysis that lets a loop go beyond the threshold by what folds in
  // its unrolled copies counts the loop's control (the counter, compare and
  // branch of each iteration) among what folds; but a loop where nothing
  // else folds saves only those few clocks an iteration for the bytes of
  // every iteration. The threshold is taken down by the control's share of
  // the body: a loop goes beyond it only by what folds besides.
  if (LoopSize > UnrollControlCost)
    UP.Threshold = UP.Threshold * (LoopSize - UnrollControlCost) / LoopSize;
}

void RL78TTIImpl::getPeelingPreferences(Loop *L, ScalarEvolution &SE,
                                        TTI::PeelingPreferences &PP) {
  BaseT::getPeelingPreferences(L, SE, PP);
}
