//===-- RL78AsmParser.cpp - Parse RL78 assembly to MCInst instructions ----===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The RL78 assembly parser reads the syntax that RL78InstPrinter writes. Each
// operand becomes an RL78Operand of one kind, decided from its syntax alone
// (and, for a few kinds, from the mnemonic); the generated matcher then picks
// the instruction. Where several instructions share the operand classes the
// first one wins and the code emitter chooses the concrete encoding from the
// operands.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCExpr.h"
#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCParser/MCAsmLexer.h"
#include "llvm/MC/MCParser/MCParsedAsmOperand.h"
#include "llvm/MC/MCParser/MCTargetAsmParser.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCStreamer.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/MCSymbol.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/Casting.h"
#include "llvm/Support/StringSaver.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Support/xxhash.h"

#include <memory>
#include <optional>
#include <string>

using namespace llvm;

// Turns one assembly statement at a time into an MCInst and hands it to the streamer.
// ParseInstruction stores the lower-case mnemonic, splits off a condition suffix and calls
// parseOperand until the statement ends; parseOperand leaves bracketed, ES-relative and bit
// operands to helpers that append to the same operand list. MatchAndEmitInstruction then runs the
// generated matcher, which tests the operands through their predicates and has them add their
// registers and expressions to the instruction. The mnemonic is shared state that register lookup
// and operand parsing read, so it has to be set before the first operand. The operand parsing
// functions return true once an error has been reported.
#define DEBUG_TYPE "rl78-asm-parser"

namespace {

/// One parsed RL78 operand.
class RL78Operand final : public MCParsedAsmOperand {
public:
  // The kind decides which fields carry meaning: Token uses Tok, Register uses Regs[0], the plain
  // address, count and immediate kinds use Expr, and the memory kinds use Regs with an optional
  // Expr. A new kind needs a predicate and a render method below before the matcher can accept it.
  enum KindTy {
    Token,
    Register,
    Immediate,
    ConditionCode,
    BitNumber,
    ShiftCount,
    ShiftCountW,
    RegisterBank,
    Abs16,
    Address,
    CalltAddress,
    Abs20,
    MemRegReg,
    MemRegExpr,
    StackDisp,
    RegDisp,
    WordIndexed,
    RegIndexed,
    EsRegIndexed,
    HLBitBase,
    EsRegDisp,
    EsWordIndexed,
    EsHLBitBase,
    Rel8,
    Rel16,
    BranchAbs16,
    SfrAddress,
    SfrpAddress,
    EsAbs16
  };

private:
  KindTy Kind;
  SMLoc StartLoc, EndLoc;
  // Holds its own copy of the text, because the string given to createToken may be a view of the
  // parser's Mnemonic, which the next statement overwrites.
  std::string Tok;
  // Registers in the order the memory reference names them: ES first for the
  // ES-relative kinds, then the base register, then the index register.
  unsigned Regs[3] = {0, 0, 0};
  // Not owned: expressions are allocated in the MCContext and outlive the operand. Null means that
  // no displacement was written, which addExpr turns into 0, so [hl] and [hl+0] give the same
  // instruction operands.
  const MCExpr *Expr = nullptr;

  // Accepts the general register pairs only. SP is not among them, which is why parseIndirect has
  // to give SP-based references the StackDisp kind: as RegDisp they would fail isRegDisp.
  static bool isPair(unsigned Reg) {
    switch (Reg) {
    case RL78::RP0:
    case RL78::RP2:
    case RL78::RP4:
    case RL78::RP6:
    case RL78::RP8:
    case RL78::RP10:
    case RL78::RP12:
    case RL78::RP14:
    case RL78::RP16:
    case RL78::RP18:
    case RL78::RP20:
    case RL78::RP22:
    case RL78::RP24:
    case RL78::RP26:
    case RL78::RP28:
    case RL78::RP30:
      return true;
    default:
      return false;
    }
  }

  // Accepts R0 to R31, the registers that may serve as the index in [reg+reg]. A pair or a special
  // register written there still parses, and is turned down here during matching.
  static bool isByteReg(unsigned Reg) {
    switch (Reg) {
    case RL78::R0:
    case RL78::R1:
    case RL78::R2:
    case RL78::R3:
    case RL78::R4:
    case RL78::R5:
    case RL78::R6:
    case RL78::R7:
    case RL78::R8:
    case RL78::R9:
    case RL78::R10:
    case RL78::R11:
    case RL78::R12:
    case RL78::R13:
    case RL78::R14:
    case RL78::R15:
    case RL78::R16:
    case RL78::R17:
    case RL78::R18:
    case RL78::R19:
    case RL78::R20:
    case RL78::R21:
    case RL78::R22:
    case RL78::R23:
    case RL78::R24:
    case RL78::R25:
    case RL78::R26:
    case RL78::R27:
    case RL78::R28:
    case RL78::R29:
    case RL78::R30:
    case RL78::R31:
      return true;
    default:
      return false;
    }
  }

  // R2 is C and R3 is B, as lookupFixedRegister maps them.
  static bool isBOrC(unsigned Reg) {
    return Reg == RL78::R2 || Reg == RL78::R3;
  }

  // True only when the expression can be evaluated now and lies within Lo and Hi, both inclusive.
  // A symbol whose value is not yet known gives false, so it cannot stand where a range-checked
  // count is required.
  bool isConstantIn(int64_t Lo, int64_t Hi) const {
    int64_t Value;
    if (!Expr || !Expr->evaluateAsAbsolute(Value))
      return false;
    return Value >= Lo && Value <= Hi;
  }

  // Bit numbers, shift counts and "#" immediates share the small-integer operand classes, so any
  // of these kinds may go on to the range checks of isImm3 and isImm4.
  bool isCount() const {
    return Kind == BitNumber || Kind == Immediate || Kind == ShiftCount ||
           Kind == ShiftCountW;
  }

public:
  RL78Operand(KindTy K, SMLoc S, SMLoc E) : Kind(K), StartLoc(S), EndLoc(E) {}

  // Every statement makes and frees a few operands: their memory is kept for
  // the next ones (a few per thread) instead of going back to the heap.
  static void *operator new(size_t Size) {
    FreeList &FL = getFreeList();
    if (Size == sizeof(RL78Operand) && FL.N != 0)
      return FL.Slots[--FL.N];
    return ::operator new(Size);
  }
  static void operator delete(void *P, size_t Size) {
    FreeList &FL = getFreeList();
    if (Size == sizeof(RL78Operand) && FL.N != FreeList::Capacity) {
      FL.Slots[FL.N++] = P;
      return;
    }
    ::operator delete(P);
  }

private:
  struct FreeList {
    static constexpr unsigned Capacity = 16;
    void *Slots[Capacity];
    unsigned N = 0;
    ~FreeList() {
      while (N != 0)
        ::operator delete(Slots[--N]);
    }
  };
  static FreeList &getFreeList() {
    static thread_local FreeList FL;
    return FL;
  }

public:
  static std::unique_ptr<RL78Operand> createToken(StringRef Str, SMLoc S,
                                                  SMLoc E) {
    auto Op = std::make_unique<RL78Operand>(Token, S, E);
    Op->Tok = Str.str();
    return Op;
  }

  static std::unique_ptr<RL78Operand> createReg(unsigned Reg, SMLoc S,
                                                SMLoc E) {
    auto Op = std::make_unique<RL78Operand>(Register, S, E);
    Op->Regs[0] = Reg;
    return Op;
  }

  static std::unique_ptr<RL78Operand> createExpr(KindTy K, const MCExpr *Val,
                                                 SMLoc S, SMLoc E) {
    auto Op = std::make_unique<RL78Operand>(K, S, E);
    Op->Expr = Val;
    return Op;
  }

  /// A memory reference: up to three registers and a displacement.
  static std::unique_ptr<RL78Operand> createMem(KindTy K,
                                                ArrayRef<unsigned> Regs,
                                                const MCExpr *Disp, SMLoc S,
                                                SMLoc E) {
    // Copies at most three registers, and slots not given stay 0. The predicates and addRegs rely
    // on the position: for the ES-relative kinds the base is in Regs[1], for the others in
    // Regs[0].
    auto Op = std::make_unique<RL78Operand>(K, S, E);
    for (unsigned I = 0, N = std::min<size_t>(Regs.size(), 3); I != N; ++I)
      Op->Regs[I] = Regs[I];
    Op->Expr = Disp;
    return Op;
  }

  KindTy getKind() const { return Kind; }
  const MCExpr *getExpr() const { return Expr; }

