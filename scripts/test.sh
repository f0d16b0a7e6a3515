#!/bin/sh
# Installs what is missing, builds Pilorine and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
sh scripts/build.sh tests
cd build
ctest --output-on-failure --parallel 2
