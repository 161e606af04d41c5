#!/usr/bin/env bash
# Installs what is missing, checks the format, and builds and runs every test. Arguments go to CTest.
# With --sanitize first, it builds with AddressSanitizer and UBSan and runs the tests that are meant for those.
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh

if [[ ${1:-} == --sanitize ]]; then
    shift
    cmake --preset sanitize
    cmake --build build-sanitize --target engine-tests quendrix-playtest
    exec ctest --test-dir build-sanitize --parallel "$(nproc)" --output-on-failure --label-regex 'engine-tests|long-play' "$@"
fi

find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

cmake --preset default
cmake --build build
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
