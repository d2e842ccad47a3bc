//===-- rl78-sim.cpp - Run RL78 executables on the host -------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// rl78-sim loads an RL78 ELF executable linked by ld.lld and runs it from its
// entry point, or in device mode from the reset vector. The program talks to
// the host through special function registers: a byte written to 0xFFF00 is
// written to standard output, and a byte written to 0xFFF01 ends the run; it
// becomes rl78-sim's exit status. A byte written to 0xFFF02 prints the
// registers and flags, for tests; one written to 0xFFF03 raises the
// interrupt whose vector is at that address.
//
//===----------------------------------------------------------------------===//

#include "RL78Simulator.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCInstPrinter.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/MCTargetOptions.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Object/ELFObjectFile.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/TargetSelect.h"
#include "llvm/Support/WithColor.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace llvm::rl78sim;

// Runs one simulation from command line to exit status. Every option value is checked before the
// target or the executable is touched, so a mistyped range or vector ends the tool before the
// program runs. The MC objects come next, each built from the ones before it, then the Simulator
// that refers to them. The segments of the ELF file must be loaded before the start address is
// chosen, since device mode reads it from simulated memory. After the run, whatever stopped it,
// the requested dumps go to standard error and the stop reason becomes the exit status.
static cl::OptionCategory SimCategory("rl78-sim options");

static cl::opt<std::string> InputFile(cl::Positional, cl::Required,
                                      cl::desc("<executable>"),
                                      cl::cat(SimCategory));

// Kept as text and matched exactly, case included, in main. It selects what the simulator may
// execute, not how bytes are decoded.
static cl::opt<std::string>
    CPU("mcpu", cl::init("RL78_S3"),
        cl::desc("Core type: RL78_S1, RL78_S2 or RL78_S3 (the default); the "
                 "multiply, divide and multiply-accumulate instructions of "
                 "RL78_S3 stop the run on the other cores"),
        cl::cat(SimCategory));

static cl::opt<bool> TraceOpt("trace",
                              cl::desc("Print each instruction executed, with "
                                       "the registers it changed, on standard "
                                       "error"),
                              cl::cat(SimCategory));

static cl::opt<uint64_t>
    MaxSteps("max-steps", cl::init(0),
             cl::desc("Stop after N instructions (0: no limit)"),
             cl::value_desc("N"), cl::cat(SimCategory));

static cl::opt<bool>
    CyclesOpt("cycles",
              cl::desc("Print the instruction and clock counts at exit"),
              cl::cat(SimCategory));

static cl::opt<bool> DumpRegs("dump-regs",
                              cl::desc("Print the registers and flags at exit"),
                              cl::cat(SimCategory));

// Ranges are parsed before the run and printed after it, in the order given.
static cl::list<std::string>
    DumpMem("dump-mem", cl::value_desc("ADDR:LEN"),
            cl::desc("Print LEN bytes of memory from ADDR at exit (numbers "
                     "in C syntax; may be repeated)"),
            cl::cat(SimCategory));

static cl::opt<bool>
    DeviceMode("device",
               cl::desc("Start at the address in the reset vector (0x00000) "
                        "instead of the ELF entry point, as the chip does"),
               cl::cat(SimCategory));

// Held as text that main parses; empty text counts as the option not being given, so the default
// of MemoryLayout stays.
static cl::opt<std::string>
    FlashSize("flash-size", cl::value_desc("BYTES"),
              cl::desc("Code flash size: flash is 0x00000 up to BYTES "
                       "(default 0x40000, at most 0xF0000)"),
              cl::cat(SimCategory));

static cl::opt<std::string>
    RAMStartOpt("ram-start", cl::value_desc("ADDR"),
                cl::desc("First address of RAM, which ends at 0xFFEDF below "
                         "the register banks (default 0xF9F00; even, "
                         "0xF0000-0xFFE20)"),
                cl::cat(SimCategory));

static cl::opt<bool> StrictAlign(
    "strict-align",
    cl::desc("Stop the run (status 126) on a word access at an odd address, "
             "which the chip performs at the even address below"),
    cl::cat(SimCategory));

static cl::list<std::string>
    Interrupts("irq", cl::value_desc("VECTOR@STEP[:LEVEL]"),
               cl::desc("Raise the maskable interrupt whose vector is at "
                        "VECTOR (even, 0x04-0x7C) once STEP instructions "
                        "have run, at priority LEVEL (0 highest to 3, the "
                        "default); may be repeated"),
               cl::cat(SimCategory));

