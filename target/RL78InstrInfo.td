//===-- RL78InstrInfo.td - RL78 Instruction defs -----------*- tablegen -*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// This file describes the RL78 instructions in TableGen format.
//
// Opcode names read MNEMONIC_destination_source, each part naming an operand
// kind: r/rp a byte register or register pair, rr/rrp the same in the shorter
// encoding, imm an immediate, abs16/esaddr16 an absolute address (with the ES
// prefix), saddr a short direct address, sfr a special function register,
// mem* and esmem* register-indirect memory, stack_slot [sp+offset], and
// rel8/rel16/addr16/addr20/addr5 branch and call targets.
//
//===----------------------------------------------------------------------===//

include "RL78InstrFormats.td"

//===----------------------------------------------------------------------===//
// Target-specific DAG nodes
//===----------------------------------------------------------------------===//

def RL78ret : SDNode<"RL78ISD::RET", SDTNone,
                     [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;

//======================================================================//
// Pseudo instructions
//======================================================================//

let mayLoad = 1, usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def ADDE_rp_abs16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                               (ins RL78RPRegs:$rs, abs16:$addr),
                               ";adde $rd, $rs, $addr">;
}

let usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def ADDE_rp_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, i16imm:$imm),
                             ";adde $rd, $rs, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def ADDE_rp_memri : RL78Pseudo<(outs RL78RPRegs:$rd),
                               (ins RL78RPRegs:$rs, memri:$mem),
                               ";adde $rd, $rs, $mem">;
}

let usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def ADDE_rp_rp : RL78Pseudo<(outs RL78RPRegs:$rd),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";adde $rd, $rs1, $rs2">;
}

let Uses = [SPreg], Defs = [SPreg] in {
def ADJCALLSTACKDOWN : RL78Pseudo<(outs),
                                  (ins i16imm:$imm1, i16imm:$imm2),
                                  ";ADJCALLSTACKDOWN $imm1, $imm2">;
def ADJCALLSTACKUP : RL78Pseudo<(outs),
                                (ins i16imm:$imm1, i16imm:$imm2),
                                ";ADJCALLSTACKUP $imm1">;
}

let usesCustomInserter = 1 in {
def AEXT_8_16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78Reg:$rs),
                           ";aext $rd, $rs">;
def AND16_r_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, i16imm:$imm),
                             ";and $rd, $rs, $imm">;
def AND16_r_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                           ";and $rd, $rs1, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1 in {
def AND1_r_memr_memr_imm
    : RL78Pseudo<(outs RL78Reg:$rd),
                 (ins RL78Reg:$rs, memr:$ptr1, memr:$ptr2, bitno:$bit1,
                      bitno:$bit2, bitno:$bit3),
                 ";and1 $rd, $rs, $bit1, [$ptr1], $bit2, [$ptr2], $bit3"> {
  let Constraints = "$rs = $rd";
}
def AND1_r_r_memr_imm
    : RL78Pseudo<(outs RL78Reg:$rd),
                 (ins RL78Reg:$rs1, RL78Reg:$rs2, memr:$ptr, bitno:$bit1,
                      bitno:$bit2, bitno:$bit3),
                 ";and1 $rd, $rs1, $bit1, $rs2, $bit2, [$ptr], $bit3"> {
  let Constraints = "$rs1 = $rd";
}
}

let usesCustomInserter = 1 in {
def AND1_r_r_r_imm
    : RL78Pseudo<(outs RL78Reg:$rd),
                 (ins RL78Reg:$rs1, RL78Reg:$rs2, RL78Reg:$rs3, bitno:$bit1,
                      bitno:$bit2, bitno:$bit3),
                 ";and1 $rd, $rs1, $bit1, $rs2, $bit2, $rs3, $bit3"> {
  let Constraints = "$rs1 = $rd";
}
}

let isBarrier = 1, isTerminator = 1, isBranch = 1 in {
def BR : RL78Pseudo<(outs), (ins brtarget:$dst), "br $dst">;
}

let isTerminator = 1, isBranch = 1, Uses = [CCreg] in {
def BRCC : RL78Pseudo<(outs), (ins brtarget:$dst, condcode:$cc), ";b$cc $dst">;
}

// The long forms of these branches copy the bit through CY into Z (see the
// branch expansion): they change the flags, so nothing may keep a value in
// them across one.
let isTerminator = 1, isBranch = 1, Defs = [CCreg] in {
def BTBF : RL78Pseudo<(outs),
                      (ins brtarget:$dst, condcode:$cc, RL78Reg:$rs,
                           bitno:$bit),
                      ";b$cc $rs$bit, $dst">;
}

let isTerminator = 1, isBranch = 1, mayLoad = 1, usesCustomInserter = 1,
    Defs = [CCreg] in {
def BTBF_mem : RL78Pseudo<(outs),
                          (ins brtarget:$dst, condcode:$cc, memr:$ptr,
                               bitno:$bit),
                          ";b$cc [$ptr]$bit, $dst">;
}

def HI16_rp_rp : RL78Pseudo<(outs RL78RPRegs:$rd),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";movw $rd, $rs1">;

let mayLoad = 1, usesCustomInserter = 1 in {
def MOV1_r_memr_imm : RL78Pseudo<(outs RL78Reg:$rd),
                                 (ins RL78Reg:$rs, memr:$ptr, bitno:$bit1,
                                      bitno:$bit2),
                                 ";mov1 $rd, $rs, $bit1, [$ptr], $bit2"> {
  let Constraints = "$rs = $rd";
}
}

let usesCustomInserter = 1 in {
def MOV1_r_r_imm : RL78Pseudo<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs1, RL78Reg:$rs2, bitno:$bit1,
                                   bitno:$bit2),
                              ";mov1 $rd, $rs1, $bit1, $rs2, $bit2"> {
  let Constraints = "$rs1 = $rd";
}
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def MOVW_rp_stack_slot : RL78Pseudo<(outs RL78RPRegs:$rd),
                                    (ins stackslot:$slot),
                                    ";movw $rd, $slot">;
}

let usesCustomInserter = 1 in {
def NOT1_r_r_imm : RL78Pseudo<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs1, RL78Reg:$rs2, bitno:$bit1,
                                   bitno:$bit2),
                              ";not1 $rd, $rs1, $bit1, $rs2, $bit2"> {
  let Constraints = "$rs1 = $rd";
}
def OR16_r_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                            (ins RL78RPRegs:$rs, i16imm:$imm),
                            ";or $rd, $rs, $imm">;
def OR16_r_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          ";or $rd, $rs1, $rs2">;
def OR1_r_r_imm
    : RL78Pseudo<(outs RL78Reg:$rd),
                 (ins RL78Reg:$rs1, RL78Reg:$rs2, RL78Reg:$rs3, bitno:$bit1,
                      bitno:$bit2, bitno:$bit3),
                 ";or1 $rd, $rs1, $bit1, $rs2, $bit2, $rs3, $bit3"> {
  let Constraints = "$rs1 = $rd";
}
def ROTL16_r_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                              (ins RL78RPRegs:$rs, i16imm:$imm),
                              ";rotl $rd, $rs, $imm">;
def ROTL_r_imm : RL78Pseudo<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, i8imm:$imm),
                            ";rotl $rd, $rs, $imm">;
def ROTR16_r_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                              (ins RL78RPRegs:$rs, i16imm:$imm),
                              ";rotr $rd, $rs, $imm">;
def ROTR_r_imm : RL78Pseudo<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, i8imm:$imm),
                            ";rotr $rd, $rs, $imm">;
}

// Shifts and rotates by a count in a register: a loop of one-bit steps in A
// or AX, as many as the count's byte gives (none for a count of zero).
let usesCustomInserter = 1, Defs = [CCreg] in {
def ROTL16_rp_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, RL78Reg:$cnt),
                             ";rotl $rd, $rs, $cnt">;
def ROTL_r_r : RL78Pseudo<(outs RL78Reg:$rd), (ins RL78Reg:$rs, RL78Reg:$cnt),
                          ";rotl $rd, $rs, $cnt">;
def ROTR16_rp_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, RL78Reg:$cnt),
                             ";rotr $rd, $rs, $cnt">;
def ROTR_r_r : RL78Pseudo<(outs RL78Reg:$rd), (ins RL78Reg:$rs, RL78Reg:$cnt),
                          ";rotr $rd, $rs, $cnt">;
def SAR_r_r : RL78Pseudo<(outs RL78Reg:$rd), (ins RL78Reg:$rs, RL78Reg:$cnt),
                         ";sar $rd, $rs, $cnt">;
def SARW_rp_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs, RL78Reg:$cnt),
                           ";sarw $rd, $rs, $cnt">;
def SHL_r_r : RL78Pseudo<(outs RL78Reg:$rd), (ins RL78Reg:$rs, RL78Reg:$cnt),
                         ";shl $rd, $rs, $cnt">;
def SHLW_rp_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs, RL78Reg:$cnt),
                           ";shlw $rd, $rs, $cnt">;
def SHR_r_r : RL78Pseudo<(outs RL78Reg:$rd), (ins RL78Reg:$rs, RL78Reg:$cnt),
                         ";shr $rd, $rs, $cnt">;
def SHRW_rp_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs, RL78Reg:$cnt),
                           ";shrw $rd, $rs, $cnt">;
}

let isSelect = 1, usesCustomInserter = 1, Uses = [CCreg] in {
def SELECTCC16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2, anyimm:$imm),
                            ";select_cc $rd, $rs1, $rs2">;
def SELECTCC8 : RL78Pseudo<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs1, RL78Reg:$rs2, anyimm:$imm),
                           ";select_cc $rd, $rs1, $rs2">;
}

let usesCustomInserter = 1 in {
def SEXT_8_16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78Reg:$rs),
                           ";sext $rd, $rs">;
}

let mayLoad = 1, usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def SUBE_rp_abs16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                               (ins RL78RPRegs:$rs, abs16:$addr),
                               ";sube $rd, $rs, $addr">;
}

let usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def SUBE_rp_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, i16imm:$imm),
                             ";sube $rd, $rs, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def SUBE_rp_memri : RL78Pseudo<(outs RL78RPRegs:$rd),
                               (ins RL78RPRegs:$rs, memri:$mem),
                               ";sube $rd, $rs, $mem">;
}

let usesCustomInserter = 1, Uses = [CCreg], Defs = [CCreg] in {
def SUBE_rp_rp : RL78Pseudo<(outs RL78RPRegs:$rd),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";sube $rd, $rs1, $rs2">;
}

let usesCustomInserter = 1 in {
def XOR16_r_imm : RL78Pseudo<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, i16imm:$imm),
                             ";xor $rd, $rs, $imm">;
