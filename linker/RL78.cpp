//===- RL78.cpp -----------------------------------------------------------===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The RL78 is a family of 8/16-bit microcontrollers with a 1 MiB address
// space. Besides plain absolute and PC-relative fields, its relocations check
// addresses against (or convert them into) three windows of the memory map:
//
//  - the mirror area, where the flash at 0x00000-0x0FFFF (MAA = 0) or
//    0x10000-0x1FFFF (MAA = 1) is seen again at 0xF0000-0xFFFFF;
//  - the short direct (saddr) area 0xFFE20-0xFFF1F, addressed by one byte;
//  - the RAM area, from "__data" (or 0xFEF00) up to 0xFFEFF.
//
// Computed values (%lo16, %hi16, symbol differences) are expressed as
// sequences of relocations that work on a stack: SYM-like types push a value,
// OP types combine values on the stack, and ABS types pop the result into the
// relocated field. Sections may be relocated on several threads, so every
// section, allocated or not, gets a stack of its own; the sequences that the
// assembler writes never span sections.
//
//===----------------------------------------------------------------------===//

#include "InputFiles.h"
#include "InputSection.h"
#include "OutputSections.h"
#include "SymbolTable.h"
#include "Symbols.h"
#include "Target.h"
#include "lld/Common/ErrorHandler.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/Support/Endian.h"

using namespace llvm;
using namespace llvm::object;
using namespace llvm::support::endian;
using namespace llvm::ELF;
using namespace lld;
using namespace lld::elf;

namespace {
using RelocStack = SmallVector<uint64_t, 8>;

class RL78 final : public TargetInfo {
public:
  RL78();
  uint32_t calcEFlags() const override;
  RelExpr getRelExpr(RelType type, const Symbol &s,
                     const uint8_t *loc) const override;
  void writePlt(uint8_t *buf, const Symbol &sym,
                uint64_t pltEntryAddr) const override;
  void relocate(uint8_t *loc, const Relocation &rel,
                uint64_t val) const override;
  void relocateAlloc(InputSectionBase &sec, uint8_t *buf) const override;
  void relocateNonAlloc(InputSection &sec, uint8_t *buf, uint8_t *bufEnd,
                        function_ref<void()> apply) const override;

private:
  uint64_t checkAndPop(uint8_t *loc, const Relocation &rel, unsigned bits,
                       bool isSigned, uint64_t c = 0) const;
  uint64_t checkAndConvertMirrorAddr(uint8_t *loc, const Relocation &rel,
                                     uint64_t v) const;
  uint64_t checkAndConvertSAddr(uint8_t *loc, const Relocation &rel,
                                uint64_t v) const;
  uint64_t checkAndConvertRAM(uint8_t *loc, const Relocation &rel,
                              uint64_t v) const;
};
} // namespace

// The section being relocated on this thread: its stack, and where its
// contents lie (in the output buffer, or in the buffer that a compressed debug
// section is written to before compression).
namespace {
struct SectionState {
  InputSectionBase *sec = nullptr;
  uint8_t *begin = nullptr;
  uint8_t *end = nullptr;
  RelocStack *stack = nullptr;
};
} // namespace
static thread_local SectionState current;

// Runs fn with sec, at [begin, end), as the section being relocated.
static void withSection(InputSectionBase &sec, uint8_t *begin, uint8_t *end,
                        function_ref<void()> fn) {
  RelocStack stack;
  SectionState saved = current;
  current = {&sec, begin, end, &stack};
  fn();
  current = saved;
}

