//===-- RL78Disassembler.cpp - Disassembler for RL78 ----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file implements the RL78Disassembler class, a table-driven decoder.
//
// Every decodable byte pattern is a row of a table: the opcode, the bytes
// after the first (literal bytes and placeholders for address, displacement
// and immediate bytes) and the operands to build, given as operand codes.
// Register, bit number, shift count, register bank and condition fields are
// spelled out as rows of their own, so only addresses, displacements and
// immediates are placeholders. Decoding looks the first byte up, narrows the
// candidates byte by byte and builds the operands of the remaining row.
//
// The decoder knows nothing of symbols or program counters: relative
// displacements and addresses come out as the raw numbers of the encoding.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/MC/MCContext.h"
#include "llvm/MC/MCDisassembler/MCDisassembler.h"
#include "llvm/MC/MCInst.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/Compiler.h"
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace llvm;

#define DEBUG_TYPE "rl78-disassembler"

typedef MCDisassembler::DecodeStatus DecodeStatus;

namespace {

// Placeholders in a row's bytes; each stands for one byte of the instruction.
enum Placeholder : uint32_t {
  Disp8 = 0x101,     // 8-bit displacement or branch displacement
  AddrHi = 0x102,    // bits 8..15 of an address or 16-bit displacement
  AddrLo = 0x103,    // bits 0..7 of an address or 16-bit displacement
  AddrSeg = 0x104,   // bits 16..19 of a 20-bit address
  Imm8 = 0x105,      // 8-bit immediate
  Imm16Hi = 0x106,   // bits 8..15 of a 16-bit immediate
  Imm16Lo = 0x107,   // bits 0..7 of a 16-bit immediate
  SaddrByte = 0x108, // short direct address byte
  SfrByte = 0x109,   // special function register address byte
};

// Operand codes. Codes below 256 are register numbers.
enum OperandCode : uint32_t {
  OpEsAddr16 = 257,   // ES, addr16
  OpEsDE = 258,       // ES, DE, 0
  OpEsDEDisp = 259,   // ES, DE, disp8
  OpEsHLOnly = 260,   // ES, HL
  OpEsHL = 261,       // ES, HL, 0
  OpEsHLB = 262,      // ES, HL, B
  OpEsHLC = 263,      // ES, HL, C
  OpEsHLDisp = 264,   // ES, HL, disp8
  OpEsBAddr16 = 265,  // ES, B, addr16
  OpEsBCAddr16 = 266, // ES, BC, addr16
  OpEsCAddr16 = 267,  // ES, C, addr16
  OpAddr20 = 268,     // 20-bit address
  OpAddr16 = 269,     // 16-bit address
  OpBank0 = 270,      // register banks 0..3 (270..273)
  OpRel16 = 274,      // 16-bit relative displacement
  OpRel8 = 275,       // 8-bit relative displacement
  OpImm8 = 276,       // 8-bit immediate
  OpDE = 293,         // DE, 0
  OpDEDisp = 294,     // DE, disp8
  OpHLOnly = 295,     // HL
  OpHL = 296,         // HL, 0
  OpHLB = 297,        // HL, B
  OpHLC = 298,        // HL, C
  OpHLDisp = 299,     // HL, disp8
  OpSPDisp = 300,     // SP, disp8
  OpCallt = 301,      // CALLT table address
  OpSaddr = 302,      // short direct address byte (byte data)
  OpSaddrp = 303,     // short direct address byte (word data)
  OpSfr = 304,        // sfr address byte (byte data)
  OpSfrp = 305,       // sfr address byte (word data)
  OpImm16 = 306,      // 16-bit immediate
  OpBAddr16 = 307,    // B, addr16
  OpBCAddr16 = 308,   // BC, addr16
  OpCAddr16 = 309,    // C, addr16
  OpCond = 512,       // condition codes 0..5 (512..517)
};

// Register operand codes.
static_assert(RL78::NUM_TARGET_REGS <= 256,
              "register numbers must fit below the other operand codes");
constexpr uint32_t X = RL78::R0, A = RL78::R1, C = RL78::R2, B = RL78::R3,
                   E = RL78::R4, D = RL78::R5, L = RL78::R6, H = RL78::R7;
constexpr uint32_t AX = RL78::RP0, BC = RL78::RP2, DE = RL78::RP4,
                   HL = RL78::RP6;
constexpr uint32_t ES = RL78::ES, CS = RL78::CS, CY = RL78::CY, PSW = RL78::PSW,
                   SP = RL78::SPreg;

// Condition codes as operand codes.
constexpr uint32_t CondC = OpCond + 0, CondNC = OpCond + 1, CondZ = OpCond + 2,
                   CondNZ = OpCond + 3, CondH = OpCond + 4, CondNH = OpCond + 5;
// A bit-test branch reads condition 2 as "branch if set" and 3 as "branch if
// clear".
constexpr uint32_t CondBT = CondZ, CondBF = CondNZ;

// The operand code of the immediate N (0..15) that stands for a bit number or
// a shift count.
uint32_t smallImm(unsigned N) {
  assert(N < 16 && "bit number or shift count out of range");
  if (N < 2)
    return 277 + N;
  if (N < 10)
    return 285 + (N - 2);
  return 279 + (N - 10);
}

// The 8-bit registers X..H by their index in an encoding.
const uint32_t Bank0Regs[8] = {X, A, C, B, E, D, L, H};

// The CALLT code byte 0x84 + 16i + j (i = 0..7, j = 0..3) selects the table
// entry at 0x80 + 2 * (8j + i).
uint64_t calltAddress(uint8_t Code) {
  unsigned Lo = Code & 0x0F;
  assert(Code >= 0x84 && Lo >= 4 && Lo <= 7 && "not a CALLT code byte");
  unsigned I = (Code - 0x84) >> 4, J = Lo - 4;
  return 0x80 + 2 * (8 * J + I);
}

struct InstructionInfo {
  unsigned Opcode;
  // The bytes after the first: a value up to 0xFF is a literal byte, a
  // larger value is a placeholder.
  std::vector<uint32_t> Bytes;
  // Operand codes, in MCInst operand order.
  std::vector<uint32_t> Operands;
};

bool isPlaceholder(uint32_t Byte) { return Byte > 0xFF; }

class DecoderTable {
  std::array<std::vector<InstructionInfo>, 256> Rows;
  const InstructionInfo *Prefix = nullptr;

  void add(uint8_t First, unsigned Opcode,
           std::initializer_list<uint32_t> Bytes,
           std::initializer_list<uint32_t> Operands) {
    Rows[First].push_back({Opcode, Bytes, Operands});
  }

  void addBaseRows();
  void addOneByteMapRows();
  void addAluRows();
  void addEsRows();
  void add61Rows();
  void add71Rows();
  void add31Rows();
  void addCoreS3Rows();

public:
  explicit DecoderTable(bool WithCoreS3Rows) {
    addBaseRows();
    if (WithCoreS3Rows)
      addCoreS3Rows();
    for (const InstructionInfo &Row : Rows[0x11])
      if (Row.Opcode == RL78::PREFIX)
        Prefix = &Row;
  }

  ArrayRef<InstructionInfo> rows(uint8_t First) const { return Rows[First]; }

  // The row of the ES prefix alone.
  const InstructionInfo *prefixRow() const { return Prefix; }
};

class RL78Disassembler : public MCDisassembler {
  const DecoderTable &Table;

public:
  RL78Disassembler(const MCSubtargetInfo &STI, MCContext &Ctx,
                   const DecoderTable &Table)
      : MCDisassembler(STI, Ctx), Table(Table) {}

  DecodeStatus getInstruction(MCInst &MI, uint64_t &Size,
                              ArrayRef<uint8_t> Bytes, uint64_t Address,
                              raw_ostream &CStream) const override;
};

} // end anonymous namespace

//===----------------------------------------------------------------------===//
// The decoding table
//===----------------------------------------------------------------------===//

void DecoderTable::addBaseRows() {
  addOneByteMapRows();
  addAluRows();
  addEsRows();
  add61Rows();
  add71Rows();
  add31Rows();
}

// The rows of the multiply, divide and multiply-accumulate instructions that
// only the RL78-S3 core has.
void DecoderTable::addCoreS3Rows() {
  add(0xCE, RL78::MULHU, {0xFB, 0x01}, {});
  add(0xCE, RL78::MULH, {0xFB, 0x02}, {});
  add(0xCE, RL78::DIVHU, {0xFB, 0x03}, {});
  add(0xCE, RL78::MACHU, {0xFB, 0x05}, {});
  add(0xCE, RL78::MACH, {0xFB, 0x06}, {});
  add(0xCE, RL78::DIVWU, {0xFB, 0x0B}, {});
}

