//===-- RL78MCCodeEmitter.cpp - Convert RL78 code to machine code ---------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78MCCodeEmitter class.
//
// The RL78 has many encodings of the same operation: a short accumulator
// form when an operand is A or AX, a short direct (saddr) form that reaches a
// general register of any bank through its memory image, one-byte [DE] and
// [HL] forms when the displacement is 0, and so on. The encoder therefore
// starts from the base encoding of the opcode and, for most families, picks
// the concrete form from the actual operands; the number of bytes written
// can differ from the size of the instruction descriptor.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78FixupKinds.h"
#include "MCTargetDesc/RL78MCExpr.h"
#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Twine.h"
#include "llvm/MC/MCCodeEmitter.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCExpr.h"
#include "llvm/MC/MCFixup.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/raw_ostream.h"
#include <cstdint>
#include <initializer_list>
#include <string>

using namespace llvm;

// Turns one MCInst into its bytes and a list of fixups. The emitter rejects opcodes without an
// encoding, then builds a fresh InstEncoder whose encode() loads the base bits and size and
// dispatches on the opcode to a family helper or straight to the operand field writers. Those
// helpers share the byte word W, its length Len, the fixup list and the first error text. A helper
// has to fix the layout with set() or Start() before it writes fields, because the field writers
// only OR into bytes that already exist. Bytes and fixups reach the caller only when the error
// text is still empty at the end.
#define DEBUG_TYPE "mccodeemitter"

#include "RL78InstBits.inc"

namespace {

// Condition codes of the conditional branches and skips.
enum CondCode { CC_C = 0, CC_NC = 1, CC_Z = 2, CC_NZ = 3, CC_H = 4, CC_NH = 5 };

// The bit condition of BT/BF: branch if clear.
constexpr int64_t BitCondClear = 3;

// Single-bit operations and their operation code on each addressing form.
enum BitOp { MOV1_TO, SET1, CLR1, MOV1_FROM, AND1, OR1, XOR1 };
// The enumerators index the columns of BitOpCodes, and those of BitOp index its rows, so a change
// of order here must be made in the table too.
enum BitForm { BF_A, BF_Saddr, BF_Sfr, BF_HL };

} // end anonymous namespace

// The entries leave bits 4-6 clear because the bit number is added there as Bit * 16. SET1 on bit
// 3 of A gives 0x8A + 0x30 = 0xBA, written after the 0x71 escape byte. The sfr column is the saddr
// column plus 8, which is what tells the two address areas apart when the address byte is the
// same.
static const uint8_t BitOpCodes[7][4] = {
    // A     saddr  sfr   [HL]
    {0x89, 0x01, 0x09, 0x81}, // MOV1 target.b, CY
    {0x8A, 0x02, 0x0A, 0x82}, // SET1
    {0x8B, 0x03, 0x0B, 0x83}, // CLR1
    {0x8C, 0x04, 0x0C, 0x84}, // MOV1 CY, source.b
    {0x8D, 0x05, 0x0D, 0x85}, // AND1 CY, source.b
    {0x8E, 0x06, 0x0E, 0x86}, // OR1 CY, source.b
    {0x8F, 0x07, 0x0F, 0x87}, // XOR1 CY, source.b
};

// These texts are shown to the user unchanged through reportError, so tests or tools that match on
// the wording depend on them.
static const char *const ErrIllegalRegister =
    "Instruction using illegal register.";
static const char *const ErrBitRange =
    "Instruction using operand outside of range 0-7.";
static const char *const ErrSfrNotImm =
    "sfr operand can be special register or immediate only";
static const char *const ErrSfrRange = "sfr operand not in range";
static const char *const ErrIllegalOperand =
    "Instruction using illegal operand";
// Used for a store of an immediate through a wrong base register without ES; the ES form of the
// same store reports ErrIllegalRegister.
static const char *const ErrInvalidBase = "Invalid register for Instruction";
static const char *const ErrInvalidInst = "Invalid Instruction.";
static const char *const ErrHalfExpr =
    "unsupported expression with %lo16 or %hi16";

// The hardware encoding of a general register is the low byte of its short
// direct address (bank n occupies 0xFFEF8 - 8n .. 0xFFEFF - 8n), whose low
// three bits are the register's index within its bank; a pair has the
// encoding of its low register. A special function register's encoding is
// the low byte of its SFR address.

static bool isInClass(const MCRegisterInfo &MRI, unsigned ClassID,
                      unsigned Reg) {
  // Register number 0 means no register. InstEncoder::getReg returns it for a missing or
  // non-register operand, so the test makes such an operand fail the class check before the class
  // is asked about it.
  return Reg && MRI.getRegClass(ClassID).contains(Reg);
}

// Index of a bank 0 byte register: X 0, A 1, C 2, B 3, E 4, D 5, L 6, H 7;
// -1 for any other register.
static int getByteRegIndex(const MCRegisterInfo &MRI, unsigned Reg) {
  // The class check has to come before the mask: A of bank 0 has encoding 0xF9 and A of bank 1 has
  // 0xF1, and both give index 1 once the upper bits are gone.
  if (!isInClass(MRI, RL78::RL78Bank0RegRegClassID, Reg))
    return -1;
  // For H the encoding is 0xFF, and 0xFF & 7 = 7.
  return MRI.getEncodingValue(Reg) & 7;
}

// Index of a bank 0 register pair: AX 0, BC 1, DE 2, HL 3; -1 otherwise.
static int getPairIndex(const MCRegisterInfo &MRI, unsigned Reg) {
  // A pair of another bank gives -1, which callers take as the sign to use the short direct form
  // or to report an error.
  if (!isInClass(MRI, RL78::RL78RPBank0RegClassID, Reg))
    return -1;
  // The low register of a pair has an even index, so halving it numbers the pairs. HL starts at L,
  // whose index is 6, and 6 >> 1 = 3.
  return (MRI.getEncodingValue(Reg) & 7) >> 1;
}

// The low byte of the short direct address at which a general register (or
// the low register of a pair) lies; -1 for registers that have no memory
// image.
static int getRegSaddr(const MCRegisterInfo &MRI, unsigned Reg) {
  // Registers of the four banks are accepted here, singly or as pairs, unlike in the two index
  // functions above. The whole byte is kept because it also tells the bank: C of bank 0 is 0xFA, C
  // of bank 1 is 0xF2.
  if (!isInClass(MRI, RL78::RL78RegRegClassID, Reg) &&
      !isInClass(MRI, RL78::RL78RPRegsRegClassID, Reg))
    return -1;
  return MRI.getEncodingValue(Reg);
}

// The low byte of the SFR address of a special register; -1 for others.
static int getSfrRegisterByte(const MCRegisterInfo &MRI, unsigned Reg) {
  // The result is a byte in the same 0-255 range as a short direct address byte, so the caller
  // must pair it with an operation code for the SFR area.
  if (!isInClass(MRI, RL78::RL78SfrRegRegClassID, Reg))
    return -1;
  return MRI.getEncodingValue(Reg);
}

// Whether an immediate operand fits the field of fixup kind Kind.
static bool isInFixupRange(unsigned Kind, int64_t V) {
  // Called for constants only; the value of a symbol is not known here and is left to its fixup.
  // The ranges are those of the source operand, which can be wider than the field, since putByte
  // later keeps just the low bits.
  switch (Kind) {
  // A constant displacement is either signed or the field's raw value, as
  // the disassembler gives it: `br $0xfe` is `br $-2`.
  case RL78::fixup_RL78_DIR8S_PCREL:
    // Both spellings of a byte are accepted: -2 and 0xFE store the same 0xFE.
    return V >= -128 && V <= 255;
  case RL78::fixup_RL78_DIR16S_PCREL:
    return V >= -32768 && V <= 65535;
  case RL78::fixup_RL78_DIR3U:
    return V >= 0 && V <= 7;
  case RL78::fixup_RL78_DIR8U:
    // Signed and unsigned bytes are both taken, so #-1 and #255 each store 0xFF, while 256 is
    // rejected.
    return V >= -128 && V <= 255;
  case RL78::fixup_RL78_DIR8U_SAD:
    // The window holds 256 addresses, so the low byte alone identifies one: 0xFFE20 is stored as
    // 0x20, 0xFFEFF as 0xFF, and 0xFFF00 wraps to 0x00.
    return V >= 0xFFE20 && V <= 0xFFF1F;
  case RL78::fixup_RL78_DIR8UW_SAD:
    // A word must start at an even address, so the last valid one is 0xFFF1E rather than 0xFFF1F.
    return V >= 0xFFE20 && V <= 0xFFF1E && (V & 1) == 0;
  case RL78::fixup_RL78_DIR16U:
    return V >= -32768 && V <= 65535;
  case RL78::fixup_RL78_DIR16U_RAM:
  case RL78::fixup_RL78_DIR16UW_RAM:
    // An !addr16 operand addresses the window 0xF0000-0xFFFFF; it may be
    // written with the window's high bits, as the instruction printer does.
    return (V >= 0 && V <= 65535) || (V >= 0xF0000 && V <= 0xFFFFF);
  case RL78::fixup_RL78_DIR20U_16:
  case RL78::fixup_RL78_DIR20UW_16:
    // An offset within the ES segment has no window bits, so 0xF1234 is refused here although the
    // non-ES kinds above accept it.
    return V >= 0 && V <= 65535;
  case RL78::fixup_RL78_DIR20U:
    return V >= 0 && V <= 0xFFFFF;
  case RL78::fixup_RL78_DIR_CALLT:
    // The call table has 32 two-byte entries from 0x80 to 0xBE, hence the even addresses.
    return V >= 0x80 && V <= 0xBE && (V & 1) == 0;
  default:
    // Kinds without a case accept whatever constant they are given. That is why lowWord and
    // codeWord check the range themselves before they pass such a kind to field16.
    return true;
  }
}

// The row of an 8-bit ALU operation: ADD 0, ADDC 1, SUB 2, SUBC 3, CMP 4,
// AND 5, OR 6, XOR 7.
static unsigned getALURow(unsigned Opcode) {
  // The row becomes the high nibble of the operation code in encodeALU. The compare opcodes are
  // not listed and fall to the default, so a new ALU opcode that is dispatched to encodeALU
  // without a case here would be encoded as a compare.
  switch (Opcode) {
  case RL78::ADD_A_imm:
  case RL78::ADD_r_imm:
  case RL78::ADD_saddr_imm:
  case RL78::ADD_r_saddr:
  case RL78::ADD_r_abs16:
  case RL78::ADD_r_esaddr16:
  case RL78::ADD_r_memHL:
  case RL78::ADD_r_memri:
  case RL78::ADD_r_esmemHL:
  case RL78::ADD_r_esmemHLi:
  case RL78::ADD_r_memrr:
  case RL78::ADD_r_esmemRpr:
  case RL78::ADD_r_r:
    return 0;
  case RL78::ADDC_A_imm:
  case RL78::ADDC_r_imm:
  case RL78::ADDC_saddrabs_imm:
  case RL78::ADDC_r_saddrabs:
  case RL78::ADDC_r_abs16:
  case RL78::ADDC_r_esaddr16:
  case RL78::ADDC_r_memHL:
  case RL78::ADDC_r_memri:
  case RL78::ADDC_r_esmemHL:
  case RL78::ADDC_r_esmemHLi:
  case RL78::ADDC_r_memrr:
  case RL78::ADDC_r_esmemRpr:
  case RL78::ADDC_r_r:
    return 1;
  case RL78::SUB_A_imm:
  case RL78::SUB_r_imm:
  case RL78::SUB_saddr_imm:
  case RL78::SUB_r_saddr:
  case RL78::SUB_r_abs16:
  case RL78::SUB_r_esaddr16:
  case RL78::SUB_r_memHL:
  case RL78::SUB_r_memri:
  case RL78::SUB_r_esmemHL:
  case RL78::SUB_r_esmemHLi:
  case RL78::SUB_r_memrr:
  case RL78::SUB_r_esmemRpr:
  case RL78::SUB_r_r:
    return 2;
  case RL78::SUBC_A_imm:
  case RL78::SUBC_r_imm:
  case RL78::SUBC_saddr_imm:
  case RL78::SUBC_r_saddr:
  case RL78::SUBC_r_abs16:
  case RL78::SUBC_r_esaddr16:
  case RL78::SUBC_r_memHL:
  case RL78::SUBC_r_memri:
  case RL78::SUBC_r_esmemHL:
  case RL78::SUBC_r_esmemHLi:
  case RL78::SUBC_r_memrr:
  case RL78::SUBC_r_esmemRpr:
  case RL78::SUBC_r_r:
    return 3;
  case RL78::AND_A_imm:
  case RL78::AND_r_imm:
  case RL78::AND_saddr_imm:
  case RL78::AND_r_saddr:
  case RL78::AND_r_abs16:
  case RL78::AND_r_esaddr16:
  case RL78::AND_r_memHL:
  case RL78::AND_r_memri:
  case RL78::AND_r_esmemHL:
  case RL78::AND_r_esmemHLi:
  case RL78::AND_r_memrr:
  case RL78::AND_r_esmemRpr:
  case RL78::AND_r_r:
    return 5;
  case RL78::OR_A_imm:
  case RL78::OR_r_imm:
  case RL78::OR_saddr_imm:
  case RL78::OR_r_saddr:
  case RL78::OR_r_abs16:
  case RL78::OR_r_esaddr16:
  case RL78::OR_r_memHL:
  case RL78::OR_r_memri:
  case RL78::OR_r_esmemHL:
  case RL78::OR_r_esmemHLi:
  case RL78::OR_r_memrr:
  case RL78::OR_r_esmemRpr:
  case RL78::OR_r_r:
    return 6;
  case RL78::XOR_A_imm:
  case RL78::XOR_r_imm:
  case RL78::XOR_saddr_imm:
  case RL78::XOR_r_saddr:
  case RL78::XOR_r_abs16:
  case RL78::XOR_r_esaddr16:
  case RL78::XOR_r_memHL:
  case RL78::XOR_r_memri:
  case RL78::XOR_r_esmemHL:
  case RL78::XOR_r_esmemHLi:
  case RL78::XOR_r_memrr:
  case RL78::XOR_r_esmemRpr:
  case RL78::XOR_r_r:
    return 7;
  default:
    // The compare forms.
    return 4;
  }
}

