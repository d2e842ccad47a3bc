//===- DisassemblerRoundTripTest.cpp - RL78 decoder round-trip check ------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Feeds every 1-, 2- and 3-byte sequence and a million random 4- and 5-byte
// sequences, and every 4- and 5-byte ES form with a 0x31, 0x61 or 0x71
// escape, to the disassembler of each core type. Decoding must never crash
// and must report a size within the input. Every distinct decoded
// instruction is printed, parsed again by the assembly parser and encoded by
// the code emitter; the bytes must be the ones it was decoded from.
//
//===----------------------------------------------------------------------===//

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/MC/MCCodeEmitter.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCFixup.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstPrinter.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCObjectFileInfo.h"
#include "llvm/MC/MCParser/MCAsmParser.h"
#include "llvm/MC/MCParser/MCTargetAsmParser.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCStreamer.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/MCTargetOptions.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Regex.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace llvm;

extern "C" void LLVMInitializeRL78TargetInfo();
extern "C" void LLVMInitializeRL78TargetMC();
extern "C" void LLVMInitializeRL78AsmParser();
extern "C" void LLVMInitializeRL78Disassembler();

namespace {

// Classes of decoded instructions whose text does not assemble back into
// the same bytes. Each class is a disagreement between the decoder, the
// instruction printer, the assembly parser and the code emitter that is
// known and reported; every class must still occur, so that a fixed one is
// noticed and removed from this list.
struct KnownFailure {
  const char *Name;
  // Matched against the printed text (without the leading tab).
  const char *TextPattern;
  // Matched against the failure kind.
  const char *KindPattern;
  // The core type the class is limited to, or null for every core type.
  const char *Core = nullptr;
};

const KnownFailure KnownFailures[] = {
    // 0xfff00..0xfff1f are both sfr and short direct addresses: the parser
    // takes either kind for the other, or rejects the instruction (0xfff1f).
    {"sfr address in the short direct area", "0xfff[01][0-9a-f]([^0-9a-f]|$)",
     "."},
    // A word operand at an odd short direct or sfr address decodes, but the
    // emitter accepts only even word addresses.
    {"odd word address", "^[a-z]+w .*0xff[ef][0-9a-f][13579bdf]([^0-9a-f]|$)",
     "(illegal|invalid) operand"},
    // A zero [HL+byte] or [DE+byte] displacement prints as [hl] or [de] and
    // assembles into the one-byte-shorter form.
    {"zero displacement", "\\[(hl|de)\\]", "encoded differently"},
    // The fourth byte of a 20-bit address is taken whole.
    {"20-bit address above 0xfffff", "!!0x[0-9a-f]{6}$", "illegal operand"},
    // DB/EB/FB F8 decode as movw rp, sp whatever the third byte; the emitter
    // writes FF.
    {"movw rp, sp with a third byte other than ff", "^movw (bc|de|hl), sp$",
     "encoded differently"},
    // The bank selection does not exist on the S1 core; the parser refuses
    // it there.
    {"sel on the S1 core", "^sel rb[0-3]$", "S1 core", "RL78_S1"},
};

// Collects the instructions that the assembly parser emits.
class CaptureStreamer : public MCStreamer {
public:
  std::vector<MCInst> Insts;

  explicit CaptureStreamer(MCContext &Ctx) : MCStreamer(Ctx) {}

  void emitInstruction(const MCInst &Inst, const MCSubtargetInfo &) override {
    Insts.push_back(Inst);
  }
  bool emitSymbolAttribute(MCSymbol *, MCSymbolAttr) override { return true; }
  void emitCommonSymbol(MCSymbol *, uint64_t, Align) override {}
  void emitZerofill(MCSection *, MCSymbol *, uint64_t, Align, SMLoc) override {}
};

struct Pending {
  std::string Bytes;
  std::string Text;
  unsigned Opcode;
};

struct CoreResult {
  uint64_t Sequences = 0;
  uint64_t Decoded = 0;
  uint64_t Failed = 0;
  uint64_t Distinct = 0;
  uint64_t RoundTripped = 0;
  uint64_t KnownCount = 0;
  std::set<unsigned> Opcodes;
  std::vector<std::string> Problems;
  uint64_t ProblemCount = 0;
  // Round-trip failures by decoded opcode and kind: count and first example.
  std::map<std::pair<std::string, std::string>,
           std::pair<uint64_t, std::string>>
      Failures;