// The number of bytes that a relocation type reads and writes at its place.
static unsigned fieldSize(RelType type) {
  switch (type) {
  case R_RL78_DIR3U:
  case R_RL78_DIR8U:
  case R_RL78_DIR8U_MIR:
  case R_RL78_DIR8U_SAD:
  case R_RL78_DIR8UW_SAD:
  case R_RL78_DIR8S_PCREL:
  case R_RL78_PCREL8:
  case R_RL78_DIR_CALLT:
  case R_RL78_ABS3U:
  case R_RL78_ABS8U:
  case R_RL78_ABS8UW:
  case R_RL78_ABS8S_PCREL:
  case R_RL78_ABS_CALLT:
    return 1;
  case R_RL78_DIR16U:
  case R_RL78_DIR20U_16:
  case R_RL78_DIR20UW_16:
  case R_RL78_DIR16U_MIR:
  case R_RL78_DIR16UW_MIR:
  case R_RL78_DIR16U_RAM:
  case R_RL78_DIR16UW_RAM:
  case R_RL78_DIR16S_PCREL:
  case R_RL78_PCREL16:
  case R_RL78_ABS16U:
  case R_RL78_ABS16UW:
  case R_RL78_ABS20U_16:
  case R_RL78_ABS20UW_16:
  case R_RL78_ABS16S_PCREL:
    return 2;
  case R_RL78_DIR20U:
  case R_RL78_ABS20U:
    return 3;
  case R_RL78_DIR32U:
  case R_RL78_PCREL32:
  case R_RL78_ABS32U:
    return 4;
  default:
    return 0;
  }
}

// Checks that the field of a relocation lies inside the section being
// relocated; a corrupt offset must not make the linker write outside the
// output buffer.
static bool checkFieldInSection(uint8_t *loc, const Relocation &rel) {
  assert(current.sec && "relocation outside of a section");
  unsigned size = fieldSize(rel.type);
  if (loc >= current.begin && loc <= current.end &&
      size <= uint64_t(current.end - loc))
    return true;
  error(current.sec->getLocation(loc - current.begin) + ": relocation " +
        toString(rel.type) + " is out of bounds of its section");
  return false;
}

RL78::RL78() {
  pltEntrySize = 4;
  // Entries for ifuncs are ordinary PLT entries.
  ipltEntrySize = 4;
}

static uint32_t getEFlags(InputFile *file) {
  return cast<ObjFile<ELF32LE>>(file)->getObj().getHeader().e_flags;
}

// Merges one two-bit field of the flags: a field that is still 0 (common)
// takes the other file's value; different non-zero values are an error.
static bool mergeFlags(uint32_t &flags, uint32_t objFlags, uint32_t mask,
                       const Twine &msg, InputFile *file) {
  if ((flags & mask) == 0) {
    flags |= objFlags & mask;
    return true;
  }
  if ((objFlags & mask) == 0 || (objFlags & mask) == (flags & mask))
    return true;
  error(msg + toString(file));
  return false;
}

uint32_t RL78::calcEFlags() const {
  if (ctx.objectFiles.empty())
    return 0;
  uint32_t flags = getEFlags(ctx.objectFiles[0]);
  bool ok = true;
  for (InputFile *f : ArrayRef(ctx.objectFiles).slice(1)) {
    uint32_t objFlags = getEFlags(f);
    if (objFlags == flags)
      continue;

    flags |= objFlags & (EF_RL78_CPU_S2_MDA | EF_RL78_CPU_S3);

    ok &= mergeFlags(flags, objFlags, EF_RL78_MAA_MASK,
                     "incompatible MAA flags: ", f);

    uint32_t cpu = flags & EF_RL78_CPU_MASK;
    uint32_t objCpu = objFlags & EF_RL78_CPU_MASK;
    if (cpu != EF_RL78_CPU_COMMON) {
      if (objCpu != EF_RL78_CPU_COMMON && objCpu != cpu) {
        error("incompatible CPU flags: " + toString(f));
        ok = false;
      }
    } else if (objCpu != EF_RL78_CPU_COMMON) {
      flags |= objCpu;
    } else {
      error("CPU flag can't be set to common for both input files: " +
            toString(f));
      ok = false;
    }

    ok &= mergeFlags(flags, objFlags, EF_RL78_DOUBLE_MASK,
                     "incompatible double type size flags: ", f);

    uint32_t rodata = objFlags & EF_RL78_RODATA_MASK;
    if ((flags & EF_RL78_RODATA_MASK) == 0) {
      flags |= rodata;
    } else if (rodata != 0 && rodata != (flags & EF_RL78_RODATA_MASK)) {
      warn("incompatible rodata area flags, changed to far:  " + toString(f));
      flags |= rodata;
    }
    // The default pointer kinds of code and data are kept from the first
    // file.
  }
  return ok ? flags : 0;
}