def XOR16_r_r : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                           ";xor $rd, $rs1, $rs2">;
def XOR1_r_r_imm
    : RL78Pseudo<(outs RL78Reg:$rd),
                 (ins RL78Reg:$rs1, RL78Reg:$rs2, RL78Reg:$rs3, bitno:$bit1,
                      bitno:$bit2, bitno:$bit3),
                 ";xor1 $rd, $rs1, $bit1, $rs2, $bit2, $rs3, $bit3"> {
  let Constraints = "$rs1 = $rd";
}
def ZEXT_8_16 : RL78Pseudo<(outs RL78RPRegs:$rd),
                           (ins RL78Reg:$rs),
                           ";zext $rd, $rs">;
}

//======================================================================//
// 8-bit arithmetic and logic
//======================================================================//

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_A_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78AReg:$rs, i8imm:$imm),
                         2, "add $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, abs16:$addr),
                           3, "add $rd, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esaddr16:$mem),
                              4, "add $rd, $mem">;
def ADD_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             2, "add $rd, $mem">;
def ADD_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              3, "add $rd, $mem">;
def ADD_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemrr:$mem),
                              3, "add $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78Reg:$rs, i8imm:$imm),
                         3, "add $rd, $imm">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           1, "add $rd, $mem">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_memri : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           2, "add $rd, $mem">;
def ADD_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memrr:$mem),
                           2, "add $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_r : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs1, RL78Reg:$rs2),
                       2, "add $rd, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADD_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, saddr:$addr),
                           2, "add $rd, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def ADD_saddr_imm : RL78Inst<(outs),
                             (ins saddr:$addr, i8imm:$imm),
                             3, "add $addr, $imm">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Uses = [CCreg],
    Defs = [CCreg] in {
def ADDC_A_imm : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78AReg:$rs, i8imm:$imm),
                          2, "addc $rd, $imm">;
def ADDC_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, abs16:$addr),
                            3, "addc $rd, $addr">;
def ADDC_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esaddr16:$mem),
                               4, "addc $rd, $mem">;
def ADDC_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              2, "addc $rd, $mem">;
def ADDC_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esmemri:$mem),
                               3, "addc $rd, $mem">;
def ADDC_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esmemrr:$mem),
                               3, "addc $rd, $mem">;
def ADDC_r_imm : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, i8imm:$imm),
                          3, "addc $rd, $imm">;
def ADDC_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memri:$mem),
                            1, "addc $rd, $mem">;
def ADDC_r_memri : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memri:$mem),
                            2, "addc $rd, $mem">;
def ADDC_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memrr:$mem),
                            2, "addc $rd, $mem">;
def ADDC_r_r : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs1, RL78Reg:$rs2),
                        2, "addc $rd, $rs2">;
def ADDC_r_saddrabs : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, saddr:$addr),
                               2, "addc $rd, $addr">;
}

let hasSideEffects = 1 in {
def ADDC_saddrabs_imm : RL78Inst<(outs),
                                 (ins saddr:$addr, i8imm:$imm),
                                 3, "addc $addr, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_A_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78AReg:$rs, i8imm:$imm),
                         2, "sub $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, abs16:$addr),
                           3, "sub $rd, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esaddr16:$mem),
                              4, "sub $rd, $mem">;
def SUB_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             2, "sub $rd, $mem">;
def SUB_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              3, "sub $rd, $mem">;
def SUB_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemrr:$mem),
                              3, "sub $rs, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78Reg:$rs, i8imm:$imm),
                         3, "sub $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           1, "sub $rd, $mem">;
def SUB_r_memri : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           2, "sub $rd, $mem">;
def SUB_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memrr:$mem),
                           2, "sub $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_r : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs1, RL78Reg:$rs2),
                       2, "sub $rd, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUB_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, saddr:$addr),
                           2, "sub $rd, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def SUB_saddr_imm : RL78Inst<(outs),
                             (ins saddr:$addr, i8imm:$imm),
                             3, "sub $addr, $imm">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Uses = [CCreg],
    Defs = [CCreg] in {
def SUBC_A_imm : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78AReg:$rs, i8imm:$imm),
                          2, "subc $rd, $imm">;
def SUBC_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, abs16:$addr),
                            3, "subc $rd, $addr">;
def SUBC_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esaddr16:$mem),
                               4, "subc $rd, $mem">;
def SUBC_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              2, "subc $rd, $mem">;
def SUBC_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esmemri:$mem),
                               3, "subc $rd, $mem">;
def SUBC_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                               (ins RL78Reg:$rs, esmemrr:$mem),
                               3, "subc $rd, $mem">;
def SUBC_r_imm : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, i8imm:$imm),
                          3, "subc $rd, $imm">;
def SUBC_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memri:$mem),
                            1, "subc $rd, $mem">;
def SUBC_r_memri : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memri:$mem),
                            2, "subc $rd, $mem">;
def SUBC_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, memrr:$mem),
                            2, "subc $rd, $mem">;
def SUBC_r_r : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs1, RL78Reg:$rs2),
                        2, "subc $rd, $rs2">;
def SUBC_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, saddr:$addr),
                            2, "subc $rd, $addr">;
}

let hasSideEffects = 1 in {
def SUBC_saddr_imm : RL78Inst<(outs),
                              (ins saddr:$addr, i8imm:$imm),
                              3, "subc $addr, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def AND_A_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78AReg:$rs, i8imm:$imm),
                         2, "and $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, abs16:$addr),
                           3, "and $rd, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esaddr16:$mem),
                              4, "and $rd, $mem">;
def AND_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             2, "and $rd, $mem">;
def AND_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              3, "and $rd, $mem">;
def AND_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemrr:$mem),
                              3, "and $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78Reg:$rs, i8imm:$imm),
                         3, "and $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           1, "and $rd, $mem">;
def AND_r_memri : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           2, "and $rd, $mem">;
def AND_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memrr:$mem),
                           2, "and $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_r : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs1, RL78Reg:$rs2),
                       2, "and $rd, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def AND_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, saddr:$addr),
                           2, "and $rd, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def AND_saddr_imm : RL78Inst<(outs),
                             (ins saddr:$addr, i8imm:$imm),
                             3, "and $addr, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def OR_A_imm : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78AReg:$rs, i8imm:$imm),
                        2, "or $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_abs16 : RL78Inst<(outs RL78AReg:$rd),
                          (ins RL78AReg:$rs, abs16:$addr),
                          3, "or $rd, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esaddr16:$mem),
                             4, "or $rd, $mem">;
def OR_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                            (ins RL78Reg:$rs, esmemri:$mem),
                            2, "or $rd, $mem">;
def OR_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             3, "or $rd, $mem">;
def OR_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemrr:$mem),
                             3, "or $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_imm : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs, i8imm:$imm),
                        3, "or $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, memri:$mem),
                          1, "or $rd, $mem">;
def OR_r_memri : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, memri:$mem),
                          2, "or $rd, $mem">;
def OR_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, memrr:$mem),
                          2, "or $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_r : RL78Inst<(outs RL78Reg:$rd),
                      (ins RL78Reg:$rs1, RL78Reg:$rs2),
                      2, "or $rd, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def OR_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                          (ins RL78Reg:$rs, saddr:$addr),
                          2, "or $rd, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def OR_saddr_imm : RL78Inst<(outs),
                            (ins saddr:$addr, i8imm:$imm),
                            3, "or $addr, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_A_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78AReg:$rs, i8imm:$imm),
                         2, "xor $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, abs16:$addr),
                           3, "xor $rd, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_esaddr16 : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esaddr16:$mem),
                              4, "xor $rd, $mem">;
def XOR_r_esmemHL : RL78Inst<(outs RL78Reg:$rd),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             2, "xor $rd, $mem">;
def XOR_r_esmemHLi : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemri:$mem),
                              3, "xor $rd, $mem">;
def XOR_r_esmemRpr : RL78Inst<(outs RL78Reg:$rd),
                              (ins RL78Reg:$rs, esmemrr:$mem),
                              3, "xor $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78Reg:$rs, i8imm:$imm),
                         3, "xor $rd, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           1, "xor $rd, $mem">;
def XOR_r_memri : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memri:$mem),
                           2, "xor $rd, $mem">;
def XOR_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, memrr:$mem),
                           2, "xor $rd, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_r : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs1, RL78Reg:$rs2),
                       2, "xor $rd, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def XOR_r_saddr : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78Reg:$rs, saddr:$addr),
                           2, "xor $rd, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def XOR_saddr_imm : RL78Inst<(outs),
                             (ins saddr:$addr, i8imm:$imm),
                             3, "xor $addr, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_A_imm : RL78Inst<(outs),
                         (ins RL78AReg:$rs, i8imm:$imm1, i8imm:$imm2),
                         2, "cmp $rs, $imm1">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_abs16_imm : RL78Inst<(outs),
                             (ins abs16:$addr, i8imm:$imm1, i8imm:$imm2),
                             4, "cmp $addr, $imm1">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_esaddr16_imm : RL78Inst<(outs),
                                (ins esaddr16:$mem, i8imm:$imm1,
                                     i8imm:$imm2),
                                5, "cmp $mem, $imm1">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_abs16 : RL78Inst<(outs),
                           (ins RL78Reg:$rs, abs16:$addr, i8imm:$imm),
                           3, "cmp $rs, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_esaddr16 : RL78Inst<(outs),
                              (ins RL78Reg:$rs, esaddr16:$mem,
                                   i8imm:$imm),
                              4, "cmp $rs, $mem">;
def CMP_r_esmemHL : RL78Inst<(outs),
                             (ins RL78Reg:$rs, esmemri:$mem, i8imm:$imm),
                             2, "cmp $rs, $mem">;
def CMP_r_esmemHLi : RL78Inst<(outs),
                              (ins RL78Reg:$rs, esmemri:$mem, i8imm:$imm),
                              3, "cmp $rs, $mem">;
def CMP_r_esmemRpr : RL78Inst<(outs),
                              (ins RL78Reg:$rs, esmemrr:$mem, i8imm:$imm),
                              3, "cmp $rs, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_imm : RL78Inst<(outs),
                         (ins RL78Reg:$rs, i8imm:$imm1, i8imm:$imm2),
                         3, "cmp $rs, $imm1">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_memHL : RL78Inst<(outs),
                           (ins RL78Reg:$rs, memri:$mem,
                                i8imm:$imm),
                           1, "cmp $rs, $mem">;
def CMP_r_memri : RL78Inst<(outs),
                           (ins RL78Reg:$rs, memri:$mem,
                                i8imm:$imm),
                           2, "cmp $rs, $mem">;