  /// Appends to Key everything the matcher reads of this operand: its kind,
  /// registers, token and constant. False when the operand holds an
  /// expression that is not a constant (its value may change, and it becomes
  /// an expression operand of the instruction).
  bool appendMatchKey(SmallVectorImpl<char> &Key) const {
    // A header of fixed size (kind, token length, whether a constant
    // follows, the registers), then the constant and the token's characters.
    char Rec[18] = {};
    Rec[0] = char(Kind);
    if (Kind == Token) {
      if (Tok.size() > 255)
        return false;
      Rec[1] = char(Tok.size());
    }
    for (unsigned I = 0; I != 3; ++I) {
      Rec[4 + 2 * I] = char(Regs[I]);
      Rec[5 + 2 * I] = char(Regs[I] >> 8);
    }
    unsigned Size = 10;
    if (Expr) {
      const auto *CE = dyn_cast<MCConstantExpr>(Expr);
      if (!CE)
        return false;
      Rec[2] = 1;
      uint64_t V = CE->getValue();
      for (unsigned I = 0; I != 8; ++I)
        Rec[10 + I] = char(V >> (8 * I));
      Size = 18;
    }
    Key.append(Rec, Rec + Size);
    if (Kind == Token)
      Key.append(Tok.begin(), Tok.end());
    return true;
  }

  bool isToken() const override { return Kind == Token; }
  bool isReg() const override { return Kind == Register; }
  bool isImm() const override { return Kind == Immediate; }
  bool isMem() const override {
    return Kind == MemRegReg || Kind == MemRegExpr;
  }

  // The result is a view into this operand and must not outlive it.
  StringRef getToken() const {
    assert(Kind == Token && "not a token");
    return Tok;
  }

  unsigned getReg() const override {
    assert(Kind == Register && "not a register");
    return Regs[0];
  }

  SMLoc getStartLoc() const override { return StartLoc; }
  SMLoc getEndLoc() const override { return EndLoc; }

  // Predicates of the matcher's operand classes.
  bool isAbs16() const { return Kind == Abs16 || Kind == BranchAbs16; }
  bool isAbs20() const { return Kind == Abs20; }
  bool isCalltAddress() const { return Kind == CalltAddress; }
  bool isAddress() const { return Kind == Address; }
  // The parser picks SfrpAddress for an even address after movw and SfrAddress after other
  // mnemonics. Both satisfy this one class, as the mnemonic already separates the byte and word
  // instructions.
  bool isSfrAddress() const {
    return Kind == SfrAddress || Kind == SfrpAddress;
  }
  bool isRel8() const { return Kind == Rel8; }
  bool isRel16() const { return Kind == Rel16; }
  // Bit numbers get their range check here and not while parsing: psw.9 is read as bit 9 without
  // complaint, then fails this test, so the user sees an invalid operand error from matching.
  bool isImm3() const { return isCount() && isConstantIn(0, 7); }
  // A shift count: 1..7 for the byte shifts, 1..15 for the word shifts.
  bool isImm4() const {
    // The upper bound depends on the kind. A ShiftCount of 7 passes and 8 fails, while a
    // ShiftCountW, Immediate or BitNumber passes up to 15. A count of 0 fails for each of them.
    return isCount() && isConstantIn(1, Kind == ShiftCount ? 7 : 15);
  }
  bool isConditionCode() const { return Kind == ConditionCode; }
  bool isRegisterBank() const { return Kind == RegisterBank; }
  // The parser takes any register in front of ".n", as in [de].3. Only RP6, which is HL, passes
  // here, so the other bases are rejected at matching time.
  bool isHLBitBase() const { return Kind == HLBitBase && Regs[0] == RL78::RP6; }
  // The base is tested in Regs[1] because Regs[0] holds ES in this kind.
  bool isEsHLBitBase() const {
    return Kind == EsHLBitBase && Regs[1] == RL78::RP6;
  }
  bool isEsAbs16() const { return Kind == EsAbs16; }
  // The base may be any general pair at this point; further limits on the pair are left to the
  // matcher's choice of instruction.
  bool isRegDisp() const { return Kind == RegDisp && isPair(Regs[0]); }
  bool isWordIndexed() const { return Kind == WordIndexed && isBOrC(Regs[0]); }
  bool isStackDisp() const { return Kind == StackDisp; }
  bool isRegIndexed() const {
    return Kind == RegIndexed && isPair(Regs[0]) && isByteReg(Regs[1]);
  }
  bool isEsRegDisp() const { return Kind == EsRegDisp && isPair(Regs[1]); }
  bool isEsWordIndexed() const {
    return Kind == EsWordIndexed && isBOrC(Regs[1]);
  }
  bool isEsRegIndexed() const {
    return Kind == EsRegIndexed && isPair(Regs[1]) && isByteReg(Regs[2]);
  }

  /// Adds an immediate or expression operand: 0 when there is none, the value
  /// when it is a constant, else the expression itself.
  static void addExpr(MCInst &Inst, const MCExpr *E) {
    if (!E)
      Inst.addOperand(MCOperand::createImm(0));
    else if (const auto *CE = dyn_cast<MCConstantExpr>(E))
      Inst.addOperand(MCOperand::createImm(CE->getValue()));
    else
      Inst.addOperand(MCOperand::createExpr(E));
  }

  // Adds the first N registers in their stored order, which therefore has to agree with the order
  // of the instruction's register operands: ES, then base, then index.
  void addRegs(MCInst &Inst, unsigned N) const {
    for (unsigned I = 0; I != N; ++I)
      Inst.addOperand(MCOperand::createReg(Regs[I]));
  }

  // Render methods of the matcher's operand classes.
  void addRegOperands(MCInst &Inst, unsigned N) const {
    assert(N == 1 && "invalid number of operands");
    Inst.addOperand(MCOperand::createReg(getReg()));
  }
  // N is the number of MCInst operands the operand class stands for. Classes made of one
  // expression forward to this method, so constants and symbols are treated alike for immediates,
  // addresses, counts and condition codes.
  void addExprOperands(MCInst &Inst, unsigned N) const {
    assert(N == 1 && "invalid number of operands");
    addExpr(Inst, Expr);
  }
  void addImmOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addAbs16Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addAbs20Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addCalltAddressOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addAddressOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addSfrAddressOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addRel8Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addRel16Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addImm3Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addImm4Operands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addConditionCodeOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  void addRegisterBankOperands(MCInst &Inst, unsigned N) const {
    addExprOperands(Inst, N);
  }
  // Adds the base register alone. The bit number is a separate operand that the parser pushes
  // after this one.
  void addHLBitBaseOperands(MCInst &Inst, unsigned N) const {
    assert(N == 1 && "invalid number of operands");
    addRegs(Inst, 1);
  }
  void addEsHLBitBaseOperands(MCInst &Inst, unsigned N) const {
    assert(N == 2 && "invalid number of operands");
    addRegs(Inst, 2);
  }
  // Adds Regs[0] and then the displacement. The forwarding methods below share this layout; for
  // EsAbs16 the register in Regs[0] is ES and the expression is the address.
  void addRegDispOperands(MCInst &Inst, unsigned N) const {
    assert(N == 2 && "invalid number of operands");
    addRegs(Inst, 1);
    addExpr(Inst, Expr);
  }
  void addEsAbs16Operands(MCInst &Inst, unsigned N) const {
    addRegDispOperands(Inst, N);
  }
  void addWordIndexedOperands(MCInst &Inst, unsigned N) const {
    addRegDispOperands(Inst, N);
  }
  void addStackDispOperands(MCInst &Inst, unsigned N) const {
    addRegDispOperands(Inst, N);
  }
  // Both operands are registers, and the null expression of this kind is not added. Adding it
  // would give the instruction one operand too many.
  void addRegIndexedOperands(MCInst &Inst, unsigned N) const {
    assert(N == 2 && "invalid number of operands");
    addRegs(Inst, 2);
  }
  // Adds ES, the base and the displacement, in that order. For es:[hl] the displacement is null
  // and becomes an immediate 0.
  void addEsRegDispOperands(MCInst &Inst, unsigned N) const {
    assert(N == 3 && "invalid number of operands");
    addRegs(Inst, 2);
    addExpr(Inst, Expr);
  }
  void addEsWordIndexedOperands(MCInst &Inst, unsigned N) const {
    addEsRegDispOperands(Inst, N);
  }
  void addEsRegIndexedOperands(MCInst &Inst, unsigned N) const {
    assert(N == 3 && "invalid number of operands");
    addRegs(Inst, 3);
  }