  std::vector<uint64_t> KnownCounts =
      std::vector<uint64_t>(std::size(KnownFailures));

  void addFailure(const std::string &Opcode, const std::string &Kind,
                  const std::string &Example) {
    auto &F = Failures[{Opcode, Kind}];
    if (F.first++ == 0)
      F.second = Example;
  }
};

std::string hexBytes(StringRef Bytes) {
  std::string S;
  for (unsigned char B : Bytes) {
    if (!S.empty())
      S += ' ';
    S += hexdigit(B >> 4, /*LowerCase=*/true);
    S += hexdigit(B & 0xF, /*LowerCase=*/true);
  }
  return S;
}

class RL78DisassemblerRoundTrip : public testing::TestWithParam<const char *> {
protected:
  Triple TT{"rl78-unknown-elf"};
  const Target *T = nullptr;
  std::unique_ptr<MCRegisterInfo> MRI;
  std::unique_ptr<MCAsmInfo> MAI;
  std::unique_ptr<MCInstrInfo> MII;
  std::unique_ptr<MCSubtargetInfo> STI;
  std::unique_ptr<MCContext> Ctx;
  std::unique_ptr<MCDisassembler> Disassembler;
  std::unique_ptr<MCInstPrinter> Printer;
  MCTargetOptions Options;
  std::vector<std::pair<Regex, Regex>> KnownPatterns;

  void SetUp() override {
    for (const KnownFailure &F : KnownFailures)
      KnownPatterns.emplace_back(Regex(F.TextPattern), Regex(F.KindPattern));
    LLVMInitializeRL78TargetInfo();
    LLVMInitializeRL78TargetMC();
    LLVMInitializeRL78AsmParser();
    LLVMInitializeRL78Disassembler();
    std::string Error;
    T = TargetRegistry::lookupTarget(TT.str(), Error);
    ASSERT_TRUE(T) << Error;
    MRI.reset(T->createMCRegInfo(TT.str()));
    MAI.reset(T->createMCAsmInfo(*MRI, TT.str(), Options));
    MII.reset(T->createMCInstrInfo());
    STI.reset(T->createMCSubtargetInfo(TT.str(), GetParam(), ""));
    ASSERT_EQ(STI->getCPU(), GetParam());
    Ctx = std::make_unique<MCContext>(TT, MAI.get(), MRI.get(), STI.get());
    Disassembler.reset(T->createMCDisassembler(*STI, *Ctx));
    ASSERT_TRUE(Disassembler);
    Printer.reset(T->createMCInstPrinter(TT, 0, *MAI, *MII, *MRI));
    ASSERT_TRUE(Printer);
  }