RelExpr RL78::getRelExpr(RelType type, const Symbol &s,
                         const uint8_t *loc) const {
  switch (type) {
  case R_RL78_DIR8S_PCREL:
  case R_RL78_DIR16S_PCREL:
  case R_RL78_PCREL8:
  case R_RL78_PCREL16:
  case R_RL78_PCREL32:
  case R_RL78_ABS8S_PCREL:
  case R_RL78_ABS16S_PCREL:
    return R_PC;
  default:
    return R_ABS;
  }
}

// A PLT entry is a 20-bit absolute branch: BR !!addr20.
void RL78::writePlt(uint8_t *buf, const Symbol &sym,
                    uint64_t pltEntryAddr) const {
  write32le(buf, 0xEC | ((sym.getVA() << 8) & 0x0FFFFF00));
}

void RL78::relocateAlloc(InputSectionBase &sec, uint8_t *buf) const {
  // The relocations of a .eh_frame input section have been moved to their
  // places in the merged .eh_frame section, and buf is the start of that.
  InputSectionBase *bounds = &sec;
  if (auto *eh = dyn_cast<EhInputSection>(&sec))
    bounds = eh->getParent();
  withSection(*bounds, buf, buf + bounds->getSize(),
              [&] { TargetInfo::relocateAlloc(sec, buf); });
}

void RL78::relocateNonAlloc(InputSection &sec, uint8_t *buf, uint8_t *bufEnd,
                            function_ref<void()> apply) const {
  withSection(sec, buf, bufEnd, apply);
}

// Whether a relocation refers to code: a function symbol, or a place in an
// executable input section. (Symbols that the linker script defines are
// left out: an empty output section takes the flags of the one before it.)
static bool refersToCode(const Relocation &rel) {
  if (!rel.sym)
    return false;
  if (rel.sym->isFunc())
    return true;
  auto *d = dyn_cast<Defined>(rel.sym);
  auto *isec = d ? dyn_cast_or_null<InputSectionBase>(d->section) : nullptr;
  return isec && (isec->flags & SHF_EXECINSTR);
}

// A 16-bit code address beyond 64 KiB: the target of a near call or branch.
static void reportNearCodeRange(uint8_t *loc, const Relocation &rel,
                                uint64_t v) {
  std::string hint;
  if (!rel.sym->isSection())
    hint = "; references " + toString(*rel.sym);
  errorOrWarn(getErrorLocation(loc) + "relocation " + toString(rel.type) +
              " out of range: " + Twine(int64_t(v)) + " is not in [0, " +
              Twine(0xFFFF) + "]" + hint +
              "\n>>> near calls and function pointers reach only the first "
              "64 KiB: compile the code with -mfar-code");
}

uint64_t RL78::checkAndPop(uint8_t *loc, const Relocation &rel, unsigned bits,
                           bool isSigned, uint64_t c) const {
  RelocStack &stack = *current.stack;
  if (stack.empty()) {
    error(getErrorLocation(loc) + "relocation " + toString(rel.type) +
          " is invalid: linker relocation stack is empty, nothing to pop!");
    return 0;
  }
  uint64_t d = stack.back() - c;
  if (bits > 0) {
    if (isSigned) {
      if (!isIntN(bits, d))
        reportRangeError(loc, rel, Twine(int64_t(d)), minIntN(bits),
                         maxIntN(bits));
    } else if (bits < 64 && (d >> bits) != 0) {
      if (bits == 16 && refersToCode(rel))
        reportNearCodeRange(loc, rel, d);
      else
        reportRangeError(loc, rel, Twine(int64_t(d)), 0, maxUIntN(bits));
    }
  }
  stack.pop_back();
  return d;
}

