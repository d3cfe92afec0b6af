#!/usr/bin/env python3
"""Writes the dynamic list of libEvAppMgr.so: the data its objects define.

usage: dynamic_list.py OUTPUT NM OBJECT...

Linked with the list (and -Bsymbolic-functions), the library binds inside itself
its calls of its own functions, its vtables and its type information; the data
named here (globals, constants, static members, function-local statics, inline
variables) stays one object for every caller, as a program that copies it,
defines it too or compares its address expects. A program that holds its own
copy of a vtable or of type information (compared by name) sees the same
values, and the loader no longer looks thousands of them up.
"""

import subprocess
import sys

# Vtables, VTTs, construction vtables, type information and its names.
BOUND_INSIDE = ("_ZTV", "_ZTT", "_ZTC", "_ZTI", "_ZTS")


def data(nm, objects):
    listed = subprocess.run([nm, "--format=sysv", "-g", "--defined-only", *objects], check=True,
                            capture_output=True, text=True)
    names = set()
    for line in listed.stdout.splitlines():
        fields = [field.strip() for field in line.split("|")]
        if len(fields) < 7 or fields[3] != "OBJECT":
            continue  # a heading, a function, a section or a symbol without a type
        if not fields[0].startswith(BOUND_INSIDE):
            names.add(fields[0])
    return sorted(names)


def main():
    output, nm, objects = sys.argv[1], sys.argv[2], sys.argv[3:]
    # A module's precompiled header is listed among its objects; it defines nothing.
    objects = [o for o in objects if o.endswith(".o")]
    lines = ["{"] + ['  "%s";' % name for name in data(nm, objects)] + ["};", ""]
    with open(output, "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
