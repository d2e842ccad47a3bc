# -*- Python -*-
# lit configuration for the RL78 toolchain tests.

import os

import lit.formats
from lit.llvm import llvm_config
from lit.llvm.subst import ToolSubst

config.name = "RL78"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".ll", ".s", ".test", ".yaml", ".mir", ".c", ".cpp"]
config.excludes = ["Inputs", "lit.cfg.py", "lit.site.cfg.py"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.rl78_build_dir, "test-output")

llvm_config.use_default_substitutions()
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)

tools = ["llc", "llvm-mc", "llvm-objdump", "llvm-readobj", "llvm-readelf",
         "llvm-dwarfdump",
         "llvm-ar", "yaml2obj", "obj2yaml", "ld.lld", "FileCheck", "not",
         "count", "split-file", "rl78-sim", "clang", "llvm-objcopy",
         "llvm-strip", "llvm-size", "llvm-nm", "llvm-symbolizer",
         "llvm-addr2line", "llvm-cxxfilt", "llvm-ranlib", "llvm-strings"]
# `--param verify-machineinstrs=1` runs every llc (directly and through
# run-ir) with the machine verifier after each pass.
verify = lit_config.params.get("verify-machineinstrs", "0") not in ("", "0")
llc_extra = ["-verify-machineinstrs"] if verify else []
llvm_config.add_tool_substitutions(
    [ToolSubst(t, extra_args=llc_extra if t == "llc" else None)
     for t in tools if os.path.exists(os.path.join(config.llvm_tools_dir, t))],
    [config.llvm_tools_dir])

# The C front end is left out of builds made with RL78_CLANG=OFF; its tests
# then report as unsupported.
if os.path.exists(os.path.join(config.llvm_tools_dir, "clang")):
    config.available_features.add("clang")

# The library generator is installed beside the makefiles it runs.
config.substitutions.append(
    ("%library-generator-dir",
     os.path.join(config.rl78_home, "library-generator")))
config.substitutions.append(
    ("%library-generator",
     os.path.join(config.rl78_home, "library-generator", "library-generator")))
config.substitutions.append(("%python", config.python_executable))
# The directory of the tools under test, for scripts that take it.
config.substitutions.append(("%rl78-bin", config.llvm_tools_dir))
# The checkout's scripts and the simulator's run-time files.
repo_dir = os.path.dirname(config.test_source_root)
config.substitutions.append(("%scripts", os.path.join(repo_dir, "scripts")))
config.substitutions.append(
    ("%rl78-runtime", os.path.join(repo_dir, "simulator", "runtime")))
# The runtime library and start-up objects, one directory per core type
# (built by scripts/setup).
config.substitutions.append(
    ("%rl78-rtlib", os.path.join(config.rl78_home, "runtime")))
# Compile C with clang's RL78 driver and run it on rl78-sim at several
# configurations.
config.substitutions.append(
    ("%run-c", "%s %s --tools=%s" % (
        config.python_executable, os.path.join(repo_dir, "scripts", "run-c"),
        config.llvm_tools_dir)))
# Compile IR, link it with the runtime and run it on rl78-sim.
config.substitutions.append(
    ("%run-ir", "%s %s --tools=%s --runtime=%s%s" % (
        config.python_executable, os.path.join(repo_dir, "scripts", "run-ir"),
        config.llvm_tools_dir, os.path.join(config.rl78_home, "runtime"),
        "".join(" --llc-arg=" + a for a in llc_extra))))
