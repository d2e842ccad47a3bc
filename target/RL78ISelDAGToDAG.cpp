//===-- RL78ISelDAGToDAG.cpp - A dag to dag inst selector for RL78 --------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file defines an instruction selector for the RL78 target.
//
//===----------------------------------------------------------------------===//

#include "RL78.h"
#include "RL78ISelLowering.h"
#include "RL78Subtarget.h"
#include "RL78TargetMachine.h"
#include "llvm/CodeGen/SelectionDAGISel.h"
#include "llvm/IR/DiagnosticInfo.h"
#include "llvm/IR/IntrinsicsRL78.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-isel"
#define PASS_NAME "RL78 DAG->DAG Pattern Instruction Selection"

namespace {
class RL78DAGToDAGISel : public SelectionDAGISel {
  const RL78Subtarget *Subtarget = nullptr;

public:
  static char ID;

  RL78DAGToDAGISel() = delete;

  explicit RL78DAGToDAGISel(RL78TargetMachine &TM)
      : SelectionDAGISel(ID, TM, TM.getOptLevel()) {}

  bool runOnMachineFunction(MachineFunction &MF) override {
    Subtarget = &MF.getSubtarget<RL78Subtarget>();
    return SelectionDAGISel::runOnMachineFunction(MF);
  }

  void Select(SDNode *N) override;

  bool SelectInlineAsmMemoryOperand(const SDValue &Op, unsigned ConstraintID,
                                    std::vector<SDValue> &OutOps) override;

private:
#include "RL78GenDAGISel.inc"

  bool SelectADDRri(SDNode *Parent, SDValue N, uint64_t MaxOffset,
                    SDValue &Base, SDValue &Offset);
  bool SelectADDRri8(SDNode *Parent, SDValue N, SDValue &Base,
                     SDValue &Offset) {
    return SelectADDRri(Parent, N, 255, Base, Offset);
  }
  bool SelectADDRri16(SDNode *Parent, SDValue N, SDValue &Base,
                      SDValue &Offset) {
    return SelectADDRri(Parent, N, 65535, Base, Offset);
  }
  bool SelectADDRsaddr(SDValue N, SDValue &Addr);
  bool SelectADDRabs16(SDValue N, SDValue &Addr);
  bool SelectADDRrp(SDValue N, SDValue &Addr);
  bool SelectADDRframe(SDValue N, SDValue &Base, SDValue &Offset);
  bool SelectADDRrr(SDValue N, SDValue &Base, SDValue &Index);
  bool SelectADDResri(SDValue N, SDValue &ES, SDValue &Base, SDValue &Offset);
  bool SelectADDResabs16(SDValue N, SDValue &ES, SDValue &Addr);

  bool trySelectSingleBit(SDNode *N, unsigned Opcode, bool Invert);
  SDNode *trySelectBitManipulationOp(SDNode *N);
};
} // namespace

char RL78DAGToDAGISel::ID = 0;

INITIALIZE_PASS(RL78DAGToDAGISel, DEBUG_TYPE, PASS_NAME, false, false)

/// Address nodes that have address forms of their own and never serve as a
/// base register.
static bool isSymbolicAddress(SDValue N) {
  switch (N.getOpcode()) {
  case ISD::TargetGlobalAddress:
  case ISD::TargetGlobalTLSAddress:
  case ISD::TargetExternalSymbol:
  case ISD::TargetBlockAddress:
  case RL78ISD::LOW8:
  case RL78ISD::LOW16:
  case RL78ISD::HI16:
    return true;
  default:
    return false;
  }
}

/// A far address, or a far address plus an offset: only the ES-qualified
/// address forms take it.
static bool isFarAddress(SDValue N) {
  return N.getOpcode() == RL78ISD::HI16 ||
         (N.getOpcode() == ISD::ADD &&
          N.getOperand(0).getOpcode() == RL78ISD::HI16);
}

static bool isFrameIndex(SDValue N) {
  return N.getOpcode() == ISD::FrameIndex ||
         N.getOpcode() == ISD::TargetFrameIndex;
}

static bool isExtension(SDValue N) {
  return N.getOpcode() == ISD::SIGN_EXTEND || N.getOpcode() == ISD::ZERO_EXTEND;
}

/// Whether N is base + zero-extended byte: the index register of [HL+B] and
/// [HL+C] is a byte, used unsigned.
static bool isByteIndexed(SDValue N) {
  return N.getOpcode() == ISD::ADD &&
         N.getOperand(1).getOpcode() == ISD::ZERO_EXTEND &&
         N.getOperand(1).getOperand(0).getValueType() == MVT::i8;
}

