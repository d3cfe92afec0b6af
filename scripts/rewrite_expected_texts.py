#!/usr/bin/env python3
"""Puts the error lines of a run's outcome into the expected texts of the tests.

A test program run with APPMGR_REWRITE_EXPECTED_TEXTS=FILE appends to FILE, for
each outcome text, the text without its error lines and as given (with them,
or without for a table that leaves them out), with the test that ran it and
its source (tests/support/Outcome.cpp). This script reads FILE and, in each
such source, puts the text as given in the place of each raw string literal
that reads exactly as the text without its error lines: a literal inside a
test's body takes that test's runs, one elsewhere (a table of the file) the
runs of the whole file. Where the runs of one literal text differ, its
literals take them in the order run when there are as many literals as
runs (a table of cases runs in the order written); else they are left alone
and named, for a hand edit, as are the expected texts built otherwise than
as one raw literal.

    rm -f /tmp/texts
    APPMGR_REWRITE_EXPECTED_TEXTS=/tmp/texts ctest --test-dir build-plain -R 'REGEX'
    python3 scripts/rewrite_expected_texts.py /tmp/texts [SOURCE...]

With SOURCEs named, only those are rewritten.
"""

import pathlib
import re
import sys

RAW = re.compile(r'R"([^()\\ ]{0,16})\((.*?)\)\1"', re.S)


def literal(text, delimiter):
    # The first delimiter, of the old one and a few plain ones, that the text never closes.
    for candidate in [delimiter, "", "x", "xx", "outcome"]:
        if ")" + candidate + '"' not in text:
            return 'R"' + candidate + "(" + text + ")" + candidate + '"'
    raise ValueError("no delimiter fits")


TEST = re.compile(r"TEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)\s*\{")


def test_of(name):
    # "Cases/Suite.Name/3" is Suite.Name.
    suite, _, test = name.partition(".")
    return suite.split("/")[-1] + "." + test.split("/")[0]


def bodies(text, literals):
    """Each test's body in `text` as (start, end, Suite.Name), its raw literals skipped."""
    found = []
    for match in TEST.finditer(text):
        depth, at = 1, match.end()
        spans = iter(span for span in literals if span[0] >= at)
        skip = next(spans, None)
        while depth and at < len(text):
            if skip and at == skip[0]:
                at = skip[1]
                skip = next(spans, None)
                continue
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            at += 1
        found.append((match.start(), at, match.group(1) + "." + match.group(2)))
    return found


def chosen(withs, places):
    # The text for each of `places` literals: one for all, or one for each in order.
    if len(set(withs)) == 1:
        return [withs[0]] * places
    return withs if len(withs) == places else None


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: rewrite_expected_texts.py FILE [SOURCE...]")
    only = {pathlib.Path(name).resolve() for name in sys.argv[2:]}
    runs = {}  # source -> (test or None, without) -> [with, ...] in the order run
    fields = pathlib.Path(sys.argv[1]).read_bytes().decode().split("\0")[:-1]
    for source, test, without, given in zip(*[iter(fields)] * 4):
        by_key = runs.setdefault(pathlib.Path(source).resolve(), {})
        by_key.setdefault((test_of(test), without), []).append(given)
        by_key.setdefault((None, without), []).append(given)
    root = pathlib.Path(__file__).resolve().parent.parent / "tests"
    left, found = [], 0
    for source, by_key in sorted(runs.items()):
        if root not in source.parents or (only and source not in only):
            continue
        text = source.read_text()
        literals = [(match.start(), match.end(), match.group(1), match.group(2)) for match in RAW.finditer(text)]
        tests = bodies(text, literals)

        def owner(at):
            return next((name for start, end, name in tests if start <= at < end), None)

        places = {}
        for start, _, _, content in literals:
            if (None, content) in by_key:
                key = (owner(start), content) if (owner(start), content) in by_key else (None, content)
                places.setdefault(key, []).append(start)
        replacement = {}
        for key, starts in places.items():
            texts = chosen(by_key[key], len(starts))
            if texts is None:
                left += [f"{source.relative_to(root.parent)}:{text.count(chr(10), 0, at) + 1}" for at in starts]
                continue
            found += 1
            replacement.update(zip(starts, texts))
        new, last = [], 0
        for start, end, delimiter, content in literals:
            if start in replacement and replacement[start] != content:
                new += [text[last:start], literal(replacement[start], delimiter)]
                last = end
        new.append(text[last:])
        if last:
            source.write_text("".join(new))
            print("rewrote", source.relative_to(root.parent))
    for place in left:
        print("left alone, its runs log differently:", place)
    print(found, "texts found,", len(left), "places left alone")


if __name__ == "__main__":
    main()