  // Parses the texts of a batch, one instruction a line, encodes what the
  // parser makes of each line and compares with the decoded bytes.
  void roundTrip(std::vector<Pending> &Batch, CoreResult &R) {
    if (Batch.empty())
      return;
    std::string Source;
    for (const Pending &P : Batch) {
      Source += P.Text;
      Source += '\n';
    }

    SourceMgr SrcMgr;
    SrcMgr.AddNewSourceBuffer(MemoryBuffer::getMemBufferCopy(Source, "rt.s"),
                              SMLoc());
    std::map<unsigned, std::string> Errors;
    struct DiagContext {
      SourceMgr *SM;
      std::map<unsigned, std::string> *Errors;
    } DC{&SrcMgr, &Errors};
    SrcMgr.setDiagHandler(
        [](const SMDiagnostic &D, void *P) {
          auto *DC = static_cast<DiagContext *>(P);
          if (D.getKind() == SourceMgr::DK_Error)
            DC->Errors->emplace(D.getLineNo(), D.getMessage().str());
        },
        &DC);

    MCContext PCtx(TT, MAI.get(), MRI.get(), STI.get(), &SrcMgr);
    std::unique_ptr<MCObjectFileInfo> MOFI(
        T->createMCObjectFileInfo(PCtx, /*PIC=*/false));
    PCtx.setObjectFileInfo(MOFI.get());
    PCtx.setDiagnosticHandler([&Errors](const SMDiagnostic &D, bool,
                                        const SourceMgr &,
                                        std::vector<const MDNode *> &) {
      if (D.getKind() == SourceMgr::DK_Error)
        Errors.emplace(D.getLineNo(), D.getMessage().str());
    });
    CaptureStreamer Streamer(PCtx);
    std::unique_ptr<MCAsmParser> Parser(
        createMCAsmParser(SrcMgr, PCtx, Streamer, *MAI));
    std::unique_ptr<MCTargetAsmParser> TAP(
        T->createMCAsmParser(*STI, *Parser, *MII, Options));
    ASSERT_TRUE(TAP);
    Parser->setTargetParser(*TAP);
    Parser->Run(/*NoInitialTextSection=*/false);
    // Encoding errors are reported through the context, at the line of the
    // instruction.
    std::unique_ptr<MCCodeEmitter> Emitter(T->createMCCodeEmitter(*MII, PCtx));

    // The instruction of each line, by line number (1-based).
    std::map<unsigned, std::vector<const MCInst *>> ByLine;
    for (const MCInst &Inst : Streamer.Insts)
      ByLine[SrcMgr.FindLineNumber(Inst.getLoc())].push_back(&Inst);

    for (unsigned I = 0, E = Batch.size(); I != E; ++I) {
      const Pending &P = Batch[I];
      unsigned Line = I + 1;
      auto ErrIt = Errors.find(Line);
      auto InstIt = ByLine.find(Line);
      std::string Kind, Detail;
      if (ErrIt != Errors.end()) {
        Kind = "parse error: " + ErrIt->second;
      } else if (InstIt == ByLine.end() || InstIt->second.size() != 1) {
        Kind =
            "parser made " +
            std::to_string(InstIt == ByLine.end() ? 0 : InstIt->second.size()) +
            " instructions";
      } else {
        const MCInst &Parsed = *InstIt->second.front();
        SmallString<16> Code;
        raw_svector_ostream OS(Code);
        SmallVector<MCFixup, 4> Fixups;
        Emitter->encodeInstruction(Parsed, OS, Fixups, *STI);
        ErrIt = Errors.find(Line);
        if (ErrIt != Errors.end()) {
          Kind = "encoding error: " + ErrIt->second;
        } else if (Code.str() == P.Bytes && Fixups.empty()) {
          ++R.RoundTripped;
          continue;
        } else {
          Kind = Fixups.empty() ? "encoded differently" : "encoded with fixups";
          Detail = hexBytes(Code.str());
        }
        Kind += " as " + std::string(MII->getName(Parsed.getOpcode()));
      }
      std::string Example =
          hexBytes(P.Bytes) + " \"" + StringRef(P.Text).trim().str() + "\"";
      if (!Detail.empty())
        Example += " -> " + Detail;
      StringRef Text = StringRef(P.Text).trim();
      bool Known = false;
      for (size_t K = 0; K < std::size(KnownFailures) && !Known; ++K)
        if ((!KnownFailures[K].Core ||
             GetParam() == StringRef(KnownFailures[K].Core)) &&
            KnownPatterns[K].first.match(Text) &&
            KnownPatterns[K].second.match(Kind)) {
          ++R.KnownCounts[K];
          ++R.KnownCount;
          Known = true;
        }
      if (!Known)
        R.addFailure(std::string(MII->getName(P.Opcode)), Kind, Example);
    }
    Batch.clear();
  }

