//===- OptParser.h - Command line of the library generator -----*- C++ -*-===//
//
// The library generator builds the runtime-library archives of the RL78
// toolchain (newlib, newlib-nano, compiler-rt and libstdc++) by running make
// over the makefiles installed beside it.
//
// OptParser reads the command line (or asks the user in interactive mode) and
// holds everything the library builds need. One instance exists per process;
// the constructor publishes it through TheOptParser.
//
//===----------------------------------------------------------------------===//

#ifndef LIBRARY_GENERATOR_OPTPARSER_H
#define LIBRARY_GENERATOR_OPTPARSER_H

#include <string>

/// Bits of the library set.
enum LibraryBits : int {
  LibNewlib = 1,
  LibCompilerRT = 2,
  LibStdCpp = 4,
  LibNewlibNano = 8,
};

class OptParser {
public:
  /// Records the working directory and the generator's own location. Either
  /// being unavailable ends the program with a message and status 1.
  OptParser(int Argc, char **Argv);

  /// Parses the options (running the interactive dialogue where -I appears)
  /// and applies the defaults. Help and version end the program with
  /// status 0; rejected options, stray arguments and an unknown library name
  /// end it with status 1.
  void parse();

  const std::string &getCurrentDir() const { return CurrentDir; }
  const std::string &getExecutablePath() const { return ExecutablePath; }
  const std::string &getInstallDir() const { return InstallDir; }
  int getLibrarySet() const { return LibrarySet; }
  const std::string &getCompilerOptions() const { return CompilerOptions; }
  const std::string &getAssemblerOptions() const { return AssemblerOptions; }
  const std::string &getOutput() const { return Output; }

private:
  void printUsage() const;
  void printVersion() const;
  void runInteractive();
  void addLibraries(const std::string &List);
  static void appendOptions(std::string &Options, const std::string &List);
  void finish();

  std::string CurrentDir;
  std::string ExecutablePath;
  std::string InstallDir;
  int LibrarySet = 0;
  std::string CompilerOptions;
  std::string AssemblerOptions;
  std::string Output = "libout.a";
  int Argc;
  char **Argv;
};

/// The one parser of the process, set by its constructor.
extern OptParser *TheOptParser;

/// Writes "library-generator: error: " and \p Message to standard error.
void reportError(const std::string &Message);

/// Reports \p Message as an error and ends the program with status 1.
[[noreturn]] void fatal(const std::string &Message);

#endif // LIBRARY_GENERATOR_OPTPARSER_H
