#!/bin/sh
# Configures and builds Pilorine in build/:
#   build.sh program   the program alone: only Qt Widgets is needed
#   build.sh tests     the program and its tests (GoogleTest, Qt Test)
# Either choice is written into build/'s cache each time, so the two can
# follow each other in the same build/ in any order.
set -eu
cd "$(dirname "$0")/.."
case "${1:-tests}" in
    program) testing=OFF ;;
    tests) testing=ON ;;
    *) echo "usage: sh scripts/build.sh [program|tests]" >&2; exit 2 ;;
esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
