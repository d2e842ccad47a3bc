//===-- RL78ISelLowering.cpp - RL78 DAG Lowering Implementation -----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78TargetLowering class: the calling convention,
// argument, return and call lowering, the legalization setup and the custom
// lowering of operations.
//
//===----------------------------------------------------------------------===//

#include "RL78ISelLowering.h"
#include "RL78.h"
#include "RL78MachineFunctionInfo.h"
#include "RL78Subtarget.h"
#include "llvm/CodeGen/CallingConvLower.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/KnownBits.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;

static cl::opt<bool> InlineMul32(
    "rl78-inline-mul32", cl::Hidden, cl::init(true),
    cl::desc("Multiply 32-bit values with a 16-bit operand inline on "
             "RL78_S3"));

#define DEBUG_TYPE "rl78-lower"

static cl::opt<bool> SignSelectMask(
    "rl78-sign-select-mask", cl::Hidden, cl::init(true),
    cl::desc("Form a choice on the sign between Y and Y op C as Y op (C "
             "masked by the sign) instead of a compare and a branch"));

//===----------------------------------------------------------------------===//
// Lowering setup
//===----------------------------------------------------------------------===//

RL78TargetLowering::RL78TargetLowering(const TargetMachine &TM,
                                       const RL78Subtarget &STI)
    : TargetLowering(TM), Subtarget(STI) {
  addRegisterClass(MVT::i8, &RL78::RL78RegRegClass);
  addRegisterClass(MVT::i16, &RL78::RL78RPRegsRegClass);
  computeRegisterProperties(STI.getRegisterInfo());

  setBooleanContents(UndefinedBooleanContent);
  setSchedulingPreference(Sched::ILP);
  setStackPointerRegisterToSaveRestore(RL78::SPreg);
  setMinFunctionAlignment(Align(1));
  setPrefFunctionAlignment(Align(1));

  const MVT PtrVT = MVT::i16;
  for (unsigned Opc :
       {ISD::GlobalAddress, ISD::GlobalTLSAddress, ISD::JumpTable,
        ISD::ConstantPool, ISD::ExternalSymbol, ISD::BlockAddress})
    setOperationAction(Opc, PtrVT, Custom);

  for (MVT VT : {MVT::i1, MVT::i8, MVT::i16, MVT::i32, MVT::i64, MVT::i128})
    setOperationAction({ISD::CTTZ, ISD::CTLZ, ISD::CTPOP}, VT, Expand);
  setOperationAction(ISD::SIGN_EXTEND_INREG, {MVT::i1, MVT::i8, MVT::i16},
                     Expand);

  // Far (address space 1) pointers are 32 bits wide: their values are split
  // into two 16-bit halves, and a far address of a load or store becomes one
  // ES-qualified address.
  setOperationAction(ISD::GlobalAddress, MVT::i32, Custom);
  setOperationAction(ISD::ADDRSPACECAST, {MVT::i16, MVT::i32}, Custom);
  setOperationAction({ISD::LOAD, ISD::STORE}, {MVT::i16, MVT::i32}, Custom);
  setOperationAction(ISD::BSWAP, MVT::i32, Custom);
  setOperationAction({ISD::ADDC, ISD::SUBC, ISD::ADDE, ISD::SUBE}, MVT::i16,
                     Legal);

  setOperationAction(ISD::SELECT, {MVT::i8, MVT::i16}, Expand);
  setOperationAction({ISD::SELECT_CC, ISD::BR_CC}, {MVT::i8, MVT::i16}, Custom);
  setOperationAction(ISD::SETCC, {MVT::i8, MVT::i16}, Expand);
  setOperationAction({ISD::BRCOND, ISD::BR_JT}, MVT::Other, Expand);
  // Far code may lie anywhere in flash: its jump tables hold 20-bit case
  // addresses (LowerBR_JT).
  if (STI.isFarCode())
    setOperationAction(ISD::BR_JT, MVT::Other, Custom);

  setOperationAction({ISD::MULHU, ISD::MULHS}, {MVT::i8, MVT::i16}, Expand);
  setOperationAction(ISD::SMUL_LOHI, MVT::i8, Expand);
  setOperationAction(ISD::MUL, {MVT::i16, MVT::i32}, Custom);
  setOperationAction({ISD::SMULO, ISD::UMULO}, MVT::i16, Custom);
  setOperationAction(ISD::INTRINSIC_WO_CHAIN, {MVT::Other, MVT::i32}, Custom);
  setOperationAction({ISD::INTRINSIC_W_CHAIN, ISD::INTRINSIC_VOID}, MVT::Other,
                     Custom);
  setOperationAction({ISD::SDIV, ISD::UDIV, ISD::SREM, ISD::UREM}, MVT::i8,
                     Promote);
  setOperationAction({ISD::SDIV, ISD::SREM}, MVT::i16, LibCall);
  // Quotient and remainder are computed apart, except by the RL78_S3
  // divider below.
  setOperationAction({ISD::SDIVREM, ISD::UDIVREM}, {MVT::i8, MVT::i16}, Expand);
  if (STI.isRL78S3()) {
    setOperationAction({ISD::UDIV, ISD::UREM}, MVT::i16, Expand);
    setOperationAction(ISD::UDIVREM, MVT::i16, Legal);
    setOperationAction(ISD::UDIVREM, MVT::i32, Custom);
    setOperationAction({ISD::UMUL_LOHI, ISD::SMUL_LOHI}, MVT::i16, Legal);
  } else {
    setOperationAction({ISD::UDIV, ISD::UREM}, MVT::i16, LibCall);
    setOperationAction({ISD::UMUL_LOHI, ISD::SMUL_LOHI}, MVT::i16, Expand);
    // Without a byte multiplier, 8-bit products are made by the 16-bit
    // multiplication.
    setOperationAction(ISD::MUL, MVT::i8, Promote);
    setOperationAction(ISD::UMUL_LOHI, MVT::i8, Expand);
  }

  setOperationAction({ISD::SHL, ISD::SRA, ISD::SRL, ISD::ROTL, ISD::ROTR},
                     {MVT::i8, MVT::i16}, Custom);
  setOperationAction({ISD::SHL_PARTS, ISD::SRA_PARTS, ISD::SRL_PARTS},
                     {MVT::i16, MVT::i32}, Expand);
  // 32-bit shifts by one go through the carry (ReplaceNodeResults); the
  // others are taken apart into 16-bit shifts.
  setOperationAction({ISD::SHL, ISD::SRA, ISD::SRL}, MVT::i32, Custom);
  setTargetDAGCombine({ISD::AND, ISD::OR, ISD::XOR, ISD::SELECT_CC});

  setOperationAction({ISD::VASTART, ISD::VAARG}, MVT::Other, Custom);
  setOperationAction({ISD::VACOPY, ISD::VAEND}, MVT::Other, Expand);
  setOperationAction({ISD::STACKSAVE, ISD::STACKRESTORE}, MVT::Other, Expand);
  // The stack grows down in memory although frame objects are laid out
  // upwards from SP: a dynamic allocation lowers SP.
  setOperationAction(ISD::DYNAMIC_STACKALLOC, MVT::i16, Custom);
  setOperationAction({ISD::FRAMEADDR, ISD::RETURNADDR}, MVT::i16, Custom);

  // Fixed-point arithmetic: the scale operand arrives as an i32 constant,
  // which the type legalizer cannot take apart: LowerOperationWrapper gives
  // it a legal type (divisions) or forms the multiply from a product of twice
  // the width, as ReplaceNodeResults does for wide results.
  setOperationAction({ISD::SMULFIX, ISD::UMULFIX, ISD::SMULFIXSAT,
                      ISD::UMULFIXSAT, ISD::SDIVFIX, ISD::UDIVFIX,
                      ISD::SDIVFIXSAT, ISD::UDIVFIXSAT},
                     {MVT::i32, MVT::i64}, Custom);

  for (MVT VT : MVT::integer_valuetypes()) {
    for (auto Ext : {ISD::EXTLOAD, ISD::SEXTLOAD, ISD::ZEXTLOAD}) {
      setLoadExtAction(Ext, VT, MVT::i1, Promote);
      setLoadExtAction(Ext, VT, MVT::i8, Expand);
      setLoadExtAction(Ext, VT, MVT::i16, Expand);
    }
  }
  setTruncStoreAction(MVT::i16, MVT::i8, Expand);

  // Runtime-library routines.
  static const std::pair<RTLIB::Libcall, const char *> LibcallNames[] = {
      {RTLIB::ADD_F32, "_COM_fadd"},
      {RTLIB::ADD_F64, "_COM_dadd"},
      {RTLIB::SUB_F32, "_COM_fsub"},
      {RTLIB::SUB_F64, "_COM_dsub"},
      {RTLIB::MUL_F32, "_COM_fmul"},
      {RTLIB::MUL_F64, "_COM_dmul"},
      {RTLIB::DIV_F32, "_COM_fdiv"},
      {RTLIB::DIV_F64, "_COM_ddiv"},
      {RTLIB::MUL_I16, "_COM_imul"},
      {RTLIB::MUL_I32, "_COM_lmul"},
      {RTLIB::MUL_I64, "_COM_llmul"},
      {RTLIB::SDIV_I8, "_COM_scdiv"},
      {RTLIB::UDIV_I8, "_COM_ucdiv"},
      {RTLIB::SDIV_I16, "_COM_sidiv"},
      {RTLIB::UDIV_I16, "_COM_uidiv"},
      {RTLIB::SDIV_I32, "_COM_sldiv"},
      {RTLIB::UDIV_I32, "_COM_uldiv"},
      {RTLIB::SDIV_I64, "_COM_slldiv"},
      {RTLIB::UDIV_I64, "_COM_ulldiv"},
      {RTLIB::SREM_I8, "_COM_screm"},
      {RTLIB::UREM_I8, "_COM_ucrem"},
      {RTLIB::SREM_I16, "_COM_sirem"},
      {RTLIB::UREM_I16, "_COM_uirem"},
      {RTLIB::SREM_I32, "_COM_slrem"},
      {RTLIB::UREM_I32, "_COM_ulrem"},
      {RTLIB::SREM_I64, "_COM_sllrem"},
      {RTLIB::UREM_I64, "_COM_ullrem"},
      {RTLIB::SINTTOFP_I32_F32, "_COM_sltof"},
      {RTLIB::SINTTOFP_I32_F64, "_COM_sltod"},
      {RTLIB::UINTTOFP_I32_F32, "_COM_ultof"},
      {RTLIB::UINTTOFP_I32_F64, "_COM_ultod"},
      {RTLIB::SINTTOFP_I64_F32, "_COM_slltof"},
      {RTLIB::SINTTOFP_I64_F64, "_COM_slltod"},
      {RTLIB::UINTTOFP_I64_F32, "_COM_ulltof"},
      {RTLIB::UINTTOFP_I64_F64, "_COM_ulltod"},
      {RTLIB::FPTOSINT_F32_I32, "_COM_ftosl"},
      {RTLIB::FPTOUINT_F32_I32, "_COM_ftoul"},
      {RTLIB::FPTOSINT_F32_I64, "_COM_ftosll"},
      {RTLIB::FPTOUINT_F32_I64, "_COM_ftoull"},
      {RTLIB::FPTOSINT_F64_I32, "_COM_dtosl"},
      {RTLIB::FPTOUINT_F64_I32, "_COM_dtoul"},
      {RTLIB::FPTOSINT_F64_I64, "_COM_dtosll"},
      {RTLIB::FPTOUINT_F64_I64, "_COM_dtoull"},
      {RTLIB::FPEXT_F32_F64, "_COM_ftod"},
      {RTLIB::FPROUND_F64_F32, "_COM_dtof"},
  };
  for (const auto &[Call, Name] : LibcallNames)
    setLibcallName(Call, Name);
  // 128-bit products are expanded inline into 64-bit multiplications.
  setLibcallName(RTLIB::MUL_I128, nullptr);
}

const char *RL78TargetLowering::getTargetNodeName(unsigned Opcode) const {
#define NODE(N)                                                                \
  case RL78ISD::N:                                                             \
    return "RL78ISD::" #N
  switch (static_cast<RL78ISD::NodeType>(Opcode)) {
    NODE(CMP);
    NODE(CALL);
    NODE(CALLT);
    NODE(CALLF);
    NODE(RET);
    NODE(RETI);
    NODE(RETB);
    NODE(BRCC);
    NODE(SELECTCC);
    NODE(BTBF);
    NODE(MOV1);
    NODE(AND1);
    NODE(OR1);
    NODE(XOR1);
    NODE(SET1);
    NODE(CLR1);
    NODE(NOT1);
    NODE(DIVWU);
    NODE(SHL32_1);
    NODE(SRL32_1);
    NODE(SRA32_1);
    NODE(LOW8);
    NODE(LOW16);
    NODE(HI16);
    NODE(BRFAR);
  default:
    return nullptr;
  }
#undef NODE
}

// Scalar comparisons yield i16 even when they compare bytes. LowerMULO therefore truncates its
// overflow flag when the node wants a narrower type.
EVT RL78TargetLowering::getSetCCResultType(const DataLayout &DL,
                                           LLVMContext &Context, EVT VT) const {
  if (!VT.isVector())
    return MVT::i16;
  return VT.changeVectorElementTypeToInteger();
}

// The amount has the width of the shifted value for bytes and is a word otherwise. As LowerShift
// and LowerRotate pass the amount on unchanged, this is also the type in which the runtime
// routines receive it.
MVT RL78TargetLowering::getScalarShiftAmountTy(const DataLayout &DL,
                                               EVT VT) const {
  return VT == MVT::i8 ? MVT::i8 : MVT::i16;
}

