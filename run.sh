#!/usr/bin/env bash
# ./run.sh demo   build, create the server database and answer requests through the host
# ./run.sh test   build CI's configuration (clang, sanitizers) into build-ci/ and run every test
# ./run.sh test gcc   the same with the library and tests built by g++ (cmake/gcc.cmake) into build-gcc/
# ./run.sh build [gcc]   only the build of either
# ./run.sh fuzz [seconds]   build the fuzz targets of CI's configuration and run each briefly
# ./run.sh bench [filter]   build the benchmarks optimised into build/ and run them
# JOBS sets the number of parallel build and test jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake ninja-build g++ clang lld ccache python3 clang-format libsqlite3-dev libboost-dev libpugixml-dev
          libssl-dev libcurl4-openssl-dev libgtest-dev libgmock-dev pkgconf)

ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

jobs() { echo "${JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# One cache for every clone of the tree: paths below the tree are hashed relative to it,
# so a CI clone in another folder reuses what a session compiled. The sloppiness lets
# ccache cache the tests' precompiled header and the objects that use it.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros
# A miss costs one compile: the hash comes from the compiler's dependency file, not
# from a preprocessor run beside it (a cold CI misses every object once).
export CCACHE_DEPEND=1

configure() { # configure <dir> <cmake/preset.cmake>: configures afresh when the preset changed
    local dir=$1 preset=$ROOT/$2
    if [ ! -f "$dir/build.ninja" ] || [ "$preset" -nt "$dir/CMakeCache.txt" ]; then
        # A cache keeps its compiler: a preset that names another one needs a new cache.
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
        cmake -S "$ROOT" -B "$dir" -G Ninja -C "$preset" >/dev/null
    fi
}

case "${1:-}" in
demo)
    ensure_packages libbenchmark-dev
    configure build cmake/release.cmake
    cmake --build build --target appmgr-host -j "$(jobs)"
    exec "$ROOT/scripts/demo.sh" "$ROOT/build/host/appmgr-host"
    ;;
build | test)
    ensure_packages
    dir=build-ci preset=cmake/ci.cmake testJobs=$(jobs)
    # Without sanitizers the tests mostly wait on their peers: twice as many run at once.
    # The checks of the source tree alone (label "source") run once, in the first.
    skip=()
    [ "${2:-}" = gcc ] && dir=build-gcc preset=cmake/gcc.cmake testJobs=$(($(jobs) * 2)) skip=(-LE source)
    configure "$dir" "$preset"
    cmake --build "$dir" -j "$(jobs)"
    [ "$1" = test ] || exit 0
    cd "$dir" && ctest --output-on-failure -j "$testJobs" "${skip[@]}"
    ;;
fuzz)
    ensure_packages
    seconds=${2:-20}
    configure build-ci cmake/ci.cmake
    cmake --build build-ci --target appmgr_fuzz -j "$(jobs)"
    # Each target starts from its seeds in fuzz/corpus/<target>/ (and <target>.dict) and
    # fuzzes for the given time once they are loaded (libFuzzer's "INITED"), then is
    # interrupted (libFuzzer's exit code 72); what it finds goes to build-ci/corpus/<target>/.
    # Any sanitizer report fails the run.
    for f in build-ci/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        name=$(basename "$f"); name=${name#fuzz_}
        [ -d "fuzz/corpus/$name" ] || { echo "fuzz/corpus/$name: no seeds for $name"; exit 1; }
        args=(-rss_limit_mb=2048 -print_final_stats=0)
        [ -f "fuzz/corpus/$name.dict" ] && args+=(-dict="fuzz/corpus/$name.dict")
        mkdir -p "build-ci/corpus/$name"
        echo "fuzzing $name for ${seconds}s"
        # The target's world lives in a folder of its own, removed however the target ends.
        world=$(mktemp -d)
        TMPDIR=$world "$f" "${args[@]}" "build-ci/corpus/$name" "fuzz/corpus/$name" >"$f.log" 2>&1 &
        pid=$!
        until grep -qs INITED "$f.log" || ! kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
        ! kill -0 "$pid" 2>/dev/null || sleep "$seconds"
        interrupted=0
        ! kill -INT "$pid" 2>/dev/null || interrupted=72
        status=0
        wait "$pid" || status=$?
        rm -rf "$world"
        [ "$status" -eq 0 ] || [ "$status" -eq "$interrupted" ] || { tail -40 "$f.log"; exit 1; }
        ! grep -qE 'runtime error:|^SUMMARY: [A-Za-z]+Sanitizer' "$f.log" || { tail -40 "$f.log"; exit 1; }
    done
    ;;
bench)
    ensure_packages libbenchmark-dev
    configure build cmake/release.cmake
    cmake --build build -j "$(jobs)"
    for b in build/bench/bench_*; do
        [ -x "$b" ] || continue
        "$b" --benchmark_filter="${2:-.}"
    done
    ;;
*)
    sed -n '2,8p' "$0"
    exit 2
    ;;
esac
