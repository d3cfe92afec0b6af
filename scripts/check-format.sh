#!/usr/bin/env bash
# ./scripts/check-format.sh [ROOT]   fails, naming each file and line, when clang-format (with the tree's
# .clang-format) would change a C++ file that git tracks under ROOT (default: this tree).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 -r clang-format --dry-run -Werror
