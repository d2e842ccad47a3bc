//===-- RL78InstrIntrinsics.td - RL78 intrinsic patterns ---*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Selection patterns of the RL78 target intrinsics (llvm.rl78.*).
//
//===----------------------------------------------------------------------===//
