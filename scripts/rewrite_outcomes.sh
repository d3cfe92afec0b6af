#!/usr/bin/env bash
# scripts/rewrite_outcomes.sh [FOLDER...]   writes the kept outcomes of every handler folder, or of those named
# (entity/browse), afresh into tests/outcomes/ from CI's build (build-ci/, built first; JOBS sets the parallel runs).
# Read `git diff tests/outcomes` against each handler's behaviour before committing it, and say in the commit's
# note why each outcome changed. `./run.sh test` only compares them.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-ci/build.ninja ] || ./run.sh build
cmake --build build-ci --target test_outcomes -j "${JOBS:-$(nproc)}"
tests=()
if [ $# -eq 0 ]; then
    # Every file afresh: a folder that has gone leaves no file behind.
    rm -f tests/outcomes/*.txt
    tests=("^test_outcomes_")
else
    for folder in "$@"; do tests+=("^test_outcomes_${folder//\//_}\$"); done
fi
pattern=$(IFS='|'; echo "${tests[*]}")
APPMGR_REWRITE_OUTCOMES=1 ctest --test-dir build-ci -R "$pattern" -j "${JOBS:-$(nproc)}" --output-on-failure
git status --short tests/outcomes