def CMP_r_memrr : RL78Inst<(outs),
                           (ins RL78Reg:$rs, memrr:$mem, i8imm:$imm),
                           2, "cmp $rs, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_r : RL78Inst<(outs),
                       (ins RL78Reg:$rs1, RL78Reg:$rs2, i8imm:$imm),
                       2, "cmp $rs1, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_r_saddr : RL78Inst<(outs),
                           (ins RL78Reg:$rs, saddr:$addr, i8imm:$imm),
                           2, "cmp $rs, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP_saddr_imm : RL78Inst<(outs),
                             (ins saddr:$addr, i8imm:$imm),
                             3, "cmp $addr, $imm">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP0_abs16 : RL78Inst<(outs),
                          (ins abs16:$addr, i8imm:$imm),
                          3, "cmp0 $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP0_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem, i8imm:$imm),
                             4, "cmp0 $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMP0_r : RL78Inst<(outs), (ins RL78Reg:$rs, i8imm:$imm), 2, "cmp0 $rs">;
def CMP0_rr : RL78Inst<(outs), (ins RL78Reg:$rs, i8imm:$imm), 1, "cmp0 $rs">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMP0_saddr : RL78Inst<(outs),
                          (ins saddr:$addr, i8imm:$imm),
                          2, "cmp0 $addr">;
}

let hasSideEffects = 1, Defs = [CCreg] in {
def CMPS_r_memri : RL78Inst<(outs),
                            (ins RL78Reg:$rs, memri:$mem,
                                 i8imm:$imm),
                            3, "cmps $rs, $mem">;
def CMPS_rp_memri : RL78Inst<(outs),
                             (ins RL78Reg:$rs, esmemri:$mem),
                             4, "cmps $rs, $mem">;
}

let mayLoad = 1, mayStore = 1 in {
def INC_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "inc $addr"> {
  let Defs = [CCreg];
}
}

let hasSideEffects = 1 in {
def INC_esaddr16 : RL78Inst<(outs),
                            (ins esaddr16:$mem),
                            4, "inc $mem">;
def INC_esmemHLi : RL78Inst<(outs),
                            (ins esmemri:$mem),
                            4, "inc $mem">;
}

let mayLoad = 1, mayStore = 1, usesCustomInserter = 1 in {
def INC_memri : RL78Inst<(outs), (ins memri:$mem), 3, "inc $mem"> {
  let Defs = [CCreg];
}
}

def INC_r : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 2, "inc $rd"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def INC_rr : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 1, "inc $rd"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}

let mayLoad = 1, mayStore = 1 in {
def INC_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "inc $addr"> {
  let Defs = [CCreg];
}
def DEC_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "dec $addr"> {
  let Defs = [CCreg];
}
}

let hasSideEffects = 1 in {
def DEC_esaddr16 : RL78Inst<(outs),
                            (ins esaddr16:$mem),
                            4, "dec $mem">;
def DEC_esmemHLi : RL78Inst<(outs),
                            (ins esmemri:$mem),
                            4, "dec $mem">;
}

let mayLoad = 1, mayStore = 1, usesCustomInserter = 1 in {
def DEC_memri : RL78Inst<(outs), (ins memri:$mem), 3, "dec $mem"> {
  let Defs = [CCreg];
}
}

def DEC_r : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 2, "dec $rd"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def DEC_rr : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 1, "dec $rd"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}

let mayLoad = 1, mayStore = 1 in {
def DEC_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "dec $addr"> {
  let Defs = [CCreg];
}
}

let mayStore = 1 in {
def CLRB_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "clrb $addr">;
}

let hasSideEffects = 1 in {
def CLRB_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem),
                             4, "clrb $mem">;
}

def CLRB_r : RL78Inst<(outs RL78Reg:$rd), (ins), 2, "clrb $rd">;
def CLRB_rr : RL78Inst<(outs RL78Reg:$rd), (ins), 1, "clrb $rd">;

let mayStore = 1 in {
def CLRB_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "clrb $addr">;
def ONEB_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "oneb $addr">;
}

let hasSideEffects = 1 in {
def ONEB_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem),
                             4, "oneb $mem">;
}

def ONEB_r : RL78Inst<(outs RL78Reg:$rd), (ins), 2, "oneb $rd">;
def ONEB_rr : RL78Inst<(outs RL78Reg:$rd), (ins), 1, "oneb $rd">;

let mayStore = 1 in {
def ONEB_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "oneb $addr">;
}

//======================================================================//
// 16-bit arithmetic
//======================================================================//

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_r_imm : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs, i16imm:$imm),
                          3, "addw $rd, $imm"> {
  let Constraints = "$rs = $rd";
}
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_rp_abs16 : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, abs16:$addr),
                             3, "addw $rd, $addr"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_rp_esaddr16 : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins RL78RPRegs:$rs, esaddr16:$mem),
                                4, "addw $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def ADDW_rp_esmemHLi : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins RL78RPRegs:$rs, esmemri:$mem),
                                4, "addw $rd, $mem">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_rp_memri : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, memri:$mem),
                             3, "addw $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_rp_rp : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          2, "addw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
def ADDW_rp_rrp : RL78Inst<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                           1, "addw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def ADDW_rp_saddr : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, saddr:$addr),
                             2, "addw $rd, $addr"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def ADDW_sp_imm : RL78Inst<(outs RL78SPReg:$rd),
                           (ins RL78SPReg:$rs, i16imm:$imm),
                           2, "addw $rd, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ADDWC_r_imm : RL78Inst<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs, i16imm:$imm),
                           3, "addw $rd, $imm"> {
  let Constraints = "$rs = $rd";
}
def ADDWC_r_r : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                         2, "addw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
def ADDWC_r_rr : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          1, "addw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
def SUBW_r_imm : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs, i16imm:$imm),
                          3, "subw $rd, $imm"> {
  let Constraints = "$rs = $rd";
}
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUBW_rp_abs16 : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, abs16:$addr),
                             3, "subw $rd, $addr"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUBW_rp_esaddr16 : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins RL78RPRegs:$rs, esaddr16:$mem),
                                4, "subw $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def SUBW_rp_esmemHLi : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins RL78RPRegs:$rs, esmemri:$mem),
                                4, "subw $rs, $mem">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUBW_rp_memri : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, memri:$mem),
                             3, "subw $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def SUBW_rp_rp : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          2, "subw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
def SUBW_rp_rrp : RL78Inst<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                           1, "subw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def SUBW_rp_saddr : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins RL78RPRegs:$rs, saddr:$addr),
                             2, "subw $rd, $addr"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def SUBW_sp_imm : RL78Inst<(outs RL78SPReg:$rd),
                           (ins RL78SPReg:$rs, i16imm:$imm),
                           2, "subw $rd, $imm">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def SUBWC_r_imm : RL78Inst<(outs RL78RPRegs:$rd),
                           (ins RL78RPRegs:$rs, i16imm:$imm),
                           3, "subw $rd, $imm"> {
  let Constraints = "$rs = $rd";
}
def SUBWC_r_r : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                         2, "subw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
def SUBWC_r_rr : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          1, "subw $rd, $rs2"> {
  let Constraints = "$rs1 = $rd";
}
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_abs16 : RL78Inst<(outs),
                             (ins RL78RPRegs:$rs, abs16:$addr, i16imm:$imm),
                             3, "cmpw $rs, $addr">;
}

let hasSideEffects = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_esaddr16 : RL78Inst<(outs),
                                (ins RL78RPRegs:$rs, esaddr16:$mem,
                                     i16imm:$imm),
                                4, "cmpw $rs, $mem">;
def CMPW_rp_esmemHLi : RL78Inst<(outs),
                                (ins RL78RPRegs:$rs, esmemri:$mem, i16imm:$imm),
                                4, "cmpw $rs, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_imm : RL78Inst<(outs),
                           (ins RL78RPRegs:$rs, i16imm:$imm1, i16imm:$imm2),
                           3, "cmpw $rs, $imm1">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_memri : RL78Inst<(outs),
                             (ins RL78RPRegs:$rs, memri:$mem,
                                  i16imm:$imm),
                             3, "cmpw $rs, $mem">;
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_rp : RL78Inst<(outs),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2, i16imm:$imm),
                          2, "cmpw $rs1, $rs2">;
def CMPW_rp_rrp : RL78Inst<(outs),
                           (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2, i16imm:$imm),
                           1, "cmpw $rs1, $rs2">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def CMPW_rp_saddr : RL78Inst<(outs),
                             (ins RL78RPRegs:$rs, saddr:$addr, i16imm:$imm),
                             2, "cmpw $rs, $addr">;
}

let mayLoad = 1, mayStore = 1 in {
def INCW_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "incw $addr">;
}

let hasSideEffects = 1 in {
def INCW_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem),
                             4, "incw $mem">;
def INCW_esmemHLi : RL78Inst<(outs),
                             (ins esmemri:$mem),
                             4, "incw $mem">;
}

let mayLoad = 1, mayStore = 1, usesCustomInserter = 1 in {
def INCW_memri : RL78Inst<(outs),
                          (ins memri:$mem),
                          3, "incw $mem">;
}

def INCW_rp : RL78Inst<(outs RL78RPRegs:$rd),
                       (ins RL78RPRegs:$rs),
                       2, "incw $rd"> {
  let Constraints = "$rs = $rd";
}
def INCW_rrp : RL78Inst<(outs RL78RPRegs:$rd),
                        (ins RL78RPRegs:$rs),
                        1, "incw $rd"> {
  let Constraints = "$rs = $rd";
}

let mayLoad = 1, mayStore = 1 in {
def INCW_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "incw $addr">;
def DECW_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "decw $addr">;
}

let hasSideEffects = 1 in {
def DECW_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem),
                             4, "decw $mem">;
def DECW_esmemHLi : RL78Inst<(outs),
                             (ins esmemri:$mem),
                             4, "decw $mem">;
}

let mayLoad = 1, mayStore = 1, usesCustomInserter = 1 in {
def DECW_memri : RL78Inst<(outs),
                          (ins memri:$mem),
                          3, "decw $mem">;
}

def DECW_rp : RL78Inst<(outs RL78RPRegs:$rd),
                       (ins RL78RPRegs:$rs),
                       2, "decw $rd"> {
  let Constraints = "$rs = $rd";
}
def DECW_rrp : RL78Inst<(outs RL78RPRegs:$rd),
                        (ins RL78RPRegs:$rs),
                        1, "decw $rd"> {
  let Constraints = "$rs = $rd";
}

let mayLoad = 1, mayStore = 1 in {
def DECW_saddr : RL78Inst<(outs), (ins saddr:$addr), 2, "decw $addr">;
}

def CLRW_rp : RL78Inst<(outs RL78AXBCRP:$rd), (ins), 1, "clrw $rd">;
def ONEW_rp : RL78Inst<(outs RL78AXBCRP:$rd), (ins), 1, "onew $rd">;

//======================================================================//
// 8-bit moves, loads and stores
//======================================================================//

