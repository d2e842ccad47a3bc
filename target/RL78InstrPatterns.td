//===-- RL78InstrPatterns.td - RL78 selection patterns -----*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The target DAG nodes and the patterns that select RL78 instructions and
// pseudo instructions. The general forms selected here have their operands
// placed into A, AX and the pointer registers by the custom inserters.
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Predicates
//===----------------------------------------------------------------------===//

def IsRL78S3 : Predicate<"Subtarget->isRL78S3()">;
def IsNotRL78S1 : Predicate<"!Subtarget->isRL78S1()">;

//===----------------------------------------------------------------------===//
// Target DAG nodes
//===----------------------------------------------------------------------===//

def SDT_RL78Cmp : SDTypeProfile<0, 3, [SDTCisSameAs<0, 1>, SDTCisInt<0>,
                                       SDTCisVT<2, i8>]>;
def SDT_RL78BrCC : SDTypeProfile<0, 2, [SDTCisVT<0, OtherVT>,
                                        SDTCisVT<1, i8>]>;
def SDT_RL78SelectCC : SDTypeProfile<1, 3, [SDTCisSameAs<0, 1>,
                                            SDTCisSameAs<1, 2>,
                                            SDTCisVT<3, i8>]>;
def SDT_RL78BTBF : SDTypeProfile<0, 4, [SDTCisVT<0, OtherVT>, SDTCisVT<1, i8>,
                                        SDTCisVT<2, i8>, SDTCisVT<3, i8>]>;
def SDT_RL78Call : SDTypeProfile<0, -1, [SDTCisVT<0, i16>]>;
def SDT_RL78Addr : SDTypeProfile<1, 1, [SDTCisVT<0, i16>, SDTCisVT<1, i16>]>;
def SDT_RL78Bit : SDTypeProfile<1, 2, [SDTCisVT<0, i8>, SDTCisVT<1, i8>,
                                       SDTCisVT<2, i8>]>;
def SDT_RL78CallSeqStart : SDCallSeqStart<[SDTCisVT<0, i16>,
                                           SDTCisVT<1, i16>]>;
def SDT_RL78CallSeqEnd : SDCallSeqEnd<[SDTCisVT<0, i16>, SDTCisVT<1, i16>]>;

def RL78cmp : SDNode<"RL78ISD::CMP", SDT_RL78Cmp, [SDNPOutGlue]>;
def RL78brcc : SDNode<"RL78ISD::BRCC", SDT_RL78BrCC,
                      [SDNPHasChain, SDNPInGlue]>;
def RL78selectcc : SDNode<"RL78ISD::SELECTCC", SDT_RL78SelectCC,
                          [SDNPInGlue]>;
def RL78btbf : SDNode<"RL78ISD::BTBF", SDT_RL78BTBF, [SDNPHasChain]>;
def RL78call : SDNode<"RL78ISD::CALL", SDT_RL78Call,
                      [SDNPHasChain, SDNPOutGlue, SDNPOptInGlue,
                       SDNPVariadic]>;
def RL78callt : SDNode<"RL78ISD::CALLT", SDT_RL78Call,
                       [SDNPHasChain, SDNPOutGlue, SDNPOptInGlue,
                        SDNPVariadic]>;
def RL78callf : SDNode<"RL78ISD::CALLF", SDT_RL78Call,
                       [SDNPHasChain, SDNPOutGlue, SDNPOptInGlue,
                        SDNPVariadic]>;
