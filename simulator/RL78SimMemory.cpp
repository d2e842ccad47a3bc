//===-- RL78SimMemory.cpp - rl78-sim memory -------------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The simulated memory of rl78-sim: loading the program, reads through the
// flash mirror, writes with the host port and the special function registers,
// and forgetting decoded code in RAM that is overwritten.
//
//===----------------------------------------------------------------------===//

#include "RL78SimInternal.h"
#include "RL78Simulator.h"

using namespace llvm;
using namespace llvm::rl78sim;

bool Simulator::load(uint32_t Addr, const uint8_t *Bytes, uint64_t Size) {
  if (Size == 0)
    return true;
  uint64_t End = uint64_t(Addr) + Size;
  bool InFlash = End <= FlashEnd;
  bool InRAM = Addr >= RAMStart && End <= RegBankStart;
  if (!InFlash && !InRAM)
    return false;
  if (Bytes)
    std::copy(Bytes, Bytes + Size, Mem.begin() + Addr);
  return true;
}

uint8_t Simulator::read8(uint32_t Addr) {
  Addr &= 0xFFFFF;
  if (Addr >= RAMStart)
    return Mem[Addr];
  FlashRead = true;
  if (Addr < FlashEnd)
    return Mem[Addr];
  if (Addr >= MirrorStart) {
    uint32_t Source = Addr - 0xF0000 + ((Mem[AddrPMC] & 1) ? 0x10000 : 0);
    return Mem[Source];
  }
  accessFault(Addr, "read of");
  return 0;
}

uint16_t Simulator::read16(uint32_t Addr) {
  // Word accesses ignore bit 0 of the address.
  Addr &= 0xFFFFE;
  uint8_t Lo = read8(Addr);
  return Lo | (read8(Addr + 1) << 8);
}

void Simulator::writeSFR(uint32_t Addr, uint8_t V) {
  switch (Addr) {
  case PortPutChar:
    Out << char(V);
    return;
  case PortDump:
    dumpCheckPoint(Out, V);
    return;
  case PortExit:
    ExitCode = V;
    stop(StopReason::Exit, "exit");
    return;
  case AddrSP:
    V &= 0xFE; // SP is always even
    break;
  case AddrES:
  case AddrCS:
    V &= 0x0F;
    break;
  default:
    break;
  }
  Mem[Addr] = V;
}

void Simulator::write8(uint32_t Addr, uint8_t V) {
  Addr &= 0xFFFFF;
  if (Stopped != StopReason::None)
    return;
  if (Addr < RAMStart) {
    if (Addr < FlashEnd || Addr >= MirrorStart)
      stop(StopReason::AccessFault, "write to read-only memory at " +
                                        hex(Addr) + " at pc " + hex(InstPC));
    else
      accessFault(Addr, "write to");
    return;
  }
  if (Addr >= SFRStart) {
    writeSFR(Addr, V);
    return;
  }
  if (Covered[Addr]) {
    // Code in RAM is being overwritten: forget what was decoded there.
    for (uint32_t K = 0; K < 5 && K <= Addr; ++K) {
      int32_t &Idx = CacheIndex[Addr - K];
      if (Idx >= 0 && Cache[Idx].Size > K)
        Idx = -1;
    }
  }
  Mem[Addr] = V;
}

void Simulator::write16(uint32_t Addr, uint16_t V) {
  Addr &= 0xFFFFE;
  write8(Addr, V & 0xFF);
  write8(Addr + 1, V >> 8);
}