// The flags these read are whatever the program left in PSW; the post-ISel
// hook marks that use undefined so that no earlier definition is needed.
let hasSideEffects = 1, Uses = [CCreg], hasPostISelHook = 1 in {
def MOV_A_PSW : RL78Inst<(outs RL78Reg:$rd), (ins), 2, "mov $rd, PSW">;
}

def MOV_A_cs : RL78Inst<(outs RL78AReg:$rd),
                        (ins RL78RegCS:$rs),
                        2, "mov $rd, $rs">;
def MOV_A_es : RL78Inst<(outs RL78AReg:$rd),
                        (ins RL78RegES:$rs),
                        2, "mov $rd, $rs">;
def MOV_A_r : RL78Inst<(outs RL78AReg:$rd),
                       (ins RL78Bank0Reg:$rs),
                       1, "mov $rd, $rs">;

let hasSideEffects = 1 in {
def MOV_A_sfr : RL78Inst<(outs RL78AReg:$rd),
                         (ins sfr:$addr),
                         2, "mov $rd, $addr">;
def MOV_A_sfrReg : RL78Inst<(outs RL78AReg:$rd),
                            (ins RL78SfrReg:$rs),
                            2, "mov $rd, $rs">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg],
    hasPostISelHook = 1 in {
def MOV_PSW_A : RL78Inst<(outs), (ins RL78Reg:$rs), 2, "mov PSW, $rs">;
}

let hasSideEffects = 1 in {
def MOV_a_esaddr16 : RL78Inst<(outs RL78AReg:$rd),
                              (ins esaddr16:$mem),
                              4, "mov $rd, $mem">;
}

def MOV_cs_A : RL78Inst<(outs RL78RegCS:$rd),
                        (ins RL78AReg:$rs),
                        2, "mov $rd, $rs">;

let hasSideEffects = 1 in {
def MOV_cs_imm : RL78Inst<(outs RL78RegCS:$rd),
                          (ins i8imm:$imm),
                          3, "mov $rd, $imm">;
}

def MOV_es_A : RL78Inst<(outs RL78RegES:$rd),
                        (ins RL78AReg:$rs),
                        2, "mov $rd, $rs">;
def MOV_es_imm : RL78Inst<(outs RL78RegES:$rd),
                          (ins i8imm:$imm),
                          2, "mov $rd, $imm">;

let hasSideEffects = 1 in {
def MOV_es_saddr : RL78Inst<(outs RL78RegES:$rd),
                            (ins RL78Reg:$rs),
                            3, "mov $rd, $rs">;
def MOV_es_saddrabs : RL78Inst<(outs RL78RegES:$rd),
                               (ins saddr:$addr),
                               3, "mov $rd, $addr">;
def MOV_esaddr16_a : RL78Inst<(outs),
                              (ins esaddr16:$mem, RL78AReg:$rs),
                              4, "mov $mem, $rs">;
def MOV_esaddr16_imm : RL78Inst<(outs),
                                (ins esaddr16:$mem, i8imm:$imm),
                                5, "mov $mem, $imm">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def MOV_psw_imm : RL78Inst<(outs RL78RegPSW:$rd),
                           (ins i8imm:$imm),
                           3, "mov $rd, $imm">;
}

def MOV_r_A : RL78Inst<(outs RL78Bank0Reg:$rd),
                       (ins RL78AReg:$rs),
                       1, "mov $rd, $rs">;

let hasSideEffects = 1 in {
def MOV_r_esaddr16 : RL78Inst<(outs RL78BCXReg:$rd),
                              (ins esaddr16:$mem),
                              4, "mov $rd, $mem">;
}

// Constants are made again where they are needed rather than spilled.
let isReMaterializable = 1, isAsCheapAsAMove = 1, isMoveImm = 1 in
def MOV_r_imm : RL78Inst<(outs RL78Reg:$rd),
                         (ins i8imm:$imm),
                         3, "mov $rd, $imm">;
def MOV_rlo_saddr : RL78Inst<(outs RL78Bank0Lo:$rd),
                             (ins RL78Reg:$rs),
                             2, "mov $rd, $rs">;
def MOV_rr_imm : RL78Inst<(outs RL78Reg:$rd),
                          (ins i8imm:$imm),
                          2, "mov $rd, $imm">;
def MOV_saddr_A : RL78Inst<(outs RL78Reg:$rd),
                           (ins RL78AReg:$rs),
                           2, "mov $rd, $rs">;

let hasSideEffects = 1 in {
def MOV_saddr_imm : RL78Inst<(outs saddr:$addr),
                             (ins i8imm:$imm),
                             3, "mov $addr, $imm">;
def MOV_sfrReg_A : RL78Inst<(outs RL78SfrReg:$rd),
                            (ins RL78AReg:$rs),
                            2, "mov $rd, $rs">;
def MOV_sfrReg_imm : RL78Inst<(outs RL78SfrReg:$rd),
                              (ins i8imm:$imm),
                              3, "mov $rd, $imm">;
def MOV_sfr_A : RL78Inst<(outs sfr:$addr),
                         (ins RL78AReg:$rs),
                         2, "mov $addr, $rs">;
def MOV_sfr_imm : RL78Inst<(outs sfr:$addr),
                           (ins i8imm:$imm),
                           3, "mov $addr, $imm">;
def LOAD8_a_esmemDE : RL78Inst<(outs RL78AReg:$rd),
                               (ins esmemri:$mem),
                               2, "mov $rd, $mem">;
def LOAD8_a_esmemDEi : RL78Inst<(outs RL78AReg:$rd),
                                (ins esmemri:$mem),
                                3, "mov $rd, $mem">;
def LOAD8_a_esmemHLi : RL78Inst<(outs RL78AReg:$rd),
                                (ins esmemri:$mem),
                                3, "mov $rd, $mem">;
def LOAD8_a_esmemRpr : RL78Inst<(outs RL78AReg:$rd),
                                (ins esmemrr:$mem),
                                3, "mov $rd, $mem">;
def LOAD8_a_esrborci : RL78Inst<(outs RL78AReg:$rd),
                                (ins esmem:$mem),
                                4, "mov $rd, $mem">;
}

let mayLoad = 1 in {
def LOAD8_r_abs16 : RL78Inst<(outs RL78Reg:$rd),
                             (ins abs16:$addr),
                             3, "mov $rd, $addr">;
}

let mayLoad = 1, usesCustomInserter = 1 in {
def LOAD8_r_esrpi : RL78Inst<(outs RL78Reg:$rd),
                             (ins esmemri:$mem),
                             4, "mov $rd, $mem">;
def LOAD8_r_memDE : RL78Inst<(outs RL78Reg:$rd),
                             (ins memri:$mem),
                             1, "mov $rd, $mem">;
def LOAD8_r_memDEi : RL78Inst<(outs RL78Reg:$rd),
                              (ins memri:$mem),
                              2, "mov $rd, $mem">;
def LOAD8_r_memHL : RL78Inst<(outs RL78Reg:$rd),
                             (ins memri:$mem),
                             1, "mov $rd, $mem">;
def LOAD8_r_memHLi : RL78Inst<(outs RL78Reg:$rd),
                              (ins memri:$mem),
                              2, "mov $rd, $mem">;
def LOAD8_r_memrr : RL78Inst<(outs RL78Reg:$rd),
                             (ins memrr:$mem),
                             2, "mov $rd, $mem">;
def LOAD8_r_rbci : RL78Inst<(outs RL78Reg:$rd),
                            (ins membc:$mem),
                            3, "mov $rd, $mem">;
def LOAD8_r_ri : RL78Inst<(outs RL78Reg:$rd),
                          (ins memri:$mem),
                          3, "mov $rd, $mem">;
def LOAD8_r_stack_slot : RL78Inst<(outs RL78Reg:$rd),
                                  (ins stackslot:$slot),
                                  2, "mov $rd, $slot">;
}

let mayLoad = 1 in {
def LOAD8_rlo_saddr : RL78Inst<(outs RL78Bank0Lo:$rd),
                               (ins saddr:$addr),
                               2, "mov $rd, $addr">;
}

let hasSideEffects = 1 in {
def LOAD8_rp_esmemHL : RL78Inst<(outs RL78AReg:$rd),
                                (ins esmemri:$mem),
                                2, "mov $rd, $mem">;
}

let mayStore = 1 in {
def STORE8_abs16_imm : RL78Inst<(outs),
                                (ins abs16:$addr, i8imm:$imm),
                                4, "mov $addr, $imm">;
}

let mayStore = 1, usesCustomInserter = 1 in {
def STORE8_abs16_r : RL78Inst<(outs),
                              (ins abs16:$addr, RL78Reg:$rs),
                              3, "mov $addr, $rs">;
}

let hasSideEffects = 1 in {
def STORE8_esmemBCi_imm : RL78Inst<(outs),
                                   (ins esmemri:$mem,
                                        i8imm:$imm),
                                   5, "mov $mem, $imm">;
def STORE8_esmemBorCi_imm : RL78Inst<(outs),
                                     (ins esmem:$mem,
                                          i8imm:$imm),
                                     5, "mov $mem, $imm">;
def STORE8_esmemDE_r : RL78Inst<(outs),
                                (ins esmemri:$mem,
                                     RL78AReg:$rs),
                                2, "mov $mem, $rs">;
def STORE8_esmemDEi_a : RL78Inst<(outs),
                                 (ins esmemri:$mem,
                                      RL78AReg:$rs),
                                 3, "mov $mem, $rs">;
def STORE8_esmemDEi_imm : RL78Inst<(outs),
                                   (ins esmemri:$mem,
                                        i8imm:$imm),
                                   4, "mov $mem, $imm">;
def STORE8_esmemHL_a : RL78Inst<(outs),
                                (ins esmemri:$mem,
                                     RL78AReg:$rs),
                                2, "mov $mem, $rs">;
def STORE8_esmemHLi_a : RL78Inst<(outs),
                                 (ins esmemri:$mem,
                                      RL78AReg:$rs),
                                 3, "mov $mem, $rs">;
def STORE8_esmemHLi_imm : RL78Inst<(outs),
                                   (ins esmemri:$mem,
                                        i8imm:$imm),
                                   4, "mov $mem, $imm">;
def STORE8_esmemRpr_a : RL78Inst<(outs),
                                 (ins esmemrr:$mem,
                                      RL78AReg:$rs),
                                 3, "mov $mem, $rs">;
def STORE8_esrborci_r : RL78Inst<(outs),
                                 (ins esmem:$mem,
                                      RL78AReg:$rs),
                                 4, "mov $mem, $rs">;
}

