#!/usr/bin/env python3
"""Gathers the EvAppMgr method declarations of every *Methods.inc file.

Writes the include list that the class body pulls in, and the host's table of
request handlers: XML handlers `long|void NAME(MessageInfo*, std::string&)`
(a void one answers 0) and
legacy handlers `long|int|void NAME(MessageInfo*)`.
"""
import argparse
import os
import re
import sys

XML = re.compile(r'^\s*(?:long|void)\s+(\w+)\s*\(\s*MessageInfo\s*\*\s*\w*\s*,\s*std::string\s*&\s*\w*\s*\)\s*;', re.M)
LEGACY = re.compile(r'^\s*(?:long|int|void)\s+(\w+)\s*\(\s*MessageInfo\s*\*\s*\w*\s*\)\s*;', re.M)
VOID_XML = re.compile(r'^\s*void\s+(\w+)\s*\(\s*MessageInfo\s*\*\s*\w*\s*,', re.M)
PREFIXES = ('onMsg', 'onControl', 'lookup', 'handle')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', required=True)
    ap.add_argument('--includes', required=True)
    ap.add_argument('--table', required=True)
    ap.add_argument('files', nargs='*')
    args = ap.parse_args()

    files = sorted(os.path.relpath(f, args.root) for f in args.files)
    xml, legacy, void_xml = {}, {}, set()
    for rel in files:
        with open(os.path.join(args.root, rel), encoding='utf-8') as fh:
            text = re.sub(r'//[^\n]*', '', fh.read())
        for kind, pattern in (('xml', XML), ('legacy', LEGACY)):
            for name in pattern.findall(text):
                if not name.startswith(PREFIXES):
                    continue
                table = xml if kind == 'xml' else legacy
                if name in xml or name in legacy:
                    sys.exit(f'{rel}: handler {name} is declared twice')
                table[name] = rel
        void_xml.update(VOID_XML.findall(text))

    write(args.includes, ''.join(f'#include "{rel}"\n' for rel in files))
    lines = ['// Generated from the *Methods.inc files; do not edit.',
             '#include "framework/EvAppMgr.h"', '#include "framework/HandlerTable.h"', '', 'namespace {']
    for name in sorted(xml):
        call = f'm.{name}(i, x); return 0;' if name in void_xml else f'return m.{name}(i, x);'
        lines.append(f'long xml_{name}(EvAppMgr& m, MessageInfo* i, std::string& x) {{ {call} }}')
    for name in sorted(legacy):
        lines.append(f'void legacy_{name}(EvAppMgr& m, MessageInfo* i) {{ m.{name}(i); }}')
    lines += ['}  // namespace', '', 'const HandlerEntry kHandlerTable[] = {']
    entries = [(n, f'{{"{n}", &xml_{n}, nullptr}}') for n in xml]
    entries += [(n, f'{{"{n}", nullptr, &legacy_{n}}}') for n in legacy]
    lines += [f'    {e},' for _, e in sorted(entries)]
    if not entries:
        lines.append('    {nullptr, nullptr, nullptr},')
    lines += ['};', f'const size_t kHandlerCount = {len(entries)};', '']
    write(args.table, '\n'.join(lines))


def write(path, text):
    # Keep the timestamp when nothing changed, so dependants do not rebuild.
    if os.path.exists(path):
        with open(path, encoding='utf-8') as fh:
            if fh.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(text)


if __name__ == '__main__':
    main()
