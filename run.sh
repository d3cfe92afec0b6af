#!/usr/bin/env bash
# ./run.sh demo   build, create the server database and answer requests through the host
# ./run.sh test   build and run every test
# ./run.sh fuzz [seconds]   build the fuzz targets with clang and run each briefly
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake ninja-build g++ ccache python3 libsqlite3-dev libboost-dev libpugixml-dev
          libssl-dev libgtest-dev libgmock-dev libbenchmark-dev)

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

configure() { # configure <dir> <cmake args...>
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
}

case "${1:-}" in
demo)
    ensure_packages
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPPMGR_TESTS=OFF -DAPPMGR_BENCH=OFF
    cmake --build build --target appmgr-host -j "$(jobs)"
    exec "$ROOT/scripts/demo.sh" "$ROOT/build/host/appmgr-host"
    ;;
test)
    ensure_packages
    if [ -n "${CI:-}" ]; then
        export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
        dir=build-ci
        configure $dir -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DAPPMGR_SANITIZE=ON
    else
        dir=build
        configure $dir -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build $dir -j "$(jobs)"
    cd $dir && ctest --output-on-failure -j "$(jobs)"
    ;;
fuzz)
    ensure_packages clang
    seconds=${2:-20}
    configure build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPPMGR_FUZZ=ON \
        -DAPPMGR_TESTS=OFF -DAPPMGR_BENCH=OFF
    cmake --build build-fuzz -j "$(jobs)"
    # Each target starts from its seeds in fuzz/corpus/<target>/ (and <target>.dict); what it
    # finds goes to build-fuzz/corpus/<target>/. Any sanitizer report fails the run.
    for f in build-fuzz/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        name=$(basename "$f"); name=${name#fuzz_}
        [ -d "fuzz/corpus/$name" ] || { echo "fuzz/corpus/$name: no seeds for $name"; exit 1; }
        args=(-max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0)
        [ -f "fuzz/corpus/$name.dict" ] && args+=(-dict="fuzz/corpus/$name.dict")
        mkdir -p "build-fuzz/corpus/$name"
        echo "fuzzing $name for ${seconds}s"
        "$f" "${args[@]}" "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"$f.log" 2>&1 \
            && ! grep -qE 'runtime error:|^SUMMARY: [A-Za-z]+Sanitizer' "$f.log" \
            || { tail -40 "$f.log"; exit 1; }
    done
    ;;
*)
    sed -n '2,4p' "$0"
    exit 2
    ;;
esac