  // Debugging aid. The kinds that have no case of their own print nothing.
  void print(raw_ostream &OS) const override {
    switch (Kind) {
    case Token:
      OS << "Token: " << Tok << "\n";
      break;
    case Register:
      OS << "Reg: #" << Regs[0] << "\n";
      break;
    case Immediate:
      OS << "Imm: ";
      if (Expr)
        Expr->print(OS, nullptr);
      OS << "\n";
      break;
    case MemRegReg:
    case MemRegExpr:
      OS << "Mem: " << Regs[0] << "+";
      if (Kind == MemRegReg)
        OS << Regs[1];
      else if (Expr)
        Expr->print(OS, nullptr);
      OS << "\n";
      break;
    default:
      break;
    }
  }
};

class RL78AsmParser : public MCTargetAsmParser {
  MCAsmParser &Parser;
  // The parser's lexer, the same for its whole life.
  MCAsmLexer &Lexer;
  // The statement's mnemonic in lower case; some operands read differently
  // after particular mnemonics.
  std::string Mnemonic;
  // Instructions matched before, by the operands they were matched from
  // (appendMatchKey): statements whose operands are registers, tokens and
  // constants give the same instruction whenever they recur, so the matcher
  // runs once for each distinct one. Bounded by clearing it when it is full.
  struct MatchKeyInfo : DenseMapInfo<StringRef> {
    static unsigned getHashValue(StringRef Key) { return xxHash64(Key); }
  };
  DenseMap<StringRef, MCInst, MatchKeyInfo> MatchedInsts;
  BumpPtrAllocator MatchKeys;
  static constexpr unsigned MaxMatchedInsts = 8192;

#define GET_ASSEMBLER_HEADER
#include "RL78GenAsmMatcher.inc"

  MCAsmLexer &getLexer() const { return Lexer; }

  // An empty CPU name counts as RL78_S3, the same default that RL78Subtarget applies. A name that
  // is none of the known cores compares unequal to S1 and S2, so the core restrictions in this
  // parser do not apply to it.
  bool isCPU(StringRef Name) const {
    StringRef CPU = getSTI().getCPU();
    if (CPU.empty())
      CPU = "RL78_S3";
    return CPU == Name;
  }

  // Returns 0 both when the name is no register and when an error was reported, and only Failed
  // tells the two apart. Callers have to check it before reading the text as something else, or a
  // second error would follow the first.
  unsigned matchRegisterNameByName(StringRef Name, SMLoc Loc, bool &Failed,
                                   unsigned Depth = 0);
  unsigned matchRegisterToken(const AsmToken &Tok, bool &Failed);
  bool parseRegisterInBrackets(unsigned &Reg, SMLoc &Loc);
  bool parseOperand(OperandVector &Operands);
  bool parseEsOperand(OperandVector &Operands, SMLoc Start);
  bool parseIndirect(OperandVector &Operands, SMLoc Start);
  bool parseNamedBit(OperandVector &Operands, RL78Operand::KindTy BaseKind,
                     ArrayRef<unsigned> Regs, SMLoc Start);
  bool parseAddressWithBit(OperandVector &Operands, SMLoc Start);
  bool parseBitNumber(StringRef Digits, SMLoc Loc, SMLoc End,
                      OperandVector &Operands);
  bool readBitBase(StringRef Name, SMLoc Loc, const MCExpr *&Res);
  bool parseOperandExpression(const MCExpr *&Res, SMLoc &End);
  std::optional<RL78Operand::KindTy> getShiftCountKind() const;
  void eatToken();
  void fillUnnamedRegisters(MCInst &Inst);

public:
  // Numbering starts at FIRST_TARGET_MATCH_RESULT_TY so that the generated diagnostic codes cannot
  // collide with the generic match results. MatchAndEmitInstruction handles these codes in its
  // default case.
  enum RL78MatchResultTy {
    Match_Dummy = FIRST_TARGET_MATCH_RESULT_TY,
#define GET_OPERAND_DIAGNOSTIC_TYPES
#include "RL78GenAsmMatcher.inc"
  };

  RL78AsmParser(const MCSubtargetInfo &STI, MCAsmParser &Parser,
                const MCInstrInfo &MII, const MCTargetOptions &Options)
      : MCTargetAsmParser(Options, STI, MII), Parser(Parser),
        Lexer(Parser.getLexer()) {
    setAvailableFeatures(ComputeAvailableFeatures(STI.getFeatureBits()));
    // RL78 sources written for other assemblers give 2-byte data as .word.
    Parser.addAliasForDirective(".word", ".2byte");
  }

  bool parseRegister(MCRegister &Reg, SMLoc &StartLoc, SMLoc &EndLoc) override;
  OperandMatchResultTy tryParseRegister(MCRegister &Reg, SMLoc &StartLoc,
                                        SMLoc &EndLoc) override;
  bool ParseInstruction(ParseInstructionInfo &Info, StringRef Name,
                        SMLoc NameLoc, OperandVector &Operands) override;
  bool ParseDirective(AsmToken DirectiveID) override;
  bool MatchAndEmitInstruction(SMLoc IDLoc, unsigned &Opcode,
                               OperandVector &Operands, MCStreamer &Out,
                               uint64_t &ErrorInfo,
                               bool MatchingInlineAsm) override;
  unsigned validateTargetOperandClass(MCParsedAsmOperand &Op,
                                      unsigned Kind) override;
  const MCExpr *createTargetUnaryExpr(const MCExpr *E,
                                      AsmToken::TokenKind OperatorToken,
                                      MCContext &Ctx) override;
};

} // end anonymous namespace

/// Condition suffixes of the b<cc> and sk<cc> mnemonics. "t" and "f" are the
/// bit tests of bt and bf.
static int lookupCondition(StringRef Name) {
  // "t" and "z" both give 2, and "f" and "nz" both give 3. After the split, bt and bz therefore
  // start with the same token and condition code, and only the operands that follow distinguish
  // them. The result -1 means that the text is no condition.
  return StringSwitch<int>(Name)
      .Case("c", 0)
      .Case("nc", 1)
      .Case("z", 2)
      .Case("nz", 3)
      .Case("h", 4)
      .Case("nh", 5)
      .Case("t", 2)
      .Case("f", 3)
      .Default(-1);
}

/// The registers of banks 1-3 by the short address of their memory image.
static unsigned lookupShortAddressRegister(StringRef Name) {
  static const unsigned Bank1[] = {RL78::R8,  RL78::R9,  RL78::R10, RL78::R11,
                                   RL78::R12, RL78::R13, RL78::R14, RL78::R15};
  static const unsigned Bank2[] = {RL78::R16, RL78::R17, RL78::R18, RL78::R19,
                                   RL78::R20, RL78::R21, RL78::R22, RL78::R23};
  static const unsigned Bank3[] = {RL78::R24, RL78::R25, RL78::R26, RL78::R27,
                                   RL78::R28, RL78::R29, RL78::R30, RL78::R31};
  // Matches the spelling and not the value: exactly seven characters with a lower-case prefix and
  // digits. 0xffef0 is recognised, while 0xFFEF0 or the same number in decimal is not and stays an
  // ordinary address.
  if (Name.size() != 7 || !Name.startswith("0xffe"))
    return 0;
  // The last two digits select the bank and the register: f0 to f7 is R8 to R15, e8 to ef is R16
  // to R23 and e0 to e7 is R24 to R31. The higher bank has the lower address.
  char Row = Name[5], Col = Name[6];
  unsigned Index;
  const unsigned *Bank;
  if (Row == 'f' && Col >= '0' && Col <= '7') {
    Bank = Bank1;
    Index = Col - '0';
  } else if (Row == 'e' && Col >= '8' && Col <= '9') {
    Bank = Bank2;
    Index = Col - '8';
  } else if (Row == 'e' && Col >= 'a' && Col <= 'f') {
    Bank = Bank2;
    // The letters continue after the digits 8 and 9, which took indices 0 and 1. For 0xffeea the
    // index is 0 + 2, which selects R18.
    Index = Col - 'a' + 2;
  } else if (Row == 'e' && Col >= '0' && Col <= '7') {
    Bank = Bank3;
    Index = Col - '0';
  } else {
    return 0;
  }
  return Bank[Index];
}

/// Name in lower case in Buf, when it is at most Size characters long (every
/// fixed register and bank name is); an empty string otherwise.
template <size_t Size>
static StringRef lowerShortName(StringRef Name, char (&Buf)[Size]) {
  if (Name.size() > Size)
    return StringRef();
  for (size_t I = 0, E = Name.size(); I != E; ++I)
    Buf[I] = toLower(Name[I]);
  return StringRef(Buf, Name.size());
}

