#!/usr/bin/env bash
# Runs clang-tidy on the source files given, or else on those changed since the last commit.
set -euo pipefail
cd "$(dirname "$0")/.."

files=("$@")
[[ $# -gt 0 ]] || mapfile -t files < <(git diff --name-only --diff-filter=d HEAD -- '*.cpp'; git ls-files -o --exclude-standard -- '*.cpp')
[[ ${#files[@]} -gt 0 ]] || exit 0

cmake/install-packages.sh
# Clang cannot read g++'s precompiled headers, so it gets compile commands of its own.
cmake --preset default -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
exec clang-tidy -p build-tidy --quiet --extra-arg=-w --extra-arg=-includeprecompiled.h "${files[@]}"