// Shifting a 32- or 64-bit value by a variable amount is a loop over its
// bytes either way; the runtime routine is far smaller than that loop inline
// or a shift through the stack.
TargetLowering::ShiftLegalizationStrategy
RL78TargetLowering::preferredShiftLegalizationStrategy(
    SelectionDAG &DAG, SDNode *N, unsigned ExpansionFactor) const {
  return ShiftLegalizationStrategy::LowerToLibcall;
}

bool RL78TargetLowering::ShouldShrinkFPConstant(EVT VT) const {
  return VT != MVT::f128;
}

unsigned RL78TargetLowering::getJumpTableEncoding() const {
  return Subtarget.isFarCode() ? MachineJumpTableInfo::EK_Custom32
                               : MachineJumpTableInfo::EK_BlockAddress;
}

// A far-code jump table entry: the case block's 20-bit address, in 4 bytes.
const MCExpr *RL78TargetLowering::LowerCustomJumpTableEntry(
    const MachineJumpTableInfo *MJTI, const MachineBasicBlock *MBB,
    unsigned UID, MCContext &Ctx) const {
  return MCSymbolRefExpr::create(MBB->getSymbol(), Ctx);
}

Register RL78TargetLowering::getExceptionPointerRegister(
    const Constant *PersonalityFn) const {
  return RL78::RP6;
}

Register RL78TargetLowering::getExceptionSelectorRegister(
    const Constant *PersonalityFn) const {
  return RL78::RP8;
}

// Reports nothing as known about the results of RL78ISD nodes. That is the conservative answer:
// combines then keep masks and extensions applied to such results.
void RL78TargetLowering::computeKnownBitsForTargetNode(
    const SDValue Op, KnownBits &Known, const APInt &DemandedElts,
    const SelectionDAG &DAG, unsigned Depth) const {
  Known.resetAll();
}

//===----------------------------------------------------------------------===//
// Calling convention
//===----------------------------------------------------------------------===//

static const MCPhysReg I8RegList[] = {RL78::R1, RL78::R0, RL78::R2,
                                      RL78::R3, RL78::R4, RL78::R5};
// Both lists are in order of preference: a lone byte tries R1 before R0, a lone word starts with
// RP0. The pairs overlap the bytes (RP0 is R0 and R1), so taking one form blocks the other.
static const MCPhysReg I16RegList[] = {RL78::RP0, RL78::RP2, RL78::RP4};

namespace {
/// One source argument: its first record and the number of its parts.
struct PartGroup {
  unsigned First;
  unsigned Size;
};
} // namespace

// Cuts the records into runs that belong to one source argument. Argument indices 0, 0, 1, 2, 2
// give the groups {0, 2}, {2, 1} and {3, 2}, written as first record and size. The allocation
// helpers need whole groups because the parts of an argument are placed together.
template <typename ArgT>
static SmallVector<PartGroup, 8> GroupArgumentParts(ArrayRef<ArgT> Args) {
  SmallVector<PartGroup, 8> Groups;
  if (Args.empty())
    return Groups;
  Groups.push_back({0, 1});
  unsigned Current = Args[0].OrigArgIndex;
  for (unsigned I = 1, E = Args.size(); I != E; ++I) {
    // The form Current + 1 matters. The hidden struct-return pointer of a formal argument list
    // carries the index UINT_MAX, for which the sum wraps to 0, so the record after it starts a
    // new group. A test for "greater than Current" would merge the first real argument into it.
    if (Args[I].OrigArgIndex >= Current + 1) {
      Groups.push_back({I, 1});
      Current = Args[I].OrigArgIndex;
    } else {
      ++Groups.back().Size;
    }
  }
  return Groups;
}

// Address space 1 holds the 32-bit far pointers, which arrive here as two i16 parts.
static bool isFarPointer(ISD::ArgFlagsTy Flags) {
  return Flags.isPointer() && Flags.getPointerAddrSpace() == 1;
}

// CCState marks overlapping registers as allocated too. Asking for RP0 thus also covers R0 and R1,
// and the reverse.
static bool areFree(CCState &State, ArrayRef<MCPhysReg> Regs) {
  return llvm::none_of(Regs,
                       [&](MCPhysReg Reg) { return State.isAllocated(Reg); });
}

// Records a location but does not reserve the register: the caller must have called AllocateReg
// for it, or for a pair that contains it.
static void addReg(CCState &State, unsigned ValNo, MVT VT, MCPhysReg Reg) {
  State.addLoc(CCValAssign::getReg(ValNo, VT, Reg, VT, CCValAssign::Full));
}

/// Tries one (8-bit register, pair) choice for a far pointer.
static bool allocateAddr20(CCState &State, unsigned ValNo, MVT VT, MCPhysReg Hi,
                           MCPhysReg Lo) {
  // Both registers are tested before either is taken, so a failed choice leaves the state
  // untouched for the next one.
  if (!areFree(State, {Hi, Lo}))
    return false;
  State.AllocateReg(Hi);
  State.AllocateReg(Lo);
  // The low half's location is added first because LowerFormalArguments, LowerReturn and LowerCall
  // pair locations with values by position and do not read the value number. The high half
  // follows, cut to the one byte that its register holds.
  addReg(State, ValNo + 1, VT, Lo);
  State.addLoc(CCValAssign::getReg(ValNo, VT, Hi, MVT::i8, CCValAssign::Trunc));
  return true;
}

static void AllocateFarPointer(unsigned ValNo, MVT VT, CCState &State,
                               unsigned N) {
  // The choices are tried in order. If an earlier byte took R1, the pointer goes to R0 and RP4;
  // once RP4 is taken, only R0 with RP2 remains.
  static const MCPhysReg Choices[][2] = {{RL78::R1, RL78::RP4},
                                         {RL78::R0, RL78::RP4},
                                         {RL78::R2, RL78::RP4},
                                         {RL78::R3, RL78::RP4},
                                         {RL78::R0, RL78::RP2}};
  for (const auto &Choice : Choices)
    if (allocateAddr20(State, ValNo, VT, Choice[0], Choice[1]))
      return;
  // With no choice left the pointer goes to the stack whole, as N words at even offsets, low half
  // first. Nothing is split between registers and stack.
  for (unsigned I = 0; I != N; ++I) {
    unsigned Offset = State.AllocateStack(2, Align(2));
    State.addLoc(
        CCValAssign::getMem(ValNo + I, VT, Offset, VT, CCValAssign::Full));
  }
}

/// Three-byte groups: the registers tried and the placement of the parts.
static const MCPhysReg ThreeByteChoices[][3] = {{RL78::R0, RL78::R1, RL78::R2},
                                                {RL78::R2, RL78::R3, RL78::R0},
                                                {RL78::R2, RL78::R3, RL78::R4},
                                                {RL78::R4, RL78::R5, RL78::R0},
                                                {RL78::R4, RL78::R5, RL78::R3}};

// Places the N byte parts of one argument in registers, or returns false with nothing allocated,
// so that the caller can put the whole group on the stack. Groups of more than four bytes take the
// stack.
static bool allocateI8Group(unsigned ValNo, CCState &State, unsigned N) {
  MVT VT = MVT::i8;
  switch (N) {
  case 1:
    if (MCPhysReg Reg = State.AllocateReg(I8RegList)) {
      addReg(State, ValNo, VT, Reg);
      return true;
    }
    return false;
  case 2: {
    static const MCPhysReg Pairs[][3] = {{RL78::RP0, RL78::R0, RL78::R1},
                                         {RL78::RP2, RL78::R2, RL78::R3},
                                         {RL78::RP4, RL78::R4, RL78::R5}};
    // A two-byte group needs a whole pair. If one byte argument has already taken R1, RP0 counts
    // as used and the group goes to R2 and R3.
    for (const auto &P : Pairs) {
      if (!areFree(State, {P[0]}))
        continue;
      State.AllocateReg(P[0]);
      addReg(State, ValNo, VT, P[1]);
      addReg(State, ValNo + 1, VT, P[2]);
      return true;
    }
    return false;
  }
  case 3:
    // Takes the first row whose three registers are all free. With R1 in use the first row fails
    // and the parts go to R2, R3 and R0, in that order.
    for (const auto &Regs : ThreeByteChoices) {
      if (!areFree(State, Regs))
        continue;
      for (unsigned I = 0; I != 3; ++I) {
        State.AllocateReg(Regs[I]);
        addReg(State, ValNo + I, VT, Regs[I]);
      }
      return true;
    }
    return false;
  case 4: {
    static const MCPhysReg Quads[][6] = {
        {RL78::RP0, RL78::RP2, RL78::R0, RL78::R1, RL78::R2, RL78::R3},
        {RL78::RP2, RL78::RP4, RL78::R2, RL78::R3, RL78::R4, RL78::R5}};
    // Columns 0 and 1 are the pairs to test and reserve, columns 2 to 5 the bytes recorded for the
    // parts, lowest first. Reserving the pairs is enough, since it marks their bytes too.
    for (const auto &Q : Quads) {
      if (!areFree(State, {Q[0], Q[1]}))
        continue;
      State.AllocateReg(Q[0]);
      State.AllocateReg(Q[1]);
      for (unsigned I = 0; I != 4; ++I)
        addReg(State, ValNo + I, VT, Q[2 + I]);
      return true;
    }
    return false;
  }
  default:
    return false;
  }
}

// One word takes the next free pair. Two words take RP0 with RP2 or RP2 with RP4, low word first.
// For three or more words the result is false, so a 64-bit value (four words) is passed on the
// stack.
static bool allocateI16Group(unsigned ValNo, MVT VT, CCState &State,
                             unsigned N) {
  if (N == 1) {
    if (MCPhysReg Reg = State.AllocateReg(I16RegList)) {
      addReg(State, ValNo, VT, Reg);
      return true;
    }
    return false;
  }
  if (N == 2) {
    static const MCPhysReg Pairs[][2] = {{RL78::RP0, RL78::RP2},
                                         {RL78::RP2, RL78::RP4}};
    for (const auto &P : Pairs) {
      if (!areFree(State, P))
        continue;
      State.AllocateReg(P[0]);
      State.AllocateReg(P[1]);
      addReg(State, ValNo, VT, P[0]);
      addReg(State, ValNo + 1, VT, P[1]);
      return true;
    }
  }
  return false;
}

// Finds the place of one whole argument: registers first unless StackOnly is set, then the stack.
// Either way it adds one location per part, in part order, which the lowering code relies on when
// it indexes values by location.
static void AllocateMultiPartArgument(unsigned ValNo, MVT VT,
                                      ISD::ArgFlagsTy Flags, CCState &State,
                                      unsigned N, bool StackOnly) {
  if (!StackOnly) {
    if (isFarPointer(Flags)) {
      AllocateFarPointer(ValNo, VT, State, N);
      return;
    }
    if (VT == MVT::i8 && allocateI8Group(ValNo, State, N))
      return;
    if (VT != MVT::i8 && allocateI16Group(ValNo, VT, State, N))
      return;
  }
  unsigned Size = VT == MVT::i8 ? 1 : 2;
  // A lone part starts at an even offset, while the bytes of a larger group are packed. Two lone
  // bytes land at offsets 0 and 2 and leave the next free offset at 3; a following two-byte group
  // would use 3 and 4.
  Align Alignment(N == 1 ? 2 : Size);
  for (unsigned I = 0; I != N; ++I) {
    unsigned Offset = State.AllocateStack(Size, Alignment);
    State.addLoc(
        CCValAssign::getMem(ValNo + I, VT, Offset, VT, CCValAssign::Full));
  }
}

// Unlike arguments, return parts have no stack to fall back on, except for far pointers. When a
// group does not fit, no location is added, and LowerReturn and LowerCall notice it by comparing
// the number of locations with the number of parts.
static void AllocateMultiPartReturn(unsigned ValNo, MVT VT,
                                    ISD::ArgFlagsTy Flags, CCState &State,
                                    unsigned N) {
  if (isFarPointer(Flags)) {
    AllocateFarPointer(ValNo, VT, State, N);
    return;
  }
  if (VT == MVT::i8) {
    switch (N) {
    case 1:
      if (areFree(State, {RL78::R1})) {
        State.AllocateReg(RL78::R1);
        addReg(State, ValNo, VT, RL78::R1);
      } else if (areFree(State, {RL78::RP0})) {
        State.AllocateReg(RL78::RP0);
        addReg(State, ValNo, VT, RL78::RP0);
      }
      return;
    case 2:
      if (areFree(State, {RL78::RP0})) {
        State.AllocateReg(RL78::RP0);
        addReg(State, ValNo + 1, VT, RL78::R1);
        addReg(State, ValNo, VT, RL78::R0);
      }
      return;
    case 3:
      if (areFree(State, ThreeByteChoices[0]))
        for (unsigned I = 0; I != 3; ++I) {
          State.AllocateReg(ThreeByteChoices[0][I]);
          addReg(State, ValNo + I, VT, ThreeByteChoices[0][I]);
        }
      return;
    case 4:
      allocateI8Group(ValNo, State, 4);
      return;
    default:
      return;
    }
  }
  if (N == 1) {
    if (areFree(State, {RL78::RP0})) {
      State.AllocateReg(RL78::RP0);
      addReg(State, ValNo, VT, RL78::RP0);
    }
    return;
  }
  // A 32-bit value returns its low word in RP0 and its high word in RP2, the first choice that
  // allocateI16Group makes for arguments.
  if (N == 2 && areFree(State, {RL78::RP0, RL78::RP2})) {
    State.AllocateReg(RL78::RP0);
    State.AllocateReg(RL78::RP2);
    addReg(State, ValNo, VT, RL78::RP0);
    addReg(State, ValNo + 1, VT, RL78::RP2);
  }
}

