#!/usr/bin/env python3
"""Writes the host's index of where each request lives (`appmgr-host methods --where NAME`): for every member or
export declared in a *Methods.inc or *Exports.inc file of the handler folders or in a front class's body, the
declaration, the definitions
(a member of a handler class, or a plain function), the descriptors a definition names (an XmlFrame constant or a
LegacyFrame or LegacyLookup), the bodies of the stored procedures its source includes (procedures/NAME.sql, or the
source of the server database that registers NAME natively) and the test files that name it. A name that no test
names lists the tests of the nearest handlers that reach it (a dispatcher whose body calls it, or names a constant
of its source that names it, such as a routing table), each "(through DISPATCHER)".

    where.py --root SRC --folders FOLDER... --tests tests --serverdb platform/serverdb --out HandlerFilesData.cpp
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from brackets import closing_index  # noqa: E402
from handlers import (DECLARATION, DESCRIPTOR, EXPORT, code_only, front_classes, xml_descriptors,  # noqa: E402
                      xml_helpers)
from outputs import write  # noqa: E402

PROCEDURE_INCLUDE = re.compile(r'#\s*include\s+"Db/Proc/(\w+)\.h"')
TEST_SUFFIXES = ('.cpp', '.h', '.py')


def line_of(text, at):
    return text.count('\n', 0, at) + 1


def files_of(root, folder, suffixes):
    """The files below `folder` (relative to `root`) that end with one of `suffixes`, sorted."""
    found = []
    for parent, _, names in os.walk(os.path.join(root, folder)):
        found += [os.path.relpath(os.path.join(parent, n), root) for n in names if n.endswith(suffixes)]
    return sorted(found)


def read(root, rel):
    with open(os.path.join(root, rel), encoding='utf-8') as fh:
        return fh.read()


def declarations(root, folders):
    """{name: ['file:line']} of the members and exports the *Methods.inc and *Exports.inc files declare, and of the
    members the front classes' bodies declare."""
    declared = {}
    headers = [os.path.join(f, rel) for f in folders for rel in sorted(os.listdir(os.path.join(root, f)))
               if rel.endswith('.h')]
    for header, (start, end), _ in front_classes(root, headers).values():
        # Comments blanked in place, as front_classes reads the header.
        text = re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)), read(root, header))
        for match in DECLARATION.finditer(text, start, end):
            declared.setdefault(match.group(2), []).append(f'{header}:{line_of(text, match.start(2))}')
    for folder in folders:
        for rel in sorted(os.listdir(os.path.join(root, folder))):
            rel = os.path.join(folder, rel)
            if not rel.endswith(('Methods.inc', 'Exports.inc')):
                continue
            text = code_only(read(root, rel))
            pattern = EXPORT if rel.endswith('Exports.inc') else DECLARATION
            for match in pattern.finditer(text):
                declared.setdefault(match.group(2), []).append(f'{rel}:{line_of(text, match.start(2))}')
    return declared


def definitions(rel, text, names):
    """[(name, line, body)] of the functions of `text` named in `names` that it defines (not declares)."""
    found = []
    for match in re.finditer(r'(?<![\w.>])(?:\w+::)?(\w+)\s*\(', text):
        if match.group(1) not in names:
            continue
        after = closing_index(text, match.end() - 1)
        opening = after is not None and re.match(r'\s*(?:const\s*)?(?:noexcept\s*)?\{', text[after:])
        if not opening:
            continue
        at = after + opening.end() - 1
        end = closing_index(text, at) or len(text)
        found.append((match.group(1), line_of(text, match.start(1)), text[at:end]))
    return found


INITIALIZED = re.compile(r'\b(\w+)\s*(?:\[\s*\w*\s*\])?\s*=\s*\{')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof'}


# The names `definitions` looks for when it gathers every function of a source.
class AnyFunctionName:
    def __contains__(self, name):
        return name not in NOT_FUNCTIONS


def call_graph(root, sources):
    """{callee: {caller}} over the functions the sources define and the tables they initialize with braces, each
    (source, identifier): a body that names an identifier calls the one of its own source, else the one
    definition the tree has."""
    bodies = {}  # (source, identifier): [body]
    for rel in sources:
        if not rel.endswith('.cpp'):
            continue
        text = code_only(read(root, rel))
        for name, _, body in definitions(rel, text, AnyFunctionName()):
            bodies.setdefault((rel, name), []).append(body)
        for match in INITIALIZED.finditer(text):
            end = closing_index(text, match.end() - 1)
            bodies.setdefault((rel, match.group(1)), []).append(text[match.end():end or len(text)])
    homes = {}
    for rel, name in bodies:
        homes.setdefault(name, []).append(rel)
    callers = {}
    for caller, texts in bodies.items():
        rel = caller[0]
        for name in set(re.findall(r'\b[A-Za-z_]\w*\b', ' '.join(texts))) & homes.keys() - {caller[1]}:
            if (rel, name) in bodies:
                callers.setdefault((rel, name), set()).add(caller)
            elif len(homes[name]) == 1:
                callers.setdefault((homes[name][0], name), set()).add(caller)
    return callers