// The 8-bit arithmetic and logic group: row g of the operation map.
namespace {
struct AluGroup {
  unsigned RR, Imm, SaddrImm, Saddr, Abs16, MemRI, MemRR, EsAddr16, EsMemHL,
      EsMemHLi, EsMemRpr;
};
const AluGroup AluGroups[8] = {
    {RL78::ADD_r_r, RL78::ADD_r_imm, RL78::ADD_saddr_imm, RL78::ADD_r_saddr,
     RL78::ADD_r_abs16, RL78::ADD_r_memri, RL78::ADD_r_memrr,
     RL78::ADD_r_esaddr16, RL78::ADD_r_esmemHL, RL78::ADD_r_esmemHLi,
     RL78::ADD_r_esmemRpr},
    {RL78::ADDC_r_r, RL78::ADDC_r_imm, RL78::ADDC_saddrabs_imm,
     RL78::ADDC_r_saddrabs, RL78::ADDC_r_abs16, RL78::ADDC_r_memri,
     RL78::ADDC_r_memrr, RL78::ADDC_r_esaddr16, RL78::ADDC_r_esmemHL,
     RL78::ADDC_r_esmemHLi, RL78::ADDC_r_esmemRpr},
    {RL78::SUB_r_r, RL78::SUB_r_imm, RL78::SUB_saddr_imm, RL78::SUB_r_saddr,
     RL78::SUB_r_abs16, RL78::SUB_r_memri, RL78::SUB_r_memrr,
     RL78::SUB_r_esaddr16, RL78::SUB_r_esmemHL, RL78::SUB_r_esmemHLi,
     RL78::SUB_r_esmemRpr},
    {RL78::SUBC_r_r, RL78::SUBC_r_imm, RL78::SUBC_saddr_imm, RL78::SUBC_r_saddr,
     RL78::SUBC_r_abs16, RL78::SUBC_r_memri, RL78::SUBC_r_memrr,
     RL78::SUBC_r_esaddr16, RL78::SUBC_r_esmemHL, RL78::SUBC_r_esmemHLi,
     RL78::SUBC_r_esmemRpr},
    {RL78::CMP_r_r, RL78::CMP_r_imm, RL78::CMP_saddr_imm, RL78::CMP_r_saddr,
     RL78::CMP_r_abs16, RL78::CMP_r_memri, RL78::CMP_r_memrr,
     RL78::CMP_r_esaddr16, RL78::CMP_r_esmemHL, RL78::CMP_r_esmemHLi,
     RL78::CMP_r_esmemRpr},
    {RL78::AND_r_r, RL78::AND_r_imm, RL78::AND_saddr_imm, RL78::AND_r_saddr,
     RL78::AND_r_abs16, RL78::AND_r_memri, RL78::AND_r_memrr,
     RL78::AND_r_esaddr16, RL78::AND_r_esmemHL, RL78::AND_r_esmemHLi,
     RL78::AND_r_esmemRpr},
    {RL78::OR_r_r, RL78::OR_r_imm, RL78::OR_saddr_imm, RL78::OR_r_saddr,
     RL78::OR_r_abs16, RL78::OR_r_memri, RL78::OR_r_memrr, RL78::OR_r_esaddr16,
     RL78::OR_r_esmemHL, RL78::OR_r_esmemHLi, RL78::OR_r_esmemRpr},
    {RL78::XOR_r_r, RL78::XOR_r_imm, RL78::XOR_saddr_imm, RL78::XOR_r_saddr,
     RL78::XOR_r_abs16, RL78::XOR_r_memri, RL78::XOR_r_memrr,
     RL78::XOR_r_esaddr16, RL78::XOR_r_esmemHL, RL78::XOR_r_esmemHLi,
     RL78::XOR_r_esmemRpr},
};
const unsigned CmpGroup = 4;
} // end anonymous namespace

void DecoderTable::addAluRows() {
  for (unsigned G = 0; G < 8; ++G) {
    const AluGroup &Ops = AluGroups[G];
    uint8_t Row = G * 16;
    // CMP has no destination: its operands start with the source A.
    bool IsCmp = G == CmpGroup;
    auto WithA = [&](std::initializer_list<uint32_t> Rest) {
      std::vector<uint32_t> V;
      V.push_back(A);
      if (!IsCmp)
        V.push_back(A);
      V.insert(V.end(), Rest);
      return V;
    };
    auto addA = [&](uint8_t First, unsigned Opc,
                    std::initializer_list<uint32_t> Bytes,
                    std::initializer_list<uint32_t> Rest) {
      Rows[First].push_back({Opc, Bytes, WithA(Rest)});
    };

    add(Row | 0x0A, Ops.SaddrImm, {SaddrByte, Imm8}, {OpSaddr, OpImm8});
    addA(Row | 0x0B, Ops.Saddr, {SaddrByte}, {OpSaddr});
    addA(Row | 0x0C, Ops.Imm, {Imm8}, {OpImm8});
    addA(Row | 0x0D, Ops.MemRI, {}, {OpHL});
    addA(Row | 0x0E, Ops.MemRI, {Disp8}, {OpHLDisp});
    addA(Row | 0x0F, Ops.Abs16, {AddrLo, AddrHi}, {OpAddr16});

    // Register-register forms: 61 (16g + 1) is A, A; 61 (16g + 8 + r) has
    // the source r; 61 (16g + r) has the destination r.
    addA(0x61, Ops.RR, {Row | 0x01u}, {A});
    for (unsigned R = 0; R < 8; ++R) {
      if (R == 1)
        continue;
      addA(0x61, Ops.RR, {Row | 0x08u | R}, {Bank0Regs[R]});
      if (IsCmp)
        add(0x61, Ops.RR, {Row | R}, {Bank0Regs[R], A});
      else
        add(0x61, Ops.RR, {Row | R}, {Bank0Regs[R], Bank0Regs[R], A});
    }

    // Based-indexed [HL+B] and [HL+C].
    addA(0x61, Ops.MemRR, {0x80u + Row}, {OpHLB});
    addA(0x61, Ops.MemRR, {0x82u + Row}, {OpHLC});

    // The ES forms.
    addA(0x11, Ops.EsMemHL, {Row | 0x0Du}, {OpEsHL});
    addA(0x11, Ops.EsMemHLi, {Row | 0x0Eu, Disp8}, {OpEsHLDisp});
    addA(0x11, Ops.EsAddr16, {Row | 0x0Fu, AddrLo, AddrHi}, {OpEsAddr16});
    addA(0x11, Ops.EsMemRpr, {0x61, 0x80u + Row}, {OpEsHLB});
    addA(0x11, Ops.EsMemRpr, {0x61, 0x82u + Row}, {OpEsHLC});
  }
  add(0x40, RL78::CMP_abs16_imm, {AddrLo, AddrHi, Imm8}, {OpAddr16, OpImm8});
  add(0x11, RL78::CMP_esaddr16_imm, {0x40, AddrLo, AddrHi, Imm8},
      {OpEsAddr16, OpImm8});
}