static unsigned lookupFixedRegister(StringRef Name) {
  char Buf[3];
  return StringSwitch<unsigned>(lowerShortName(Name, Buf))
      .Case("x", RL78::R0)
      .Case("a", RL78::R1)
      .Case("c", RL78::R2)
      .Case("b", RL78::R3)
      .Case("e", RL78::R4)
      .Case("d", RL78::R5)
      .Case("l", RL78::R6)
      .Case("h", RL78::R7)
      .Case("ax", RL78::RP0)
      .Case("bc", RL78::RP2)
      .Case("de", RL78::RP4)
      .Case("hl", RL78::RP6)
      .Case("es", RL78::ES)
      .Case("cs", RL78::CS)
      .Case("sp", RL78::SPreg)
      .Case("cy", RL78::CY)
      .Case("psw", RL78::PSW)
      .Case("pmc", RL78::PMC)
      .Case("mem", RL78::MEM)
      .Case("spl", RL78::SPL)
      .Case("sph", RL78::SPH)
      .Default(0);
}

// Decides whether rN and the short register addresses name a pair. The comparison is
// case-sensitive and relies on Mnemonic having been lowered by ParseInstruction.
static bool isWordMnemonic(StringRef Mnemonic) {
  return StringSwitch<bool>(Mnemonic)
      .Cases("movw", "addw", "subw", "cmpw", "decw", "incw", true)
      .Default(false);
}

unsigned RL78AsmParser::matchRegisterNameByName(StringRef Name, SMLoc Loc,
                                                bool &Failed, unsigned Depth) {
  Failed = false;
  // Fixed names come before any symbol lookup, so an assembler variable called "a" or "hl" cannot
  // hide the register.
  if (unsigned Reg = lookupFixedRegister(Name))
    return Reg;

  // rN names a byte register, or after a 16-bit mnemonic the pair holding it.
  if (Name.size() > 1 && Name[0] == 'r' && all_of(Name.drop_front(), isDigit)) {
    // A variable that the source itself has defined as rN takes precedence: the name is then no
    // register, and the operand is read as an expression.
    MCSymbol *Sym = getContext().lookupSymbol(Name);
    if (Sym && Sym->isVariable())
      return 0;
    unsigned N;
    // Names from r32 upwards fall through to the checks below and may still be symbols.
    if (!Name.drop_front().getAsInteger(10, N) && N <= 31) {
      // On S1 a number above 7 is an error and not merely a failed match. Returning 0 without
      // setting Failed would let the caller take "r8" for a symbol.
      if (N > 7 && isCPU("RL78_S1")) {
        Failed = true;
        Error(Loc, "Register not defined for S1 core type");
        return 0;
      }
      static const unsigned Bytes[] = {
          RL78::R0,  RL78::R1,  RL78::R2,  RL78::R3,  RL78::R4,  RL78::R5,
          RL78::R6,  RL78::R7,  RL78::R8,  RL78::R9,  RL78::R10, RL78::R11,
          RL78::R12, RL78::R13, RL78::R14, RL78::R15, RL78::R16, RL78::R17,
          RL78::R18, RL78::R19, RL78::R20, RL78::R21, RL78::R22, RL78::R23,
          RL78::R24, RL78::R25, RL78::R26, RL78::R27, RL78::R28, RL78::R29,
          RL78::R30, RL78::R31};
      static const unsigned Pairs[] = {
          RL78::RP0,  RL78::RP2,  RL78::RP4,  RL78::RP6,
          RL78::RP8,  RL78::RP10, RL78::RP12, RL78::RP14,
          RL78::RP16, RL78::RP18, RL78::RP20, RL78::RP22,
          RL78::RP24, RL78::RP26, RL78::RP28, RL78::RP30};
      // Both registers of a pair lead to the same entry: movw with r4 or r5 gives index 2, which
      // is RP4. Any other mnemonic gets the byte register itself.
      if (isWordMnemonic(Mnemonic))
        return Pairs[N / 2];
      return Bytes[N];
    }
  }

  // A short address of a bank 1-3 register, given to a 16-bit mnemonic, names
  // the register pair that starts there, as the encoder writes it.
  if (unsigned Reg = lookupShortAddressRegister(Name)) {
    // Recovers the register number by arithmetic, which depends on R8 to R31 and RP8 to RP30 being
    // numbered consecutively in the generated enumeration. 0xffef2 is R10, so N is 10 and movw
    // gets RP8 + 1, which is RP10. An odd N starts no pair and yields the byte register.
    unsigned N = Reg - RL78::R8 + 8;
    if (isWordMnemonic(Mnemonic) && N % 2 == 0)
      return RL78::RP8 + (N - 8) / 2;
    return Reg;
  }

  // An assembler variable that stands for another name names what that name
  // names. The depth bound stops cycles.
  if (Depth < 8) {
    // Only a variable whose value is a plain symbol reference is followed. With "foo = r5", foo
    // leads to the name r5, which is then looked up from the start with the same mnemonic rules. A
    // variable with a numeric value is no register here.
    MCSymbol *Sym = getContext().lookupSymbol(Name);
    if (Sym && Sym->isVariable()) {
      const auto *Ref =
          dyn_cast<MCSymbolRefExpr>(Sym->getVariableValue(/*SetUsed=*/true));
      if (Ref && Ref->getKind() == MCSymbolRefExpr::VK_None)
        return matchRegisterNameByName(Ref->getSymbol().getName(), Loc, Failed,
                                       Depth + 1);
    }
  }
  return 0;
}

unsigned RL78AsmParser::matchRegisterToken(const AsmToken &Tok, bool &Failed) {
  Failed = false;
  // Integer tokens are let through because the short addresses of registers are spelled as
  // numbers. The lookup uses the token's text, so the spelling in the source matters.
  if (!Tok.is(AsmToken::Identifier) && !Tok.is(AsmToken::Integer))
    return 0;
  return matchRegisterNameByName(Tok.getString(), Tok.getLoc(), Failed);
}

/// Consumes the current token. Tokens the lexer could not make sense of (for
/// example 0xfff20.3, which it takes for a malformed hexadecimal float) are
/// consumed without the lexer's complaint when the operand reads them itself.
void RL78AsmParser::eatToken() {
  if (getLexer().is(AsmToken::Error))
    getLexer().Lex();
  else
    Parser.Lex();
}

// Returns true after reporting an error, and consumes the token only when it names a register.
bool RL78AsmParser::parseRegister(MCRegister &Reg, SMLoc &StartLoc,
                                  SMLoc &EndLoc) {
  const AsmToken &Tok = Parser.getTok();
  StartLoc = Tok.getLoc();
  EndLoc = Tok.getEndLoc();
  // Outside an instruction rN is always the byte register.
  Mnemonic.clear();
  bool Failed;
  unsigned R = matchRegisterToken(Tok, Failed);
  if (Failed)
    return true;
  if (!R)
    return Error(StartLoc, "invalid register name");
  Reg = R;
  Parser.Lex();
  return false;
}

// Unlike parseRegister, an unknown name is not reported: the result is NoMatch, nothing is
// consumed, and the caller may read the token as something else. ParseFail means that the error
// has already been reported.
OperandMatchResultTy RL78AsmParser::tryParseRegister(MCRegister &Reg,
                                                     SMLoc &StartLoc,
                                                     SMLoc &EndLoc) {
  const AsmToken &Tok = Parser.getTok();
  StartLoc = Tok.getLoc();
  EndLoc = Tok.getEndLoc();
  Mnemonic.clear();
  bool Failed;
  unsigned R = matchRegisterToken(Tok, Failed);
  if (Failed)
    return MatchOperand_ParseFail;
  if (!R)
    return MatchOperand_NoMatch;
  Reg = R;
  Parser.Lex();
  return MatchOperand_Success;
}

/// Splits name.n into the name and the digits of the bit number n. The name
/// may be empty (".3" after [hl]).
static bool splitBitSuffix(StringRef Text, StringRef &Name, StringRef &Bit) {
  // Splits at the last dot, so "a.b.3" gives the name "a.b" and the bit "3". Text that ends in a
  // dot or has a non-digit after the last dot is refused, and the outputs are then left untouched.
  size_t Dot = Text.rfind('.');
  if (Dot == StringRef::npos || Dot + 1 == Text.size())
    return false;
  StringRef Digits = Text.drop_front(Dot + 1);
  if (!all_of(Digits, isDigit))
    return false;
  Name = Text.take_front(Dot);
  Bit = Digits;
  return true;
}

