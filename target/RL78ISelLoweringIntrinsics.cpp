//===-- RL78ISelLoweringIntrinsics.cpp - RL78 intrinsic lowering ----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file lowers the RL78 target intrinsics (llvm.rl78.*) that the
// selection patterns do not match directly: the PSW fields, the bit
// operations on a byte in memory and the multiply and divide intrinsics.
//
//===----------------------------------------------------------------------===//

#include "RL78ISelLowering.h"
#include "RL78Subtarget.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicsRL78.h"
#include "llvm/IR/LLVMContext.h"

using namespace llvm;

// The interrupt enable flag and the in-service priority field of the PSW.
static constexpr unsigned PSWIEBit = 7;
static constexpr unsigned PSWISPShift = 1;
static constexpr unsigned PSWISPMask = 3;

static SDValue getIntrinsicID(unsigned ID, const SDLoc &DL, SelectionDAG &DAG) {
  return DAG.getTargetConstant(
      ID, DL, DAG.getTargetLoweringInfo().getPointerTy(DAG.getDataLayout()));
}

/// Reads the PSW on Chain; the result has the byte and the chain.
static SDValue readPSW(SDValue Chain, const SDLoc &DL, SelectionDAG &DAG) {
  return DAG.getNode(ISD::INTRINSIC_W_CHAIN, DL,
                     DAG.getVTList(MVT::i8, MVT::Other),
                     {Chain, getIntrinsicID(Intrinsic::rl78_get_psw, DL, DAG)});
}

/// The bit number operand Idx of a bit intrinsic as a target constant. The
/// instructions encode it, so it must be a constant from 0 to 7; otherwise
/// the error is reported and bit 0 is used.
static SDValue getBitNumber(SDValue Op, unsigned Idx, StringRef Name,
                            StringRef Position, SelectionDAG &DAG) {
  SDLoc DL(Op);
  unsigned Bit = 0;
  if (auto *C = dyn_cast<ConstantSDNode>(Op.getOperand(Idx))) {
    if (C->getZExtValue() <= 7)
      Bit = C->getZExtValue();
    else
      DAG.getContext()->emitError(Name + " " + Position +
                                  " argument must be a bit number from 0 to 7");
  } else {
    DAG.getContext()->emitError(Name + " " + Position +
                                " argument must be constant");
  }
  return DAG.getTargetConstant(Bit, DL, MVT::i8);
}

/// The load and store of the byte a bit intrinsic changes. They are volatile:
/// the intrinsic asks for exactly one read and one write of the byte, which
/// is usually a special function register.
static SDValue loadByte(SDValue Op, SelectionDAG &DAG) {
  auto *N = cast<MemIntrinsicSDNode>(Op);
  return DAG.getLoad(MVT::i8, SDLoc(Op), N->getChain(), Op.getOperand(2),
                     N->getPointerInfo(), Align(1),
                     MachineMemOperand::MOVolatile);
}

static SDValue storeByte(SDValue Op, SDValue Load, SDValue Byte,
                         SelectionDAG &DAG) {
  auto *N = cast<MemIntrinsicSDNode>(Op);
  return DAG.getStore(Load.getValue(1), SDLoc(Op), Byte, Op.getOperand(2),
                      N->getPointerInfo(), Align(1),
                      MachineMemOperand::MOVolatile);
}

/// and1, or1 and xor1: the bit of the byte in memory is combined with a bit
/// of a byte value in the carry flag and written back. The carry flag is
/// passed from node to node as glue, so that nothing can change it in
/// between.
static SDValue LowerBitOpIntrinsic(unsigned Opc, SDValue Op, StringRef Name,
                                   SelectionDAG &DAG) {
  SDLoc DL(Op);
  SDValue Bit = getBitNumber(Op, 3, Name, "2nd", DAG);
  SDValue SrcBit = getBitNumber(Op, 5, Name, "4th", DAG);
  SDValue Load = loadByte(Op, DAG);
  SDValue CY = DAG.getNode(RL78ISD::GETBIT, DL, MVT::Glue, Load, Bit);
  CY = DAG.getNode(Opc, DL, MVT::Glue, Op.getOperand(4), SrcBit, CY);
  SDValue Byte = DAG.getNode(RL78ISD::PUTBIT, DL, MVT::i8, Load, Bit, CY);
  return storeByte(Op, Load, Byte, DAG);
}

