//===-- RL78InstrIntrinsics.td - RL78 intrinsic patterns ---*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Selection patterns of the RL78 target intrinsics (llvm.rl78.*).
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Carry flag nodes
//===----------------------------------------------------------------------===//

// The bit operations on a byte in memory pass one bit through the carry
// flag. The flag travels from node to node as glue, which keeps the
// instructions together, so that nothing in between can change it.
def SDT_RL78GetBit : SDTypeProfile<0, 2, [SDTCisVT<0, i8>, SDTCisVT<1, i8>]>;
def SDT_RL78PutBit : SDTypeProfile<1, 2, [SDTCisVT<0, i8>, SDTCisVT<1, i8>,
                                          SDTCisVT<2, i8>]>;
def RL78getbit : SDNode<"RL78ISD::GETBIT", SDT_RL78GetBit, [SDNPOutGlue]>;
def RL78putbit : SDNode<"RL78ISD::PUTBIT", SDT_RL78PutBit, [SDNPInGlue]>;
def RL78and1cy : SDNode<"RL78ISD::AND1CY", SDT_RL78GetBit,
                        [SDNPInGlue, SDNPOutGlue]>;
def RL78or1cy : SDNode<"RL78ISD::OR1CY", SDT_RL78GetBit,
                       [SDNPInGlue, SDNPOutGlue]>;
def RL78xor1cy : SDNode<"RL78ISD::XOR1CY", SDT_RL78GetBit,
                        [SDNPInGlue, SDNPOutGlue]>;
def RL78not1cy : SDNode<"RL78ISD::NOT1CY", SDTNone,
                        [SDNPInGlue, SDNPOutGlue]>;

// A byte read only for its bit, or written back where it was read, is
// reached through the address in a register pair.
let AddedComplexity = 10 in {
def : Pat<(RL78getbit (i8 (plainload ADDRrp:$a)), timm:$b),
          (MOV1_cy_memr ADDRrp:$a, timm:$b)>;
def : Pat<(plainstore (RL78putbit (i8 (plainload ADDRrp:$a)), timm:$b),
                      ADDRrp:$a),
          (MOV1_memr_cy ADDRrp:$a, timm:$b)>;
}
def : Pat<(RL78getbit i8:$x, timm:$b), (MOV1_cy_r $x, timm:$b)>;
def : Pat<(RL78putbit i8:$x, timm:$b), (MOV1_r_cy $x, timm:$b)>;
def : Pat<(RL78and1cy i8:$x, timm:$b), (AND1_cy_r $x, timm:$b)>;
def : Pat<(RL78or1cy i8:$x, timm:$b), (OR1_cy_r $x, timm:$b)>;
def : Pat<(RL78xor1cy i8:$x, timm:$b), (XOR1_cy_r $x, timm:$b)>;
def : Pat<(RL78not1cy), (NOT1_cy)>;

//===----------------------------------------------------------------------===//
// Interrupts, power and the PSW
//===----------------------------------------------------------------------===//

// These intrinsics touch memory as far as the optimizers know, so that no
// access moves across a DI, EI or HALT; their instructions have side effects
// but do not access memory. They are matched by their intrinsic number on
// the intrinsic nodes, here without the memory effects of the intrinsics.
def RL78intrinsic_void : SDNode<"ISD::INTRINSIC_VOID",
                                SDTypeProfile<0, -1, [SDTCisPtrTy<0>]>,
                                [SDNPHasChain]>;
def RL78intrinsic_w_chain : SDNode<"ISD::INTRINSIC_W_CHAIN",
                                   SDTypeProfile<1, -1, [SDTCisPtrTy<1>]>,
                                   [SDNPHasChain]>;
class RL78IntrinsicID<string Name>
    : PatLeaf<(timm), "return N->getZExtValue() == Intrinsic::" # Name # ";">;

def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_ei">)), (EI)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_di">)), (DI)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_halt">)), (HALT)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_stop">)), (STOP)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_brk">)), (BRK)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_nop">)), (NOP)>;

def : Pat<(i8 (RL78intrinsic_w_chain (RL78IntrinsicID<"rl78_get_psw">))),
          (MOV_A_PSW)>;
def : Pat<(RL78intrinsic_void (RL78IntrinsicID<"rl78_set_psw">), i8:$v),
          (MOV_PSW_A $v)>;

//===----------------------------------------------------------------------===//
// Rotates by one
//===----------------------------------------------------------------------===//

def : Pat<(i8 (int_rl78_rol i8:$x)), (ROL_r_1 $x)>;
def : Pat<(i8 (int_rl78_ror i8:$x)), (ROR_r_1 $x)>;