uint64_t RL78::checkAndConvertMirrorAddr(uint8_t *loc, const Relocation &rel,
                                         uint64_t v) const {
  uint32_t maa = config->eflags & EF_RL78_MAA_MASK;
  uint32_t cpu = config->eflags & EF_RL78_CPU_MASK;
  std::string place = getErrorLocation(loc);
  if (maa == EF_RL78_MAA_COMMON) {
    error(place + toString(rel.type) +
          " is invalid when MAA mode flag in ELF is set to common!");
    return 0;
  }
  if (cpu == EF_RL78_CPU_COMMON) {
    error(place + toString(rel.type) +
          " is invalid when CPU bit flag in ELF is set to common!");
    return 0;
  }
  if (cpu == EF_RL78_CPU_S1 && maa == EF_RL78_MAA_1) {
    error(place + toString(rel.type) +
          "error: S1 cores can't have MAA set to 1!");
    return 0;
  }

  uint64_t low, high, offset;
  if (maa == EF_RL78_MAA_1) {
    low = 0x10000;
    high = 0x1FFFF;
    offset = 0xE0000;
  } else if (maa == EF_RL78_MAA_0) {
    low = 0;
    high = cpu == EF_RL78_CPU_S1 ? 0x5EFF : 0xFFFF;
    offset = 0xF0000;
  } else {
    error(place + "relocation " + toString(rel.type) +
          " invalid MAA flag value!");
    return 0;
  }
  if (v < low || v > high) {
    errorOrWarn(place + "relocation " + toString(rel.type) +
                " out of MIRROR range: " + Twine(int64_t(v)) + " is not in [" +
                Twine(low) + ", " + Twine(high) + "]");
    return 0;
  }
  return v + offset;
}

uint64_t RL78::checkAndConvertSAddr(uint8_t *loc, const Relocation &rel,
                                    uint64_t v) const {
  if ((v >= 0xFE20 && v <= 0xFF1F) || (v >= 0xFFE20 && v <= 0xFFF1F))
    return v;
  error(getErrorLocation(loc) + "relocation " + toString(rel.type) +
        " out of SADDR(P) range: " + Twine(int64_t(v)) + " is not in [" +
        Twine(0xFE20) + ", " + Twine(0xFF1F) + "] or [" + Twine(0xFFE20) +
        ", " + Twine(0xFFF1F) + "]");
  return 0;
}

uint64_t RL78::checkAndConvertRAM(uint8_t *loc, const Relocation &rel,
                                  uint64_t v) const {
  // Only a defined symbol gives an address: -y and --trace-symbol put
  // placeholders for names that no file defines into the symbol table.
  uint64_t low = 0xFEF00;
  if (auto *data = dyn_cast_or_null<Defined>(symtab.find("__data")))
    low = data->getVA();
  const uint64_t high = 0xFFEFF;
  if (v >= low && v <= high)
    return v;
  error(getErrorLocation(loc) + "relocation " + toString(rel.type) +
        " out of RAM range: " + Twine(int64_t(v)) + " is not in [" +
        Twine(low) + ", " + Twine(high) + "]");
  return 0;
}

// The CALLT opcode byte for the table entry at address v (0x80-0xBE).
static uint8_t calltOpcode(uint64_t v) {
  return 0x84 | ((v >> 4) & 3) | ((v & 0x0E) << 3);
}

static void write3Bits(uint8_t *loc, uint64_t v) {
  *loc = (*loc & ~0x70) | ((v & 7) << 4);
}

