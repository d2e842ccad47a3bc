//===-- RL78.h - Top-level interface for RL78 representation ----*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file contains the entry points for global functions defined in the
// LLVM RL78 back end.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78_H
#define LLVM_LIB_TARGET_RL78_RL78_H

#include "MCTargetDesc/RL78MCTargetDesc.h"

namespace llvm {
class FunctionPass;
class PassRegistry;
class RL78TargetMachine;

FunctionPass *createRL78ISelDag(RL78TargetMachine &TM);

void initializeRL78DAGToDAGISelPass(PassRegistry &);
} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78_H
