//===-- RL78SelectionDAGInfo.cpp - RL78 SelectionDAG Info -----------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78SelectionDAGInfo class.
//
//===----------------------------------------------------------------------===//

#include "RL78SelectionDAGInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetLowering.h"
#include "llvm/IR/DerivedTypes.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-selectiondag-info"

/// Far pointers are 32 bits wide, near ones 16.
static bool isFar(SDValue Ptr) { return Ptr.getValueType() == MVT::i32; }

/// A far pointer argument: near pointers are widened to far.
static TargetLowering::ArgListEntry farPointer(SelectionDAG &DAG,
                                               const SDLoc &DL, SDValue Ptr) {
  TargetLowering::ArgListEntry Entry;
  Entry.Node = isFar(Ptr) ? Ptr : DAG.getAddrSpaceCast(DL, MVT::i32, Ptr, 0, 1);
  Entry.Ty = PointerType::get(*DAG.getContext(), 1);
  return Entry;
}

/// An unsigned int (16-bit) argument.
static TargetLowering::ArgListEntry wordArgument(SelectionDAG &DAG,
                                                 const SDLoc &DL, SDValue V) {
  TargetLowering::ArgListEntry Entry;
  Entry.Node = DAG.getZExtOrTrunc(V, DL, MVT::i16);
  Entry.Ty = Type::getInt16Ty(*DAG.getContext());
  return Entry;
}

/// Calls the runtime routine Name, which returns nothing; gives the chain.
static SDValue callRoutine(SelectionDAG &DAG, const SDLoc &DL, SDValue Chain,
                           const char *Name, TargetLowering::ArgListTy &&Args) {
  const TargetLowering &TLI = DAG.getTargetLoweringInfo();
  TargetLowering::CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL).setChain(Chain).setLibCallee(
      CallingConv::C, Type::getVoidTy(*DAG.getContext()),
      DAG.getExternalSymbol(Name, TLI.getPointerTy(DAG.getDataLayout())),
      std::move(Args));
  return TLI.LowerCallTo(CLI).second;
}

/// void __memcpy_far(char __far *, const char __far *, unsigned) and
/// __memmove_far alike.
static SDValue emitFarCopy(SelectionDAG &DAG, const SDLoc &DL, SDValue Chain,
                           SDValue Dst, SDValue Src, SDValue Size,
                           const char *Name) {
  TargetLowering::ArgListTy Args;
  Args.push_back(farPointer(DAG, DL, Dst));
  Args.push_back(farPointer(DAG, DL, Src));
  Args.push_back(wordArgument(DAG, DL, Size));
  return callRoutine(DAG, DL, Chain, Name, std::move(Args));
}

SDValue RL78SelectionDAGInfo::EmitTargetCodeForMemcpy(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst, SDValue Src,
    SDValue Size, Align Alignment, bool IsVolatile, bool AlwaysInline,
    MachinePointerInfo DstPtrInfo, MachinePointerInfo SrcPtrInfo) const {
  if (AlwaysInline || (!isFar(Dst) && !isFar(Src)))
    return SDValue();
  return emitFarCopy(DAG, DL, Chain, Dst, Src, Size, "__memcpy_far");
}

SDValue RL78SelectionDAGInfo::EmitTargetCodeForMemmove(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst, SDValue Src,
    SDValue Size, Align Alignment, bool IsVolatile,
    MachinePointerInfo DstPtrInfo, MachinePointerInfo SrcPtrInfo) const {
  if (!isFar(Dst) && !isFar(Src))
    return SDValue();
  return emitFarCopy(DAG, DL, Chain, Dst, Src, Size, "__memmove_far");
}

SDValue RL78SelectionDAGInfo::EmitTargetCodeForMemset(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst,
    SDValue Value, SDValue Size, Align Alignment, bool IsVolatile,
    bool AlwaysInline, MachinePointerInfo DstPtrInfo) const {
  if (AlwaysInline || !isFar(Dst))
    return SDValue();
  // void __memset_far(char __far *, int, unsigned)
  TargetLowering::ArgListTy Args;
  Args.push_back(farPointer(DAG, DL, Dst));
  Args.push_back(wordArgument(DAG, DL, Value));
  Args.push_back(wordArgument(DAG, DL, Size));
  return callRoutine(DAG, DL, Chain, "__memset_far", std::move(Args));
}
