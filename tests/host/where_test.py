#!/usr/bin/env python3
"""`appmgr-host methods --where NAME` names the files of every handler and exported function of the host's table:
its declaration and definition (the lines naming it), its descriptor, procedure bodies and tests, all files of the
source tree."""
import os
import subprocess
import sys

from host_test import check

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# (name, lines its listing holds)
KNOWN = [
    ("onMsgSetTableFilters", ["declaration entity/setting/TableFiltersMethods.inc:",
                              "definition entity/setting/TableFilters.cpp:", "descriptor entity/setting/TableFilters.cpp:",
                              "test tests/entity/setting/TableFiltersTest.cpp"]),
    ("lookupHalvorns", ["definition entity/browse/HalvornList.cpp:", " kLookupHalvorns"]),
    ("onMsgGetHalvornParameters", ["declaration halvorn/EvHalvornParams.h:"]),
    ("onMsgGetWebServerList", ["procedure platform/serverdb/procedures/"]),
    ("hjmDisableClientActivityAfterNameChange", ["definition halvorn/migration/MigratedClientSource.cpp:"]),
]


def line_text(rel, line):
    with open(os.path.join(SOURCE, rel), encoding="utf-8") as f:
        return f.read().split("\n")[line - 1]


def main():
    binary = sys.argv[1]

    def host(*args):
        return subprocess.run([binary] + list(args), capture_output=True, text=True, timeout=60)

    names = sorted({line.split()[-1] for line in host("methods").stdout.splitlines()})
    # Every name in one run: the listings in turn, a blank line between two.
    every = host("methods", *[arg for name in names for arg in ("--where", name)])
    check(every.returncode == 0, "methods --where, every name: %s" % every.stderr)
    parts = every.stdout.rstrip("\n").split("\n\n")
    check(len(parts) == len(names), "a listing per name: %d of %d" % (len(parts), len(names)))
    listings = dict(zip(names, parts))
    alone = host("methods", "--where", "onMsgSetTableFilters")
    check(alone.returncode == 0 and alone.stdout.rstrip("\n") == listings["onMsgSetTableFilters"],
          "one name alone lists as it does among all: " + alone.stdout)
    wrong = []
    for name, listing in listings.items():
        lines = listing.splitlines()
        kinds = {line.split()[0] for line in lines}
        if not {"declaration", "definition"} <= kinds:
            wrong.append("%s: %s" % (name, lines))
            continue
        for line in lines:
            kind, where = line.split()[:2]
            path, _, at = where.partition(":")
            if not os.path.isfile(os.path.join(SOURCE, path)):
                wrong.append("%s: %s names no file" % (name, line))
            elif kind in ("declaration", "definition") and name not in line_text(path, int(at)):
                wrong.append("%s: %s does not name it" % (name, line))
            elif kind == "descriptor" and line.split()[2] not in line_text(path, int(at)):
                wrong.append("%s: %s is not the descriptor's line" % (name, line))
    check(not wrong, "%d of %d listings:\n%s" % (len(wrong), len(names), "\n".join(wrong[:40])))

    for name, expected in KNOWN:
        listing = listings[name]
        check(all(part in listing for part in expected), "%s: %s" % (name, listing))
    # A page or routed request that no test names lists the tests of the dispatcher that reaches it, each of
    # which that dispatcher's own listing names.
    through = [(name, line) for name, listing in listings.items() for line in listing.splitlines()
               if line.startswith("test ") and line.endswith(")") and " (through " in line]
    check(through, "a page reached through its dispatcher lists the dispatcher's tests")
    for name, line in through:
        test, dispatcher = line[:-1].split(" (through ")
        check(test in listings.get(dispatcher, "").splitlines(), "%s: %s, which %s's listing does not name" % (
            name, line, dispatcher))
    # Spelled in two, so that this file does not name the page: naming it would make this file its test.
    page = listings.get("lookup" + "Db2InstanceProperties", "")
    check("(through lookupInstanceProperties)" in page, "the Db2 instance page through its dispatcher: " + page)
    unknown = host("methods", "--where", "onMsgNoSuchRequest")
    check(unknown.returncode == 2 and "no request handler or exported function named" in unknown.stderr,
          "an unknown name: " + unknown.stderr)
    print("where: passed")


if __name__ == "__main__":
    main()