SDValue RL78TargetLowering::LowerIntrinsicWithChain(SDValue Op,
                                                    SelectionDAG &DAG) const {
  SDLoc DL(Op);
  switch (Op.getConstantOperandVal(1)) {
  case Intrinsic::rl78_get_isp: {
    SDValue PSW = readPSW(Op.getOperand(0), DL, DAG);
    SDValue V = DAG.getNode(ISD::SRL, DL, MVT::i8, PSW,
                            DAG.getConstant(PSWISPShift, DL, MVT::i8));
    V = DAG.getNode(ISD::AND, DL, MVT::i8, V,
                    DAG.getConstant(PSWISPMask, DL, MVT::i8));
    return DAG.getMergeValues({V, PSW.getValue(1)}, DL);
  }
  case Intrinsic::rl78_get_ie: {
    SDValue PSW = readPSW(Op.getOperand(0), DL, DAG);
    SDValue V = DAG.getNode(ISD::SRL, DL, MVT::i8, PSW,
                            DAG.getConstant(PSWIEBit, DL, MVT::i8));
    return DAG.getMergeValues({V, PSW.getValue(1)}, DL);
  }
  case Intrinsic::rl78_set1:
  case Intrinsic::rl78_clr1: {
    bool IsSet = Op.getConstantOperandVal(1) == Intrinsic::rl78_set1;
    SDValue Bit = getBitNumber(Op, 3, IsSet ? "set1" : "clr1", "2nd", DAG);
    SDValue Load = loadByte(Op, DAG);
    SDValue Byte = DAG.getNode(IsSet ? RL78ISD::SET1 : RL78ISD::CLR1, DL,
                               MVT::i8, Load, Bit);
    return storeByte(Op, Load, Byte, DAG);
  }
  case Intrinsic::rl78_not1: {
    SDValue Bit = getBitNumber(Op, 3, "not1", "2nd", DAG);
    SDValue Load = loadByte(Op, DAG);
    SDValue CY = DAG.getNode(RL78ISD::GETBIT, DL, MVT::Glue, Load, Bit);
    CY = DAG.getNode(RL78ISD::NOT1CY, DL, MVT::Glue, CY);
    SDValue Byte = DAG.getNode(RL78ISD::PUTBIT, DL, MVT::i8, Load, Bit, CY);
    return storeByte(Op, Load, Byte, DAG);
  }
  case Intrinsic::rl78_mov1: {
    SDValue Bit = getBitNumber(Op, 3, "mov1", "2nd", DAG);
    SDValue SrcBit = getBitNumber(Op, 5, "mov1", "4th", DAG);
    SDValue Load = loadByte(Op, DAG);
    SDValue CY =
        DAG.getNode(RL78ISD::GETBIT, DL, MVT::Glue, Op.getOperand(4), SrcBit);
    SDValue Byte = DAG.getNode(RL78ISD::PUTBIT, DL, MVT::i8, Load, Bit, CY);
    return storeByte(Op, Load, Byte, DAG);
  }
  case Intrinsic::rl78_and1:
    return LowerBitOpIntrinsic(RL78ISD::AND1CY, Op, "and1", DAG);
  case Intrinsic::rl78_or1:
    return LowerBitOpIntrinsic(RL78ISD::OR1CY, Op, "or1", DAG);
  case Intrinsic::rl78_xor1:
    return LowerBitOpIntrinsic(RL78ISD::XOR1CY, Op, "xor1", DAG);
  default:
    // Kept for the selection patterns.
    return Op;
  }
}

SDValue
RL78TargetLowering::LowerIntrinsicWithoutChain(SDValue Op,
                                               SelectionDAG &DAG) const {
  SDLoc DL(Op);
  unsigned ID = Op.getConstantOperandVal(0);
  if (ID != Intrinsic::rl78_mulu && ID != Intrinsic::rl78_divu &&
      ID != Intrinsic::rl78_remu)
    return Op;
  SDValue A = Op.getOperand(1);
  SDValue B = DAG.getNode(ISD::ZERO_EXTEND, DL, MVT::i16, Op.getOperand(2));
  if (ID == Intrinsic::rl78_mulu)
    // MULU on the cores that have it, a call elsewhere (see LowerMul).
    return DAG.getNode(ISD::MUL, DL, MVT::i16,
                       DAG.getNode(ISD::ZERO_EXTEND, DL, MVT::i16, A), B);
  bool IsDiv = ID == Intrinsic::rl78_divu;
  SDValue V;
  if (Subtarget.isRL78S3())
    V = DAG.getNode(IsDiv ? ISD::UDIV : ISD::UREM, DL, MVT::i16, A, B);
  else {
    // The routines take two 16-bit operands: the divisor is widened.
    MakeLibCallOptions CallOptions;
    CallOptions.setIsPostTypeLegalization(true);
    V = makeLibCall(DAG, IsDiv ? RTLIB::UDIV_I16 : RTLIB::UREM_I16, MVT::i16,
                    {A, B}, CallOptions, DL)
            .first;
  }
  return IsDiv ? V : DAG.getNode(ISD::TRUNCATE, DL, MVT::i8, V);
}

