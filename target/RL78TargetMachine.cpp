//===-- RL78TargetMachine.cpp - Define TargetMachine for RL78 -------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// Top-level implementation for the RL78 target.
//
//===----------------------------------------------------------------------===//

#include "RL78TargetMachine.h"
#include "RL78.h"
#include "RL78MachineFunctionInfo.h"
#include "RL78TargetObjectFile.h"
#include "RL78TargetTransformInfo.h"
#include "TargetInfo/RL78TargetInfo.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/TargetPassConfig.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Target/TargetOptions.h"
#include "llvm/Transforms/IPO.h"

using namespace llvm;

extern "C" LLVM_EXTERNAL_VISIBILITY void LLVMInitializeRL78Target() {
  RegisterTargetMachine<RL78TargetMachine> X(getTheRL78Target());
  PassRegistry &PR = *PassRegistry::getPassRegistry();
  initializeRL78DAGToDAGISelPass(PR);
  initializeRL78BranchExpandPassPass(PR);
  initializeRL78CMPWithZeroElimPassPass(PR);
  initializeRL78InsertExchangeInstructionsPassPass(PR);
  initializeRL78InstructionSpecializationPassPass(PR);
  initializeRL78ConstPropAndOpSwapPass(PR);
  initializeRL78SelectBTCLRPassPass(PR);
  initializeRL78BankIndependentRegistersPassPass(PR);
  initializeRL78ShiftRecurrencePass(PR);
  initializeRL78MergeByteCopiesPass(PR);
}

// Little-endian; "o" mangling; 16-bit near pointers in address space 0 and
// 32-bit far pointers in address space 1; everything wider than a byte is
// aligned to 16 bits.
static const char *const RL78DataLayout =
    "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:"
    "16-S16";

static Reloc::Model getEffectiveRelocModel(std::optional<Reloc::Model> RM) {
  return RM.value_or(Reloc::Static);
}

RL78TargetMachine::RL78TargetMachine(const Target &T, const Triple &TT,
                                     StringRef CPU, StringRef FS,
                                     const TargetOptions &Options,
                                     std::optional<Reloc::Model> RM,
                                     std::optional<CodeModel::Model> CM,
                                     CodeGenOpt::Level OL, bool JIT)
    : LLVMTargetMachine(T, RL78DataLayout, TT, CPU, FS, Options,
                        getEffectiveRelocModel(RM),
                        getEffectiveCodeModel(CM, CodeModel::Small), OL),
      TLOF(std::make_unique<RL78ELFTargetObjectFile>()),
      DefaultSubtarget(TT, std::string(CPU), std::string(FS), *this) {
  initAsmInfo();
  setMachineOutliner(true);
  setSupportsDefaultOutlining(true);
}

RL78TargetMachine::~RL78TargetMachine() = default;

const RL78Subtarget *
RL78TargetMachine::getSubtargetImpl(const Function &F) const {
  Attribute CPUAttr = F.getFnAttribute("target-cpu");
  Attribute FSAttr = F.getFnAttribute("target-features");
  std::string CPU =
      CPUAttr.isValid() ? CPUAttr.getValueAsString().str() : TargetCPU;
  std::string FS =
      FSAttr.isValid() ? FSAttr.getValueAsString().str() : TargetFS;

  std::unique_ptr<RL78Subtarget> &I = SubtargetMap[CPU + FS];
  if (!I) {
    // The subtarget may depend on options that come from function
    // attributes, so reset them before building it.
    resetTargetOptions(F);
    I = std::make_unique<RL78Subtarget>(TargetTriple, CPU, FS, *this);
  }
  return I.get();
}

MachineFunctionInfo *RL78TargetMachine::createMachineFunctionInfo(
    BumpPtrAllocator &Allocator, const Function &F,
    const TargetSubtargetInfo *STI) const {
  return RL78MachineFunctionInfo::create<RL78MachineFunctionInfo>(Allocator, F,
                                                                  STI);
}

TargetTransformInfo
RL78TargetMachine::getTargetTransformInfo(const Function &F) const {
  return TargetTransformInfo(RL78TTIImpl(this, F));
}

namespace {
class RL78PassConfig : public TargetPassConfig {
public:
  RL78PassConfig(RL78TargetMachine &TM, PassManagerBase &PM)
      : TargetPassConfig(TM, PM) {}

  RL78TargetMachine &getRL78TargetMachine() const {
    return getTM<RL78TargetMachine>();
  }

  ScheduleDAGInstrs *
  createPostMachineScheduler(MachineSchedContext *C) const override {
    return createRL78PostMachineScheduler(C);
  }
  void addIRPasses() override;
  bool addInstSelector() override;
  bool addPreISel() override;
  void addPreRegAlloc() override;
  void addPostRegAlloc() override;
  void addPreEmitPass() override;
};
} // namespace

TargetPassConfig *RL78TargetMachine::createPassConfig(PassManagerBase &PM) {
  RL78PassConfig *PassConfig = new RL78PassConfig(*this, PM);
  if (getOptLevel() != CodeGenOpt::None)
    PassConfig->substitutePass(&PostRASchedulerID, &PostMachineSchedulerID);
  return PassConfig;
}

void RL78PassConfig::addIRPasses() {
  addPass(createAtomicExpandPass());
  // With interprocedural register allocation the code generator runs in a
  // call-graph pass manager, which never reaches a function nothing refers
  // to; the machine outliner ends that pass manager, and the assembly
  // printer after it would meet such a function uncompiled. Those functions
  // are dead: remove them first.
  if (getOptLevel() != CodeGenOpt::None)
    addPass(createGlobalDCEPass());
  // Before loop strength reduction, which then sees the recurrences.
  if (getOptLevel() != CodeGenOpt::None)
    addPass(createRL78ShiftRecurrencePass());
  TargetPassConfig::addIRPasses();
}

bool RL78PassConfig::addInstSelector() {
  addPass(createRL78ISelDag(getRL78TargetMachine()));
  return false;
}

bool RL78PassConfig::addPreISel() {
  // Merge globals into groups of at most 255 bytes, counting only uses in
  // functions that optimise for minimum size.
  addPass(createGlobalMergePass(TM, /*MaximalOffset=*/255,
                                /*OnlyOptimizeForSize=*/true,
                                /*MergeExternalByDefault=*/false));
  return false;
}

void RL78PassConfig::addPreRegAlloc() {
  if (getOptLevel() == CodeGenOpt::None)
    return;
  addPass(createRL78ConstPropAndOpSwap());
  addPass(&ProcessImplicitDefsID);
  addPass(&LiveVariablesID);
  addPass(&ProcessImplicitDefsID);
  addPass(&UnreachableMachineBlockElimID);
  addPass(&DeadMachineInstructionElimID);
}

void RL78PassConfig::addPostRegAlloc() {
  if (getOptLevel() != CodeGenOpt::None)
    addPass(createRL78MergeByteCopiesPass());
  addPass(createRL78CMPWithZeroElimPass());
}

void RL78PassConfig::addPreEmitPass() {
  addPass(createRL78InsertExchangeInstructionsPass());
  addPass(&MachineCopyPropagationID);
  addPass(createRL78BankIndependentRegistersPass());
  addPass(createRL78BranchExpandPass());
  addPass(createRL78SelectBTCLRPass());
  addPass(createRL78CMPWithZeroElimPass());
  addPass(createRL78InstructionSpecializationPass());
}
