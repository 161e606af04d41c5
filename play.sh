#!/usr/bin/env bash
# Installs what is missing, builds the game and the tools that the README names, and starts the game with the
# arguments given. The build speaks only when it has something to build, or fails.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

"$project/cmake/install-packages.sh"
(
    cd "$project"
    if [[ ! -f build/build.ninja ]] && ! configured=$(cmake --preset default 2>&1); then
        echo "$configured"
        exit 1
    fi
    # The build tool's lines for a build that has nothing to do are left out.
    cmake --build build --target quendrix quendrix-playtest quendrix-gallery quendrix-screens |
        sed -u -e '/^\[[0-9]*\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' -e '/^ninja: no work to do\.$/d' ||
        cmake/build-failed.sh
) >&2
exec "$project/build/quendrix" "$@"
