//===-- RL78SimTrace.cpp - rl78-sim trace and dumps -----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// What rl78-sim prints about the machine: the trace of each instruction with
// the registers it changed, the register dump at exit, the check points the
// program asks for through the host port, and memory dumps.
//
//===----------------------------------------------------------------------===//

#include "RL78SimInternal.h"
#include "RL78Simulator.h"
#include "llvm/MC/MCInstPrinter.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/Support/Format.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Prints the state of the machine as text in several forms. traceInstruction() compares the bytes
// that step() saved in Before with those now in Mem and writes what changed to Diag. The dump
// methods are const and write the current state to the stream they are given. Registers are found
// by position: pair P of a bank is made of bytes 2 * P and 2 * P + 1, so ByteNames and PairNames
// have to keep the order of the bytes in memory.
static const char *const ByteNames[8] = {"x", "a", "c", "b",
                                         "e", "d", "l", "h"};
static const char *const PairNames[4] = {"ax", "bc", "de", "hl"};

void Simulator::traceInstruction(const MCInst &MI, uint32_t Addr,
                                 const uint8_t *Before) {
  std::string Text;
  raw_string_ostream TS(Text);
  // Without an instruction printer the line shows the bare opcode name and no operands.
  if (Printer)
    Printer->printInst(&MI, Addr, "", STI, TS);
  else
    TS << MII.getName(MI.getOpcode());
  TS.flush();
  // One line per instruction: trim the printer's tabs.
  StringRef Trimmed = StringRef(Text).trim();
  std::string Line;
  for (char C : Trimmed)
    Line += C == '\t' ? ' ' : C;

  std::string Changes;
  raw_string_ostream CS(Changes);
  // This is the bank selected after the instruction, so following a SEL the names without a prefix
  // belong to the new bank.
  unsigned Cur = bank();
  const uint8_t *Now = &Mem[RegBankStart];
  // Banks lie at descending addresses: bank 3 first.
  for (unsigned B = 0; B != 4; ++B) {
    // Bank 0 therefore sits at offset 24 of the saved bytes and bank 3 at offset 0.
    unsigned Off = (3 - B) * 8;
    std::string Prefix = B == Cur ? "" : ("rb" + Twine(B) + ".").str();
    for (unsigned P = 0; P != 4; ++P) {
      unsigned Lo = Off + 2 * P, Hi = Lo + 1;
      bool LoCh = Now[Lo] != Before[Lo], HiCh = Now[Hi] != Before[Hi];
      // A pair is printed as a word when both bytes changed, otherwise just the byte that did: BC
      // going from 0x0102 to 0x0103 prints c=0x03.
      if (LoCh && HiCh)
        CS << ' ' << Prefix << PairNames[P] << '='
           << format_hex(Now[Lo] | (Now[Hi] << 8), 6);
      else if (LoCh)
        CS << ' ' << Prefix << ByteNames[2 * P] << '='
           << format_hex(Now[Lo], 4);
      else if (HiCh)
        CS << ' ' << Prefix << ByteNames[2 * P + 1] << '='
           << format_hex(Now[Hi], 4);
    }
  }
  // The second part of the snapshot starts at byte 32 and spans 16 bytes from AddrMACRL; Changed()
  // must be given addresses within that span.
  const uint8_t *SFRBefore = Before + 32;
  const uint8_t *SFRNow = &Mem[AddrMACRL];
  auto Changed = [&](uint32_t A) {
    return SFRNow[A - AddrMACRL] != SFRBefore[A - AddrMACRL];
  };
  if (Changed(AddrMACRL) || Changed(AddrMACRL + 1) || Changed(AddrMACRH) ||
      Changed(AddrMACRH + 1))
    CS << " macr="
       << format_hex(peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16),
                     10);
  if (Changed(AddrSP) || Changed(AddrSP + 1))
    CS << " sp=" << format_hex(sp(), 6);
  if (Changed(AddrPSW)) {
    uint8_t P = psw();
    CS << " psw=" << format_hex(P, 4) << " (z=" << ((P & PSW_Z) ? 1 : 0)
       << " ac=" << ((P & PSW_AC) ? 1 : 0) << " cy=" << ((P & PSW_CY) ? 1 : 0)
       << ")";
  }
  if (Changed(AddrCS))
    CS << " cs=" << format_hex(Mem[AddrCS], 4);
  if (Changed(AddrES))
    CS << " es=" << format_hex(Mem[AddrES], 4);
  if (Changed(AddrPMC))
    CS << " pmc=" << format_hex(Mem[AddrPMC], 4);
  if (Changed(AddrMEM))
    CS << " mem=" << format_hex(Mem[AddrMEM], 4);
  CS.flush();
  Diag << format_hex(Addr, 7) << ": ";
  // The padding to 28 columns lines the changes up, and is left out when there are none to show.
  if (Changes.empty())
    Diag << Line << '\n';
  else
    Diag << left_justify(Line, 28) << Changes << '\n';
}