// Must make the same decisions as AnalyzeRL78CallOperands for the named arguments, or caller and
// callee look for a value in different places. Variable arguments have no records here;
// LowerFormalArguments reserves an object for them.
static void AnalyzeRL78FormalOperands(CCState &State,
                                      ArrayRef<ISD::InputArg> Ins) {
  unsigned ValNo = 0;
  for (const PartGroup &G : GroupArgumentParts(Ins)) {
    const ISD::InputArg &First = Ins[G.First];
    AllocateMultiPartArgument(ValNo, First.VT, First.Flags, State, G.Size,
                              /*StackOnly=*/false);
    ValNo += G.Size;
  }
}

static void AnalyzeRL78CallOperands(CCState &State,
                                    ArrayRef<ISD::OutputArg> Outs) {
  unsigned ValNo = 0;
  for (const PartGroup &G : GroupArgumentParts(Outs)) {
    const ISD::OutputArg &First = Outs[G.First];
    // Variable arguments go to the stack even while registers are free, because LowerVAARG walks
    // through memory. LowerMULO uses the same rule to force two operands onto the stack.
    AllocateMultiPartArgument(ValNo, First.VT, First.Flags, State, G.Size,
                              /*StackOnly=*/!First.IsFixed);
    ValNo += G.Size;
  }
}

/// A function returns one value: all the records are the parts of one
/// group. (LLVM gives the records of a function's own return the argument
/// index 0 and leaves that of a call's results unset, so they cannot be
/// grouped by it.)
template <typename ArgT>
static void AnalyzeRL78ReturnOperands(CCState &State, ArrayRef<ArgT> Args) {
  if (Args.empty())
    return;
  AllocateMultiPartReturn(0, Args[0].VT, Args[0].Flags, State, Args.size());
}

// Returns false for more than 32 bits, on which LLVM returns the value through a hidden pointer
// argument instead. An i64, four words or 64 bits, goes that way; an i32 of two words still fits
// RP0 and RP2.
bool RL78TargetLowering::CanLowerReturn(
    CallingConv::ID CallConv, MachineFunction &MF, bool IsVarArg,
    const SmallVectorImpl<ISD::OutputArg> &Outs, LLVMContext &Context) const {
  unsigned Bits = 0;
  for (const ISD::OutputArg &Out : Outs)
    Bits += Out.VT.getSizeInBits();
  return Bits <= 32;
}

EVT RL78TargetLowering::getTypeForExtReturn(LLVMContext &Context, EVT VT,
                                            ISD::NodeType ExtendKind) const {
  // An extended return value is at least a byte when it is an i1 or i8, and at least a word
  // otherwise: i1 becomes i8, i8 stays, and i9 becomes i16.
  EVT MinVT = (VT == MVT::i1 || VT == MVT::i8) ? MVT::i8 : MVT::i16;
  if (VT.bitsLT(MinVT))
    return getRegisterType(Context, MinVT);
  return VT;
}

//===----------------------------------------------------------------------===//
// Arguments, returns and calls
//===----------------------------------------------------------------------===//

static RL78MachineFunctionInfo *getInfo(MachineFunction &MF) {
  return MF.getInfo<RL78MachineFunctionInfo>();
}

// Turns the locations chosen by the allocation helpers into values, one entry of InVals per record
// of Ins and in the same order. It also sets up two items in the function info that later lowering
// reads: the struct-return register for LowerReturn and the variable-argument object for
// LowerVASTART.
SDValue RL78TargetLowering::LowerFormalArguments(
    SDValue Chain, CallingConv::ID CallConv, bool IsVarArg,
    const SmallVectorImpl<ISD::InputArg> &Ins, const SDLoc &DL,
    SelectionDAG &DAG, SmallVectorImpl<SDValue> &InVals) const {
  MachineFunction &MF = DAG.getMachineFunction();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  MachineRegisterInfo &RegInfo = MF.getRegInfo();
  EVT PtrVT = getPointerTy(DAG.getDataLayout());

  SmallVector<CCValAssign, 16> ArgLocs;
  CCState CCInfo(CallConv, IsVarArg, MF, ArgLocs, *DAG.getContext());
  AnalyzeRL78FormalOperands(CCInfo, Ins);

  for (const CCValAssign &VA : ArgLocs) {
    if (VA.isMemLoc()) {
      // Incoming stack objects have negative offsets that fall as the location offset grows: 0
      // gives -4 and 2 gives -6. The variable-argument object below and the return address in
      // LowerRETURNADDR (-2) use the same numbering, so the three must change together.
      int FI = MFI.CreateFixedObject(2, -4 - int(VA.getLocMemOffset()),
                                     /*IsImmutable=*/true);
      SDValue FIN = DAG.getFrameIndex(FI, PtrVT);
      // The slot is immutable, so the load may float freely and its output chain need not be
      // joined to Chain.
      InVals.push_back(DAG.getLoad(VA.getValVT(), DL, Chain, FIN,
                                   MachinePointerInfo::getFixedStack(MF, FI)));
      continue;
    }
    MVT LocVT = VA.getLocVT();
    if (LocVT == MVT::i8) {
      Register VReg = RegInfo.createVirtualRegister(&RL78::RL78RegRegClass);
      RegInfo.addLiveIn(VA.getLocReg(), VReg);
      SDValue Val = DAG.getCopyFromReg(Chain, DL, VReg, MVT::i8);
      // This is the high half of a far pointer, passed in one byte. Its upper eight bits are
      // filled with zeros to restore the i16 part.
      if (VA.getValVT() == MVT::i16)
        Val = DAG.getNode(ISD::ZERO_EXTEND, DL, MVT::i16, Val);
      InVals.push_back(Val);
      continue;
    }
    Register VReg = RegInfo.createVirtualRegister(&RL78::RL78RPRegsRegClass);
    RegInfo.addLiveIn(VA.getLocReg(), VReg);
    InVals.push_back(DAG.getCopyFromReg(Chain, DL, VReg, MVT::i16));
  }

  const Function &F = MF.getFunction();
  if (F.hasParamAttribute(0, Attribute::StructRet) ||
      (F.arg_size() > 1 && F.hasParamAttribute(1, Attribute::StructRet))) {
    RL78MachineFunctionInfo *FuncInfo = getInfo(MF);
    // The register lives for the whole function: LowerReturn copies it to RP0 so that the caller
    // gets the pointer back. It has to exist before any return is lowered.
    Register Reg = FuncInfo->getSRetReturnReg();
    if (!Reg) {
      Reg = RegInfo.createVirtualRegister(&RL78::RL78RPRegsRegClass);
      FuncInfo->setSRetReturnReg(Reg);
    }
    SDValue Copy = DAG.getCopyToReg(DAG.getEntryNode(), DL, Reg, InVals[0]);
    // Joining the copy to the chain keeps it alive and places it ahead of what the function body
    // does.
    Chain = DAG.getNode(ISD::TokenFactor, DL, MVT::Other, Copy, Chain);
  }

  if (IsVarArg) {
    // Callers put the first variable argument at an even offset, also after
    // a fixed byte argument that ends at an odd one.
    int FI = MFI.CreateFixedObject(
        2, -4 - int(alignTo(CCInfo.getNextStackOffset(), 2)),
        /*IsImmutable=*/true);
    // LowerVASTART stores the address of this object in the va_list. With 3 bytes of named
    // arguments on the stack, the offset 3 is rounded to 4 and the object sits at -8.
    getInfo(MF)->setVarArgsFrameIndex(FI);
  }
  return Chain;
}

// Copies the parts into the registers picked by AnalyzeRL78ReturnOperands and ends the block with
// RET, RETI or RETB. The return node lists the registers as operands, which keeps them live up to
// the return.
SDValue
RL78TargetLowering::LowerReturn(SDValue Chain, CallingConv::ID CallConv,
                                bool IsVarArg,
                                const SmallVectorImpl<ISD::OutputArg> &Outs,
                                const SmallVectorImpl<SDValue> &OutVals,
                                const SDLoc &DL, SelectionDAG &DAG) const {
  MachineFunction &MF = DAG.getMachineFunction();
  SmallVector<CCValAssign, 16> RVLocs;
  CCState CCInfo(CallConv, IsVarArg, MF, RVLocs, *DAG.getContext());
  AnalyzeRL78ReturnOperands(CCInfo, ArrayRef<ISD::OutputArg>(Outs));
  // CanLowerReturn has already sent values over 32 bits to memory. This catches combinations of
  // parts that pass the size test but find no register.
  if (RVLocs.size() != Outs.size())
    report_fatal_error("RL78: return value does not fit the return registers",
                       /*GenCrashDiag=*/false);

  SDValue Glue;
  SmallVector<SDValue, 8> RetOps(1, Chain);
  for (unsigned I = 0, E = RVLocs.size(); I != E; ++I) {
    const CCValAssign &VA = RVLocs[I];
    SDValue Val = OutVals[I];
    if (VA.getLocInfo() != CCValAssign::Full)
      Val = DAG.getNode(ISD::TRUNCATE, DL, VA.getLocVT(), Val);
    // The glue chains the copies to one another and to the return, so that no other instruction
    // gets between them and overwrites a result register.
    Chain = DAG.getCopyToReg(Chain, DL, VA.getLocReg(), Val, Glue);
    Glue = Chain.getValue(1);
    RetOps.push_back(DAG.getRegister(VA.getLocReg(), VA.getLocVT()));
  }

  const Function &F = MF.getFunction();
  // Set when LowerFormalArguments saw a struct-return parameter: the function then returns that
  // pointer in RP0.
  if (Register SRetReg = getInfo(MF)->getSRetReturnReg()) {
    SDValue Val = DAG.getCopyFromReg(Chain, DL, SRetReg, MVT::i16);
    Chain = DAG.getCopyToReg(Chain, DL, RL78::RP0, Val, Glue);
    Glue = Chain.getValue(1);
    RetOps.push_back(DAG.getRegister(RL78::RP0, MVT::i16));
  }

  // Slot 0 was filled with the incoming chain as a placeholder and now gets the chain after the
  // last copy. Glue, if there is any, must be the last operand.
  RetOps[0] = Chain;
  if (Glue.getNode())
    RetOps.push_back(Glue);

  unsigned Opc = RL78ISD::RET;
  // A function with both attributes returns with RETB, since brk_interrupt is tested first.
  if (F.hasFnAttribute("brk_interrupt"))
    Opc = RL78ISD::RETB;
  else if (F.hasFnAttribute("interrupt"))
    Opc = RL78ISD::RETI;
  return DAG.getNode(Opc, DL, MVT::Other, RetOps);
}

// Callees named by a symbol need no register. Anything else is an address computed at run time,
// which LowerCall has to hold in a register next to the arguments.
static bool isDirectCallee(SDValue Callee) {
  switch (Callee.getOpcode()) {
  case ISD::GlobalAddress:
  case ISD::TargetGlobalAddress:
  case ISD::GlobalTLSAddress:
  case ISD::TargetGlobalTLSAddress:
  case ISD::ExternalSymbol:
  case ISD::TargetExternalSymbol:
    return true;
  default:
    return false;
  }
}

