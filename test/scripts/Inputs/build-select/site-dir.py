"""Prints the build directory a lit site configuration picks: runs the part
of the file before it hands over to lit, with a stand-in config object.

Usage: site-dir.py LIT_SITE_CFG
"""

import sys


class Config:
    pass


text = open(sys.argv[1]).read()
# Everything up to the first use of lit itself.
text = text.split("\nimport lit")[0].split("\nlit_config")[0]
config = Config()
exec(compile(text, sys.argv[1], "exec"), {"config": config})
print(config.rl78_build_dir)
