#!/usr/bin/env python3
"""Fails, naming each doc, line and path, when a Markdown file that git tracks names in backticks a file or folder
of the tree that does not exist: a path is taken from the tree's root, or as the end of a tracked path (`schema/x.sql`
for platform/serverdb/schema/x.sql). Paths with placeholders, of the build's outputs or of an installed tree are
not the tree's.

    check-doc-paths.py [ROOT]
"""
import os
import re
import subprocess
import sys

CODE = re.compile(r"`([^`\s]+)`")
KNOWN_ENDINGS = re.compile(r"\.(cpp|h|inc|py|sh|md|txt|toml|sql|cmake|xml|json|in|map)$|/$")
PLACEHOLDER = re.compile(r"[<>*{}$|…\\]|\.\.|\b(?:NAME|ID_NAME|PATH|FOLDER|DIR|TYPE|VERSION|AREA|N|CUn)\b")
# The build's outputs (the generated catalogue, message and database classes, the folders' handler classes and
# forwarders, the entity classes), the server's own folders and an installed tree's.
NOT_THE_TREE = ("build", "var/", "log/", "home/", "include/", "lib/", "bin/", "libexec/", "/", "http", "Db/", "msg/",
                "TestDb/", "catalogue/", "EntityClasses", "Adapters.")
GENERATED = re.compile(r"Handlers\.h$|/EvAppMgrForwarders\.cpp$")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    tracked = subprocess.run(["git", "-C", root, "ls-files"], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    folders = {path[:at + 1] for path in tracked for at in range(len(path)) if path[at] == "/"}
    known = set(tracked) | folders
    ends = {"/" + path for path in known}

    def exists(path):
        return path in known or any(end.endswith("/" + path) for end in ends)

    wrong = []
    for doc in (path for path in tracked if path.endswith(".md")):
        with open(os.path.join(root, doc), encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                for path in CODE.findall(line):
                    path = path.split(":")[0].rstrip(".,;")
                    if ("/" not in path or not KNOWN_ENDINGS.search(path) or PLACEHOLDER.search(path)
                            or path.startswith(NOT_THE_TREE) or GENERATED.search(path)):
                        continue
                    if not exists(path):
                        wrong.append("%s:%d: %s names no file of the tree" % (doc, number, path))
    print("\n".join(wrong), file=sys.stderr)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
