#!/usr/bin/env python3
"""Rewrites the mentions of moved files after a relayout.

    scripts/relayout_includes.py MAP [--docs] [FILE...]

MAP holds one move a line, "old new": a file's path before and after, or a
folder moved whole ("old/ new/", the files directly in it; a subfolder has a
line of its own). Lines starting with # are skipped. Without FILE every file
git tracks is read. What is rewritten:

- in C++ sources (.cpp, .h, .inc): `#include "old"` and the quoted text "old"
  (paths that tests and checks name), for files and for the files of moved
  folders, and a moved file's path in comments;
- in CMake files and in the layer table (tests/layers/allowed_includes.txt): a
  word that is a moved file or folder (the generated folders that an alias row
  names on its left stay as they are);
- in Python files and other text files (.py, .txt: the generators and their
  definitions' include lines): a moved file's path, where no path character
  goes on before or after it;
- with --docs, in Markdown files: a moved file's path and a moved folder's
  path with its slash, where no path character goes on before or after it.

A rewritten file is written back; running the script again changes nothing.
"""

import os
import re
import subprocess
import sys

CPP = (".cpp", ".h", ".inc")
PATH_CHAR = r"[\w./-]"


def read_map(path):
    files, folders = {}, {}
    with open(path) as lines:
        for number, line in enumerate(lines, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if len(words) != 2:
                sys.exit(f"{path}:{number}: a line is OLD NEW")
            old, new = words
            if old.endswith("/") != new.endswith("/"):
                sys.exit(f"{path}:{number}: a folder moves to a folder")
            if old.endswith("/"):
                folders[old.rstrip("/")] = new.rstrip("/")
            else:
                files[old] = new
    return files, folders


def moved(path, files, folders):
    """The new path of `path`, or None when it did not move. A file of a moved
    folder moved when it is there now (a generated header of the same name
    stays where the build writes it)."""
    if path in files:
        return files[path]
    folder, name = os.path.split(path)
    if folder in folders and os.path.isfile(f"{folders[folder]}/{name}"):
        return f"{folders[folder]}/{name}"
    return None


def rewrite_cpp(text, files, folders):
    def quoted(match):
        new = moved(match.group(1), files, folders)
        return f'"{new}"' if new else match.group(0)

    return rewrite_paths(re.sub(r'"([\w./-]+)"', quoted, text), files, {})


def rewrite_words(text, files, folders, layer_table):
    def word(match):
        token = match.group(0)
        return moved(token, files, folders) or folders.get(token, token)

    out = []
    for line in text.splitlines(keepends=True):
        code, hash_, comment = line.partition("#") if layer_table else (line, "", "")
        if layer_table and code.split()[:1] == ["alias"] and ":" in code:
            left, colon, right = code.partition(":")
            code = left + colon + re.sub(r"[\w./-]+", word, right)
        else:
            code = re.sub(r"(?<![\w./${}-])[\w./-]+(?![\w./-])", word, code)
        out.append(code + hash_ + comment)
    return "".join(out)


def rewrite_paths(text, files, folders):
    """Every moved file's path, and with `folders` every moved folder's path with
    its slash, where no path character goes on before or after it."""
    olds = sorted(list(files) + [f + "/" for f in folders], key=len, reverse=True)
    if not olds:
        return text
    pattern = re.compile(rf"(?<!{PATH_CHAR})(" + "|".join(map(re.escape, olds)) + rf")(?![\w-])")

    def path(match):
        old = match.group(1)
        return files[old] if old in files else folders[old.rstrip("/")] + "/"

    return pattern.sub(path, text)


def rewrite(path, files, folders, docs):
    name = os.path.basename(path)
    with open(path, encoding="utf-8", errors="surrogateescape") as source:
        text = source.read()
    if path.endswith(CPP):
        new = rewrite_cpp(text, files, folders)
    elif name == "CMakeLists.txt" or name.endswith(".cmake"):
        new = rewrite_words(text, files, folders, layer_table=False)
    elif name == "allowed_includes.txt":
        new = rewrite_words(text, files, folders, layer_table=True)
    elif name.endswith((".py", ".txt")):
        new = rewrite_paths(text, files, {})
    elif docs and name.endswith(".md"):
        new = rewrite_paths(text, files, folders)
    else:
        return False
    if new == text:
        return False
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as target:
        target.write(new)
    return True


def main(argv):
    docs = "--docs" in argv
    args = [a for a in argv if a != "--docs"]
    if not args:
        sys.exit(__doc__)
    files, folders = read_map(args[0])
    paths = args[1:] or subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout.split()
    changed = [p for p in paths if os.path.isfile(p) and rewrite(p, files, folders, docs)]
    for path in changed:
        print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