def SDT_RL78BrFar : SDTypeProfile<0, 2, [SDTCisVT<0, i16>, SDTCisVT<1, i16>]>;
def RL78brfar : SDNode<"RL78ISD::BRFAR", SDT_RL78BrFar, [SDNPHasChain]>;
def RL78reti : SDNode<"RL78ISD::RETI", SDTNone,
                      [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def RL78retb : SDNode<"RL78ISD::RETB", SDTNone,
                      [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def RL78low8 : SDNode<"RL78ISD::LOW8", SDT_RL78Addr>;
def RL78low16 : SDNode<"RL78ISD::LOW16", SDT_RL78Addr>;
// The high half of a far address and the low half it belongs with.
def SDT_RL78Hi16 : SDTypeProfile<1, 2, [SDTCisVT<0, i16>, SDTCisVT<1, i16>,
                                        SDTCisVT<2, i16>]>;
def RL78hi16 : SDNode<"RL78ISD::HI16", SDT_RL78Hi16>;
def SDT_RL78DivWU : SDTypeProfile<4, 4, [SDTCisVT<0, i16>, SDTCisVT<1, i16>,
                                         SDTCisVT<2, i16>, SDTCisVT<3, i16>,
                                         SDTCisVT<4, i16>, SDTCisVT<5, i16>,
                                         SDTCisVT<6, i16>, SDTCisVT<7, i16>]>;
def RL78divwu : SDNode<"RL78ISD::DIVWU", SDT_RL78DivWU>;
def SDT_RL78BSwap32 : SDTypeProfile<2, 2, [SDTCisVT<0, i16>, SDTCisVT<1, i16>,
                                           SDTCisVT<2, i16>,
                                           SDTCisVT<3, i16>]>;
def RL78bswap32 : SDNode<"RL78ISD::BSWAP32", SDT_RL78BSwap32>;
def RL78shl32_1 : SDNode<"RL78ISD::SHL32_1", SDT_RL78BSwap32>;
def RL78srl32_1 : SDNode<"RL78ISD::SRL32_1", SDT_RL78BSwap32>;
def RL78sra32_1 : SDNode<"RL78ISD::SRA32_1", SDT_RL78BSwap32>;
def RL78set1 : SDNode<"RL78ISD::SET1", SDT_RL78Bit>;
def SDT_RL78Mov1 : SDTypeProfile<1, 4, [SDTCisVT<0, i8>, SDTCisVT<1, i8>,
                                        SDTCisVT<2, i8>, SDTCisVT<3, i8>,
                                        SDTCisVT<4, i8>]>;
def SDT_RL78Bit2 : SDTypeProfile<1, 6, [SDTCisVT<0, i8>, SDTCisVT<1, i8>,
                                        SDTCisVT<2, i8>, SDTCisVT<3, i8>,
                                        SDTCisVT<4, i8>, SDTCisVT<5, i8>,
                                        SDTCisVT<6, i8>]>;
def RL78mov1 : SDNode<"RL78ISD::MOV1", SDT_RL78Mov1>;
def RL78not1 : SDNode<"RL78ISD::NOT1", SDT_RL78Mov1>;
def RL78and1 : SDNode<"RL78ISD::AND1", SDT_RL78Bit2>;
def RL78or1 : SDNode<"RL78ISD::OR1", SDT_RL78Bit2>;
def RL78xor1 : SDNode<"RL78ISD::XOR1", SDT_RL78Bit2>;
def RL78clr1 : SDNode<"RL78ISD::CLR1", SDT_RL78Bit>;

def callseq_start : SDNode<"ISD::CALLSEQ_START", SDT_RL78CallSeqStart,
                           [SDNPHasChain, SDNPOutGlue]>;
def callseq_end : SDNode<"ISD::CALLSEQ_END", SDT_RL78CallSeqEnd,
                         [SDNPHasChain, SDNPOptInGlue, SDNPOutGlue]>;

//===----------------------------------------------------------------------===//
// Address forms
//===----------------------------------------------------------------------===//

def ADDRri8 : ComplexPattern<iPTR, 2, "SelectADDRri8", [], [SDNPWantParent]>;
def ADDRsaddr : ComplexPattern<iPTR, 1, "SelectADDRsaddr", [], []>;
def ADDRabs16 : ComplexPattern<iPTR, 1, "SelectADDRabs16", [], []>;
def ADDRrp : ComplexPattern<iPTR, 1, "SelectADDRrp", [], []>;
def ADDRframe : ComplexPattern<iPTR, 2, "SelectADDRframe", [frameindex], []>;
def ADDRri16 : ComplexPattern<iPTR, 2, "SelectADDRri16", [],
                              [SDNPWantParent]>;
def ADDRrr : ComplexPattern<iPTR, 2, "SelectADDRrr", [], []>;
def ADDResri : ComplexPattern<iPTR, 3, "SelectADDResri", [], []>;
def ADDResabs16 : ComplexPattern<iPTR, 2, "SelectADDResabs16", [], []>;

//===----------------------------------------------------------------------===//
// Operand transforms
//===----------------------------------------------------------------------===//

def imm8 : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(N->getZExtValue() & 0xff, SDLoc(N),
                                   MVT::i8);
}]>;
def imm16 : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(N->getZExtValue() & 0xffff, SDLoc(N),
                                   MVT::i16);
}]>;

// The signedness operand of a word compare is a 16-bit immediate.
def timm16 : SDNodeXForm<timm, [{
  return CurDAG->getTargetConstant(N->getZExtValue(), SDLoc(N), MVT::i16);
}]>;

def immAllOnes : PatLeaf<(imm), [{ return N->getSExtValue() == -1; }]>;

// Byte masks that set or keep all but one bit, and the number of that bit.
def setBitMask : PatLeaf<(imm), [{
  return isPowerOf2_64(N->getZExtValue() & 0xff);
}]>;
def clearBitMask : PatLeaf<(imm), [{
  return isPowerOf2_64(~N->getZExtValue() & 0xff);
}]>;
def setBitNumber : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(Log2_64(N->getZExtValue() & 0xff),
                                   SDLoc(N), MVT::i8);
}]>;
def clearBitNumber : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(Log2_64(~N->getZExtValue() & 0xff),
                                   SDLoc(N), MVT::i8);
}]>;

