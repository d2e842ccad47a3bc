//===- LibraryGenerator.cpp - Runtime-library builds ----------------------===//
//
// Builds each selected runtime library by running make over its makefile in
// the install directory, inside a fresh temporary directory that is removed
// again afterwards.
//
// make is started directly with an argument vector, never through a shell,
// so the install directory and the output path reach make exactly as they
// are, whatever characters they contain.
//
//===----------------------------------------------------------------------===//

#include "OptParser.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

/// Characters preceded by a backslash in SRCDIR and LIBPATH, where the
/// makefiles expect make-escaped paths.
const std::string EscapedChars = " ()[]{}#";

/// Longest install directory a build accepts (one less than the size of the
/// path buffers).
constexpr size_t MaxInstallDirLength = 4096;

/// What tells the builds of the four libraries apart.
struct LibraryBuild {
  const char *Name;
  const char *StartMessage;
  const char *Makefile;
  const char *SourceDir;
  std::vector<std::string> Goals;
  const char *TooLongMessage;
};

std::string escape(const std::string &Text) {
  std::string Result;
  for (char C : Text) {
    if (EscapedChars.find(C) != std::string::npos)
      Result += '\\';
    Result += C;
  }
  return Result;
}

/// Runs make with \p Args and waits for it. Returns an empty string when make
/// succeeded, otherwise a description of what went wrong.
std::string runMake(const std::vector<std::string> &Args) {
  std::vector<char *> Argv;
  Argv.push_back(const_cast<char *>("make"));
  for (const std::string &Arg : Args)
    Argv.push_back(const_cast<char *>(Arg.c_str()));
  Argv.push_back(nullptr);

  std::cout.flush();
  pid_t Pid;
  int Error =
      posix_spawnp(&Pid, "make", nullptr, nullptr, Argv.data(), environ);
  if (Error != 0)
    return std::string("cannot run make: ") + std::strerror(Error);

  int Status;
  while (waitpid(Pid, &Status, 0) < 0) {
    if (errno != EINTR)
      return std::string("cannot wait for make: ") + std::strerror(errno);
  }
  if (WIFEXITED(Status)) {
    if (WEXITSTATUS(Status) == 0)
      return "";
    return "make exited with status " + std::to_string(WEXITSTATUS(Status));
  }
  if (WIFSIGNALED(Status))
    return "make was terminated by signal " + std::to_string(WTERMSIG(Status));
  return "make ended abnormally";
}

/// Runs the make of one library in the working directory. Returns whether
/// the library was built.
bool buildLibrary(const LibraryBuild &Lib) {
  const OptParser &Parser = *TheOptParser;
  std::cout << Lib.StartMessage << '\n';

  const std::string &InstallDir = Parser.getInstallDir();
  if (InstallDir.size() > MaxInstallDirLength) {
    std::cout << Lib.TooLongMessage << '\n';
    reportError(std::string(Lib.Name) + " was not built");
    return false;
  }

  std::vector<std::string> Args = {"-f",
                                   InstallDir + "/" + Lib.Makefile,
                                   "SRCDIR=" + escape(InstallDir) + "/" +
                                       Lib.SourceDir,
                                   "CCUOPTS=" + Parser.getCompilerOptions(),
                                   "ASUOPTS=" + Parser.getAssemblerOptions(),
                                   "LIBPATH=" + escape(Parser.getOutput())};
  Args.insert(Args.end(), Lib.Goals.begin(), Lib.Goals.end());

  std::string Failure = runMake(Args);
  if (Failure.empty())
    return true;
  reportError("building " + std::string(Lib.Name) + " failed: " + Failure);
  return false;
}

bool buildNewlib() {
  return buildLibrary({"newlib",
                       "Building newlib",
                       "newlib.mk",
                       "newlib",
                       {"lib"},
                       "Cannot find newlib sources!"});
}

bool buildNewlibNano() {
  return buildLibrary({"newlib-nano",
                       "Building newlib nano",
                       "newlib_nano.mk",
                       "newlib",
                       {"lib"},
                       "Cannot find newlib sources!"});
}

bool buildCompilerRT() {
  return buildLibrary({"compiler-rt",
                       "Building compiler-rt",
                       "compilerrt.mk",
                       "compilerrt",
                       {"all", "lib"},
                       "Cannot find compilerrt sources!"});
}

bool buildLibStdCpp() {
  return buildLibrary({"libstdc++",
                       "Building libstdc++",
                       "libstdc++.mk",
                       "libstdc++_src",
                       {"lib"},
                       "Cannot find libstdc++ sources!"});
}

/// Runs \p Build inside a new temporary directory of the working directory,
/// then deletes the files left there and the directory itself. Not being
/// able to create or enter the directory ends the program.
bool inTemporaryDirectory(bool (*Build)()) {
  char Dir[] = "libgen_XXXXXX";
  if (!mkdtemp(Dir))
    fatal("cannot create a temporary directory in " +
          TheOptParser->getCurrentDir() + ": " + std::strerror(errno));
  if (chdir(Dir) != 0) {
    int Error = errno;
    rmdir(Dir);
    fatal(std::string("cannot enter the temporary directory ") + Dir + ": " +
          std::strerror(Error));
  }

  bool Built = Build();

  std::vector<std::string> Entries;
  if (DIR *D = opendir("./")) {
    while (struct dirent *Entry = readdir(D))
      Entries.push_back(Entry->d_name);
    closedir(D);
  }
  for (const std::string &Entry : Entries)
    unlink(Entry.c_str());

  if (chdir("..") != 0)
    fatal(std::string("cannot leave the temporary directory ") + Dir + ": " +
          std::strerror(errno));
  rmdir(Dir);
  return Built;
}

} // namespace

int main(int Argc, char **Argv) {
  OptParser Parser(Argc, Argv);
  Parser.parse();

  unlink(Parser.getOutput().c_str());

  int Libraries = Parser.getLibrarySet();
  bool AllBuilt = true;
  if (Libraries & LibCompilerRT)
    AllBuilt &= inTemporaryDirectory(buildCompilerRT);
  if (Libraries & LibNewlib)
    AllBuilt &= inTemporaryDirectory(buildNewlib);
  if (Libraries & LibStdCpp)
    AllBuilt &= inTemporaryDirectory(buildLibStdCpp);
  if (Libraries & LibNewlibNano)
    AllBuilt &= inTemporaryDirectory(buildNewlibNano);

  std::cout.flush();
  return AllBuilt ? 0 : 1;
}