SDValue RL78TargetLowering::LowerCall(TargetLowering::CallLoweringInfo &CLI,
                                      SmallVectorImpl<SDValue> &InVals) const {
  SelectionDAG &DAG = CLI.DAG;
  SDLoc &DL = CLI.DL;
  SmallVectorImpl<ISD::OutputArg> &Outs = CLI.Outs;
  SmallVectorImpl<SDValue> &OutVals = CLI.OutVals;
  SmallVectorImpl<ISD::InputArg> &Ins = CLI.Ins;
  SDValue Chain = CLI.Chain;
  SDValue Callee = CLI.Callee;
  CallingConv::ID CallConv = CLI.CallConv;
  bool IsVarArg = CLI.IsVarArg;
  MachineFunction &MF = DAG.getMachineFunction();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  EVT PtrVT = getPointerTy(DAG.getDataLayout());
  bool HasFP = Subtarget.getFrameLowering()->hasFP(MF);

  CLI.IsTailCall = false;

  SmallVector<CCValAssign, 16> ArgLocs;
  CCState CCInfo(CallConv, IsVarArg, MF, ArgLocs, *DAG.getContext());
  AnalyzeRL78CallOperands(CCInfo, Outs);

  unsigned NumBytes = alignTo(CCInfo.getNextStackOffset(), 2);
  if (HasFP)
    NumBytes += 2;

  // By-value arguments are passed as pointers to copies made by the caller.
  SmallVector<SDValue, 8> ByValArgs;
  for (unsigned I = 0, E = Outs.size(); I != E; ++I) {
    ISD::ArgFlagsTy Flags = Outs[I].Flags;
    if (!Flags.isByVal()) {
      ByValArgs.push_back(SDValue());
      continue;
    }
    unsigned Size = Flags.getByValSize();
    if (Size == 0) {
      ByValArgs.push_back(SDValue());
      continue;
    }
    Align Alignment = Flags.getNonZeroByValAlign();
    int FI = MFI.CreateStackObject(Size, Alignment, /*isSpillSlot=*/false);
    SDValue FIPtr = DAG.getFrameIndex(FI, PtrVT);
    SDValue SizeNode = DAG.getConstant(Size, DL, MVT::i16);
    Chain = DAG.getMemcpy(Chain, DL, FIPtr, OutVals[I], SizeNode, Alignment,
                          /*isVolatile=*/false,
                          /*AlwaysInline=*/Size <= 2,
                          /*isTailCall=*/false, MachinePointerInfo(),
                          MachinePointerInfo());
    ByValArgs.push_back(FIPtr);
  }

  unsigned RegBytes = 0, AccUse = 0;
  for (const CCValAssign &VA : ArgLocs) {
    if (!VA.isRegLoc())
      continue;
    Register Reg = VA.getLocReg();
    bool IsPair = RL78::RL78RPRegsRegClass.contains(Reg);
    RegBytes += IsPair ? 2 : 1;
    if (Reg == RL78::R0)
      AccUse += 1;
    else if (Reg == RL78::R1)
      AccUse += 2;
    else if (Reg == RL78::RP0)
      AccUse = 4;
  }

  bool IndirectSpill = !isDirectCallee(Callee) && RegBytes > 4 && HasFP;
  if (IndirectSpill)
    NumBytes += 4;

  Chain = DAG.getCALLSEQ_START(Chain, NumBytes, 0, DL);

  SmallVector<std::pair<Register, SDValue>, 8> RegsToPass;
  SmallVector<SDValue, 8> MemOpChains;
  unsigned Last = 0;
  for (unsigned I = 0, E = ArgLocs.size(); I != E; ++I) {
    const CCValAssign &VA = ArgLocs[I];
    SDValue Arg = OutVals[I];
    if (I < ByValArgs.size() && Outs[I].Flags.isByVal()) {
      if (!ByValArgs[I])
        continue;
      Arg = ByValArgs[I];
    }
    switch (VA.getLocInfo()) {
    case CCValAssign::SExt:
      Arg = DAG.getNode(ISD::SIGN_EXTEND, DL, VA.getLocVT(), Arg);
      break;
    case CCValAssign::ZExt:
      Arg = DAG.getNode(ISD::ZERO_EXTEND, DL, VA.getLocVT(), Arg);
      break;
    case CCValAssign::AExt:
      Arg = DAG.getNode(ISD::ANY_EXTEND, DL, VA.getLocVT(), Arg);
      break;
    case CCValAssign::BCvt:
      Arg = DAG.getNode(ISD::BITCAST, DL, VA.getLocVT(), Arg);
      break;
    case CCValAssign::Trunc:
      Arg = DAG.getNode(ISD::TRUNCATE, DL, VA.getLocVT(), Arg);
      break;
    default:
      break;
    }
    if (VA.isRegLoc()) {
      RegsToPass.push_back({VA.getLocReg(), Arg});
      continue;
    }
    unsigned Size = Arg.getValueSizeInBits() / 8;
    int FI = MFI.CreateFixedObject(Size, VA.getLocMemOffset(),
                                   /*IsImmutable=*/true);
    SDValue FIN = DAG.getFrameIndex(FI, PtrVT);
    MemOpChains.push_back(DAG.getStore(
        Chain, DL, Arg, FIN, MachinePointerInfo::getFixedStack(MF, FI)));
    Last = VA.getLocMemOffset() + 2;
  }

  // The frame pointer is kept in the topmost word of the outgoing area and
  // reloaded from there after the call.
  if (HasFP) {
    int FI = MFI.CreateFixedObject(2, IndirectSpill ? Last + 4 : Last,
                                   /*IsImmutable=*/true);
    SDValue FIN = DAG.getFrameIndex(FI, PtrVT);
    MemOpChains.push_back(
        DAG.getStore(Chain, DL, DAG.getRegister(RL78::RP6, MVT::i16), FIN,
                     MachinePointerInfo::getFixedStack(MF, FI)));
  }
  if (!MemOpChains.empty())
    Chain = DAG.getNode(ISD::TokenFactor, DL, MVT::Other, MemOpChains);

  SDValue Glue;
  int CalleeSlot = 0, AccSlot = 0;
  if (IndirectSpill) {
    Chain = DAG.getCopyToReg(Chain, DL, RL78::RP0, Callee, Glue);
    Glue = Chain.getValue(1);
    CalleeSlot = MFI.CreateFixedObject(2, Last, /*IsImmutable=*/true);
    Chain = DAG.getStore(Chain, DL, DAG.getRegister(RL78::RP0, MVT::i16),
                         DAG.getFrameIndex(CalleeSlot, PtrVT),
                         MachinePointerInfo::getFixedStack(MF, CalleeSlot));
    Glue = SDValue();
  }

  for (const auto &[Reg, Val] : llvm::reverse(RegsToPass)) {
    Chain = DAG.getCopyToReg(Chain, DL, Reg, Val, Glue);
    Glue = Chain.getValue(1);
  }

  MVT AccVT = AccUse == 1 || AccUse == 2 ? MVT::i8 : MVT::i16;
  Register AccReg = AccUse == 1   ? Register(RL78::R0)
                    : AccUse == 2 ? Register(RL78::R1)
                                  : Register(RL78::RP0);
  if (IndirectSpill) {
    AccSlot = MFI.CreateFixedObject(2, Last + 2, /*IsImmutable=*/true);
    Chain = DAG.getStore(Chain, DL, DAG.getRegister(AccReg, AccVT),
                         DAG.getFrameIndex(AccSlot, PtrVT),
                         MachinePointerInfo::getFixedStack(MF, AccSlot));
    Glue = SDValue();
  }

  // Far code calls every named function with CALL !!addr20, which reaches
  // the whole address space; a call through a pointer reaches the function's
  // entry below 64 KiB with CS 0.
  unsigned CallOpc = RL78ISD::CALL;
  unsigned DirectCallOpc =
      Subtarget.isFarCode() ? RL78ISD::CALLF : RL78ISD::CALL;
  if (auto *G = dyn_cast<GlobalAddressSDNode>(Callee)) {
    const GlobalValue *GV = G->getGlobal();
    CallOpc = DirectCallOpc;
    if (const auto *Fn = dyn_cast<Function>(GV))
      if (Fn->hasFnAttribute("callt"))
        CallOpc = RL78ISD::CALLT;
    // The callee is named by its whole address, not by a %lo16 half: a
    // !addr16 call target must lie below 0x10000, which the linker checks
    // only for the whole address. (A CALLT operand names the function's
    // table entry, which takes no modifier either.)
    Callee =
        DAG.getTargetGlobalAddress(GV, SDLoc(Callee), MVT::i16, G->getOffset());
  } else if (auto *E = dyn_cast<ExternalSymbolSDNode>(Callee)) {
    Callee = DAG.getTargetExternalSymbol(E->getSymbol(), MVT::i16);
    CallOpc = DirectCallOpc;
  }

  if (IndirectSpill) {
    SDValue Ptr =
        DAG.getLoad(MVT::i16, DL, Chain, DAG.getFrameIndex(CalleeSlot, PtrVT),
                    MachinePointerInfo::getFixedStack(MF, CalleeSlot));
    Chain = DAG.getCopyToReg(Ptr.getValue(1), DL, RL78::RP6, Ptr, Glue);
    // The reload of the accumulator is chained between the two copies, so
    // the copy to HL is not glued to the next one: a glued pair with a
    // chained node between them makes a cycle of scheduling units. The
    // chain alone keeps the order.
    SDValue Acc =
        DAG.getLoad(AccVT, DL, Chain, DAG.getFrameIndex(AccSlot, PtrVT),
                    MachinePointerInfo::getFixedStack(MF, AccSlot));
    Chain = DAG.getCopyToReg(Acc.getValue(1), DL, AccReg, Acc, SDValue());
    Glue = Chain.getValue(1);
    Callee = DAG.getRegister(RL78::RP6, MVT::i16);
  }

  SmallVector<SDValue, 8> Ops;
  Ops.push_back(Chain);
  Ops.push_back(Callee);
  for (const auto &[Reg, Val] : RegsToPass)
    Ops.push_back(DAG.getRegister(Reg, Val.getValueType()));
  const TargetRegisterInfo *TRI = Subtarget.getRegisterInfo();
  Ops.push_back(DAG.getRegisterMask(TRI->getCallPreservedMask(MF, CallConv)));
  if (Glue.getNode())
    Ops.push_back(Glue);

  SDVTList NodeTys = DAG.getVTList(MVT::Other, MVT::Glue);
  Chain = DAG.getNode(CallOpc, DL, NodeTys, Ops);
  Glue = Chain.getValue(1);

  Chain = DAG.getCALLSEQ_END(Chain, NumBytes, 0, Glue, DL);
  Glue = Chain.getValue(1);

  SmallVector<CCValAssign, 16> RVLocs;
  CCState RetInfo(CallConv, IsVarArg, MF, RVLocs, *DAG.getContext());
  AnalyzeRL78ReturnOperands(RetInfo, ArrayRef<ISD::InputArg>(Ins));
  if (RVLocs.size() != Ins.size())
    report_fatal_error("RL78: call result does not fit the return registers",
                       /*GenCrashDiag=*/false);
  for (const CCValAssign &VA : RVLocs) {
    SDValue Val =
        DAG.getCopyFromReg(Chain, DL, VA.getLocReg(), VA.getLocVT(), Glue);
    Chain = Val.getValue(1);
    Glue = Val.getValue(2);
    if (VA.getLocInfo() != CCValAssign::Full)
      Val = DAG.getNode(ISD::ANY_EXTEND, DL, VA.getValVT(), Val);
    InVals.push_back(Val);
  }
  return Chain;
}

//===----------------------------------------------------------------------===//
// Custom lowering
//===----------------------------------------------------------------------===//

static bool isFixedPointMul(unsigned Opc) {
  return Opc == ISD::SMULFIX || Opc == ISD::UMULFIX || Opc == ISD::SMULFIXSAT ||
         Opc == ISD::UMULFIXSAT;
}

/// A fixed-point multiply: the double-width product shifted right by the
/// scale, saturated to the result's range where asked. (LLVM's own expansion
/// needs a multiply-high of the result's width, which the cores lack.)
static SDValue expandMulFix(SDNode *N, const SDLoc &DL, SelectionDAG &DAG) {
  unsigned Opc = N->getOpcode();
  bool Signed = Opc == ISD::SMULFIX || Opc == ISD::SMULFIXSAT;
  bool Saturating = Opc == ISD::SMULFIXSAT || Opc == ISD::UMULFIXSAT;
  unsigned Ext = Signed ? ISD::SIGN_EXTEND : ISD::ZERO_EXTEND;
  EVT VT = N->getValueType(0);
  unsigned Bits = VT.getSizeInBits();
  EVT WideVT = EVT::getIntegerVT(*DAG.getContext(), 2 * Bits);
  SDValue Product = DAG.getNode(ISD::MUL, DL, WideVT,
                                DAG.getNode(Ext, DL, WideVT, N->getOperand(0)),
                                DAG.getNode(Ext, DL, WideVT, N->getOperand(1)));
  // With i32 operands and a scale of 31, 0x40000000 times itself (0.5 * 0.5) is 2^60, and shifting
  // right by 31 gives 0x20000000 (0.25). The shift is arithmetic for signed operands so that the
  // sign of the wide product survives.
  SDValue Scaled = DAG.getNode(
      Signed ? ISD::SRA : ISD::SRL, DL, WideVT, Product,
      DAG.getShiftAmountConstant(N->getConstantOperandVal(2), WideVT, DL));
  SDValue Result = DAG.getNode(ISD::TRUNCATE, DL, VT, Scaled);
  if (!Saturating)
    return Result;
  EVT CCVT = DAG.getTargetLoweringInfo().getSetCCResultType(
      DAG.getDataLayout(), *DAG.getContext(), WideVT);
  // The limit is compared in the wide type, where the excess is still visible. Squaring the
  // smallest i32 at scale 31 gives 2^62 >> 31 = 2^31, one above the signed maximum, so 0x7fffffff
  // is chosen. Each call wraps the Result built so far, which is why the signed case can apply two
  // limits.
  auto Clamp = [&](const APInt &Limit, ISD::CondCode CC) {
    APInt Wide = Signed ? Limit.sext(2 * Bits) : Limit.zext(2 * Bits);
    SDValue Beyond =
        DAG.getSetCC(DL, CCVT, Scaled, DAG.getConstant(Wide, DL, WideVT), CC);
    Result =
        DAG.getSelect(DL, VT, Beyond, DAG.getConstant(Limit, DL, VT), Result);
  };
  if (Signed) {
    Clamp(APInt::getSignedMaxValue(Bits), ISD::SETGT);
    Clamp(APInt::getSignedMinValue(Bits), ISD::SETLT);
  } else {
    Clamp(APInt::getMaxValue(Bits), ISD::SETUGT);
  }
  return Result;
}

SDValue RL78TargetLowering::LowerOperation(SDValue Op,
                                           SelectionDAG &DAG) const {
  switch (Op.getOpcode()) {
  case ISD::GlobalAddress:
    return makeAddress(Op, DAG);
  case ISD::GlobalTLSAddress:
    return LowerGlobalTLSAddress(Op, DAG);
  case ISD::JumpTable:
    return LowerJumpTable(Op, DAG);
  case ISD::BR_JT:
    return LowerBR_JT(Op, DAG);
  case ISD::ConstantPool:
    return LowerConstantPool(Op, DAG);
  case ISD::ExternalSymbol:
    return LowerExternalSymbol(Op, DAG);
  case ISD::BlockAddress:
    return LowerBlockAddress(Op, DAG);
  case ISD::FRAMEADDR: {
    MachineFrameInfo &MFI = DAG.getMachineFunction().getFrameInfo();
    MFI.setFrameAddressIsTaken(true);
    if (Op.getConstantOperandVal(0) != 0)
      report_fatal_error("RL78: frame addresses of callers are not available",
                         /*GenCrashDiag=*/false);
    const TargetRegisterInfo *TRI = Subtarget.getRegisterInfo();
    return DAG.getCopyFromReg(DAG.getEntryNode(), SDLoc(Op),
                              TRI->getFrameRegister(DAG.getMachineFunction()),
                              Op.getValueType());
  }
  case ISD::RETURNADDR:
    return LowerRETURNADDR(Op, DAG);
  case ISD::MUL:
    return LowerMul(Op, DAG);
  case ISD::INTRINSIC_W_CHAIN:
    return LowerIntrinsicWithChain(Op, DAG);
  case ISD::INTRINSIC_WO_CHAIN:
    return LowerIntrinsicWithoutChain(Op, DAG);
  case ISD::INTRINSIC_VOID:
    return LowerIntrinsicVoid(Op, DAG);
  case ISD::SMULO:
  case ISD::UMULO:
    return LowerMULO(Op, DAG);
  case ISD::ROTL:
  case ISD::ROTR:
    return LowerRotate(Op, DAG);
  case ISD::SELECT_CC:
    return LowerSELECT_CC(Op, DAG);
  case ISD::BR_CC:
    return LowerBR_CC(Op, DAG);
  case ISD::LOAD:
    return LowerLOAD(Op, DAG);
  case ISD::STORE:
    return LowerSTORE(Op, DAG);
  case ISD::VASTART:
    return LowerVASTART(Op, DAG);
  case ISD::VAARG:
    return LowerVAARG(Op, DAG);
  case ISD::DYNAMIC_STACKALLOC:
    return LowerDYNAMIC_STACKALLOC(Op, DAG);
  case ISD::SHL:
  case ISD::SRA:
  case ISD::SRL:
    return LowerShift(Op, DAG);
  default:
    report_fatal_error("RL78: unexpected operation to lower: " +
                       Twine(Op->getOperationName(&DAG)));
  }
}