// Loads and stores that neither extend nor truncate.
def plainload : PatFrag<(ops node:$ptr), (load node:$ptr), [{
  return cast<LoadSDNode>(N)->getExtensionType() == ISD::NON_EXTLOAD &&
         cast<LoadSDNode>(N)->isUnindexed();
}]>;
def plainstore : PatFrag<(ops node:$val, node:$ptr),
                         (store node:$val, node:$ptr), [{
  return !cast<StoreSDNode>(N)->isTruncatingStore() &&
         cast<StoreSDNode>(N)->isUnindexed();
}]>;

//===----------------------------------------------------------------------===//
// Constants and addresses
//===----------------------------------------------------------------------===//

def : Pat<(i8 1), (ONEB_r)>;
def : Pat<(i8 0), (CLRB_r)>;
def : Pat<(i8 imm:$c), (MOV_r_imm (imm8 imm:$c))>;
def : Pat<(i16 imm:$c), (MOVW_rp_imm (imm16 imm:$c))>;

def : Pat<(RL78low16 tglobaladdr:$a), (MOVW_rp_imm tglobaladdr:$a)>;
def : Pat<(RL78low16 texternalsym:$a), (MOVW_rp_imm texternalsym:$a)>;
def : Pat<(RL78low16 tblockaddress:$a), (MOVW_rp_imm tblockaddress:$a)>;
def : Pat<(RL78low16 tjumptable:$a), (MOVW_rp_imm tjumptable:$a)>;
def : Pat<(RL78low16 tconstpool:$a), (MOVW_rp_imm tconstpool:$a)>;
def : Pat<(RL78low8 tglobaladdr:$a), (MOVW_rp_imm tglobaladdr:$a)>;
def : Pat<(RL78hi16 tglobaladdr:$a, i16:$lo), (HI16_rp_addr tglobaladdr:$a, $lo)>;
def : Pat<(RL78hi16 i16:$hi, i16:$lo), (HI16_rp_rp $hi, $lo)>;

//===----------------------------------------------------------------------===//
// Loads
//===----------------------------------------------------------------------===//

// Far addresses first: the near forms never take an ES-qualified address.
let AddedComplexity = 30 in {
def : Pat<(i16 (plainload ADDResabs16:$a)),
          (LOAD16_rp_esaddr16 ADDResabs16:$a)>;
def : Pat<(plainstore i16:$v, ADDResabs16:$a),
          (STORE16_esaddr16_rp ADDResabs16:$a, $v)>;
}
let AddedComplexity = 25 in {
def : Pat<(i8 (plainload ADDResri:$a)), (LOAD8_r_esrpi ADDResri:$a)>;
def : Pat<(i16 (plainload ADDResri:$a)), (LOAD16_rp_esrpi ADDResri:$a)>;
def : Pat<(plainstore i8:$v, ADDResri:$a), (STORE8_esrpi_r ADDResri:$a, $v)>;
def : Pat<(plainstore i16:$v, ADDResri:$a),
          (STORE16_esrpi_rp ADDResri:$a, $v)>;
}

def : Pat<(i8 (plainload ADDRframe:$a)), (LOAD8_r_stack_slot ADDRframe:$a)>;
def : Pat<(i8 (plainload ADDRri16:$a)), (LOAD8_r_ri ADDRri16:$a)>;
def : Pat<(i8 (plainload ADDRrr:$a)), (LOAD8_r_memrr ADDRrr:$a)>;
def : Pat<(i8 (plainload ADDRsaddr:$a)), (LOAD8_rlo_saddr ADDRsaddr:$a)>;
def : Pat<(i8 (plainload ADDRabs16:$a)), (LOAD8_r_abs16 ADDRabs16:$a)>;

def : Pat<(i16 (plainload ADDRri16:$a)), (LOAD16_rp_rpi ADDRri16:$a)>;
def : Pat<(i16 (plainload ADDRframe:$a)),
          (LOAD16_rp_stack_slot ADDRframe:$a)>;
def : Pat<(i16 (plainload ADDRabs16:$a)), (LOAD16_rp_abs16 ADDRabs16:$a)>;
def : Pat<(i16 (plainload ADDRsaddr:$a)), (LOAD16_rp_saddrp ADDRsaddr:$a)>;

def : Pat<(i8 (atomic_load_8 ADDRabs16:$a)), (LOAD8_r_abs16 ADDRabs16:$a)>;

//===----------------------------------------------------------------------===//
// Stores
//===----------------------------------------------------------------------===//

