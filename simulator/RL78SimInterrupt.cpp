//===-- RL78SimInterrupt.cpp - rl78-sim maskable interrupts ---------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Maskable interrupts of rl78-sim. A request names its vector (the address
// of its entry in the vector table) and its priority level, 0 (highest) to 3
// (lowest). It stays pending until it is acknowledged, which happens between
// two instructions when IE is set and the request's level is at most the
// in-service priority ISP of the PSW; of several such requests the one of the
// lowest level goes first, then the one with the lowest vector address. The
// acknowledgement pushes PSW and the return address as BRK does, clears IE,
// sets ISP to the request's level and continues at the 16-bit address in the
// vector; RETI restores PC and PSW. After EI, DI and the instructions that
// write PSW one more instruction runs before a request is acknowledged.
// HALT and STOP wait for a request: a pending one, or the next one
// scheduled; that ends the wait whether or not it can be acknowledged.
//
//===----------------------------------------------------------------------===//

#include "RL78SimInternal.h"
#include "RL78Simulator.h"
#include <algorithm>

using namespace llvm;
using namespace llvm::rl78sim;

bool llvm::rl78sim::isInterruptVector(uint32_t Vector) {
  return Vector % 2 == 0 && Vector >= FirstInterruptVector &&
         Vector <= LastInterruptVector;
}

void Simulator::scheduleInterrupt(uint64_t AtStep, InterruptRequest R) {
  // Requests of one step are raised in the order they were given.
  auto Pos = std::upper_bound(
      Scheduled.begin() + NextScheduled, Scheduled.end(), AtStep,
      [](uint64_t S, const auto &E) { return S < E.first; });
  Scheduled.insert(Pos, {AtStep, R});
  NextEventStep = Scheduled[NextScheduled].first;
  updateAttention();
}

void Simulator::raiseInterrupt(InterruptRequest R) {
  if (!isInterruptVector(R.Vector)) {
    stop(StopReason::AccessFault,
         "interrupt request for " + hex(R.Vector) + " at pc " + hex(InstPC) +
             ": not an interrupt vector (an even address from 0x00004 to "
             "0x0007c)");
    return;
  }
  // A request of a vector already pending is the same request (it has one
  // request flag).
  for (const InterruptRequest &P : Pending)
    if (P.Vector == R.Vector)
      return;
  Pending.push_back(R);
  CheckInterrupts = true;
  updateAttention();
}

void Simulator::releaseScheduled() {
  while (NextScheduled < Scheduled.size() &&
         Scheduled[NextScheduled].first <= Steps)
    raiseInterrupt(Scheduled[NextScheduled++].second);
  NextEventStep = NextScheduled < Scheduled.size()
                      ? Scheduled[NextScheduled].first
                      : ~uint64_t(0);
  updateAttention();
}

bool Simulator::acknowledgeInterrupt() {
  uint8_t P = psw();
  if (!(P & PSW_IE))
    return false;
  unsigned ISP = (P >> 1) & 3;
  auto Best = Pending.end();
  for (auto It = Pending.begin(); It != Pending.end(); ++It)
    if (It->Level <= ISP &&
        (Best == Pending.end() || It->Level < Best->Level ||
         (It->Level == Best->Level && It->Vector < Best->Vector)))
      Best = It;
  if (Best == Pending.end())
    return false;
  InterruptRequest R = *Best;
  Pending.erase(Best);
  CheckInterrupts = !Pending.empty();
  updateAttention();

  InstPC = PC;
  uint32_t Handler = peek16(R.Vector);
  push8(P);
  pushPC(PC);
  if (Stopped != StopReason::None)
    return true;
  Mem[AddrPSW] = (P & ~(PSW_IE | PSW_ISP1 | PSW_ISP0)) | ((R.Level & 3) << 1);
  Cycles += InterruptCycles;
  if (Trace)
    Diag << format_hex(PC, 7) << ": -- interrupt " << format_hex(R.Vector, 4)
         << " level " << unsigned(R.Level) << " to handler "
         << format_hex(Handler, 7) << " sp=" << format_hex(sp(), 6)
         << " psw=" << format_hex(psw(), 4) << '\n';
  branch(Handler);
  return true;
}

bool Simulator::wakeFromHalt() {
  if (!Pending.empty())
    return true;
  if (NextScheduled == Scheduled.size())
    return false;
  // Time passes until the next scheduled request; the step count does not,
  // as no instructions run.
  uint64_t At = Scheduled[NextScheduled].first;
  while (NextScheduled < Scheduled.size() &&
         Scheduled[NextScheduled].first == At)
    raiseInterrupt(Scheduled[NextScheduled++].second);
  NextEventStep = NextScheduled < Scheduled.size()
                      ? Scheduled[NextScheduled].first
                      : ~uint64_t(0);
  updateAttention();
  return true;
}
