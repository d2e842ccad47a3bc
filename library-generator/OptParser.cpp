//===- OptParser.cpp - Command line of the library generator --------------===//
//
// Options, the list syntax shared by options and interactive answers, the
// interactive dialogue, and the defaults applied once all options are read.
//
//===----------------------------------------------------------------------===//

#include "OptParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <iostream>
#include <unistd.h>

OptParser *TheOptParser = nullptr;

namespace {

/// Size of the path buffers: one path of up to 4096 bytes and its NUL.
constexpr size_t PathBufferSize = 4097;
static_assert(PathBufferSize > PATH_MAX, "realpath needs PATH_MAX bytes");

const char *const Version = "RL78 library-generator version 1.0\n";

const char *const UsageTail =
    " [options]\n"
    " Create library archives at runtime.\n"
    " The various options are:\n"
    "  -I  --interactive\t     Enter the interactive mode\n"
    "  -S  --select-lib=\t     Select between 'newlib compilerrt or stdcpp'\n"
    "  -C  --compiler-options=    Pass various options to the compiler\n"
    "  -A  --assembler-options=   Pass various options to the assembler\n"
    "  -o  --output= \t     Decide output path and name of the library\n"
    "  -h  --help\t\t     Display this information\n"
    "  -v  --version \t     Display this program's version number\n"
    "  \n";

const struct option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {"interactive", no_argument, nullptr, 'I'},
    {"select-lib", required_argument, nullptr, 'S'},
    {"compiler-options", required_argument, nullptr, 'C'},
    {"assembler-options", required_argument, nullptr, 'A'},
    {"output", required_argument, nullptr, 'o'},
    {nullptr, 0, nullptr, 0}};

struct LibraryName {
  const char *Name;
  int Bit;
};

const LibraryName LibraryNames[] = {{"newlib", LibNewlib},
                                    {"compilerrt", LibCompilerRT},
                                    {"stdcpp", LibStdCpp},
                                    {"newlib_nano", LibNewlibNano}};

/// Splits a comma-separated list. Commas and spaces before an item are
/// skipped; an item runs to the next comma, keeping any spaces inside it or
/// at its end.
template <typename Fn> void forEachItem(const std::string &List, Fn F) {
  size_t Pos = 0;
  while ((Pos = List.find_first_not_of(", ", Pos)) != std::string::npos) {
    size_t End = List.find(',', Pos);
    F(List.substr(Pos, End == std::string::npos ? End : End - Pos));
    Pos = End;
  }
}

/// Reads one answer line; the end of input counts as an empty answer.
std::string readAnswer() {
  std::cout.flush();
  std::string Line;
  if (!std::getline(std::cin, Line))
    Line.clear();
  return Line;
}

/// An option argument written as =VALUE means VALUE.
std::string optionArgument(const char *Arg) {
  return Arg[0] == '=' ? Arg + 1 : Arg;
}

/// Makes \p Path absolute and free of symbolic links. A file that does not
/// exist yet is named inside its resolved directory; where even that
/// directory cannot be resolved, the path is only anchored at \p Cwd.
std::string makeAbsolute(const std::string &Path, const std::string &Cwd) {
  char Buffer[PathBufferSize];
  if (realpath(Path.c_str(), Buffer))
    return Buffer;
  int Error = errno;

  std::string Dir = ".", Name = Path;
  size_t Slash = Path.rfind('/');
  if (Slash != std::string::npos) {
    Dir = Slash == 0 ? "/" : Path.substr(0, Slash);
    Name = Path.substr(Slash + 1);
  }
  if (Error == ENOENT && !Name.empty() && Name != "." && Name != ".." &&
      realpath(Dir.c_str(), Buffer)) {
    std::string Resolved = Buffer;
    if (Resolved.back() != '/')
      Resolved += '/';
    return Resolved + Name;
  }
  if (!Path.empty() && Path[0] == '/')
    return Path;
  return Cwd + "/" + Path;
}

} // namespace

void reportError(const std::string &Message) {
  std::cout.flush();
  std::cerr << "library-generator: error: " << Message << '\n';
}