SDValue RL78TargetLowering::LowerIntrinsicVoid(SDValue Op,
                                               SelectionDAG &DAG) const {
  if (Op.getConstantOperandVal(1) != Intrinsic::rl78_set_isp)
    return Op;
  // PSW = (PSW & ~ISP) | ((v & 3) << 1)
  SDLoc DL(Op);
  SDValue PSW = readPSW(Op.getOperand(0), DL, DAG);
  SDValue Keep = DAG.getNode(
      ISD::AND, DL, MVT::i8, PSW,
      DAG.getConstant(~(PSWISPMask << PSWISPShift) & 0xFF, DL, MVT::i8));
  SDValue ISP = DAG.getNode(ISD::AND, DL, MVT::i8, Op.getOperand(2),
                            DAG.getConstant(PSWISPMask, DL, MVT::i8));
  ISP = DAG.getNode(ISD::SHL, DL, MVT::i8, ISP,
                    DAG.getConstant(PSWISPShift, DL, MVT::i8));
  SDValue New = DAG.getNode(ISD::OR, DL, MVT::i8, Keep, ISP);
  return DAG.getNode(
      ISD::INTRINSIC_VOID, DL, MVT::Other,
      {PSW.getValue(1), getIntrinsicID(Intrinsic::rl78_set_psw, DL, DAG), New});
}

void RL78TargetLowering::ReplaceIntrinsicResults(
    SDNode *N, SmallVectorImpl<SDValue> &Results, SelectionDAG &DAG) const {
  SDLoc DL(N);
  unsigned ID = N->getConstantOperandVal(0);
  SDValue A = N->getOperand(1), B = N->getOperand(2);
  bool IsS3 = Subtarget.isRL78S3();
  switch (ID) {
  case Intrinsic::rl78_mulh:
  case Intrinsic::rl78_mulhu: {
    bool IsSigned = ID == Intrinsic::rl78_mulh;
    if (IsS3) {
      // MULH / MULHU.
      SDValue Mul = DAG.getNode(IsSigned ? ISD::SMUL_LOHI : ISD::UMUL_LOHI, DL,
                                DAG.getVTList(MVT::i16, MVT::i16), A, B);
      Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i32,
                                    Mul.getValue(0), Mul.getValue(1)));
      return;
    }
    unsigned Ext = IsSigned ? ISD::SIGN_EXTEND : ISD::ZERO_EXTEND;
    Results.push_back(LowerLibCall(SDValue(N, 0), DAG,
                                   getLibcallName(RTLIB::MUL_I32), IsSigned,
                                   {DAG.getNode(Ext, DL, MVT::i32, A),
                                    DAG.getNode(Ext, DL, MVT::i32, B)}));
    return;
  }
  case Intrinsic::rl78_divul: {
    SDValue B32 = DAG.getNode(ISD::ZERO_EXTEND, DL, MVT::i32, B);
    if (IsS3) {
      // DIVWU, through the 32-bit division with remainder.
      Results.push_back(DAG.getNode(ISD::UDIV, DL, MVT::i32, A, B32));
      return;
    }
    Results.push_back(LowerLibCall(SDValue(N, 0), DAG,
                                   getLibcallName(RTLIB::UDIV_I32),
                                   /*IsSigned=*/false, {A, B32}));
    return;
  }
  default:
    // Other 32-bit intrinsic results are left to the type legalizer.
    return;
  }
}

bool RL78TargetLowering::getTgtMemIntrinsic(IntrinsicInfo &Info,
                                            const CallInst &I,
                                            MachineFunction &MF,
                                            unsigned Intrinsic) const {
  switch (Intrinsic) {
  case Intrinsic::rl78_set1:
  case Intrinsic::rl78_clr1:
  case Intrinsic::rl78_not1:
  case Intrinsic::rl78_mov1:
  case Intrinsic::rl78_and1:
  case Intrinsic::rl78_or1:
  case Intrinsic::rl78_xor1:
    // A read-modify-write of the byte the first argument points to.
    Info.opc = ISD::INTRINSIC_W_CHAIN;
    Info.memVT = MVT::i8;
    Info.ptrVal = I.getArgOperand(0);
    Info.offset = 0;
    Info.align = Align(1);
    Info.flags = MachineMemOperand::MOLoad | MachineMemOperand::MOStore;
    return true;
  default:
    return false;
  }
}
