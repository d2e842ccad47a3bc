//===-- RL78SimInternal.h - Helpers of the rl78-sim library -----*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Helpers shared by the source files of the simulator; not used by the tool.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_TOOLS_RL78_SIM_RL78SIMINTERNAL_H
#define LLVM_TOOLS_RL78_SIM_RL78SIMINTERNAL_H

#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"
#include <cstdint>
#include <string>

namespace llvm {
namespace rl78sim {

/// \p V in hexadecimal with \p Digits digits, as messages show addresses.
inline std::string hex(uint32_t V, unsigned Digits = 5) {
  std::string S;
  raw_string_ostream OS(S);
  OS << format_hex(V, Digits + 2);
  return OS.str();
}

/// The address of register X of bank \p Bank; the banks lie at descending
/// addresses, bank 3 lowest.
inline uint32_t bankBase(unsigned Bank) { return 0xFFEF8 - 8 * Bank; }

/// The operands of an 8- or 16-bit arithmetic or logic opcode whose second
/// source is a register or an immediate: its operation for alu8 and alu16,
/// and whether it is a compare (no destination operand).
struct AluShape {
  unsigned Op;
  bool Word;
  bool Compare;
  bool ImmSource;
};
bool aluShape(unsigned Opcode, AluShape &S);

} // namespace rl78sim
} // namespace llvm

#endif // LLVM_TOOLS_RL78_SIM_RL78SIMINTERNAL_H
