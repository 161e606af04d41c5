#!/usr/bin/env bash
# Installs what is missing, builds the game and the tools that the README names, and starts the game with the
# arguments given.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

"$project/cmake/install-packages.sh"
(
    cd "$project"
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target quendrix quendrix-playtest quendrix-gallery quendrix-screens
) >&2
exec "$project/build/quendrix" "$@"