// A 20-bit address goes into the low 24 bits of a 32-bit word whose top byte
// (the next instruction's, as a rule) is kept, so only three bytes are
// written.
static void write20In32(uint8_t *loc, uint64_t v) {
  loc[0] = v;
  loc[1] = v >> 8;
  loc[2] = v >> 16;
}

void RL78::relocate(uint8_t *loc, const Relocation &rel, uint64_t val) const {
  // The framework hands the value over sign-extended from 32 bits, so a
  // negative S + A fails every unsigned range check.
  const uint64_t v = val;
  if (!checkFieldInSection(loc, rel))
    return;
  RelocStack &stack = *current.stack;
  auto checkUnsigned = [&](uint64_t max) {
    if (v > max)
      reportRangeError(loc, rel, Twine(int64_t(v)), 0, max);
  };
  auto checkRange = [&](int64_t min, int64_t max) {
    if (int64_t(v) < min || int64_t(v) > max)
      reportRangeError(loc, rel, Twine(int64_t(v)), min, max);
  };

  switch (rel.type) {
  case R_RL78_DIR3U:
    checkUnsigned(7);
    write3Bits(loc, v);
    break;
  case R_RL78_DIR8U:
    checkUnsigned(0xFF);
    *loc = v;
    break;
  case R_RL78_DIR16U:
    write16le(loc, v);
    break;
  case R_RL78_DIR20U:
    checkUnsigned(0xFFFFF);
    write20In32(loc, v);
    break;
  case R_RL78_DIR20U_16:
    checkUnsigned(0xFFFFF);
    write16le(loc, v);
    break;
  case R_RL78_DIR20UW_16:
    checkUnsigned(0xFFFFF);
    write16le(loc, v & ~1);
    break;
  case R_RL78_DIR32U:
    checkUnsigned(0xFFFFFFFF);
    write32le(loc, v);
    break;
  case R_RL78_DIR8U_MIR:
    *loc = checkAndConvertMirrorAddr(loc, rel, v);
    break;
  case R_RL78_DIR16U_MIR:
    write16le(loc, checkAndConvertMirrorAddr(loc, rel, v));
    break;
  case R_RL78_DIR16UW_MIR:
    write16le(loc, checkAndConvertMirrorAddr(loc, rel, v) & ~1);
    break;
  case R_RL78_DIR8U_SAD:
    *loc = checkAndConvertSAddr(loc, rel, v);
    break;
  case R_RL78_DIR8UW_SAD:
    *loc = checkAndConvertSAddr(loc, rel, v) & ~1;
    break;
  case R_RL78_DIR16U_RAM:
    write16le(loc, checkAndConvertRAM(loc, rel, v));
    break;
  case R_RL78_DIR16UW_RAM:
    write16le(loc, checkAndConvertRAM(loc, rel, v) & ~1);
    break;
  case R_RL78_DIR8S_PCREL: {
    int64_t d = int64_t(val) - 1;
    if (!isInt<8>(d))
      reportRangeError(loc, rel, Twine(d), -128, 127);
    *loc = d;
    break;
  }
  case R_RL78_DIR16S_PCREL: {
    int64_t d = int64_t(val) - 2;
    if (!isInt<16>(d))
      reportRangeError(loc, rel, Twine(d), -32768, 32767);
    write16le(loc, d);
    break;
  }
  case R_RL78_DIR_CALLT:
    *loc = calltOpcode(v);
    break;
  // PC-relative data: S + A - P, as a signed or an unsigned value.
  case R_RL78_PCREL8:
    checkRange(-0x80, 0xFF);
    *loc = v;
    break;
  case R_RL78_PCREL16:
    checkRange(-0x8000, 0xFFFF);
    write16le(loc, v);
    break;
  case R_RL78_PCREL32:
    checkRange(INT32_MIN, UINT32_MAX);
    write32le(loc, v);
    break;

  case R_RL78_ABS3U:
    write3Bits(loc, checkAndPop(loc, rel, 3, false));
    break;
  case R_RL78_ABS8U:
    *loc = checkAndPop(loc, rel, 8, false);
    break;
  case R_RL78_ABS8UW:
    *loc = checkAndPop(loc, rel, 8, false) & ~1;
    break;
  case R_RL78_ABS16U:
    write16le(loc, checkAndPop(loc, rel, 16, false));
    break;
  case R_RL78_ABS16UW:
    write16le(loc, checkAndPop(loc, rel, 16, false) & ~1);
    break;
  case R_RL78_ABS20U:
    write20In32(loc, checkAndPop(loc, rel, 20, false));
    break;
  case R_RL78_ABS20U_16:
    write16le(loc, checkAndPop(loc, rel, 20, false));
    break;
  case R_RL78_ABS20UW_16:
    write16le(loc, checkAndPop(loc, rel, 20, false) & ~1);
    break;
  case R_RL78_ABS32U:
    write32le(loc, checkAndPop(loc, rel, 32, false));
    break;
  case R_RL78_ABS8S_PCREL:
    *loc = checkAndPop(loc, rel, 8, true, val) - 1;
    break;
  case R_RL78_ABS16S_PCREL:
    write16le(loc, checkAndPop(loc, rel, 16, true, val) - 2);
    break;
  case R_RL78_ABS_CALLT:
    *loc = calltOpcode(checkAndPop(loc, rel, 0, false));
    break;
  case R_RL78_NOOP:
    break;

  case R_RL78_SYM:
  case R_RL78_SYM2:
  case R_RL78_SYM3:
    stack.push_back(v);
    break;
  case R_RL78_SYM_MIR:
    stack.push_back(checkAndConvertMirrorAddr(loc, rel, v));
    break;
  case R_RL78_OPadd: {
    uint64_t a = checkAndPop(loc, rel, 0, false);
    uint64_t b = checkAndPop(loc, rel, 0, false);
    stack.push_back(a + b);
    break;
  }
  case R_RL78_OPsub: {
    uint64_t t = checkAndPop(loc, rel, 0, false);
    uint64_t n = checkAndPop(loc, rel, 0, false);
    stack.push_back(n - t);
    break;
  }
  case R_RL78_OPhighL:
    stack.push_back((v >> 8) & 0xFF);
    break;
  case R_RL78_OPlowL:
    stack.push_back(v & 0xFF);
    break;
  case R_RL78_OPhighW:
    stack.push_back((v & 0xFFFFFFFF) >> 16);
    break;
  case R_RL78_OPlowW:
    stack.push_back(v & 0xFFFF);
    break;
  case R_RL78_OPMIRhighW:
    stack.push_back(checkAndConvertMirrorAddr(loc, rel, v) >> 16);
    break;
  case R_RL78_OPMIRlowW:
  case R_RL78_OPMIRlowW2:
    stack.push_back(checkAndConvertMirrorAddr(loc, rel, v) & 0xFFFF);
    break;
  case R_RL78_OPABShighL:
    stack.push_back((checkAndPop(loc, rel, 0, false) >> 8) & 0xFF);
    break;
  case R_RL78_OPABSlowL:
    stack.push_back(checkAndPop(loc, rel, 0, false) & 0xFF);
    break;
  case R_RL78_OPABShighW:
    stack.push_back((checkAndPop(loc, rel, 0, false) & 0xFFFFFFFF) >> 16);
    break;
  case R_RL78_OPABSlowW:
    stack.push_back(checkAndPop(loc, rel, 0, false) & 0xFFFF);
    break;

  default:
    error(getErrorLocation(loc) + "unrecognized relocation " + Twine(rel.type));
    break;
  }
}

TargetInfo *elf::getRL78TargetInfo() {
  static RL78 target;
  return &target;
}
