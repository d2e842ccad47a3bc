# -*- Python -*-

import os

config.rl78_home = os.environ.get("RL78_HOME", "/opt/rl78-llvm")
# The build that test/lit.site.cfg.py picks.
config.rl78_build_dir = os.path.join(config.rl78_home, {
    "ON": "build-assertions", "OFF": "build-release"}.get(
        os.environ.get("RL78_ASSERTIONS", ""), "build"))

lit_config.load_config(config, os.path.join(os.path.dirname(__file__),
                                            "lit.cfg.py"))
