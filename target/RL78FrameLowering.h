//===-- RL78FrameLowering.h - Define frame lowering for RL78 ----*- C++ -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This class implements the RL78 stack frame: prologue and epilogue
// (including the register saving and bank selection of interrupt handlers),
// call frame pseudo instructions and frame index references.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_LIB_TARGET_RL78_RL78FRAMELOWERING_H
#define LLVM_LIB_TARGET_RL78_RL78FRAMELOWERING_H

#include "llvm/CodeGen/TargetFrameLowering.h"
#include "llvm/Support/TypeSize.h"

namespace llvm {

class Function;
class RL78Subtarget;

class RL78FrameLowering : public TargetFrameLowering {
public:
  explicit RL78FrameLowering(const RL78Subtarget &STI);

  void emitPrologue(MachineFunction &MF, MachineBasicBlock &MBB) const override;
  void emitEpilogue(MachineFunction &MF, MachineBasicBlock &MBB) const override;

  /// HL is the frame pointer of functions with variable-sized objects.
  bool hasFP(const MachineFunction &MF) const override;
  bool hasReservedCallFrame(const MachineFunction &MF) const override;
  bool targetHandlesStackFrameRounding() const override { return true; }

  /// True for a function that makes no calls and has no frame pointer.
  bool isLeafProc(const MachineFunction &MF) const;

  StackOffset getFrameIndexReference(const MachineFunction &MF, int FI,
                                     Register &FrameReg) const override;

  MachineBasicBlock::iterator
  eliminateCallFramePseudoInstr(MachineFunction &MF, MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I) const override;

  /// True for a function carrying the "interrupt" or "brk_interrupt"
  /// attribute; \p Value receives the attribute's number.
  static bool getInterruptValue(const Function &F, uint64_t &Value);

  /// True when \p MF runs in a register bank other than bank 0: an interrupt
  /// handler that selects its bank on entry. Bank 0 registers are then not
  /// the registers that the instructions name, so they must not be reached
  /// through their short direct addresses.
  static bool runsInSelectedBank(const MachineFunction &MF);
};

} // namespace llvm

#endif // LLVM_LIB_TARGET_RL78_RL78FRAMELOWERING_H
