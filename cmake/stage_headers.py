#!/usr/bin/env python3
"""Stages the installed headers: each SOURCE=PATH copied to OUTDIR/PATH, its includes of another
staged header named from OUTDIR's parent (`#include "EvAppMgr/PATH"`), so that a program needs
only the installed include/ folder. An include of a header of the tree that is not staged fails.

usage: stage_headers.py OUTDIR SOURCE=PATH...
"""

import os
import re
import sys

INCLUDE = re.compile(r'^(\s*#\s*include\s*)"([^"]+)"', re.M)


def main():
    out_dir, pairs = sys.argv[1], [arg.split("=", 1) for arg in sys.argv[2:]]
    staged = {path for _, path in pairs}
    prefix = os.path.basename(out_dir.rstrip("/"))
    for source, path in pairs:
        with open(source, encoding="utf-8") as f:
            text = f.read()

        def named(match):
            included = match.group(2)
            if included not in staged:
                sys.exit("%s includes %s, which is not installed" % (source, included))
            return '%s"%s/%s"' % (match.group(1), prefix, included)

        target = os.path.join(out_dir, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(INCLUDE.sub(named, text))


if __name__ == "__main__":
    main()