def procedure_bodies(root, serverdb):
    """{procedure: 'file'}: procedures/NAME.sql, or the source that registers a native body under NAME (by a
    registration of its own, else the source whose text names it)."""
    bodies, named = {}, {}
    for rel in files_of(root, serverdb, ('.cpp',)):
        text = read(root, rel)
        for name in re.findall(r'ServerProcedureRegistration\s+\w+\s*\(\s*"(\w+)"', text):
            bodies[name.lower()] = rel
        for name in re.findall(r'"(\w+)"', text):
            named.setdefault(name.lower(), rel)
    bodies = {**named, **bodies}
    for rel in files_of(root, os.path.join(serverdb, 'procedures'), ('.sql',)):
        bodies[os.path.splitext(os.path.basename(rel))[0].lower()] = rel
    return bodies


def descriptor_lines(rel, text, helpers):
    """{descriptor: line} of the XmlFrame, LegacyFrame and LegacyLookup descriptors of one source."""
    found = {m.group('name'): line_of(text, m.start('name')) for m in DESCRIPTOR.finditer(text)}
    for name in xml_descriptors(rel, text, {**helpers, **xml_helpers(rel, text)}):
        found[name] = line_of(text, re.search(rf'\b{name}\s*=', text).start())
    return found


def index(root, folders, tests, serverdb):
    """{name: [line of the listing]}."""
    declared = declarations(root, folders)
    names = set(declared)
    bodies = procedure_bodies(root, serverdb)
    entries = {name: [f'declaration {where}' for where in places] for name, places in declared.items()}
    sources = [os.path.join(folder, rel) for folder in folders for rel in sorted(os.listdir(os.path.join(root, folder)))]
    helpers = {}
    for rel in sources:
        if rel.endswith('.h'):
            helpers.update(xml_helpers(rel, code_only(read(root, rel))))
    for rel in sources:
        if rel.endswith('.cpp'):
            raw = read(root, rel)
            text = code_only(raw)
            found = definitions(rel, text, names)
            if not found:
                continue
            descriptors = descriptor_lines(rel, text, helpers)
            procedures = sorted({bodies.get(p.lower(), f'(no body) {p}') for p in PROCEDURE_INCLUDE.findall(raw)})
            for name, line, body in found:
                lines = entries[name]
                lines.append(f'definition {rel}:{line}')
                lines += [f'descriptor {rel}:{at} {var}' for var, at in sorted(descriptors.items(), key=lambda d: d[1])
                          if re.search(rf'\b{var}\b', body)]
                lines += [f'procedure {p}' for p in procedures if f'procedure {p}' not in lines]
    word = re.compile(r'\b(' + '|'.join(sorted(names, key=len, reverse=True)) + r')\b') if names else None
    tested = {}
    for rel in files_of(root, tests, TEST_SUFFIXES):
        for name in sorted(set(word.findall(read(root, rel)))) if word else []:
            entries[name].append(f'test {rel}')
            tested.setdefault(name, []).append(rel)
    callers = call_graph(root, sources)
    for name in sorted(names - set(tested)):
        entries[name] += [f'test {rel} (through {caller})' for caller, rel in tests_through(name, callers, tested)]
    return entries


def tests_through(name, callers, tested):
    """[(handler, test)] of the nearest handlers above `name` in the call graph that tests name, breadth first."""
    level = sorted(node for node in callers if node[1] == name)
    seen = set(level)
    while level:
        level = sorted({up for node in level for up in callers.get(node, ())} - seen)
        found = sorted({(node[1], rel) for node in level for rel in tested.get(node[1], [])})
        if found:
            return found
        seen |= set(level)
    return []


def cstring(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', required=True)
    ap.add_argument('--folders', nargs='+', required=True)
    ap.add_argument('--tests', required=True)
    ap.add_argument('--serverdb', required=True)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    entries = index(args.root, args.folders, args.tests, args.serverdb)
    lines = ['// Generated by codegen/hostgen/where.py; do not edit.', '#include "host/HandlerFiles.h"', '',
             'const HandlerFiles kHandlerFiles[] = {']
    lines += [f'    {{{cstring(name)}, {cstring(chr(10).join(entries[name]))}}},' for name in sorted(entries)]
    lines += ['};', 'const size_t kHandlerFilesCount = sizeof kHandlerFiles / sizeof kHandlerFiles[0];', '']
    write(args.out, '\n'.join(lines))


if __name__ == '__main__':
    main()