// The status list here repeats ExitUsage and the results of exitStatus by hand, so a change to
// either has to be made here too.
static const char Overview[] =
    "RL78 instruction-set simulator\n\n"
    "  Runs an RL78 ELF executable from its entry point, or with --device\n"
    "  from the address in its reset vector.\n\n"
    "  Host port: a byte written to 0xFFF00 goes to standard output; a byte\n"
    "  written to 0xFFF01 ends the program with that exit status; a byte N\n"
    "  written to 0xFFF02 prints 'dump N:' and the registers and flags; a\n"
    "  byte V written to 0xFFF03 raises the interrupt whose vector is at\n"
    "  address V, at priority level 3.\n\n"
    "  Exit status: the program's, or\n"
    "    120  the executable or the command line could not be used\n"
    "    121  undecodable instruction (or one the core lacks)\n"
    "    122  fetch or data access outside memory, a write to flash, or a\n"
    "         host-port interrupt request for no interrupt vector\n"
    "    123  stack overflow below the stack limit\n"
    "    124  the --max-steps limit was reached\n"
    "    125  HALT or STOP executed with no interrupt request to end it\n"
    "    126  a word access at an odd address (with --strict-align)\n";

// Must differ from the statuses 121 to 126, so that a caller can tell a run that never began from
// one that was stopped.
static constexpr int ExitUsage = 120;

// Callers rely on this not returning: the code after each check uses the value just checked, and
// noreturn tells the compiler that a variable left unset on the failing branch is never read.
[[noreturn]] static void fail(const Twine &Msg) {
  WithColor::error(errs(), "rl78-sim") << Msg << '\n';
  exit(ExitUsage);
}

// Returns false for a malformed number or a range that leaves the 20-bit address space. The test
// of AV against MemSize comes before the subtraction, which would otherwise wrap. For
// 0xFFF00:0x100, MemSize - AV is 0x100 and the range just fits; a length of 0x101 is refused. A
// missing colon leaves L empty, which does not parse; a length of 0 is accepted.
static bool parseDumpRange(StringRef Range, uint32_t &Addr, uint32_t &Len) {
  auto [A, L] = Range.split(':');
  uint64_t AV, LV;
  // getAsInteger returns true on failure. Radix 0 takes the base from the prefix, so 0x10 is 16
  // and 010 is 8.
  if (A.getAsInteger(0, AV) || L.getAsInteger(0, LV) || AV >= MemSize ||
      LV > MemSize - AV)
    return false;
  Addr = AV;
  Len = LV;
  return true;
}

// Turns the inverted result of getAsInteger into true for success. The whole text must be a
// number: trailing characters make it fail.
static bool parseNumber(StringRef S, uint64_t &V) {
  return !S.empty() && !S.getAsInteger(0, V);
}

// VECTOR@STEP[:LEVEL]
static bool parseInterrupt(StringRef Text, uint64_t &Step,
                           InterruptRequest &R) {
  // For 0x08@100:1, V is 0x08 and Rest is 100:1, which splits into S = 100 and L = 1. Without a
  // colon L is empty and Level keeps its 3; the test for a colon in Rest is what makes a trailing
  // one, as in 0x08@100:, an error instead of the default level.
  auto [V, Rest] = Text.split('@');
  auto [S, L] = Rest.split(':');
  uint64_t Vector, Level = 3;
  if (!parseNumber(V, Vector) || !parseNumber(S, Step) ||
      (Rest.contains(':') && !parseNumber(L, Level)) || Level > 3 ||
      !isInterruptVector(Vector))
    return false;
  R.Vector = Vector;
  R.Level = Level;
  return true;
}