// Read-modify-write of memory.
let AddedComplexity = 20 in {
multiclass IncDecMem<ValueType vt, Instruction INCri,
                     Instruction INCsaddr, Instruction INCabs,
                     Instruction DECri, Instruction DECsaddr,
                     Instruction DECabs> {
  def : Pat<(plainstore (add (vt (plainload ADDRri8:$a)), 1), ADDRri8:$a),
            (INCri ADDRri8:$a)>;
  def : Pat<(plainstore (add (vt (plainload ADDRsaddr:$a)), 1), ADDRsaddr:$a),
            (INCsaddr ADDRsaddr:$a)>;
  def : Pat<(plainstore (add (vt (plainload ADDRabs16:$a)), 1), ADDRabs16:$a),
            (INCabs ADDRabs16:$a)>;
  def : Pat<(plainstore (add (vt (plainload ADDRri8:$a)), immAllOnes),
                        ADDRri8:$a),
            (DECri ADDRri8:$a)>;
  def : Pat<(plainstore (add (vt (plainload ADDRsaddr:$a)), immAllOnes),
                        ADDRsaddr:$a),
            (DECsaddr ADDRsaddr:$a)>;
  def : Pat<(plainstore (add (vt (plainload ADDRabs16:$a)), immAllOnes),
                        ADDRabs16:$a),
            (DECabs ADDRabs16:$a)>;
}
defm : IncDecMem<i8, INC_memri, INC_saddr, INC_abs16, DEC_memri,
                 DEC_saddr, DEC_abs16>;
defm : IncDecMem<i16, INCW_memri, INCW_saddr, INCW_abs16,
                 DECW_memri, DECW_saddr, DECW_abs16>;

multiclass OpSaddrImm<SDNode op, Instruction Inst> {
  def : Pat<(plainstore (op (i8 (plainload ADDRsaddr:$a)), (i8 imm:$c)),
                        ADDRsaddr:$a),
            (Inst ADDRsaddr:$a, (imm8 imm:$c))>;
}
defm : OpSaddrImm<add, ADD_saddr_imm>;
defm : OpSaddrImm<sub, SUB_saddr_imm>;
defm : OpSaddrImm<and, AND_saddr_imm>;
defm : OpSaddrImm<or, OR_saddr_imm>;
defm : OpSaddrImm<xor, XOR_saddr_imm>;
}

// One bit of a byte in memory set or cleared in place (volatile accesses
// too: the byte is still read once and written once).
let AddedComplexity = 25 in {
multiclass BitMem<ComplexPattern Addr, Instruction SET1, Instruction CLR1> {
  def : Pat<(plainstore (or (i8 (plainload Addr:$a)), setBitMask:$m), Addr:$a),
            (SET1 Addr:$a, (setBitNumber imm:$m))>;
  def : Pat<(plainstore (and (i8 (plainload Addr:$a)), clearBitMask:$m),
                        Addr:$a),
            (CLR1 Addr:$a, (clearBitNumber imm:$m))>;
  def : Pat<(plainstore (RL78set1 (i8 (plainload Addr:$a)), timm:$b), Addr:$a),
            (SET1 Addr:$a, timm:$b)>;
  def : Pat<(plainstore (RL78clr1 (i8 (plainload Addr:$a)), timm:$b), Addr:$a),
            (CLR1 Addr:$a, timm:$b)>;
}
defm : BitMem<ADDRsaddr, SET1_saddr, CLR1_saddr>;
defm : BitMem<ADDRabs16, SET1_abs16, CLR1_abs16>;
}

let AddedComplexity = 10 in {
def : Pat<(plainstore (i8 1), ADDRsaddr:$a), (ONEB_saddr ADDRsaddr:$a)>;
def : Pat<(plainstore (i8 1), ADDRabs16:$a), (ONEB_abs16 ADDRabs16:$a)>;
def : Pat<(plainstore (i8 0), ADDRsaddr:$a), (CLRB_saddr ADDRsaddr:$a)>;
def : Pat<(plainstore (i8 0), ADDRabs16:$a), (CLRB_abs16 ADDRabs16:$a)>;
}
let AddedComplexity = 5 in {
def : Pat<(plainstore (i8 imm:$c), ADDRframe:$a),
          (STORE8_stack_slot_imm ADDRframe:$a, (imm8 imm:$c))>;
def : Pat<(plainstore (i8 imm:$c), ADDRri16:$a),
          (STORE8_ri_imm ADDRri16:$a, (imm8 imm:$c))>;
def : Pat<(plainstore (i8 imm:$c), ADDRabs16:$a),
          (STORE8_abs16_imm ADDRabs16:$a, (imm8 imm:$c))>;
}

def : Pat<(plainstore i8:$v, ADDRframe:$a),
          (STORE8_stack_slot_r ADDRframe:$a, $v)>;