/// Whether the current token is name.n (or .n when AllowEmptyName).
static bool isBitToken(const AsmToken &Tok, bool AllowEmptyName) {
  // The same notation arrives as different tokens: "psw.3" is an identifier, because LLVM's lexer
  // allows dots in names, "20.3" is a real number, and "0xfff20.3" is a lexer error whose text is
  // still intact.
  if (!Tok.is(AsmToken::Identifier) && !Tok.is(AsmToken::Real) &&
      !Tok.is(AsmToken::Error))
    return false;
  StringRef Name, Bit;
  if (!splitBitSuffix(Tok.getString(), Name, Bit))
    return false;
  return AllowEmptyName || !Name.empty();
}

bool RL78AsmParser::parseBitNumber(StringRef Digits, SMLoc Loc, SMLoc End,
                                   OperandVector &Operands) {
  int32_t Bit;
  // Fails only when the digits do not fit in 32 bits. Whether the bit exists is decided later by
  // isImm3.
  if (Digits.getAsInteger(10, Bit))
    return Error(Loc, "invalid bit number");
  Operands.push_back(RL78Operand::createExpr(
      RL78Operand::BitNumber, MCConstantExpr::create(Bit, getContext()), Loc,
      End));
  return false;
}

/// Reads the name of name.n: the value of an assembler variable of that name,
/// the number it spells (hexadecimal with a 0x prefix or when it contains an
/// "f", decimal otherwise), or else a reference to the symbol of that name.
bool RL78AsmParser::readBitBase(StringRef Name, SMLoc Loc, const MCExpr *&Res) {
  MCContext &Ctx = getContext();
  // A variable known to be a nonzero constant is replaced by its value, so that
  // parseAddressWithBit can test the address range. Other symbols continue to the code below and
  // end up as references.
  if (MCSymbol *Sym = Ctx.lookupSymbol(Name)) {
    int64_t Value;
    if (Sym->isVariable() &&
        Sym->getVariableValue(/*SetUsed=*/false)->evaluateAsAbsolute(Value) &&
        Value != 0) {
      Res = MCConstantExpr::create(Value, Ctx);
      return false;
    }
  }
  if (!Name.empty() && isDigit(Name[0])) {
    StringRef Digits = Name;
    // A prefix or an "f" anywhere selects base 16: "0xfff20" and "0fff20" both give 0xfff20, while
    // "20" is decimal 20. Digits that do not suit the chosen base, such as "0e8", are an error and
    // do not become a symbol.
    bool Hex = Digits.consume_front_insensitive("0x") ||
               Digits.find_insensitive('f') != StringRef::npos;
    uint64_t Value;
    if (Digits.empty() || Digits.getAsInteger(Hex ? 16 : 10, Value))
      return Error(Loc, "invalid address");
    Res = MCConstantExpr::create(Value, Ctx);
    return false;
  }
  // Creates the symbol if it does not exist yet, so a bit operand may refer to a label defined
  // further on.
  Res = MCSymbolRefExpr::create(Ctx.getOrCreateSymbol(Name), Ctx);
  return false;
}

/// The current token is name.n after "!" or "es:!": an address and a bit.
bool RL78AsmParser::parseNamedBit(OperandVector &Operands,
                                  RL78Operand::KindTy BaseKind,
                                  ArrayRef<unsigned> Regs, SMLoc Start) {
  const AsmToken &Tok = getLexer().getTok();
  SMLoc Loc = Tok.getLoc(), End = Tok.getEndLoc();
  StringRef Name, Bit;
  // The result of the split is not checked, so callers must have tested the token with isBitToken
  // first.
  splitBitSuffix(Tok.getString(), Name, Bit);
  SMLoc BitLoc = SMLoc::getFromPointer(Loc.getPointer() + Name.size());
  const MCExpr *Base;
  if (readBitBase(Name, Loc, Base))
    return true;
  // Pushes two operands, the address and then the bit number. The location of the second starts at
  // the dot, so an error about the bit points there and not at the address.
  Operands.push_back(
      RL78Operand::createMem(BaseKind, Regs, Base, Start, BitLoc));
  if (parseBitNumber(Bit, BitLoc, End, Operands))
    return true;
  eatToken();
  return false;
}

/// The current token is name.n naming a register or an address, and a bit.
bool RL78AsmParser::parseAddressWithBit(OperandVector &Operands, SMLoc Start) {
  const AsmToken &Tok = getLexer().getTok();
  SMLoc End = Tok.getEndLoc();
  StringRef Name, Bit;
  splitBitSuffix(Tok.getString(), Name, Bit);
  // Start has to be the beginning of the current token, since the position of the dot is counted
  // from it.
  SMLoc BitLoc = SMLoc::getFromPointer(Start.getPointer() + Name.size());
  if (Name.empty())
    return Error(Start, "unexpected token in argument list");

  bool Failed;
  // Registers are tried before addresses: psw.3 gives the register PSW and bit 3, while flags.3,
  // with no register of that name, gives the address of flags and bit 3.
  if (unsigned Reg = matchRegisterNameByName(Name, Start, Failed)) {
    Operands.push_back(RL78Operand::createReg(Reg, Start, BitLoc));
  } else {
    if (Failed)
      return true;
    const MCExpr *Base;
    if (readBitBase(Name, Start, Base))
      return true;
    RL78Operand::KindTy Kind = RL78Operand::Address;
    // The special address kinds need a value known at this point. A symbol that cannot be
    // evaluated yet keeps the Address kind, and so does an odd address after movw.
    int64_t Value;
    if (Base->evaluateAsAbsolute(Value) && Value >= 0xFFF20 &&
        Value <= 0xFFFFF) {
      if (Mnemonic != "movw")
        Kind = RL78Operand::SfrAddress;
      else if (Value % 2 == 0)
        Kind = RL78Operand::SfrpAddress;
    }
    Operands.push_back(RL78Operand::createExpr(Kind, Base, Start, BitLoc));
  }
  if (parseBitNumber(Bit, BitLoc, End, Operands))
    return true;
  eatToken();
  return false;
}

bool RL78AsmParser::parseOperandExpression(const MCExpr *&Res, SMLoc &End) {
  // A token the lexer rejected is reported with the lexer's own message and position, before the
  // expression parser sees it.
  if (getLexer().is(AsmToken::Error))
    return Error(getLexer().getErrLoc(), getLexer().getErr());
  return Parser.parseExpression(Res, End);
}

/// Parses the register of "[reg", "[reg+" or "[reg]" and consumes it.
bool RL78AsmParser::parseRegisterInBrackets(unsigned &Reg, SMLoc &Loc) {
  // Leaves the token after the register current. The caller decides whether "]" or "+" may follow
  // there.
  const AsmToken &Tok = getLexer().getTok();
  Loc = Tok.getLoc();
  bool Failed;
  Reg = matchRegisterToken(Tok, Failed);
  if (Failed)
    return true;
  if (!Reg)
    return Error(Loc, "invalid register name");
  Parser.Lex();
  return false;
}

/// Whether the next two tokens are a register name and "]".
static bool isRegisterThenRBrac(MCAsmLexer &Lexer) {
  if (!Lexer.is(AsmToken::Identifier))
    return false;
  // Only peeks, so nothing is consumed. The first token may equally be a symbol, as in [hl+foo];
  // callers therefore still look the name up and parse a displacement when it is no register.
  AsmToken Next[1];
  if (Lexer.peekTokens(Next) != 1)
    return false;
  return Next[0].is(AsmToken::RBrac);
}

