#!/usr/bin/env python3
"""Turns the item and application-type catalogue into C++ headers.

Input: a folder of TOML files, each with any of the tables
  [items]      Name = number        tagged-item ids of the legacy protocol
  [app_types]  Name = number        application types
  [app_type_sets]  Name = [number or type name, ...]   named groups of types
                   (a predicate, and the members in their order as NAMEInOrder)
  [numbers.Kind]   Name = number    further kinds of numbers (operating-system ids,
                                    reply codes, states)
  [bits.Kind]      Name = mask      kinds of bit masks (status and capability bits)
  [entity_texts]   ItemName = offset   items of requests whose text names or describes an
                                    entity: the text starts `offset` bytes into the item
                                    (after a leading number) and runs to a NUL or its end

Output: catalogue/ItemId.h (`enum class ItemId : uint32_t`, the id type, and `itemId(item)`), one
catalogue/items/AREA.h per file with items (`namespace Item` of its ItemId constants, AREA the file's
name in CamelCase: subclient_lookup.toml gives catalogue/items/SubclientLookup.h), so that a new item
rebuilds only the files that use its area; catalogue/EntityTexts.h (`entityTextOffset(id)`),
catalogue/ItemNames.h (`catalogueItemName(id)`, the item's name for log lines),
catalogue/AppType.h (`namespace AppType` constants with `isCatalogued(type)`, and `namespace AppTypeSet`
membership tests), and one catalogue/KIND.h per kind of number (its `namespace KIND` of uint32_t
constants, masks written in hexadecimal), so that a new number rebuilds only the files that use its
kind. With --list it prints the headers it writes.
A name or a number that appears twice within a kind, across all files, fails.
"""
import argparse
import pathlib
import re
import sys
import tomllib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'common'))
from outputs import write  # noqa: E402

NAME = re.compile(r'^[A-Z][A-Za-z0-9]*$')


class CatalogueError(Exception):
    pass


def gather(files, table, kind=None):
    names, numbers = {}, {}
    for path in files:
        with open(path, 'rb') as fh:
            doc = tomllib.load(fh)
        entries = doc.get(table, {}).get(kind, {}) if kind else doc.get(table, {})
        label = f'{table}.{kind}' if kind else table
        for name, number in entries.items():
            where = f'{path.name}: [{label}] {name}'
            if not NAME.match(name):
                raise CatalogueError(f'{where}: a name is CamelCase, starting with a capital')
            if not isinstance(number, int) or isinstance(number, bool) or not 0 <= number < 2**32:
                raise CatalogueError(f'{where}: the number must be an unsigned 32-bit integer')
            if name in names:
                raise CatalogueError(f'{where}: the name is already given in {names[name][1]}')
            if number in numbers:
                raise CatalogueError(f'{where}: {number} is already {numbers[number][0]} ({numbers[number][1]})')
            names[name] = (number, path.name)
            numbers[number] = (name, path.name)
    return {name: number for name, (number, _) in names.items()}


def table_entries(files, table):
    """(file name, name, value) of every entry of `table`, file by file."""
    for path in files:
        with open(path, 'rb') as fh:
            doc = tomllib.load(fh)
        for name, value in doc.get(table, {}).items():
            yield path.name, name, value


def gather_sets(files, types):
    sets = {}
    for file, name, members in table_entries(files, 'app_type_sets'):
        where = f'{file}: [app_type_sets] {name}'
        if not NAME.match(name):
            raise CatalogueError(f'{where}: a name is CamelCase, starting with a capital')
        if name in sets:
            raise CatalogueError(f'{where}: the set is already given')
        numbers = []
        for member in members:
            if isinstance(member, str):
                if member not in types:
                    raise CatalogueError(f'{where}: {member} is not an application type')
                member = types[member]
            if not isinstance(member, int) or isinstance(member, bool):
                raise CatalogueError(f'{where}: members are numbers or application type names')
            if member in numbers:
                raise CatalogueError(f'{where}: {member} is listed twice')
            numbers.append(member)
        sets[name] = numbers
    return sets


def number_kinds(files):
    """{kind: table} of the [numbers.Kind] and [bits.Kind] tables; a kind is one or the other."""
    kinds = {}
    for path in files:
        with open(path, 'rb') as fh:
            doc = tomllib.load(fh)
        for table in ('numbers', 'bits'):
            for kind in doc.get(table, {}):
                if not NAME.match(kind):
                    raise CatalogueError(f'{path.name}: [{table}.{kind}]: a kind is CamelCase, starting with a capital')
                if kind in ('Item', 'ItemId', 'EntityTexts', 'AppType'):
                    raise CatalogueError(f'{path.name}: [{table}.{kind}]: {kind} is a name of the catalogue\'s own')
                if kinds.setdefault(kind, table) != table:
                    raise CatalogueError(f'{path.name}: [{table}.{kind}]: {kind} is already a kind of {kinds[kind]}')
    return dict(sorted(kinds.items()))


def gather_entity_texts(files, items):
    offsets = {}
    for file, name, offset in table_entries(files, 'entity_texts'):
        where = f'{file}: [entity_texts] {name}'
        if name not in items:
            raise CatalogueError(f'{where}: {name} is not an item')
        if name in offsets:
            raise CatalogueError(f'{where}: the item is already given')
        if not isinstance(offset, int) or isinstance(offset, bool) or not 0 <= offset < 2**16:
            raise CatalogueError(f'{where}: the offset must be a number of bytes')
        offsets[name] = offset
    return {items[name]: offset for name, offset in offsets.items()}