def : Pat<(plainstore i8:$v, ADDRri16:$a), (STORE8_ri_r ADDRri16:$a, $v)>;
def : Pat<(plainstore i8:$v, ADDRrr:$a), (STORE8_memrr_r ADDRrr:$a, $v)>;
def : Pat<(plainstore i8:$v, ADDRsaddr:$a), (STORE8_saddr_A ADDRsaddr:$a, $v)>;
def : Pat<(plainstore i8:$v, ADDRabs16:$a), (STORE8_abs16_r ADDRabs16:$a, $v)>;

def : Pat<(plainstore i16:$v, ADDRri16:$a), (STORE16_rpi_rp ADDRri16:$a, $v)>;
def : Pat<(plainstore i16:$v, ADDRframe:$a),
          (STORE16_stack_slot_rp ADDRframe:$a, $v)>;
def : Pat<(plainstore i16:$v, ADDRsaddr:$a),
          (MOVW_saddrpabs_AX ADDRsaddr:$a, $v)>;
def : Pat<(plainstore i16:$v, ADDRabs16:$a),
          (STORE16_abs16_rp ADDRabs16:$a, $v)>;

//===----------------------------------------------------------------------===//
// 8-bit arithmetic and logic
//===----------------------------------------------------------------------===//

multiclass ALU8<SDNode op, Instruction Imemri, Instruction Imemrr,
                Instruction Iabs, Instruction Isaddr, Instruction Iimm,
                Instruction Irr> {
  def : Pat<(op i8:$x, (i8 (plainload ADDRri8:$a))), (Imemri $x, ADDRri8:$a)>;
  def : Pat<(op i8:$x, (i8 (plainload ADDRrr:$a))), (Imemrr $x, ADDRrr:$a)>;
  def : Pat<(op i8:$x, (i8 (plainload ADDRabs16:$a))),
            (Iabs $x, ADDRabs16:$a)>;
  def : Pat<(op i8:$x, (i8 (plainload ADDRsaddr:$a))),
            (Isaddr $x, ADDRsaddr:$a)>;
  def : Pat<(op i8:$x, (i8 imm:$c)), (Iimm $x, (imm8 imm:$c))>;
  def : Pat<(op i8:$x, i8:$y), (Irr $x, $y)>;
}

let AddedComplexity = 5 in {
def : Pat<(add i8:$x, 1), (INC_r $x)>;
def : Pat<(add i8:$x, immAllOnes), (DEC_r $x)>;
def : Pat<(add i16:$x, 1), (INCW_rp $x)>;
def : Pat<(add i16:$x, immAllOnes), (DECW_rp $x)>;
}

defm : ALU8<add, ADD_r_memri, ADD_r_memrr, ADD_r_abs16, ADD_r_saddr, ADD_r_imm,
            ADD_r_r>;
defm : ALU8<sub, SUB_r_memri, SUB_r_memrr, SUB_r_abs16, SUB_r_saddr, SUB_r_imm,
            SUB_r_r>;
defm : ALU8<and, AND_r_memri, AND_r_memrr, AND_r_abs16, AND_r_saddr, AND_r_imm,
            AND_r_r>;
defm : ALU8<or, OR_r_memri, OR_r_memrr, OR_r_abs16, OR_r_saddr, OR_r_imm,
            OR_r_r>;
defm : ALU8<xor, XOR_r_memri, XOR_r_memrr, XOR_r_abs16, XOR_r_saddr, XOR_r_imm,
            XOR_r_r>;

//===----------------------------------------------------------------------===//
// 16-bit arithmetic and logic
//===----------------------------------------------------------------------===//

def : Pat<(add i16:$x, (i16 (plainload ADDRri8:$a))),
          (ADDW_rp_memri $x, ADDRri8:$a)>;
def : Pat<(add i16:$x, (i16 (plainload ADDRabs16:$a))),
          (ADDW_rp_abs16 $x, ADDRabs16:$a)>;
def : Pat<(add i16:$x, (i16 (plainload ADDRsaddr:$a))),
          (ADDW_rp_saddr $x, ADDRsaddr:$a)>;
def : Pat<(add i16:$x, (i16 imm:$c)), (ADDW_r_imm $x, (imm16 imm:$c))>;
def : Pat<(add i16:$x, i16:$y), (ADDW_rp_rp $x, $y)>;

def : Pat<(sub i16:$x, (i16 (plainload ADDRri8:$a))),
          (SUBW_rp_memri $x, ADDRri8:$a)>;
def : Pat<(sub i16:$x, (i16 (plainload ADDRsaddr:$a))),
          (SUBW_rp_saddr $x, ADDRsaddr:$a)>;
def : Pat<(sub i16:$x, (i16 (plainload ADDRabs16:$a))),
          (SUBW_rp_abs16 $x, ADDRabs16:$a)>;
def : Pat<(sub i16:$x, (i16 imm:$c)), (SUBW_r_imm $x, (imm16 imm:$c))>;
def : Pat<(sub i16:$x, i16:$y), (SUBW_rp_rp $x, $y)>;