/// The "es:" operands. The current token follows the colon.
bool RL78AsmParser::parseEsOperand(OperandVector &Operands, SMLoc Start) {
  MCAsmLexer &Lexer = getLexer();
  // Only set1 and clr1 take a bit after es:!addr. For other mnemonics a dotted token in that place
  // is left to the expression parser.
  bool SetOrClear = Mnemonic == "set1" || Mnemonic == "clr1";
  const unsigned ES = RL78::ES;

  // es:!addr16, es:!addr16.n
  if (Lexer.is(AsmToken::Exclaim)) {
    Parser.Lex();
    if (SetOrClear && isBitToken(Lexer.getTok(), /*AllowEmptyName=*/false))
      return parseNamedBit(Operands, RL78Operand::EsAbs16, {ES}, Start);
    const MCExpr *Addr;
    SMLoc End;
    if (parseOperandExpression(Addr, End))
      return true;
    Operands.push_back(
        RL78Operand::createMem(RL78Operand::EsAbs16, {ES}, Addr, Start, End));
    return false;
  }

  // es:[reg], es:[reg].n, es:[reg+reg], es:[reg+disp]
  if (Lexer.is(AsmToken::LBrac)) {
    Parser.Lex();
    unsigned Base;
    SMLoc RegLoc;
    if (parseRegisterInBrackets(Base, RegLoc))
      return true;
    if (Lexer.is(AsmToken::RBrac)) {
      SMLoc End = Lexer.getTok().getEndLoc();
      Parser.Lex();
      const AsmToken &Tok = Lexer.getTok();
      // The dot test limits this to a suffix such as ".3" directly after the bracket. Without it,
      // the next token could be taken for a bit whenever it has the form name.n.
      if (Tok.getString().startswith(".") &&
          isBitToken(Tok, /*AllowEmptyName=*/true)) {
        // Unlike parseIndirect, this pushes no bracket tokens: ES and the base form one operand,
        // followed by the bit number.
        Operands.push_back(RL78Operand::createMem(
            RL78Operand::EsHLBitBase, {ES, Base}, nullptr, Start, End));
        StringRef Bit = Tok.getString().drop_front();
        if (parseBitNumber(Bit, Tok.getLoc(), Tok.getEndLoc(), Operands))
          return true;
        eatToken();
        return false;
      }
      Operands.push_back(RL78Operand::createMem(
          RL78Operand::EsRegDisp, {ES, Base}, nullptr, Start, End));
      return false;
    }
    if (!Lexer.is(AsmToken::Plus))
      return Error(Lexer.getLoc(), "expected ']' or '+'");
    Parser.Lex();
    if (isRegisterThenRBrac(Lexer)) {
      bool Failed;
      if (unsigned Index = matchRegisterToken(Lexer.getTok(), Failed)) {
        Parser.Lex();
        SMLoc End = Lexer.getTok().getEndLoc();
        Parser.Lex();
        Operands.push_back(RL78Operand::createMem(
            RL78Operand::EsRegIndexed, {ES, Base, Index}, nullptr, Start, End));
        return false;
      }
      // A name that is no register falls through to the displacement, but one already reported as
      // an error must stop here.
      if (Failed)
        return true;
    }
    const MCExpr *Disp;
    SMLoc End;
    if (parseOperandExpression(Disp, End))
      return true;
    if (!Lexer.is(AsmToken::RBrac))
      return Error(Lexer.getLoc(), "expected ']'");
    // Replaces the end of the expression with that of the bracket, so the operand's range covers
    // the closing "]".
    End = Lexer.getTok().getEndLoc();
    Parser.Lex();
    Operands.push_back(RL78Operand::createMem(RL78Operand::EsRegDisp,
                                              {ES, Base}, Disp, Start, End));
    return false;
  }

  // es:disp[reg]
  const MCExpr *Disp;
  SMLoc End;
  if (parseOperandExpression(Disp, End))
    return true;
  if (!Lexer.is(AsmToken::LBrac))
    return Error(Lexer.getLoc(), "expected '['");
  Parser.Lex();
  unsigned Index;
  SMLoc RegLoc;
  if (parseRegisterInBrackets(Index, RegLoc))
    return true;
  if (!Lexer.is(AsmToken::RBrac))
    return Error(Lexer.getLoc(), "expected ']'");
  End = Lexer.getTok().getEndLoc();
  Parser.Lex();
  // BC is a register pair and shares the operand class of [reg+disp], so es:0x1234[bc] becomes
  // EsRegDisp. Any other register becomes EsWordIndexed, and isEsWordIndexed then admits only B
  // and C.
  RL78Operand::KindTy Kind =
      Index == RL78::RP2 ? RL78Operand::EsRegDisp : RL78Operand::EsWordIndexed;
  Operands.push_back(
      RL78Operand::createMem(Kind, {ES, Index}, Disp, Start, End));
  return false;
}

/// The "[" operands: [reg], [reg].n, [reg+reg], [reg+disp]. The current token
/// follows the bracket.
bool RL78AsmParser::parseIndirect(OperandVector &Operands, SMLoc Start) {
  MCAsmLexer &Lexer = getLexer();
  unsigned Base;
  SMLoc RegLoc;
  if (parseRegisterInBrackets(Base, RegLoc))
    return true;
  // SP needs its own kind because it is not a general pair. The choice holds for [sp] as well as
  // for [sp+disp].
  RL78Operand::KindTy DispKind =
      Base == RL78::SPreg ? RL78Operand::StackDisp : RL78Operand::RegDisp;

  if (Lexer.is(AsmToken::RBrac)) {
    SMLoc RBracLoc = Lexer.getLoc();
    SMLoc End = Lexer.getTok().getEndLoc();
    Parser.Lex();
    const AsmToken &Tok = Lexer.getTok();
    if (Tok.getString().startswith(".") &&
        isBitToken(Tok, /*AllowEmptyName=*/true)) {
      // [hl].n: the brackets are part of the bit instructions' syntax.
      Operands.push_back(RL78Operand::createToken("[", Start, RegLoc));
      // The bracket tokens around this operand mean that one source operand takes four entries in
      // the list, counting the bit number. The order must be "[", base, "]", bit for the matcher
      // to recognise the syntax.
      Operands.push_back(RL78Operand::createMem(RL78Operand::HLBitBase, {Base},
                                                nullptr, RegLoc, RBracLoc));
      Operands.push_back(RL78Operand::createToken("]", RBracLoc, End));
      StringRef Bit = Tok.getString().drop_front();
      if (parseBitNumber(Bit, Tok.getLoc(), Tok.getEndLoc(), Operands))
        return true;
      eatToken();
      return false;
    }
    // Without a displacement the expression stays null and is added as 0 later, so [de] is matched
    // exactly like [de+0].
    Operands.push_back(
        RL78Operand::createMem(DispKind, {Base}, nullptr, Start, End));
    return false;
  }

  if (!Lexer.is(AsmToken::Plus))
    return Error(Lexer.getLoc(), "expected ']' or '+'");
  Parser.Lex();
  if (isRegisterThenRBrac(Lexer)) {
    bool Failed;
    // A register after the plus sign makes this the two-register form, and a symbol of the same
    // shape is read below as a displacement. [hl+b] gives RegIndexed with RP6 and R3.
    if (unsigned Index = matchRegisterToken(Lexer.getTok(), Failed)) {
      Parser.Lex();
      SMLoc End = Lexer.getTok().getEndLoc();
      Parser.Lex();
      Operands.push_back(RL78Operand::createMem(
          RL78Operand::RegIndexed, {Base, Index}, nullptr, Start, End));
      return false;
    }
    if (Failed)
      return true;
  }
  const MCExpr *Disp;
  SMLoc End;
  if (parseOperandExpression(Disp, End))
    return true;
  if (!Lexer.is(AsmToken::RBrac))
    return Error(Lexer.getLoc(), "expected ']'");
  End = Lexer.getTok().getEndLoc();
  Parser.Lex();
  Operands.push_back(
      RL78Operand::createMem(DispKind, {Base}, Disp, Start, End));
  return false;
}

/// The kind of the count operand of a shift mnemonic: the byte shifts take
/// 1..7, the word shifts 1..15.
std::optional<RL78Operand::KindTy> RL78AsmParser::getShiftCountKind() const {
  return StringSwitch<std::optional<RL78Operand::KindTy>>(Mnemonic)
      .Cases("shl", "shr", "sar", RL78Operand::ShiftCount)
      .Cases("shlw", "shrw", "sarw", RL78Operand::ShiftCountW)
      .Default(std::nullopt);
}

/// Whether a ':' token can follow Tok: false when the text after it, past
/// blanks, is the end of the operand or of the line (a cheap test that saves
/// peeking at the next token, which lexes it twice).
static bool mayPrecedeColon(const AsmToken &Tok) {
  const char *P = Tok.getEndLoc().getPointer();
  if (!P)
    return true;
  while (*P == ' ' || *P == '\t')
    ++P;
  return *P != ',' && *P != '\n' && *P != ';' && *P != '\0';
}

