#!/usr/bin/env python3
"""Turns the message catalogue into C++ headers.

Input: platform/event/messages.txt, one message a line: its id in hex, a tab,
its name (CamelCase, starting with a capital), a tab, the English text. Lines
that are empty or start with '#' are comments.

Output: catalogue/Msg.h (`namespace Msg` of one `constexpr unsigned long` per
name, in id order) and platform/event/MessageCatalogueData.h (the texts by id,
which platform/event/MessageCatalogue.cpp reads). A header whose content did
not change keeps its timestamp, so an edit of a text rebuilds the catalogue
alone and an edit of the names the code that uses them.
An id or a name given twice, a malformed line, fails.
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'common'))
from outputs import write  # noqa: E402

NAME = re.compile(r'^[A-Z][A-Za-z0-9_]*$')
ID = re.compile(r'^0x[0-9A-Fa-f]{1,8}$')


class CatalogueError(Exception):
    pass


def read_catalogue(path):
    """[(id, name, text)] in the file's order."""
    messages, ids, names = [], {}, {}
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), start=1):
        if not line.strip() or line.startswith('#'):
            continue
        where = f'{path.name}:{number}'
        columns = line.split('\t', 2)
        if len(columns) != 3:
            raise CatalogueError(f'{where}: a message is its id, a tab, its name, a tab and its text '
                                 '(scripts/name_messages.py names a line that has none)')
        ident, name, text = columns
        if not ID.match(ident):
            raise CatalogueError(f'{where}: {ident!r} is not a 32-bit id in hex')
        if not NAME.match(name):
            raise CatalogueError(f'{where}: the name {name!r} is CamelCase, starting with a capital')
        value = int(ident, 16)
        if value in ids:
            raise CatalogueError(f'{where}: message 0x{value:08X} is already given on line {ids[value]}')
        if name in names:
            raise CatalogueError(f'{where}: the name {name} is already given on line {names[name]}')
        if not text.strip():
            raise CatalogueError(f'{where}: message {name} has no text')
        ids[value], names[name] = number, number
        messages.append((value, name, text))
    return messages


def names_header(messages):
    lines = ['#pragma once', '// Generated from platform/event/messages.txt; do not edit.', '',
             '// The names of the message ids.', 'namespace Msg {']
    lines += [f'constexpr unsigned long {name} = 0x{value:08X};' for value, name, _ in sorted(messages)]
    lines += ['}  // namespace Msg', '']
    return '\n'.join(lines)


def texts_header(messages):
    body = ''.join(f'0x{value:08X}\t{text}\n' for value, _, text in messages)
    if ')catalogue"' in body:
        raise CatalogueError('a text holds the end of the generated raw string')
    return ('#pragma once\n// Generated from platform/event/messages.txt; do not edit.\n'
            f'static const char kMessageCatalogueText[] = R"catalogue({body})catalogue";\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--catalogue', required=True, type=pathlib.Path)
    ap.add_argument('--out', required=True, type=pathlib.Path)
    args = ap.parse_args()
    try:
        messages = read_catalogue(args.catalogue)
        names, texts = names_header(messages), texts_header(messages)
    except (CatalogueError, OSError, UnicodeDecodeError) as e:
        sys.exit(f'eventgen: {e}')
    write(args.out / 'catalogue' / 'Msg.h', names)
    write(args.out / 'platform' / 'event' / 'MessageCatalogueData.h', texts)


if __name__ == '__main__':
    main()