namespace {

// Encodes one instruction. The bytes are kept as one big-endian number W of
// Len bytes; multi-byte operand fields of the RL78 are little-endian and are
// ORed in byte by byte. Errors do not stop the encoding at once: the first
// one is kept, and the caller reports it and writes nothing.
class InstEncoder {
  // The encoder borrows these three objects and must not outlive them; encodeInstruction keeps it
  // as a local for the length of one call.
  const MCInst &MI;
  const MCInstrInfo &MCII;
  const MCRegisterInfo &MRI;

public:
  // The first byte of the instruction is the most significant of the Len bytes, so 2C 05 is held
  // as W = 0x2C05 with Len = 2. The longest form has five bytes and fits easily.
  uint64_t W = 0;
  unsigned Len = 0;
  // Offsets in these fixups count from the first byte of the instruction, an ES prefix included.
  SmallVector<MCFixup, 4> Fixups;
  // An empty text means success, so a message handed to fail() must not be empty.
  std::string Error;

  InstEncoder(const MCInst &MI, const MCInstrInfo &MCII,
              const MCRegisterInfo &MRI)
      : MI(MI), MCII(MCII), MRI(MRI) {}

  // Sets W and Len but does not clear Fixups or Error, so one object serves for one instruction.
  void encode();

private:
  // Returning false lets a check be written as a condition or-ed with fail(). The Twine is turned
  // into a string at once because it may refer to temporaries of the caller. Later messages are
  // dropped, as they often follow from the first mistake.
  bool fail(const Twine &Msg) {
    if (Error.empty())
      Error = Msg.str();
    return false;
  }

  // An index past the end gives a default operand that is neither a register, an immediate nor an
  // expression. A short operand list therefore ends in the normal error paths instead of an
  // out-of-bounds read.
  const MCOperand &getOp(unsigned OpNo) const {
    static const MCOperand Invalid;
    return OpNo < MI.getNumOperands() ? MI.getOperand(OpNo) : Invalid;
  }
  // The 0 for a non-register operand fails the class lookups and equals none of the real
  // registers, so callers need no separate test of the operand kind.
  unsigned getReg(unsigned OpNo) const {
    const MCOperand &Op = getOp(OpNo);
    return Op.isReg() ? Op.getReg() : 0;
  }
  bool isReg(unsigned OpNo, unsigned Reg) const { return getReg(OpNo) == Reg; }
  // A symbol is not counted as zero even if it may resolve to 0. It gets the form with a
  // displacement byte, because its fixup needs a place to go.
  bool isZeroImm(unsigned OpNo) const {
    const MCOperand &Op = getOp(OpNo);
    return Op.isImm() && Op.getImm() == 0;
  }

  // Operand OpNo must be register Reg.
  bool expectReg(unsigned OpNo, unsigned Reg) {
    // Many callers ignore the result and go on encoding; the recorded error is enough to keep the
    // bytes from being written.
    return isReg(OpNo, Reg) || fail(ErrIllegalRegister);
  }

  // Replaces both the bytes and the length, so it must run before the operand fields are written
  // or it would erase them. Zeros in the list reserve room for operands: {0xCD, 0xF9, 0} gives W =
  // 0xCDF900 and Len = 3, and field8 can then fill offset 2.
  void set(std::initializer_list<uint8_t> Bytes) {
    W = 0;
    for (uint8_t B : Bytes)
      W = (W << 8) | B;
    Len = Bytes.size();
  }
  // Offset 0 is the first byte written. With Len = 3, offset 1 is shifted left by 8. The value is
  // ORed in, so the byte must still be zero, and an offset at or past Len is ignored rather than
  // extending the instruction.
  void putByte(unsigned Offset, uint64_t V) {
    if (Offset < Len)
      W |= (V & 0xFF) << (8 * (Len - 1 - Offset));
  }

  uint64_t getTargetOpValue(unsigned OpNo, unsigned Offset, unsigned Kind,
                            unsigned Kind2 = 0, bool ByteField = false);

  // Operand fields: an 8-bit, a 16-bit (low byte first) and a 20-bit (low,
  // middle, high byte) field at byte Offset.
  void field8(unsigned OpNo, unsigned Offset, unsigned Kind,
              unsigned Kind2 = 0) {
    // The ByteField flag matters for address halves and differences, whose final 16-bit store must
    // be narrowed to this single byte.
    putByte(Offset,
            getTargetOpValue(OpNo, Offset, Kind, Kind2, /*ByteField=*/true));
  }
  void field16(unsigned OpNo, unsigned Offset, unsigned Kind,
               unsigned Kind2 = 0) {
    // The operand is evaluated once and then split, so a symbol adds its fixups once, at the low
    // byte. The constant 0x1234 at offset 1 becomes 34 12.
    uint64_t V = getTargetOpValue(OpNo, Offset, Kind, Kind2);
    putByte(Offset, V);
    putByte(Offset + 1, V >> 8);
  }
  // The 16-bit displacement of word[B], word[C] and word[BC]. The sum of
  // base and displacement wraps at 16 bits, so a negative displacement is
  // the same as its 16-bit two's complement.
  void disp16(unsigned OpNo, unsigned Offset, unsigned Kind) {
    // The constant -2 becomes FE FF. It has to be handled before field16, since the kinds used for
    // these displacements reject negative constants.
    const MCOperand &Op = getOp(OpNo);
    if (Op.isImm() && Op.getImm() < 0 && Op.getImm() >= -32768) {
      putByte(Offset, Op.getImm());
      putByte(Offset + 1, Op.getImm() >> 8);
      return;
    }
    field16(OpNo, Offset, Kind);
  }
  void field20(unsigned OpNo, unsigned Offset, unsigned Kind) {
    // Three bytes from the lowest up: 0x12345 is stored as 45 23 01.
    uint64_t V = getTargetOpValue(OpNo, Offset, Kind);
    putByte(Offset, V);
    putByte(Offset + 1, V >> 8);
    putByte(Offset + 2, V >> 16);
  }
  // Whether operand OpNo, if it is a constant, lies in Lo..Hi.
  bool checkImm(unsigned OpNo, int64_t Lo, int64_t Hi) {
    // An expression passes, because its value is unknown here. A caller that needs a plain number
    // must get it through getImmValue, which rejects expressions.
    const MCOperand &Op = getOp(OpNo);
    if (Op.isImm() && (Op.getImm() < Lo || Op.getImm() > Hi))
      return fail(ErrIllegalOperand);
    return true;
  }
  // A 16-bit field that the linker fills with the low 16 bits of a symbol
  // value, stored by StoreKind. A constant must lie in the range of the fixup
  // kind RangeKind.
  void lowWord(unsigned OpNo, unsigned Offset, unsigned StoreKind,
               unsigned RangeKind) {
    // A symbol leaves two fixups at the same offset, first the one that takes the low word and
    // then the one that stores it, and that order must be kept. The range is checked here because
    // isInFixupRange has no limit for fixup_RL78_OPlowW.
    const MCOperand &Op = getOp(OpNo);
    if (Op.isImm() && !isInFixupRange(RangeKind, Op.getImm())) {
      fail(ErrIllegalOperand);
      return;
    }
    field16(OpNo, Offset, RL78::fixup_RL78_OPlowW, StoreKind);
  }
  // A !addr16 operand read as a byte: the same addresses as a byte store.
  void absByte(unsigned OpNo, unsigned Offset) {
    // A constant may carry the window bits: 0xF1234 passes the range check and field16 stores just
    // 34 12.
    lowWord(OpNo, Offset, RL78::fixup_RL78_ABS16U, RL78::fixup_RL78_DIR16U_RAM);
  }
  // A !addr16 operand read as a word.
  void absWord(unsigned OpNo, unsigned Offset) {
    // Differs from absByte in the store kind, which is the one for words, so that the linker can
    // treat word addresses on their own.
    lowWord(OpNo, Offset, RL78::fixup_RL78_ABS16UW,
            RL78::fixup_RL78_DIR16UW_RAM);
  }
  // The !addr16 target of CALL and BR lies in 0x00000-0x0FFFF: the linker
  // pushes the whole address and pops it with a 16-bit check.
  void codeWord(unsigned OpNo, unsigned Offset) {
    // The constant is checked against the plain 64K range, so an address in the 0xF0000 window,
    // which absByte accepts, is an error as a jump target.
    if (checkImm(OpNo, 0, 0xFFFF))
      field16(OpNo, Offset, RL78::fixup_RL78_SYM, RL78::fixup_RL78_ABS16U);
  }
  // An ES:!addr16 operand read as a byte or a word: an offset in the segment.
  void esAbsByte(unsigned OpNo, unsigned Offset) {
    // The range kind is the one for segment offsets, 0 to 0xFFFF without window bits, as ES
    // supplies the upper part of the address.
    lowWord(OpNo, Offset, RL78::fixup_RL78_ABS16U, RL78::fixup_RL78_DIR20U_16);
  }
  void esAbsWord(unsigned OpNo, unsigned Offset) {
    lowWord(OpNo, Offset, RL78::fixup_RL78_ABS16UW,
            RL78::fixup_RL78_DIR20UW_16);
  }

  // The short address byte of the register operand OpNo.
  uint8_t regSaddr(unsigned OpNo) {
    // After a failure 0 stands in for the byte, so that the surrounding set() can finish; the
    // recorded error keeps the result from being used.
    int Byte = getRegSaddr(MRI, getReg(OpNo));
    if (Byte < 0)
      fail(ErrIllegalRegister);
    return Byte < 0 ? 0 : Byte;
  }
  // The SFR byte of the special register operand OpNo.
  uint8_t sfrRegByte(unsigned OpNo) {
    // Kept apart from regSaddr because the two register groups need different operation codes,
    // although both are stored as one address byte.
    int Byte = getSfrRegisterByte(MRI, getReg(OpNo));
    if (Byte < 0)
      fail(ErrIllegalRegister);
    return Byte < 0 ? 0 : Byte;
  }
  // The SFR byte of PSW.
  uint8_t pswByte() const { return getSfrRegisterByte(MRI, RL78::PSW); }
  // The byte of a literal SFR address operand. Word accesses need an even
  // address.
  uint8_t sfrAddr(unsigned OpNo, const char *RangeMsg, bool Word = false);
  // A bit number or shift count, which is always a plain number.
  uint64_t getImmValue(unsigned OpNo) {
    // The value is returned without a range check. A negative number turns into a very large
    // unsigned one, so a single upper-bound test such as Bit > 7 or Bank > 3 rejects it as well.
    const MCOperand &Op = getOp(OpNo);
    if (!Op.isImm()) {
      fail(ErrIllegalOperand);
      return 0;
    }
    return static_cast<uint64_t>(Op.getImm());
  }