  static void addProblem(CoreResult &R, std::string Message) {
    ++R.ProblemCount;
    if (R.Problems.size() < 200)
      R.Problems.push_back(std::move(Message));
  }
};

TEST_P(RL78DisassemblerRoundTrip, EveryDecodedInstructionRoundTrips) {
  CoreResult R;
  DenseSet<uint64_t> Seen;
  std::vector<Pending> Batch;
  const size_t BatchSize = 2048;

  auto Feed = [&](ArrayRef<uint8_t> Bytes) {
    ++R.Sequences;
    MCInst Inst;
    uint64_t Size = ~0ULL;
    MCDisassembler::DecodeStatus S =
        Disassembler->getInstruction(Inst, Size, Bytes, /*Address=*/0, nulls());
    if (S != MCDisassembler::Success) {
      ++R.Failed;
      if (Size != 0)
        addProblem(R, hexBytes(toStringRef(Bytes)) + ": failed with size " +
                          std::to_string(Size));
      return;
    }
    ++R.Decoded;
    if (Size == 0 || Size > Bytes.size()) {
      addProblem(R, hexBytes(toStringRef(Bytes)) + ": decoded with size " +
                        std::to_string(Size));
      return;
    }
    uint64_t Key = Size << 40;
    for (uint64_t I = 0; I < Size; ++I)
      Key |= uint64_t(Bytes[I]) << (8 * I);
    if (!Seen.insert(Key).second)
      return;
    ++R.Distinct;
    R.Opcodes.insert(Inst.getOpcode());
    std::string Text;
    raw_string_ostream OS(Text);
    Printer->printInst(&Inst, 0, "", *STI, OS);
    OS.flush();
    Batch.push_back(
        {toStringRef(Bytes.take_front(Size)).str(), Text, Inst.getOpcode()});
    if (Batch.size() >= BatchSize)
      roundTrip(Batch, R);
  };

  Feed({});
  uint8_t Buf[5];
  for (unsigned B0 = 0; B0 < 256; ++B0) {
    Buf[0] = B0;
    Feed(ArrayRef<uint8_t>(Buf, 1));
    for (unsigned B1 = 0; B1 < 256; ++B1) {
      Buf[1] = B1;
      Feed(ArrayRef<uint8_t>(Buf, 2));
      for (unsigned B2 = 0; B2 < 256; ++B2) {
        Buf[2] = B2;
        Feed(ArrayRef<uint8_t>(Buf, 3));
      }
    }
  }
  std::mt19937_64 Random(0x524C3738);
  for (unsigned Length = 4; Length <= 5; ++Length)
    for (unsigned N = 0; N < 1000000; ++N) {
      uint64_t V = Random();
      for (unsigned I = 0; I < Length; ++I)
        Buf[I] = uint8_t(V >> (8 * I));
      Feed(ArrayRef<uint8_t>(Buf, Length));
    }
  // The rows of four and five bytes whose first three bytes are fixed are
  // out of reach of random sampling: sweep them.
  for (uint8_t Escape : {0x31, 0x61, 0x71}) {
    Buf[0] = 0x11;
    Buf[1] = Escape;
    for (unsigned B2 = 0; B2 < 256; ++B2) {
      Buf[2] = B2;
      for (unsigned B3 = 0; B3 < 256; ++B3) {
        Buf[3] = B3;
        Feed(ArrayRef<uint8_t>(Buf, 4));
        Buf[4] = uint8_t(Random());
        Feed(ArrayRef<uint8_t>(Buf, 5));
      }
    }
  }
  roundTrip(Batch, R);

  outs() << GetParam() << ": " << R.Sequences << " sequences, " << R.Decoded
         << " decoded, " << R.Failed << " failed; " << R.Distinct
         << " distinct instructions of " << R.Opcodes.size() << " opcodes, "
         << R.RoundTripped << " round-tripped, " << R.KnownCount
         << " known failures\n";
  uint64_t FailureCount = 0;
  for (const auto &F : R.Failures) {
    FailureCount += F.second.first;
    outs() << "  " << F.first.first << ": " << F.second.first << " x "
           << F.first.second << ", e.g. " << F.second.second << "\n";
  }
  EXPECT_EQ(FailureCount, 0u);
  for (size_t K = 0; K < std::size(KnownFailures); ++K) {
    if (KnownFailures[K].Core && GetParam() != StringRef(KnownFailures[K].Core))
      continue;
    outs() << "  known: " << KnownFailures[K].Name << ": " << R.KnownCounts[K]
           << "\n";
    EXPECT_NE(R.KnownCounts[K], 0u)
        << "no longer fails: " << KnownFailures[K].Name;
  }

  for (const std::string &P : R.Problems)
    outs() << "  " << P << "\n";
  if (R.ProblemCount > R.Problems.size())
    outs() << "  ... and " << R.ProblemCount - R.Problems.size() << " more\n";
  EXPECT_EQ(R.ProblemCount, 0u);

  // The S3 core decodes six multiply and divide instructions more.
  EXPECT_EQ(R.Opcodes.size(), StringRef(GetParam()) == "RL78_S3" ? 370u : 364u);
}

INSTANTIATE_TEST_SUITE_P(CoreTypes, RL78DisassemblerRoundTrip,
                         testing::Values("RL78_S1", "RL78_S2", "RL78_S3"));

// The S3-only rows must not leak into the decoders of the other core types,
// whatever decoded before them in the process.
TEST(RL78Disassembler, CoreS3RowsStayWithTheS3Core) {
  LLVMInitializeRL78TargetInfo();
  LLVMInitializeRL78TargetMC();
  LLVMInitializeRL78Disassembler();
  Triple TT("rl78-unknown-elf");
  std::string Error;
  const Target *T = TargetRegistry::lookupTarget(TT.str(), Error);
  ASSERT_TRUE(T) << Error;
  std::unique_ptr<MCRegisterInfo> MRI(T->createMCRegInfo(TT.str()));
  MCTargetOptions Options;
  std::unique_ptr<MCAsmInfo> MAI(T->createMCAsmInfo(*MRI, TT.str(), Options));
  std::unique_ptr<MCInstrInfo> MII(T->createMCInstrInfo());
  const uint8_t Bytes[] = {0xCE, 0xFB, 0x01};

  auto Decode = [&](StringRef CPU, uint64_t &Size) {
    std::unique_ptr<MCSubtargetInfo> STI(
        T->createMCSubtargetInfo(TT.str(), CPU, ""));
    MCContext Ctx(TT, MAI.get(), MRI.get(), STI.get());
    std::unique_ptr<MCDisassembler> Dis(T->createMCDisassembler(*STI, Ctx));
    MCInst Inst;
    Size = ~0ULL;
    EXPECT_EQ(Dis->getInstruction(Inst, Size, Bytes, 0, nulls()),
              MCDisassembler::Success);
    return std::string(MII->getName(Inst.getOpcode()));
  };

  uint64_t Size;
  for (StringRef CPU : {"RL78_S1", "RL78_S3", "", "RL78_S2", "RL78_S1"}) {
    bool S3 = CPU.empty() || CPU == "RL78_S3";
    EXPECT_EQ(Decode(CPU, Size), S3 ? "MULHU" : "MOV_sfr_imm") << CPU;
    EXPECT_EQ(Size, 3u);
  }
}

// Undecodable input fails with size 0 and nothing is read past the input.
TEST(RL78Disassembler, FailuresHaveSizeZero) {
  LLVMInitializeRL78TargetInfo();
  LLVMInitializeRL78TargetMC();
  LLVMInitializeRL78Disassembler();
  Triple TT("rl78-unknown-elf");
  std::string Error;
  const Target *T = TargetRegistry::lookupTarget(TT.str(), Error);
  ASSERT_TRUE(T) << Error;
  std::unique_ptr<MCRegisterInfo> MRI(T->createMCRegInfo(TT.str()));
  MCTargetOptions Options;
  std::unique_ptr<MCAsmInfo> MAI(T->createMCAsmInfo(*MRI, TT.str(), Options));
  std::unique_ptr<MCSubtargetInfo> STI(
      T->createMCSubtargetInfo(TT.str(), "RL78_S3", ""));
  MCContext Ctx(TT, MAI.get(), MRI.get(), STI.get());
  std::unique_ptr<MCDisassembler> Dis(T->createMCDisassembler(*STI, Ctx));

  const std::vector<std::vector<uint8_t>> Undecodable = {
      {},
      {0x21},
      {0xFF},
      {0x61},
      {0x31, 0x06},
      {0x71, 0x90},
      {0x8F, 0x34},
      {0xDB, 0xF8},
      {0xCE, 0xFB},
      {0xEC, 0x56, 0x34},
      {0x11, 0x71, 0x30, 0x34}};
  for (const std::vector<uint8_t> &Bytes : Undecodable) {
    MCInst Inst;
    uint64_t Size = ~0ULL;
    EXPECT_EQ(Dis->getInstruction(Inst, Size, Bytes, 0, nulls()),
              MCDisassembler::Fail)
        << hexBytes(toStringRef(Bytes));
    EXPECT_EQ(Size, 0u) << hexBytes(toStringRef(Bytes));
  }
}

} // end anonymous namespace