// The instructions of the one-byte opcode map, other than the 8-bit
// arithmetic and logic group.
void DecoderTable::addOneByteMapRows() {
  const uint32_t Pairs[4] = {AX, BC, DE, HL};

  add(0x00, RL78::NOP, {}, {});

  // 16-bit arithmetic.
  for (unsigned P = 0; P < 4; ++P) {
    add(0x01 + 2 * P, RL78::ADDW_rp_rp, {}, {AX, AX, Pairs[P]});
    if (P != 0)
      add(0x21 + 2 * P, RL78::SUBW_rp_rp, {}, {AX, AX, Pairs[P]});
    if (P != 0)
      add(0x41 + 2 * P, RL78::CMPW_rp_rp, {}, {AX, Pairs[P]});
  }
  add(0x02, RL78::ADDW_rp_abs16, {AddrLo, AddrHi}, {AX, AX, OpAddr16});
  add(0x04, RL78::ADDW_r_imm, {Imm16Lo, Imm16Hi}, {AX, AX, OpImm16});
  add(0x06, RL78::ADDW_rp_saddr, {SaddrByte}, {AX, AX, OpSaddrp});
  add(0x22, RL78::SUBW_rp_abs16, {AddrLo, AddrHi}, {AX, AX, OpAddr16});
  add(0x24, RL78::SUBW_r_imm, {Imm16Lo, Imm16Hi}, {AX, AX, OpImm16});
  add(0x26, RL78::SUBW_rp_saddr, {SaddrByte}, {AX, AX, OpSaddrp});
  add(0x42, RL78::CMPW_rp_abs16, {AddrLo, AddrHi}, {AX, OpAddr16});
  add(0x44, RL78::CMPW_rp_imm, {Imm16Lo, Imm16Hi}, {AX, OpImm16});
  add(0x46, RL78::CMPW_rp_saddr, {SaddrByte}, {AX, OpSaddrp});
  add(0x10, RL78::ADDW_sp_imm, {Imm8}, {SP, SP, OpImm8});
  add(0x20, RL78::SUBW_sp_imm, {Imm8}, {SP, SP, OpImm8});

  // Exchanges and 16-bit register moves.
  add(0x08, RL78::XCH_A_r, {}, {A, X, A, X});
  for (unsigned P = 1; P < 4; ++P) {
    add(0x10 + 2 * P, RL78::MOVW_rp_AX, {}, {Pairs[P], AX});
    add(0x11 + 2 * P, RL78::MOVW_AX_rp, {}, {AX, Pairs[P]});
    add(0x31 + 2 * P, RL78::XCHW_AX_rp, {}, {AX, Pairs[P], AX, Pairs[P]});
  }
  for (unsigned P = 0; P < 4; ++P)
    add(0x30 + 2 * P, RL78::MOVW_rp_imm, {Imm16Lo, Imm16Hi},
        {Pairs[P], OpImm16});

  // word[B], word[C] and word[BC] transfers.
  add(0x09, RL78::LOAD8_r_ri, {AddrLo, AddrHi}, {A, OpBAddr16});
  add(0x29, RL78::LOAD8_r_ri, {AddrLo, AddrHi}, {A, OpCAddr16});
  add(0x49, RL78::LOAD8_r_ri, {AddrLo, AddrHi}, {A, OpBCAddr16});
  add(0x18, RL78::STORE8_ri_r, {AddrLo, AddrHi}, {OpBAddr16, A});
  add(0x28, RL78::STORE8_ri_r, {AddrLo, AddrHi}, {OpCAddr16, A});
  add(0x48, RL78::STORE8_ri_r, {AddrLo, AddrHi}, {OpBCAddr16, A});
  add(0x19, RL78::STORE8_ri_imm, {AddrLo, AddrHi, Imm8}, {OpBAddr16, OpImm8});
  add(0x38, RL78::STORE8_ri_imm, {AddrLo, AddrHi, Imm8}, {OpCAddr16, OpImm8});
  add(0x39, RL78::STORE8_ri_imm, {AddrLo, AddrHi, Imm8}, {OpBCAddr16, OpImm8});
  add(0x59, RL78::LOAD16_rp_rbci, {AddrLo, AddrHi}, {AX, OpBAddr16});
  add(0x69, RL78::LOAD16_rp_rbci, {AddrLo, AddrHi}, {AX, OpCAddr16});
  add(0x79, RL78::LOAD16_rp_rpi, {AddrLo, AddrHi}, {AX, OpBCAddr16});
  add(0x58, RL78::STORE16_rbci_rp, {AddrLo, AddrHi}, {OpBAddr16, AX});
  add(0x68, RL78::STORE16_rbci_rp, {AddrLo, AddrHi}, {OpCAddr16, AX});
  add(0x78, RL78::STORE16_rpi_rp, {AddrLo, AddrHi}, {OpBCAddr16, AX});

  // ES and 8-bit register moves.
  add(0x41, RL78::MOV_es_imm, {Imm8}, {ES, OpImm8});
  for (unsigned R = 0; R < 8; ++R) {
    add(0x50 + R, RL78::MOV_r_imm, {Imm8}, {Bank0Regs[R], OpImm8});
    if (R == 1)
      continue;
    add(0x60 + R, RL78::MOV_A_r, {}, {A, Bank0Regs[R]});
    add(0x70 + R, RL78::MOV_r_A, {}, {Bank0Regs[R], A});
  }

  // Increment and decrement.
  for (unsigned R = 0; R < 8; ++R) {
    add(0x80 + R, RL78::INC_r, {}, {Bank0Regs[R], Bank0Regs[R]});
    add(0x90 + R, RL78::DEC_r, {}, {Bank0Regs[R], Bank0Regs[R]});
  }
  for (unsigned P = 0; P < 4; ++P) {
    add(0xA1 + 2 * P, RL78::INCW_rp, {}, {Pairs[P], Pairs[P]});
    add(0xB1 + 2 * P, RL78::DECW_rp, {}, {Pairs[P], Pairs[P]});
  }
  add(0xA0, RL78::INC_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xA2, RL78::INCW_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xA4, RL78::INC_saddr, {SaddrByte}, {OpSaddr});
  add(0xA6, RL78::INCW_saddr, {SaddrByte}, {OpSaddrp});
  add(0xB0, RL78::DEC_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xB2, RL78::DECW_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xB4, RL78::DEC_saddr, {SaddrByte}, {OpSaddr});
  add(0xB6, RL78::DECW_saddr, {SaddrByte}, {OpSaddrp});

  // Loads and stores through SP, DE and HL.
  add(0x88, RL78::LOAD8_r_stack_slot, {Disp8}, {A, OpSPDisp});
  add(0x89, RL78::LOAD8_r_memDE, {}, {A, OpDE});
  add(0x8A, RL78::LOAD8_r_memDEi, {Disp8}, {A, OpDEDisp});
  add(0x8B, RL78::LOAD8_r_memHL, {}, {A, OpHL});
  add(0x8C, RL78::LOAD8_r_memHLi, {Disp8}, {A, OpHLDisp});
  add(0x98, RL78::STORE8_stack_slot_r, {Disp8}, {OpSPDisp, A});
  add(0x99, RL78::STORE8_memDE_r, {}, {OpDE, A});
  add(0x9A, RL78::STORE8_memDEi_r, {Disp8}, {OpDEDisp, A});
  add(0x9B, RL78::STORE8_memHL_r, {}, {OpHL, A});
  add(0x9C, RL78::STORE8_memHLi_r, {Disp8}, {OpHLDisp, A});
  add(0xA8, RL78::LOAD16_rp_stack_slot, {Disp8}, {AX, OpSPDisp});
  add(0xA9, RL78::LOAD16_rp_rpi, {}, {AX, OpDE});
  add(0xAA, RL78::LOAD16_rp_rpi, {Disp8}, {AX, OpDEDisp});
  add(0xAB, RL78::LOAD16_rp_rpi, {}, {AX, OpHL});
  add(0xAC, RL78::LOAD16_rp_rpi, {Disp8}, {AX, OpHLDisp});
  add(0xB8, RL78::STORE16_stack_slot_rp, {Disp8}, {OpSPDisp, AX});
  add(0xB9, RL78::STORE16_rpi_rp, {}, {OpDE, AX});
  add(0xBA, RL78::STORE16_rpi_rp, {Disp8}, {OpDEDisp, AX});
  add(0xBB, RL78::STORE16_rpi_rp, {}, {OpHL, AX});
  add(0xBC, RL78::STORE16_rpi_rp, {Disp8}, {OpHLDisp, AX});
  add(0xC8, RL78::STORE8_stack_slot_imm, {Disp8, Imm8}, {OpSPDisp, OpImm8});
  add(0xCA, RL78::STORE8_memDEi_imm, {Disp8, Imm8}, {OpDEDisp, OpImm8});
  add(0xCC, RL78::STORE8_memHLi_imm, {Disp8, Imm8}, {OpHLDisp, OpImm8});

  // Short direct, sfr and absolute transfers.
  add(0x8D, RL78::LOAD8_rlo_saddr, {SaddrByte}, {A, OpSaddr});
  add(0xD8, RL78::LOAD8_rlo_saddr, {SaddrByte}, {X, OpSaddr});
  add(0xE8, RL78::LOAD8_rlo_saddr, {SaddrByte}, {B, OpSaddr});
  add(0xF8, RL78::LOAD8_rlo_saddr, {SaddrByte}, {C, OpSaddr});
  add(0x8F, RL78::LOAD8_r_abs16, {AddrLo, AddrHi}, {A, OpAddr16});
  add(0xD9, RL78::LOAD8_r_abs16, {AddrLo, AddrHi}, {X, OpAddr16});
  add(0xE9, RL78::LOAD8_r_abs16, {AddrLo, AddrHi}, {B, OpAddr16});
  add(0xF9, RL78::LOAD8_r_abs16, {AddrLo, AddrHi}, {C, OpAddr16});
  add(0x9D, RL78::STORE8_saddr_A, {SaddrByte}, {OpSaddr, A});
  add(0x9F, RL78::STORE8_abs16_r, {AddrLo, AddrHi}, {OpAddr16, A});
  add(0xCD, RL78::MOV_saddr_imm, {SaddrByte, Imm8}, {OpSaddr, OpImm8});
  add(0xCF, RL78::STORE8_abs16_imm, {AddrLo, AddrHi, Imm8}, {OpAddr16, OpImm8});

  add(0x8E, RL78::MOV_A_sfr, {SfrByte}, {A, OpSfr});
  add(0x8E, RL78::MOV_A_PSW, {0xFA}, {A});
  add(0x8E, RL78::MOV_A_cs, {0xFC}, {A, CS});
  add(0x8E, RL78::MOV_A_es, {0xFD}, {A, ES});
  add(0x9E, RL78::MOV_sfr_A, {SfrByte}, {OpSfr, A});
  add(0x9E, RL78::MOV_PSW_A, {0xFA}, {A});
  add(0x9E, RL78::MOV_cs_A, {0xFC}, {CS, A});
  add(0x9E, RL78::MOV_es_A, {0xFD}, {ES, A});
  add(0xCE, RL78::MOV_sfr_imm, {SfrByte, Imm8}, {OpSfr, OpImm8});
  add(0xCE, RL78::MOV_cs_imm, {0xFC, Imm8}, {CS, OpImm8});
  add(0xCE, RL78::MOV_psw_imm, {0xFA, Imm8}, {PSW, OpImm8});

  add(0xAD, RL78::LOAD16_rp_saddrp, {SaddrByte}, {AX, OpSaddrp});
  add(0xDA, RL78::LOAD16_rp_saddrp, {SaddrByte}, {BC, OpSaddrp});
  add(0xEA, RL78::LOAD16_rp_saddrp, {SaddrByte}, {DE, OpSaddrp});
  add(0xFA, RL78::LOAD16_rp_saddrp, {SaddrByte}, {HL, OpSaddrp});
  add(0xBD, RL78::MOVW_saddrpabs_AX, {SaddrByte}, {OpSaddrp, AX});
  add(0xC9, RL78::MOVW_saddrp_imm, {SaddrByte, Imm16Lo, Imm16Hi},
      {OpSaddrp, OpImm16});
  add(0xAF, RL78::LOAD16_rp_abs16, {AddrLo, AddrHi}, {AX, OpAddr16});
  add(0xBF, RL78::STORE16_abs16_rp, {AddrLo, AddrHi}, {OpAddr16, AX});

  // SP and the word sfrs. The stack pointer is the sfr pair at 0xFFFF8; a
  // load of BC, DE or HL from it is written as a load from !0xFFF8.
  add(0xAE, RL78::MOVW_rp_sp, {0xF8}, {AX, SP});
  add(0xAE, RL78::MOVW_AX_sfrp, {SfrByte}, {AX, OpSfrp});
  add(0xBE, RL78::MOVW_sp_rp, {0xF8}, {SP, AX});
  add(0xBE, RL78::MOVW_sfrp_AX, {SfrByte}, {OpSfrp, AX});
  add(0xCB, RL78::MOVW_sp_imm, {0xF8, Imm16Lo, Imm16Hi}, {SP, OpImm16});
  add(0xCB, RL78::MOVW_sfrp_imm, {SfrByte, Imm16Lo, Imm16Hi},
      {OpSfrp, OpImm16});
  add(0xDB, RL78::MOVW_rp_sp, {0xF8, Disp8}, {BC, SP});
  add(0xDB, RL78::LOAD16_rp_abs16, {AddrLo, AddrHi}, {BC, OpAddr16});
  add(0xEB, RL78::MOVW_rp_sp, {0xF8, Disp8}, {DE, SP});
  add(0xEB, RL78::LOAD16_rp_abs16, {AddrLo, AddrHi}, {DE, OpAddr16});
  add(0xFB, RL78::MOVW_rp_sp, {0xF8, Disp8}, {HL, SP});
  add(0xFB, RL78::LOAD16_rp_abs16, {AddrLo, AddrHi}, {HL, OpAddr16});

  // Stack.
  for (unsigned P = 0; P < 4; ++P) {
    add(0xC0 + 2 * P, RL78::POP_rp, {}, {Pairs[P]});
    add(0xC1 + 2 * P, RL78::PUSH_rp, {}, {Pairs[P]});
  }

  // Clear, set and compare with zero.
  for (unsigned R = 0; R < 4; ++R) {
    add(0xD0 + R, RL78::CMP0_r, {}, {Bank0Regs[R]});
    add(0xE0 + R, RL78::ONEB_r, {}, {Bank0Regs[R]});
    add(0xF0 + R, RL78::CLRB_r, {}, {Bank0Regs[R]});
  }
  add(0xD4, RL78::CMP0_saddr, {SaddrByte}, {OpSaddr});
  add(0xE4, RL78::ONEB_saddr, {SaddrByte}, {OpSaddr});
  add(0xF4, RL78::CLRB_saddr, {SaddrByte}, {OpSaddr});
  add(0xD5, RL78::CMP0_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xE5, RL78::ONEB_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xF5, RL78::CLRB_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xE6, RL78::ONEW_rp, {}, {AX});
  add(0xE7, RL78::ONEW_rp, {}, {BC});
  add(0xF6, RL78::CLRW_rp, {}, {AX});
  add(0xF7, RL78::CLRW_rp, {}, {BC});

  add(0xD6, RL78::MULU_r, {}, {X});
  add(0xD7, RL78::RET, {}, {});

  // Branches and calls.
  add(0xDC, RL78::B_cc, {Disp8}, {OpRel8, CondC});
  add(0xDD, RL78::B_cc, {Disp8}, {OpRel8, CondZ});
  add(0xDE, RL78::B_cc, {Disp8}, {OpRel8, CondNC});
  add(0xDF, RL78::B_cc, {Disp8}, {OpRel8, CondNZ});
  add(0xEC, RL78::BR_addr20, {AddrLo, AddrHi, AddrSeg}, {OpAddr20});
  add(0xED, RL78::BR_abs16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xEE, RL78::BR_rel16, {AddrLo, AddrHi}, {OpRel16});
  add(0xEF, RL78::BR_rel8, {Disp8}, {OpRel8});
  add(0xFC, RL78::CALL_addr20, {AddrLo, AddrHi, AddrSeg}, {OpAddr20});
  add(0xFD, RL78::CALL_addr16, {AddrLo, AddrHi}, {OpAddr16});
  add(0xFE, RL78::CALL_addr16rel, {AddrLo, AddrHi}, {OpRel16});
}