  void encodeALU(unsigned Opcode);
  void encodeALUWord(unsigned Opcode);
  // The seven bytes must be in the order C, B, BC, DE, DE with displacement, HL, HL with
  // displacement. A braced list that is too short still compiles and is filled up with zeros, so
  // count the entries when adding a call.
  void encodeIndirect(unsigned BaseOp, unsigned DispOp, bool Es,
                      const uint8_t (&Ops)[7]);
  void encodeStoreImm(bool Es);
  void encodeBitOnReg(BitOp Op, unsigned RegOp, unsigned BitOpNo);
  void encodeBitOnSaddr(BitOp Op, unsigned AddrOp, unsigned BitOpNo);
  void encodeBitOnSfr(BitOp Op, unsigned AddrOp, unsigned BitOpNo);
  void encodeBitOnSfrReg(BitOp Op, unsigned RegOp, unsigned BitOpNo);
  void encodeBitOnPSW(BitOp Op, unsigned BitOpNo);
  void encodeBitOnHL(BitOp Op, unsigned HLOp, unsigned BitOpNo, bool Es);
  void encodeBitTest(unsigned Opcode);
  void encodeBTCLR(unsigned Opcode);
  void encodeCondBranch();
  void encodeSkip(unsigned CondOp);
};

// Returns the number to place in the field, or 0 when a fixup will supply it or an error was
// recorded. A register gives its encoding and a constant its value after the range check for Kind.
// An expression gives fixups at Offset: its own sequence if it is an address half or a difference,
// otherwise one of Kind and, if Kind2 is not 0, a second one after it.
uint64_t InstEncoder::getTargetOpValue(unsigned OpNo, unsigned Offset,
                                       unsigned Kind, unsigned Kind2,
                                       bool ByteField) {
  const MCOperand &Op = getOp(OpNo);
  if (Op.isReg())
    return MRI.getEncodingValue(Op.getReg());
  if (Op.isImm()) {
    // The value is returned at full width, with its sign; putByte cuts it to the field.
    int64_t V = Op.getImm();
    if (!isInFixupRange(Kind, V)) {
      fail(ErrIllegalOperand);
      return 0;
    }
    return static_cast<uint64_t>(V);
  }
  if (!Op.isExpr()) {
    fail(ErrIllegalOperand);
    return 0;
  }
  const MCExpr *E = Op.getExpr();
  // Fixups carry the location of the instruction so that the assembler can
  // point at the statement when it cannot resolve one.
  SMLoc Loc = MI.getLoc();
  if (RL78MCExpr::isSupportedExpr(E)) {
    // An earlier operand of the same instruction may already have added fixups. Remembering the
    // count confines the rewrite below to those of this expression.
    unsigned First = Fixups.size();
    RL78MCExpr::createFixupsForExpression(E, Offset, Fixups, Loc);
    // The linker computes an address half or a difference on its stack and
    // stores the result with a 16-bit store. A byte field takes a byte store
    // instead, or the store would overwrite the byte after the field (in
    // MOV ES, #%hi16(sym) the next instruction).
    if (ByteField) {
      // MCFixup is replaced as a whole, keeping its offset, value and location and changing just
      // the store kind. Fixups of other kinds in the sequence are steps of the calculation and
      // stay as they are.
      for (unsigned I = First, End = Fixups.size(); I != End; ++I) {
        MCFixup &F = Fixups[I];
        if (F.getKind() == MCFixupKind(RL78::fixup_RL78_ABS16U) ||
            F.getKind() == MCFixupKind(RL78::fixup_RL78_ABS16UW))
          F = MCFixup::create(F.getOffset(), F.getValue(),
                              MCFixupKind(RL78::fixup_RL78_ABS8U), F.getLoc());
      }
    }
    return 0;
  }
  // A plain fixup would take the whole symbol value instead of its half.
  if (RL78MCExpr::hasAddressHalf(E)) {
    fail(ErrHalfExpr);
    return 0;
  }
  // The bytes of the field stay zero and the fixup carries the value. Both fixups use the same
  // offset and expression, and Kind must come first because the store in Kind2 works on its
  // result.
  Fixups.push_back(MCFixup::create(Offset, E, MCFixupKind(Kind), Loc));
  if (Kind2)
    Fixups.push_back(MCFixup::create(Offset, E, MCFixupKind(Kind2), Loc));
  return 0;
}

// A symbol is refused since this byte has no fixup. The address must lie in the 256 bytes from
// 0xFFF00, so the low byte identifies it: 0xFFF8E gives 0x8E. RangeMsg lets each caller choose its
// wording for a bad address, while a non-constant operand gets the same message everywhere.
uint8_t InstEncoder::sfrAddr(unsigned OpNo, const char *RangeMsg, bool Word) {
  const MCOperand &Op = getOp(OpNo);
  if (!Op.isImm()) {
    fail(ErrSfrNotImm);
    return 0;
  }
  int64_t V = Op.getImm();
  if (V < 0xFFF00 || V > 0xFFFFF || (Word && (V & 1))) {
    fail(RangeMsg);
    return 0;
  }
  return V & 0xFF;
}

// ADD, ADDC, SUB, SUBC, CMP, AND, OR and XOR on bytes. The compare has no
// destination, so its operands come one position earlier.
void InstEncoder::encodeALU(unsigned Opcode) {
  // The row fills the high nibble and the form fills the low one. SUB is row 2, so G is 0x20 and
  // SUB A, #5 is 2C 05.
  unsigned G = getALURow(Opcode) * 16;
  bool IsCmp = G == 0x40;
  // The other operations have the destination as operand 0 and the tied first source as operand 1,
  // which puts the second source at 2.
  unsigned Src = IsCmp ? 1 : 2;

  switch (Opcode) {
  case RL78::ADD_A_imm:
  case RL78::ADD_r_imm:
  case RL78::ADDC_A_imm:
  case RL78::ADDC_r_imm:
  case RL78::SUB_A_imm:
  case RL78::SUB_r_imm:
  case RL78::SUBC_A_imm:
  case RL78::SUBC_r_imm:
  case RL78::CMP_A_imm:
  case RL78::CMP_r_imm:
  case RL78::AND_A_imm:
  case RL78::AND_r_imm:
  case RL78::OR_A_imm:
  case RL78::OR_r_imm:
  case RL78::XOR_A_imm:
  case RL78::XOR_r_imm:
    // A has a two-byte form. Another register is changed through its memory image with the short
    // direct form, which is one byte longer: ADD to C with 5 is 0A FA 05.
    if (isReg(0, RL78::R1)) {
      set({uint8_t(G | 0x0C), 0});
      field8(Src, 1, RL78::fixup_RL78_DIR8U);
    } else {
      set({uint8_t(G | 0x0A), regSaddr(0), 0});
      field8(Src, 2, RL78::fixup_RL78_DIR8U);
    }
    return;

  case RL78::ADD_saddr_imm:
  case RL78::ADDC_saddrabs_imm:
  case RL78::SUB_saddr_imm:
  case RL78::SUBC_saddr_imm:
  case RL78::CMP_saddr_imm:
  case RL78::AND_saddr_imm:
  case RL78::OR_saddr_imm:
  case RL78::XOR_saddr_imm:
    set({uint8_t(G | 0x0A), 0, 0});
    // With a memory destination the operands are the address and then the immediate for compares
    // as well, so Src is not used here.
    field8(0, 1, RL78::fixup_RL78_DIR8U_SAD);
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;

  case RL78::ADD_r_saddr:
  case RL78::ADDC_r_saddrabs:
  case RL78::SUB_r_saddr:
  case RL78::SUBC_r_saddr:
  case RL78::CMP_r_saddr:
  case RL78::AND_r_saddr:
  case RL78::OR_r_saddr:
  case RL78::XOR_r_saddr:
    // The short direct source form works on A alone; the register is implied by the code and has
    // no field, so a wrong one has to be caught here.
    expectReg(0, RL78::R1);
    set({uint8_t(G | 0x0B), 0});
    field8(Src, 1, RL78::fixup_RL78_DIR8U_SAD);
    return;

  case RL78::ADD_r_abs16:
  case RL78::ADDC_r_abs16:
  case RL78::SUB_r_abs16:
  case RL78::SUBC_r_abs16:
  case RL78::CMP_r_abs16:
  case RL78::AND_r_abs16:
  case RL78::OR_r_abs16:
  case RL78::XOR_r_abs16:
    expectReg(0, RL78::R1);
    set({uint8_t(G | 0x0F), 0, 0});
    // The code byte is followed by the address, low byte first, so ADD A, !0x1234 is 0F 34 12.
    absByte(Src, 1);
    return;

  case RL78::ADD_r_esaddr16:
  case RL78::ADDC_r_esaddr16:
  case RL78::SUB_r_esaddr16:
  case RL78::SUBC_r_esaddr16:
  case RL78::CMP_r_esaddr16:
  case RL78::AND_r_esaddr16:
  case RL78::OR_r_esaddr16:
  case RL78::XOR_r_esaddr16:
    // Operand Src is ES, the address follows it.
    expectReg(0, RL78::R1);
    set({0x11, uint8_t(G | 0x0F), 0, 0});
    // The ES prefix moves the address field from offset 1 to offset 2.
    esAbsByte(Src + 1, 2);
    return;

  case RL78::ADD_r_memHL:
  case RL78::ADD_r_memri:
  case RL78::ADDC_r_memHL:
  case RL78::ADDC_r_memri:
  case RL78::SUB_r_memHL:
  case RL78::SUB_r_memri:
  case RL78::SUBC_r_memHL:
  case RL78::SUBC_r_memri:
  case RL78::CMP_r_memHL:
  case RL78::CMP_r_memri:
  case RL78::AND_r_memHL:
  case RL78::AND_r_memri:
  case RL78::OR_r_memHL:
  case RL78::OR_r_memri:
  case RL78::XOR_r_memHL:
  case RL78::XOR_r_memri:
    expectReg(0, RL78::R1);
    // HL is implied by the code, so another base register could not be expressed and must be an
    // error.
    expectReg(Src, RL78::RP6);
    // A constant 0 saves the displacement byte: ADD A, [HL] is 0D, while ADD A, [HL+4] is 0E 04.
    // The operand decides this, not which of the two opcodes was chosen.
    if (isZeroImm(Src + 1)) {
      set({uint8_t(G | 0x0D)});
    } else {
      set({uint8_t(G | 0x0E), 0});
      field8(Src + 1, 1, RL78::fixup_RL78_DIR8U);
    }
    return;

  case RL78::ADD_r_esmemHL:
  case RL78::ADD_r_esmemHLi:
  case RL78::ADDC_r_esmemHL:
  case RL78::ADDC_r_esmemHLi:
  case RL78::SUB_r_esmemHL:
  case RL78::SUB_r_esmemHLi:
  case RL78::SUBC_r_esmemHL:
  case RL78::SUBC_r_esmemHLi:
  case RL78::CMP_r_esmemHL:
  case RL78::CMP_r_esmemHLi:
  case RL78::AND_r_esmemHL:
  case RL78::AND_r_esmemHLi:
  case RL78::OR_r_esmemHL:
  case RL78::OR_r_esmemHLi:
  case RL78::XOR_r_esmemHL:
  case RL78::XOR_r_esmemHLi:
    // ES, base, displacement.
    expectReg(0, RL78::R1);
    // Operand Src is ES, so the base and the displacement are one position later than in the form
    // without a prefix.
    expectReg(Src + 1, RL78::RP6);
    if (isZeroImm(Src + 2)) {
      set({0x11, uint8_t(G | 0x0D)});
    } else {
      set({0x11, uint8_t(G | 0x0E), 0});
      field8(Src + 2, 2, RL78::fixup_RL78_DIR8U);
    }
    return;

  case RL78::ADD_r_memrr:
  case RL78::ADDC_r_memrr:
  case RL78::SUB_r_memrr:
  case RL78::SUBC_r_memrr:
  case RL78::CMP_r_memrr:
  case RL78::AND_r_memrr:
  case RL78::OR_r_memrr:
  case RL78::XOR_r_memrr:
    // [HL+B] or [HL+C].
    expectReg(0, RL78::R1);
    // The index register is part of the second byte: ADD A, [HL+B] is 61 80 and ADD A, [HL+C] is
    // 61 82.
    expectReg(Src, RL78::RP6);
    set({0x61, uint8_t(0x80 + G + (isReg(Src + 1, RL78::R2) ? 2 : 0))});
    return;

  case RL78::ADD_r_esmemRpr:
  case RL78::ADDC_r_esmemRpr:
  case RL78::SUB_r_esmemRpr:
  case RL78::SUBC_r_esmemRpr:
  case RL78::CMP_r_esmemRpr:
  case RL78::AND_r_esmemRpr:
  case RL78::OR_r_esmemRpr:
  case RL78::XOR_r_esmemRpr:
    // ES:[HL+B] or ES:[HL+C].
    expectReg(0, RL78::R1);
    // The same second-byte codes as without ES, behind the prefix: ADD A, ES:[HL+C] is 11 61 82.
    expectReg(Src + 1, RL78::RP6);
    set({0x11, 0x61, uint8_t(0x80 + G + (isReg(Src + 2, RL78::R3) ? 0 : 2))});
    return;

  case RL78::CMP_r_r: {
    unsigned Op0 = getReg(0), Op1 = getReg(1);
    // A as the second operand is tested first, so CMP A, A takes the row 0x40 and becomes 61 41.
    // CMP X, A is 61 40 and CMP A, C is 61 4A. A second operand outside bank 0 is read through its
    // memory image, and then the first must be A.
    int Idx0 = getByteRegIndex(MRI, Op0), Idx1 = getByteRegIndex(MRI, Op1);
    if (Op1 == RL78::R1) {
      if (Idx0 < 0)
        fail(ErrIllegalRegister);
      set({0x61, uint8_t(0x40 + Idx0)});
    } else if (Op0 != RL78::R1) {
      fail(ErrIllegalRegister);
    } else if (Idx1 >= 0) {
      set({0x61, uint8_t(0x48 + Idx1)});
    } else {
      set({0x4B, regSaddr(1)});
    }
    return;
  }

  default: {
    // The register-register forms: op0 = op1 (untied) op op2.
    unsigned Dst = getReg(0), Source = getReg(2);
    // The order of the tests matters. ADD A, A must be caught first, since the next formula would
    // give 61 09 instead of 61 01. ADD A, C is 61 0A and ADD C, A is 61 02. A source in another
    // bank goes through its memory image, so ADD A with A of bank 1 is 0B F1.
    int DstIdx = getByteRegIndex(MRI, Dst),
        SrcIdx = getByteRegIndex(MRI, Source);
    if (Dst == RL78::R1 && Source == RL78::R1) {
      set({0x61, uint8_t(G + 1)});
    } else if (Dst == RL78::R1 && SrcIdx >= 0) {
      set({0x61, uint8_t(G + 8 + SrcIdx)});
    } else if (Dst == RL78::R1) {
      set({uint8_t(G | 0x0B), regSaddr(2)});
    } else if (Source == RL78::R1 && DstIdx >= 0) {
      set({0x61, uint8_t(G + DstIdx)});
    } else {
      // There is no form with both operands outside A, nor one that writes
      // a register outside bank 0.
      fail(ErrIllegalRegister);
    }
    return;
  }
  }
}

// ADDW, SUBW, CMPW (ADDWC and SUBWC encode as ADDW and SUBW).
void InstEncoder::encodeALUWord(unsigned Opcode) {
  unsigned Wr;
  // Finds the high nibble of the operation: 0x20 for subtract, 0x40 for compare, and 0x00 for the
  // add forms, which have no case and fall to the default.
  switch (Opcode) {
  case RL78::SUBW_r_imm:
  case RL78::SUBWC_r_imm:
  case RL78::SUBW_rp_rp:
  case RL78::SUBW_rp_rrp:
  case RL78::SUBWC_r_r:
  case RL78::SUBWC_r_rr:
  case RL78::SUBW_rp_abs16:
  case RL78::SUBW_rp_esaddr16:
  case RL78::SUBW_rp_saddr:
  case RL78::SUBW_rp_memri:
  case RL78::SUBW_rp_esmemHLi:
    Wr = 0x20;
    break;
  case RL78::CMPW_rp_imm:
  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_rrp:
  case RL78::CMPW_rp_abs16:
  case RL78::CMPW_rp_esaddr16:
  case RL78::CMPW_rp_saddr:
  case RL78::CMPW_rp_memri:
  case RL78::CMPW_rp_esmemHLi:
    Wr = 0x40;
    break;
  default:
    Wr = 0x00;
    break;
  }
  bool IsCmp = Wr == 0x40;
  // A compare has no destination or tied operand, which moves its second source from position 2 to
  // position 1.
  unsigned Src = IsCmp ? 1 : 2;

  switch (Opcode) {
  case RL78::ADDW_r_imm:
  case RL78::ADDWC_r_imm:
  case RL78::SUBW_r_imm:
  case RL78::SUBWC_r_imm:
  case RL78::CMPW_rp_imm:
    // These forms have AX built into the code. SUBW AX, #0x1234 is 24 34 12.
    expectReg(0, RL78::RP0);
    set({uint8_t(Wr + 4), 0, 0});
    field16(Src, 1, RL78::fixup_RL78_DIR16U);
    return;

  case RL78::ADDW_rp_rp:
  case RL78::ADDW_rp_rrp:
  case RL78::ADDWC_r_r:
  case RL78::ADDWC_r_rr:
  case RL78::SUBW_rp_rp:
  case RL78::SUBW_rp_rrp:
  case RL78::SUBWC_r_r:
  case RL78::SUBWC_r_rr: {
    expectReg(0, RL78::RP0);
    // ADDW AX, BC is 03 and SUBW AX, HL is 27. A pair outside bank 0 gives -1 and is read through
    // its memory image with the code Wr + 6.
    int Pair = getPairIndex(MRI, getReg(2));
    // ADDW AX, AX has a code of its own; SUBW AX, AX has none.
    if (Pair == 0 && Wr != 0x00)
      fail(ErrIllegalRegister);
    else if (Pair >= 0)
      set({uint8_t(Wr + 1 + 2 * Pair)});
    else
      set({uint8_t(Wr + 6), regSaddr(2)});
    return;
  }

  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_rrp: {
    expectReg(0, RL78::RP0);
    // CMPW AX, AX has no one-byte code and reads AX through its bank 0 image, hence 46 F8. CMPW
    // AX, BC is 43.
    int Pair = getPairIndex(MRI, getReg(1));
    if (Pair == 0)
      set({0x46, 0xF8});
    else if (Pair > 0)
      set({uint8_t(0x41 + 2 * Pair)});
    else
      set({0x46, regSaddr(1)});
    return;
  }

  case RL78::ADDW_rp_abs16:
  case RL78::SUBW_rp_abs16:
  case RL78::CMPW_rp_abs16:
    expectReg(0, RL78::RP0);
    set({uint8_t(Wr + 2), 0, 0});
    // Word operands use absWord so that a symbol gets the word store, while the constant range is
    // the same as for bytes.
    absWord(Src, 1);
    return;

  case RL78::ADDW_rp_esaddr16:
  case RL78::SUBW_rp_esaddr16:
  case RL78::CMPW_rp_esaddr16:
    expectReg(0, RL78::RP0);
    set({0x11, uint8_t(Wr + 2), 0, 0});
    // Operand Src is ES and the offset is the next one; in the bytes the prefix pushes the field
    // to offset 2.
    esAbsWord(Src + 1, 2);
    return;

  case RL78::ADDW_rp_saddr:
  case RL78::SUBW_rp_saddr:
  case RL78::CMPW_rp_saddr:
    expectReg(0, RL78::RP0);
    set({uint8_t(Wr + 6), 0});
    // The word kind also rejects odd constants such as 0xFFE21.
    field8(Src, 1, RL78::fixup_RL78_DIR8UW_SAD);
    return;

  case RL78::ADDW_rp_memri:
  case RL78::SUBW_rp_memri:
  case RL78::CMPW_rp_memri:
    expectReg(0, RL78::RP0);
    // There is no shorter form for displacement 0 here, so SUBW AX, [HL] keeps the zero byte and
    // is 61 29 00.
    expectReg(Src, RL78::RP6);
    set({0x61, uint8_t(Wr + 9), 0});
    field8(Src + 1, 2, RL78::fixup_RL78_DIR8U);
    return;

  case RL78::ADDW_rp_esmemHLi:
  case RL78::SUBW_rp_esmemHLi:
  case RL78::CMPW_rp_esmemHLi:
    // SUBW names AX in its second operand.
    expectReg(Opcode == RL78::SUBW_rp_esmemHLi ? 1 : 0, RL78::RP0);
    // The base follows ES, and the displacement is the fourth byte, after 11 61 and the code.
    expectReg(Src + 1, RL78::RP6);
    set({0x11, 0x61, uint8_t(Wr + 9), 0});
    field8(Src + 2, 3, RL78::fixup_RL78_DIR8U);
    return;

  default:
    llvm_unreachable("not a 16-bit arithmetic instruction");
  }
}

// Byte and word transfers through a base register. Ops holds the operation
// byte for the bases C, B, BC (16-bit displacement), DE with displacement 0,
// DE, HL with displacement 0 and HL.
void InstEncoder::encodeIndirect(unsigned BaseOp, unsigned DispOp, bool Es,
                                 const uint8_t (&Ops)[7]) {
  // The base register alone selects the form, so the opcodes that share a call to this function
  // may carry whichever supported base and displacement they were given.
  unsigned Base = getReg(BaseOp);
  // P is the number of prefix bytes and is added to the field offsets below.
  unsigned P = Es ? 1 : 0;
  // With ES the displacement is a segment offset up to 0xFFFF; without it a constant may also be
  // written as an address in the 0xF0000 window.
  unsigned WordKind =
      Es ? RL78::fixup_RL78_DIR20U_16 : RL78::fixup_RL78_DIR16U_RAM;
  // Does the work of set() but puts the ES prefix in front when needed, which a fixed list cannot
  // do. It must run before the displacement is written because it resets W and Len.
  auto Start = [&](std::initializer_list<uint8_t> Bytes) {
    SmallVector<uint8_t, 4> All;
    if (Es)
      All.push_back(0x11);
    All.append(Bytes.begin(), Bytes.end());
    W = 0;
    for (uint8_t B : All)
      W = (W << 8) | B;
    Len = All.size();
  };

  switch (Base) {
  case RL78::R2:
  case RL78::R3:
  case RL78::RP2:
    Start({Base == RL78::R2   ? Ops[0]
           : Base == RL78::R3 ? Ops[1]
                              : Ops[2],
           0, 0});
    // B, C and BC have no short form, so two displacement bytes are written even for 0. With the
    // byte load table, MOV A, 0x1234[B] is 09 34 12.
    disp16(DispOp, P + 1, WordKind);
    return;
  case RL78::RP4:
  case RL78::RP6: {
    bool IsDE = Base == RL78::RP4;
    // DE and HL drop the displacement byte when it is a constant 0: MOV A, [DE] is 89, MOV A,
    // [DE+5] is 8A 05, and MOV A, ES:[DE+5] is 11 8A 05.
    if (isZeroImm(DispOp)) {
      Start({IsDE ? Ops[3] : Ops[5]});
      return;
    }
    Start({IsDE ? Ops[4] : Ops[6], 0});
    field8(DispOp, P + 1, RL78::fixup_RL78_DIR8U);
    return;
  }
  default:
    fail(ErrIllegalRegister);
    return;
  }
}

// MOV [DE+byte]/[HL+byte]/word[B]/word[C]/word[BC], #byte and their ES
// forms: base, displacement, immediate (after ES for the ES forms).
void InstEncoder::encodeStoreImm(bool Es) {
  // P counts the ES prefix twice over: as the extra byte at the front and as the extra operand
  // before the base.
  unsigned P = Es ? 1 : 0;
  unsigned Base = getReg(P);
  // Size counts the bytes without the prefix. The prefix and code are placed first and then
  // shifted left to leave Size - 1 zero bytes for the operands. For Start(0xCA, 3) with ES, W
  // becomes 0x11CA0000 and Len is 4.
  auto Start = [&](uint8_t Op, unsigned Size) {
    W = Es ? 0x11 : 0;
    W = (W << 8) | Op;
    Len = Size + P;
    W <<= 8 * (Size - 1);
  };
  switch (Base) {
  case RL78::RP4:
  case RL78::RP6:
    Start(Base == RL78::RP4 ? 0xCA : 0xCC, 3);
    // The displacement byte is present even for 0. MOV ES:[DE+1], #2 is 11 CA 01 02.
    field8(P + 1, P + 1, RL78::fixup_RL78_DIR8U);
    field8(P + 2, P + 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::R2:
  case RL78::R3:
  case RL78::RP2:
    // Size is 4 here: the code, two displacement bytes and the immediate. With ES this makes the
    // five-byte maximum.
    Start(Base == RL78::R2 ? 0x38 : Base == RL78::R3 ? 0x19 : 0x39, 4);
    disp16(P + 1, P + 1,
           Es ? RL78::fixup_RL78_DIR20U_16 : RL78::fixup_RL78_DIR16U_RAM);
    // The immediate is operand P + 2 but sits at byte P + 3, since the displacement before it
    // takes two bytes.
    field8(P + 2, P + 3, RL78::fixup_RL78_DIR8U);
    return;
  default:
    fail(Es ? ErrIllegalRegister : ErrInvalidBase);
    return;
  }
}

void InstEncoder::encodeBitOnReg(BitOp Op, unsigned RegOp, unsigned BitOpNo) {
  // The number is tested before it is multiplied, as a value above 7 would spill out of its three
  // bits and alter the rest of the code byte.
  uint64_t Bit = getImmValue(BitOpNo);
  if (Bit > 7) {
    fail(ErrBitRange);
    return;
  }
  // A has a two-byte form; other registers are reached through their memory image. SET1 A.3 is 71
  // BA and SET1 C.3 is 71 32 FA.
  if (isReg(RegOp, RL78::R1)) {
    set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_A])});
    return;
  }
  set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_Saddr]), regSaddr(RegOp)});
}