let mayStore = 1, usesCustomInserter = 1 in {
def STORE8_esrpi_r : RL78Inst<(outs),
                              (ins esmemri:$mem,
                                   RL78Reg:$rs),
                              4, "mov $mem, $rs">;
def STORE8_memDE_r : RL78Inst<(outs),
                              (ins memri:$mem, RL78Reg:$rs),
                              1, "mov $mem, $rs">;
def STORE8_memDEi_imm : RL78Inst<(outs),
                                 (ins memri:$mem, i8imm:$imm),
                                 3, "mov $mem, $imm">;
def STORE8_memDEi_r : RL78Inst<(outs),
                               (ins memri:$mem, RL78Reg:$rs),
                               2, "mov $mem, $rs">;
def STORE8_memHL_r : RL78Inst<(outs),
                              (ins memri:$mem, RL78Reg:$rs),
                              1, "mov $mem, $rs">;
def STORE8_memHLi_imm : RL78Inst<(outs),
                                 (ins memri:$mem, i8imm:$imm),
                                 3, "mov $mem, $imm">;
def STORE8_memHLi_r : RL78Inst<(outs),
                               (ins memri:$mem, RL78Reg:$rs),
                               2, "mov $mem, $rs">;
def STORE8_memrr_r : RL78Inst<(outs),
                              (ins memrr:$mem, RL78Reg:$rs),
                              2, "mov $mem, $rs">;
def STORE8_rbci_imm : RL78Inst<(outs),
                               (ins membc:$mem, i8imm:$imm),
                               4, "mov $mem, $imm">;
def STORE8_rbci_r : RL78Inst<(outs),
                             (ins membc:$mem, RL78Reg:$rs),
                             3, "mov $mem, $rs">;
def STORE8_ri_imm : RL78Inst<(outs),
                             (ins memri:$mem, i8imm:$imm),
                             4, "mov $mem, $imm">;
def STORE8_ri_r : RL78Inst<(outs),
                           (ins memri:$mem, RL78Reg:$rs),
                           3, "mov $mem, $rs">;
def STORE8_saddr_A : RL78Inst<(outs),
                              (ins saddr:$addr, RL78Reg:$rs),
                              2, "mov $addr, $rs">;
}

let mayStore = 1 in {
def STORE8_stack_slot_imm : RL78Inst<(outs),
                                     (ins stackslot:$slot,
                                          i8imm:$imm),
                                     3, "mov $slot, $imm">;
}

let mayStore = 1, usesCustomInserter = 1 in {
def STORE8_stack_slot_r : RL78Inst<(outs),
                                   (ins stackslot:$slot,
                                        RL78Reg:$rs),
                                   2, "mov $slot, $rs">;
}

let hasSideEffects = 1, Defs = [CCreg] in {
def MOVS_Esmemri_r : RL78Inst<(outs),
                              (ins esmemri:$mem,
                                   RL78Reg:$rs),
                              4, "movs $mem, $rs">;
def MOVS_memri_r : RL78Inst<(outs),
                            (ins memri:$mem, RL78Reg:$rs),
                            3, "movs $mem, $rs">;
}

let hasSideEffects = 1 in {
def XCH_A_X : RL78Inst<(outs RL78AReg:$rd1, RL78XReg:$rd2),
                       (ins RL78AReg:$rs1, RL78XReg:$rs2),
                       1, "xch $rd1, $rs2">;
def XCH_A_abs16 : RL78Inst<(outs RL78AReg:$rd),
                           (ins RL78AReg:$rs, abs16:$addr),
                           4, "xch $rd, $addr"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_esaddr16 : RL78Inst<(outs RL78AReg:$rd),
                              (ins RL78AReg:$rs, esaddr16:$mem),
                              5, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_esmemDE : RL78Inst<(outs RL78AReg:$rd),
                             (ins RL78AReg:$rs, esmemri:$mem),
                             3, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_esmemHL : RL78Inst<(outs RL78AReg:$rd),
                             (ins RL78AReg:$rs, esmemri:$mem),
                             3, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_esmemRpi : RL78Inst<(outs RL78AReg:$rd),
                              (ins RL78AReg:$rs, esmemri:$mem),
                              4, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_esmemRpr : RL78Inst<(outs RL78AReg:$rd),
                              (ins RL78AReg:$rs, esmemrr:$mem),
                              3, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_memri : RL78Inst<(outs RL78AReg:$rd),
                           (ins RL78AReg:$rs, memri:$mem),
                           3, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
def XCH_A_memrr : RL78Inst<(outs RL78AReg:$rd),
                           (ins RL78AReg:$rs, memrr:$mem),
                           2, "xch $rd, $mem"> {
  let Constraints = "$rs = $rd";
}
}

def XCH_A_r : RL78Inst<(outs RL78AReg:$rd1, RL78Reg:$rd2),
                       (ins RL78AReg:$rs1, RL78Reg:$rs2),
                       3, "xch $rd1, $rs2"> {
  let Constraints = "$rs1 = $rd1, $rs2 = $rd2";
}

let hasSideEffects = 1 in {
def XCH_A_rr : RL78Inst<(outs RL78AReg:$rd1, RL78BCEDHLReg:$rd2),
                        (ins RL78AReg:$rs1, RL78BCEDHLReg:$rs2),
                        2, "xch $rd1, $rs2">;
def XCH_A_saddrabs : RL78Inst<(outs RL78AReg:$rd),
                              (ins RL78AReg:$rs, saddr:$addr),
                              3, "xch $rd, $addr">;
}

def XCH_A_sfr : RL78Inst<(outs RL78AReg:$rd, anyimm:$imm),
                         (ins RL78AReg:$rs, sfr:$addr),
                         3, "xch $rd, $addr"> {
  let Constraints = "$rs = $rd, $addr = $imm";
}
def XCH_A_sfrReg : RL78Inst<(outs RL78AReg:$rd1, RL78SfrReg:$rd2),
                            (ins RL78AReg:$rs1, RL78SfrReg:$rs2),
                            3, "xch $rd1, $rs2"> {
  let Constraints = "$rs1 = $rd1, $rs2 = $rd2";
}

//======================================================================//
// 16-bit moves, loads and stores
//======================================================================//

def MOVW_AX_rp : RL78Inst<(outs RL78AXRP:$rd),
                          (ins RL78BCDEHL:$rs),
                          1, "movw $rd, $rs">;
def MOVW_AX_saddrp : RL78Inst<(outs RL78AXRP:$rd),
                              (ins RL78RPRegs:$rs),
                              2, "movw $rd, $rs">;

let hasSideEffects = 1 in {
def MOVW_AX_sfrp : RL78Inst<(outs RL78AXRP:$rd),
                            (ins sfr:$addr),
                            2, "movw $rd, $addr">;
def MOVW_AX_sfrpReg : RL78Inst<(outs RL78AXRP:$rd),
                               (ins RL78SfrReg:$rs),
                               2, "movw $rd, $rs">;
def MOVW_AX_sp : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78SPReg:$rs),
                          2, "movw $rd, $rs">;
}

def MOVW_rp_AX : RL78Inst<(outs RL78BCDEHL:$rd),
                          (ins RL78AXRP:$rs),
                          1, "movw $rd, $rs">;

let hasSideEffects = 1 in {
def MOVW_rp_esaddr16 : RL78Inst<(outs RL78BCDEHL:$rd),
                                (ins esaddr16:$mem),
                                4, "movw $rd, $mem">;
}

let isReMaterializable = 1, isAsCheapAsAMove = 1, isMoveImm = 1 in
def MOVW_rp_imm : RL78Inst<(outs RL78RPRegs:$rd),
                           (ins i16imm:$imm),
                           4, "movw $rd, $imm">;
def MOVW_rp_saddrp : RL78Inst<(outs RL78RPBank0:$rd),
                              (ins RL78RPRegs:$rs),
                              2, "movw $rd, $rs">;

let hasSideEffects = 1 in {
def MOVW_rp_sp : RL78Inst<(outs RL78RPRegs:$rd),
                          (ins RL78SPReg:$rs),
                          3, "movw $rd, $rs">;
}

def MOVW_rrp_imm : RL78Inst<(outs RL78RPRegs:$rd),
                            (ins i16imm:$imm),
                            3, "movw $rd, $imm">;
def MOVW_saddrp_AX : RL78Inst<(outs RL78RPRegs:$rd),
                              (ins RL78AXRP:$rs),
                              2, "movw $rd, $rs">;

let mayStore = 1 in {
def MOVW_saddrp_imm : RL78Inst<(outs saddr:$addr),
                               (ins i16imm:$imm),
                               4, "movw $addr, $imm">;
// The custom inserter copies the value into AX just before the store (as
// for STORE8_saddr_A); without it the AX-only operand class reaches the
// value's whole live range, which register allocation cannot always meet.
let usesCustomInserter = 1 in
def MOVW_saddrpabs_AX : RL78Inst<(outs),
                                 (ins saddr:$addr, RL78AXRP:$rs),
                                 2, "movw $addr, $rs">;
}

let hasSideEffects = 1 in {
def MOVW_sfrpReg_AX : RL78Inst<(outs RL78SfrReg:$rd),
                               (ins RL78AXRP:$rs),
                               2, "movw $rd, $rs">;
def MOVW_sfrpReg_imm : RL78Inst<(outs RL78SfrReg:$rd),
                                (ins i16imm:$imm),
                                4, "movw $rd, $imm">;
def MOVW_sfrp_AX : RL78Inst<(outs sfr:$addr),
                            (ins RL78AXRP:$rs),
                            2, "movw $addr, $rs">;
def MOVW_sfrp_imm : RL78Inst<(outs sfr:$addr),
                             (ins i16imm:$imm),
                             4, "movw $addr, $imm">;
}

def MOVW_sp_imm : RL78Inst<(outs RL78SPReg:$rd),
                           (ins i16imm:$imm),
                           4, "movw $rd, $imm">;

let hasSideEffects = 1 in {
def MOVW_sp_rp : RL78Inst<(outs RL78SPReg:$rd),
                          (ins RL78RPRegs:$rs),
                          2, "movw $rd, $rs">;
}

let mayLoad = 1, usesCustomInserter = 1 in {
def LOAD16_rp_abs16 : RL78Inst<(outs RL78RPRegs:$rd),
                               (ins abs16:$addr),
                               3, "movw $rd, $addr">;
def LOAD16_rp_esaddr16 : RL78Inst<(outs RL78RPRegs:$rd),
                                  (ins esaddr16:$mem),
                                  4, "movw $rd, $mem">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def LOAD16_rp_esmemDE : RL78Inst<(outs RL78RPRegs:$rd),
                                 (ins esmemri:$mem),
                                 2, "movw $rd, $mem">;
def LOAD16_rp_esmemDEi : RL78Inst<(outs RL78RPRegs:$rd),
                                  (ins esmemri:$mem),
                                  3, "movw $rd, $mem">;
def LOAD16_rp_esmemHL : RL78Inst<(outs RL78RPRegs:$rd),
                                 (ins esmemri:$mem),
                                 2, "movw $rd, $mem">;
def LOAD16_rp_esmemHLi : RL78Inst<(outs RL78RPRegs:$rd),
                                  (ins esmemri:$mem),
                                  3, "movw $rd, $mem">;
def LOAD16_rp_esrbci : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins esmem:$mem),
                                4, "movw $rd, $mem">;
}