def numbers_header(kind, numbers, table):
    lines = ['#pragma once', '// Generated from platform/itemdefs; do not edit.', '', '#include <cstdint>', '',
             f'namespace {kind} {{']
    form = '#x' if table == 'bits' else 'd'
    lines += [f'constexpr uint32_t {name} = {number:{form}};'
              for name, number in sorted(numbers.items(), key=lambda kv: kv[1])]
    lines += [f'}}  // namespace {kind}', '']
    return '\n'.join(lines)


def area_name(path):
    """The CamelCase name of a definition file: subclient_lookup.toml is SubclientLookup."""
    return ''.join(word[:1].upper() + word[1:] for word in path.stem.split('_'))


ITEM_ID_HEADER = '\n'.join([
    '#pragma once', '// Generated from platform/itemdefs; do not edit.', '', '#include <cstdint>', '',
    '// The id of a tagged item of the legacy protocol. Its names, `Item::Name`, are',
    '// constants of one header per area of the catalogue (catalogue/items/AREA.h).',
    'enum class ItemId : uint32_t {};', '',
    'constexpr uint32_t itemId(ItemId item) { return static_cast<uint32_t>(item); }', ''])


def area_items_header(path, items):
    lines = ['#pragma once', f'// Generated from platform/itemdefs/{path.name}; do not edit.', '',
             '#include "catalogue/ItemId.h"', '', 'namespace Item {']
    lines += [f'inline constexpr ItemId {name}{{{number}}};'
              for name, number in sorted(items.items(), key=lambda kv: kv[1])]
    lines += ['}  // namespace Item', '']
    return '\n'.join(lines)


def entity_texts_header(entity_texts):
    lines = ['#pragma once', '// Generated from platform/itemdefs; do not edit.', '', '#include <cstdint>', '',
             '// Where the text that names or describes an entity starts in a request item',
             '// of `id` (it runs to a NUL or the item\'s end); -1 for items of other kinds.',
             'constexpr int entityTextOffset(uint32_t id) {', '    switch (id) {']
    lines += [f'    case {number}: return {offset};' for number, offset in sorted(entity_texts.items())]
    lines += ['    default: return -1;', '    }', '}', '']
    return '\n'.join(lines)


def item_names_header(items):
    lines = ['#pragma once', '// Generated from platform/itemdefs; do not edit.', '', '#include <cstdint>', '',
             '// The catalogue\'s name of item `id` ("MaxEvents"), null for an id it does not name.',
             'constexpr const char* catalogueItemName(uint32_t id) {', '    switch (id) {']
    lines += [f'    case {number}: return "{name}";' for name, number in sorted(items.items(), key=lambda kv: kv[1])]
    lines += ['    default: return nullptr;', '    }', '}', '']
    return '\n'.join(lines)


def app_type_header(types, sets):
    lines = ['#pragma once', '// Generated from platform/itemdefs; do not edit.', '', '// Application types.',
             'namespace AppType {']
    lines += [f'constexpr unsigned long {name} = {number};'
              for name, number in sorted(types.items(), key=lambda kv: kv[1])]
    cases = ' '.join(f'case {n}:' for n in sorted(set(types.values())))
    lines += ['// Whether the catalogue names the type.', 'constexpr bool isCatalogued(unsigned long type) {',
              f'    switch (type) {{ {cases} return true; default: return false; }}', '}']
    lines += ['}  // namespace AppType', '', '// Named groups of application types.', 'namespace AppTypeSet {']
    for name, numbers in sorted(sets.items()):
        cases = ' '.join(f'case {n}:' for n in sorted(numbers))
        lines.append(f'constexpr bool {name[0].lower() + name[1:]}(unsigned long type) {{')
        lines.append(f'    switch (type) {{ {cases} return true; default: return false; }}')
        lines.append('}')
        members = ', '.join(str(n) for n in numbers)
        lines.append(f'// The members of {name} in the order the catalogue lists them.')
        lines.append(f'inline constexpr unsigned long {name[0].lower() + name[1:]}InOrder[] = {{{members}}};')
    lines += ['}  // namespace AppTypeSet', '']
    return '\n'.join(lines)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--defs', required=True, type=pathlib.Path)
    ap.add_argument('--out', required=True, type=pathlib.Path)
    ap.add_argument('--list', action='store_true')
    args = ap.parse_args()
    files = sorted(args.defs.glob('*.toml'))
    try:
        items = gather(files, 'items')
        types = gather(files, 'app_types')
        sets = gather_sets(files, types)
        tables = number_kinds(files)
        kinds = {kind: gather(files, table, kind) for kind, table in tables.items()}
        entity_texts = gather_entity_texts(files, items)
    except (CatalogueError, tomllib.TOMLDecodeError) as e:
        sys.exit(f'itemgen: {e}')
    headers = {'ItemId.h': ITEM_ID_HEADER, 'EntityTexts.h': entity_texts_header(entity_texts),
               'AppType.h': app_type_header(types, sets), 'ItemNames.h': item_names_header(items)}
    for path in files:
        area = gather([path], 'items')
        if area:
            headers[f'items/{area_name(path)}.h'] = area_items_header(path, area)
    headers.update({f'{kind}.h': numbers_header(kind, numbers, tables[kind]) for kind, numbers in kinds.items()})
    if args.list:
        print(';'.join(str(args.out / 'catalogue' / name) for name in headers))
        return
    for name, text in headers.items():
        write(args.out / 'catalogue' / name, text)


if __name__ == '__main__':
    main()