def : Pat<(and i16:$x, (i16 imm:$c)), (AND16_r_imm $x, (imm16 imm:$c))>;
def : Pat<(or i16:$x, (i16 imm:$c)), (OR16_r_imm $x, (imm16 imm:$c))>;
def : Pat<(xor i16:$x, (i16 imm:$c)), (XOR16_r_imm $x, (imm16 imm:$c))>;
def : Pat<(and i16:$x, i16:$y), (AND16_r_r $x, $y)>;
def : Pat<(or i16:$x, i16:$y), (OR16_r_r $x, $y)>;
def : Pat<(xor i16:$x, i16:$y), (XOR16_r_r $x, $y)>;

// Carry arithmetic of the halves of wider values.
def : Pat<(addc i16:$x, (i16 imm:$c)), (ADDWC_r_imm $x, (imm16 imm:$c))>;
def : Pat<(addc i16:$x, i16:$y), (ADDWC_r_r $x, $y)>;
def : Pat<(subc i16:$x, (i16 imm:$c)), (SUBWC_r_imm $x, (imm16 imm:$c))>;
def : Pat<(subc i16:$x, i16:$y), (SUBWC_r_r $x, $y)>;
def : Pat<(adde i16:$x, (i16 (plainload ADDRri8:$a))),
          (ADDE_rp_memri $x, ADDRri8:$a)>;
def : Pat<(adde i16:$x, (i16 (plainload ADDRabs16:$a))),
          (ADDE_rp_abs16 $x, ADDRabs16:$a)>;
def : Pat<(adde i16:$x, (i16 imm:$c)), (ADDE_rp_imm $x, (imm16 imm:$c))>;
def : Pat<(adde i16:$x, i16:$y), (ADDE_rp_rp $x, $y)>;
def : Pat<(sube i16:$x, (i16 (plainload ADDRri8:$a))),
          (SUBE_rp_memri $x, ADDRri8:$a)>;
def : Pat<(sube i16:$x, (i16 (plainload ADDRabs16:$a))),
          (SUBE_rp_abs16 $x, ADDRabs16:$a)>;
def : Pat<(sube i16:$x, (i16 imm:$c)), (SUBE_rp_imm $x, (imm16 imm:$c))>;
def : Pat<(sube i16:$x, i16:$y), (SUBE_rp_rp $x, $y)>;

//===----------------------------------------------------------------------===//
// Shifts and rotates by constants
//===----------------------------------------------------------------------===//

def : Pat<(shl i8:$x, (i8 imm:$n)), (SHL_r_i $x, (imm8 imm:$n))>;
def : Pat<(srl i8:$x, (i8 imm:$n)), (SHR_r_i $x, (imm8 imm:$n))>;
def : Pat<(sra i8:$x, (i8 imm:$n)), (SAR_r_i $x, (imm8 imm:$n))>;
def : Pat<(shl i16:$x, (i16 imm:$n)), (SHLW_r_i $x, (imm8 imm:$n))>;
def : Pat<(srl i16:$x, (i16 imm:$n)), (SHRW_rp_i $x, (imm8 imm:$n))>;
def : Pat<(sra i16:$x, (i16 imm:$n)), (SARW_rp_i $x, (imm8 imm:$n))>;

def : Pat<(rotl i8:$x, (i8 imm:$n)), (ROTL_r_imm $x, (imm8 imm:$n))>;
def : Pat<(rotr i8:$x, (i8 imm:$n)), (ROTR_r_imm $x, (imm8 imm:$n))>;
def : Pat<(rotl i16:$x, (i16 imm:$n)), (ROTL16_r_imm $x, (imm16 imm:$n))>;
def : Pat<(rotr i16:$x, (i16 imm:$n)), (ROTR16_r_imm $x, (imm16 imm:$n))>;

// By a variable count (only where lowering keeps the shift inline): the
// loop counts the low byte of a 16-bit count.
multiclass VariableShiftPats<SDNode Node, Instruction Byte, Instruction Word> {
  def : Pat<(Node i8:$x, i8:$n), (Byte $x, $n)>;
  def : Pat<(Node i16:$x, i16:$n), (Word $x, (EXTRACT_SUBREG $n, sub_lo))>;
  let AddedComplexity = 5 in {
  def : Pat<(Node i16:$x, (i16 (zext i8:$n))), (Word $x, $n)>;
  def : Pat<(Node i16:$x, (i16 (anyext i8:$n))), (Word $x, $n)>;
  }
}
defm : VariableShiftPats<shl, SHL_r_r, SHLW_rp_r>;
defm : VariableShiftPats<srl, SHR_r_r, SHRW_rp_r>;
defm : VariableShiftPats<sra, SAR_r_r, SARW_rp_r>;
defm : VariableShiftPats<rotl, ROTL_r_r, ROTL16_rp_r>;
defm : VariableShiftPats<rotr, ROTR_r_r, ROTR16_rp_r>;

