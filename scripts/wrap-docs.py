#!/usr/bin/env python3
"""Wraps the prose of Markdown files at a width; tables, code and headings stay as written.

    scripts/wrap-docs.py [--width N] [--check [--limit N]] FILE...

A paragraph or list item is joined and wrapped again; a block whose first line is indented
by four spaces (outside a list), a fenced block, a table row and a heading are left alone.
With --check it changes nothing and exits 1 naming each file with a prose line over the limit
(the width unless given; code blocks, tables and headings are not prose).
"""
import re
import sys
import textwrap

ITEM = re.compile(r'^(\s*)([-*+]|\d+[.)])\s+')


def wrap(text, first, rest, width):
    return textwrap.wrap(text, width=width, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False) or [first.rstrip()]


def is_raw(line):
    s = line.lstrip()
    return s.startswith('|') or s.startswith('#') or s.startswith('<') or line.strip() == ''


def rewrap(lines, width):
    out, i, fence = [], 0, None
    while i < len(lines):
        line = lines[i]
        stripped = line.lstrip()
        if fence:
            out.append(line)
            if stripped.startswith(fence):
                fence = None
            i += 1
            continue
        m = re.match(r'(```+|~~~+)', stripped)
        if m:
            fence = m.group(1)
            out.append(line)
            i += 1
            continue
        if is_raw(line):
            out.append(line)
            i += 1
            continue
        if line.startswith('    ') and not ITEM.match(line) and (not out or out[-1].strip() == ''):
            # an indented code block: up to the next blank line
            while i < len(lines) and lines[i].strip() != '':
                out.append(lines[i])
                i += 1
            continue
        item = ITEM.match(line)
        if item:
            first = line[:item.end()]
            rest = ' ' * len(first)
            words = [line[item.end():]]
        else:
            first = rest = line[:len(line) - len(stripped)]
            words = [stripped]
        i += 1
        while i < len(lines):
            nxt = lines[i]
            if is_raw(nxt) or ITEM.match(nxt) or re.match(r'\s*(```|~~~)', nxt):
                break
            if nxt.startswith('    ') and len(nxt) - len(nxt.lstrip()) > len(rest) + 2:
                break
            words.append(nxt.strip())
            i += 1
        text = ' '.join(w for w in words if w)
        if text.endswith('  '):
            text = text.rstrip()
        out.extend(wrap(text, first, rest, width))
    return out


def main(argv):
    width, check, files = 110, False, []
    limit = None
    args = iter(argv)
    for a in args:
        if a == '--width':
            width = int(next(args))
        elif a == '--check':
            check = True
        elif a == '--limit':
            limit = int(next(args))
        else:
            files.append(a)
    limit = limit or width
    bad = []
    for name in files:
        with open(name, encoding='utf-8') as f:
            text = f.read()
        lines = text.split('\n')
        if check:
            fence, code, previous = None, False, ''
            for line in lines:
                s = line.lstrip()
                if re.match(r'(```|~~~)', s):
                    fence = None if fence else s[:3]
                    continue
                # an indented code block runs from an indented line after a blank one to the next blank line
                code = bool(s) and (code or (line.startswith('    ') and not previous.strip()))
                previous = line
                if fence or code or s.startswith('|') or s.startswith('#'):
                    continue
                if len(line) > limit:
                    bad.append(name)
                    break
            continue
        new = '\n'.join(rewrap(lines, width))
        if new != text:
            with open(name, 'w', encoding='utf-8') as f:
                f.write(new)
    for name in bad:
        print(f'{name}: a prose line over {limit} characters (scripts/wrap-docs.py {name})')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
