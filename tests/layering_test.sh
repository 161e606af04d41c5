#!/usr/bin/env bash
# Fails if a source file includes something that its layer must not see.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0

# forbid RULE HEADERS FILES [EXEMPT]: no file that matches FILES, unless it matches EXEMPT, includes one of HEADERS.
forbid() {
    local found
    found=$(grep -rnP "^\s*#\s*include\s*[<\"]($2)" -- * | grep -P "^($3)" | grep -vP "^(${4:-$})" || true)
    [[ -z $found ]] && return
    printf '%s:\n%s\n' "$1" "$found" >&2
    status=1
}

forbid "Includes start at src/" '\.\./' '.'
forbid "The engine knows nothing of the game" '(framework|core|blocks|interface|stages|platform)/' 'engine/'
forbid "The framework stands on the engine alone" '(core|blocks|interface|stages)/' 'framework/'
forbid "The game runs without the platform" 'platform/' '.' 'platform/|main\.cpp'
forbid "Only blocks and the interface may ask about a stage" 'stages/' '.' '(stages|blocks|interface)/'
forbid "Shared stage code names no stage" 'stages/(numbered|underscore|f_series|named)/' 'stages/shared/'
forbid "Only the simulation sees Bullet" 'bullet/|Bullet|LinearMath/|bt[A-Z]' '.' 'engine/(physics|rope|fracture)/'
forbid "Only the platform sees SDL, GL and OpenAL" 'SDL|GL/|GLES|EGL/|AL/|fontconfig/|curl/' '.' 'platform/'
forbid "The engine keeps its libraries to its own source files" 'yaml-cpp/|spdlog/|sqlite3' '.' 'engine/[^:]*\.cpp:'

# Every stage script is compiled against the stages' precompiled header, so nothing heavy may lie behind it.
if closure=$(c++ -std=c++20 -I. -I../cmake $(pkg-config --cflags bullet yaml-cpp sdl2 glesv2) -M stages/precompiled.h); then
    heavy=$(tr ' \\' '\n\n' <<<"$closure" | grep -P 'bullet/|yaml-cpp/|spdlog/|sqlite3|SDL|/GLE?S?\d*/|/EGL/|/AL/' || true)
    if [[ -n $heavy ]]; then
        printf 'The stage scripts see no physics library, YAML or graphics:\n%s\n' "$heavy" >&2
        status=1
    fi
else
    status=1
fi

exit $status