//===----------------------------------------------------------------------===//
// Multiply and divide
//===----------------------------------------------------------------------===//

let AddedComplexity = 5 in
def : Pat<(mul (i16 (zext i8:$x)), (i16 (zext i8:$y))),
          (MULU_zext_16_r_r $x, $y)>, Requires<[IsNotRL78S1]>;
let Predicates = [IsRL78S3] in {
def : Pat<(mul i8:$x, i8:$y), (MUL8_r_r $x, $y)>;
def : Pat<(mul i16:$x, i16:$y), (MUL16_r_r $x, $y)>;
def : Pat<(umullohi i8:$x, i8:$y), (UMUL_LOHI_16_r_r $x, $y)>;
def : Pat<(umullohi i16:$x, i16:$y), (MUL32_zext_r_r $x, $y)>;
def : Pat<(smullohi i16:$x, i16:$y), (MUL32_sext_r_r $x, $y)>;
def : Pat<(udivrem i16:$x, i16:$y), (UDIVREM16_r_r $x, $y)>;
def : Pat<(RL78divwu i16:$al, i16:$ah, i16:$bl, i16:$bh),
          (UDIVREM32_r_r $al, $ah, $bl, $bh)>;
}

//===----------------------------------------------------------------------===//
// Extensions and truncation
//===----------------------------------------------------------------------===//

def : Pat<(i16 (zext i8:$x)), (ZEXT_8_16 $x)>;
def : Pat<(i16 (sext i8:$x)), (SEXT_8_16 $x)>;
def : Pat<(i16 (anyext i8:$x)), (AEXT_8_16 $x)>;
def : Pat<(i8 (trunc i16:$x)), (EXTRACT_SUBREG $x, sub_lo)>;

def : Pat<(bswap i16:$x), (BSWAP_rp $x)>;
def : Pat<(RL78bswap32 i16:$lo, i16:$hi), (BSWAP32_rp $lo, $hi)>;
def : Pat<(RL78shl32_1 i16:$lo, i16:$hi), (SHL32_1_rp $lo, $hi)>;
def : Pat<(RL78srl32_1 i16:$lo, i16:$hi), (SRL32_1_rp $lo, $hi)>;
def : Pat<(RL78sra32_1 i16:$lo, i16:$hi), (SRA32_1_rp $lo, $hi)>;

//===----------------------------------------------------------------------===//
// Single bits
//===----------------------------------------------------------------------===//

def : Pat<(RL78set1 i8:$x, timm:$b), (SET1_r $x, timm:$b)>;
def : Pat<(RL78clr1 i8:$x, timm:$b), (CLR1_r $x, timm:$b)>;

// Bit insertion: destination byte, its bit, then the source bits.
def : Pat<(RL78mov1 i8:$d, timm:$k, i8:$s, timm:$j),
          (MOV1_r_r_imm $d, $s, timm:$k, timm:$j)>;
def : Pat<(RL78not1 i8:$d, timm:$k, i8:$s, timm:$j),
          (NOT1_r_r_imm $d, $s, timm:$k, timm:$j)>;
def : Pat<(RL78and1 i8:$d, timm:$k, i8:$p, timm:$jp, i8:$q, timm:$jq),
          (AND1_r_r_r_imm $d, $p, $q, timm:$k, timm:$jp, timm:$jq)>;
def : Pat<(RL78or1 i8:$d, timm:$k, i8:$p, timm:$jp, i8:$q, timm:$jq),
          (OR1_r_r_imm $d, $p, $q, timm:$k, timm:$jp, timm:$jq)>;
def : Pat<(RL78xor1 i8:$d, timm:$k, i8:$p, timm:$jp, i8:$q, timm:$jq),
          (XOR1_r_r_imm $d, $p, $q, timm:$k, timm:$jp, timm:$jq)>;

//===----------------------------------------------------------------------===//
// Compares, branches and selects
//===----------------------------------------------------------------------===//

