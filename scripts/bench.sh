#!/bin/sh
# Installs what is missing, builds the benchmarks in build-bench/ and runs them.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends libbenchmark-dev
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPILORINE_BENCHMARKS=ON -DBUILD_TESTING=OFF
cmake --build build-bench --parallel "$(nproc 2>/dev/null || echo 2)" --target window_bench
build-bench/bench/window_bench "$@"