/// Half I (0 low, 1 high) of the 32-bit value X.
static SDValue getHalf(SDValue X, unsigned I, const SDLoc &DL,
                       SelectionDAG &DAG) {
  return DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i16, X,
                     DAG.getIntPtrConstant(I, DL));
}

/// LOW16 of the 16-bit address of the global GA with the operand flag Flag
/// (0 for a near address, MO_LOW16 for the low half of a far one).
static SDValue getLow16(const GlobalAddressSDNode *GA, unsigned Flag,
                        const SDLoc &DL, SelectionDAG &DAG) {
  return DAG.getNode(RL78ISD::LOW16, DL, MVT::i16,
                     DAG.getTargetGlobalAddress(GA->getGlobal(), DL, MVT::i16,
                                                GA->getOffset(), Flag));
}

/// The far address of the global GA as HI16(%hi16, LOW16(%lo16)): an address
/// operand, and the high half of the address value.
static SDValue getFarHI16(const GlobalAddressSDNode *GA, SDValue Lo,
                          const SDLoc &DL, SelectionDAG &DAG) {
  SDValue Hi = DAG.getTargetGlobalAddress(GA->getGlobal(), DL, MVT::i16,
                                          GA->getOffset(), RL78II::MO_HI16);
  return DAG.getNode(RL78ISD::HI16, DL, MVT::i16, Hi, Lo);
}

/// The 16-bit value that stands for the 32-bit far address V of a load or
/// store, or nothing when V is not a far address.
static SDValue ReplaceOperand(SDValue V, SelectionDAG &DAG) {
  // Near addresses are i16 and give an empty result, which tells the callers to leave the access
  // to LLVM's default handling.
  if (V.getValueType() != MVT::i32)
    return SDValue();
  SDLoc DL(V);
  switch (V.getOpcode()) {
  case ISD::GlobalAddress: {
    auto *GA = cast<GlobalAddressSDNode>(V);
    return getFarHI16(GA, getLow16(GA, RL78II::MO_LOW16, DL, DAG), DL, DAG);
  }
  case ISD::UNDEF:
    return DAG.getUNDEF(MVT::i16);
  case ISD::BUILD_PAIR:
    // BUILD_PAIR lists the low half first, HI16 the high half first, hence the swapped operands.
    return DAG.getNode(RL78ISD::HI16, DL, MVT::i16, V.getOperand(1),
                       V.getOperand(0));
  case ISD::ADD:
    if (auto *C = dyn_cast<ConstantSDNode>(V.getOperand(1))) {
      // The offset stays within the 64-KiB window that ES selects.
      SDValue Base = V.getOperand(0);
      // The offset becomes the optional third operand of HI16, which SelectADDResri and
      // SelectADDResabs16 add to their own. The second word of an i32 at far address p is reached
      // with offset 2. An offset of -2 is kept as 0xfffe and wraps in the low 16 bits without
      // touching the segment.
      return DAG.getNode(
          RL78ISD::HI16, DL, MVT::i16, getHalf(Base, 1, DL, DAG),
          getHalf(Base, 0, DL, DAG),
          DAG.getConstant(C->getZExtValue() & 0xffff, DL, MVT::i16));
    }
    break;
  default:
    break;
  }
  return DAG.getNode(RL78ISD::HI16, DL, MVT::i16, getHalf(V, 1, DL, DAG),
                     getHalf(V, 0, DL, DAG));
}

void RL78TargetLowering::LowerOperationWrapper(
    SDNode *N, SmallVectorImpl<SDValue> &Results, SelectionDAG &DAG) const {
  SDLoc DL(N);
  if (isFixedPointMul(N->getOpcode())) {
    Results.push_back(expandMulFix(N, DL, DAG));
    return;
  }
  switch (N->getOpcode()) {
  case ISD::LOAD: {
    auto *LD = cast<LoadSDNode>(N);
    SDValue Addr = ReplaceOperand(LD->getBasePtr(), DAG);
    if (!Addr)
      return;
    SDValue Load =
        DAG.getExtLoad(LD->getExtensionType(), DL, LD->getValueType(0),
                       LD->getChain(), Addr, LD->getPointerInfo(),
                       LD->getMemoryVT(), LD->getOriginalAlign(),
                       LD->getMemOperand()->getFlags(), LD->getAAInfo());
    Results.push_back(Load);
    Results.push_back(Load.getValue(1));
    return;
  }
  case ISD::STORE: {
    auto *ST = cast<StoreSDNode>(N);
    SDValue Addr = ReplaceOperand(ST->getBasePtr(), DAG);
    if (!Addr)
      return;
    if (ST->isTruncatingStore())
      Results.push_back(DAG.getTruncStore(
          ST->getChain(), DL, ST->getValue(), Addr, ST->getPointerInfo(),
          ST->getMemoryVT(), ST->getOriginalAlign(),
          ST->getMemOperand()->getFlags(), ST->getAAInfo()));
    else
      Results.push_back(DAG.getStore(ST->getChain(), DL, ST->getValue(), Addr,
                                     ST->getPointerInfo(),
                                     ST->getOriginalAlign(),
                                     ST->getMemOperand()->getFlags(),
                                     ST->getAAInfo()));
    return;
  }
  case ISD::ADDRSPACECAST: {
    // A far pointer made near keeps its low 16 bits.
    SDValue Src = N->getOperand(0);
    if (auto *GA = dyn_cast<GlobalAddressSDNode>(Src))
      Results.push_back(getLow16(GA, 0, DL, DAG));
    else
      Results.push_back(DAG.getNode(ISD::TRUNCATE, DL, MVT::i16, Src));
    return;
  }
  case ISD::SHL:
  case ISD::SRL:
  case ISD::SRA:
    // A shift of a byte or word by a 32-bit amount, which the 32-bit shifts'
    // custom action brings here: the type legalizer takes the amount's low
    // half.
    if (N->getOperand(1).getValueType() != MVT::i32)
      TargetLowering::LowerOperationWrapper(N, Results, DAG);
    return;
  case ISD::SDIVFIX:
  case ISD::UDIVFIX:
  case ISD::SDIVFIXSAT:
  case ISD::UDIVFIXSAT:
    // Only the scale needs a legal type; LLVM expands the rest.
    Results.push_back(DAG.getNode(
        N->getOpcode(), DL, N->getValueType(0), N->getOperand(0),
        N->getOperand(1),
        DAG.getTargetConstant(N->getConstantOperandVal(2), DL, MVT::i16)));
    return;
  default:
    TargetLowering::LowerOperationWrapper(N, Results, DAG);
    return;
  }
}

void RL78TargetLowering::ReplaceNodeResults(SDNode *N,
                                            SmallVectorImpl<SDValue> &Results,
                                            SelectionDAG &DAG) const {
  // A 32-bit result is given as a BUILD_PAIR of its two halves, which the
  // type legalizer takes apart again. Nodes not handled here take LLVM's
  // default expansion.
  SDLoc DL(N);
  auto Half = [&](SDValue X, unsigned I) { return getHalf(X, I, DL, DAG); };
  if (isFixedPointMul(N->getOpcode())) {
    Results.push_back(expandMulFix(N, DL, DAG));
    return;
  }
  switch (N->getOpcode()) {
  case ISD::GlobalAddress: {
    auto *GA = cast<GlobalAddressSDNode>(N);
    SDValue Lo = getLow16(GA, RL78II::MO_LOW16, DL, DAG);
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32, Lo,
                                  getFarHI16(GA, Lo, DL, DAG)));
    return;
  }
  case ISD::ADDRSPACECAST: {
    // A near address lies in the last 64 KiB of the 1-MiB address space.
    SDValue Src = N->getOperand(0);
    SDValue Lo = Src;
    if (auto *GA = dyn_cast<GlobalAddressSDNode>(Src))
      Lo = getLow16(GA, 0, DL, DAG);
    else if (Src.getValueType() != MVT::i16)
      return;
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32, Lo,
                                  DAG.getConstant(0x000F, DL, MVT::i16)));
    return;
  }
  case ISD::MUL: {
    if (N->getValueType(0) != MVT::i32)
      return;
    SDValue L = N->getOperand(0), R = N->getOperand(1);
    bool BothSExt = L.getOpcode() == ISD::SIGN_EXTEND &&
                    R.getOpcode() == ISD::SIGN_EXTEND;
    bool BothZExt = L.getOpcode() == ISD::ZERO_EXTEND &&
                    R.getOpcode() == ISD::ZERO_EXTEND;
    // RL78_S3 multiplies two 16-bit values into 32 bits (SMUL_LOHI,
    // UMUL_LOHI).
    if (Subtarget.isRL78S3() && (BothSExt || BothZExt))
      return;
    // Likewise for operands that are 16-bit values without an extension in
    // sight (constants, masked or shifted values). Where one operand alone
    // has an upper half of zeros (or is a constant with an upper half of
    // sign bits, whose product is a subtraction), the two multiplications
    // and additions inline are faster than the runtime routine's three,
    // though larger than its call.
    if (Subtarget.isRL78S3() && InlineMul32) {
      APInt High = APInt::getHighBitsSet(32, 16);
      auto ZeroHigh = [&](SDValue V) { return DAG.MaskedValueIsZero(V, High); };
      auto SignHigh = [&](SDValue V) { return DAG.ComputeNumSignBits(V) > 16; };
      if ((ZeroHigh(L) && ZeroHigh(R)) || (SignHigh(L) && SignHigh(R)))
        return;
      auto Fits16 = [&](SDValue V) {
        return ZeroHigh(V) || (isa<ConstantSDNode>(V) && SignHigh(V));
      };
      bool OptSize = DAG.getMachineFunction().getFunction().hasOptSize();
      if (!OptSize && (Fits16(L) || Fits16(R)))
        return;
    }
    Results.push_back(LowerLibCall(SDValue(N, 0), DAG,
                                   getLibcallName(RTLIB::MUL_I32),
                                   L.getOpcode() == ISD::SIGN_EXTEND, {L, R}));
    return;
  }
  case ISD::UDIVREM: {
    if (N->getValueType(0) != MVT::i32)
      return;
    SDValue L = N->getOperand(0), R = N->getOperand(1);
    // DIVWU takes the divisor in HL:DE and leaves the remainder there. Where
    // HL holds the frame pointer (a function with stack objects of variable
    // size), the register allocator may still reload a value through it
    // before it is restored: such functions call the runtime instead.
    const Function &F = DAG.getMachineFunction().getFunction();
    if (any_of(instructions(F), [](const Instruction &I) {
          const auto *AI = dyn_cast<AllocaInst>(&I);
          return AI && !AI->isStaticAlloca();
        })) {
      MakeLibCallOptions Options;
      Results.push_back(
          makeLibCall(DAG, RTLIB::UDIV_I32, MVT::i32, {L, R}, Options, DL)
              .first);
      Results.push_back(
          makeLibCall(DAG, RTLIB::UREM_I32, MVT::i32, {L, R}, Options, DL)
              .first);
      return;
    }
    SDVTList VTs = DAG.getVTList(MVT::i16, MVT::i16, MVT::i16, MVT::i16);
    SDValue Div = DAG.getNode(RL78ISD::DIVWU, DL, VTs, Half(L, 0), Half(L, 1),
                              Half(R, 0), Half(R, 1));
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32,
                                  Div.getValue(0), Div.getValue(1)));
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32,
                                  Div.getValue(2), Div.getValue(3)));
    return;
  }
  case ISD::INTRINSIC_WO_CHAIN:
    ReplaceIntrinsicResults(N, Results, DAG);
    return;
  case ISD::SHL:
  case ISD::SRL:
  case ISD::SRA: {
    // A shift by one moves the bit between the halves through CY: ADDW and
    // ROLWC to the left, SHRW or SARW and two RORC to the right.
    auto *Amount = dyn_cast<ConstantSDNode>(N->getOperand(1));
    if (N->getValueType(0) != MVT::i32 || !Amount ||
        Amount->getZExtValue() != 1)
      return;
    unsigned Opc = N->getOpcode() == ISD::SHL   ? RL78ISD::SHL32_1
                   : N->getOpcode() == ISD::SRL ? RL78ISD::SRL32_1
                                                : RL78ISD::SRA32_1;
    SDValue V = N->getOperand(0);
    SDValue Shift = DAG.getNode(Opc, DL, DAG.getVTList(MVT::i16, MVT::i16),
                                Half(V, 0), Half(V, 1));
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32,
                                  Shift.getValue(0), Shift.getValue(1)));
    return;
  }
  case ISD::BSWAP: {
    if (N->getValueType(0) != MVT::i32)
      return;
    SDValue V = N->getOperand(0);
    SDValue Swap =
        DAG.getNode(RL78ISD::BSWAP32, DL, DAG.getVTList(MVT::i16, MVT::i16),
                    Half(V, 0), Half(V, 1));
    Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32,
                                  Swap.getValue(0), Swap.getValue(1)));
    return;
  }
  default:
    return;
  }
}