void InstEncoder::encodeBitOnSaddr(BitOp Op, unsigned AddrOp,
                                   unsigned BitOpNo) {
  // The address byte is reserved as 0 and filled afterwards, since it may come from a symbol. CLR1
  // 0xFFE20.7 is 71 73 20.
  uint64_t Bit = getImmValue(BitOpNo);
  set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_Saddr]), 0});
  field8(AddrOp, 2, RL78::fixup_RL78_DIR8U_SAD);
}

void InstEncoder::encodeBitOnSfr(BitOp Op, unsigned AddrOp, unsigned BitOpNo) {
  uint64_t Bit = getImmValue(BitOpNo);
  // The SFR address has to be a literal, so its byte can go straight into set() without a
  // placeholder. SET1 0xFFF00.0 is 71 0A 00.
  uint8_t Sfr = sfrAddr(AddrOp, ErrIllegalOperand);
  set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_Sfr]), Sfr});
}

void InstEncoder::encodeBitOnSfrReg(BitOp Op, unsigned RegOp,
                                    unsigned BitOpNo) {
  // Gives the same bytes as the literal address form; the address byte just comes from the
  // encoding of the register.
  uint64_t Bit = getImmValue(BitOpNo);
  set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_Sfr]), sfrRegByte(RegOp)});
}

void InstEncoder::encodeBitOnPSW(BitOp Op, unsigned BitOpNo) {
  // PSW is fixed by the opcode, so no register operand is examined and only the position of the
  // bit number is passed in.
  uint64_t Bit = getImmValue(BitOpNo);
  set({0x71, uint8_t(Bit * 16 + BitOpCodes[Op][BF_Sfr]), pswByte()});
}

void InstEncoder::encodeBitOnHL(BitOp Op, unsigned HLOp, unsigned BitOpNo,
                                bool Es) {
  // The pair is not visible in the bytes. Without this check another base would silently be
  // encoded as HL.
  expectReg(HLOp, RL78::RP6);
  uint8_t Code = uint8_t(getImmValue(BitOpNo) * 16 + BitOpCodes[Op][BF_HL]);
  if (Es)
    set({0x11, 0x71, Code});
  else
    set({0x71, Code});
}

// BT and BF: target op0, condition op1, then the bit-addressed operand.
// The displacement is always the last byte.
void InstEncoder::encodeBitTest(unsigned Opcode) {
  // The condition operand is all that separates BF from BT, because both share one set of opcodes.
  // It changes the low digit of the second byte.
  bool IsBF = getOp(1).isImm() && getOp(1).getImm() == BitCondClear;
  uint8_t Disp = 0;
  switch (Opcode) {
  case RL78::BTBF_A:
  case RL78::BTBF_r: {
    // BT A.2 starts with 31 23. BF C.2 starts with 31 24 FA, with C named by its short direct
    // address.
    uint64_t Bit = getImmValue(3);
    if (isReg(2, RL78::R1))
      set({0x31, uint8_t(Bit * 16 + (IsBF ? 5 : 3)), Disp});
    else
      set({0x31, uint8_t(Bit * 16 + (IsBF ? 4 : 2)), regSaddr(2), Disp});
    break;
  }
  case RL78::BTBF_saddr:
    set({0x31, uint8_t(getImmValue(3) * 16 + (IsBF ? 4 : 2)), 0, Disp});
    // This writes the address byte at offset 2; the displacement at offset 3 is still the zero
    // placeholder.
    field8(2, 2, RL78::fixup_RL78_DIR8U_SAD);
    break;
  case RL78::BTBF_sfri_addr: {
    // The SFR codes are the short direct ones plus 0x80, which tells the two areas apart.
    uint8_t Sfr = sfrAddr(2, ErrIllegalOperand);
    set({0x31, uint8_t(getImmValue(3) * 16 + (IsBF ? 0x84 : 0x82)), Sfr, Disp});
    break;
  }
  case RL78::BTBF_sfrRegi_addr:
    set({0x31, uint8_t(getImmValue(3) * 16 + (IsBF ? 0x84 : 0x82)),
         sfrRegByte(2), Disp});
    break;
  case RL78::BTBF_PSWi_addr:
    set({0x31, uint8_t(getImmValue(3) * 16 + (IsBF ? 0x84 : 0x82)), pswByte(),
         Disp});
    break;
  case RL78::BTBF_memr:
    expectReg(2, RL78::RP6);
    set({0x31, uint8_t(getImmValue(3) * 16 + (IsBF ? 0x85 : 0x83)), Disp});
    break;
  case RL78::BTBF_esmemr:
    // ES takes operand 2, so the base and the bit number are found one position later than in the
    // form above.
    expectReg(3, RL78::RP6);
    set({0x11, 0x31, uint8_t(getImmValue(4) * 16 + (IsBF ? 0x85 : 0x83)),
         Disp});
    break;
  default:
    llvm_unreachable("not a bit test");
  }
  // Runs after the switch because the position of the displacement follows from the length chosen
  // there. If the target is a symbol, the fixup lands on this last byte.
  field8(0, Len - 1, RL78::fixup_RL78_DIR8S_PCREL);
}