let AddedComplexity = 10 in {
def : Pat<(RL78cmp (i8 (plainload ADDRsaddr:$a)), 0, timm:$s),
          (CMP0_saddr ADDRsaddr:$a, timm:$s)>;
def : Pat<(RL78cmp (i8 (plainload ADDRabs16:$a)), 0, timm:$s),
          (CMP0_abs16 ADDRabs16:$a, timm:$s)>;
def : Pat<(RL78cmp (i8 (plainload ADDRabs16:$a)), (i8 imm:$c), timm:$s),
          (CMP_abs16_imm ADDRabs16:$a, (imm8 imm:$c), timm:$s)>;
}
let AddedComplexity = 5 in {
def : Pat<(RL78cmp i8:$x, (i8 (plainload ADDRri8:$a)), timm:$s),
          (CMP_r_memri $x, ADDRri8:$a, timm:$s)>;
def : Pat<(RL78cmp i8:$x, (i8 (plainload ADDRrr:$a)), timm:$s),
          (CMP_r_memrr $x, ADDRrr:$a, timm:$s)>;
def : Pat<(RL78cmp i8:$x, (i8 (plainload ADDRabs16:$a)), timm:$s),
          (CMP_r_abs16 $x, ADDRabs16:$a, timm:$s)>;
def : Pat<(RL78cmp i8:$x, (i8 (plainload ADDRsaddr:$a)), timm:$s),
          (CMP_r_saddr $x, ADDRsaddr:$a, timm:$s)>;
def : Pat<(RL78cmp i8:$x, 0, timm:$s), (CMP0_r $x, timm:$s)>;
}
def : Pat<(RL78cmp i8:$x, (i8 imm:$c), timm:$s),
          (CMP_r_imm $x, (imm8 imm:$c), timm:$s)>;
def : Pat<(RL78cmp i8:$x, i8:$y, timm:$s), (CMP_r_r $x, $y, timm:$s)>;

let AddedComplexity = 5 in {
def : Pat<(RL78cmp i16:$x, (i16 (plainload ADDRri8:$a)), timm:$s),
          (CMPW_rp_memri $x, ADDRri8:$a, (timm16 timm:$s))>;
def : Pat<(RL78cmp i16:$x, (i16 (plainload ADDRsaddr:$a)), timm:$s),
          (CMPW_rp_saddr $x, ADDRsaddr:$a, (timm16 timm:$s))>;
def : Pat<(RL78cmp i16:$x, (i16 (plainload ADDRabs16:$a)), timm:$s),
          (CMPW_rp_abs16 $x, ADDRabs16:$a, (timm16 timm:$s))>;
}
def : Pat<(RL78cmp i16:$x, (i16 imm:$c), timm:$s),
          (CMPW_rp_imm $x, (imm16 imm:$c), (timm16 timm:$s))>;
def : Pat<(RL78cmp i16:$x, i16:$y, timm:$s),
          (CMPW_rp_rp $x, $y, (timm16 timm:$s))>;

def : Pat<(RL78brcc bb:$dst, timm:$cc), (BRCC bb:$dst, timm:$cc)>;
def : Pat<(RL78selectcc i8:$t, i8:$f, timm:$cc),
          (SELECTCC8 $t, $f, (timm16 timm:$cc))>;
def : Pat<(RL78selectcc i16:$t, i16:$f, timm:$cc),
          (SELECTCC16 $t, $f, (timm16 timm:$cc))>;
def : Pat<(RL78btbf bb:$dst, timm:$cc, (i8 (plainload ADDRrp:$p)), timm:$b),
          (BTBF_mem bb:$dst, timm:$cc, ADDRrp:$p, timm:$b)>;
def : Pat<(RL78btbf bb:$dst, timm:$cc, i8:$x, timm:$b),
          (BTBF bb:$dst, timm:$cc, $x, timm:$b)>;

def : Pat<(br bb:$dst), (BR bb:$dst)>;
def : Pat<(brind i16:$a), (BR_AX $a)>;
def : Pat<(RL78brfar i16:$lo, i16:$hi), (BR_far $lo, $hi)>;

//===----------------------------------------------------------------------===//
// Calls and returns
//===----------------------------------------------------------------------===//

def : Pat<(callseq_start timm:$a, timm:$b), (ADJCALLSTACKDOWN timm:$a, timm:$b)>;
def : Pat<(callseq_end timm:$a, timm:$b), (ADJCALLSTACKUP timm:$a, timm:$b)>;

def : Pat<(RL78call (RL78low16 texternalsym:$f)), (CALL_sym16 texternalsym:$f)>;
def : Pat<(RL78call texternalsym:$f), (CALL_sym16 texternalsym:$f)>;
def : Pat<(RL78call tglobaladdr:$f), (CALL_addr16 tglobaladdr:$f)>;
def : Pat<(RL78call i16:$f), (CALL_rp $f)>;
def : Pat<(RL78callt tglobaladdr:$f), (CALLT_addr5 tglobaladdr:$f)>;
def : Pat<(RL78callf (RL78low16 texternalsym:$f)),
          (CALL_addr20 texternalsym:$f)>;
def : Pat<(RL78callf texternalsym:$f), (CALL_addr20 texternalsym:$f)>;
def : Pat<(RL78callf tglobaladdr:$f), (CALL_addr20 tglobaladdr:$f)>;

def : Pat<(RL78reti), (RETI)>;
def : Pat<(RL78retb), (RETB)>;

include "RL78InstrIntrinsics.td"