bool RL78AsmParser::parseOperand(OperandVector &Operands) {
  MCAsmLexer &Lexer = getLexer();
  const AsmToken &Tok = Lexer.getTok();
  SMLoc Start = Tok.getLoc();
  MCContext &Ctx = getContext();

  // Register banks of sel.
  if (Tok.is(AsmToken::Identifier)) {
    char Buf[3];
    int Bank = StringSwitch<int>(lowerShortName(Tok.getString(), Buf))
                   .Case("rb0", 0)
                   .Case("rb1", 1)
                   .Case("rb2", 2)
                   .Case("rb3", 3)
                   .Default(-1);
    if (Bank >= 0) {
      Operands.push_back(RL78Operand::createExpr(
          RL78Operand::RegisterBank, MCConstantExpr::create(Bank, Ctx), Start,
          Tok.getEndLoc()));
      Parser.Lex();
      return false;
    }
  }

  // A register, unless it is the segment of es:.
  if (Tok.is(AsmToken::Identifier) || Tok.is(AsmToken::Integer)) {
    AsmToken Next[1];
    bool BeforeColon = mayPrecedeColon(Tok) && Lexer.peekTokens(Next) == 1 &&
                       Next[0].is(AsmToken::Colon);
    if (!BeforeColon) {
      bool Failed;
      if (unsigned Reg = matchRegisterToken(Tok, Failed)) {
        Operands.push_back(RL78Operand::createReg(Reg, Start, Tok.getEndLoc()));
        Parser.Lex();
        return false;
      }
      if (Failed)
        return true;
    }
  }

  // #imm; after a shift mnemonic the count, written with the "#".
  if (Tok.is(AsmToken::Hash)) {
    Parser.Lex();
    const MCExpr *Val;
    SMLoc End;
    if (parseOperandExpression(Val, End))
      return true;
    Operands.push_back(RL78Operand::createExpr(
        getShiftCountKind().value_or(RL78Operand::Immediate), Val, Start, End));
    return false;
  }

  // $addr, $!addr
  if (Tok.is(AsmToken::Dollar)) {
    Parser.Lex();
    RL78Operand::KindTy Kind = RL78Operand::Rel8;
    if (Lexer.is(AsmToken::Exclaim)) {
      Parser.Lex();
      Kind = RL78Operand::Rel16;
    }
    const MCExpr *Val;
    SMLoc End;
    if (parseOperandExpression(Val, End))
      return true;
    Operands.push_back(RL78Operand::createExpr(Kind, Val, Start, End));
    return false;
  }

  // !!addr20, !addr16, !addr16.n
  if (Tok.is(AsmToken::Exclaim)) {
    SMLoc FirstEnd = Tok.getEndLoc();
    Parser.Lex();
    if (Lexer.is(AsmToken::Exclaim)) {
      SMLoc Second = Lexer.getLoc();
      Operands.push_back(RL78Operand::createToken("!", Start, FirstEnd));
      Operands.push_back(
          RL78Operand::createToken("!", Second, Lexer.getTok().getEndLoc()));
      Parser.Lex();
      SMLoc ExprStart = Lexer.getLoc();
      const MCExpr *Val;
      SMLoc End;
      if (parseOperandExpression(Val, End))
        return true;
      Operands.push_back(
          RL78Operand::createExpr(RL78Operand::Abs20, Val, ExprStart, End));
      return false;
    }
    if ((Mnemonic == "set1" || Mnemonic == "clr1") &&
        isBitToken(Lexer.getTok(), /*AllowEmptyName=*/false))
      return parseNamedBit(Operands, RL78Operand::Abs16, {}, Start);
    const MCExpr *Val;
    SMLoc End;
    if (parseOperandExpression(Val, End))
      return true;
    RL78Operand::KindTy Kind =
        Mnemonic == "br" ? RL78Operand::BranchAbs16 : RL78Operand::Abs16;
    Operands.push_back(RL78Operand::createExpr(Kind, Val, Start, End));
    return false;
  }

  // es:... (only these two spellings introduce an ES-relative operand).
  if (Tok.is(AsmToken::Identifier) &&
      (Tok.getString() == "es" || Tok.getString() == "ES")) {
    AsmToken Next[1];
    if (Lexer.peekTokens(Next) == 1 && Next[0].is(AsmToken::Colon)) {
      Parser.Lex();
      Parser.Lex();
      return parseEsOperand(Operands, Start);
    }
  }

  // Shift counts and the "1" of the rotates.
  if (std::optional<RL78Operand::KindTy> Kind = getShiftCountKind()) {
    const MCExpr *Val;
    SMLoc End;
    if (parseOperandExpression(Val, End))
      return true;
    Operands.push_back(RL78Operand::createExpr(*Kind, Val, Start, End));
    return false;
  }
  if (StringSwitch<bool>(Mnemonic)
          .Cases("ror", "rol", "rorc", "rolc", "rolwc", true)
          .Default(false)) {
    if (Tok.is(AsmToken::Error))
      return Error(Lexer.getErrLoc(), Lexer.getErr());
    Operands.push_back(
        RL78Operand::createToken(Tok.getString(), Start, Tok.getEndLoc()));
    Parser.Lex();
    return false;
  }

  // [addr5] of callt.
  if (Mnemonic == "callt" && Tok.is(AsmToken::LBrac)) {
    Parser.Lex();
    const MCExpr *Val;
    SMLoc End;
    if (parseOperandExpression(Val, End))
      return true;
    if (!Lexer.is(AsmToken::RBrac))
      return Error(Lexer.getLoc(), "expected ']'");
    End = Lexer.getTok().getEndLoc();
    Parser.Lex();
    Operands.push_back(
        RL78Operand::createExpr(RL78Operand::CalltAddress, Val, Start, End));
    return false;
  }

  if (Tok.is(AsmToken::LBrac)) {
    Parser.Lex();
    return parseIndirect(Operands, Start);
  }

  // .n alone and name.n.
  if (isBitToken(Tok, /*AllowEmptyName=*/true)) {
    StringRef Name, Bit;
    splitBitSuffix(Tok.getString(), Name, Bit);
    if (Name.empty()) {
      if (parseBitNumber(Bit, Start, Tok.getEndLoc(), Operands))
        return true;
      eatToken();
      return false;
    }
    return parseAddressWithBit(Operands, Start);
  }

  // An address, or disp[reg].
  const MCExpr *Val;
  SMLoc End;
  if (parseOperandExpression(Val, End))
    return true;
  if (Lexer.is(AsmToken::LBrac)) {
    Parser.Lex();
    unsigned Index;
    SMLoc RegLoc;
    if (parseRegisterInBrackets(Index, RegLoc))
      return true;
    if (!Lexer.is(AsmToken::RBrac))
      return Error(Lexer.getLoc(), "expected ']'");
    End = Lexer.getTok().getEndLoc();
    Parser.Lex();
    RL78Operand::KindTy Kind =
        Index == RL78::RP2 ? RL78Operand::RegDisp : RL78Operand::WordIndexed;
    Operands.push_back(RL78Operand::createMem(Kind, {Index}, Val, Start, End));
    return false;
  }
  RL78Operand::KindTy Kind = RL78Operand::Address;
  int64_t Value;
  if (Val->evaluateAsAbsolute(Value) && Value >= 0xFFF1F && Value <= 0xFFFFF) {
    if (Mnemonic != "movw")
      Kind = RL78Operand::SfrAddress;
    else if (Value % 2 == 0)
      Kind = RL78Operand::SfrpAddress;
  }
  Operands.push_back(RL78Operand::createExpr(Kind, Val, Start, End));
  return false;
}

bool RL78AsmParser::ParseInstruction(ParseInstructionInfo &Info, StringRef Name,
                                     SMLoc NameLoc, OperandVector &Operands) {
  Mnemonic.assign(Name.begin(), Name.end());
  for (char &C : Mnemonic)
    C = toLower(C);
  StringRef M = Mnemonic;

  if (M == "sel" && isCPU("RL78_S1"))
    return Error(NameLoc, "Instruction not defined for S1 core type");
  if (StringSwitch<bool>(M)
          .Cases("mulh", "mulhu", "mulhn", "divhu", "divwu", true)
          .Cases("mach", "machu", "machn", true)
          .Default(false) &&
      (isCPU("RL78_S1") || isCPU("RL78_S2")))
    return Error(NameLoc, "Instruction defined only for S3 core type.");

  SMLoc NameEnd = SMLoc::getFromPointer(NameLoc.getPointer() + Name.size());
  int Cond = -1;
  StringRef Prefix;
  if (M.startswith("b") && (Cond = lookupCondition(M.drop_front(1))) >= 0)
    Prefix = "b";
  else if (M.startswith("sk") && (Cond = lookupCondition(M.drop_front(2))) >= 0)
    Prefix = "sk";
  if (!Prefix.empty()) {
    SMLoc CondLoc = SMLoc::getFromPointer(NameLoc.getPointer() + Prefix.size());
    Operands.push_back(RL78Operand::createToken(Prefix, NameLoc, CondLoc));
    Operands.push_back(RL78Operand::createExpr(
        RL78Operand::ConditionCode, MCConstantExpr::create(Cond, getContext()),
        CondLoc, NameEnd));
  } else {
    Operands.push_back(RL78Operand::createToken(M, NameLoc, NameEnd));
  }

  MCAsmLexer &Lexer = getLexer();
  if (Lexer.isNot(AsmToken::EndOfStatement)) {
    if (parseOperand(Operands))
      return true;
    while (Lexer.isNot(AsmToken::EndOfStatement)) {
      if (Lexer.is(AsmToken::Comma)) {
        Parser.Lex();
      } else if (!Lexer.is(AsmToken::Dollar)) {
        // A branch target may follow a bit operand without a comma
        // ("bt psw.3 $lab"); anything else is out of place.
        SMLoc Loc =
            Lexer.is(AsmToken::Error) ? Lexer.getErrLoc() : Lexer.getLoc();
        return Error(Loc, "unexpected token in argument list");
      }
      if (parseOperand(Operands))
        return true;
    }
  }
  Parser.Lex(); // Consume the end of the statement.
  return false;
}

