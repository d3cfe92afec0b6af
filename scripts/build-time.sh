#!/usr/bin/env bash
# scripts/build-time.sh [jobs] [folder] [preset...]: a cold build of CI's configurations
# (cmake/ci.cmake, then cmake/gcc.cmake, or the presets named) with ccache off, timed step
# by step: configure, build (the fuzz targets included), tests. Prints the wall and CPU
# seconds of each step and the 15 objects that took the most CPU (each compile is timed
# by scripts/timed-compile.sh, so the figures hold on a loaded machine too). Pin it to
# the cores CI has, e.g.
#   taskset -c 0,1 scripts/build-time.sh 2
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-2}
out=${2:-$ROOT/build-time}
presets=("${@:3}")
[ ${#presets[@]} -gt 0 ] || presets=(ci gcc)
rm -rf "$out"
mkdir -p "$out"
export CCACHE_DISABLE=1

report=$out/steps.txt
step() { # step <name> <command...>: runs it, records wall and CPU (user + system) seconds
    local name=$1; shift
    /usr/bin/time -f "%e %U %S" -o "$out/$name.time" "$@" >"$out/$name.log" 2>&1 \
        || { tail -30 "$out/$name.log"; echo "build-time: $name failed" >&2; exit 1; }
    read -r wall user sys <"$out/$name.time"
    awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { printf "%-15s %6.0f s wall %7.0f s CPU\n", n, w, u + s }' | tee -a "$report"
}

launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=$ROOT/scripts/timed-compile.sh
export APPMGR_COMPILE_TIMES
for preset in "${presets[@]}"; do
    APPMGR_COMPILE_TIMES=$out/$preset-compiles.txt
    step "$preset-configure" cmake -S "$ROOT" -B "$out/$preset" -G Ninja -C "$ROOT/cmake/$preset.cmake" "$launcher"
    step "$preset-build" cmake --build "$out/$preset" -j "$jobs"
    step "$preset-tests" ctest --test-dir "$out/$preset" -j "$jobs" --output-on-failure
    awk -v n="$preset" '{ c++; sum += $1 + $2 } END { printf "%-15s %d compiles, %.0f s of compile CPU\n", n, c, sum }' \
        "$APPMGR_COMPILE_TIMES" | tee -a "$report"
done

echo "most CPU per object (s):"
cat "$out"/*-compiles.txt | awk '{ printf "%8.1f  %s\n", $1 + $2, $3 }' | sort -rn | head -15
