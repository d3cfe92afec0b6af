#!/usr/bin/env bash
# ./scripts/check-format.sh [ROOT]   fails, naming each file and line, when clang-format (with the tree's
# .clang-format) would change a C++ file that git tracks under ROOT (default: this tree), and, naming
# each file, when a Markdown file holds a prose line over 120 characters (scripts/wrap-docs.py rewraps it),
# and, naming each line, when a Markdown file names a path of the tree that does not exist.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$scripts/..}"
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 -r clang-format --dry-run -Werror
git ls-files -z '*.md' | xargs -0 -r python3 "$scripts/wrap-docs.py" --check --limit 120
python3 "$scripts/check-doc-paths.py" "$PWD"