// A result of true without an error tells LLVM's generic parser that the target does not handle
// this directive, and the generic parser then tries it itself.
bool RL78AsmParser::ParseDirective(AsmToken DirectiveID) {
  // The generic parser handles every directive.
  return true;
}

/// "mov x, a" (and c, b) matches the move from a short address first, which
/// would read the bank 0 memory image of A rather than A of the selected
/// bank; the register form is the instruction written.
static void preferRegisterMove(MCInst &Inst) {
  // Only the opcode changes and the operands stay in place, so this works as long as both
  // instructions take the same operand list.
  if (Inst.getOpcode() == RL78::MOV_rlo_saddr && Inst.getOperand(1).isReg() &&
      Inst.getOperand(1).getReg() == RL78::R1)
    Inst.setOpcode(RL78::MOV_r_A);
}

/// Register operands that the assembly text does not name (the first source
/// of the two-address forms, for instance) get the register that the text
/// names for an operand of the same class, rather than a placeholder.
void RL78AsmParser::fillUnnamedRegisters(MCInst &Inst) {
  const MCInstrDesc &Desc = MII.get(Inst.getOpcode());
  const MCRegisterInfo *MRI = getContext().getRegisterInfo();
  // Takes the smaller count so that neither the descriptor nor the instruction is read beyond its
  // end.
  unsigned NumOps =
      std::min<unsigned>(Desc.getNumOperands(), Inst.getNumOperands());
  for (unsigned I = 0; I != NumOps; ++I) {
    const MCOperandInfo &Info = Desc.operands()[I];
    MCOperand &Op = Inst.getOperand(I);
    // An immediate in a slot that the descriptor declares as a register is a placeholder left by
    // matching. Genuine immediates and registers already filled in are skipped.
    if (!Op.isImm() || Info.RegClass < 0 ||
        Info.OperandType != MCOI::OPERAND_REGISTER)
      continue;
    const MCRegisterClass &RC = MRI->getRegClass(Info.RegClass);
    // Takes the first register that fits the class. With the operands (placeholder, R1, R0) and a
    // class that holds both registers, slot 0 becomes R1. If none fits, the placeholder remains.
    for (unsigned J = 0; J != NumOps; ++J) {
      const MCOperand &Other = Inst.getOperand(J);
      if (Other.isReg() && RC.contains(Other.getReg())) {
        Op = MCOperand::createReg(Other.getReg());
        break;
      }
    }
  }
}

bool RL78AsmParser::MatchAndEmitInstruction(SMLoc IDLoc, unsigned &Opcode,
                                            OperandVector &Operands,
                                            MCStreamer &Out,
                                            uint64_t &ErrorInfo,
                                            bool MatchingInlineAsm) {
  if (Operands.size() > 7) {
    SMLoc Loc = Operands[7]->getStartLoc();
    return Error(Loc.isValid() ? Loc : IDLoc,
                 "invalid operand for instruction");
  }

  SmallString<256> Key;
  bool Memo = !MatchingInlineAsm;
  for (const auto &Op : Operands)
    Memo = Memo && static_cast<const RL78Operand &>(*Op).appendMatchKey(Key);
  if (Memo) {
    auto It = MatchedInsts.find(Key);
    if (It != MatchedInsts.end()) {
      // Emitted from the cache itself: a copy would cost more than the look-up.
      MCInst &Inst = It->second;
      Inst.setLoc(IDLoc);
      Opcode = Inst.getOpcode();
      Out.emitInstruction(Inst, getSTI());
      return false;
    }
  }

  MCInst Inst;
  unsigned Result =
      MatchInstructionImpl(Operands, Inst, ErrorInfo, MatchingInlineAsm);
  switch (Result) {
  case Match_Success:
    preferRegisterMove(Inst);
    fillUnnamedRegisters(Inst);
    if (Memo) {
      if (MatchedInsts.size() >= MaxMatchedInsts) {
        MatchedInsts.clear();
        MatchKeys.Reset();
      }
      MatchedInsts.try_emplace(StringSaver(MatchKeys).save(Key.str()), Inst);
    }
    Inst.setLoc(IDLoc);
    Opcode = Inst.getOpcode();
    Out.emitInstruction(Inst, getSTI());
    return false;
  case Match_MnemonicFail:
    return Error(IDLoc, "invalid instruction mnemonic");
  case Match_MissingFeature:
    return Error(IDLoc,
                 "instruction requires a CPU feature not currently enabled");
  case Match_InvalidOperand: {
    SMLoc ErrorLoc = IDLoc;
    if (ErrorInfo != ~0ULL) {
      if (ErrorInfo >= Operands.size())
        return Error(IDLoc, "too few operands for instruction");
      ErrorLoc = Operands[ErrorInfo]->getStartLoc();
      if (ErrorLoc == SMLoc())
        ErrorLoc = IDLoc;
    }
    return Error(ErrorLoc, "invalid operand for instruction");
  }
  default:
    return Error(IDLoc, "invalid operand for instruction");
  }
}

// Wraps the operand of %hi16 or %lo16 in a target expression, which keeps the chosen half until
// the symbol's value is known. Null, returned after the error is reported, makes the expression
// parser fail as well.
const MCExpr *RL78AsmParser::createTargetUnaryExpr(
    const MCExpr *E, AsmToken::TokenKind OperatorToken, MCContext &Ctx) {
  switch (OperatorToken) {
  case AsmToken::PercentHi16:
    return RL78MCExpr::create(RL78MCExpr::VK_RL78_HI16, E, Ctx);
  case AsmToken::PercentLo16:
    return RL78MCExpr::create(RL78MCExpr::VK_RL78_LO16, E, Ctx);
  default:
    Error(getLexer().getLoc(), "unsupported expression operator");
    return nullptr;
  }
}

extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78AsmParser() {
  // The constructor stores the parser's factory in the global RL78 target, so the local object may
  // be destroyed afterwards. Tools call this function by its fixed name, hence the C linkage.
  RegisterMCAsmParser<RL78AsmParser> X(getTheRL78Target());
}

#define GET_REGISTER_MATCHER
#define GET_MATCHER_IMPLEMENTATION
#include "RL78GenAsmMatcher.inc"

/// The assembly strings spell a few registers as literal words ("cy", "PSW",
/// "a", "x"); the parser reads those words as registers.
unsigned RL78AsmParser::validateTargetOperandClass(MCParsedAsmOperand &AsmOp,
                                                   unsigned Kind) {
  // The matcher asks here when its own class test has failed. The cast is valid because this
  // parser puts only RL78Operand objects into the list.
  auto &Op = static_cast<RL78Operand &>(AsmOp);
  if (!Op.isReg())
    return Match_InvalidOperand;
  unsigned Expected;
  // Each case accepts exactly one register for a literal word. "cy" in the source is a Register
  // operand, not a token, so without this fallback an instruction whose syntax spells out cy would
  // not match. A new register word in the assembly strings needs a case of its own.
  switch (Kind) {
  case MCK_cy:
    Expected = RL78::CY;
    break;
  case MCK_PSW:
    Expected = RL78::PSW;
    break;
  case MCK_a:
    Expected = RL78::R1;
    break;
  case MCK_x:
    Expected = RL78::R0;
    break;
  default:
    return Match_InvalidOperand;
  }
  return Op.getReg() == Expected ? Match_Success : Match_InvalidOperand;
}