/// [rp+offset] for the memory access Parent (null for an inline assembly
/// operand).
bool RL78DAGToDAGISel::SelectADDRri(SDNode *Parent, SDValue N,
                                    uint64_t MaxOffset, SDValue &Base,
                                    SDValue &Offset) {
  if (isFrameIndex(N) || isSymbolicAddress(N) || isFarAddress(N))
    return false;
  SDLoc DL(N);
  if (N.getOpcode() == ISD::ADD || N.getOpcode() == ISD::OR) {
    if (auto *C = dyn_cast<ConstantSDNode>(N.getOperand(1))) {
      if (isFrameIndex(N.getOperand(0)))
        return false;
      // An OR is an addition only when the operands share no bit.
      uint64_t Value = C->getZExtValue();
      if (Value > 0 && Value <= MaxOffset &&
          (N.getOpcode() == ISD::ADD ||
           CurDAG->haveNoCommonBitsSet(N.getOperand(0), N.getOperand(1)))) {
        Base = N.getOperand(0);
        Offset = CurDAG->getTargetConstant(Value, DL, MVT::i16);
        return true;
      }
    }
  }
  // A byte at base + zero-extended byte is [HL+B] or [HL+C] (SelectADDRrr).
  auto *Access = dyn_cast_or_null<MemSDNode>(Parent);
  if (Access && Access->getMemoryVT() == MVT::i8 && isByteIndexed(N))
    return false;
  Base = N;
  Offset = CurDAG->getTargetConstant(0, DL, MVT::i16);
  return true;
}

bool RL78DAGToDAGISel::SelectADDRsaddr(SDValue N, SDValue &Addr) {
  if (N.getOpcode() != RL78ISD::LOW8)
    return false;
  Addr = N.getOperand(0);
  return true;
}

bool RL78DAGToDAGISel::SelectADDRabs16(SDValue N, SDValue &Addr) {
  if (N.getOpcode() != RL78ISD::LOW16)
    return false;
  SDValue Op = N.getOperand(0);
  if (Op.getOpcode() == ISD::TargetGlobalAddress) {
    Addr = Op;
    return true;
  }
  if (auto *C = dyn_cast<ConstantSDNode>(Op)) {
    Addr = CurDAG->getTargetConstant(C->getZExtValue(), SDLoc(N), MVT::i16);
    return true;
  }
  return false;
}

bool RL78DAGToDAGISel::SelectADDRrp(SDValue N, SDValue &Addr) {
  if (isFrameIndex(N) || isSymbolicAddress(N) || isFarAddress(N))
    return false;
  Addr = N;
  return true;
}

bool RL78DAGToDAGISel::SelectADDRframe(SDValue N, SDValue &Base,
                                       SDValue &Offset) {
  SDLoc DL(N);
  EVT PtrVT = TLI->getPointerTy(CurDAG->getDataLayout());
  if (auto *FI = dyn_cast<FrameIndexSDNode>(N)) {
    Base = CurDAG->getTargetFrameIndex(FI->getIndex(), PtrVT);
    Offset = CurDAG->getTargetConstant(0, DL, MVT::i16);
    return true;
  }
  if (N.getOpcode() != ISD::ADD && N.getOpcode() != ISD::OR)
    return false;
  auto *FI = dyn_cast<FrameIndexSDNode>(N.getOperand(0));
  auto *C = dyn_cast<ConstantSDNode>(N.getOperand(1));
  if (!FI || !C || C->getZExtValue() > 65535)
    return false;
  Base = CurDAG->getTargetFrameIndex(FI->getIndex(), PtrVT);
  Offset = CurDAG->getTargetConstant(C->getZExtValue(), DL, MVT::i16);
  return true;
}

bool RL78DAGToDAGISel::SelectADDRrr(SDValue N, SDValue &Base, SDValue &Index) {
  if (!isByteIndexed(N) || isFarAddress(N))
    return false;
  Base = N.getOperand(0);
  Index = N.getOperand(1).getOperand(0);
  return true;
}

/// The value that goes into ES for the high half V of a far address: the
/// %hi16 symbol itself when V is the high half of a symbol's address.
static SDValue getSegment(SDValue V) {
  if (V.getOpcode() == RL78ISD::HI16 &&
      V.getOperand(0).getOpcode() == ISD::TargetGlobalAddress)
    return V.getOperand(0);
  return V;
}