// The ES forms: the prefix 0x11 followed by the encoding of the same
// instruction's non-ES form. The 8-bit arithmetic and logic group adds its
// own ES rows.
void DecoderTable::addEsRows() {
  // 16-bit arithmetic.
  add(0x11, RL78::ADDW_rp_esaddr16, {0x02, AddrLo, AddrHi},
      {AX, AX, OpEsAddr16});
  add(0x11, RL78::SUBW_rp_esaddr16, {0x22, AddrLo, AddrHi},
      {AX, AX, OpEsAddr16});
  add(0x11, RL78::CMPW_rp_esaddr16, {0x42, AddrLo, AddrHi}, {AX, OpEsAddr16});
  add(0x11, RL78::ADDW_rp_esmemHLi, {0x61, 0x09, Disp8}, {AX, AX, OpEsHLDisp});
  add(0x11, RL78::SUBW_rp_esmemHLi, {0x61, 0x29, Disp8}, {AX, AX, OpEsHLDisp});
  add(0x11, RL78::CMPW_rp_esmemHLi, {0x61, 0x49, Disp8}, {AX, OpEsHLDisp});

  // Increment, decrement, clear and compare with zero.
  add(0x11, RL78::INC_esaddr16, {0xA0, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::DEC_esaddr16, {0xB0, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::INCW_esaddr16, {0xA2, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::DECW_esaddr16, {0xB2, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::CLRB_esaddr16, {0xF5, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::ONEB_esaddr16, {0xE5, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::CMP0_esaddr16, {0xD5, AddrLo, AddrHi}, {OpEsAddr16});
  add(0x11, RL78::INC_esmemHLi, {0x61, 0x59, Disp8}, {OpEsHLDisp});
  add(0x11, RL78::DEC_esmemHLi, {0x61, 0x69, Disp8}, {OpEsHLDisp});
  add(0x11, RL78::INCW_esmemHLi, {0x61, 0x79, Disp8}, {OpEsHLDisp});
  add(0x11, RL78::DECW_esmemHLi, {0x61, 0x89, Disp8}, {OpEsHLDisp});

  // 8-bit moves.
  add(0x11, RL78::MOV_esaddr16_a, {0x9F, AddrLo, AddrHi}, {OpEsAddr16, A});
  add(0x11, RL78::MOV_esaddr16_imm, {0xCF, AddrLo, AddrHi, Imm8},
      {OpEsAddr16, OpImm8});
  add(0x11, RL78::MOV_a_esaddr16, {0x8F, AddrLo, AddrHi}, {A, OpEsAddr16});
  add(0x11, RL78::MOV_r_esaddr16, {0xD9, AddrLo, AddrHi}, {X, OpEsAddr16});
  add(0x11, RL78::MOV_r_esaddr16, {0xE9, AddrLo, AddrHi}, {B, OpEsAddr16});
  add(0x11, RL78::MOV_r_esaddr16, {0xF9, AddrLo, AddrHi}, {C, OpEsAddr16});

  // Register-indirect byte and word transfers.
  add(0x11, RL78::LOAD8_a_esrborci, {0x09, AddrLo, AddrHi}, {A, OpEsBAddr16});
  add(0x11, RL78::LOAD8_a_esrborci, {0x29, AddrLo, AddrHi}, {A, OpEsCAddr16});
  add(0x11, RL78::LOAD8_r_esrpi, {0x49, AddrLo, AddrHi}, {A, OpEsBCAddr16});
  add(0x11, RL78::LOAD8_a_esmemDE, {0x89}, {A, OpEsDE});
  add(0x11, RL78::LOAD8_a_esmemDEi, {0x8A, Disp8}, {A, OpEsDEDisp});
  add(0x11, RL78::LOAD8_rp_esmemHL, {0x8B}, {A, OpEsHL});
  add(0x11, RL78::LOAD8_a_esmemHLi, {0x8C, Disp8}, {A, OpEsHLDisp});

  add(0x11, RL78::STORE8_esrborci_r, {0x18, AddrLo, AddrHi}, {OpEsBAddr16, A});
  add(0x11, RL78::STORE8_esrborci_r, {0x28, AddrLo, AddrHi}, {OpEsCAddr16, A});
  add(0x11, RL78::STORE8_esrpi_r, {0x48, AddrLo, AddrHi}, {OpEsBCAddr16, A});
  add(0x11, RL78::STORE8_esmemDE_r, {0x99}, {OpEsDE, A});
  add(0x11, RL78::STORE8_esmemDEi_a, {0x9A, Disp8}, {OpEsDEDisp, A});
  add(0x11, RL78::STORE8_esmemHL_a, {0x9B}, {OpEsHL, A});
  add(0x11, RL78::STORE8_esmemHLi_a, {0x9C, Disp8}, {OpEsHLDisp, A});

  add(0x11, RL78::LOAD16_rp_esrbci, {0x59, AddrLo, AddrHi}, {AX, OpEsBAddr16});
  add(0x11, RL78::LOAD16_rp_esrbci, {0x69, AddrLo, AddrHi}, {AX, OpEsCAddr16});
  add(0x11, RL78::LOAD16_rp_esrpi, {0x79, AddrLo, AddrHi}, {AX, OpEsBCAddr16});
  add(0x11, RL78::LOAD16_rp_esmemDE, {0xA9}, {AX, OpEsDE});
  add(0x11, RL78::LOAD16_rp_esmemDEi, {0xAA, Disp8}, {AX, OpEsDEDisp});
  add(0x11, RL78::LOAD16_rp_esmemHL, {0xAB}, {AX, OpEsHL});
  add(0x11, RL78::LOAD16_rp_esmemHLi, {0xAC, Disp8}, {AX, OpEsHLDisp});

  add(0x11, RL78::STORE16_esrbci_rp, {0x58, AddrLo, AddrHi}, {OpEsBAddr16, AX});
  add(0x11, RL78::STORE16_esrbci_rp, {0x68, AddrLo, AddrHi}, {OpEsCAddr16, AX});
  add(0x11, RL78::STORE16_esrpi_rp, {0x78, AddrLo, AddrHi}, {OpEsBCAddr16, AX});
  add(0x11, RL78::STORE16_esmemDE_rp, {0xB9}, {OpEsDE, AX});
  add(0x11, RL78::STORE16_esmemDEi_rp, {0xBA, Disp8}, {OpEsDEDisp, AX});
  add(0x11, RL78::STORE16_esmemHL_rp, {0xBB}, {OpEsHL, AX});
  add(0x11, RL78::STORE16_esmemHLi_rp, {0xBC, Disp8}, {OpEsHLDisp, AX});

  // Immediate stores.
  add(0x11, RL78::STORE8_esmemDEi_imm, {0xCA, Disp8, Imm8},
      {OpEsDEDisp, OpImm8});
  add(0x11, RL78::STORE8_esmemHLi_imm, {0xCC, Disp8, Imm8},
      {OpEsHLDisp, OpImm8});
  add(0x11, RL78::STORE8_esmemBorCi_imm, {0x19, AddrLo, AddrHi, Imm8},
      {OpEsBAddr16, OpImm8});
  add(0x11, RL78::STORE8_esmemBorCi_imm, {0x38, AddrLo, AddrHi, Imm8},
      {OpEsCAddr16, OpImm8});
  add(0x11, RL78::STORE8_esmemBCi_imm, {0x39, AddrLo, AddrHi, Imm8},
      {OpEsBCAddr16, OpImm8});

  // 16-bit absolute transfers.
  add(0x11, RL78::LOAD16_rp_esaddr16, {0xAF, AddrLo, AddrHi}, {AX, OpEsAddr16});
  add(0x11, RL78::MOVW_rp_esaddr16, {0xDB, AddrLo, AddrHi}, {BC, OpEsAddr16});
  add(0x11, RL78::MOVW_rp_esaddr16, {0xEB, AddrLo, AddrHi}, {DE, OpEsAddr16});
  add(0x11, RL78::MOVW_rp_esaddr16, {0xFB, AddrLo, AddrHi}, {HL, OpEsAddr16});
  add(0x11, RL78::STORE16_esaddr16_rp, {0xBF, AddrLo, AddrHi},
      {OpEsAddr16, AX});

  // Exchanges.
  add(0x11, RL78::XCH_A_esaddr16, {0x61, 0xAA, AddrLo, AddrHi},
      {A, A, OpEsAddr16});
  add(0x11, RL78::XCH_A_esmemHL, {0x61, 0xAC}, {A, A, OpEsHL});
  add(0x11, RL78::XCH_A_esmemRpi, {0x61, 0xAD, Disp8}, {A, A, OpEsHLDisp});
  add(0x11, RL78::XCH_A_esmemDE, {0x61, 0xAE}, {A, A, OpEsDE});
  add(0x11, RL78::XCH_A_esmemRpi, {0x61, 0xAF, Disp8}, {A, A, OpEsDEDisp});
  add(0x11, RL78::XCH_A_esmemRpr, {0x61, 0xB9}, {A, A, OpEsHLB});
  add(0x11, RL78::XCH_A_esmemRpr, {0x61, 0xA9}, {A, A, OpEsHLC});

  // String-style compare and move, based-indexed transfers.
  add(0x11, RL78::CMPS_rp_memri, {0x61, 0xDE, Disp8}, {X, OpEsHLDisp});
  add(0x11, RL78::MOVS_Esmemri_r, {0x61, 0xCE, Disp8}, {OpEsHLDisp, X});
  add(0x11, RL78::LOAD8_a_esmemRpr, {0x61, 0xC9}, {A, OpEsHLB});
  add(0x11, RL78::LOAD8_a_esmemRpr, {0x61, 0xE9}, {A, OpEsHLC});
  add(0x11, RL78::STORE8_esmemRpr_a, {0x61, 0xD9}, {OpEsHLB, A});
  add(0x11, RL78::STORE8_esmemRpr_a, {0x61, 0xF9}, {OpEsHLC, A});

  // Single-bit operations on ES:[HL] and ES:!addr16, bit tests on ES:[HL].
  for (unsigned Bit = 0; Bit < 8; ++Bit) {
    uint32_t N = smallImm(Bit);
    uint32_t Row = Bit * 16;
    add(0x11, RL78::SET1_esaddr16, {0x71, Row | 0x00, AddrLo, AddrHi},
        {OpEsAddr16, N});
    add(0x11, RL78::CLR1_esaddr16, {0x71, Row | 0x08, AddrLo, AddrHi},
        {OpEsAddr16, N});
    add(0x11, RL78::MOV1_esmemr_cy, {0x71, Row | 0x81}, {OpEsHLOnly, N, CY});
    add(0x11, RL78::SET1_esmemr, {0x71, Row | 0x82}, {OpEsHLOnly, N});
    add(0x11, RL78::CLR1_esmemr, {0x71, Row | 0x83}, {OpEsHLOnly, N});
    add(0x11, RL78::MOV1_cy_esmemr, {0x71, Row | 0x84}, {CY, OpEsHLOnly, N});
    add(0x11, RL78::AND1_esmemr, {0x71, Row | 0x85}, {CY, OpEsHLOnly, N});
    add(0x11, RL78::OR1_esmemr, {0x71, Row | 0x86}, {CY, OpEsHLOnly, N});
    add(0x11, RL78::XOR1_esmemr, {0x71, Row | 0x87}, {CY, OpEsHLOnly, N});
    add(0x11, RL78::BTCLR_esmemr, {0x31, Row | 0x81, Disp8},
        {OpRel8, OpEsHLOnly, N});
    add(0x11, RL78::BTBF_esmemr, {0x31, Row | 0x83, Disp8},
        {OpRel8, CondBT, OpEsHLOnly, N});
    add(0x11, RL78::BTBF_esmemr, {0x31, Row | 0x85, Disp8},
        {OpRel8, CondBF, OpEsHLOnly, N});
  }

  // The prefix alone, for a 0x11 that starts no ES form.
  add(0x11, RL78::PREFIX, {}, {});
}

// The second opcode map (first byte 0x61), other than the 8-bit arithmetic
// and logic group.
void DecoderTable::add61Rows() {
  const uint32_t Pairs[4] = {AX, BC, DE, HL};

  add(0x61, RL78::ADDW_rp_memri, {0x09, Disp8}, {AX, AX, OpHLDisp});
  add(0x61, RL78::SUBW_rp_memri, {0x29, Disp8}, {AX, AX, OpHLDisp});
  add(0x61, RL78::CMPW_rp_memri, {0x49, Disp8}, {AX, OpHLDisp});
  add(0x61, RL78::INC_memri, {0x59, Disp8}, {OpHLDisp});
  add(0x61, RL78::DEC_memri, {0x69, Disp8}, {OpHLDisp});
  add(0x61, RL78::INCW_memri, {0x79, Disp8}, {OpHLDisp});
  add(0x61, RL78::DECW_memri, {0x89, Disp8}, {OpHLDisp});

  // Exchanges.
  for (unsigned R = 2; R < 8; ++R)
    add(0x61, RL78::XCH_A_r, {0x88 + R}, {A, Bank0Regs[R], A, Bank0Regs[R]});
  add(0x61, RL78::XCH_A_saddrabs, {0xA8, SaddrByte}, {A, A, OpSaddr});
  add(0x61, RL78::XCH_A_memrr, {0xA9}, {A, A, OpHLC});
  add(0x61, RL78::XCH_A_memrr, {0xB9}, {A, A, OpHLB});
  add(0x61, RL78::XCH_A_abs16, {0xAA, AddrLo, AddrHi}, {A, A, OpAddr16});
  add(0x61, RL78::XCH_A_sfr, {0xAB, SfrByte}, {A, OpSfr, A, OpSfr});
  add(0x61, RL78::XCH_A_memri, {0xAC}, {A, A, OpHL});
  add(0x61, RL78::XCH_A_memri, {0xAD, Disp8}, {A, A, OpHLDisp});
  add(0x61, RL78::XCH_A_memri, {0xAE}, {A, A, OpDE});
  add(0x61, RL78::XCH_A_memri, {0xAF, Disp8}, {A, A, OpDEDisp});

  add(0x61, RL78::MOV_es_saddrabs, {0xB8, SaddrByte}, {ES, OpSaddr});

  // Based-indexed byte transfers.
  add(0x61, RL78::LOAD8_r_memrr, {0xC9}, {A, OpHLB});
  add(0x61, RL78::LOAD8_r_memrr, {0xE9}, {A, OpHLC});
  add(0x61, RL78::STORE8_memrr_r, {0xD9}, {OpHLB, A});
  add(0x61, RL78::STORE8_memrr_r, {0xF9}, {OpHLC, A});
  add(0x61, RL78::CMPS_r_memri, {0xDE, Disp8}, {X, OpHLDisp});
  add(0x61, RL78::MOVS_memri_r, {0xCE, Disp8}, {OpHLDisp, X});

  // Branches, skips, calls and control.
  add(0x61, RL78::B_cc, {0xC3, Disp8}, {OpRel8, CondH});
  add(0x61, RL78::B_cc, {0xD3, Disp8}, {OpRel8, CondNH});
  add(0x61, RL78::SK_cc_nodst, {0xC8}, {CondC});
  add(0x61, RL78::SK_cc_nodst, {0xD8}, {CondNC});
  add(0x61, RL78::SK_cc_nodst, {0xE8}, {CondZ});
  add(0x61, RL78::SK_cc_nodst, {0xF8}, {CondNZ});
  add(0x61, RL78::SK_cc_nodst, {0xE3}, {CondH});
  add(0x61, RL78::SK_cc_nodst, {0xF3}, {CondNH});
  for (unsigned P = 0; P < 4; ++P) {
    add(0x61, RL78::CALL_rp, {0xCA + 16 * P}, {Pairs[P]});
    add(0x61, RL78::SEL, {0xCF + 16 * P}, {OpBank0 + P});
  }
  add(0x61, RL78::BR_AX, {0xCB}, {AX});
  add(0x61, RL78::BRK, {0xCC}, {});
  add(0x61, RL78::POP_cc, {0xCD}, {});
  add(0x61, RL78::PUSH_cc, {0xDD}, {});
  add(0x61, RL78::RETB, {0xEC}, {});
  add(0x61, RL78::HALT, {0xED}, {});
  add(0x61, RL78::RETI, {0xFC}, {});
  add(0x61, RL78::STOP, {0xFD}, {});

  // Rotates.
  add(0x61, RL78::ROR_r_1, {0xDB}, {A, A});
  add(0x61, RL78::ROLC_r_1, {0xDC}, {A, A});
  add(0x61, RL78::ROL_r_1, {0xEB}, {A, A});
  add(0x61, RL78::RORC_r_1, {0xFB}, {A, A});
  add(0x61, RL78::ROLWC_r_1, {0xEE}, {AX, AX});
  add(0x61, RL78::ROLWC_r_1, {0xFE}, {BC, BC});

  // CALLT: the 32 code bytes 0x84 + 16i + j (i = 0..7, j = 0..3). Every other
  // second byte that no row above holds is undefined.
  for (unsigned I = 0; I < 8; ++I)
    for (unsigned J = 0; J < 4; ++J)
      add(0x61, RL78::CALLT_addr5, {0x84 + 16 * I + J}, {OpCallt});
}

// The single-bit operations (first byte 0x71). The second byte is
// bit * 16 + the operation code of the addressing form.
void DecoderTable::add71Rows() {
  for (unsigned Bit = 0; Bit < 8; ++Bit) {
    uint32_t N = smallImm(Bit);
    uint32_t Row = Bit * 16;

    add(0x71, RL78::SET1_abs16, {Row | 0x00, AddrLo, AddrHi}, {OpAddr16, N});
    add(0x71, RL78::CLR1_abs16, {Row | 0x08, AddrLo, AddrHi}, {OpAddr16, N});

    // saddr.
    add(0x71, RL78::MOV1_saddr_cy, {Row | 0x01, SaddrByte},
        {OpSaddr, OpSaddr, N});
    add(0x71, RL78::SET1_saddr, {Row | 0x02, SaddrByte}, {OpSaddr, N});
    add(0x71, RL78::CLR1_saddr, {Row | 0x03, SaddrByte}, {OpSaddr, N});
    add(0x71, RL78::MOV1_cy_saddr, {Row | 0x04, SaddrByte}, {OpSaddr, N});
    add(0x71, RL78::AND1_cy_saddrx, {Row | 0x05, SaddrByte}, {OpSaddr, N});
    add(0x71, RL78::OR1_cy_saddrx, {Row | 0x06, SaddrByte}, {OpSaddr, N});
    add(0x71, RL78::XOR1_cy_saddrx, {Row | 0x07, SaddrByte}, {OpSaddr, N});

    // sfr, and PSW (the sfr at 0xFFFFA) in rows of its own.
    add(0x71, RL78::MOV1_sfr_cy, {Row | 0x09, SfrByte}, {OpSfr, N, CY});
    add(0x71, RL78::MOV1_psw_cy, {Row | 0x09, 0xFA}, {PSW, N});
    add(0x71, RL78::SET1_sfr, {Row | 0x0A, SfrByte}, {OpSfr, N});
    if (Bit == 7)
      add(0x71, RL78::EI, {Row | 0x0A, 0xFA}, {});
    else
      add(0x71, RL78::SET1_PSW, {Row | 0x0A, 0xFA}, {PSW, PSW, N});
    add(0x71, RL78::CLR1_sfr, {Row | 0x0B, SfrByte}, {OpSfr, N});
    if (Bit == 7)
      add(0x71, RL78::DI, {Row | 0x0B, 0xFA}, {});
    else
      add(0x71, RL78::CLR1_PSW, {Row | 0x0B, 0xFA}, {PSW, PSW, N});
    add(0x71, RL78::MOV1_cy_sfr, {Row | 0x0C, SfrByte}, {CY, OpSfr, N});
    add(0x71, RL78::MOV1_cy_psw, {Row | 0x0C, 0xFA}, {PSW, N});
    add(0x71, RL78::AND1_cy_sfr, {Row | 0x0D, SfrByte}, {OpSfr, N});
    add(0x71, RL78::AND1_cy_PSW, {Row | 0x0D, 0xFA}, {PSW, N});
    add(0x71, RL78::OR1_cy_sfr, {Row | 0x0E, SfrByte}, {OpSfr, N});
    add(0x71, RL78::OR1_cy_PSW, {Row | 0x0E, 0xFA}, {PSW, N});
    add(0x71, RL78::XOR1_cy_sfr, {Row | 0x0F, SfrByte}, {OpSfr, N});
    add(0x71, RL78::XOR1_cy_PSW, {Row | 0x0F, 0xFA}, {PSW, N});

    // [HL].
    add(0x71, RL78::MOV1_memr_cy, {Row | 0x81}, {OpHLOnly, N});
    add(0x71, RL78::SET1_memr, {Row | 0x82}, {OpHLOnly, N});
    add(0x71, RL78::CLR1_memr, {Row | 0x83}, {OpHLOnly, N});
    add(0x71, RL78::MOV1_cy_memr, {Row | 0x84}, {OpHLOnly, N});
    add(0x71, RL78::AND1_cy_memr, {Row | 0x85}, {OpHLOnly, N});
    add(0x71, RL78::OR1_cy_memr, {Row | 0x86}, {OpHLOnly, N});
    add(0x71, RL78::XOR1_cy_memr, {Row | 0x87}, {OpHLOnly, N});

    // A.
    add(0x71, RL78::MOV1_r_cy, {Row | 0x89}, {A, A, N});
    add(0x71, RL78::SET1_r, {Row | 0x8A}, {A, A, N});
    add(0x71, RL78::CLR1_r, {Row | 0x8B}, {A, A, N});
    add(0x71, RL78::MOV1_cy_r, {Row | 0x8C}, {A, N});
    add(0x71, RL78::AND1_cy_r, {Row | 0x8D}, {A, N});
    add(0x71, RL78::OR1_cy_r, {Row | 0x8E}, {A, N});
    add(0x71, RL78::XOR1_cy_r, {Row | 0x8F}, {A, N});
  }

  // The carry flag.
  add(0x71, RL78::SET1_cy, {0x80}, {CY});
  add(0x71, RL78::CLR1_cy, {0x88}, {CY});
  add(0x71, RL78::NOT1_cy, {0xC0}, {});
}

// Bit tests and shifts (first byte 0x31).
void DecoderTable::add31Rows() {
  for (unsigned Bit = 0; Bit < 8; ++Bit) {
    uint32_t N = smallImm(Bit);
    uint32_t Row = Bit * 16;

    add(0x31, RL78::BTCLR_saddr, {Row | 0x00, SaddrByte, Disp8},
        {OpRel8, CondBT, OpSaddr, N});
    add(0x31, RL78::BTCLR_A, {Row | 0x01, Disp8}, {A, OpRel8, CondBT, A, N});
    add(0x31, RL78::BTBF_saddr, {Row | 0x02, SaddrByte, Disp8},
        {OpRel8, CondBT, OpSaddr, N});
    add(0x31, RL78::BTBF_r, {Row | 0x03, Disp8}, {OpRel8, CondBT, A, N});
    add(0x31, RL78::BTBF_saddr, {Row | 0x04, SaddrByte, Disp8},
        {OpRel8, CondBF, OpSaddr, N});
    add(0x31, RL78::BTBF_r, {Row | 0x05, Disp8}, {OpRel8, CondBF, A, N});

    add(0x31, RL78::BTCLR_sfri_addr, {Row | 0x80, SfrByte, Disp8},
        {OpRel8, OpSfr, N});
    add(0x31, RL78::BTCLR_PSWi_addr, {Row | 0x80, 0xFA, Disp8},
        {OpRel8, PSW, N});
    add(0x31, RL78::BTCLR_memr, {Row | 0x81, Disp8},
        {OpRel8, CondBT, OpHLOnly, N});
    add(0x31, RL78::BTBF_sfri_addr, {Row | 0x82, SfrByte, Disp8},
        {OpRel8, CondBT, OpSfr, N});
    add(0x31, RL78::BTBF_PSWi_addr, {Row | 0x82, 0xFA, Disp8},
        {OpRel8, CondBT, PSW, N});
    add(0x31, RL78::BTBF_memr, {Row | 0x83, Disp8},
        {OpRel8, CondBT, OpHLOnly, N});
    add(0x31, RL78::BTBF_sfri_addr, {Row | 0x84, SfrByte, Disp8},
        {OpRel8, CondBF, OpSfr, N});
    add(0x31, RL78::BTBF_PSWi_addr, {Row | 0x84, 0xFA, Disp8},
        {OpRel8, CondBF, PSW, N});
    add(0x31, RL78::BTBF_memr, {Row | 0x85, Disp8},
        {OpRel8, CondBF, OpHLOnly, N});
  }

  // Shifts: the count is in the high nibble.
  for (unsigned Count = 1; Count < 16; ++Count) {
    uint32_t N = smallImm(Count);
    uint32_t Row = Count * 16;
    if (Count < 8) {
      add(0x31, RL78::SHL_r_i, {Row | 0x07}, {C, C, N});
      add(0x31, RL78::SHL_r_i, {Row | 0x08}, {B, B, N});
      add(0x31, RL78::SHL_r_i, {Row | 0x09}, {A, A, N});
      add(0x31, RL78::SHR_r_i, {Row | 0x0A}, {A, A, N});
      add(0x31, RL78::SAR_r_i, {Row | 0x0B}, {A, A, N});
    }
    add(0x31, RL78::SHLW_r_i, {Row | 0x0C}, {BC, BC, N});
    add(0x31, RL78::SHLW_r_i, {Row | 0x0D}, {AX, AX, N});
    add(0x31, RL78::SHRW_rp_i, {Row | 0x0E}, {AX, AX, N});
    add(0x31, RL78::SARW_rp_i, {Row | 0x0F}, {AX, AX, N});
  }
}

// The tables are built once, on first use, and never change afterwards.
static const DecoderTable &getDecoderTable(bool CoreS3) {
  static const DecoderTable Base(/*WithCoreS3Rows=*/false);
  static const DecoderTable WithS3(/*WithCoreS3Rows=*/true);
  return CoreS3 ? WithS3 : Base;
}

//===----------------------------------------------------------------------===//
// Decoding
//===----------------------------------------------------------------------===//

namespace {
// Reads the bytes of a matched row; the row is known to fit the input.
class RowReader {
  const InstructionInfo &Row;
  ArrayRef<uint8_t> Bytes;

public:
  RowReader(const InstructionInfo &Row, ArrayRef<uint8_t> Bytes)
      : Row(Row), Bytes(Bytes) {}

  // The input byte that placeholder P of the row stands for.
  uint8_t byte(uint32_t P) const {
    for (size_t I = 0, E = Row.Bytes.size(); I != E; ++I)
      if (Row.Bytes[I] == P)
        return Bytes[I + 1];
    return Bytes[0];
  }

  uint64_t extract16bitValue(uint32_t HiP, uint32_t LoP) const {
    return byte(LoP) | (uint64_t(byte(HiP)) << 8);
  }
  uint64_t addr16() const { return extract16bitValue(AddrHi, AddrLo); }

  // The input byte at Offset, for an operand that a literal byte of the row
  // selects.
  uint8_t at(size_t Offset) const { return Bytes[Offset]; }
};
} // end anonymous namespace

static void addReg(MCInst &MI, unsigned Reg) {
  MI.addOperand(MCOperand::createReg(Reg));
}

static void addImm(MCInst &MI, uint64_t Value) {
  MI.addOperand(MCOperand::createImm(Value));
}

static void decodeSADDR(MCInst &MI, const RowReader &R) {
  addImm(MI, R.byte(SaddrByte));
}

static void handleOperand(MCInst &MI, const RowReader &R, uint32_t Code) {
  if (Code < 256) {
    addReg(MI, Code);
    return;
  }
  if (Code >= OpCond && Code <= OpCond + 5) {
    addImm(MI, Code - OpCond);
    return;
  }
  if (Code >= OpBank0 && Code <= OpBank0 + 3) {
    addImm(MI, Code - OpBank0);
    return;
  }
  if ((Code >= 277 && Code <= 292)) {
    static const uint8_t SmallValues[] = {0, 1, 10, 11, 12, 13, 14, 15,
                                          2, 3, 4,  5,  6,  7,  8,  9};
    addImm(MI, SmallValues[Code - 277]);
    return;
  }
  switch (Code) {
  case OpEsAddr16:
    addReg(MI, ES);
    addImm(MI, R.addr16());
    return;
  case OpEsDE:
    addReg(MI, ES);
    addReg(MI, DE);
    addImm(MI, 0);
    return;
  case OpEsDEDisp:
    addReg(MI, ES);
    addReg(MI, DE);
    addImm(MI, R.byte(Disp8));
    return;
  case OpEsHLOnly:
    addReg(MI, ES);
    addReg(MI, HL);
    return;
  case OpEsHL:
    addReg(MI, ES);
    addReg(MI, HL);
    addImm(MI, 0);
    return;
  case OpEsHLB:
    addReg(MI, ES);
    addReg(MI, HL);
    addReg(MI, B);
    return;
  case OpEsHLC:
    addReg(MI, ES);
    addReg(MI, HL);
    addReg(MI, C);
    return;
  case OpEsHLDisp:
    addReg(MI, ES);
    addReg(MI, HL);
    addImm(MI, R.byte(Disp8));
    return;
  case OpEsBAddr16:
    addReg(MI, ES);
    addReg(MI, B);
    addImm(MI, R.addr16());
    return;
  case OpEsBCAddr16:
    addReg(MI, ES);
    addReg(MI, BC);
    addImm(MI, R.addr16());
    return;
  case OpEsCAddr16:
    addReg(MI, ES);
    addReg(MI, C);
    addImm(MI, R.addr16());
    return;
  case OpAddr20:
    addImm(MI, R.byte(AddrLo) | uint64_t(R.byte(AddrHi)) << 8 |
                   uint64_t(R.byte(AddrSeg)) << 16);
    return;
  case OpAddr16:
  case OpRel16:
    addImm(MI, R.addr16());
    return;
  case OpRel8:
    addImm(MI, R.byte(Disp8));
    return;
  case OpImm8:
    addImm(MI, R.byte(Imm8));
    return;
  case OpDE:
    addReg(MI, DE);
    addImm(MI, 0);
    return;
  case OpDEDisp:
    addReg(MI, DE);
    addImm(MI, R.byte(Disp8));
    return;
  case OpHLOnly:
    addReg(MI, HL);
    return;
  case OpHL:
    addReg(MI, HL);
    addImm(MI, 0);
    return;
  case OpHLB:
    addReg(MI, HL);
    addReg(MI, B);
    return;
  case OpHLC:
    addReg(MI, HL);
    addReg(MI, C);
    return;
  case OpHLDisp:
    addReg(MI, HL);
    addImm(MI, R.byte(Disp8));
    return;
  case OpSPDisp:
    addReg(MI, SP);
    addImm(MI, R.byte(Disp8));
    return;
  case OpCallt:
    // The second byte is the CALLT code.
    addImm(MI, calltAddress(R.at(1)));
    return;
  case OpSaddr:
  case OpSaddrp:
    decodeSADDR(MI, R);
    return;
  case OpSfr:
  case OpSfrp:
    addImm(MI, R.byte(SfrByte));
    return;
  case OpImm16:
    addImm(MI, R.extract16bitValue(Imm16Hi, Imm16Lo));
    return;
  case OpBAddr16:
    addReg(MI, B);
    addImm(MI, R.addr16());
    return;
  case OpBCAddr16:
    addReg(MI, BC);
    addImm(MI, R.addr16());
    return;
  case OpCAddr16:
    addReg(MI, C);
    addImm(MI, R.addr16());
    return;
  }
  llvm_unreachable("unknown operand code in the decoding table");
}

// Builds the instruction of a matched row. A row longer than the input
// would read past it: such an input is undecodable.
static DecodeStatus handleMatch(const InstructionInfo &Row, MCInst &MI,
                                uint64_t &Size, ArrayRef<uint8_t> Bytes) {
  uint64_t Length = Row.Bytes.size() + 1;
  if (Length > Bytes.size()) {
    Size = 0;
    return MCDisassembler::Fail;
  }
  RowReader R(Row, Bytes);
  MI.clear();
  MI.setOpcode(Row.Opcode);
  for (uint32_t Code : Row.Operands)
    handleOperand(MI, R, Code);
  Size = Length;
  return MCDisassembler::Success;
}

DecodeStatus RL78Disassembler::getInstruction(MCInst &MI, uint64_t &Size,
                                              ArrayRef<uint8_t> Bytes,
                                              uint64_t /*Address*/,
                                              raw_ostream & /*CStream*/) const {
  Size = 0;
  if (Bytes.empty())
    return Fail;

  uint8_t First = Bytes[0];
  ArrayRef<InstructionInfo> Rows = Table.rows(First);
  // A first byte with a single row decodes to that row whatever follows.
  if (Rows.size() == 1)
    return handleMatch(Rows.front(), MI, Size, Bytes);

  if (Rows.size() > 1 && Bytes.size() >= 2) {
    SmallVector<const InstructionInfo *, 16> Candidates;
    for (const InstructionInfo &Row : Rows)
      Candidates.push_back(&Row);

    // Narrow by the following bytes: a literal match beats a placeholder.
    for (size_t I = 0; I < 4; ++I) {
      uint8_t Input = Bytes[I + 1];
      SmallVector<const InstructionInfo *, 16> Exact, Wild;
      for (const InstructionInfo *Row : Candidates) {
        if (Row->Bytes.size() < I + 1)
          continue;
        uint32_t Expected = Row->Bytes[I];
        if (isPlaceholder(Expected))
          Wild.push_back(Row);
        else if (Expected == Input)
          Exact.push_back(Row);
      }
      if (Exact.size() == 1)
        Candidates.assign(1, Exact.front());
      else if (Exact.empty())
        Candidates = Wild;
      else {
        Candidates = Exact;
        Candidates.append(Wild.begin(), Wild.end());
      }

      if (Candidates.size() == 1)
        return handleMatch(*Candidates.front(), MI, Size, Bytes);
      if (I + 2 >= Bytes.size())
        break;
    }
  }

  // An ES prefix that starts no ES form is an instruction of its own.
  if (First == 0x11)
    if (const InstructionInfo *Prefix = Table.prefixRow())
      return handleMatch(*Prefix, MI, Size, Bytes);
  return Fail;
}

static MCDisassembler *createRL78Disassembler(const Target &T,
                                              const MCSubtargetInfo &STI,
                                              MCContext &Ctx) {
  // The multiply, divide and multiply-accumulate instructions of the S3 core
  // are decoded only for that core; on the others their bytes are sfr moves.
  bool CoreS3 = STI.getCPU() == "RL78_S3";
  return new RL78Disassembler(STI, Ctx, getDecoderTable(CoreS3));
}

extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78Disassembler() {
  TargetRegistry::RegisterMCDisassembler(getTheRL78Target(),
                                         createRL78Disassembler);
}