let mayLoad = 1, usesCustomInserter = 1 in {
def LOAD16_rp_esrpi : RL78Inst<(outs RL78RPRegs:$rd),
                               (ins esmemri:$mem),
                               4, "movw $rd, $mem">;
def LOAD16_rp_memDE : RL78Inst<(outs RL78RPRegs:$rd),
                               (ins memri:$mem),
                               1, "movw $rd, $mem">;
def LOAD16_rp_memDEi : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins memri:$mem),
                                2, "movw $rd, $mem">;
def LOAD16_rp_memHL : RL78Inst<(outs RL78RPRegs:$rd),
                               (ins memri:$mem),
                               1, "movw $rd, $mem">;
def LOAD16_rp_memHLi : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins memri:$mem),
                                2, "movw $rd, $mem">;
def LOAD16_rp_rbci : RL78Inst<(outs RL78RPRegs:$rd),
                              (ins membc:$mem),
                              3, "movw $rd, $mem">;
def LOAD16_rp_rpi : RL78Inst<(outs RL78RPRegs:$rd),
                             (ins memri:$mem),
                             3, "movw $rd, $mem">;
def LOAD16_rp_saddrp : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins saddr:$addr),
                                2, "movw $rd, $addr">;
def LOAD16_rp_stack_slot : RL78Inst<(outs RL78RPRegs:$rd),
                                    (ins stackslot:$slot),
                                    2, "movw $rd, $slot">;
}

let mayStore = 1, usesCustomInserter = 1 in {
def STORE16_abs16_rp : RL78Inst<(outs),
                                (ins abs16:$addr, RL78RPRegs:$rs),
                                3, "movw $addr, $rs">;
def STORE16_esaddr16_rp : RL78Inst<(outs),
                                   (ins esaddr16:$mem,
                                        RL78RPRegs:$rs),
                                   4, "movw $mem, $rs">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def STORE16_esmemDE_rp : RL78Inst<(outs),
                                  (ins esmemri:$mem,
                                       RL78RPRegs:$rs),
                                  2, "movw $mem, $rs">;
def STORE16_esmemDEi_rp : RL78Inst<(outs),
                                   (ins esmemri:$mem,
                                        RL78RPRegs:$rs),
                                   3, "movw $mem, $rs">;
def STORE16_esmemHL_rp : RL78Inst<(outs),
                                  (ins esmemri:$mem,
                                       RL78RPRegs:$rs),
                                  2, "movw $mem, $rs">;
def STORE16_esmemHLi_rp : RL78Inst<(outs),
                                   (ins esmemri:$mem,
                                        RL78RPRegs:$rs),
                                   3, "movw $mem, $rs">;
def STORE16_esrbci_rp : RL78Inst<(outs),
                                 (ins esmem:$mem,
                                      RL78RPRegs:$rs),
                                 4, "movw $mem, $rs">;
}

let mayStore = 1, usesCustomInserter = 1 in {
def STORE16_esrpi_rp : RL78Inst<(outs),
                                (ins esmemri:$mem,
                                     RL78RPRegs:$rs),
                                4, "movw $mem, $rs">;
def STORE16_memDE_rp : RL78Inst<(outs),
                                (ins memri:$mem, RL78RPRegs:$rs),
                                1, "movw $mem, $rs">;
def STORE16_memDEi_rp : RL78Inst<(outs),
                                 (ins memri:$mem, RL78RPRegs:$rs),
                                 2, "movw $mem, $rs">;
def STORE16_memHL_rp : RL78Inst<(outs),
                                (ins memri:$mem, RL78RPRegs:$rs),
                                1, "movw $mem, $rs">;
def STORE16_memHLi_rp : RL78Inst<(outs),
                                 (ins memri:$mem, RL78RPRegs:$rs),
                                 2, "movw $mem, $rs">;
def STORE16_rbci_rp : RL78Inst<(outs),
                               (ins membc:$mem, RL78RPRegs:$rs),
                               3, "movw $mem, $rs">;
def STORE16_rpi_rp : RL78Inst<(outs),
                              (ins memri:$mem, RL78RPRegs:$rs),
                              3, "movw $mem, $rs">;
def STORE16_stack_slot_rp : RL78Inst<(outs),
                                     (ins stackslot:$slot,
                                          RL78RPRegs:$rs),
                                     2, "movw $slot, $rs">;
}

def XCHW_AX_rp : RL78Inst<(outs RL78AXRP:$rd1, RL78RPBank0:$rd2),
                          (ins RL78AXRP:$rs1, RL78RPBank0:$rs2),
                          1, "xchw $rd1, $rs2"> {
  let Constraints = "$rs1 = $rd1, $rs2 = $rd2";
}
def HI16_rp_addr : RL78Inst<(outs RL78RPRegs:$rd),
                            (ins i16imm:$imm, RL78RPRegs:$rs),
                            4, "movw $rd, $imm">;

//======================================================================//
// Bit operations
//======================================================================//

def SET1_A : RL78Inst<(outs RL78AReg:$rd),
                      (ins RL78AReg:$rs, bitno:$bit),
                      2, "set1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}

let hasSideEffects = 1 in {
def SET1_PSW : RL78Inst<(outs RL78RegPSW:$rd),
                        (ins RL78RegPSW:$rs, bitno:$bit),
                        3, "set1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}
def SET1_abs16 : RL78Inst<(outs),
                          (ins abs16:$addr, bitno:$bit),
                          4, "set1 $addr$bit"> {
  let mayLoad = 1;
  let mayStore = 1;
}
def SET1_cy : RL78Inst<(outs RL78RegCY:$rd), (ins), 2, "set1 $rd">;
def SET1_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem, bitno:$bit),
                             5, "set1 $mem$bit">;
def SET1_esmemr : RL78Inst<(outs),
                           (ins esmemhl:$mem, bitno:$bit),
                           3, "set1 $mem$bit">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def SET1_memr : RL78Inst<(outs),
                         (ins memr:$ptr, bitno:$bit),
                         2, "set1 [$ptr]$bit">;
}

def SET1_r : RL78Inst<(outs RL78Reg:$rd),
                      (ins RL78Reg:$rs, bitno:$bit),
                      3, "set1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}

let hasSideEffects = 1 in {
def SET1_saddr : RL78Inst<(outs),
                          (ins saddr:$addr, bitno:$bit),
                          3, "set1 $addr$bit"> {
  let mayLoad = 1;
  let mayStore = 1;
}
def SET1_sfr : RL78Inst<(outs),
                        (ins sfr:$addr, bitno:$bit),
                        3, "set1 $addr$bit">;
def SET1_sfrReg : RL78Inst<(outs RL78SfrReg:$rd),
                           (ins bitno:$bit),
                           3, "set1 $rd$bit">;
}

def CLR1_A : RL78Inst<(outs RL78Reg:$rd),
                      (ins RL78AReg:$rs, bitno:$bit),
                      2, "clr1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}

let hasSideEffects = 1 in {
def CLR1_PSW : RL78Inst<(outs RL78RegPSW:$rd),
                        (ins RL78RegPSW:$rs, bitno:$bit),
                        3, "clr1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}
def CLR1_abs16 : RL78Inst<(outs),
                          (ins abs16:$addr, bitno:$bit),
                          4, "clr1 $addr$bit"> {
  let mayLoad = 1;
  let mayStore = 1;
}
def CLR1_cy : RL78Inst<(outs RL78RegCY:$rd), (ins), 2, "clr1 $rd">;
def CLR1_esaddr16 : RL78Inst<(outs),
                             (ins esaddr16:$mem, bitno:$bit),
                             5, "clr1 $mem$bit">;
def CLR1_esmemr : RL78Inst<(outs),
                           (ins esmemhl:$mem, bitno:$bit),
                           3, "clr1 $mem$bit">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def CLR1_memr : RL78Inst<(outs),
                         (ins memr:$ptr, bitno:$bit),
                         2, "clr1 [$ptr]$bit">;
}

def CLR1_r : RL78Inst<(outs RL78Reg:$rd),
                      (ins RL78Reg:$rs, bitno:$bit),
                      3, "clr1 $rd$bit"> {
  let Constraints = "$rs = $rd";
}

let hasSideEffects = 1 in {
def CLR1_saddr : RL78Inst<(outs),
                          (ins saddr:$addr, bitno:$bit),
                          3, "clr1 $addr$bit"> {
  let mayLoad = 1;
  let mayStore = 1;
}
def CLR1_sfr : RL78Inst<(outs),
                        (ins sfr:$addr, bitno:$bit),
                        3, "clr1 $addr$bit">;
def CLR1_sfrReg : RL78Inst<(outs RL78SfrReg:$rd),
                           (ins bitno:$bit),
                           3, "clr1 $rd$bit">;
}

let Uses = [CCreg], Defs = [CCreg] in {
def NOT1_cy : RL78Inst<(outs), (ins), 2, "not1 cy">;
}