/// ES:[base+offset]: ES comes from the high half of the far address (a
/// register or a %hi16 address, placed into ES by the custom inserter), the
/// base from the low half.
bool RL78DAGToDAGISel::SelectADDResri(SDValue N, SDValue &ES, SDValue &Base,
                                      SDValue &Offset) {
  if (!isFarAddress(N))
    return false;
  uint64_t Off = 0;
  SDValue Hi = N;
  if (N.getOpcode() == ISD::ADD) {
    auto *C = dyn_cast<ConstantSDNode>(N.getOperand(1));
    if (!C)
      return false;
    Off = C->getZExtValue();
    Hi = N.getOperand(0);
  }
  if (Hi.getNumOperands() > 2)
    Off += Hi.getConstantOperandVal(2);
  ES = getSegment(Hi.getOperand(0));
  Base = Hi.getOperand(1);
  Offset = CurDAG->getTargetConstant(Off & 0xffff, SDLoc(N), MVT::i16);
  return true;
}

/// ES:!addr16 for a far address that is a symbol or a constant, with an
/// optional offset (which, like the offset of ES:[base+offset], stays within
/// the 64-KiB window).
bool RL78DAGToDAGISel::SelectADDResabs16(SDValue N, SDValue &ES,
                                         SDValue &Addr) {
  int64_t Off = 0;
  if (N.getOpcode() == ISD::ADD) {
    auto *C = dyn_cast<ConstantSDNode>(N.getOperand(1));
    if (!C)
      return false;
    Off = C->getSExtValue();
    N = N.getOperand(0);
  }
  if (N.getOpcode() != RL78ISD::HI16)
    return false;
  if (N.getNumOperands() > 2)
    Off += N.getConstantOperandVal(2);
  SDValue Hi = getSegment(N.getOperand(0)), Lo = N.getOperand(1);
  if (Lo.getOpcode() != RL78ISD::LOW16)
    return false;
  Lo = Lo.getOperand(0);
  SDLoc DL(N);
  auto *GHi = dyn_cast<GlobalAddressSDNode>(Hi);
  auto *GLo = dyn_cast<GlobalAddressSDNode>(Lo);
  if (GHi && GLo && Hi.getOpcode() == ISD::TargetGlobalAddress &&
      Lo.getOpcode() == ISD::TargetGlobalAddress &&
      GHi->getGlobal() == GLo->getGlobal() &&
      GHi->getOffset() == GLo->getOffset()) {
    ES = Hi;
    Addr = CurDAG->getTargetGlobalAddress(GLo->getGlobal(), DL, MVT::i16,
                                          GLo->getOffset() + Off,
                                          GLo->getTargetFlags());
    return true;
  }
  auto *CH = dyn_cast<ConstantSDNode>(Hi);
  auto *CL = dyn_cast<ConstantSDNode>(Lo);
  if (!CH || !CL)
    return false;
  ES = CurDAG->getTargetConstant(CH->getZExtValue() & 0xf, DL, MVT::i8);
  Addr = CurDAG->getTargetConstant((CL->getZExtValue() + Off) & 0xffff, DL,
                                   MVT::i16);
  return true;
}

/// Replaces an AND or OR of a byte with a constant by CLR1 or SET1 when the
/// constant's Bits (within the byte) select a single bit.
bool RL78DAGToDAGISel::trySelectSingleBit(SDNode *N, unsigned Opcode,
                                          bool Invert) {
  auto *C = dyn_cast<ConstantSDNode>(N->getOperand(1));
  if (!C || N->getValueType(0) != MVT::i8)
    return false;
  unsigned Bits = C->getZExtValue() & 0xff;
  if (Invert)
    Bits = ~Bits & 0xff;
  if (!isPowerOf2_32(Bits))
    return false;
  SDLoc DL(N);
  SDValue New =
      CurDAG->getNode(Opcode, DL, MVT::i8, N->getOperand(0),
                      CurDAG->getTargetConstant(Log2_32(Bits), DL, MVT::i8));
  ReplaceNode(N, New.getNode());
  SelectCode(New.getNode());
  return true;
}

namespace {
/// One operand of a bit insertion: an AND with a constant mask, or such an
/// AND with mask 1 shifted left by a constant.
struct BitOperand {
  SDValue And;
  unsigned Mask = 0;
  bool Shifted = false;
};
} // namespace

