//===-- RL78SimArithmetic.cpp - rl78-sim arithmetic -----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The arithmetic and logic instructions of rl78-sim: the 8- and 16-bit
// ALU groups, increments, decrements, clears and compares, shifts and
// rotates, and multiplication, division and multiply-accumulate.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/RL78MCTargetDesc.h"
#include "RL78SimInternal.h"
#include "RL78SimOperations.h"
#include "RL78Simulator.h"

using namespace llvm;
using namespace llvm::rl78sim;

namespace {

// Where the operands of an arithmetic or logic instruction are.
enum AluForm : uint8_t {
  FormNone,
  // dst = op0; first source op1; second source op2 (register, immediate,
  // short direct address or memory operand). Compares have no destination:
  // their two values are op0 and op1.
  FormReg,
  FormImm,
  FormSaddr,
  FormMem,
  // saddr op0 is source and destination (compares: source only); immediate
  // op1.
  FormSaddrImm,
  // Compares only: a memory operand from op0, then an immediate.
  FormMemImm,
};

// One row says how an opcode runs: its operation, where its operands are, and its width. Word
// picks read16 and alu16 over read8 and alu8. The FormSaddrImm and FormMemImm cases read bytes
// whatever Word says, so a word row with either form would need new code there.
struct AluEntry {
  unsigned Opcode;
  AluOp Op;
  AluForm Form;
  bool Word;
};

// The order of the rows is free, as findAlu goes by opcode. A new instruction needs just a row
// here if its operands follow one of the forms.
const AluEntry AluTable[] = {
// clang-format off
#define ALU8(NAME, OP)                                                         \
    {RL78::NAME##_r_r, OP, FormReg, false},                                    \
    {RL78::NAME##_r_imm, OP, FormImm, false},                                  \
    {RL78::NAME##_r_abs16, OP, FormMem, false},                                \
    {RL78::NAME##_r_esaddr16, OP, FormMem, false},                             \
    {RL78::NAME##_r_esmemHL, OP, FormMem, false},                              \
    {RL78::NAME##_r_esmemHLi, OP, FormMem, false},                             \
    {RL78::NAME##_r_esmemRpr, OP, FormMem, false},                             \
    {RL78::NAME##_r_memri, OP, FormMem, false},                                \
    {RL78::NAME##_r_memrr, OP, FormMem, false}
    ALU8(ADD, OpADD),
    ALU8(ADDC, OpADDC),
    ALU8(SUB, OpSUB),
    ALU8(SUBC, OpSUBC),
    ALU8(AND, OpAND),
    ALU8(OR, OpOR),
    ALU8(XOR, OpXOR),
#undef ALU8
    // clang-format on
    {RL78::ADD_r_saddr, OpADD, FormSaddr, false},
    {RL78::ADDC_r_saddrabs, OpADDC, FormSaddr, false},
    {RL78::SUB_r_saddr, OpSUB, FormSaddr, false},
    {RL78::SUBC_r_saddr, OpSUBC, FormSaddr, false},
    {RL78::AND_r_saddr, OpAND, FormSaddr, false},
    {RL78::OR_r_saddr, OpOR, FormSaddr, false},
    {RL78::XOR_r_saddr, OpXOR, FormSaddr, false},
    {RL78::ADD_saddr_imm, OpADD, FormSaddrImm, false},
    {RL78::ADDC_saddrabs_imm, OpADDC, FormSaddrImm, false},
    {RL78::SUB_saddr_imm, OpSUB, FormSaddrImm, false},
    {RL78::SUBC_saddr_imm, OpSUBC, FormSaddrImm, false},
    {RL78::AND_saddr_imm, OpAND, FormSaddrImm, false},
    {RL78::OR_saddr_imm, OpOR, FormSaddrImm, false},
    {RL78::XOR_saddr_imm, OpXOR, FormSaddrImm, false},
    {RL78::CMP_r_r, OpCMP, FormReg, false},
    {RL78::CMP_r_imm, OpCMP, FormImm, false},
    {RL78::CMP_r_saddr, OpCMP, FormSaddr, false},
    {RL78::CMP_r_abs16, OpCMP, FormMem, false},
    {RL78::CMP_r_esaddr16, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemHL, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemHLi, OpCMP, FormMem, false},
    {RL78::CMP_r_esmemRpr, OpCMP, FormMem, false},
    {RL78::CMP_r_memri, OpCMP, FormMem, false},
    {RL78::CMP_r_memrr, OpCMP, FormMem, false},
    {RL78::CMP_saddr_imm, OpCMP, FormSaddrImm, false},
    {RL78::CMP_abs16_imm, OpCMP, FormMemImm, false},
    {RL78::CMP_esaddr16_imm, OpCMP, FormMemImm, false},
    {RL78::ADDW_rp_rp, OpADD, FormReg, true},
    {RL78::ADDW_r_imm, OpADD, FormImm, true},
    {RL78::ADDW_rp_saddr, OpADD, FormSaddr, true},
    {RL78::ADDW_rp_abs16, OpADD, FormMem, true},
    {RL78::ADDW_rp_esaddr16, OpADD, FormMem, true},
    {RL78::ADDW_rp_memri, OpADD, FormMem, true},
    {RL78::ADDW_rp_esmemHLi, OpADD, FormMem, true},
    {RL78::SUBW_rp_rp, OpSUB, FormReg, true},
    {RL78::SUBW_r_imm, OpSUB, FormImm, true},
    {RL78::SUBW_rp_saddr, OpSUB, FormSaddr, true},
    {RL78::SUBW_rp_abs16, OpSUB, FormMem, true},
    {RL78::SUBW_rp_esaddr16, OpSUB, FormMem, true},
    {RL78::SUBW_rp_memri, OpSUB, FormMem, true},
    {RL78::SUBW_rp_esmemHLi, OpSUB, FormMem, true},
    {RL78::CMPW_rp_rp, OpCMP, FormReg, true},
    {RL78::CMPW_rp_imm, OpCMP, FormImm, true},
    {RL78::CMPW_rp_saddr, OpCMP, FormSaddr, true},
    {RL78::CMPW_rp_abs16, OpCMP, FormMem, true},
    {RL78::CMPW_rp_esaddr16, OpCMP, FormMem, true},
    {RL78::CMPW_rp_memri, OpCMP, FormMem, true},
    {RL78::CMPW_rp_esmemHLi, OpCMP, FormMem, true},
};

// Finds the row of an opcode without a search: the first call builds a table from opcode to row
// number, and later calls read it. Returns null for an opcode that has no row.
const AluEntry *findAlu(unsigned Opcode) {
  static const std::vector<int16_t> Index = [] {
    // -1 marks an opcode without a row, which is why the elements are signed.
    std::vector<int16_t> I(RL78::INSTRUCTION_LIST_END, -1);
    // If two rows had the same opcode, the later one would replace the earlier without notice.
    for (unsigned N = 0; N != std::size(AluTable); ++N)
      I[AluTable[N].Opcode] = N;
    return I;
  }();
  if (Opcode >= Index.size() || Index[Opcode] < 0)
    return nullptr;
  return &AluTable[Index[Opcode]];
}

} // end anonymous namespace

// Succeeds just for the forms that touch no data memory. On false, S is left as it was, so a
// caller must test the result before reading it.
bool llvm::rl78sim::aluShape(unsigned Opcode, AluShape &S) {
  const AluEntry *E = findAlu(Opcode);
  if (!E || (E->Form != FormReg && E->Form != FormImm))
    return false;
  S.Op = E->Op;
  S.Word = E->Word;
  S.Compare = E->Op == OpCMP;
  S.ImmSource = E->Form == FormImm;
  return true;
}

// Tries the table first, then the switch for the instructions with irregular operands or flags.
// True means the opcode was dealt with here, even if it stopped the simulator; false means that
// nothing was done and the opcode belongs elsewhere.
bool Simulator::executeArithmetic(const MCInst &MI) {
  unsigned Opc = MI.getOpcode();
  if (const AluEntry *E = findAlu(Opc)) {
    // Operand cursor for memAddr, which moves it past the operands that make up the address.
    unsigned I;
    uint32_t A, B;
    uint32_t Dest = 0; // memory destination of FormSaddrImm
    auto Load = [&](uint32_t Addr) {
      return E->Word ? read16(Addr) : read8(Addr);
    };
    // The first value's operand: a compare has no destination before it.
    unsigned Src = E->Op == OpCMP ? 0 : 1;
    switch (E->Form) {
    case FormReg:
      A = value(MI, Src);
      B = value(MI, Src + 1);
      break;
    case FormImm:
      A = value(MI, Src);
      B = imm(MI, Src + 1);
      break;
    case FormSaddr:
      A = value(MI, Src);
      B = Load(saddr(MI, Src + 1));
      break;
    case FormMem:
      A = value(MI, Src);
      I = Src + 1;
      B = Load(memAddr(MI, I));
      break;
    case FormSaddrImm:
      // The address is worked out once and kept, so that the result goes back to the byte that was
      // read.
      Dest = saddr(MI, 0);
      A = read8(Dest);
      B = imm(MI, 1);
      break;
    case FormMemImm:
      I = 0;
      A = read8(memAddr(MI, I));
      B = imm(MI, I);
      break;
    default:
      operandFault(MI);
      return true;
    }
    // A bad operand or a failed read has set Stopped by now. Going on would compute with a
    // meaningless value and change the register or memory of an instruction that faulted.
    if (Stopped != StopReason::None)
      return true;
    uint32_t R = E->Word ? alu16(E->Op, A, B) : alu8(E->Op, A, B);
    // The result of a compare is dropped; operand 0 is one of its sources and must not be
    // overwritten.
    if (E->Op == OpCMP)
      return true;
    if (E->Form == FormSaddrImm)
      write8(Dest, R);
    else
      writeReg(reg(MI, 0), R);
    return true;
  }

  unsigned I = 0;
  switch (Opc) {
  //===--- Increments, decrements, clears ---------------------------------===//
  case RL78::INC_r:
  case RL78::DEC_r:
    // Operand 0 is the destination and operand 1 the old value of the register.
    writeReg(reg(MI, 0), incDec8(value(MI, 1), Opc == RL78::INC_r));
    return true;
  case RL78::INC_saddr:
  case RL78::DEC_saddr: {
    uint32_t Addr = saddr(MI, 0);
    write8(Addr, incDec8(read8(Addr), Opc == RL78::INC_saddr));
    return true;
  }
  case RL78::INC_abs16:
  case RL78::INC_esaddr16:
  case RL78::INC_memri:
  case RL78::INC_esmemHLi:
  case RL78::DEC_abs16:
  case RL78::DEC_esaddr16:
  case RL78::DEC_memri:
  case RL78::DEC_esmemHLi: {
    uint32_t Addr = memAddr(MI, I);
    bool Inc = Opc == RL78::INC_abs16 || Opc == RL78::INC_esaddr16 ||
               Opc == RL78::INC_memri || Opc == RL78::INC_esmemHLi;
    write8(Addr, incDec8(read8(Addr), Inc));
    return true;
  }
  case RL78::INCW_rp:
    // The word forms add directly and set no flags here, unlike the byte forms, which go through
    // incDec8.
    writeReg(reg(MI, 0), value(MI, 1) + 1);
    return true;
  case RL78::DECW_rp:
    writeReg(reg(MI, 0), value(MI, 1) - 1);
    return true;
  case RL78::INCW_saddr:
  case RL78::DECW_saddr: {
    uint32_t Addr = saddr(MI, 0);
    // write16 takes a uint16_t, so the sum wraps: 0xFFFF + 1 stores 0, and 0 - 1 stores 0xFFFF.
    write16(Addr, read16(Addr) + (Opc == RL78::INCW_saddr ? 1 : -1));
    return true;
  }
  case RL78::INCW_abs16:
  case RL78::INCW_esaddr16:
  case RL78::INCW_memri:
  case RL78::INCW_esmemHLi:
  case RL78::DECW_abs16:
  case RL78::DECW_esaddr16:
  case RL78::DECW_memri:
  case RL78::DECW_esmemHLi: {
    uint32_t Addr = memAddr(MI, I);
    bool Inc = Opc == RL78::INCW_abs16 || Opc == RL78::INCW_esaddr16 ||
               Opc == RL78::INCW_memri || Opc == RL78::INCW_esmemHLi;
    write16(Addr, read16(Addr) + (Inc ? 1 : -1));
    return true;
  }
  case RL78::CLRB_r:
  case RL78::ONEB_r:
  case RL78::CLRW_rp:
  case RL78::ONEW_rp:
    // The comparison is itself the value to store: 1 for the ONE forms, 0 for the CLR forms. The
    // saddr and absolute cases below do the same.
    writeReg(reg(MI, 0), Opc == RL78::ONEB_r || Opc == RL78::ONEW_rp);
    return true;
  case RL78::CLRB_saddr:
  case RL78::ONEB_saddr:
    write8(saddr(MI, 0), Opc == RL78::ONEB_saddr);
    return true;
  case RL78::CLRB_abs16:
  case RL78::CLRB_esaddr16:
  case RL78::ONEB_abs16:
  case RL78::ONEB_esaddr16: {
    uint32_t Addr = memAddr(MI, I);
    write8(Addr, Opc == RL78::ONEB_abs16 || Opc == RL78::ONEB_esaddr16);
    return true;
  }
  case RL78::CMP0_r:
  case RL78::CMP0_saddr:
  case RL78::CMP0_abs16:
  case RL78::CMP0_esaddr16: {
    uint8_t V;
    if (Opc == RL78::CMP0_r)
      V = value(MI, 0);
    else if (Opc == RL78::CMP0_saddr)
      V = read8(saddr(MI, 0));
    else
      V = read8(memAddr(MI, I));
    // Subtracting 0 can never borrow, so AC and CY are cleared whatever V is.
    setFlag(PSW_Z, V == 0);
    setFlag(PSW_AC, false);
    setFlag(PSW_CY, false);
    return true;
  }
  case RL78::CMPS_r_memri:
  case RL78::CMPS_rp_memri: {
    // X compared with memory: Z when they differ, CY when A or X is 0.
    uint8_t X = value(MI, 0);
    // Operand 0 is the register, so the address starts at operand 1.
    I = 1;
    uint8_t M = read8(memAddr(MI, I));
    // A is not an operand of the instruction, so it is read from its place in the current register
    // bank.
    uint8_t A = Mem[regAddr(RL78::R1)];
    setFlag(PSW_AC, (X & 0xF) < (M & 0xF));
    setFlag(PSW_Z, X != M);
    setFlag(PSW_CY, A == 0 || X == 0);
    return true;
  }
  case RL78::MOVS_memri_r:
  case RL78::MOVS_Esmemri_r: {
    uint32_t Addr = memAddr(MI, I);
    uint8_t X = value(MI, I);
    uint8_t A = Mem[regAddr(RL78::R1)];
    write8(Addr, X);
    setFlag(PSW_Z, X == 0);
    setFlag(PSW_CY, A == 0);
    return true;
  }

  //===--- Shifts and rotates ---------------------------------------------===//
  case RL78::SHL_r_i:
  case RL78::SHR_r_i:
  case RL78::SAR_r_i:
  case RL78::SHLW_r_i:
  case RL78::SHRW_rp_i:
  case RL78::SARW_rp_i: {
    bool Word = Opc == RL78::SHLW_r_i || Opc == RL78::SHRW_rp_i ||
                Opc == RL78::SARW_rp_i;
    unsigned Bits = Word ? 16 : 8;
    uint32_t Mask = Word ? 0xFFFF : 0xFF;
    uint32_t V = value(MI, 1) & Mask;
    // The count is 0 to 15 even for the byte forms, so N can be larger than Bits, and each branch
    // below has to allow for that.
    unsigned N = imm(MI, 2) & 0xF;
    // A count of 0 changes neither the register nor CY. It must leave here, because N - 1 below
    // would wrap to a huge shift count.
    if (N == 0)
      return true;
    if (Opc == RL78::SHL_r_i || Opc == RL78::SHLW_r_i) {
      // CY gets the last bit shifted out, which is bit Bits - N: 0x81 shifted left by 1 as a byte
      // gives CY 1 and 0x02. The test of N comes first because Bits - N would wrap for a larger
      // count; CY is then 0.
      setFlag(PSW_CY, N <= Bits && ((V >> (Bits - N)) & 1));
      V = N >= Bits ? 0 : (V << N) & Mask;
    } else if (Opc == RL78::SHR_r_i || Opc == RL78::SHRW_rp_i) {
      // Here the last bit out is bit N - 1: 0x05 shifted right by 1 gives CY 1 and 0x02. With N
      // equal to Bits the result is 0, but CY still gets the top bit.
      setFlag(PSW_CY, N <= Bits && ((V >> (N - 1)) & 1));
      V = N >= Bits ? 0 : V >> N;
    } else {
      // Sign extension lets the shift of S bring in copies of the sign bit.
      int32_t S = Word ? int32_t(int16_t(V)) : int32_t(int8_t(V));
      // Past the width, CY and the result both become copies of the sign. The byte 0x90 shifted by
      // 9 uses Eff 8 for CY, which gives 1, and a shift of 7 for the value, which gives 0xFF.
      unsigned Eff = std::min(N, Bits);
      setFlag(PSW_CY, (S >> (Eff - 1)) & 1);
      V = uint32_t(S >> std::min(N, Bits - 1)) & Mask;
    }
    writeReg(reg(MI, 0), V);
    return true;
  }
  case RL78::ROL_r_1:
  case RL78::ROR_r_1:
  case RL78::ROLC_r_1:
  case RL78::RORC_r_1: {
    uint8_t V = value(MI, 1);
    bool CY = flag(PSW_CY);
    uint8_t R;
    // ROL and ROR replace CY first, so the bit that leaves comes back in at the other end. ROLC
    // and RORC build R first, so the old carry comes in. With V 0x80 and CY 0, ROL gives 0x01 and
    // ROLC gives 0x00; both leave CY 1.
    if (Opc == RL78::ROL_r_1) {
      CY = V >> 7;
      R = (V << 1) | CY;
    } else if (Opc == RL78::ROR_r_1) {
      CY = V & 1;
      R = (V >> 1) | (CY << 7);
    } else if (Opc == RL78::ROLC_r_1) {
      R = (V << 1) | CY;
      CY = V >> 7;
    } else {
      R = (V >> 1) | (CY << 7);
      CY = V & 1;
    }
    setFlag(PSW_CY, CY);
    writeReg(reg(MI, 0), R);
    return true;
  }
  case RL78::ROLWC_r_1: {
    uint16_t V = value(MI, 1);
    bool CY = flag(PSW_CY);
    // The flag can be set before the result is built, because CY holds a copy of the old carry.
    // 0x8001 with carry 1 becomes 0x0003 with carry 1; the cast drops bit 16.
    setFlag(PSW_CY, V >> 15);
    writeReg(reg(MI, 0), uint16_t((V << 1) | CY));
    return true;
  }

  //===--- Multiply, divide, multiply-accumulate --------------------------===//
  case RL78::MULU_r: {
    // The operands are fixed, A and X. The largest product, 255 * 255 = 0xFE01, fits the 16-bit
    // pair.
    uint16_t X = Mem[regAddr(RL78::R0)], A = Mem[regAddr(RL78::R1)];
    setPair(0, A * X);
    return true;
  }
  case RL78::MULHU: {
    // The cast keeps the product unsigned; plain uint16_t operands would be promoted to int, which
    // 0xFFFF * 0xFFFF overflows. That product, 0xFFFE0001, leaves 0x0001 in pair 0 and 0xFFFE in
    // pair 1.
    uint32_t R = uint32_t(pair(0)) * pair(1);
    setPair(0, R & 0xFFFF);
    setPair(1, R >> 16);
    return true;
  }
  case RL78::MULH:
  case RL78::MULHN: {
    // The signed product always fits 32 bits, as its largest value is 0x8000 * 0x8000 =
    // 0x40000000. -1 * 2 leaves 0xFFFE in pair 0 and 0xFFFF in pair 1.
    uint32_t R = uint32_t(int32_t(int16_t(pair(0))) * int16_t(pair(1)));
    setPair(0, R & 0xFFFF);
    setPair(1, R >> 16);
    return true;
  }
  case RL78::DIVHU: {
    // Both values are copied first, because the results overwrite them: 100 / 7 leaves 14 in pair
    // 0 and 2 in pair 2.
    uint16_t N = pair(0), D = pair(2);
    // Division by zero leaves quotient 0xFFFF and the dividend as remainder.
    setPair(0, D ? N / D : 0xFFFF);
    setPair(2, D ? N % D : N);
    return true;
  }
  case RL78::DIVWU: {
    // Each 32-bit value has its low half in the lower pair. The quotient replaces the dividend and
    // the remainder the divisor; a zero divisor is handled as in DIVHU.
    uint32_t N = pair(0) | (uint32_t(pair(1)) << 16);
    uint32_t D = pair(2) | (uint32_t(pair(3)) << 16);
    uint32_t Q = D ? N / D : 0xFFFFFFFF;
    uint32_t R = D ? N % D : N;
    setPair(0, Q & 0xFFFF);
    setPair(1, Q >> 16);
    setPair(2, R & 0xFFFF);
    setPair(3, R >> 16);
    return true;
  }
  case RL78::MACHU:
  case RL78::MACH:
  case RL78::MACHN: {
    uint32_t Acc = peek16(AddrMACRL) | (uint32_t(peek16(AddrMACRH)) << 16);
    uint32_t R;
    if (Opc == RL78::MACHU) {
      uint32_t P = uint32_t(pair(0)) * pair(1);
      R = Acc + P;
      // The unsigned sum wraps at 32 bits, and it is smaller than Acc exactly when it did:
      // 0xFFFFFFFF + 1 gives 0, so CY is set.
      setFlag(PSW_CY, R < Acc);
      setFlag(PSW_AC, false);
    } else {
      // The sum is formed in 64 bits so that overflow shows as a difference from its low 32 bits
      // read as signed. 0x7FFFFFFF + 1 gives 0x80000000, which sets CY, and AC as well because the
      // result is negative.
      int64_t P = int64_t(int16_t(pair(0))) * int16_t(pair(1));
      int64_t Sum = int64_t(int32_t(Acc)) + P;
      R = uint32_t(Sum);
      setFlag(PSW_CY, Sum != int64_t(int32_t(R)));
      setFlag(PSW_AC, int32_t(R) < 0);
    }
    // The accumulator goes back low byte first, matching the halves read above.
    Mem[AddrMACRL] = R & 0xFF;
    Mem[AddrMACRL + 1] = (R >> 8) & 0xFF;
    Mem[AddrMACRH] = (R >> 16) & 0xFF;
    Mem[AddrMACRH + 1] = R >> 24;
    return true;
  }

  default:
    return false;
  }
}
