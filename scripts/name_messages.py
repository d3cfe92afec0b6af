#!/usr/bin/env python3
"""Writes the library's message ids by their catalogue names.

    python3 scripts/name_messages.py [--check] [--no-format] [--root DIR] [PATH...]

Every hexadecimal literal in the library's code whose value is a message id of
the library's ranges (0x23xxxxxx, the client-group steps 0x022Axxxx) becomes
its name in the catalogue platform/event/messages/ (`Msg::Name`, in the
header of its file: catalogue/messages/AREA.h), and a
code of the XML handlers' own failures (0xB0001, 0xB0002, 0xB0006, 0xB0008)
its name in framework/XmlErrors.h; a cast of a name to unsigned long, its
type, goes. Ids in comments are named too; quoted texts are left alone.

A constant that only names an id (`constexpr unsigned long kNotDecoded =
0x23000452;`) is dropped and its uses write the catalogue's name instead: in
its file or block, or, for one of a header, in the header and every file of
the tree (tests too) that includes it, directly or through other headers. A
comment left describing nothing goes with it. A file that comes to use a
name gets the include of its area's header, a file that no longer uses an
area loses it, and every changed file goes through clang-format.

PATHs (files or folders) default to the library's sources: every .cpp, .h and
.inc below the tree's folders outside tests, bench, fuzz, codegen, docs,
scripts, cmake and the build folders. Running it again changes nothing.
A line of the catalogue that gives an id and its text without a name gets a
name made from the text's words, and says so: read it and edit it if a better
one comes to mind (then run again). With --check it changes no file and fails
when one would change. It reports
what it could not name: an id without a catalogue entry (give it a line in
its area's file of platform/event/messages/ and run again) and a constant it
did not drop (a class member, or a name declared again where it would be
replaced): those are for a person.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys

CATALOGUE = 'platform/event/messages'
OTHER_TOPS = {'tests', 'bench', 'fuzz', 'codegen', 'docs', 'scripts', 'cmake', 'var'}
EXTENSIONS = {'.cpp', '.h', '.inc'}
# The header of the names of a catalogue file.
MSG_HEADER = r'catalogue/messages/\w+\.h'
XML_INCLUDE = 'framework/XmlErrors.h'
# The XML handlers' own failure codes and their names in framework/XmlErrors.h.
XML_CODES = {0xB0001: 'kXmlInitializeFailed', 0xB0002: 'kXmlUnserializeFailed', 0xB0006: 'kXmlDispatchFailed',
             0xB0008: 'kXmlSerializeFailed'}
# Folders below the framework, which cannot include framework/XmlErrors.h.
BELOW_FRAMEWORK = ('platform/', 'db/', 'Db/')

HEX = re.compile(r"0[xX][0-9A-Fa-f']+[uUlLzZ]*")
HEX_IN_COMMENT = re.compile(r"(?<![\w.])0[xX][0-9A-Fa-f]+[uUlL]*(?!\w|\.\w)")
IDENTIFIER = re.compile(r'[A-Za-z_][A-Za-z_0-9]*')
NUMBER = re.compile(r"[0-9.][0-9A-Za-z_.']*")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\ \t\n]{0,16})\(')
TYPE = (r'(?:std::)?(?:u?int(?:8|16|32|64)_t|size_t)|(?:unsigned\s+|signed\s+)?(?:long\s+long|long|int|short)'
        r'(?:\s+int)?|unsigned|auto')
DECLARATION = re.compile(r'(?P<lead>^[ \t]*)(?:static\s+)?(?:inline\s+)?(?:constexpr|const)\s+(?:' + TYPE +
                         r')\s+(?P<decls>[A-Za-z_]\w*\s*=[^;{}]*);', re.M)
# A name is an unsigned long already.
REDUNDANT_CAST = re.compile(r'static_cast<unsigned long>\(\s*(Msg::\w+)\s*\)')
NAMED = re.compile(r'^(?:Msg::\w+|' + '|'.join(XML_CODES.values()) + r')$')


def is_message_id(value):
    return ((value >> 24) == 0x23 and value != 0x23000000) or ((value >> 16) == 0x022A and value != 0x022A0000)


NAME = re.compile(r'^[A-Z][A-Za-z0-9_]*$')
# Words a name leaves out of its message's text.
UNNAMED_WORDS = set('a an the of is are was were be been has have had for to its this that these those it on in with '
                    'by from at as please and or their there which will would should may must so than then too very '
                    'also only already all any each every you do does did'.split())


def suggested_name(text, taken):
    """A name made of the text's words (`could not be set` reads NotSet),
    longer or numbered when shorter ones are taken."""
    words = re.sub(r"\[?\^\d+%[a-z]\]?|'s\b", ' ', text).replace("n't", ' not')
    words = [w for w in re.sub(r'[^A-Za-z0-9 ]', ' ', words).split()]
    kept = []
    for i, word in enumerate(words):
        lower = word.lower()
        if lower == 'could' or (lower in ('be', 'been') and i and words[i - 1].lower() in ('not', 'could')):
            continue
        if lower not in UNNAMED_WORDS:
            kept.append(word.capitalize() if word.isupper() and len(word) > 1 else word[0].upper() + word[1:])
    kept = kept or ['Message']
    for count in range(min(4, len(kept)), len(kept) + 1):
        if ''.join(kept[:count]) not in taken:
            return ''.join(kept[:count])
    base, number = ''.join(kept), 2
    while f'{base}{number}' in taken:
        number += 1
    return f'{base}{number}'


def header_of(catalogue_file):
    """The header of the names of a catalogue file: topology_arrays.txt gives
    catalogue/messages/TopologyArrays.h."""
    area = ''.join(word[:1].upper() + word[1:] for word in catalogue_file.stem.split('_'))
    return f'catalogue/messages/{area}.h'


def read_names(root, check):
    """The names of the catalogue's ids, and the header of each name. A line
    that gives an id and its text without a name gets one made from its text
    (reported, to be edited if a better one comes to mind)."""
    names, headers, unnamed, files = {}, {}, [], {}
    for catalogue in sorted((root / CATALOGUE).glob('*.txt')):
        lines = files[catalogue] = catalogue.read_text(encoding='utf-8').split('\n')
        for number, line in enumerate(lines):
            if not line.startswith('0x'):
                continue
            columns = line.split('\t', 2)
            if len(columns) == 3 and NAME.match(columns[1]):
                names[int(columns[0], 16)] = columns[1]
                headers[columns[1]] = header_of(catalogue)
            else:
                unnamed.append((catalogue, number))
    taken = set(names.values())
    for catalogue, number in unnamed:
        lines = files[catalogue]
        ident, text = re.match(r'(0x[0-9A-Fa-f]+)[\t ]+(.*)$', lines[number]).groups()
        name = suggested_name(text, taken)
        taken.add(name)
        names[int(ident, 16)] = name
        headers[name] = header_of(catalogue)
        lines[number] = f'0x{int(ident, 16):08X}\t{name}\t{text}'
        where = catalogue.relative_to(root).as_posix()
        print(f'{where}:{number + 1}: message {lines[number][:10]} named {name}', file=sys.stderr)
    if not check:
        for catalogue in {catalogue for catalogue, _ in unnamed}:
            catalogue.write_text('\n'.join(files[catalogue]), encoding='utf-8')
    return names, headers, bool(unnamed)


def segments(text):
    """Splits C++ source into (kind, text) pieces: 'code', 'comment', 'string'."""
    pieces, i, start, n = [], 0, 0, len(text)

    def flush(upto):
        if upto > start:
            pieces.append(('code', text[start:upto]))

    while i < n:
        c = text[i]
        if text.startswith('//', i) or text.startswith('/*', i):
            flush(i)
            end = text.find('\n', i) if text[i + 1] == '/' else text.find('*/', i + 2)
            end = n if end < 0 else (end if text[i + 1] == '/' else end + 2)
            pieces.append(('comment', text[i:end]))
            i = start = end
            continue
        raw = RAW_STRING.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            flush(i)
            close = text.find(')' + raw.group(1) + '"', raw.end())
            end = n if close < 0 else close + len(raw.group(1)) + 2
            pieces.append(('string', text[i:end]))
            i = start = end
            continue
        if c in '"\'':
            flush(i)
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            end = min(j + 1, n)
            pieces.append(('string', text[i:end]))
            i = start = end
            continue
        token = IDENTIFIER.match(text, i) if (c.isalpha() or c == '_') else None
        if token is None and (c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit())):
            token = NUMBER.match(text, i)
        i = token.end() if token else i + 1
    flush(n)
    return pieces


class Rewrite:
    def __init__(self, names):
        self.names = names
        self.unnamed = []  # (file, id)
        self.kept = []  # (file, local name, why)

    def literal(self, path, token, below_framework):
        """The name of a literal token, or None to keep it."""
        digits = re.match(r"0[xX]([0-9A-Fa-f']+)", token).group(1).replace("'", '')
        value = int(digits, 16)
        if is_message_id(value):
            if value in self.names:
                return 'Msg::' + self.names[value]
            self.unnamed.append((path, value))
        elif value in XML_CODES and not below_framework and path != XML_INCLUDE:
            return XML_CODES[value]
        return None

    def name_literals(self, path, text):
        below = path.startswith(BELOW_FRAMEWORK)
        out = []
        for kind, piece in segments(text):
            if kind == 'code':
                piece = self.name_code(path, piece, below)
            elif kind == 'comment':
                piece = HEX_IN_COMMENT.sub(lambda m: self.literal(path, m.group(), below) or m.group(), piece)
            out.append(piece)
        return ''.join(out)

    def name_code(self, path, code, below):
        out, i = [], 0
        for m in re.finditer(r"[A-Za-z_][A-Za-z_0-9]*|[0-9.][0-9A-Za-z_.']*", code):
            token = m.group()
            if HEX.fullmatch(token):
                name = self.literal(path, token, below)
                if name:
                    out.append(code[i:m.start()] + name)
                    i = m.end()
        out.append(code[i:])
        return ''.join(out)

    def drop_aliases(self, tree, path):
        """Drops the constants of `path` that only name an id; their uses take the name."""
        while True:
            text = tree.text(path)
            code = code_mask(text)
            for m in DECLARATION.finditer(code):
                declarators = split_top(code, m.start('decls'), m.end('decls'))
                aliases = {}
                for first, last in declarators:
                    name, _, value = (part.strip() for part in code[first:last].partition('='))
                    if NAMED.match(value):
                        aliases[name] = value
                if not aliases:
                    continue
                scope = enclosing_scope(code, m.start())
                if scope is None:
                    self.kept += [(path, name, 'a class member') for name in aliases]
                    continue
                shared = path.endswith('.h') and scope == len(code)
                users = tree.includers(path) if shared else []
                begin = 0 if scope == len(code) else m.start()
                clash = [a for a in aliases if len(declarations_of(a).findall(code, begin, scope)) != 1 or any(
                    declarations_of(a).search(code_mask(tree.text(user))) for user in users)]
                if clash:
                    self.kept += [(path, name, 'declared again where it would be replaced') for name in clash]
                    continue
                tree.set(path, replace_declaration(text, m, declarators, aliases, scope))
                spaces = enclosing_namespaces(code, m.start())
                for user in users:
                    used = tree.text(user)
                    for name, value in aliases.items():
                        for space in spaces:
                            used = replace_in_code(used, space + '::' + name, value, 0, len(used))
                        used = replace_in_code(used, name, value, 0, len(used))
                    tree.set(user, used)
                break
            else:
                return


def declarations_of(name):
    return re.compile(r'(?<![\w.>:])' + re.escape(name) + r'\s*(?:=(?!=)|[{(])')


def replace_declaration(text, m, declarators, aliases, scope):
    """The text without the alias declarators of declaration `m`, the uses of
    each alias up to `scope` written with its name."""
    kept = [text[first:last].strip() for first, last in declarators
            if text[first:last].split('=', 1)[0].strip() not in aliases]
    start, end = m.start(), m.end()
    if kept:
        replacement = text[start:m.start('decls')] + ', '.join(kept) + ';'
    else:
        # The whole line goes, with a comment that follows it.
        line_end = text.find('\n', end)
        line_end = len(text) if line_end < 0 else line_end
        rest = text[end:line_end].strip()
        if not rest or rest.startswith('//'):
            end = line_end + 1
            start = dangling_comment_start(text, start, end)
        replacement = ''
    if not replacement and text[:start].endswith('\n\n') and text[end:].startswith('\n'):
        end += 1  # no doubled blank line where the lines went
    after_scope = len(text) - scope  # unchanged by the edits before the scope's end
    text = text[:start] + replacement + text[end:]
    for name, value in aliases.items():
        text = replace_in_code(text, name, value, start, len(text) - after_scope)
    return text


def dangling_comment_start(text, start, end):
    """Where the removal of the lines from `start` to `end` begins: earlier by
    the comment just above them when a blank line, a comment or the end of a
    block follows them, so that the comment would describe nothing."""
    after = text[end:].split('\n', 1)[0].strip()
    if after and not after.startswith(('//', '}')):
        return start
    lines = text[:start].split('\n')[:-1]
    first = len(lines)
    while first > 0 and lines[first - 1].strip().startswith('//'):
        first -= 1
    if first == len(lines):
        return start
    return sum(len(line) + 1 for line in lines[:first])


def enclosing_namespaces(code, at):
    """The names of the named namespaces around `at`, innermost last."""
    names, stack = [], []
    for m in re.finditer(r'[{}]', code[:at]):
        if m.group() == '{':
            head = code[max(code.rfind(';', 0, m.start()), code.rfind('}', 0, m.start()), 0):m.start()]
            space = re.search(r'\bnamespace\s+([\w:]+)\s*$', head)
            stack.append(space.group(1) if space else None)
        elif stack:
            stack.pop()
    return [name for name in stack if name]


def split_top(code, first, last):
    """The spans of the declarators between `first` and `last`, split at top-level commas."""
    spans, depth, begin = [], 0, first
    for i in range(first, last):
        c = code[i]
        if c in '([':
            depth += 1
        elif c in ')]':
            depth -= 1
        elif c == ',' and depth == 0:
            spans.append((begin, i))
            begin = i + 1
    spans.append((begin, last))
    return spans


def code_mask(text):
    """The text with comments and quoted texts blanked out, positions kept."""
    out = []
    for kind, piece in segments(text):
        out.append(piece if kind == 'code' else re.sub(r'[^\n]', ' ', piece))
    return ''.join(out)


def enclosing_scope(code, at):
    """Where the scope of a declaration at `at` ends: the end of the file for a
    namespace-level one, the end of its block in a function; None in a class."""
    stack = []
    for m in re.finditer(r'[{}]', code[:at]):
        if m.group() == '{':
            stack.append(m.start())
        elif stack:
            stack.pop()
    if not stack:
        return len(code)
    inner = stack[-1]
    head = code[max(code.rfind(';', 0, inner), code.rfind('}', 0, inner), 0):inner]
    if re.search(r'\bnamespace\b', head) and all(
            re.search(r'\bnamespace\b', code[max(code.rfind(';', 0, b), code.rfind('}', 0, b), 0):b]) for b in stack):
        return len(code)
    if re.search(r'\b(class|struct|union)\b[^()]*$', head):
        return None
    depth = 0
    for m in re.finditer(r'[{}]', code[inner:]):
        depth += 1 if m.group() == '{' else -1
        if depth == 0:
            return inner + m.start()
    return len(code)


def replace_in_code(text, name, value, start, end):
    mask = code_mask(text)
    pattern = re.compile(r'(?<![\w.>:])' + re.escape(name) + r'\b')
    pieces, last = [], 0
    for m in pattern.finditer(mask, start, end):
        pieces.append(text[last:m.start()] + value)
        last = m.end()
    pieces.append(text[last:])
    return ''.join(pieces)


def uses(text, pattern):
    return re.search(pattern, code_mask(text)) is not None


def drop_include(text, header):
    """The text without `#include "header"`, and without the blank line that
    would be left doubled."""
    return re.sub(r'(^|\n)#include "' + re.escape(header) + r'"\n(\n(?=\n|#include <))?', r'\1', text, 1)


def add_include(text, header, own_stem):
    """The text with `#include "header"` in its last block of quoted includes,
    in sorted place (a block of its own after the file's own header when that
    is the only one), else before its first include, else after its opening
    comment."""
    line = f'#include "{header}"'
    if re.search(r'^#include "' + re.escape(header) + '"', text, re.M):
        return text
    lines = text.split('\n')
    head = 0
    while head < len(lines) and (not lines[head].strip() or lines[head].startswith(('#', '//'))):
        head += 1
    quoted = [i for i in range(head) if lines[i].startswith('#include "')]
    own = [i for i in quoted if pathlib.PurePosixPath(lines[i].split('"')[1]).stem == own_stem]
    others = [i for i in quoted if i not in own]
    if others:
        block = [others[-1]]
        while block[0] - 1 in others:
            block.insert(0, block[0] - 1)
        at = next((i for i in block if lines[i] > line), block[-1] + 1)
        lines[at:at] = [line]
    elif own:
        lines[own[-1] + 1:own[-1] + 1] = ['', line]
    else:
        first = next((i for i in range(head) if lines[i].startswith('#include')), None)
        if first is not None:
            lines[first:first] = [line, '']
        else:
            at = next((i + 1 for i in range(head) if lines[i].startswith('#pragma once')), 0)
            while at < len(lines) and lines[at].startswith('//'):
                at += 1
            lines[at:at] = ['', line, ''] if at else [line, '']
    return '\n'.join(lines)


class Tree:
    """The C++ files of a tree, read once, with the edits made to them."""

    def __init__(self, root):
        self.root = root
        self.texts, self.original, self.graph = {}, {}, None

    def files(self):
        for top in sorted(self.root.iterdir()):
            if top.is_dir() and not top.name.startswith(('.', 'build')):
                yield from sorted(f for f in top.rglob('*') if f.suffix in EXTENSIONS and f.is_file())

    def library_sources(self, paths):
        if paths:
            for p in paths:
                p = pathlib.Path(p).resolve()
                yield from (sorted(f for f in p.rglob('*') if f.suffix in EXTENSIONS) if p.is_dir() else [p])
            return
        for file in self.files():
            if file.relative_to(self.root).parts[0] not in OTHER_TOPS:
                yield file

    def text(self, path):
        if path not in self.texts:
            self.texts[path] = self.original[path] = (self.root / path).read_text(encoding='utf-8')
        return self.texts[path]

    def set(self, path, text):
        self.text(path)
        self.texts[path] = text

    def changed(self):
        return [path for path, text in self.texts.items() if text != self.original[path]]

    def includers(self, header):
        """The files that include `header`, directly or through other headers."""
        if self.graph is None:
            self.graph = {}
            for file in self.files():
                path = file.relative_to(self.root).as_posix()
                for included in re.findall(r'^#include "([^"]+)"', self.text(path), re.M):
                    self.graph.setdefault(included, set()).add(path)
        found, todo = set(), [header]
        while todo:
            for user in self.graph.get(todo.pop(), ()):
                if user not in found:
                    found.add(user)
                    if not user.endswith('.cpp'):
                        todo.append(user)
        return sorted(found)


def main():
    ap = argparse.ArgumentParser(description='Writes message ids by their catalogue names.')
    ap.add_argument('paths', nargs='*', help='files or folders (default: the library sources)')
    ap.add_argument('--check', action='store_true', help='change nothing; fail when a file would change')
    ap.add_argument('--no-format', action='store_true', help='do not run clang-format on changed files')
    ap.add_argument('--root', type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent,
                    help='the tree (default: the one this script is in)')
    args = ap.parse_args()
    root = args.root.resolve()
    tree = Tree(root)
    names, headers, catalogue_named = read_names(root, args.check)
    rewrite = Rewrite(names)
    targets = [file.relative_to(root).as_posix() for file in tree.library_sources(args.paths)]
    for path in targets:
        tree.set(path, rewrite.name_literals(path, tree.text(path)))
    for path in targets:
        if not path.endswith('.inc'):
            rewrite.drop_aliases(tree, path)
    edited = set(tree.changed())
    for path in sorted(set(targets) | edited):
        if path.endswith('.inc'):
            continue
        text = ''.join(REDUNDANT_CAST.sub(r'\1', piece) if kind == 'code' else piece
                       for kind, piece in segments(tree.text(path)))
        stem = pathlib.PurePosixPath(path).stem
        if uses(text, r'\b(' + '|'.join(XML_CODES.values()) + r')\b') and path != XML_INCLUDE:
            text = add_include(text, XML_INCLUDE, stem)
        needed = {headers[name] for name in re.findall(r'(?<![\w:])Msg::(\w+)', code_mask(text)) if name in headers}
        for header in sorted(needed):
            text = add_include(text, header, stem)
        if path in edited:
            for header in set(re.findall(r'^#include "(' + MSG_HEADER + ')"', text, re.M)) - needed:
                text = drop_include(text, header)  # its area's last name went
        tree.set(path, text)
    changed = sorted(tree.changed())
    if not args.check:
        for path in changed:
            (root / path).write_text(tree.text(path), encoding='utf-8')
        formatter = shutil.which('clang-format')
        if changed and not args.no_format and formatter:
            subprocess.run([formatter, '-i', *changed], check=True, cwd=root)
        elif changed and not args.no_format:
            print('name_messages: clang-format not found; run scripts/check-format.sh', file=sys.stderr)
    for path in changed:
        print(('would change ' if args.check else 'named ') + path)
    for path, value in sorted(set(rewrite.unnamed)):
        print(f'{path}: message 0x{value:08X} has no line in {CATALOGUE}/', file=sys.stderr)
    for path, name, why in sorted(set(rewrite.kept)):
        print(f'{path}: {name} still names an id ({why})', file=sys.stderr)
    if args.check and (changed or catalogue_named):
        sys.exit(1)


if __name__ == '__main__':
    main()