static bool matchBitOperand(SDValue N, BitOperand &Op) {
  if (N.getOpcode() == ISD::SHL) {
    auto *Amount = dyn_cast<ConstantSDNode>(N.getOperand(1));
    SDValue And = N.getOperand(0);
    if (!Amount || Amount->getZExtValue() > 7 || And.getOpcode() != ISD::AND)
      return false;
    auto *Mask = dyn_cast<ConstantSDNode>(And.getOperand(1));
    if (!Mask || (Mask->getZExtValue() & 0xff) != 1)
      return false;
    Op = {And, 1u << Amount->getZExtValue(), true};
    return true;
  }
  if (N.getOpcode() != ISD::AND)
    return false;
  auto *Mask = dyn_cast<ConstantSDNode>(N.getOperand(1));
  if (!Mask)
    return false;
  Op = {N, unsigned(Mask->getZExtValue() & 0xff), false};
  return true;
}

/// The byte and bit that bit P of X comes from: X itself, or the operand of a
/// logical right shift of X by a constant. False when the bit is not one of
/// the 8 bits of a byte.
static bool sourceBit(SDValue X, unsigned P, SDValue &Src, unsigned &Bit) {
  Src = X;
  Bit = P;
  if (X.getOpcode() == ISD::SRL)
    if (auto *C = dyn_cast<ConstantSDNode>(X.getOperand(1))) {
      Src = X.getOperand(0);
      Bit = P + C->getZExtValue();
    }
  return Bit <= 7 && Src.getValueType() == MVT::i8;
}

/// Recognises an 8-bit bit insertion (Keep & ~(1 << K)) | (bit of V at K)
/// and replaces it by MOV1, or by AND1/OR1/XOR1 when the inserted bit
/// combines two bits.
SDNode *RL78DAGToDAGISel::trySelectBitManipulationOp(SDNode *N) {
  if (N->getOpcode() != ISD::OR || N->getValueType(0) != MVT::i8)
    return nullptr;
  BitOperand A, B;
  if (!matchBitOperand(N->getOperand(0), A) ||
      !matchBitOperand(N->getOperand(1), B))
    return nullptr;
  if (!isPowerOf2_32(B.Mask))
    std::swap(A, B);
  const BitOperand &Keep = A, &BitSide = B;
  if (!isPowerOf2_32(BitSide.Mask) || Keep.Shifted ||
      Keep.Mask != (~BitSide.Mask & 0xff))
    return nullptr;

  SDLoc DL(N);
  unsigned K = Log2_32(BitSide.Mask);
  SDValue D = Keep.And.getOperand(0);
  SDValue V = BitSide.And.getOperand(0);
  unsigned P0 = BitSide.Shifted ? 0 : K;
  auto Imm = [&](unsigned Value) {
    return CurDAG->getTargetConstant(Value, DL, MVT::i8);
  };

  unsigned Combine = 0;
  switch (V.getOpcode()) {
  case ISD::AND:
    Combine = RL78ISD::AND1;
    break;
  case ISD::OR:
    Combine = RL78ISD::OR1;
    break;
  case ISD::XOR:
    Combine = RL78ISD::XOR1;
    break;
  default:
    break;
  }
  if (Combine) {
    SDValue P, Q;
    unsigned JP, JQ;
    if (!sourceBit(V.getOperand(0), P0, P, JP) ||
        !sourceBit(V.getOperand(1), P0, Q, JQ))
      return nullptr;
    return CurDAG
        ->getNode(Combine, DL, MVT::i8, {D, Imm(K), P, Imm(JP), Q, Imm(JQ)})
        .getNode();
  }

  SDValue S = V;
  unsigned J = P0;
  if (V.getOpcode() == ISD::SHL) {
    auto *C = dyn_cast<ConstantSDNode>(V.getOperand(1));
    if (!C || C->getZExtValue() > P0)
      return nullptr;
    S = V.getOperand(0);
    J = P0 - C->getZExtValue();
  } else if (!sourceBit(V, P0, S, J)) {
    return nullptr;
  }
  if (S.getValueType() != MVT::i8)
    return nullptr;
  return CurDAG->getNode(RL78ISD::MOV1, DL, MVT::i8, {D, Imm(K), S, Imm(J)})
      .getNode();
}

