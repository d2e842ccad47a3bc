//===-- RL78TargetObjectFile.cpp - RL78 Object Info -----------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//

#include "RL78TargetObjectFile.h"
#include "RL78.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

void RL78ELFTargetObjectFile::Initialize(MCContext &Ctx,
                                         const TargetMachine &TM) {
  // The ELF initialisation also sets up .init_array or .ctors from the
  // target options.
  TargetLoweringObjectFileELF::Initialize(Ctx, TM);
}

static bool hasVariableAttribute(const GlobalObject *GO, StringRef Name) {
  const auto *GV = dyn_cast_or_null<GlobalVariable>(GO);
  return GV && GV->hasAttribute(Name);
}

StringRef RL78ELFTargetObjectFile::getSectionPrefixForGlobal(
    SectionKind Kind, const GlobalObject *GO) const {
  bool Far = GO && GO->getAddressSpace() == 1;

  // Far-model code lies anywhere in flash too; the entry stubs that keep
  // its functions' addresses below 64 KiB go to .text (RL78AsmPrinter).
  if (Kind.isText()) {
    if (const auto *F = dyn_cast_or_null<Function>(GO))
      Far |= RL78::isFarCodeFunction(*F, *TM);
    return Far ? ".textf" : ".text";
  }

  // Read-only data keeps to flash whatever the attributes say; far read-only
  // data without the alternative naming is ".frodata" rather than
  // ".rodataf". The only read-only data placed for a function is its jump
  // table, which the code reads through a near address whatever the
  // function's own address space.
  if (Kind.isReadOnly()) {
    if (isa_and_nonnull<Function>(GO))
      Far = false;
    if (hasVariableAttribute(GO, "use-const-naming"))
      return Far ? ".constf" : ".const";
    return Far ? ".frodata" : ".rodata";
  }

  // Thread-local data keeps LLVM's names: its sections carry the TLS flag,
  // and a section shared with ordinary data would give that data TLS
  // offsets for addresses.
  if (Kind.isThreadData())
    return ".tdata";
  if (Kind.isThreadBSS())
    return ".tbss";

  // The short direct area is near whatever the address space. Everything
  // that has contents goes to .sdata, which is initialised from flash; only
  // zero-initialised data may go to .sbss, which is merely cleared.
  if (hasVariableAttribute(GO, "saddr"))
    return Kind.isBSS() ? ".sbss" : ".sdata";

  if (Kind.isBSS())
    return Far ? ".bssf" : ".bss";
  if (Kind.isData())
    return Far ? ".dataf" : ".data";
  return ".data.rel.ro";
}