// The wrapper chosen here decides the address form: SelectADDRsaddr matches LOW8, SelectADDRabs16
// matches LOW16. The three conditions on the variable must hold together for the short form.
SDValue RL78TargetLowering::makeAddress(SDValue Op, SelectionDAG &DAG) const {
  auto *N = cast<GlobalAddressSDNode>(Op);
  SDLoc DL(Op);
  EVT PtrVT = Op.getValueType();
  const GlobalValue *GV = N->getGlobal();
  SDValue Addr = DAG.getTargetGlobalAddress(GV, DL, PtrVT, N->getOffset());
  // Only variables in RAM can be in the short direct area: a constant
  // stays in flash and a common symbol is placed by the linker wherever
  // it puts common symbols.
  if (const auto *Var = dyn_cast<GlobalVariable>(GV))
    if (Var->hasAttribute("saddr") && !Var->isConstant() &&
        !Var->hasCommonLinkage())
      return DAG.getNode(RL78ISD::LOW8, DL, PtrVT, Addr);
  return DAG.getNode(RL78ISD::LOW16, DL, PtrVT, Addr);
}

SDValue RL78TargetLowering::LowerExternalSymbol(SDValue Op,
                                                SelectionDAG &DAG) const {
  EVT PtrVT = Op.getValueType();
  const char *Sym = cast<ExternalSymbolSDNode>(Op)->getSymbol();
  return DAG.getNode(RL78ISD::LOW16, SDLoc(Op), PtrVT,
                     DAG.getTargetExternalSymbol(Sym, PtrVT));
}

SDValue RL78TargetLowering::LowerConstantPool(SDValue Op,
                                              SelectionDAG &DAG) const {
  auto *N = cast<ConstantPoolSDNode>(Op);
  EVT VT = Op.getValueType();
  SDValue Res = N->isMachineConstantPoolEntry()
                    ? DAG.getTargetConstantPool(N->getMachineCPVal(), VT,
                                                N->getAlign(), N->getOffset())
                    : DAG.getTargetConstantPool(N->getConstVal(), VT,
                                                N->getAlign(), N->getOffset());
  return DAG.getNode(RL78ISD::LOW16, SDLoc(Op), VT, Res);
}

SDValue RL78TargetLowering::LowerBlockAddress(SDValue Op,
                                              SelectionDAG &DAG) const {
  auto *N = cast<BlockAddressSDNode>(Op);
  EVT PtrVT = Op.getValueType();
  SDValue Res =
      DAG.getTargetBlockAddress(N->getBlockAddress(), PtrVT, N->getOffset());
  return DAG.getNode(RL78ISD::LOW16, SDLoc(Op), PtrVT, Res);
}

SDValue RL78TargetLowering::LowerJumpTable(SDValue Op,
                                           SelectionDAG &DAG) const {
  auto *N = cast<JumpTableSDNode>(Op);
  EVT PtrVT = Op.getValueType();
  return DAG.getNode(RL78ISD::LOW16, SDLoc(Op), PtrVT,
                     DAG.getTargetJumpTable(N->getIndex(), PtrVT));
}

// The branch through a far-code jump table. CS stays 0, as calls through
// function pointers need it, so the branch is made by pushing the 4-byte
// entry as a return address and returning to it.
SDValue RL78TargetLowering::LowerBR_JT(SDValue Op, SelectionDAG &DAG) const {
  SDLoc DL(Op);
  MachineFunction &MF = DAG.getMachineFunction();
  SDValue Table = LowerJumpTable(Op.getOperand(1), DAG);
  EVT PtrVT = Table.getValueType();
  SDValue Index = DAG.getNode(ISD::SHL, DL, PtrVT, Op.getOperand(2),
                              DAG.getShiftAmountConstant(2, PtrVT, DL));
  SDValue Entry = DAG.getNode(ISD::ADD, DL, PtrVT, Table, Index);
  MachinePointerInfo Info = MachinePointerInfo::getJumpTable(MF);
  SDValue Lo = DAG.getLoad(MVT::i16, DL, Op.getOperand(0), Entry, Info);
  SDValue Hi =
      DAG.getLoad(MVT::i16, DL, Op.getOperand(0),
                  DAG.getMemBasePlusOffset(Entry, TypeSize::Fixed(2), DL),
                  Info.getWithOffset(2));
  SDValue Chain = DAG.getNode(ISD::TokenFactor, DL, MVT::Other, Lo.getValue(1),
                              Hi.getValue(1));
  return DAG.getNode(RL78ISD::BRFAR, DL, MVT::Other, Chain, Lo, Hi);
}

SDValue RL78TargetLowering::LowerGlobalTLSAddress(SDValue Op,
                                                  SelectionDAG &DAG) const {
  // With emulated TLS the address comes from a run-time call that LLVM builds.
  if (DAG.getTarget().useEmulatedTLS())
    return LowerToTLSEmulatedModel(cast<GlobalAddressSDNode>(Op), DAG);
  report_fatal_error("RL78: thread-local variables need emulated TLS "
                     "(-emulated-tls)",
                     /*GenCrashDiag=*/false);
}

SDValue RL78TargetLowering::LowerRETURNADDR(SDValue Op,
                                            SelectionDAG &DAG) const {
  MachineFunction &MF = DAG.getMachineFunction();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  MFI.setReturnAddressIsTaken(true);
  // For a depth that is not a constant the helper has already reported the error, so an empty
  // result is enough.
  if (verifyReturnAddressArgumentIsConstant(Op, DAG))
    return SDValue();
  if (Op.getConstantOperandVal(0) != 0)
    report_fatal_error("RL78: return addresses of callers are not available",
                       /*GenCrashDiag=*/false);
  MFI.setFrameAddressIsTaken(true);
  // Offset -2 lies just ahead of the first incoming stack argument at -4, in the numbering of
  // LowerFormalArguments.
  int FI = MFI.CreateFixedObject(2, -2, /*IsImmutable=*/true);
  EVT PtrVT = getPointerTy(DAG.getDataLayout());
  return DAG.getLoad(Op.getValueType(), SDLoc(Op), DAG.getEntryNode(),
                     DAG.getFrameIndex(FI, PtrVT),
                     MachinePointerInfo::getFixedStack(MF, FI));
}

// Builds a C call whose return type is the type of Op. The call hangs on the entry node, since the
// arithmetic nodes it replaces have no chain, and so it is not ordered against loads and stores.
SDValue RL78TargetLowering::LowerLibCall(SDValue Op, SelectionDAG &DAG,
                                         const char *Name, bool IsSigned,
                                         ArrayRef<SDValue> Args) const {
  SDLoc DL(Op);
  TargetLowering::ArgListTy ArgList;
  for (SDValue Arg : Args) {
    TargetLowering::ArgListEntry Entry;
    Entry.Node = Arg;
    Entry.Ty = Arg.getValueType().getTypeForEVT(*DAG.getContext());
    // IsSigned chooses how arguments and result narrower than a register are extended; values that
    // already fill their registers are not affected.
    Entry.IsSExt = IsSigned;
    Entry.IsZExt = !IsSigned;
    ArgList.push_back(Entry);
  }
  Type *RetTy = Op.getValueType().getTypeForEVT(*DAG.getContext());
  SDValue Callee =
      DAG.getExternalSymbol(Name, getPointerTy(DAG.getDataLayout()));
  TargetLowering::CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL)
      .setChain(DAG.getEntryNode())
      .setLibCallee(CallingConv::C, RetTy, Callee, std::move(ArgList))
      .setSExtResult(IsSigned)
      .setZExtResult(!IsSigned);
  std::pair<SDValue, SDValue> Result = LowerCallTo(CLI);
  // For a node with two results the call's chain is returned as the second one.
  if (Op->getNumValues() == 1)
    return Result.first;
  return DAG.getMergeValues({Result.first, Result.second}, DL);
}

// Takes the arguments from Op itself: the sole operand, or the two that start at OpIdx. LowerShift
// and LowerRotate pass 0, which selects the value and the amount.
SDValue RL78TargetLowering::LowerLibCall(SDValue Op, SelectionDAG &DAG,
                                         const char *Name, bool IsSigned,
                                         unsigned OpIdx) const {
  if (Op->getNumOperands() == 1)
    return LowerLibCall(Op, DAG, Name, IsSigned, {Op.getOperand(0)});
  return LowerLibCall(Op, DAG, Name, IsSigned,
                      {Op.getOperand(OpIdx), Op.getOperand(OpIdx + 1)});
}

// Multiplies two words. Op is kept where the core can do it: any product on RL78_S3, and the
// product of two zero-extended bytes on cores other than RL78_S1. The rest becomes a library call,
// so a plain x * y calls _COM_imul unless the core is RL78_S3.
SDValue RL78TargetLowering::LowerMul(SDValue Op, SelectionDAG &DAG) const {
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  bool IsS3 = Subtarget.isRL78S3();
  if (L.getOpcode() == ISD::SIGN_EXTEND && R.getOpcode() == ISD::SIGN_EXTEND) {
    if (IsS3)
      return Op;
    return LowerLibCall(Op, DAG, "__mulqihi3", /*IsSigned=*/true, {L, R});
  }
  // MULU multiplies two bytes on every core but RL78_S1.
  if (IsS3 || (!Subtarget.isRL78S1() && L.getOpcode() == ISD::ZERO_EXTEND &&
               R.getOpcode() == ISD::ZERO_EXTEND &&
               L.getOperand(0).getValueType() == MVT::i8 &&
               R.getOperand(0).getValueType() == MVT::i8))
    return Op;
  return LowerLibCall(Op, DAG, getLibcallName(RTLIB::MUL_I16),
                      /*IsSigned=*/true, {L, R});
}

SDValue RL78TargetLowering::LowerMULO(SDValue Op, SelectionDAG &DAG) const {
  // A power-of-two multiplier is a shift, and RL78_S3 multiplies into 32
  // bits itself: LLVM's expansion does both well.
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  // The empty result asks LLVM for its own expansion, which uses the 16-by-16-bit LOHI
  // multiplication that is legal on this core.
  if (Subtarget.isRL78S3())
    return SDValue();
  if (auto *C = dyn_cast<ConstantSDNode>(R))
    if (C->getAPIntValue().isPowerOf2())
      return SDValue();
  // Otherwise the 32-bit product comes from _COM_lmul(long, long), which
  // takes its first operand in AX (low) and BC (high) and its second on the
  // stack. The types are legal already, so the halves are passed one by
  // one; those of the second operand as variable arguments, which the
  // calling convention places on the stack in that order.
  SDLoc DL(Op);
  EVT VT = Op.getValueType();
  bool IsSigned = Op.getOpcode() == ISD::SMULO;
  // The upper word of X widened to 32 bits: copies of the sign bit, or zero. For signed -3
  // (0xfffd) the shift by 15 gives 0xffff, for 5 it gives 0.
  auto High = [&](SDValue X) {
    return IsSigned ? DAG.getNode(ISD::SRA, DL, VT, X,
                                  DAG.getShiftAmountConstant(15, VT, DL))
                    : DAG.getConstant(0, DL, VT);
  };
  TargetLowering::ArgListTy Args;
  for (SDValue Part : {L, High(L), R, High(R)}) {
    TargetLowering::ArgListEntry Entry;
    Entry.Node = Part;
    Entry.Ty = Type::getInt16Ty(*DAG.getContext());
    Entry.IsSExt = IsSigned;
    Entry.IsZExt = !IsSigned;
    Args.push_back(Entry);
  }
  TargetLowering::CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL)
      .setChain(DAG.getEntryNode())
      .setLibCallee(CallingConv::C, Type::getInt32Ty(*DAG.getContext()),
                    DAG.getExternalSymbol(getLibcallName(RTLIB::MUL_I32),
                                          getPointerTy(DAG.getDataLayout())),
                    std::move(Args))
      .setSExtResult(IsSigned)
      .setZExtResult(!IsSigned)
      .setIsPostTypeLegalization(true);
  // Must follow setLibCallee, which counts all four arguments as fixed. With two fixed ones, the
  // halves of L go to RP0 and RP2, and those of R to stack offsets 0 and 2.
  CLI.IsVarArg = true;
  CLI.NumFixedArgs = 2;
  SDValue Prod = LowerCallTo(CLI).first;
  // Because the call is marked as made after type legalization, LowerCallTo returns the i32 result
  // as two separate words instead of one value of an illegal type.
  assert(Prod.getOpcode() == ISD::MERGE_VALUES && "expected the two halves");
  SDValue Lo = Prod.getOperand(0), Hi = Prod.getOperand(1);
  EVT SetCCVT = getSetCCResultType(DAG.getDataLayout(), *DAG.getContext(), VT);
  // The product fits when its upper word is just the extension of the lower one. 300 * 200 = 60000
  // is 0x0000ea60: unsigned, the upper word is 0 and nothing overflows; signed, the lower word has
  // its sign bit set, so 0xffff is expected, 0 is found and overflow is reported.
  SDValue Overflow = DAG.getSetCC(
      DL, SetCCVT, Hi, IsSigned ? High(Lo) : DAG.getConstant(0, DL, VT),
      ISD::SETNE);
  EVT RType = Op->getValueType(1);
  if (RType.bitsLT(SetCCVT))
    Overflow = DAG.getNode(ISD::TRUNCATE, DL, RType, Overflow);
  return DAG.getMergeValues({Lo, Overflow}, DL);
}

