#!/bin/sh
# Builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitized/ and runs every test there. Any finding, leaks included,
# fails the run, and so does a compiler warning. Expects scripts/test.sh to
# have installed the dependencies.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DPILORINE_SANITIZE=ON -DPILORINE_WERROR=ON
cmake --build build-sanitized --parallel "$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
cd build-sanitized
ctest --output-on-failure --parallel 2
