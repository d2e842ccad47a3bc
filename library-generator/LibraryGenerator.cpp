//===- LibraryGenerator.cpp - Runtime-library builds ----------------------===//
//
// Builds each selected runtime library by running make over its makefile in
// the install directory, inside a fresh temporary directory that is removed
// again afterwards.
//
// make is started directly with an argument vector, never through a shell,
// and every '$' in a variable value is doubled, so the install directory, the
// options and the output path reach the makefiles exactly as they are,
// whatever characters they contain.
//
// SIGHUP, SIGINT and SIGTERM are passed on to a running make. Once it has
// ended, the temporary directory is removed and the generator ends through
// the same signal.
//
//===----------------------------------------------------------------------===//

#include "OptParser.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ftw.h>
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

/// The signals that stop the generator.
const int StopSignals[] = {SIGHUP, SIGINT, SIGTERM};

/// The first stop signal received, or 0.
volatile sig_atomic_t PendingSignal = 0;

/// The process id of the running make, or 0.
volatile sig_atomic_t MakePid = 0;
static_assert(sizeof(pid_t) <= sizeof(sig_atomic_t),
              "a process id must fit in MakePid");

extern "C" void onStopSignal(int Signal) {
  int SavedErrno = errno;
  if (PendingSignal == 0)
    PendingSignal = Signal;
  if (pid_t Pid = MakePid)
    kill(Pid, Signal);
  errno = SavedErrno;
}

sigset_t stopSignalSet() {
  sigset_t Set;
  sigemptyset(&Set);
  for (int Signal : StopSignals)
    sigaddset(&Set, Signal);
  return Set;
}

/// Catches the stop signals, except those the generator was started with
/// ignored (as a background job is), which stay ignored for it and for make.
void catchStopSignals() {
  struct sigaction Action = {};
  Action.sa_handler = onStopSignal;
  Action.sa_mask = stopSignalSet();
  for (int Signal : StopSignals) {
    struct sigaction Old;
    if (sigaction(Signal, nullptr, &Old) == 0 && Old.sa_handler == SIG_IGN)
      continue;
    sigaction(Signal, &Action, nullptr);
  }
}

/// Ends the generator through the pending stop signal, if there is one, so
/// that its parent sees it killed by that signal.
void stopIfSignalled() {
  int Signal = PendingSignal;
  if (Signal == 0)
    return;
  std::cout.flush();
  signal(Signal, SIG_DFL);
  sigset_t Set;
  sigemptyset(&Set);
  sigaddset(&Set, Signal);
  sigprocmask(SIG_UNBLOCK, &Set, nullptr);
  raise(Signal);
  // Not reached unless the signal could not be delivered.
  std::_Exit(128 + Signal);
}

std::string escape(const std::string &Text) {
  std::string Result;
  for (char C : Text) {
    if (EscapedChars.find(C) != std::string::npos)
      Result += '\\';
    Result += C;
  }
  return Result;
}

/// The make argument that sets the variable \p Name to \p Value. make expands
/// variable references in the values it is given on its command line, so
/// each '$' is doubled to stand for itself.
std::string makeVariable(const char *Name, const std::string &Value) {
  std::string Result = std::string(Name) + '=';
  for (char C : Value) {
    if (C == '$')
      Result += '$';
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

  // With the stop signals held back until MakePid is set, none can arrive
  // too early to be passed on; make starts with the signal mask of the
  // generator.
  sigset_t StopSet = stopSignalSet(), OldMask;
  sigprocmask(SIG_BLOCK, &StopSet, &OldMask);
  if (PendingSignal != 0) {
    sigprocmask(SIG_SETMASK, &OldMask, nullptr);
    return "interrupted";
  }
  posix_spawnattr_t Attr;
  posix_spawnattr_init(&Attr);
  posix_spawnattr_setsigmask(&Attr, &OldMask);
  posix_spawnattr_setflags(&Attr, POSIX_SPAWN_SETSIGMASK);
  pid_t Pid;
  int Error = posix_spawnp(&Pid, "make", nullptr, &Attr, Argv.data(), environ);
  posix_spawnattr_destroy(&Attr);
  if (Error == 0)
    MakePid = Pid;
  sigprocmask(SIG_SETMASK, &OldMask, nullptr);
  if (Error != 0)
    return std::string("cannot run make: ") + std::strerror(Error);

  // Wait for make to end but leave it unreaped until it no longer receives
  // signals, so that its process id cannot have been reused by then.
  siginfo_t Info;
  while (waitid(P_PID, Pid, &Info, WEXITED | WNOWAIT) < 0 && errno == EINTR)
    ;
  MakePid = 0;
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

  std::vector<std::string> Args = {
      "-f",
      InstallDir + "/" + Lib.Makefile,
      makeVariable("SRCDIR", escape(InstallDir) + "/" + Lib.SourceDir),
      makeVariable("CCUOPTS", Parser.getCompilerOptions()),
      makeVariable("ASUOPTS", Parser.getAssemblerOptions()),
      makeVariable("LIBPATH", escape(Parser.getOutput()))};
  Args.insert(Args.end(), Lib.Goals.begin(), Lib.Goals.end());

  std::string Failure = runMake(Args);
  if (Failure.empty())
    return true;
  // An interrupted build is not reported: the generator is about to stop.
  if (PendingSignal != 0)
    return false;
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

int removeEntry(const char *Path, const struct stat *, int, struct FTW *) {
  std::remove(Path);
  return 0;
}

/// Removes the directory \p Dir with everything in it. Symbolic links are
/// removed, not followed.
void removeTree(const char *Dir) {
  nftw(Dir, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

/// Runs \p Build inside a new temporary directory of the working directory,
/// then removes the directory with whatever the build left there, also when
/// a stop signal ends the build. Not being able to create or enter the
/// directory ends the program.
bool inTemporaryDirectory(bool (*Build)()) {
  stopIfSignalled();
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

  if (chdir("..") != 0)
    fatal(std::string("cannot leave the temporary directory ") + Dir + ": " +
          std::strerror(errno));
  removeTree(Dir);
  stopIfSignalled();
  return Built;
}

} // namespace

int main(int Argc, char **Argv) {
  OptParser Parser(Argc, Argv);
  Parser.parse();

  unlink(Parser.getOutput().c_str());
  catchStopSignals();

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

  stopIfSignalled();
  std::cout.flush();
  return AllBuilt ? 0 : 1;
}