void InstEncoder::encodeBTCLR(unsigned Opcode) {
  // The branch target is operand 0 except in the register forms, where operand 0 is the register
  // that is changed and the target comes next.
  unsigned Target = 0;
  switch (Opcode) {
  case RL78::BTCLR_A:
  case RL78::BTCLR_r: {
    // Operand 4 holds the bit number here. BTCLR A.1 starts with 31 11, and for other registers
    // the low digit is 0 and the short direct byte follows.
    uint64_t Bit = getImmValue(4);
    if (isReg(0, RL78::R1))
      set({0x31, uint8_t(Bit * 16 + 1), 0});
    else
      set({0x31, uint8_t(Bit * 16), regSaddr(0), 0});
    Target = 1;
    break;
  }
  case RL78::BTCLR_saddr:
    set({0x31, uint8_t(getImmValue(3) * 16), 0, 0});
    field8(2, 2, RL78::fixup_RL78_DIR8U_SAD);
    break;
  case RL78::BTCLR_sfri_addr: {
    // These forms list target, address and bit number, with no operand in between as in the saddr
    // form, so the indices are one lower.
    uint8_t Sfr = sfrAddr(1, ErrIllegalOperand);
    set({0x31, uint8_t(getImmValue(2) * 16 + 0x80), Sfr, 0});
    break;
  }
  case RL78::BTCLR_sfrRegi_addr:
    set({0x31, uint8_t(getImmValue(2) * 16 + 0x80), sfrRegByte(1), 0});
    break;
  case RL78::BTCLR_PSWi_addr:
    set({0x31, uint8_t(getImmValue(2) * 16 + 0x80), pswByte(), 0});
    break;
  case RL78::BTCLR_memr:
    expectReg(2, RL78::RP6);
    set({0x31, uint8_t(getImmValue(3) * 16 + 0x81), 0});
    break;
  case RL78::BTCLR_esmemr:
    expectReg(2, RL78::RP6);
    set({0x11, 0x31, uint8_t(getImmValue(3) * 16 + 0x81), 0});
    break;
  default:
    llvm_unreachable("not a BTCLR");
  }
  // As in encodeBitTest, the displacement is the last byte and can be placed only once Len is
  // known.
  field8(Target, Len - 1, RL78::fixup_RL78_DIR8S_PCREL);
}

// BC, BNC, BZ, BNZ, BH, BNH: target op0, condition op1.
void InstEncoder::encodeCondBranch() {
  const MCOperand &CC = getOp(1);
  // A condition that is not a constant becomes -1, which matches no case and is reported by the
  // default.
  int64_t Cond = CC.isImm() ? CC.getImm() : -1;
  switch (Cond) {
  case CC_C:
  case CC_NC:
  case CC_Z:
  case CC_NZ: {
    // Indexed by the condition code, in the order C, NC, Z, NZ. The case labels limit the index to
    // 0-3.
    static const uint8_t Ops[] = {0xDC, 0xDE, 0xDD, 0xDF};
    set({Ops[Cond], 0});
    field8(0, 1, RL78::fixup_RL78_DIR8S_PCREL);
    return;
  }
  case CC_H:
  case CC_NH:
    set({0x61, uint8_t(Cond == CC_H ? 0xC3 : 0xD3), 0});
    // BH and BNH need the 0x61 escape byte, so their displacement is at offset 2 instead of 1.
    field8(0, 2, RL78::fixup_RL78_DIR8S_PCREL);
    return;
  default:
    fail(ErrIllegalOperand);
    return;
  }
}

// SKC, SKNC, SKZ, SKNZ, SKH, SKNH.
void InstEncoder::encodeSkip(unsigned CondOp) {
  const MCOperand &CC = getOp(CondOp);
  // CC_C has no case of its own and reaches the default, which writes SKC as 61 C8.
  int64_t Cond = CC.isImm() ? CC.getImm() : CC_C;
  switch (Cond) {
  case CC_NC:
    set({0x61, 0xD8});
    return;
  case CC_Z:
    set({0x61, 0xE8});
    return;
  case CC_NZ:
    set({0x61, 0xF8});
    return;
  case CC_H:
    set({0x61, 0xE3});
    return;
  case CC_NH:
    set({0x61, 0xF3});
    return;
  default:
    set({0x61, 0xC8});
    return;
  }
}

