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

# Without the program the suite would quietly hold no test at all.
unit_program = os.path.join(config.test_source_root, "RL78Tests")
if not os.access(unit_program, os.X_OK):
    lit_config.fatal(f"the unit-test program {unit_program} is missing; "
                     "build it with scripts/setup")