/// The low byte of word V: the byte that V extends, or its low register.
/// (The subregister is taken as a machine node: a TRUNCATE on both sides of
/// a byte operation would be hoisted back above it by the generic combine.)
static SDValue getLowByte(SDValue V, SelectionDAG &DAG, const SDLoc &DL) {
  if ((V.getOpcode() == ISD::ZERO_EXTEND || V.getOpcode() == ISD::ANY_EXTEND) &&
      V.getOperand(0).getValueType() == MVT::i8)
    return V.getOperand(0);
  return DAG.getTargetExtractSubreg(RL78::sub_lo, DL, MVT::i8, V);
}

/// Byte \p High (the high or the low one) of word V as a byte value: an
/// operand of a pair of bytes, of a shift by 8 or of an extension, or the
/// subregister.
static SDValue getByte(SDValue V, bool High, SelectionDAG &DAG,
                       const SDLoc &DL) {
  if (V.getOpcode() == ISD::BUILD_PAIR)
    return V.getOperand(High ? 1 : 0);
  bool ByEight = (V.getOpcode() == ISD::SHL || V.getOpcode() == ISD::SRL) &&
                 isa<ConstantSDNode>(V.getOperand(1)) &&
                 V.getConstantOperandVal(1) == 8;
  if (High && ByEight && V.getOpcode() == ISD::SHL)
    return getLowByte(V.getOperand(0), DAG, DL);
  if (!High && ByEight && V.getOpcode() == ISD::SRL)
    return getByte(V.getOperand(0), /*High=*/true, DAG, DL);
  if (!High)
    return getLowByte(V, DAG, DL);
  return DAG.getTargetExtractSubreg(RL78::sub_hi, DL, MVT::i8, V);
}

/// A word AND with an operand whose high byte is known to be zero, or a word
/// OR or XOR of two such operands, has a zero high byte: it is done on the
/// low bytes, in A, and zero-extended; a compare of it with a byte constant
/// then becomes a byte compare. Otherwise a word AND, OR or XOR with a byte
/// known to be zero in either operand is a pair of bytes, the byte operation
/// left out where the other operand's byte or zero is the result (a byte
/// ORed into a word, two bytes joined into a word). (A constant operand keeps
/// the word form, whose selection already operates only on the bytes that
/// change.)
static SDValue combineByteLogic(SDNode *N, SelectionDAG &DAG,
                                bool AfterLegalize) {
  if (N->getValueType(0) != MVT::i16)
    return SDValue();
  SDValue L = N->getOperand(0), R = N->getOperand(1);
  if (isa<ConstantSDNode>(L) || isa<ConstantSDNode>(R))
    return SDValue();
  KnownBits KL = DAG.computeKnownBits(L), KR = DAG.computeKnownBits(R);
  auto isZero = [](const KnownBits &K, bool High) {
    return K.Zero.extractBits(8, High ? 8 : 0).isAllOnes();
  };
  bool IsAnd = N->getOpcode() == ISD::AND;
  SDLoc DL(N);
  if (IsAnd ? isZero(KL, true) || isZero(KR, true)
            : isZero(KL, true) && isZero(KR, true)) {
    SDValue Byte = DAG.getNode(N->getOpcode(), DL, MVT::i8,
                               getLowByte(L, DAG, DL), getLowByte(R, DAG, DL));
    return DAG.getNode(ISD::ZERO_EXTEND, DL, MVT::i16, Byte);
  }
  // The pairs are formed in the combine after legalization only.
  bool ZL[2] = {isZero(KL, false), isZero(KL, true)};
  bool ZR[2] = {isZero(KR, false), isZero(KR, true)};
  if (!AfterLegalize || (!ZL[0] && !ZL[1] && !ZR[0] && !ZR[1]))
    return SDValue();
  SDValue Bytes[2];
  for (bool High : {false, true}) {
    if ((ZL[High] && ZR[High]) || (IsAnd && (ZL[High] || ZR[High])))
      Bytes[High] = DAG.getConstant(0, DL, MVT::i8);
    else if (ZL[High])
      Bytes[High] = getByte(R, High, DAG, DL);
    else if (ZR[High])
      Bytes[High] = getByte(L, High, DAG, DL);
    else
      Bytes[High] = DAG.getNode(N->getOpcode(), DL, MVT::i8,
                                getByte(L, High, DAG, DL),
                                getByte(R, High, DAG, DL));
  }
  return DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i16, Bytes[0], Bytes[1]);
}

/// A choice of a byte on the sign of a byte or word x between Y and Y op C,
/// where op is XOR, OR or ADD and C a constant, as in a CRC step
///   (x & 0x80) ? (x << 1) ^ poly : x << 1,
/// is Y op (C masked by the sign of x): the sign spread over the value by
/// one arithmetic shift (SAR A,7 or SARW AX,15) and an AND, no compare and
/// no branch.
static SDValue combineSignSelect(SDNode *N, SelectionDAG &DAG) {
  if (!SignSelectMask)
    return SDValue();
  EVT VT = N->getValueType(0);
  SDValue X = N->getOperand(0), T = N->getOperand(2), F = N->getOperand(3);
  EVT XVT = X.getValueType();
  // On a word the AND and the operation take two instructions each and the
  // mask a register pair: the branch around the operation is as fast.
  if (VT != MVT::i8 || (XVT != MVT::i8 && XVT != MVT::i16))
    return SDValue();
  auto CC = cast<CondCodeSDNode>(N->getOperand(4))->get();
  bool WhenNegative;
  if (CC == ISD::SETLT && isNullConstant(N->getOperand(1)))
    WhenNegative = true;
  else if (CC == ISD::SETGT && isAllOnesConstant(N->getOperand(1)))
    WhenNegative = false;
  else
    return SDValue();
  // Which arm is the other one with the constant applied.
  auto isOpOf = [](SDValue V, SDValue Y) {
    return (V.getOpcode() == ISD::XOR || V.getOpcode() == ISD::OR ||
            V.getOpcode() == ISD::ADD) &&
           V.getOperand(0) == Y && isa<ConstantSDNode>(V.getOperand(1));
  };
  SDValue Y, Op;
  if (isOpOf(T, F)) {
    Y = F;
    Op = T;
  } else if (isOpOf(F, T)) {
    Y = T;
    Op = F;
    WhenNegative = !WhenNegative;
  } else {
    return SDValue();
  }
  SDLoc DL(N);
  unsigned Bits = XVT.getSizeInBits();
  SDValue Sign = DAG.getNode(ISD::SRA, DL, XVT, X,
                             DAG.getShiftAmountConstant(Bits - 1, XVT, DL));
  if (XVT != VT)
    Sign = DAG.getNode(ISD::TRUNCATE, DL, VT, Sign);
  if (!WhenNegative)
    Sign = DAG.getNOT(DL, Sign, VT);
  SDValue Masked = DAG.getNode(ISD::AND, DL, VT, Sign, Op.getOperand(1));
  return DAG.getNode(Op.getOpcode(), DL, VT, Y, Masked);
}

SDValue RL78TargetLowering::PerformDAGCombine(SDNode *N,
                                              DAGCombinerInfo &DCI) const {
  switch (N->getOpcode()) {
  case ISD::AND:
  case ISD::OR:
  case ISD::XOR:
    return combineByteLogic(N, DCI.DAG, DCI.isAfterLegalizeDAG());
  case ISD::SELECT_CC:
    return combineSignSelect(N, DCI.DAG);
  default:
    return SDValue();
  }
}

/// Whether 8- and 16-bit shifts and rotates by a variable count are loops
/// of one-bit steps in the function (a few bytes more than the call of a
/// runtime routine, and about half its cycles) rather than calls.
static bool isVariableShiftInline(const SelectionDAG &DAG) {
  return !DAG.getMachineFunction().getFunction().hasMinSize();
}

SDValue RL78TargetLowering::LowerShift(SDValue Op, SelectionDAG &DAG) const {
  SDValue Amount = Op.getOperand(1);
  if (isa<ConstantSDNode>(Amount) ||
      Amount.getOpcode() == ISD::TargetConstant) {
    // Shifts by zero or by the whole width do not reach the selector.
    uint64_t N = Op.getConstantOperandVal(1);
    if (N == 0)
      return Op.getOperand(0);
    if (N >= Op.getValueSizeInBits())
      return DAG.getUNDEF(Op.getValueType());
    return Op;
  }
  if (isVariableShiftInline(DAG))
    return Op;
  bool Is8 = Op.getValueType() == MVT::i8;
  const char *Name;
  switch (Op.getOpcode()) {
  case ISD::SHL:
    Name = Is8 ? "__ashlqi3" : getLibcallName(RTLIB::SHL_I16);
    break;
  case ISD::SRL:
    Name = Is8 ? "__lshrqi3" : getLibcallName(RTLIB::SRL_I16);
    break;
  default:
    Name = Is8 ? "__ashrqi3" : getLibcallName(RTLIB::SRA_I16);
    break;
  }
  return LowerLibCall(Op, DAG, Name, /*IsSigned=*/false, 0u);
}

SDValue RL78TargetLowering::LowerRotate(SDValue Op, SelectionDAG &DAG) const {
  bool Is8 = Op.getValueType() == MVT::i8;
  if (auto *C = dyn_cast<ConstantSDNode>(Op.getOperand(1))) {
    uint64_t N = C->getZExtValue() % Op.getValueSizeInBits();
    if (N == 0)
      return Op.getOperand(0);
    if (Is8 || N == 1 || N == 15)
      return Op;
    // Other word rotates by a constant: the two shifts by constants, or a
    // byte swap.
    SDLoc DL(Op);
    SDValue X = Op.getOperand(0);
    if (N == 8)
      return DAG.getNode(ISD::BSWAP, DL, MVT::i16, X);
    if (Op.getOpcode() == ISD::ROTR)
      N = 16 - N;
    return DAG.getNode(
        ISD::OR, DL, MVT::i16,
        DAG.getNode(ISD::SHL, DL, MVT::i16, X,
                    DAG.getShiftAmountConstant(N, MVT::i16, DL)),
        DAG.getNode(ISD::SRL, DL, MVT::i16, X,
                    DAG.getShiftAmountConstant(16 - N, MVT::i16, DL)));
  }
  if (isVariableShiftInline(DAG))
    return Op;
  const char *Name = Op.getOpcode() == ISD::ROTL
                         ? (Is8 ? "__rotlqi3" : "__rotlhi3")
                         : (Is8 ? "__rotrqi3" : "__rotrhi3");
  return LowerLibCall(Op, DAG, Name, /*IsSigned=*/false, 0u);
}

/// Maps an integer condition code to the RL78 condition number. Signed
/// relations use the numbers of the unsigned ones; the compare carries the
/// signedness.
static unsigned getRL78CondNumber(ISD::CondCode CC) {
  switch (CC) {
  case ISD::SETULT:
  case ISD::SETLT:
    return RL78CC::C;
  case ISD::SETUGE:
  case ISD::SETGE:
    return RL78CC::NC;
  case ISD::SETEQ:
    return RL78CC::Z;
  case ISD::SETNE:
    return RL78CC::NZ;
  case ISD::SETUGT:
  case ISD::SETGT:
    return RL78CC::H;
  case ISD::SETULE:
  case ISD::SETLE:
    return RL78CC::NH;
  default:
    report_fatal_error("RL78: unsupported integer condition");
  }
}

static bool isSignedCond(ISD::CondCode CC) {
  return CC == ISD::SETGT || CC == ISD::SETGE || CC == ISD::SETLT ||
         CC == ISD::SETLE;
}

/// A test of the sign of L becomes an unsigned compare with the sign bit: a
/// signed compare has to correct the carry with the operands' signs.
static void simplifySignTest(SDValue L, SDValue &R, ISD::CondCode &CC,
                             SelectionDAG &DAG, const SDLoc &DL) {
  EVT VT = L.getValueType();
  if (VT != MVT::i8 && VT != MVT::i16)
    return;
  bool Negative = (CC == ISD::SETLT && isNullConstant(R)) ||
                  (CC == ISD::SETLE && isAllOnesConstant(R));
  bool NotNegative = (CC == ISD::SETGE && isNullConstant(R)) ||
                     (CC == ISD::SETGT && isAllOnesConstant(R));
  if (!Negative && !NotNegative)
    return;
  R = DAG.getConstant(APInt::getSignMask(VT.getSizeInBits()), DL, VT);
  CC = Negative ? ISD::SETUGE : ISD::SETULT;
}

SDValue RL78TargetLowering::LowerSELECT_CC(SDValue Op,
                                           SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(4))->get();
  simplifySignTest(L, R, CC, DAG, DL);
  SDValue Cmp =
      DAG.getNode(RL78ISD::CMP, DL, MVT::Glue, L, R,
                  DAG.getTargetConstant(isSignedCond(CC), DL, MVT::i8));
  return DAG.getNode(RL78ISD::SELECTCC, DL, Op.getValueType(), Op.getOperand(2),
                     Op.getOperand(3),
                     DAG.getTargetConstant(getRL78CondNumber(CC), DL, MVT::i8),
                     Cmp);
}

