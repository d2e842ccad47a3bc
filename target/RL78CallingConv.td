//===-- RL78CallingConv.td - Calling Conventions for RL78 --*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This describes the calling conventions for the RL78 architecture.
//
//===----------------------------------------------------------------------===//

// A call preserves no register: the caller saves what it needs.
def CSR : CalleeSavedRegs<(add)>;