void RL78DAGToDAGISel::Select(SDNode *N) {
  if (N->isMachineOpcode()) {
    N->setNodeId(-1);
    return;
  }

  SDLoc DL(N);
  switch (N->getOpcode()) {
  case ISD::FrameIndex: {
    int FI = cast<FrameIndexSDNode>(N)->getIndex();
    EVT VT = N->getValueType(0);
    SDValue TFI = CurDAG->getTargetFrameIndex(FI, VT);
    CurDAG->SelectNodeTo(N, RL78::MOVW_rp_stack_slot, VT, TFI,
                         CurDAG->getTargetConstant(0, DL, MVT::i16));
    return;
  }
  case ISD::BRIND:
    // A label of far code has a 20-bit address, which the 16-bit pointers
    // of label addresses cannot hold.
    if (Subtarget->isFarCode())
      CurDAG->getContext()->diagnose(DiagnosticInfoUnsupported(
          MF->getFunction(),
          "label addresses are not available with far code (-mfar-code)",
          DL.getDebugLoc()));
    break;
  case ISD::BUILD_PAIR: {
    EVT VT = N->getValueType(0);
    // The pair takes the class of its bytes' registers: a byte that an
    // instruction defines in A alone would make it AX alone, which the
    // allocator cannot always give it. The bytes go through copies of the
    // class of every byte register, which the coalescer removes.
    auto AnyByte = [&](SDValue Byte) {
      return SDValue(
          CurDAG->getMachineNode(
              TargetOpcode::COPY_TO_REGCLASS, DL, Byte.getValueType(), Byte,
              CurDAG->getTargetConstant(RL78::RL78RegRegClassID, DL,
                                        MVT::i32)),
          0);
    };
    SDValue Ops[] = {
        CurDAG->getTargetConstant(RL78::RL78RPRegsRegClassID, DL, MVT::i32),
        AnyByte(N->getOperand(0)),
        CurDAG->getTargetConstant(RL78::sub_lo, DL, MVT::i32),
        AnyByte(N->getOperand(1)),
        CurDAG->getTargetConstant(RL78::sub_hi, DL, MVT::i32)};
    CurDAG->SelectNodeTo(N, TargetOpcode::REG_SEQUENCE, VT, Ops);
    return;
  }
  case ISD::AND:
    // x & ~(1 << k): CLR1.
    if (trySelectSingleBit(N, RL78ISD::CLR1, /*Invert=*/true))
      return;
    break;
  case ISD::OR:
    // x | (1 << k): SET1.
    if (trySelectSingleBit(N, RL78ISD::SET1, /*Invert=*/false))
      return;
    if (SDNode *New = trySelectBitManipulationOp(N)) {
      ReplaceNode(N, New);
      SelectCode(New);
      return;
    }
    break;
  case ISD::XOR: {
    // An inserted bit that is then inverted: NOT1.
    auto *C = dyn_cast<ConstantSDNode>(N->getOperand(1));
    SDNode *Or = N->getOperand(0).getNode();
    if (!C || Or->getOpcode() != ISD::OR || !Or->hasOneUse() ||
        !isPowerOf2_32(C->getZExtValue() & 0xff) || C->getZExtValue() > 0xff)
      break;
    SDNode *Mov = trySelectBitManipulationOp(Or);
    if (!Mov || Mov->getOpcode() != RL78ISD::MOV1 ||
        Mov->getConstantOperandVal(1) != Log2_32(C->getZExtValue()))
      break;
    SDValue Ops[] = {Mov->getOperand(0), Mov->getOperand(1), Mov->getOperand(2),
                     Mov->getOperand(3)};
    SDValue Not1 = CurDAG->getNode(RL78ISD::NOT1, DL, MVT::i8, Ops);
    ReplaceNode(N, Not1.getNode());
    SelectCode(Not1.getNode());
    return;
  }
  default:
    break;
  }

  SelectCode(N);
}

bool RL78DAGToDAGISel::SelectInlineAsmMemoryOperand(
    const SDValue &Op, unsigned ConstraintID, std::vector<SDValue> &OutOps) {
  if (ConstraintID != InlineAsm::Constraint_m)
    return true;
  if (Op.getOpcode() == ISD::ADD && isExtension(Op.getOperand(1))) {
    OutOps.push_back(Op.getOperand(0));
    OutOps.push_back(Op.getOperand(1));
    return false;
  }
  SDValue Base, Offset;
  if (SelectADDRri(nullptr, Op, 256, Base, Offset)) {
    OutOps.push_back(Base);
    OutOps.push_back(Offset);
    return false;
  }
  switch (Op.getOpcode()) {
  case ISD::TargetGlobalAddress:
  case ISD::TargetGlobalTLSAddress:
  case ISD::TargetBlockAddress:
  case ISD::TargetExternalSymbol:
  case RL78ISD::LOW8:
  case RL78ISD::HI16:
    return true;
  default:
    OutOps.push_back(Op);
    return false;
  }
}

FunctionPass *llvm::createRL78ISelDag(RL78TargetMachine &TM) {
  return new RL78DAGToDAGISel(TM);
}
