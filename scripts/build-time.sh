#!/usr/bin/env bash
# scripts/build-time.sh [jobs] [folder]: a cold build of CI's configuration with ccache
# off, timed step by step: configure, build, tests, fuzz build. Prints the wall and CPU
# seconds of each step and the 15 slowest objects. Pin it to the cores CI has, e.g.
#   taskset -c 0,1 scripts/build-time.sh 2
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-2}
out=${2:-$ROOT/build-time}
rm -rf "$out"
mkdir -p "$out"
export CCACHE_DISABLE=1

report=$out/steps.txt
step() { # step <name> <command...>: runs it, records wall and CPU (user + system) seconds
    local name=$1; shift
    /usr/bin/time -f "%e %U %S" -o "$out/$name.time" "$@" >"$out/$name.log" 2>&1 \
        || { tail -30 "$out/$name.log"; echo "build-time: $name failed" >&2; exit 1; }
    read -r wall user sys <"$out/$name.time"
    awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { printf "%-10s %6.0f s wall %7.0f s CPU\n", n, w, u + s }' | tee -a "$report"
}

step configure cmake -S "$ROOT" -B "$out/ci" -G Ninja -C "$ROOT/cmake/ci.cmake"
step build cmake --build "$out/ci" -j "$jobs"
step tests ctest --test-dir "$out/ci" -j "$jobs" --output-on-failure
step fuzz-cfg cmake -S "$ROOT" -B "$out/fuzz" -G Ninja -C "$ROOT/cmake/fuzz.cmake"
step fuzz cmake --build "$out/fuzz" -j "$jobs"

for dir in ci fuzz; do
    # .ninja_log: start and end in milliseconds, then mtime, output and hash.
    awk -v dir="$dir" 'NR > 1 && $4 ~ /\.o$/ { n++; sum += ($2 - $1) / 1000 }
        END { printf "%-10s %d objects, %.0f s of compile time\n", dir, n, sum }' "$out/$dir/.ninja_log" | tee -a "$report"
done
echo "slowest objects (s):"
awk 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$out/ci/.ninja_log" "$out/fuzz/.ninja_log" \
    | sort -rn | head -15