void fatal(const std::string &Message) {
  reportError(Message);
  std::exit(1);
}

OptParser::OptParser(int Argc, char **Argv) : Argc(Argc), Argv(Argv) {
  TheOptParser = this;

  char Buffer[PathBufferSize];
  if (!getcwd(Buffer, sizeof(Buffer)))
    fatal(std::string("cannot determine the working directory: ") +
          std::strerror(errno));
  CurrentDir = Buffer;

  ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
  if (Length < 0)
    fatal(std::string("cannot read /proc/self/exe: ") + std::strerror(errno));
  if (static_cast<size_t>(Length) >= sizeof(Buffer) - 1)
    fatal("cannot read /proc/self/exe: the path is too long");
  Buffer[Length] = '\0';
  ExecutablePath = Buffer;

  size_t Slash = ExecutablePath.rfind('/');
  InstallDir = ExecutablePath.substr(0, Slash == std::string::npos ? 0 : Slash);
}

void OptParser::printUsage() const {
  std::cout << "Usage: " << ExecutablePath << UsageTail;
  std::cout.flush();
}

void OptParser::printVersion() const {
  std::cout << Version;
  std::cout.flush();
}

void OptParser::addLibraries(const std::string &List) {
  forEachItem(List, [this](const std::string &Item) {
    for (const LibraryName &Lib : LibraryNames) {
      if (Item == Lib.Name) {
        LibrarySet |= Lib.Bit;
        return;
      }
    }
    std::cout << "Unkown library " << Item << '\n';
    std::cout.flush();
    std::exit(1);
  });
}

void OptParser::appendOptions(std::string &Options, const std::string &List) {
  forEachItem(List,
              [&Options](const std::string &Item) { Options += Item + ' '; });
}

void OptParser::runInteractive() {
  std::cout << "Select Library (Supported options: compilerrt stdcpp, "
               "Default: newlib): ";
  addLibraries(readAnswer());
  if (LibrarySet == 0) {
    std::cout << "No library selected, using defaults\n";
    LibrarySet = LibNewlib;
  }

  std::cout << "Enter Compiler Options (Default: -fno-builtin -c): ";
  std::string Answer = readAnswer();
  if (Answer.empty())
    std::cout << "No Compiler options selected, using defaults\n";
  else
    appendOptions(CompilerOptions, Answer);

  std::cout << "Enter Assembler Options: ";
  Answer = readAnswer();
  if (Answer.empty())
    std::cout << "No Assembler options selected, using defaults\n";
  else
    appendOptions(AssemblerOptions, Answer);

  std::cout << "Enter Path & Name For Library (Default: libout.a): ";
  Answer = readAnswer();
  if (Answer.empty())
    std::cout << "No path selected, using defaults\n";
  else
    Output = Answer;
}

void OptParser::parse() {
  int Opt;
  while ((Opt = getopt_long(Argc, Argv, "hvIS:C:A:o:", LongOptions, nullptr)) !=
         -1) {
    switch (Opt) {
    case 'h':
      printUsage();
      std::exit(0);
    case 'v':
      printVersion();
      std::exit(0);
    case 'I':
      runInteractive();
      break;
    case 'S':
      addLibraries(optionArgument(optarg));
      break;
    case 'C':
      appendOptions(CompilerOptions, optionArgument(optarg));
      break;
    case 'A':
      appendOptions(AssemblerOptions, optionArgument(optarg));
      break;
    case 'o':
      Output = optionArgument(optarg);
      break;
    default:
      // getopt_long has already said what it rejected. Nothing is built, so
      // the caller must not take this for success.
      printUsage();
      std::exit(1);
    }
  }
  finish();
}

void OptParser::finish() {
  if (optind < Argc) {
    std::cout << "\nUnrecognized option '" << Argv[optind] << "' found.\n";
    std::cout.flush();
    std::exit(1);
  }
  if (LibrarySet == 0)
    LibrarySet = LibNewlib;
  if (CompilerOptions.empty())
    CompilerOptions = "-fno-builtin -c ";
  Output = makeAbsolute(Output, CurrentDir);
  std::cout << AssemblerOptions << '\n';
}
