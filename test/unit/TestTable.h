//===- TestTable.h - Reading the data tables of the RL78 tests ---*- C++
//-*-===//
//
// Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions.
// See https://llvm.org/LICENSE.txt for license information.
// SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
//
//===----------------------------------------------------------------------===//
//
// The expected data of the table-driven tests lives in text files beside the
// tests: one record per line, fields separated by '|', '#' starting a comment
// line.
//
//===----------------------------------------------------------------------===//

#ifndef LLVM_UNITTESTS_TARGET_RL78_TESTTABLE_H
#define LLVM_UNITTESTS_TARGET_RL78_TESTTABLE_H

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include <memory>
#include <string>
#include <vector>

namespace llvm {
namespace rl78test {

struct TableRecord {
  unsigned Line;
  std::vector<std::string> Fields;
};

/// Reads the data file \p Name of the RL78 unit tests. Returns false and
/// sets \p Error if the file cannot be read.
inline bool readTable(StringRef Name, std::vector<TableRecord> &Records,
                      std::string &Error) {
  SmallString<256> Path(RL78_TEST_INPUTS);
  sys::path::append(Path, Name);
  auto Buffer = MemoryBuffer::getFile(Path);
  if (!Buffer) {
    Error =
        "cannot read " + std::string(Path) + ": " + Buffer.getError().message();
    return false;
  }
  SmallVector<StringRef, 0> Lines;
  (*Buffer)->getBuffer().split(Lines, '\n');
  for (unsigned I = 0; I < Lines.size(); ++I) {
    StringRef Line = Lines[I].rtrim("\r");
    if (Line.trim().empty() || Line.ltrim().startswith("#"))
      continue;
    TableRecord Record{I + 1, {}};
    SmallVector<StringRef, 8> Fields;
    Line.split(Fields, '|');
    for (StringRef Field : Fields)
      Record.Fields.push_back(Field.trim().str());
    Records.push_back(std::move(Record));
  }
  return true;
}

/// Splits a field into its space-separated words; "-" stands for none.
inline std::vector<std::string> words(StringRef Field) {
  std::vector<std::string> Result;
  if (Field == "-")
    return Result;
  SmallVector<StringRef, 16> Words;
  Field.split(Words, ' ', -1, /*KeepEmpty=*/false);
  for (StringRef W : Words)
    Result.push_back(W.str());
  return Result;
}

} // namespace rl78test
} // namespace llvm

#endif // LLVM_UNITTESTS_TARGET_RL78_TESTTABLE_H