void InstEncoder::encode() {
  // The table values give a starting point. Cases that call set() replace both, while the others
  // keep them and just OR operands in. The latter depend on the table having zeros in the operand
  // bytes and on the descriptor size being the real length.
  unsigned Opcode = MI.getOpcode();
  W = getInstBits(Opcode);
  Len = MCII.get(Opcode).getSize();

  switch (Opcode) {
  // 8-bit arithmetic and logic.
  case RL78::ADD_A_imm:
  case RL78::ADD_r_imm:
  case RL78::ADD_saddr_imm:
  case RL78::ADD_r_saddr:
  case RL78::ADD_r_abs16:
  case RL78::ADD_r_esaddr16:
  case RL78::ADD_r_memHL:
  case RL78::ADD_r_memri:
  case RL78::ADD_r_esmemHL:
  case RL78::ADD_r_esmemHLi:
  case RL78::ADD_r_memrr:
  case RL78::ADD_r_esmemRpr:
  case RL78::ADD_r_r:
  case RL78::ADDC_A_imm:
  case RL78::ADDC_r_imm:
  case RL78::ADDC_saddrabs_imm:
  case RL78::ADDC_r_saddrabs:
  case RL78::ADDC_r_abs16:
  case RL78::ADDC_r_esaddr16:
  case RL78::ADDC_r_memHL:
  case RL78::ADDC_r_memri:
  case RL78::ADDC_r_esmemHL:
  case RL78::ADDC_r_esmemHLi:
  case RL78::ADDC_r_memrr:
  case RL78::ADDC_r_esmemRpr:
  case RL78::ADDC_r_r:
  case RL78::SUB_A_imm:
  case RL78::SUB_r_imm:
  case RL78::SUB_saddr_imm:
  case RL78::SUB_r_saddr:
  case RL78::SUB_r_abs16:
  case RL78::SUB_r_esaddr16:
  case RL78::SUB_r_memHL:
  case RL78::SUB_r_memri:
  case RL78::SUB_r_esmemHL:
  case RL78::SUB_r_esmemHLi:
  case RL78::SUB_r_memrr:
  case RL78::SUB_r_esmemRpr:
  case RL78::SUB_r_r:
  case RL78::SUBC_A_imm:
  case RL78::SUBC_r_imm:
  case RL78::SUBC_saddr_imm:
  case RL78::SUBC_r_saddr:
  case RL78::SUBC_r_abs16:
  case RL78::SUBC_r_esaddr16:
  case RL78::SUBC_r_memHL:
  case RL78::SUBC_r_memri:
  case RL78::SUBC_r_esmemHL:
  case RL78::SUBC_r_esmemHLi:
  case RL78::SUBC_r_memrr:
  case RL78::SUBC_r_esmemRpr:
  case RL78::SUBC_r_r:
  case RL78::CMP_A_imm:
  case RL78::CMP_r_imm:
  case RL78::CMP_saddr_imm:
  case RL78::CMP_r_saddr:
  case RL78::CMP_r_abs16:
  case RL78::CMP_r_esaddr16:
  case RL78::CMP_r_memHL:
  case RL78::CMP_r_memri:
  case RL78::CMP_r_esmemHL:
  case RL78::CMP_r_esmemHLi:
  case RL78::CMP_r_memrr:
  case RL78::CMP_r_esmemRpr:
  case RL78::CMP_r_r:
  case RL78::AND_A_imm:
  case RL78::AND_r_imm:
  case RL78::AND_saddr_imm:
  case RL78::AND_r_saddr:
  case RL78::AND_r_abs16:
  case RL78::AND_r_esaddr16:
  case RL78::AND_r_memHL:
  case RL78::AND_r_memri:
  case RL78::AND_r_esmemHL:
  case RL78::AND_r_esmemHLi:
  case RL78::AND_r_memrr:
  case RL78::AND_r_esmemRpr:
  case RL78::AND_r_r:
  case RL78::OR_A_imm:
  case RL78::OR_r_imm:
  case RL78::OR_saddr_imm:
  case RL78::OR_r_saddr:
  case RL78::OR_r_abs16:
  case RL78::OR_r_esaddr16:
  case RL78::OR_r_memHL:
  case RL78::OR_r_memri:
  case RL78::OR_r_esmemHL:
  case RL78::OR_r_esmemHLi:
  case RL78::OR_r_memrr:
  case RL78::OR_r_esmemRpr:
  case RL78::OR_r_r:
  case RL78::XOR_A_imm:
  case RL78::XOR_r_imm:
  case RL78::XOR_saddr_imm:
  case RL78::XOR_r_saddr:
  case RL78::XOR_r_abs16:
  case RL78::XOR_r_esaddr16:
  case RL78::XOR_r_memHL:
  case RL78::XOR_r_memri:
  case RL78::XOR_r_esmemHL:
  case RL78::XOR_r_esmemHLi:
  case RL78::XOR_r_memrr:
  case RL78::XOR_r_esmemRpr:
  case RL78::XOR_r_r:
    encodeALU(Opcode);
    return;

  case RL78::CMP_abs16_imm:
    // Code, address low, address high, immediate: the immediate is at offset 3.
    absByte(0, 1);
    field8(1, 3, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::CMP_esaddr16_imm:
    // The address is a plain segment offset with one fixup, unlike the load and arithmetic forms
    // that go through esAbsByte and leave two.
    field16(1, 2, RL78::fixup_RL78_DIR20U_16);
    field8(2, 4, RL78::fixup_RL78_DIR8U);
    return;

  // 16-bit arithmetic.
  case RL78::ADDW_r_imm:
  case RL78::ADDWC_r_imm:
  case RL78::SUBW_r_imm:
  case RL78::SUBWC_r_imm:
  case RL78::CMPW_rp_imm:
  case RL78::ADDW_rp_rp:
  case RL78::ADDW_rp_rrp:
  case RL78::ADDWC_r_r:
  case RL78::ADDWC_r_rr:
  case RL78::SUBW_rp_rp:
  case RL78::SUBW_rp_rrp:
  case RL78::SUBWC_r_r:
  case RL78::SUBWC_r_rr:
  case RL78::CMPW_rp_rp:
  case RL78::CMPW_rp_rrp:
  case RL78::ADDW_rp_abs16:
  case RL78::SUBW_rp_abs16:
  case RL78::CMPW_rp_abs16:
  case RL78::ADDW_rp_esaddr16:
  case RL78::SUBW_rp_esaddr16:
  case RL78::CMPW_rp_esaddr16:
  case RL78::ADDW_rp_saddr:
  case RL78::SUBW_rp_saddr:
  case RL78::CMPW_rp_saddr:
  case RL78::ADDW_rp_memri:
  case RL78::SUBW_rp_memri:
  case RL78::CMPW_rp_memri:
  case RL78::ADDW_rp_esmemHLi:
  case RL78::SUBW_rp_esmemHLi:
  case RL78::CMPW_rp_esmemHLi:
    encodeALUWord(Opcode);
    return;
  case RL78::ADDW_sp_imm:
  case RL78::SUBW_sp_imm:
    field8(2, 1, RL78::fixup_RL78_DIR8U);
    return;

  // Increment, decrement, clear, set and compare with zero.
  case RL78::INC_r:
  case RL78::INC_rr:
  case RL78::DEC_r:
  case RL78::DEC_rr: {
    bool IsInc = Opcode == RL78::INC_r || Opcode == RL78::INC_rr;
    // A bank 0 register is part of a one-byte code: INC B is 83. A register of another bank takes
    // two bytes through its image, so DEC of A in bank 1 is B4 F1.
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx >= 0)
      set({uint8_t((IsInc ? 0x80 : 0x90) + Idx)});
    else
      set({uint8_t(IsInc ? 0xA4 : 0xB4), regSaddr(0)});
    return;
  }
  case RL78::CLRB_r:
  case RL78::CLRB_rr:
  case RL78::ONEB_r:
  case RL78::ONEB_rr:
  case RL78::CMP0_r:
  case RL78::CMP0_rr: {
    uint8_t Base = (Opcode == RL78::CLRB_r || Opcode == RL78::CLRB_rr)   ? 0xF0
                   : (Opcode == RL78::ONEB_r || Opcode == RL78::ONEB_rr) ? 0xE0
                                                                         : 0xD0;
    // Just X, A, C and B have one-byte codes. The remaining bank 0 registers use the same short
    // direct form as those of other banks: CLRB A is F1, but CLRB E is F4 FC.
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx >= 0 && Idx <= 3)
      set({uint8_t(Base + Idx)});
    else
      set({uint8_t(Base + 4), regSaddr(0)});
    return;
  }
  case RL78::INC_saddr:
  case RL78::DEC_saddr:
  case RL78::CLRB_saddr:
  case RL78::ONEB_saddr:
  case RL78::CMP0_saddr:
  case RL78::STORE8_saddr_A:
    // The address is the sole field of these two-byte instructions; the code byte comes from the
    // table.
    field8(0, 1, RL78::fixup_RL78_DIR8U_SAD);
    return;
  case RL78::INC_abs16:
  case RL78::DEC_abs16:
  case RL78::CLRB_abs16:
  case RL78::ONEB_abs16:
  case RL78::CMP0_abs16:
    absByte(0, 1);
    return;
  case RL78::INC_esaddr16:
  case RL78::DEC_esaddr16:
  case RL78::CLRB_esaddr16:
  case RL78::ONEB_esaddr16:
  case RL78::MOV_esaddr16_a:
    field16(1, 2, RL78::fixup_RL78_DIR20U_16);
    return;
  case RL78::CMP0_esaddr16:
    esAbsByte(1, 2);
    return;
  case RL78::INC_memri:
  case RL78::DEC_memri:
  case RL78::INCW_memri:
  case RL78::DECW_memri:
    // HL is implied. The code takes two bytes, so the displacement is at offset 2, and it is
    // written even when it is 0.
    expectReg(0, RL78::RP6);
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::INC_esmemHLi:
  case RL78::DEC_esmemHLi:
  case RL78::INCW_esmemHLi:
  case RL78::DECW_esmemHLi:
    expectReg(1, RL78::RP6);
    field8(2, 3, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::INCW_rp:
  case RL78::INCW_rrp:
  case RL78::DECW_rp:
  case RL78::DECW_rrp: {
    bool IsInc = Opcode == RL78::INCW_rp || Opcode == RL78::INCW_rrp;
    // INCW DE is A5: 0xA1 plus twice the index 2. Pairs of other banks use A6 or B6 with the
    // address of their low register.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair >= 0)
      set({uint8_t((IsInc ? 0xA1 : 0xB1) + 2 * Pair)});
    else
      set({uint8_t(IsInc ? 0xA6 : 0xB6), regSaddr(0)});
    return;
  }
  case RL78::INCW_saddr:
  case RL78::DECW_saddr:
  case RL78::MOVW_saddrpabs_AX:
    field8(0, 1, RL78::fixup_RL78_DIR8UW_SAD);
    return;
  case RL78::INCW_abs16:
  case RL78::DECW_abs16:
    absWord(0, 1);
    return;
  case RL78::INCW_esaddr16:
  case RL78::DECW_esaddr16:
    field16(1, 2, RL78::fixup_RL78_DIR20UW_16);
    return;
  case RL78::CLRW_rp:
  case RL78::ONEW_rp: {
    // These one-byte codes exist for AX and BC, so one test picks between them.
    bool IsAX = isReg(0, RL78::RP0);
    if (Opcode == RL78::CLRW_rp)
      set({uint8_t(IsAX ? 0xF6 : 0xF7)});
    else
      set({uint8_t(IsAX ? 0xE6 : 0xE7)});
    return;
  }

  // 8-bit moves.
  case RL78::MOV_r_imm:
  case RL78::MOV_rr_imm: {
    // MOV D, #1 is 55 01. For A of bank 1 the register byte comes in between and moves the
    // immediate to offset 2: CD F1 01.
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx >= 0) {
      set({uint8_t(0x50 + Idx), 0});
      field8(1, 1, RL78::fixup_RL78_DIR8U);
    } else {
      set({0xCD, regSaddr(0), 0});
      field8(1, 2, RL78::fixup_RL78_DIR8U);
    }
    return;
  }
  case RL78::MOV_saddr_imm:
    field8(0, 1, RL78::fixup_RL78_DIR8U_SAD);
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOV_sfr_imm:
    // The base bits already hold the code and a zero address byte, so the SFR byte can be ORed in
    // without a set().
    putByte(1, sfrAddr(0, ErrSfrRange));
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOV_sfrReg_imm:
    putByte(1, sfrRegByte(0));
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOV_cs_imm:
  case RL78::MOV_psw_imm:
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOV_es_imm:
    // The segment is the high half of a 20-bit address.
    field8(1, 1, RL78::fixup_RL78_OPhighW, RL78::fixup_RL78_ABS8U);
    return;
  case RL78::MOV_A_r:
  case RL78::MOV_r_A: {
    // MOV A, A does not exist: 0x61 and 0x71 are escape bytes.
    bool ToA = Opcode == RL78::MOV_A_r;
    expectReg(ToA ? 0 : 1, RL78::R1);
    // The register other than A gives the low digit: MOV A, C is 62 and MOV C, A is 72. An invalid
    // index still produces a byte, but the recorded error keeps it from being written.
    int Idx = getByteRegIndex(MRI, getReg(ToA ? 1 : 0));
    if (Idx < 0 || Idx == 1)
      fail(ErrIllegalRegister);
    set({uint8_t((ToA ? 0x60 : 0x70) + (Idx < 0 ? 0 : Idx))});
    return;
  }
  case RL78::LOAD8_rlo_saddr:
  case RL78::MOV_rlo_saddr: {
    // In index order X, A, C, B; the codes follow no formula, hence the table. Registers with
    // index 4 and above have no such load and are rejected below.
    static const uint8_t Ops[] = {0xD8, 0x8D, 0xF8, 0xE8};
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx < 0 || Idx > 3) {
      fail(ErrIllegalRegister);
      return;
    }
    if (Opcode == RL78::MOV_rlo_saddr) {
      // A bank 0 register is the register of the current bank, not its
      // image in bank 0: use MOV r, A and MOV A, r where they exist.
      int SrcIdx = getByteRegIndex(MRI, getReg(1));
      // MOV C, A becomes 72 and MOV A, C becomes 62. Other combinations read the source through
      // its memory image: MOV X, C has no direct form and becomes D8 FA.
      if (SrcIdx == 1 && Idx != 1)
        set({uint8_t(0x70 + Idx)});
      else if (Idx == 1 && SrcIdx >= 0 && SrcIdx != 1)
        set({uint8_t(0x60 + SrcIdx)});
      else
        set({Ops[Idx], regSaddr(1)});
      return;
    }
    set({Ops[Idx], 0});
    field8(1, 1, RL78::fixup_RL78_DIR8U_SAD);
    return;
  }
  case RL78::MOV_saddr_A: {
    // A itself is left out of the short form because 0x71 is an escape byte; it is stored through
    // its image as 9D F9, the same way as into registers of other banks.
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx >= 0 && Idx != 1)
      set({uint8_t(0x70 + Idx)});
    else
      set({0x9D, regSaddr(0)});
    return;
  }
  case RL78::MOV_es_saddr:
    set({0x61, 0xB8, regSaddr(1)});
    return;
  case RL78::MOV_es_saddrabs:
    // The code is 61 B8 as in the register form above, so the address byte is the third.
    field8(1, 2, RL78::fixup_RL78_DIR8U_SAD);
    return;
  case RL78::MOV_A_sfr:
    expectReg(0, RL78::R1);
    putByte(1, sfrAddr(1, ErrSfrRange));
    return;
  case RL78::MOV_sfr_A:
    expectReg(1, RL78::R1);
    putByte(1, sfrAddr(0, ErrSfrRange));
    return;
  case RL78::MOV_A_sfrReg:
    expectReg(0, RL78::R1);
    putByte(1, sfrRegByte(1));
    return;
  case RL78::MOV_sfrReg_A:
    expectReg(1, RL78::R1);
    putByte(1, sfrRegByte(0));
    return;
  case RL78::MOV_A_PSW:
  case RL78::MOV_PSW_A:
    expectReg(0, RL78::R1);
    return;
  case RL78::LOAD8_r_abs16:
  case RL78::MOV_a_esaddr16:
  case RL78::MOV_r_esaddr16: {
    // X, A, C, B.
    static const uint8_t Ops[] = {0xD9, 0x8F, 0xF9, 0xE9};
    // One register index picks the code for both address forms; ES adds the prefix and moves the
    // address from offset 1 to 2.
    int Idx = getByteRegIndex(MRI, getReg(0));
    if (Idx < 0 || Idx > 3) {
      fail(ErrIllegalRegister);
      return;
    }
    if (Opcode == RL78::LOAD8_r_abs16) {
      set({Ops[Idx], 0, 0});
      absByte(1, 1);
      return;
    }
    set({0x11, Ops[Idx], 0, 0});
    field16(2, 2, RL78::fixup_RL78_DIR20U_16);
    return;
  }
  case RL78::STORE8_abs16_r:
    expectReg(1, RL78::R1);
    // A symbol here gets one DIR16U_RAM fixup, where the byte load above gets the low-word pair
    // from absByte. The constants accepted are the same for both.
    field16(0, 1, RL78::fixup_RL78_DIR16U_RAM);
    return;
  case RL78::STORE8_abs16_imm:
    field16(0, 1, RL78::fixup_RL78_DIR16U_RAM);
    field8(1, 3, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOV_esaddr16_imm:
    field16(1, 2, RL78::fixup_RL78_DIR20U_16);
    field8(2, 4, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::LOAD8_r_stack_slot:
    expectReg(0, RL78::R1);
    // The displacement from SP is operand 2 for a load; in the stores below, where the value comes
    // last, it is operand 1.
    field8(2, 1, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::STORE8_stack_slot_r:
    expectReg(2, RL78::R1);
    field8(1, 1, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::STORE8_stack_slot_imm:
    field8(1, 1, RL78::fixup_RL78_DIR8U);
    field8(2, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::CMPS_r_memri:
    // The compare works on X and HL, neither of which has a field in the bytes, so both are
    // checked.
    expectReg(0, RL78::R0);
    expectReg(1, RL78::RP6);
    field8(2, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::CMPS_rp_memri:
    expectReg(0, RL78::R0);
    expectReg(2, RL78::RP6);
    field8(3, 3, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOVS_memri_r:
    expectReg(0, RL78::RP6);
    expectReg(2, RL78::R0);
    field8(1, 2, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOVS_Esmemri_r:
    expectReg(1, RL78::RP6);
    expectReg(3, RL78::R0);
    field8(2, 3, RL78::fixup_RL78_DIR8U);
    return;

  // Transfers through a base register.
  case RL78::LOAD8_r_memDE:
  case RL78::LOAD8_r_memDEi:
  case RL78::LOAD8_r_memHL:
  case RL78::LOAD8_r_memHLi:
  case RL78::LOAD8_r_rbci:
  case RL78::LOAD8_r_ri:
    expectReg(0, RL78::R1);
    // The opcode names do not decide the form: a DE opcode with displacement 0 is written in the
    // one-byte form, as encodeIndirect looks at the operands themselves.
    encodeIndirect(1, 2, false, {0x29, 0x09, 0x49, 0x89, 0x8A, 0x8B, 0x8C});
    return;
  case RL78::LOAD8_a_esmemDE:
  case RL78::LOAD8_a_esmemDEi:
  case RL78::LOAD8_a_esmemHLi:
  case RL78::LOAD8_a_esrborci:
  case RL78::LOAD8_r_esrpi:
  case RL78::LOAD8_rp_esmemHL:
    expectReg(0, RL78::R1);
    // The same table as without ES, since the prefix alone makes the difference; the base and
    // displacement are one operand later.
    encodeIndirect(2, 3, true, {0x29, 0x09, 0x49, 0x89, 0x8A, 0x8B, 0x8C});
    return;
  case RL78::STORE8_memDE_r:
  case RL78::STORE8_memDEi_r:
  case RL78::STORE8_memHL_r:
  case RL78::STORE8_memHLi_r:
  case RL78::STORE8_rbci_r:
  case RL78::STORE8_ri_r:
    // In a store the value comes after the base and the displacement, so it is operand 2, or 3
    // when ES is present.
    expectReg(2, RL78::R1);
    encodeIndirect(0, 1, false, {0x28, 0x18, 0x48, 0x99, 0x9A, 0x9B, 0x9C});
    return;
  case RL78::STORE8_esmemDE_r:
  case RL78::STORE8_esmemDEi_a:
  case RL78::STORE8_esmemHL_a:
  case RL78::STORE8_esmemHLi_a:
  case RL78::STORE8_esrborci_r:
  case RL78::STORE8_esrpi_r:
    expectReg(3, RL78::R1);
    encodeIndirect(1, 2, true, {0x28, 0x18, 0x48, 0x99, 0x9A, 0x9B, 0x9C});
    return;
  case RL78::LOAD16_rp_memDE:
  case RL78::LOAD16_rp_memDEi:
  case RL78::LOAD16_rp_memHL:
  case RL78::LOAD16_rp_memHLi:
  case RL78::LOAD16_rp_rbci:
  case RL78::LOAD16_rp_rpi:
    expectReg(0, RL78::RP0);
    // Word loads have their own table in the same order of bases, and AX is the sole destination.
    encodeIndirect(1, 2, false, {0x69, 0x59, 0x79, 0xA9, 0xAA, 0xAB, 0xAC});
    return;
  case RL78::LOAD16_rp_esmemDE:
  case RL78::LOAD16_rp_esmemDEi:
  case RL78::LOAD16_rp_esmemHL:
  case RL78::LOAD16_rp_esmemHLi:
  case RL78::LOAD16_rp_esrbci:
  case RL78::LOAD16_rp_esrpi:
    expectReg(0, RL78::RP0);
    encodeIndirect(2, 3, true, {0x69, 0x59, 0x79, 0xA9, 0xAA, 0xAB, 0xAC});
    return;
  case RL78::STORE16_memDE_rp:
  case RL78::STORE16_memDEi_rp:
  case RL78::STORE16_memHL_rp:
  case RL78::STORE16_memHLi_rp:
  case RL78::STORE16_rbci_rp:
  case RL78::STORE16_rpi_rp:
    expectReg(2, RL78::RP0);
    encodeIndirect(0, 1, false, {0x68, 0x58, 0x78, 0xB9, 0xBA, 0xBB, 0xBC});
    return;
  case RL78::STORE16_esmemDE_rp:
  case RL78::STORE16_esmemDEi_rp:
  case RL78::STORE16_esmemHL_rp:
  case RL78::STORE16_esmemHLi_rp:
  case RL78::STORE16_esrbci_rp:
  case RL78::STORE16_esrpi_rp:
    expectReg(3, RL78::RP0);
    encodeIndirect(1, 2, true, {0x68, 0x58, 0x78, 0xB9, 0xBA, 0xBB, 0xBC});
    return;
  case RL78::STORE8_memDEi_imm:
  case RL78::STORE8_memHLi_imm:
  case RL78::STORE8_rbci_imm:
  case RL78::STORE8_ri_imm:
    encodeStoreImm(/*Es=*/false);
    return;
  case RL78::STORE8_esmemBCi_imm:
  case RL78::STORE8_esmemBorCi_imm:
  case RL78::STORE8_esmemDEi_imm:
  case RL78::STORE8_esmemHLi_imm:
    encodeStoreImm(/*Es=*/true);
    return;
  case RL78::LOAD8_r_memrr:
    expectReg(0, RL78::R1);
    // The index register selects the second byte: 61 E9 for [HL+C] and 61 C9 for [HL+B].
    expectReg(1, RL78::RP6);
    set({0x61, uint8_t(isReg(2, RL78::R2) ? 0xE9 : 0xC9)});
    return;
  case RL78::STORE8_memrr_r:
    expectReg(0, RL78::RP6);
    expectReg(2, RL78::R1);
    set({0x61, uint8_t(isReg(1, RL78::R2) ? 0xF9 : 0xD9)});
    return;
  case RL78::LOAD8_a_esmemRpr:
    expectReg(0, RL78::R1);
    expectReg(2, RL78::RP6);
    set({0x11, 0x61, uint8_t(isReg(3, RL78::R3) ? 0xC9 : 0xE9)});
    return;
  case RL78::STORE8_esmemRpr_a:
    expectReg(1, RL78::RP6);
    expectReg(3, RL78::R1);
    set({0x11, 0x61, uint8_t(isReg(2, RL78::R3) ? 0xD9 : 0xF9)});
    return;

  // 16-bit moves.
  case RL78::MOVW_rp_imm:
  case RL78::MOVW_rrp_imm:
  case RL78::HI16_rp_addr: {
    // MOVW BC, #0x1234 is 32 34 12. A pair of another bank is written through its image, so AX of
    // bank 1 gives C9 F0 34 12, with the immediate one byte later.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair >= 0) {
      set({uint8_t(0x30 + 2 * Pair), 0, 0});
      field16(1, 1, RL78::fixup_RL78_DIR16U);
    } else {
      set({0xC9, regSaddr(0), 0, 0});
      field16(1, 2, RL78::fixup_RL78_DIR16U);
    }
    return;
  }
  case RL78::MOVW_saddrp_imm:
    field8(0, 1, RL78::fixup_RL78_DIR8UW_SAD);
    field16(1, 2, RL78::fixup_RL78_DIR16U);
    return;
  case RL78::MOVW_sfrp_imm:
    // The word flag rejects an odd SFR address, which a word access cannot use.
    putByte(1, sfrAddr(0, ErrIllegalOperand, /*Word=*/true));
    field16(1, 2, RL78::fixup_RL78_DIR16U);
    return;
  case RL78::MOVW_sfrpReg_imm:
    putByte(1, sfrRegByte(0));
    field16(1, 2, RL78::fixup_RL78_DIR16U);
    return;
  case RL78::MOVW_sp_imm:
    // #word, not an address.
    lowWord(1, 2, RL78::fixup_RL78_ABS16UW, RL78::fixup_RL78_DIR16U);
    return;
  case RL78::MOVW_AX_rp:
  case RL78::MOVW_rp_AX: {
    // A copy of AX to itself must not reach the formula below: pair 0 would give 0x11, which is
    // the ES prefix and would change the meaning of the next instruction.
    if (getReg(0) == getReg(1)) {
      fail(ErrInvalidInst);
      return;
    }
    bool ToAX = Opcode == RL78::MOVW_AX_rp;
    // The pair that is not AX is encoded: MOVW AX, DE is 15 and MOVW DE, AX is 14.
    int Pair = getPairIndex(MRI, getReg(ToAX ? 1 : 0));
    expectReg(ToAX ? 0 : 1, RL78::RP0);
    if (Pair < 0)
      fail(ErrIllegalRegister);
    set({uint8_t((ToAX ? 0x11 : 0x10) + 2 * (Pair < 0 ? 0 : Pair))});
    return;
  }
  case RL78::XCHW_AX_rp: {
    // XCHW AX, AX does not exist: 0x31 is the shift and bit-test escape.
    int Pair = getPairIndex(MRI, getReg(1));
    expectReg(0, RL78::RP0);
    // Both AX (0) and pairs outside bank 0 (-1) are refused. XCHW AX, BC is 33.
    if (Pair <= 0)
      fail(ErrIllegalRegister);
    set({uint8_t(0x31 + 2 * (Pair < 0 ? 0 : Pair))});
    return;
  }
  case RL78::MOVW_AX_saddrp:
    // The other pair is reached through its memory image, so pairs of other banks are possible: AX
    // loaded from BC of bank 1 is AD F2. AX to itself is refused.
    if (!isReg(0, RL78::RP0) || isReg(1, RL78::RP0)) {
      fail(ErrInvalidInst);
      return;
    }
    set({0xAD, regSaddr(1)});
    return;
  case RL78::MOVW_saddrp_AX:
    if (!isReg(1, RL78::RP0) || isReg(0, RL78::RP0)) {
      fail(ErrInvalidInst);
      return;
    }
    set({0xBD, regSaddr(0)});
    return;
  case RL78::LOAD16_rp_saddrp:
  case RL78::MOVW_rp_saddrp: {
    // In pair order AX, BC, DE, HL. Both opcodes share the codes and differ in where the address
    // byte comes from: the image of a register pair or a short direct operand.
    static const uint8_t Ops[] = {0xAD, 0xDA, 0xEA, 0xFA};
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair < 0) {
      fail(ErrIllegalRegister);
      return;
    }
    if (Opcode == RL78::MOVW_rp_saddrp) {
      set({Ops[Pair], regSaddr(1)});
      return;
    }
    set({Ops[Pair], 0});
    field8(1, 1, RL78::fixup_RL78_DIR8UW_SAD);
    return;
  }
  case RL78::LOAD16_rp_abs16:
  case RL78::MOVW_rp_esaddr16: {
    static const uint8_t Ops[] = {0xAF, 0xDB, 0xEB, 0xFB};
    // The pair selects the code, and the ES form puts 0x11 before the same byte.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair < 0) {
      fail(ErrIllegalRegister);
      return;
    }
    if (Opcode == RL78::LOAD16_rp_abs16) {
      set({Ops[Pair], 0, 0});
      absWord(1, 1);
      return;
    }
    set({0x11, Ops[Pair], 0, 0});
    esAbsWord(2, 2);
    return;
  }
  case RL78::LOAD16_rp_esaddr16:
    expectReg(0, RL78::RP0);
    // Only AX is possible with this opcode, so its code comes from the table bits, and just the
    // address is added.
    esAbsWord(2, 2);
    return;
  case RL78::STORE16_abs16_rp:
    expectReg(1, RL78::RP0);
    absWord(0, 1);
    return;
  case RL78::STORE16_esaddr16_rp:
    expectReg(2, RL78::RP0);
    field16(1, 2, RL78::fixup_RL78_DIR20UW_16);
    return;
  case RL78::LOAD16_rp_stack_slot:
    expectReg(0, RL78::RP0);
    field8(2, 1, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::STORE16_stack_slot_rp:
    expectReg(2, RL78::RP0);
    field8(1, 1, RL78::fixup_RL78_DIR8U);
    return;
  case RL78::MOVW_AX_sp:
  case RL78::MOVW_rp_sp: {
    // Only AX reads SP directly; BC, DE and HL load it from its SFR address
    // 0xFFFF8.
    static const uint8_t Ops[] = {0, 0xDB, 0xEB, 0xFB};
    // MOVW AX, SP is AE F8, and MOVW BC, SP is DB F8 FF, a normal 16-bit address load. The first
    // table entry is a filler that is not read, as pair 0 has its own branch.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair < 0)
      fail(ErrIllegalRegister);
    else if (Pair == 0)
      set({0xAE, 0xF8});
    else
      set({Ops[Pair], 0xF8, 0xFF});
    return;
  }
  case RL78::MOVW_sp_rp:
    expectReg(1, RL78::RP0);
    return;
  case RL78::MOVW_AX_sfrp:
    expectReg(0, RL78::RP0);
    // SFR words move through AX alone, and the address must be even.
    putByte(1, sfrAddr(1, ErrIllegalOperand, /*Word=*/true));
    return;
  case RL78::MOVW_sfrp_AX:
    expectReg(1, RL78::RP0);
    putByte(1, sfrAddr(0, ErrIllegalOperand, /*Word=*/true));
    return;
  case RL78::MOVW_AX_sfrpReg:
    expectReg(0, RL78::RP0);
    putByte(1, sfrRegByte(1));
    return;
  case RL78::MOVW_sfrpReg_AX:
    expectReg(1, RL78::RP0);
    putByte(1, sfrRegByte(0));
    return;
  case RL78::PUSH_rp:
  case RL78::POP_rp: {
    // PUSH DE is C5 and POP HL is C6. Only pairs of bank 0 can be pushed, since there is no form
    // through the memory image.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair < 0) {
      fail(ErrIllegalRegister);
      return;
    }
    set({uint8_t((Opcode == RL78::PUSH_rp ? 0xC1 : 0xC0) + 2 * Pair)});
    return;
  }

  // Exchanges.
  case RL78::XCH_A_X:
  case RL78::XCH_A_r:
  case RL78::XCH_A_rr: {
    expectReg(0, RL78::R1);
    unsigned Other = getReg(3);
    // X is tested first because it has a one-byte code, 08. XCH A, B is 61 8B. A register of
    // another bank takes three bytes through its image, and index 1, which is A, ends in the
    // error.
    int Idx = getByteRegIndex(MRI, Other);
    if (Other == RL78::R0)
      set({0x08});
    else if (Idx >= 2)
      set({0x61, uint8_t(0x88 + Idx)});
    else if (Idx < 0)
      set({0x61, 0xA8, regSaddr(3)});
    else
      // A with itself.
      fail(ErrIllegalRegister);
    return;
  }
  case RL78::XCH_A_saddrabs:
    expectReg(0, RL78::R1);
    field8(2, 2, RL78::fixup_RL78_DIR8U_SAD);
    return;
  case RL78::XCH_A_sfr:
    expectReg(0, RL78::R1);
    putByte(2, sfrAddr(1, ErrIllegalOperand));
    return;
  case RL78::XCH_A_sfrReg:
    expectReg(0, RL78::R1);
    putByte(2, sfrRegByte(1));
    return;
  case RL78::XCH_A_abs16:
    expectReg(0, RL78::R1);
    absByte(2, 2);
    return;
  case RL78::XCH_A_esaddr16:
    expectReg(0, RL78::R1);
    field16(3, 3, RL78::fixup_RL78_DIR20U_16);
    return;
  case RL78::XCH_A_memri:
  case RL78::XCH_A_esmemDE:
  case RL78::XCH_A_esmemHL:
  case RL78::XCH_A_esmemRpi: {
    bool Es = Opcode != RL78::XCH_A_memri;
    // ES adds one operand before the base, so the base is operand 3 instead of 2.
    unsigned BaseOp = Es ? 3 : 2;
    unsigned Base = getReg(BaseOp);
    expectReg(0, RL78::R1);
    if (Base != RL78::RP4 && Base != RL78::RP6) {
      fail(ErrIllegalRegister);
      return;
    }
    bool IsDE = Base == RL78::RP4;
    uint8_t Code;
    if (isZeroImm(BaseOp + 1))
      Code = IsDE ? 0xAE : 0xAC;
    else
      Code = IsDE ? 0xAF : 0xAD;
    if (Es)
      set({0x11, 0x61, Code});
    else
      set({0x61, Code});
    // The displacement byte was not part of set(), so the word is shifted and Len raised to make
    // room before field8 runs. XCH A, [DE+5] grows from 61 AF to 61 AF 05, and with ES the same
    // step gives four bytes.
    if (!isZeroImm(BaseOp + 1)) {
      W <<= 8;
      ++Len;
      field8(BaseOp + 1, Len - 1, RL78::fixup_RL78_DIR8U);
    }
    return;
  }
  case RL78::XCH_A_memrr:
    expectReg(0, RL78::R1);
    expectReg(2, RL78::RP6);
    set({0x61, uint8_t(isReg(3, RL78::R3) ? 0xB9 : 0xA9)});
    return;
  case RL78::XCH_A_esmemRpr:
    expectReg(0, RL78::R1);
    expectReg(3, RL78::RP6);
    set({0x11, 0x61, uint8_t(isReg(4, RL78::R3) ? 0xB9 : 0xA9)});
    return;

  // Single-bit operations.
  case RL78::SET1_A:
  case RL78::SET1_r:
    // The last two arguments are operand positions: the register and the bit number. Forms that
    // write the register have the bit at 2, those that read it into CY have it at 1.
    encodeBitOnReg(SET1, 0, 2);
    return;
  case RL78::CLR1_A:
  case RL78::CLR1_r:
    encodeBitOnReg(CLR1, 0, 2);
    return;
  case RL78::MOV1_A_cy:
  case RL78::MOV1_r_cy:
    encodeBitOnReg(MOV1_TO, 0, 2);
    return;
  case RL78::MOV1_cy_A:
  case RL78::MOV1_cy_r:
    encodeBitOnReg(MOV1_FROM, 0, 1);
    return;
  case RL78::AND1_cy_A:
  case RL78::AND1_cy_r:
    encodeBitOnReg(AND1, 0, 1);
    return;
  case RL78::OR1_cy_A:
  case RL78::OR1_cy_r:
    encodeBitOnReg(OR1, 0, 1);
    return;
  case RL78::XOR1_cy_A:
  case RL78::XOR1_cy_r:
    encodeBitOnReg(XOR1, 0, 1);
    return;
  case RL78::SET1_saddr:
    encodeBitOnSaddr(SET1, 0, 1);
    return;
  case RL78::CLR1_saddr:
    encodeBitOnSaddr(CLR1, 0, 1);
    return;
  case RL78::MOV1_saddr_cy:
    encodeBitOnSaddr(MOV1_TO, 0, 2);
    return;
  case RL78::MOV1_cy_saddr:
    encodeBitOnSaddr(MOV1_FROM, 0, 1);
    return;
  case RL78::AND1_cy_saddrx:
    encodeBitOnSaddr(AND1, 0, 1);
    return;
  case RL78::OR1_cy_saddrx:
    encodeBitOnSaddr(OR1, 0, 1);
    return;
  case RL78::XOR1_cy_saddrx:
    encodeBitOnSaddr(XOR1, 0, 1);
    return;
  case RL78::SET1_sfr:
    encodeBitOnSfr(SET1, 0, 1);
    return;
  case RL78::CLR1_sfr:
    encodeBitOnSfr(CLR1, 0, 1);
    return;
  case RL78::MOV1_sfr_cy:
    encodeBitOnSfr(MOV1_TO, 0, 1);
    return;
  case RL78::MOV1_cy_sfr:
    // The address and bit are operands 1 and 2 here, while the AND1, OR1 and XOR1 cases that
    // follow have them at 0 and 1, so the positions cannot be copied from one case to another.
    encodeBitOnSfr(MOV1_FROM, 1, 2);
    return;
  case RL78::AND1_cy_sfr:
    encodeBitOnSfr(AND1, 0, 1);
    return;
  case RL78::OR1_cy_sfr:
    encodeBitOnSfr(OR1, 0, 1);
    return;
  case RL78::XOR1_cy_sfr:
    encodeBitOnSfr(XOR1, 0, 1);
    return;
  case RL78::SET1_sfrReg:
    encodeBitOnSfrReg(SET1, 0, 1);
    return;
  case RL78::CLR1_sfrReg:
    encodeBitOnSfrReg(CLR1, 0, 1);
    return;
  case RL78::MOV1_sfrReg_cy:
    encodeBitOnSfrReg(MOV1_TO, 0, 1);
    return;
  case RL78::MOV1_cy_sfrReg:
    encodeBitOnSfrReg(MOV1_FROM, 1, 2);
    return;
  case RL78::AND1_cy_sfrReg:
    encodeBitOnSfrReg(AND1, 0, 1);
    return;
  case RL78::OR1_cy_sfrReg:
    encodeBitOnSfrReg(OR1, 0, 1);
    return;
  case RL78::XOR1_cy_sfrReg:
    encodeBitOnSfrReg(XOR1, 0, 1);
    return;
  case RL78::SET1_PSW:
    // The bit number is operand 2 for SET1 and CLR1 and operand 1 for the other PSW forms.
    encodeBitOnPSW(SET1, 2);
    return;
  case RL78::CLR1_PSW:
    encodeBitOnPSW(CLR1, 2);
    return;
  case RL78::MOV1_psw_cy:
    encodeBitOnPSW(MOV1_TO, 1);
    return;
  case RL78::MOV1_cy_psw:
    encodeBitOnPSW(MOV1_FROM, 1);
    return;
  case RL78::AND1_cy_PSW:
    encodeBitOnPSW(AND1, 1);
    return;
  case RL78::OR1_cy_PSW:
    encodeBitOnPSW(OR1, 1);
    return;
  case RL78::XOR1_cy_PSW:
    encodeBitOnPSW(XOR1, 1);
    return;
  case RL78::SET1_memr:
    encodeBitOnHL(SET1, 0, 1, false);
    return;
  case RL78::CLR1_memr:
    encodeBitOnHL(CLR1, 0, 1, false);
    return;
  case RL78::MOV1_memr_cy:
    encodeBitOnHL(MOV1_TO, 0, 1, false);
    return;
  case RL78::MOV1_cy_memr:
    encodeBitOnHL(MOV1_FROM, 0, 1, false);
    return;
  case RL78::AND1_cy_memr:
    encodeBitOnHL(AND1, 0, 1, false);
    return;
  case RL78::OR1_cy_memr:
    encodeBitOnHL(OR1, 0, 1, false);
    return;
  case RL78::XOR1_cy_memr:
    encodeBitOnHL(XOR1, 0, 1, false);
    return;
  case RL78::SET1_esmemr:
    // ES is operand 0 here, which moves HL and the bit number to 1 and 2. The forms with CY as the
    // destination start one position later still.
    encodeBitOnHL(SET1, 1, 2, true);
    return;
  case RL78::CLR1_esmemr:
    encodeBitOnHL(CLR1, 1, 2, true);
    return;
  case RL78::MOV1_esmemr_cy:
    encodeBitOnHL(MOV1_TO, 1, 2, true);
    return;
  case RL78::MOV1_cy_esmemr:
    encodeBitOnHL(MOV1_FROM, 2, 3, true);
    return;
  case RL78::AND1_esmemr:
    encodeBitOnHL(AND1, 2, 3, true);
    return;
  case RL78::OR1_esmemr:
    encodeBitOnHL(OR1, 2, 3, true);
    return;
  case RL78::XOR1_esmemr:
    encodeBitOnHL(XOR1, 2, 3, true);
    return;
  // Bit 3 of the second byte tells clear from set. CLR1 !0x1234.2 is 71 28 34 12.
  case RL78::SET1_abs16:
  case RL78::CLR1_abs16:
    set({0x71,
         uint8_t(getImmValue(1) * 16 + (Opcode == RL78::CLR1_abs16 ? 8 : 0)), 0,
         0});
    absByte(0, 2);
    return;
  case RL78::SET1_esaddr16:
  case RL78::CLR1_esaddr16:
    set({0x11, 0x71,
         uint8_t(getImmValue(2) * 16 + (Opcode == RL78::CLR1_esaddr16 ? 8 : 0)),
         0, 0});
    // Prefix, escape and code come first, so the offset starts at byte 3 and the instruction uses
    // the full five bytes.
    field16(1, 3, RL78::fixup_RL78_DIR20U_16);
    return;

  // Bit tests.
  case RL78::BTBF_A:
  case RL78::BTBF_r:
  case RL78::BTBF_saddr:
  case RL78::BTBF_sfri_addr:
  case RL78::BTBF_sfrRegi_addr:
  case RL78::BTBF_PSWi_addr:
  case RL78::BTBF_memr:
  case RL78::BTBF_esmemr:
    encodeBitTest(Opcode);
    return;
  case RL78::BTCLR_A:
  case RL78::BTCLR_r:
  case RL78::BTCLR_saddr:
  case RL78::BTCLR_sfri_addr:
  case RL78::BTCLR_sfrRegi_addr:
  case RL78::BTCLR_PSWi_addr:
  case RL78::BTCLR_memr:
  case RL78::BTCLR_esmemr:
    encodeBTCLR(Opcode);
    return;

  // Branches, calls and control.
  case RL78::BR_rel8:
    field8(0, 1, RL78::fixup_RL78_DIR8S_PCREL);
    return;
  case RL78::BR_rel16:
  case RL78::CALL_addr16rel:
    // A constant is the displacement itself, not a target address, and is stored low byte first.
    field16(0, 1, RL78::fixup_RL78_DIR16S_PCREL);
    return;
  case RL78::BR_abs16:
    codeWord(0, 1);
    return;
  case RL78::BR_addr20:
  case RL78::CALL_addr20:
    // Three address bytes reach the whole 1 MB space, so no low-word fixups are needed.
    field20(0, 1, RL78::fixup_RL78_DIR20U);
    return;
  case RL78::CALL_addr16:
  case RL78::CALL_sym16:
    codeWord(0, 1);
    return;
  case RL78::CALL_rp: {
    // The pair is counted in the high nibble: CALL AX is 61 CA and CALL BC is 61 DA.
    int Pair = getPairIndex(MRI, getReg(0));
    if (Pair < 0) {
      fail(ErrIllegalRegister);
      return;
    }
    set({0x61, uint8_t(0xCA + 16 * Pair)});
    return;
  }
  case RL78::CALLT_addr5: {
    // For entry 0x8A, (0x8A - 0x80) / 16 is 0 and 0x0A * 8 is 0x50, so the second byte is 0xD4.
    // For the last entry, 0xBE, it is 0x84 + 3 + 0x70 = 0xF7.
    const MCOperand &Op = getOp(0);
    if (Op.isImm()) {
      // The table entries 0x80..0xBE are numbered 0..31: bits 1-3 of the
      // entry go to bits 4-6 of the second byte, bits 4-5 to bits 0-1.
      uint64_t T = getTargetOpValue(0, 1, RL78::fixup_RL78_DIR_CALLT);
      set({0x61, uint8_t(0x84 + ((T - 0x80) / 16) + (T & 0x0E) * 8)});
      return;
    }
    // The linker folds a table address into the code byte only through
    // the CALLT relocation; an address half or a difference would end in a
    // plain store over the byte and the next instruction.
    if (Op.isExpr() && RL78MCExpr::isSupportedExpr(Op.getExpr())) {
      fail(ErrIllegalOperand);
      return;
    }
    set({0x61, 0x84});
    // Called for its fixup alone. The value returned for a symbol is 0, and the linker merges the
    // entry number into the 0x84 byte.
    getTargetOpValue(0, 1, RL78::fixup_RL78_DIR_CALLT);
    return;
  }
  case RL78::B_BC:
  case RL78::B_BNC:
  case RL78::B_BZ:
  case RL78::B_BNZ:
  case RL78::B_BNH:
  case RL78::B_cc:
    encodeCondBranch();
    return;
  case RL78::SK_cc:
    // The condition comes after a destination operand here; the variant without one has it at
    // position 0.
    encodeSkip(1);
    return;
  case RL78::SK_cc_nodst:
    encodeSkip(0);
    return;
  case RL78::SEL: {
    uint64_t Bank = getImmValue(0);
    // The bank number is added to the high nibble from 0xC upward, so 3 is the largest that fits:
    // SEL RB0 is 61 CF and SEL RB3 is 61 FF.
    if (Bank > 3) {
      fail(ErrIllegalOperand);
      return;
    }
    set({0x61, uint8_t(0xCF + 16 * Bank)});
    return;
  }

  // Shifts and rotates.
  case RL78::ROL_r_1:
  case RL78::ROR_r_1:
  case RL78::ROLC_r_1:
  case RL78::RORC_r_1:
    // The count is fixed at 1 and the register is A, so the table bits are already the whole
    // instruction.
    expectReg(0, RL78::R1);
    return;
  case RL78::ROLWC_r_1:
    // The check reads operand 1 and the code choice below reads operand 0, so both must name the
    // same pair.
    if (!isReg(1, RL78::RP0) && !isReg(1, RL78::RP2)) {
      fail(ErrIllegalRegister);
      return;
    }
    set({0x61, uint8_t(isReg(0, RL78::RP2) ? 0xFE : 0xEE)});
    return;
  // The count goes to the high nibble: 1..7 for a byte, 1..15 for a word.
  case RL78::SHL_r_i: {
    // getImmValue comes before checkImm because checkImm lets an expression through; by then the
    // error for it is already recorded.
    uint64_t N = getImmValue(2);
    if (!checkImm(2, 1, 7))
      return;
    unsigned Reg = getReg(0);
    if (Reg != RL78::R1 && Reg != RL78::R3 && Reg != RL78::R2) {
      fail(ErrIllegalRegister);
      return;
    }
    // The low digit names the register: SHL A, 3 is 31 39 and SHL C, 7 is 31 77.
    uint8_t K = Reg == RL78::R1 ? 9 : Reg == RL78::R3 ? 8 : 7;
    set({0x31, uint8_t(16 * N + K)});
    return;
  }
  case RL78::SHLW_r_i: {
    uint64_t N = getImmValue(2);
    // The limit of 15 is what the high nibble can hold: SHLW AX, 15 is 31 FD and SHLW BC, 15 is 31
    // FC.
    if (!checkImm(2, 1, 15))
      return;
    if (!isReg(1, RL78::RP0) && !isReg(1, RL78::RP2)) {
      fail(ErrIllegalRegister);
      return;
    }
    set({0x31, uint8_t(16 * N + (isReg(1, RL78::RP2) ? 0x0C : 0x0D))});
    return;
  }
  case RL78::SHR_r_i:
  case RL78::SAR_r_i:
    expectReg(0, RL78::R1);
    // Right shifts of a byte exist for A alone: SHR A, 1 is 31 1A and SAR A, 1 is 31 1B.
    if (!checkImm(2, 1, 7))
      return;
    set({0x31, uint8_t(16 * getImmValue(2) +
                       (Opcode == RL78::SHR_r_i ? 0x0A : 0x0B))});
    return;
  case RL78::SHRW_rp_i:
  case RL78::SARW_rp_i:
    // SHRW AX, 8 is 31 8E and SARW AX, 8 is 31 8F.
    expectReg(1, RL78::RP0);
    if (!checkImm(2, 1, 15))
      return;
    set({0x31, uint8_t(16 * getImmValue(2) +
                       (Opcode == RL78::SHRW_rp_i ? 0x0E : 0x0F))});
    return;
  case RL78::BSWAP32_rp: {
    // XCH A, X; XCHW AX, rp; XCH A, X.
    int Pair = getPairIndex(MRI, getReg(1));
    // The two halves must be different pairs, so AX is refused as the second. With BC the bytes
    // are 08 33 08. Starting from X=1, A=2, C=3, B=4, the first exchange gives X=2, A=1, the word
    // exchange gives X=3, A=4, C=2, B=1, and the last gives X=4, A=3: the four bytes are reversed.
    if (Pair <= 0) {
      fail(ErrIllegalRegister);
      return;
    }
    set({0x08, uint8_t(0x31 + 2 * Pair), 0x08});
    return;
  }

  default:
    // Every other instruction has a single encoding without operand fields.
    return;
  }
}

// Keeps references to the instruction table and the context, which must outlive it. Nothing is
// carried over from one instruction to the next, as the working state lives in a new InstEncoder
// per call.
class RL78MCCodeEmitter : public MCCodeEmitter {
  const MCInstrInfo &MCII;
  MCContext &Ctx;

public:
  RL78MCCodeEmitter(const MCInstrInfo &MCII, MCContext &Ctx)
      : MCII(MCII), Ctx(Ctx) {}

  void encodeInstruction(const MCInst &MI, raw_ostream &OS,
                         SmallVectorImpl<MCFixup> &Fixups,
                         const MCSubtargetInfo &STI) const override;

private:
  // An instruction written in assembly source carries its location; a bad
  // operand there is the user's error. Without a location the instruction
  // comes from the code generator, which must never produce one.
  void reportError(const MCInst &MI, const Twine &Msg) const {
    // The context collects the error and assembly goes on to find more, while report_fatal_error
    // does not return.
    if (MI.getLoc().isValid())
      Ctx.reportError(MI.getLoc(), Msg);
    else
      report_fatal_error(Msg);
  }
};

} // end anonymous namespace

void RL78MCCodeEmitter::encodeInstruction(const MCInst &MI, raw_ostream &OS,
                                          SmallVectorImpl<MCFixup> &Fixups,
                                          const MCSubtargetInfo &STI) const {
  unsigned Opcode = MI.getOpcode();
  // Relies on the real instructions forming one unbroken run of opcode numbers from ADDC_A_imm to
  // XOR_saddr_imm. An instruction whose name sorts outside that run would be rejected here, so
  // these bounds must be adapted when one is added.
  if (Opcode < RL78::ADDC_A_imm || Opcode > RL78::XOR_saddr_imm) {
    // Generic opcodes and pseudo instructions have no encoding.
    std::string Text;
    raw_string_ostream TextOS(Text);
    // The message shows the name and operands of the instruction, since an opcode number would say
    // little to the reader.
    MI.dump_pretty(TextOS, MCII.getName(Opcode), " ", Ctx.getRegisterInfo());
    reportError(MI, "Not supported instr: " + TextOS.str());
    return;
  }

  // The opcode check has to come first, as encode() looks up the bits and the size without testing
  // for opcodes that have no encoding.
  InstEncoder Enc(MI, MCII, *Ctx.getRegisterInfo());
  Enc.encode();
  // Returning here leaves both the stream and the caller's fixup list untouched, so a failed
  // instruction leaves no half-written bytes.
  if (!Enc.Error.empty()) {
    reportError(MI, Enc.Error);
    return;
  }

  // The bytes leave from the most significant end: W = 0x2C05 with Len = 2 is shifted by 8 and
  // then by 0, writing 2C and 05.
  if (Enc.Len >= 2 && Enc.Len <= 5) {
    for (unsigned I = Enc.Len; I != 0; --I)
      OS << char((Enc.W >> (8 * (I - 1))) & 0xFF);
  } else {
    // One-byte instructions such as INC B take this branch.
    OS << char(Enc.W & 0xFF);
  }
  // Appended rather than assigned, because the caller's list belongs to the caller and may already
  // hold entries.
  Fixups.append(Enc.Fixups.begin(), Enc.Fixups.end());
}

MCCodeEmitter *llvm::createRL78MCCodeEmitter(const MCInstrInfo &MCII,
                                             MCContext &Ctx) {
  // Ownership passes to the caller, as LLVM expects from the factory functions registered for a
  // target.
  return new RL78MCCodeEmitter(MCII, Ctx);
}
