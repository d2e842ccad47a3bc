# -*- Python -*-
# lit configuration for the RL78 unit tests (GoogleTest programs).

import os

import lit.formats

config.name = "RL78-Unit"
config.suffixes = []
config.test_source_root = os.path.join(config.rl78_build_dir, "unittests",
                                       "Target", "RL78")
config.test_exec_root = config.test_source_root
config.test_format = lit.formats.GoogleTest(".", "Tests")
