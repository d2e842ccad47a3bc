//===-- RL78ISelLowering.cpp - RL78 DAG Lowering Implementation -----------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78TargetLowering class.
//
//===----------------------------------------------------------------------===//

#include "RL78ISelLowering.h"
#include "RL78.h"
#include "RL78Subtarget.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/Support/ErrorHandling.h"

using namespace llvm;

#define DEBUG_TYPE "rl78-lower"

RL78TargetLowering::RL78TargetLowering(const TargetMachine &TM,
                                       const RL78Subtarget &STI)
    : TargetLowering(TM), Subtarget(STI) {
  addRegisterClass(MVT::i8, &RL78::RL78RegRegClass);
  addRegisterClass(MVT::i16, &RL78::RL78RPRegsRegClass);
  computeRegisterProperties(STI.getRegisterInfo());

  setStackPointerRegisterToSaveRestore(RL78::SPreg);
  setMinFunctionAlignment(Align(1));
  setPrefFunctionAlignment(Align(1));
}

const char *RL78TargetLowering::getTargetNodeName(unsigned Opcode) const {
  switch (static_cast<RL78ISD::NodeType>(Opcode)) {
  case RL78ISD::FIRST_NUMBER:
    break;
  case RL78ISD::RET:
    return "RL78ISD::RET";
  }
  return nullptr;
}

SDValue RL78TargetLowering::LowerFormalArguments(
    SDValue Chain, CallingConv::ID CallConv, bool IsVarArg,
    const SmallVectorImpl<ISD::InputArg> &Ins, const SDLoc &DL,
    SelectionDAG &DAG, SmallVectorImpl<SDValue> &InVals) const {
  if (!Ins.empty() || IsVarArg)
    report_fatal_error("RL78 functions with arguments are not supported yet");
  return Chain;
}

SDValue
RL78TargetLowering::LowerReturn(SDValue Chain, CallingConv::ID CallConv,
                                bool IsVarArg,
                                const SmallVectorImpl<ISD::OutputArg> &Outs,
                                const SmallVectorImpl<SDValue> &OutVals,
                                const SDLoc &DL, SelectionDAG &DAG) const {
  if (!Outs.empty())
    report_fatal_error(
        "RL78 functions returning a value are not supported yet");
  return DAG.getNode(RL78ISD::RET, DL, MVT::Other, Chain);
}
