# -*- Python -*-
# Locations of the built toolchain; RL78_HOME overrides the default place.

import os

config.rl78_home = os.environ.get("RL78_HOME", "/opt/rl78-llvm")
# RL78_ASSERTIONS=ON or OFF picks the assertion or the release build of
# scripts/setup; without it, $RL78_HOME/build is the one set-up built last.
config.rl78_build_dir = os.path.join(config.rl78_home, {
    "ON": "build-assertions", "OFF": "build-release"}.get(
        os.environ.get("RL78_ASSERTIONS", ""), "build"))
config.llvm_tools_dir = os.path.join(config.rl78_build_dir, "bin")
config.llvm_src_root = os.path.join(config.rl78_home, "src", "llvm")
config.llvm_obj_root = config.rl78_build_dir
config.python_executable = "python3"

import lit.llvm
lit.llvm.initialize(lit_config, config)

lit_config.load_config(config, os.path.join(os.path.dirname(__file__),
                                            "lit.cfg.py"))
