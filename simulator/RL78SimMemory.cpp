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
  bool InFlash = End <= Layout.FlashSize;
  bool InRAM = Addr >= Layout.RAMStart && End <= RegBankStart;
  if (!InFlash && !InRAM)
    return false;
  if (Bytes)
    std::copy(Bytes, Bytes + Size, Mem.begin() + Addr);
  return true;
}

// The flash address that mirror address Addr shows; false where the mirror
// would show flash the layout does not have, or Addr is not in the mirror.
bool Simulator::mirrored(uint32_t Addr, uint32_t &Source) const {
  if (Addr < MirrorStart || Addr >= Layout.RAMStart)
    return false;
  Source = Addr - 0xF0000 + ((Mem[AddrPMC] & 1) ? 0x10000 : 0);
  return Source < Layout.FlashSize;
}

// Reads below RAM: code flash, its mirror, or outside memory.
uint8_t Simulator::readSlow(uint32_t Addr) {
  FlashRead = true;
  if (Addr < Layout.FlashSize)
    return Mem[Addr];
  uint32_t Source;
  if (mirrored(Addr, Source))
    return Mem[Source];
  accessFault(Addr, "read of");
  return 0;
}

void Simulator::misaligned(uint32_t Addr, const char *What) {
  stop(StopReason::Misaligned,
       Twine("word ") + What + " odd address " + hex(Addr) + " at pc " +
           hex(InstPC) + " (the chip would use " + hex(Addr & 0xFFFFE) + ")");
}

uint16_t Simulator::read16(uint32_t Addr) {
  // Word accesses ignore bit 0 of the address.
  if (LLVM_UNLIKELY((Addr & 1) && StrictAlign)) {
    misaligned(Addr & 0xFFFFF, "read of");
    return 0;
  }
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
  case PortInterrupt:
    raiseInterrupt({V, PortInterruptLevel});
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

void Simulator::writeSlow(uint32_t Addr, uint8_t V) {
  if (Stopped != StopReason::None)
    return;
  if (Addr < Layout.RAMStart) {
    uint32_t Source;
    if (Addr < Layout.FlashSize || mirrored(Addr, Source))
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
      const Decoded *&D = CacheIndex[Addr - K];
      if (D && D->Size > K)
        D = nullptr;
    }
  }
  Mem[Addr] = V;
}

void Simulator::write16(uint32_t Addr, uint16_t V) {
  if (LLVM_UNLIKELY((Addr & 1) && StrictAlign)) {
    misaligned(Addr & 0xFFFFF, "write to");
    return;
  }
  Addr &= 0xFFFFE;
  write8(Addr, V & 0xFF);
  write8(Addr + 1, V >> 8);
}
