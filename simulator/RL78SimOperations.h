//===-- RL78SimOperations.h - rl78-sim flag-setting operations --*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The operations of the arithmetic and logic instructions with their effect
// on the flags, and the branch conditions. They are shared by the generic
// instruction code and the fast forms of the run loop, and defined here so
// that both can inline them.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_TOOLS_RL78_SIM_RL78SIMOPERATIONS_H
#define LLVM_TOOLS_RL78_SIM_RL78SIMOPERATIONS_H

#include "RL78Simulator.h"

namespace llvm {
namespace rl78sim {

// 8- and 16-bit operations of the arithmetic and logic groups.
enum AluOp : uint8_t {
  OpADD,
  OpADDC,
  OpSUB,
  OpSUBC,
  OpAND,
  OpOR,
  OpXOR,
  OpCMP
};

// Condition numbers of conditional branches and skips.
enum CondCode { CC_C, CC_NC, CC_Z, CC_NZ, CC_H, CC_NH };

inline bool Simulator::condition(unsigned CC) const {
  bool CY = flag(PSW_CY), Z = flag(PSW_Z);
  switch (CC) {
  case CC_C:
    return CY;
  case CC_NC:
    return !CY;
  case CC_Z:
    return Z;
  case CC_NZ:
    return !Z;
  case CC_H:
    return !(Z || CY);
  case CC_NH:
    return Z || CY;
  }
  return false;
}

inline uint8_t Simulator::alu8(unsigned Op, uint8_t A, uint8_t B) {
  unsigned C = flag(PSW_CY) ? 1 : 0;
  unsigned R;
  switch (Op) {
  case OpADD:
  case OpADDC: {
    unsigned Carry = Op == OpADDC ? C : 0;
    R = A + B + Carry;
    setFlag(PSW_AC, (A & 0xF) + (B & 0xF) + Carry > 0xF);
    setFlag(PSW_CY, R > 0xFF);
    break;
  }
  case OpSUB:
  case OpSUBC:
  case OpCMP: {
    unsigned Borrow = Op == OpSUBC ? C : 0;
    R = A - B - Borrow;
    setFlag(PSW_AC, (A & 0xF) < (B & 0xF) + Borrow);
    setFlag(PSW_CY, unsigned(A) < unsigned(B) + Borrow);
    break;
  }
  case OpAND:
    R = A & B;
    break;
  case OpOR:
    R = A | B;
    break;
  default:
    R = A ^ B;
    break;
  }
  setFlag(PSW_Z, (R & 0xFF) == 0);
  return R;
}

inline uint16_t Simulator::alu16(unsigned Op, uint16_t A, uint16_t B) {
  uint32_t R;
  if (Op == OpADD) {
    R = uint32_t(A) + B;
    setFlag(PSW_AC, (A & 0xF) + (B & 0xF) > 0xF);
    setFlag(PSW_CY, R > 0xFFFF);
  } else {
    R = uint32_t(A) - B;
    setFlag(PSW_AC, (A & 0xF) < (B & 0xF));
    setFlag(PSW_CY, A < B);
  }
  setFlag(PSW_Z, (R & 0xFFFF) == 0);
  return R;
}

inline uint8_t Simulator::incDec8(uint8_t V, bool Inc) {
  uint8_t R = Inc ? V + 1 : V - 1;
  setFlag(PSW_Z, R == 0);
  setFlag(PSW_AC, Inc ? (V & 0xF) == 0xF : (V & 0xF) == 0);
  return R;
}

} // namespace rl78sim
} // namespace llvm

#endif // LLVM_TOOLS_RL78_SIM_RL78SIMOPERATIONS_H
