#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

"$project/cmake/install-packages.sh"
(
    cd "$project"
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target quendrix quendrix-playtest
) >&2
exec "$project/build/quendrix" "$@"