let Uses = [CCreg] in {
def MOV1_A_cy : RL78Inst<(outs RL78AReg:$rd),
                         (ins RL78AReg:$rs, bitno:$bit),
                         2, "mov1 $rd$bit, cy"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, Defs = [CCreg] in {
def MOV1_cy_A : RL78Inst<(outs),
                         (ins RL78AReg:$rs, bitno:$bit),
                         2, "mov1 cy, $rs$bit">;
}

let hasSideEffects = 1, Uses = [CCreg] in {
def MOV1_cy_esmemr : RL78Inst<(outs),
                              (ins RL78RegCY:$rs, esmemhl:$mem,
                                   bitno:$bit),
                              3, "mov1 $rs, $mem$bit">;
}

let mayLoad = 1, usesCustomInserter = 1, Defs = [CCreg] in {
def MOV1_cy_memr : RL78Inst<(outs),
                            (ins memr:$ptr, bitno:$bit),
                            2, "mov1 cy, [$ptr]$bit">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def MOV1_cy_psw : RL78Inst<(outs),
                           (ins RL78RegPSW:$rs, bitno:$bit),
                           3, "mov1 cy, $rs$bit">;
}

let Defs = [CCreg] in {
def MOV1_cy_r : RL78Inst<(outs),
                         (ins RL78Reg:$rs, bitno:$bit),
                         3, "mov1 cy, $rs$bit">;
}

let hasSideEffects = 1, Defs = [CCreg] in {
def MOV1_cy_saddr : RL78Inst<(outs),
                             (ins saddr:$addr, bitno:$bit),
                             3, "mov1 cy, $addr$bit">;
}

let hasSideEffects = 1, Uses = [CCreg] in {
def MOV1_cy_sfr : RL78Inst<(outs),
                           (ins RL78RegCY:$rs, sfr:$addr, bitno:$bit),
                           3, "mov1 $rs, $addr$bit ">;
def MOV1_cy_sfrReg : RL78Inst<(outs),
                              (ins RL78RegCY:$rs1, RL78SfrReg:$rs2, bitno:$bit),
                              3, "mov1 $rs1, $rs2$bit ">;
def MOV1_esmemr_cy : RL78Inst<(outs),
                              (ins esmemhl:$mem, bitno:$bit,
                                   RL78RegCY:$rs),
                              3, "mov1 $mem$bit, $rs">;
}

let mayLoad = 1, mayStore = 1, usesCustomInserter = 1, Uses = [CCreg] in {
def MOV1_memr_cy : RL78Inst<(outs),
                            (ins memr:$ptr, bitno:$bit),
                            2, "mov1 [$ptr]$bit, cy">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def MOV1_psw_cy : RL78Inst<(outs RL78RegPSW:$rd),
                           (ins bitno:$bit),
                           3, "mov1 $rd$bit, cy">;
}

let Uses = [CCreg] in {
def MOV1_r_cy : RL78Inst<(outs RL78Reg:$rd),
                         (ins RL78Reg:$rs, bitno:$bit),
                         3, "mov1 $rd$bit, cy"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, Defs = [CCreg] in {
def MOV1_saddr_cy : RL78Inst<(outs saddr:$addr),
                             (ins anyimm:$imm, bitno:$bit),
                             3, "mov1 $addr$bit, cy"> {
  let Constraints = "$imm = $addr";
}
}

let hasSideEffects = 1, Uses = [CCreg] in {
def MOV1_sfrReg_cy : RL78Inst<(outs RL78SfrReg:$rd),
                              (ins bitno:$bit, RL78RegCY:$rs),
                              3, "mov1 $rd$bit, $rs">;
def MOV1_sfr_cy : RL78Inst<(outs),
                           (ins sfr:$addr, bitno:$bit, RL78RegCY:$rs),
                           3, "mov1 $addr$bit, $rs">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def AND1_cy_A : RL78Inst<(outs),
                         (ins RL78AReg:$rs, bitno:$bit),
                         2, "and1 cy, $rs$bit">;
def AND1_cy_PSW : RL78Inst<(outs),
                           (ins RL78RegPSW:$rs, bitno:$bit),
                           3, "and1 cy, $rs$bit">;
def AND1_cy_memr : RL78Inst<(outs),
                            (ins memr:$ptr, bitno:$bit),
                            2, "and1 cy, [$ptr]$bit">;
}

let Uses = [CCreg], Defs = [CCreg] in {
def AND1_cy_r : RL78Inst<(outs),
                         (ins RL78Reg:$rs, bitno:$bit),
                         3, "and1 cy, $rs$bit">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def AND1_cy_saddrx : RL78Inst<(outs),
                              (ins saddr:$addr, bitno:$bit),
                              3, "and1 cy, $addr$bit">;
def AND1_cy_sfr : RL78Inst<(outs),
                           (ins sfr:$addr, bitno:$bit),
                           3, "and1 cy, $addr$bit">;
def AND1_cy_sfrReg : RL78Inst<(outs),
                              (ins RL78SfrReg:$rs, bitno:$bit),
                              3, "and1 cy, $rs$bit">;
def AND1_esmemr : RL78Inst<(outs),
                           (ins RL78RegCY:$rs, esmemhl:$mem,
                                bitno:$bit),
                           3, "and1 $rs, $mem$bit">;
def OR1_cy_A : RL78Inst<(outs),
                        (ins RL78AReg:$rs, bitno:$bit),
                        2, "or1 cy, $rs$bit">;
def OR1_cy_PSW : RL78Inst<(outs),
                          (ins RL78RegPSW:$rs, bitno:$bit),
                          3, "or1 cy, $rs$bit">;
def OR1_cy_memr : RL78Inst<(outs),
                           (ins memr:$ptr, bitno:$bit),
                           2, "or1 cy, [$ptr]$bit">;
}

let Uses = [CCreg], Defs = [CCreg] in {
def OR1_cy_r : RL78Inst<(outs),
                        (ins RL78Reg:$rs, bitno:$bit),
                        3, "or1 cy, $rs$bit">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def OR1_cy_saddrx : RL78Inst<(outs),
                             (ins saddr:$addr, bitno:$bit),
                             3, "or1 cy, $addr$bit">;
def OR1_cy_sfr : RL78Inst<(outs),
                          (ins sfr:$addr, bitno:$bit),
                          3, "or1 cy, $addr$bit">;
def OR1_cy_sfrReg : RL78Inst<(outs),
                             (ins RL78SfrReg:$rs, bitno:$bit),
                             3, "or1 cy, $rs$bit">;
def OR1_esmemr : RL78Inst<(outs),
                          (ins RL78RegCY:$rs, esmemhl:$mem,
                               bitno:$bit),
                          3, "or1 $rs, $mem$bit">;
def XOR1_cy_A : RL78Inst<(outs),
                         (ins RL78AReg:$rs, bitno:$bit),
                         2, "xor1 cy, $rs$bit">;
def XOR1_cy_PSW : RL78Inst<(outs),
                           (ins RL78RegPSW:$rs, bitno:$bit),
                           3, "xor1 cy, $rs$bit">;
def XOR1_cy_memr : RL78Inst<(outs),
                            (ins memr:$ptr, bitno:$bit),
                            2, "xor1 cy, [$ptr]$bit">;
}

let Uses = [CCreg], Defs = [CCreg] in {
def XOR1_cy_r : RL78Inst<(outs),
                         (ins RL78Reg:$rs, bitno:$bit),
                         3, "xor1 cy, $rs$bit">;
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def XOR1_cy_saddrx : RL78Inst<(outs),
                              (ins saddr:$addr, bitno:$bit),
                              3, "xor1 cy, $addr$bit">;
def XOR1_cy_sfr : RL78Inst<(outs),
                           (ins sfr:$addr, bitno:$bit),
                           3, "xor1 cy, $addr$bit">;
def XOR1_cy_sfrReg : RL78Inst<(outs),
                              (ins RL78SfrReg:$rs, bitno:$bit),
                              3, "xor1 cy, $rs$bit">;
def XOR1_esmemr : RL78Inst<(outs),
                           (ins RL78RegCY:$rs, esmemhl:$mem,
                                bitno:$bit),
                           3, "xor1 $rs, $mem$bit">;
}

//======================================================================//
// Shifts and rotates
//======================================================================//

def SHL_r_i : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs, shamt:$amt),
                       2, "shl $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}

let usesCustomInserter = 1 in {
def SHLW_r_i : RL78Inst<(outs RL78RPRegs:$rd),
                        (ins RL78RPRegs:$rs, shamt:$amt),
                        2, "shlw $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def SHR_r_i : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs, shamt:$amt),
                       2, "shr $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def SHRW_rp_i : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs, shamt:$amt),
                         2, "shrw $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def SAR_r_i : RL78Inst<(outs RL78Reg:$rd),
                       (ins RL78Reg:$rs, shamt:$amt),
                       2, "sar $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
def SARW_rp_i : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs, shamt:$amt),
                         2, "sarw $rd, $amt"> {
  let Defs = [CCreg];
  let Constraints = "$rs = $rd";
}
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ROL_r_1 : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 2, "rol $rd, 1"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def ROLC_r_1 : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs),
                        2, "rolc $rd, 1"> {
  let Constraints = "$rs = $rd";
}
def ROLWC_r_1 : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs),
                         2, "rolwc $rd, 1"> {
  let Constraints = "$rs = $rd";
}
}

let usesCustomInserter = 1, Defs = [CCreg] in {
def ROR_r_1 : RL78Inst<(outs RL78Reg:$rd), (ins RL78Reg:$rs), 2, "ror $rd, 1"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1, Uses = [CCreg], Defs = [CCreg] in {
def RORC_r_1 : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs),
                        2, "rorc $rd, 1"> {
  let Constraints = "$rs = $rd";
}
}

//======================================================================//
// Multiply and divide
//======================================================================//

let hasSideEffects = 1, usesCustomInserter = 1 in {
def MULU_r : RL78Inst<(outs RL78XReg:$rd), (ins), 1, "mulu $rd">;
}

let usesCustomInserter = 1 in {
def MULU_zext_16_r_r : RL78Inst<(outs RL78RPRegs:$rd),
                                (ins RL78Reg:$rs1, RL78Reg:$rs2),
                                1, "mulu $rs2 ; $rd, $rs1, $rs2">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def MULH : RL78Inst<(outs), (ins), 3, "mulh">;
}

let hasSideEffects = 1 in {
def MULHN : RL78Inst<(outs), (ins), 3, "mulhn">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def MULHU : RL78Inst<(outs), (ins), 3, "mulhu">;
def MACH : RL78Inst<(outs), (ins), 3, "mach">;
}

let hasSideEffects = 1 in {
def MACHN : RL78Inst<(outs), (ins), 3, "machn">;
}

let hasSideEffects = 1, usesCustomInserter = 1 in {
def MACHU : RL78Inst<(outs), (ins), 3, "machu">;
def DIVHU : RL78Inst<(outs), (ins), 3, "divhu">;
def DIVWU : RL78Inst<(outs), (ins), 3, "divwu">;
}

let usesCustomInserter = 1 in {
def MUL8_r_r : RL78Inst<(outs RL78Reg:$rd),
                        (ins RL78Reg:$rs1, RL78Reg:$rs2),
                        1, "mulu $rd ; $rs2 trunk to i8">;
}