void Simulator::dumpRegisters(raw_ostream &OS) const {
  OS << "pc=" << format_hex(PC, 7) << " steps=" << Steps << '\n';
  // All four banks are shown, each read at its fixed address whichever one is selected.
  for (unsigned B = 0; B != 4; ++B) {
    uint32_t Base = bankBase(B);
    OS << "rb" << B << ':';
    for (unsigned P = 0; P != 4; ++P)
      OS << ' ' << PairNames[P] << '=' << format_hex(peek16(Base + 2 * P), 6);
    OS << '\n';
  }
  OS << "sp=" << format_hex(sp(), 6) << " psw=" << format_hex(psw(), 4)
     << " cs=" << format_hex(Mem[AddrCS], 4)
     << " es=" << format_hex(Mem[AddrES], 4)
     << " pmc=" << format_hex(Mem[AddrPMC], 4)
     << " mem=" << format_hex(Mem[AddrMEM], 4) << " macr="
     << format_hex(peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16), 10)
     << '\n';
  uint8_t P = psw();
  OS << "flags: z=" << ((P & PSW_Z) ? 1 : 0) << " ac=" << ((P & PSW_AC) ? 1 : 0)
     << " cy=" << ((P & PSW_CY) ? 1 : 0) << " ie=" << ((P & PSW_IE) ? 1 : 0)
     << " rb=" << bank() << '\n';
}

// writeSFR() calls this in the middle of the instruction that stores to the dump port, with the
// stored byte as Tag. The pairs are those of the selected bank, printed without a 0x prefix.
void Simulator::dumpCheckPoint(raw_ostream &OS, unsigned Tag) const {
  OS << "dump " << Tag << ':';
  for (unsigned P = 0; P != 4; ++P)
    OS << ' ' << PairNames[P] << '=' << format_hex_no_prefix(pair(P), 4);
  uint8_t F = psw();
  OS << " z=" << ((F & PSW_Z) ? 1 : 0) << " ac=" << ((F & PSW_AC) ? 1 : 0)
     << " cy=" << ((F & PSW_CY) ? 1 : 0) << " rb=" << bank()
     << " sp=" << format_hex_no_prefix(sp(), 4)
     << " es=" << format_hex_no_prefix(Mem[AddrES], 1)
     << " cs=" << format_hex_no_prefix(Mem[AddrCS], 1)
     << " ie=" << ((F & PSW_IE) ? 1 : 0) << '\n';
}

// Len need not be a multiple of 16: 20 bytes make a full line and one of four, and a length of 0
// prints nothing.
void Simulator::dumpMemory(raw_ostream &OS, uint32_t Addr, uint32_t Len) const {
  for (uint32_t I = 0; I < Len; I += 16) {
    OS << "mem " << format_hex(Addr + I, 7) << ':';
    for (uint32_t J = I; J < Len && J < I + 16; ++J)
      OS << ' ' << format_hex_no_prefix(peek(Addr + J), 2);
    OS << '\n';
  }
}
