#!/usr/bin/env bash
# Installs what is missing, checks the format, and builds and runs every test. Arguments go to CTest: `-R '^Stage\.23$'`
# runs one stage's test, `-L stages` every stage's, and `-LE long-play` all but the long plays.
# With --sanitize first, it builds with AddressSanitizer and UBSan and runs the tests that are meant for those.
# CTEST_PARALLEL_LEVEL and CMAKE_BUILD_PARALLEL_LEVEL set how many tests and compilers run at once.
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh
tests_at_once=${CTEST_PARALLEL_LEVEL:-$(nproc)}

if [[ ${1:-} == --sanitize ]]; then
    shift
    cmake --preset sanitize
    cmake --build build-sanitize --target engine-tests quendrix-playtest || cmake/build-failed.sh
    exec ctest --test-dir build-sanitize --parallel "$tests_at_once" --output-on-failure \
        --label-regex 'engine-tests|long-play' "$@"
fi

find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

cmake --preset default
cmake --build build || cmake/build-failed.sh
exec ctest --test-dir build --parallel "$tests_at_once" --output-on-failure "$@"
