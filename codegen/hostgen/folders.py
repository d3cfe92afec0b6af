"""EvAppMgr as one class of handler classes, one per handler folder.

The members a folder's *Methods.inc files declare belong to the folder's class
(`entity/browse` -> `EntityBrowseHandlers`, in the generated header
`entity/browse/EntityBrowseHandlers.h`), which derives virtually from the
reply, `EvReturnData`, and holds the data members its *Methods.inc files
declare; the types its declarations name are declared in
the folder's `HandlerTypes.h`, which that header includes when the folder has
one. A handler source includes only its folder's header, so that a new
declaration rebuilds that folder and not the tree. `EvAppMgr` derives from
every folder's class and declares each member once more as a one-line
forwarder to it, so that every member stays a member of EvAppMgr by name; a
call that leaves its folder goes through `app()`, the whole object, and
`Callee::of(app())` reaches the callee folder's class with only that folder's
header. The framework's own functions are free functions, not members.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from brackets import closing_index  # noqa: E402

BASE = 'EvReturnData'
BASE_HEADER = 'platform/net/EvReturnData.h'
BASE_FOLDER = 'framework'
TYPES = 'HandlerTypes.h'
BUILTIN = {'void', 'bool', 'char', 'short', 'int', 'long', 'unsigned', 'signed', 'float', 'double', 'size_t',
           'int8_t', 'uint8_t', 'int16_t', 'uint16_t', 'int32_t', 'uint32_t', 'int64_t', 'uint64_t', 'time_t'}
QUALIFIERS = {'const', 'volatile', 'struct', 'class', 'enum', 'typename'}
SPECIFIERS = ('static', 'virtual', 'inline', 'explicit')


class FolderError(Exception):
    pass


def class_name(folder):
    """`entity/browse` -> `EntityBrowseHandlers`."""
    return ''.join(part[:1].upper() + part[1:] for part in folder.split('/')) + 'Handlers'


def header(folder):
    return f'{folder}/{class_name(folder)}.h'


def _split(text, separator):
    """`text` cut at each `separator` outside brackets."""
    parts, depth, current = [], 0, ''
    for c in text:
        if c in '<([{':
            depth += 1
        elif c in '>)]}':
            depth -= 1
        if c == separator and depth == 0:
            parts.append(current)
            current = ''
        else:
            current += c
    if current.strip():
        parts.append(current)
    return [p.strip() for p in parts]


def member_functions(text):
    """(declaration, prefix, name, parameters, suffix) of each member function a *Methods.inc text declares;
    data members, constants, friends and member templates (which the folder's class keeps alone) are left out."""
    text = re.sub(r'//[^\n]*|/\*.*?\*/', ' ', text, flags=re.S)
    found = []
    for statement in _split(text, ';'):
        statement = ' '.join(statement.split())
        if not statement or statement.startswith(('friend ', 'using ', 'template', 'typedef ', 'enum ')):
            continue
        at = statement.find('(')
        if at < 0 or '=' in statement[:at] or '{' in statement[:at] or statement.startswith('static constexpr'):
            continue
        match = re.search(r'(~?\w+)\s*$', statement[:at])
        if not match:
            raise FolderError(f'cannot read the declaration "{statement}"')
        end = closing_index(statement, at, '(', ')')
        if end is None:
            raise FolderError(f'unbalanced parentheses in "{statement}"')
        end -= 1
        found.append((statement, statement[:match.start()].strip(), match.group(1), statement[at + 1:end],
                      statement[end + 1:].strip()))
    return found


def _words(text):
    return re.findall(r'[A-Za-z_]\w*(?:::\w+)*', text)


def _named(parameter, index):
    """(parameter with a name, the name, whether it is passed by value)."""
    if parameter in ('void', ''):
        return None
    if parameter == '...':
        raise FolderError('a variadic member cannot be forwarded')
    pointer = re.match(r'(.*\(\s*[*&]\s*)(\w*)(\s*\).*)', parameter)
    if pointer:
        name = pointer.group(2) or f'a{index}'
        return pointer.group(1) + name + pointer.group(3), name, False
    array = re.match(r'(.*?)(\w*)\s*(\[.*\])$', parameter)
    if array and array.group(1).strip():
        name = array.group(2) or f'a{index}'
        return f'{array.group(1).strip()} {name}{array.group(3)}', name, False
    words = _words(parameter)
    last = re.search(r'(\w+)$', parameter)
    before = parameter[:last.start()] if last else parameter
    typed = [w for w in _words(before) if w not in QUALIFIERS]
    if last and typed and last.group(1) not in BUILTIN | QUALIFIERS:
        name, kind = last.group(1), before
    else:
        name, kind = f'a{index}', parameter
        parameter = f'{parameter} {name}'
    by_value = '*' not in kind and '&' not in kind and not all(w in BUILTIN | QUALIFIERS for w in words[:-1] or words)
    return parameter, name, by_value


def _value_types(prefix, parameters):
    """The class types a member takes or returns by value."""
    kinds = [re.sub(r'\b(static|virtual|inline|explicit)\b', '', prefix)]
    for parameter in _split(parameters, ','):
        parameter = _split(parameter, '=')[0]
        named = _named(parameter, 0)
        if named and named[2]:
            kinds.append(re.sub(r'\s*\w+$', '', named[0]))
    types = set()
    for kind in kinds:
        if '*' in kind or '&' in kind:
            continue
        words = [w for w in _words(kind) if w not in QUALIFIERS and w not in BUILTIN]
        if words and not words[0].startswith('std::'):
            types.add(words[0])
    return types


def forwarder(owner, prefix, name, parameters, suffix):
    """The definition of EvAppMgr's member `name` that calls `owner`'s."""
    named, arguments = [], []
    for i, parameter in enumerate(_split(parameters, ',')):
        one = _named(_split(parameter, '=')[0], i)
        if one is None:
            continue
        text, argument, by_value = one
        named.append(text)
        arguments.append(f'std::move({argument})' if by_value else argument)
    returns = re.sub(r'\b(static|virtual|inline|explicit)\b\s*', '', prefix).strip()
    qualifiers = re.sub(r'\boverride\b|\bfinal\b', '', suffix).strip()
    qualifiers = f' {qualifiers}' if qualifiers else ''
    return (f'{returns} EvAppMgr::{name}({", ".join(named)}){qualifiers} {{ '
            f'return {owner}::{name}({", ".join(arguments)}); }}')


def complete_type(root, kind, declared_enums):
    """The header that makes `kind` complete, None when it already is."""
    if kind.split('::')[-1] in declared_enums:
        return None
    if '::' in kind:
        space = kind.split('::')[0]
        if os.path.exists(os.path.join(root, 'platform', 'msgdefs', f'{space}.toml')):
            return f'msg/{space}.h'
    else:
        for layer in sorted(os.listdir(os.path.join(root, 'platform'))):
            if os.path.exists(os.path.join(root, 'platform', layer, f'{kind}.h')):
                return f'platform/{layer}/{kind}.h'
    raise FolderError(f'no header makes {kind} complete for its forwarder: take it by reference')


def write_all(root, write, folders, files, owned, gen, forwarders, declarations, aggregate):
    """Writes each folder's class header, EvAppMgr's bases and forwarders. `files` are the *Methods.inc files,
    `owned` those a front class includes (not EvAppMgr's)."""
    by_folder = {
folder: [] for folder in folders}
    for rel in files:
        if rel in owned:
            continue
        folder = os.path.dirname(rel)
        if folder not in by_folder:
            raise FolderError(f'{rel} is in no handler folder')
        by_folder[folder].append(rel)
    if by_folder.get(BASE_FOLDER):
        raise FolderError(f'{by_folder[BASE_FOLDER][0]}: the framework\'s own functions are free functions '
                          'in headers of their own, not members')
    declared_enums = set()
    for folder in folders:
        types = os.path.join(root, folder, TYPES)
        if os.path.exists(types):
            with open(types, encoding='utf-8') as fh:
                declared_enums |= set(re.findall(r'\benum\s+(\w+)\s*:', fh.read()))
    definitions, member_lines, completing = [], [], set()
    for folder in folders:
        owner = class_name(folder)
        for rel in by_folder[folder]:
            with open(os.path.join(root, rel), encoding='utf-8') as fh:
                members = member_functions(fh.read())
            for declaration, prefix, name, parameters, suffix in members:
                try:
                    definitions.append(forwarder(owner, prefix, name, parameters, suffix))
                    completing |= {complete_type(root, kind, declared_enums)
                                   for kind in _value_types(prefix, parameters)}
                except FolderError as e:
                    raise FolderError(f'{rel}: {name}: {e}')
                member_lines.append(f'    {declaration};')
    handler_folders = [folder for folder in folders if folder != BASE_FOLDER]
    for folder in handler_folders:
        cls = class_name(folder)
        lines = ['#pragma once', f'// Generated from the *Methods.inc files of {folder}/; do not edit.',
                 f'#include "{BASE_HEADER}"', '#include "platform/net/MessageInfo.h"']
        if os.path.exists(os.path.join(root, folder, TYPES)):
            lines.append(f'#include "{folder}/{TYPES}"')
        lines += ['', 'class EvAppMgr;', '',
                 f'class {cls} : public virtual {BASE} {{', 'public:',
                 '    // The whole handler object, for a call that leaves this folder.', '    EvAppMgr& app();',
                 '    // This folder\'s part of the whole handler object, for a caller of another folder that',
                 '    // includes only this header.', f'    static {cls}& of(EvAppMgr& handler);', '']
        lines += [f'#include "{rel}"' for rel in by_folder[folder]]
        lines += ['};', '']
        write(os.path.join(gen, header(folder)), '\n'.join(lines))
    lines = ['#pragma once', '// Generated from the handler folders; do not edit.']
    lines += [f'#include "{header(folder)}"' for folder in handler_folders]
    lines += ['', '// Every handler folder\'s class, once.', 'class EvAppMgrFolders', '    : ' +
              ',\n      '.join(f'public {class_name(folder)}' for folder in handler_folders) + ' {};', '']
    write(aggregate, '\n'.join(lines))
    write(declarations, '\n'.join(['// Generated from the *Methods.inc files; do not edit.'] + member_lines) + '\n')
    lines = ['// Generated from the *Methods.inc files; do not edit.', '#include "framework/EvAppMgr.h"']
    lines += [f'#include "{h}"' for h in sorted(h for h in completing if h)]
    lines += ['', '#include <utility>', '']
    for folder in handler_folders:
        cls = class_name(folder)
        lines += [f'EvAppMgr& {cls}::app() {{ return static_cast<EvAppMgr&>(*this); }}',
                  f'{cls}& {cls}::of(EvAppMgr& handler) {{ return handler; }}']
    lines += [''] + definitions + ['']
    write(forwarders, '\n'.join(lines))