SDValue RL78TargetLowering::LowerBR_CC(SDValue Op, SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Chain = Op.getOperand(0);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(1))->get();
  SDValue L = Op.getOperand(2), R = Op.getOperand(3);
  SDValue Dest = Op.getOperand(4);
  MachineFunction &MF = DAG.getMachineFunction();

  // A test of one bit branches on that bit.
  if ((CC == ISD::SETEQ || CC == ISD::SETNE) && isNullConstant(R) &&
      L.getOpcode() == ISD::AND && isa<ConstantSDNode>(L.getOperand(1))) {
    uint64_t Mask = L.getConstantOperandVal(1);
    if (Mask != 0 && isPowerOf2_64(Mask)) {
      unsigned Sense = CC == ISD::SETEQ ? 3 : 2;
      SDValue Byte;
      unsigned Bit = Log2_64(Mask);
      if (L.getValueType() == MVT::i16) {
        unsigned SubReg = Mask > 255 ? RL78::sub_hi : RL78::sub_lo;
        Byte = DAG.getTargetExtractSubreg(SubReg, DL, MVT::i8, L.getOperand(0));
        if (Mask > 255)
          Bit -= 8;
      } else if (L.getValueType() == MVT::i8 &&
                 !Subtarget.getFrameLowering()->hasFP(MF)) {
        Byte = L.getOperand(0);
      }
      if (Byte.getNode())
        return DAG.getNode(RL78ISD::BTBF, DL, MVT::Other, Chain, Dest,
                           DAG.getTargetConstant(Sense, DL, MVT::i8), Byte,
                           DAG.getTargetConstant(Bit, DL, MVT::i8));
    }
  }

  // A test of the sign branches on the sign bit.
  bool Negative = (CC == ISD::SETLT && isNullConstant(R)) ||
                  (CC == ISD::SETLE && isAllOnesConstant(R));
  bool NotNegative = (CC == ISD::SETGE && isNullConstant(R)) ||
                     (CC == ISD::SETGT && isAllOnesConstant(R));
  if (Negative || NotNegative) {
    SDValue Byte;
    if (L.getValueType() == MVT::i16)
      Byte = DAG.getTargetExtractSubreg(RL78::sub_hi, DL, MVT::i8, L);
    else if (L.getValueType() == MVT::i8 &&
             !Subtarget.getFrameLowering()->hasFP(MF))
      Byte = L;
    if (Byte.getNode())
      return DAG.getNode(RL78ISD::BTBF, DL, MVT::Other, Chain, Dest,
                         DAG.getTargetConstant(Negative ? 2 : 3, DL, MVT::i8),
                         Byte, DAG.getTargetConstant(7, DL, MVT::i8));
  }

  simplifySignTest(L, R, CC, DAG, DL);
  unsigned Cond = getRL78CondNumber(CC);
  if (CC == ISD::SETLT && L.getValueType() == MVT::i16)
    if (auto *C = dyn_cast<ConstantSDNode>(R))
      if (C->getZExtValue() == 1 || C->getZExtValue() == 2) {
        R = DAG.getConstant(C->getZExtValue() - 1, DL, MVT::i16);
        Cond = RL78CC::NH;
      }

  SDValue Cmp =
      DAG.getNode(RL78ISD::CMP, DL, MVT::Glue, L, R,
                  DAG.getTargetConstant(isSignedCond(CC), DL, MVT::i8));
  return DAG.getNode(RL78ISD::BRCC, DL, MVT::Other, Chain, Dest,
                     DAG.getTargetConstant(Cond, DL, MVT::i8), Cmp);
}

// Splits a word load that may be misaligned into two byte loads. Aligned words and other types are
// returned as they are, which tells the legalizer to keep them.
SDValue RL78TargetLowering::LowerLOAD(SDValue Op, SelectionDAG &DAG) const {
  auto *LD = cast<LoadSDNode>(Op);
  EVT VT = Op.getValueType();
  if (VT != MVT::i16 ||
      allowsMemoryAccess(*DAG.getContext(), DAG.getDataLayout(), VT,
                         *LD->getMemOperand()))
    return Op;
  SDLoc DL(Op);
  SDValue Chain = LD->getChain(), Ptr = LD->getBasePtr();
  Align Alignment = LD->getAlign();
  SDValue Lo =
      DAG.getLoad(MVT::i8, DL, Chain, Ptr, LD->getPointerInfo(), Alignment,
                  LD->getMemOperand()->getFlags(), LD->getAAInfo());
  // For a far access Ptr is a HI16 node. Adding 1 gives the sum of HI16 and a constant that
  // isFarAddress accepts, so the high byte is reached through ES as well.
  SDValue HiPtr = DAG.getMemBasePlusOffset(Ptr, TypeSize::Fixed(1), DL);
  SDValue Hi = DAG.getLoad(MVT::i8, DL, Chain, HiPtr,
                           LD->getPointerInfo().getWithOffset(1),
                           commonAlignment(Alignment, 1),
                           LD->getMemOperand()->getFlags(), LD->getAAInfo());
  // The low byte comes from the lower address: 0x34 at p and 0x12 at p + 1 make 0x1234. Each value
  // is followed by the subregister it fills, so the order of the two pairs does not matter.
  SDValue Ops[] = {
      DAG.getTargetConstant(RL78::RL78RPRegsRegClassID, DL, MVT::i32), Hi,
      DAG.getTargetConstant(RL78::sub_hi, DL, MVT::i32), Lo,
      DAG.getTargetConstant(RL78::sub_lo, DL, MVT::i32)};
  SDValue Val(DAG.getMachineNode(TargetOpcode::REG_SEQUENCE, DL, MVT::i16, Ops),
              0);
  // Both loads start from the same incoming chain and may run in either order; whatever follows
  // waits for both.
  SDValue NewChain = DAG.getNode(ISD::TokenFactor, DL, MVT::Other,
                                 Lo.getValue(1), Hi.getValue(1));
  return DAG.getMergeValues({Val, NewChain}, DL);
}

// The counterpart of LowerLOAD: a word store that may be misaligned becomes two byte stores. A
// truncating store is left alone, because it does not write the whole word.
SDValue RL78TargetLowering::LowerSTORE(SDValue Op, SelectionDAG &DAG) const {
  auto *ST = cast<StoreSDNode>(Op);
  SDValue Val = ST->getValue();
  EVT VT = Val.getValueType();
  if (VT != MVT::i16 || ST->isTruncatingStore() ||
      allowsMemoryAccess(*DAG.getContext(), DAG.getDataLayout(), VT,
                         *ST->getMemOperand()))
    return Op;
  SDLoc DL(Op);
  SDValue Chain = ST->getChain(), Ptr = ST->getBasePtr();
  Align Alignment = ST->getAlign();
  // The halves are taken as subregisters, which needs no shift. The low byte goes to the lower
  // address, matching LowerLOAD.
  SDValue Hi = DAG.getTargetExtractSubreg(RL78::sub_hi, DL, MVT::i8, Val);
  SDValue Lo = DAG.getTargetExtractSubreg(RL78::sub_lo, DL, MVT::i8, Val);
  SDValue StLo =
      DAG.getStore(Chain, DL, Lo, Ptr, ST->getPointerInfo(), Alignment,
                   ST->getMemOperand()->getFlags(), ST->getAAInfo());
  SDValue HiPtr = DAG.getMemBasePlusOffset(Ptr, TypeSize::Fixed(1), DL);
  SDValue StHi =
      DAG.getStore(Chain, DL, Hi, HiPtr, ST->getPointerInfo().getWithOffset(1),
                   commonAlignment(Alignment, 1),
                   ST->getMemOperand()->getFlags(), ST->getAAInfo());
  return DAG.getNode(ISD::TokenFactor, DL, MVT::Other, StLo, StHi);
}

SDValue RL78TargetLowering::LowerDYNAMIC_STACKALLOC(SDValue Op,
                                                    SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Chain = Op.getOperand(0);
  SDValue Size = Op.getOperand(1);
  MaybeAlign Alignment =
      cast<ConstantSDNode>(Op.getOperand(2))->getMaybeAlignValue();
  EVT VT = Op.getValueType();
  // The empty call sequence around the SP update keeps it from being scheduled into the middle of
  // another call's setup, where SP-relative argument stores would hit the wrong place.
  Chain = DAG.getCALLSEQ_START(Chain, 0, 0, DL);
  SDValue SP = DAG.getCopyFromReg(Chain, DL, RL78::SPreg, VT);
  Chain = SP.getValue(1);
  SDValue NewSP = DAG.getNode(ISD::SUB, DL, VT, SP, Size);
  // Keep SP even (and aligned as asked).
  uint64_t Mask =
      ~uint64_t(std::max<uint64_t>(Alignment.valueOrOne().value(), 2) - 1);
  // Rounding down can only enlarge the block. With SP at 0xfe20, a size of 5 and default
  // alignment, 0xfe1b becomes 0xfe1a. The new SP is also the address of the block, so it is
  // returned as the first result.
  NewSP = DAG.getNode(ISD::AND, DL, VT, NewSP, DAG.getConstant(Mask, DL, VT));
  Chain = DAG.getCopyToReg(Chain, DL, RL78::SPreg, NewSP);
  Chain = DAG.getCALLSEQ_END(Chain, 0, 0, SDValue(), DL);
  return DAG.getMergeValues({NewSP, Chain}, DL);
}

SDValue RL78TargetLowering::LowerVASTART(SDValue Op, SelectionDAG &DAG) const {
  MachineFunction &MF = DAG.getMachineFunction();
  EVT PtrVT = getPointerTy(DAG.getDataLayout());
  // A va_list is a single pointer. It starts at the object that LowerFormalArguments placed behind
  // the named arguments.
  SDValue FI = DAG.getFrameIndex(getInfo(MF)->getVarArgsFrameIndex(), PtrVT);
  const Value *SV = cast<SrcValueSDNode>(Op.getOperand(2))->getValue();
  return DAG.getStore(Op.getOperand(0), SDLoc(Op), FI, Op.getOperand(1),
                      MachinePointerInfo(SV));
}

SDValue RL78TargetLowering::LowerVAARG(SDValue Op, SelectionDAG &DAG) const {
  SDNode *Node = Op.getNode();
  SDLoc DL(Node);
  EVT VT = Node->getValueType(0);
  EVT PtrVT = getPointerTy(DAG.getDataLayout());
  SDValue Chain = Node->getOperand(0);
  SDValue VAListPtr = Node->getOperand(1);
  const Value *SV = cast<SrcValueSDNode>(Node->getOperand(2))->getValue();
  Type *Ty = VT.getTypeForEVT(*DAG.getContext());
  uint64_t ABIAlign = DAG.getDataLayout().getABITypeAlign(Ty).value();

  SDValue VAList =
      DAG.getLoad(PtrVT, DL, Chain, VAListPtr, MachinePointerInfo(SV));
  // The step must match how AllocateMultiPartArgument lays out lone parts at even offsets: a byte
  // advances the pointer by 2, as a word does.
  uint64_t Step = alignTo(alignTo(VT.getStoreSize(), ABIAlign), 2);
  SDValue Next = DAG.getNode(ISD::ADD, DL, PtrVT, VAList,
                             DAG.getConstant(Step, DL, PtrVT));
  // Chained after the load of the old pointer, and the argument load below is chained after this
  // store, so successive reads of the list stay in order.
  SDValue Store = DAG.getStore(VAList.getValue(1), DL, Next, VAListPtr,
                               MachinePointerInfo(SV));
  uint64_t LoadAlign =
      std::min<uint64_t>(VT.getSizeInBits(), PtrVT.getSizeInBits()) / 8;
  return DAG.getLoad(VT, DL, Store, VAList, MachinePointerInfo(),
                     Align(std::max<uint64_t>(LoadAlign, 1)));
}

//===----------------------------------------------------------------------===//
// Registers and inline assembly
//===----------------------------------------------------------------------===//

Register
RL78TargetLowering::getRegisterByName(const char *RegName, LLT VT,
                                      const MachineFunction &MF) const {
  StringRef Name(RegName);
  unsigned N;
  // Accepts R0 to R31 in decimal without leading zeros: "R7" passes, "R07" and "R32" do not. The
  // sum below relies on the register enumerators R0 to R31 being consecutive.
  if (Name.consume_front("R") && !Name.empty() && !Name.getAsInteger(10, N) &&
      N <= 31 && (Name.size() == 1 || Name[0] != '0'))
    return RL78::R0 + N;
  report_fatal_error("Invalid register name global variable",
                     /*GenCrashDiag=*/false);
}

TargetLowering::ConstraintType
RL78TargetLowering::getConstraintType(StringRef Constraint) const {
  if (Constraint.size() == 1 && (Constraint[0] == 'r' || Constraint[0] == 'R'))
    return C_RegisterClass;
  return TargetLowering::getConstraintType(Constraint);
}

std::pair<unsigned, const TargetRegisterClass *>
RL78TargetLowering::getRegForInlineAsmConstraint(const TargetRegisterInfo *TRI,
                                                 StringRef Constraint,
                                                 MVT VT) const {
  // The 0 leaves the choice of register to the allocator. The class is the 16-bit pairs whatever
  // VT is.
  if (Constraint.size() == 1 && (Constraint[0] == 'r' || Constraint[0] == 'R'))
    return std::make_pair(0U, &RL78::RL78RPRegsRegClass);
  return TargetLowering::getRegForInlineAsmConstraint(TRI, Constraint, VT);
}

TargetLowering::ConstraintWeight
RL78TargetLowering::getSingleConstraintMatchWeight(
    AsmOperandInfo &Info, const char *Constraint) const {
  if (!Info.CallOperandVal)
    return CW_Default;
  if ((Constraint[0] == 'r' || Constraint[0] == 'R') && Constraint[1] == 0)
    return CW_Register;
  return TargetLowering::getSingleConstraintMatchWeight(Info, Constraint);
}

// Both letters are recognised here, but the selector's SelectInlineAsmMemoryOperand accepts "m"
// alone and reports failure for the other.
unsigned
RL78TargetLowering::getInlineAsmMemConstraint(StringRef ConstraintCode) const {
  if (ConstraintCode == "o")
    return InlineAsm::Constraint_o;
  if (ConstraintCode == "m")
    return InlineAsm::Constraint_m;
  return InlineAsm::Constraint_Unknown;
}

void RL78TargetLowering::LowerAsmOperandForConstraint(SDValue Op,
                                                      std::string &Constraint,
                                                      std::vector<SDValue> &Ops,
                                                      SelectionDAG &DAG) const {
  // Constraints longer than one letter add nothing to Ops, which LLVM treats as an operand that
  // does not satisfy the constraint.
  if (Constraint.size() > 1)
    return;
  TargetLowering::LowerAsmOperandForConstraint(Op, Constraint, Ops, DAG);
}