int main(int argc, char **argv) {
  InitLLVM X(argc, argv);
  // Has to precede the parsing, which prints the help text; the LLVM libraries register options of
  // their own that would otherwise be listed there.
  cl::HideUnrelatedOptions(SimCategory);
  cl::ParseCommandLineOptions(argc, argv, Overview);

  // Left unset here because each branch below either assigns it or ends in fail.
  Core TheCore;
  if (CPU == "RL78_S1")
    TheCore = Core::S1;
  else if (CPU == "RL78_S2")
    TheCore = Core::S2;
  else if (CPU == "RL78_S3")
    TheCore = Core::S3;
  else
    fail("unknown core '" + CPU + "' (use RL78_S1, RL78_S2 or RL78_S3)");

  std::vector<std::pair<uint32_t, uint32_t>> Dumps;
  for (const std::string &Range : DumpMem) {
    uint32_t Addr, Len;
    if (!parseDumpRange(Range, Addr, Len))
      fail("bad --dump-mem range '" + Range + "' (expected ADDR:LEN)");
    Dumps.push_back({Addr, Len});
  }

  MemoryLayout Layout;
  // The upper bound equals MinRAMStart, so no accepted pair of sizes makes flash and RAM overlap.
  // It also ensures that the value fits the 32-bit field.
  if (!FlashSize.empty()) {
    uint64_t V;
    if (!parseNumber(FlashSize, V) || V == 0 || V > MaxFlashSize)
      fail("bad --flash-size '" + FlashSize +
           "' (expected a size from 1 to 0xF0000 bytes)");
    Layout.FlashSize = V;
  }
  if (!RAMStartOpt.empty()) {
    uint64_t V;
    if (!parseNumber(RAMStartOpt, V) || V % 2 || V < MinRAMStart ||
        V > MaxRAMStart)
      fail("bad --ram-start '" + RAMStartOpt +
           "' (expected an even address from 0xF0000 to 0xFFE20)");
    Layout.RAMStart = V;
  }
  // Collected here because the simulator that takes them is built only after the executable has
  // been read.
  std::vector<std::pair<uint64_t, InterruptRequest>> Requests;
  for (const std::string &Text : Interrupts) {
    uint64_t Step;
    InterruptRequest R;
    if (!parseInterrupt(Text, Step, R))
      fail("bad --irq '" + Text +
           "' (expected VECTOR@STEP[:LEVEL], VECTOR even from 0x04 to "
           "0x7C, LEVEL 0 to 3)");
    Requests.push_back({Step, R});
  }

  // These calls fill the target registry, so they must come before lookupTarget and the create
  // functions of the target.
  InitializeAllTargetInfos();
  InitializeAllTargetMCs();
  InitializeAllDisassemblers();

  const std::string TripleName = "rl78-unknown-elf";
  std::string Err;
  const Target *T = TargetRegistry::lookupTarget(TripleName, Err);
  if (!T)
    fail(Err);
  Triple TT(TripleName);
  // The assembler info needs the register info by reference, hence the test of MRI before it is
  // dereferenced. The null results are reported together further down.
  std::unique_ptr<MCRegisterInfo> MRI(T->createMCRegInfo(TripleName));
  MCTargetOptions MCOptions;
  std::unique_ptr<MCAsmInfo> MAI(
      MRI ? T->createMCAsmInfo(*MRI, TripleName, MCOptions) : nullptr);
  // Decode with the full instruction set so that the bytes always mean what
  // llvm-objdump shows; instructions the chosen core lacks stop the run.
  std::unique_ptr<MCSubtargetInfo> STI(
      T->createMCSubtargetInfo(TripleName, "RL78_S3", ""));
  std::unique_ptr<MCInstrInfo> MII(T->createMCInstrInfo());
  if (!MRI || !MAI || !STI || !MII)
    fail("the RL78 target description is incomplete in this build");
  // The context and the disassembler keep using the objects passed to them. Locals are destroyed
  // in reverse order, so the declarations must stay in this order.
  MCContext Ctx(TT, MAI.get(), MRI.get(), STI.get());
  std::unique_ptr<MCDisassembler> Dis(T->createMCDisassembler(*STI, Ctx));
  if (!Dis)
    fail("this build has no RL78 disassembler");
  std::unique_ptr<MCInstPrinter> Printer(
      T->createMCInstPrinter(TT, 0, *MAI, *MII, *MRI));

  // BinOrErr owns the file's buffer; Obj, ELF and Data below only refer into it, so it has to
  // outlive them.
  Expected<object::OwningBinary<object::Binary>> BinOrErr =
      object::createBinary(InputFile);
  if (!BinOrErr)
    fail(InputFile + ": " + toString(BinOrErr.takeError()));
  // The cast yields null for other object formats and archives, and also for 64-bit or big-endian
  // ELF.
  auto *Obj = dyn_cast<object::ELF32LEObjectFile>(BinOrErr->getBinary());
  if (!Obj)
    fail(InputFile + ": not a 32-bit little-endian ELF file");
  const object::ELF32LEFile &ELF = Obj->getELFFile();
  const auto &Header = ELF.getHeader();
  if (Header.e_machine != ELF::EM_RL78)
    fail(InputFile + ": not an RL78 ELF file");
  if (Header.e_type != ELF::ET_EXEC)
    fail(InputFile + ": not an executable (link it with ld.lld first)");

  Simulator Sim(*Dis, *MII, *STI, Printer.get(), TheCore, outs(), errs(),
                Layout);

  auto PHdrs = ELF.program_headers();
  if (!PHdrs)
    fail(InputFile + ": " + toString(PHdrs.takeError()));
  StringRef Data = Obj->getData();
  bool HasResetVector = false;
  for (const auto &P : *PHdrs) {
    if (P.p_type != ELF::PT_LOAD)
      continue;
    // The order of the tests keeps the unsigned subtractions from wrapping: p_offset is checked
    // before it is taken from the file size, and p_filesz <= p_memsz is what the length of the
    // second load below depends on.
    if (P.p_filesz > P.p_memsz || P.p_offset > Data.size() ||
        P.p_filesz > Data.size() - P.p_offset)
      fail(InputFile + ": a loadable segment lies outside the file");
    // A segment is loaded in two parts. With p_paddr 0x8000, p_filesz 0x20 and p_memsz 0x30, 0x20
    // bytes go to 0x8000, and the remaining 0x10 at 0x8020 are passed with no bytes. Both parts
    // have to fit.
    const uint8_t *Bytes =
        reinterpret_cast<const uint8_t *>(Data.data()) + P.p_offset;
    // Load at the physical address: initialised data is copied from there
    // to RAM by the start-up code.
    if (!Sim.load(P.p_paddr, Bytes, P.p_filesz) ||
        !Sim.load(P.p_paddr + P.p_filesz, nullptr, P.p_memsz - P.p_filesz))
      fail(InputFile + ": segment at 0x" + utohexstr(P.p_paddr, true) +
           " does not fit in flash (0x00000-0x" +
           utohexstr(Layout.FlashSize - 1) + ") or RAM (0x" +
           utohexstr(Layout.RAMStart) + "-0xFFEDF)");
    // Counts only bytes that come from the file, and both bytes of the vector must lie in one
    // segment: at address 0, a p_filesz of 2 is enough and 1 is not.
    if (P.p_paddr <= ResetVector && P.p_paddr + P.p_filesz >= ResetVector + 2)
      HasResetVector = true;
  }

  // A symbol whose name or address cannot be read is passed over, not fatal, but its error must
  // still be consumed, since LLVM's checked errors may abort when dropped. Without a __stack_limit
  // symbol the simulator keeps its own initial limit.
  for (const object::ELFSymbolRef &Sym : Obj->symbols()) {
    Expected<StringRef> Name = Sym.getName();
    if (!Name) {
      consumeError(Name.takeError());
      continue;
    }
    if (*Name != "__stack_limit")
      continue;
    Expected<uint64_t> Addr = Sym.getAddress();
    if (!Addr)
      consumeError(Addr.takeError());
    else
      Sim.setStackLimit(*Addr);
  }

  if (DeviceMode) {
    if (!HasResetVector)
      fail(InputFile + ": --device: nothing is loaded at the reset vector "
                       "(0x00000-0x00001)");
    // The vector is a 16-bit little-endian word, so bytes 0x34 0x12 start the program at 0x1234,
    // and a start address from here lies below 0x10000. The ELF entry point has no such
    // restriction.
    Sim.setPC(Sim.loadedWord(ResetVector));
  } else {
    Sim.setPC(Header.e_entry);
  }
  Sim.setTrace(TraceOpt);
  Sim.setStrictAlign(StrictAlign);
  for (const auto &[Step, R] : Requests)
    Sim.scheduleInterrupt(Step, R);
  StopReason R = Sim.run(MaxSteps);

  // An exit through the host port is the normal end, even with a nonzero status, and prints no
  // message.
  if (R != StopReason::Exit)
    WithColor::error(errs(), "rl78-sim") << Sim.stopMessage() << '\n';
  if (DumpRegs)
    Sim.dumpRegisters(errs());
  for (const auto &[Addr, Len] : Dumps)
    Sim.dumpMemory(errs(), Addr, Len);
  if (CyclesOpt)
    errs() << "instructions: " << Sim.steps() << "\ncycles: " << Sim.cycles()
           << '\n';
  return exitStatus(R, Sim.programStatus());
}
