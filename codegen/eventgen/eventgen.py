#!/usr/bin/env python3
"""Turns the message catalogue into C++ headers.

Input: a folder of catalogue files (platform/event/messages/AREA.txt), one
message a line: its id in hex, a tab, its name (CamelCase, starting with a
capital), a tab, the English text (a final backslash-n, kept as it is here,
is the text's final line feed: platform/event/MessageCatalogue.cpp turns it
into one). Lines that are empty or start with '#' are comments.

Output: one catalogue/messages/AREA.h per file (`namespace Msg` of one
`constexpr unsigned long` per name, in id order; AREA the file's name in
CamelCase: topology_arrays.txt gives catalogue/messages/TopologyArrays.h), so
that a new message rebuilds only the files that use its area, and
platform/event/MessageCatalogueData.h (the texts by id of all files, which
platform/event/MessageCatalogue.cpp reads). A header whose content did not
change keeps its timestamp, so an edit of a text rebuilds the catalogue alone
and an edit of the names the code that uses them. With --list it prints the
headers it writes.
An id or a name given twice, across all files, or a malformed line, fails.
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


def area_name(path):
    """The CamelCase name of a catalogue file: topology_arrays.txt is TopologyArrays."""
    return ''.join(word[:1].upper() + word[1:] for word in path.stem.split('_'))


def given(place, path):
    """Where an id or a name was given first, from a line of `path`."""
    file, number = place
    return f'on line {number}' if file == path.name else f'in {file}:{number}'


def read_catalogue(path, ids, names):
    """[(id, name, text)] in the file's order; `ids` and `names` hold where each
    was given (FILE:LINE) in the files read before, and gain this file's."""
    messages = []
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
            raise CatalogueError(f'{where}: message 0x{value:08X} is already given {given(ids[value], path)}')
        if name in names:
            raise CatalogueError(f'{where}: the name {name} is already given {given(names[name], path)}')
        if not text.strip():
            raise CatalogueError(f'{where}: message {name} has no text')
        ids[value] = names[name] = (path.name, number)
        messages.append((value, name, text))
    return messages


def names_header(path, messages):
    lines = ['#pragma once', f'// Generated from platform/event/messages/{path.name}; do not edit.', '',
             '// The names of the message ids.', 'namespace Msg {']
    lines += [f'constexpr unsigned long {name} = 0x{value:08X};' for value, name, _ in sorted(messages)]
    lines += ['}  // namespace Msg', '']
    return '\n'.join(lines)


def texts_header(messages):
    body = ''.join(f'0x{value:08X}\t{text}\n' for value, _, text in messages)
    if ')catalogue"' in body:
        raise CatalogueError('a text holds the end of the generated raw string')
    return ('#pragma once\n// Generated from platform/event/messages; do not edit.\n'
            f'static const char kMessageCatalogueText[] = R"catalogue({body})catalogue";\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--catalogue', required=True, type=pathlib.Path)
    ap.add_argument('--out', required=True, type=pathlib.Path)
    ap.add_argument('--list', action='store_true')
    args = ap.parse_args()
    headers = {args.out / 'catalogue' / 'messages' / f'{area_name(path)}.h': path
               for path in sorted(args.catalogue.glob('*.txt'))}
    if not headers:
        sys.exit(f'eventgen: {args.catalogue} holds no catalogue file (AREA.txt)')
    if args.list:
        print(';'.join(str(header) for header in headers))
        return
    try:
        ids, names = {}, {}
        areas = {header: (path, read_catalogue(path, ids, names)) for header, path in headers.items()}
        texts = texts_header([message for _, messages in areas.values() for message in messages])
        outputs = {header: names_header(path, messages) for header, (path, messages) in areas.items()}
    except (CatalogueError, OSError, UnicodeDecodeError) as e:
        sys.exit(f'eventgen: {e}')
    for header, text in outputs.items():
        write(header, text)
    write(args.out / 'platform' / 'event' / 'MessageCatalogueData.h', texts)


if __name__ == '__main__':
    main()
