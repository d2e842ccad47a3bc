//===-- RL78FixupKinds.h - RL78 Specific Fixup Entries ----------*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78FIXUPKINDS_H
#define LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78FIXUPKINDS_H

#include "llvm/MC/MCFixup.h"

namespace llvm {
namespace RL78 {

// The fixups of RL78 instruction fields and of the linker's relocation
// stack. Their order is also the order of the kind table of the assembler
// back end.
enum Fixups {
  // 8-bit signed branch displacement.
  fixup_RL78_DIR8S_PCREL = FirstTargetFixupKind,
  // 16-bit signed branch displacement.
  fixup_RL78_DIR16S_PCREL,
  // Bit number of a bit-manipulation instruction.
  fixup_RL78_DIR3U,
  // 8-bit immediate.
  fixup_RL78_DIR8U,
  // Short direct address (saddr) of a byte.
  fixup_RL78_DIR8U_SAD,
  // Short direct address (saddrp) of a word.
  fixup_RL78_DIR8UW_SAD,
  // 16-bit immediate.
  fixup_RL78_DIR16U,
  // 16-bit address of a byte in the RAM/SFR window.
  fixup_RL78_DIR16U_RAM,
  // 16-bit address of a word in the RAM/SFR window.
  fixup_RL78_DIR16UW_RAM,
  // 20-bit code address.
  fixup_RL78_DIR20U,
  // Low 16 bits of a 20-bit data address (ES-relative).
  fixup_RL78_DIR20U_16,
  // As fixup_RL78_DIR20U_16, for a word access.
  fixup_RL78_DIR20UW_16,
  // CALLT table entry.
  fixup_RL78_DIR_CALLT,
  // Relocation stack: push the symbol value.
  fixup_RL78_SYM,
  // Relocation stack: pop two values, push their difference.
  fixup_RL78_OPsub,
  // Relocation stack: push the high 16 bits of the symbol value.
  fixup_RL78_OPhighW,
  // Relocation stack: push the low 16 bits of the symbol value.
  fixup_RL78_OPlowW,
  // Relocation stack: pop a value, push its low 8 bits.
  fixup_RL78_OPABSlowL,
  // Relocation stack: pop a value into a byte.
  fixup_RL78_ABS8U,
  // Relocation stack: pop a value into a 16-bit word.
  fixup_RL78_ABS16U,
  // Relocation stack: pop a value into a 16-bit word, bit 0 cleared.
  fixup_RL78_ABS16UW,

  // Marker
  LastTargetFixupKind,
  NumTargetFixupKinds = LastTargetFixupKind - FirstTargetFixupKind
};

} // end namespace RL78
} // end namespace llvm

#endif // LLVM_LIB_TARGET_RL78_MCTARGETDESC_RL78FIXUPKINDS_H