let usesCustomInserter = 1, Defs = [RP2] in {
def MUL16_r_r : RL78Inst<(outs RL78RPRegs:$rd),
                         (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                         3, "mulhu ;$rd, $rs2 trunk to i16">;
}

let usesCustomInserter = 1 in {
def MUL32_sext_r_r : RL78Inst<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                              (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                              3, "mulh ;$rd1, $rd2, $rs1, $rs2">;
def MUL32_zext_r_r : RL78Inst<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                              (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                              3, "mulhu ;$rd1, $rd2, $rs1, $rs2">;
def UMUL_LOHI_16_r_r : RL78Inst<(outs RL78Reg:$rd1, RL78Reg:$rd2),
                                (ins RL78Reg:$rs1, RL78Reg:$rs2),
                                1, "mulu $rs2 ; $rd1, $rd2, $rs1, $rs2">;
def UDIVREM16_r_r : RL78Inst<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                             (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                             4, "divhu ;$rd1, $rd2, $rs1, $rs2\n\tnop"> {
  // Two-line templates are printed only; the assembler reads each line.
  let isCodeGenOnly = 1;
}
def UDIVREM32_r_r
    : RL78Inst<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2, RL78RPRegs:$rd3,
                     RL78RPRegs:$rd4),
               (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2, RL78RPRegs:$rs3,
                    RL78RPRegs:$rs4),
               4, "divwu ;$rd1, $rd2, $rd3, $rd4, $rs1, $rs2, $rs3, $rs4\n\tnop"> {
  let isCodeGenOnly = 1;
}
}

//======================================================================//
// Branches, skips and calls
//======================================================================//

let isBarrier = 1, isTerminator = 1, isBranch = 1, isIndirectBranch = 1 in {
def BR_AX : RL78Inst<(outs), (ins RL78AXRP:$rs), 2, "br $rs">;
}

let isBarrier = 1, isTerminator = 1, isBranch = 1 in {
def BR_abs16 : RL78Inst<(outs), (ins abs16:$addr), 3, "br $addr">;
}

// The far-code jump-table branch to the 20-bit address hi:lo, made as
// PUSH hi, PUSH lo, RET (CS keeps its value).
let isBarrier = 1, isTerminator = 1, isBranch = 1, isIndirectBranch = 1,
    Uses = [SPreg] in {
def BR_far : RL78Pseudo<(outs), (ins RL78RPBank0:$lo, RL78RPBank0:$hi),
                        ";br $hi:$lo"> {
  let Size = 3;
}
}

let isBarrier = 1, isTerminator = 1, isBranch = 1, hasSideEffects = 1 in {
def BR_addr20 : RL78Inst<(outs),
                         (ins abs20:$addr, variable_ops),
                         4, "br !!$addr">;
}

let isBarrier = 1, isTerminator = 1, isBranch = 1 in {
def BR_rel16 : RL78Inst<(outs), (ins rel16:$dst), 3, "br $dst">;
def BR_rel8 : RL78Inst<(outs), (ins rel8:$dst), 2, "br $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1, Uses = [CCreg] in {
def B_BC : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 2, "b$cc $dst">;
def B_BNC : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 2, "b$cc $dst">;
def B_BNH : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 3, "b$cc $dst">;
def B_BNZ : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 2, "b$cc $dst">;
def B_BZ : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 2, "b$cc $dst">;
def B_cc : RL78Inst<(outs), (ins rel8:$dst, condcode:$cc), 3, "b$cc $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1 in {
def BTBF_A : RL78Inst<(outs),
                      (ins rel8:$dst, condcode:$cc, RL78Reg:$rs, bitno:$bit),
                      3, "b$cc $rs$bit, $dst">;
def BTBF_PSWi_addr : RL78Inst<(outs),
                              (ins rel8:$dst, condcode:$cc, RL78RegPSW:$rs,
                                   bitno:$bit),
                              4, "b$cc $rs$bit $dst">;
def BTBF_esmemr
    : RL78Inst<(outs),
               (ins rel8:$dst, condcode:$cc, esmemhl:$mem,
                    bitno:$bit),
               4, "b$cc $mem$bit, $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1,
    usesCustomInserter = 1 in {
def BTBF_memr : RL78Inst<(outs),
                         (ins rel8:$dst, condcode:$cc, memr:$ptr, bitno:$bit),
                         3, "b$cc [$ptr]$bit, $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1 in {
def BTBF_r : RL78Inst<(outs),
                      (ins rel8:$dst, condcode:$cc, RL78Reg:$rs, bitno:$bit),
                      4, "b$cc $rs$bit, $dst">;
def BTBF_saddr : RL78Inst<(outs),
                          (ins rel8:$dst, condcode:$cc, saddr:$addr,
                               bitno:$bit),
                          4, "b$cc $addr$bit, $dst">;
def BTBF_sfrRegi_addr : RL78Inst<(outs),
                                 (ins rel8:$dst, condcode:$cc, RL78SfrReg:$rs,
                                      bitno:$bit),
                                 4, "b$cc $rs$bit $dst">;
def BTBF_sfri_addr : RL78Inst<(outs),
                              (ins rel8:$dst, condcode:$cc, sfr:$addr,
                                   bitno:$bit),
                              4, "b$cc $addr$bit $dst">;
def BTCLR_A : RL78Inst<(outs RL78Reg:$rd),
                       (ins rel8:$dst, anyimm:$imm, RL78Reg:$rs, bitno:$bit),
                       3, "btclr $rd$bit, $dst"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def BTCLR_PSWi_addr : RL78Inst<(outs),
                               (ins rel8:$dst, RL78RegPSW:$rs, bitno:$bit),
                               4, "btclr $rs$bit $dst">;
def BTCLR_esmemr : RL78Inst<(outs),
                            (ins rel8:$dst, esmemhl:$mem,
                                 bitno:$bit),
                            4, "btclr $mem$bit, $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1,
    usesCustomInserter = 1 in {
def BTCLR_memr : RL78Inst<(outs),
                          (ins rel8:$dst, anyimm:$imm, memr:$ptr, bitno:$bit),
                          3, "btclr [$ptr]$bit, $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1 in {
def BTCLR_r : RL78Inst<(outs RL78Reg:$rd),
                       (ins rel8:$dst, anyimm:$imm, RL78Reg:$rs, bitno:$bit),
                       4, "btclr $rd$bit, $dst"> {
  let Constraints = "$rs = $rd";
}
}

let hasSideEffects = 1 in {
def BTCLR_saddr : RL78Inst<(outs),
                           (ins rel8:$dst, anyimm:$imm, saddr:$addr,
                                bitno:$bit),
                           4, "btclr $addr$bit, $dst">;
def BTCLR_sfrRegi_addr : RL78Inst<(outs),
                                  (ins rel8:$dst, RL78SfrReg:$rs, bitno:$bit),
                                  4, "btclr $rs$bit $dst">;
def BTCLR_sfri_addr : RL78Inst<(outs),
                               (ins rel8:$dst, sfr:$addr, bitno:$bit),
                               4, "btclr $addr$bit $dst">;
}

let isTerminator = 1, isBranch = 1, hasSideEffects = 1, Uses = [CCreg] in {
def SK_cc : RL78Inst<(outs),
                     (ins brtarget:$dst, condcode:$cc),
                     2, "sk$cc ;$dst">;
def SK_cc_nodst : RL78Inst<(outs), (ins condcode:$cc), 2, "sk$cc">;
}

let isCall = 1, Uses = [SPreg],
    Defs = [SPreg, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13,
            R14, R15] in {
def CALL_addr16 : RL78Inst<(outs),
                           (ins abs16:$addr, variable_ops),
                           3, "call $addr">;
}

let isCall = 1, hasSideEffects = 1, Uses = [SPreg],
    Defs = [SPreg, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13,
            R14, R15] in {
def CALL_addr16rel : RL78Inst<(outs),
                              (ins rel16:$dst, variable_ops),
                              3, "call $dst">;
def CALL_addr20 : RL78Inst<(outs),
                           (ins abs20:$addr, variable_ops),
                           4, "call !!$addr">;
}

let isCall = 1, Uses = [SPreg],
    Defs = [SPreg, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13,
            R14, R15] in {
def CALL_rp : RL78Inst<(outs), (ins RL78RPBank0:$rs, variable_ops), 2,
                      "call $rs">;
def CALL_sym16 : RL78Inst<(outs),
                          (ins abs16:$addr, variable_ops),
                          3, "call $addr">;
}

let isCall = 1, Uses = [SPreg] in {
def CALLT_addr5 : RL78Inst<(outs), (ins abs5:$addr, variable_ops), 2,
                           "callt $addr">;
}

let isReturn = 1, isBarrier = 1, isTerminator = 1, Uses = [SPreg] in {
def RET : RL78Inst<(outs), (ins), 1, "ret", [(RL78ret)]>;
def RETB : RL78Inst<(outs), (ins), 2, "retb">;
def RETI : RL78Inst<(outs), (ins), 2, "reti">;
}

let hasSideEffects = 1 in {
def BRK : RL78Inst<(outs), (ins), 2, "brk">;
}

//======================================================================//
// Stack, control and miscellaneous
//======================================================================//

let hasSideEffects = 1, Uses = [SPreg, CCreg], Defs = [SPreg] in {
def PUSH_cc : RL78Inst<(outs), (ins), 2, "push PSW">;
}

let hasSideEffects = 1, Uses = [SPreg], Defs = [SPreg] in {
def PUSH_rp : RL78Inst<(outs), (ins RL78RPBank0:$rs), 1, "push $rs">;
}

let hasSideEffects = 1, Uses = [SPreg], Defs = [SPreg, CCreg] in {
def POP_cc : RL78Inst<(outs), (ins), 2, "pop PSW">;
}

let hasSideEffects = 1, Uses = [SPreg], Defs = [SPreg] in {
def POP_rp : RL78Inst<(outs RL78RPBank0:$rd), (ins), 1, "pop $rd">;
}

let hasSideEffects = 1 in {
def SEL : RL78Inst<(outs), (ins regbank:$bank), 2, "sel $bank">;
def DI : RL78Inst<(outs), (ins), 3, "di">;
def EI : RL78Inst<(outs), (ins), 3, "ei">;
def HALT : RL78Inst<(outs), (ins), 2, "halt">;
def STOP : RL78Inst<(outs), (ins), 2, "stop">;
def NOP : RL78Inst<(outs), (ins), 1, "nop">;
def PREFIX : RL78Inst<(outs), (ins), 1, "prefix">;
}

let usesCustomInserter = 1 in {
def BSWAP_rp : RL78Inst<(outs RL78RPRegs:$rd),
                        (ins RL78RPRegs:$rs),
                        1, "xch a, x ;bswap $rd"> {
  let Constraints = "$rs = $rd";
}
def BSWAP32_rp : RL78Inst<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                          (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                          3, "xch a, x\n\txchw $rd1, $rs2\n\txch a, x"> {
  let Constraints = "$rs1 = $rd1, $rs2 = $rd2";
  let isCodeGenOnly = 1;
}
}

// 32-bit shifts by one of a value in two halves (low, high), expanded by the
// custom inserter into the shift of one half and the rotate of the other
// through CY.
let usesCustomInserter = 1, Defs = [CCreg] in {
def SHL32_1_rp : RL78Pseudo<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";shl32 $rd1, $rd2, 1">;
def SRL32_1_rp : RL78Pseudo<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";srl32 $rd1, $rd2, 1">;
def SRA32_1_rp : RL78Pseudo<(outs RL78RPRegs:$rd1, RL78RPRegs:$rd2),
                            (ins RL78RPRegs:$rs1, RL78RPRegs:$rs2),
                            ";sra32 $rd1, $rd2, 1">;
}

include "RL78InstrPatterns.td"
