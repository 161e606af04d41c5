#!/usr/bin/env bash
# list names each template's script and the source file that registers it, wherever in the template the script is.
set -uo pipefail
playtest=$1
cd "$(dirname "$0")/../.."
failures=0

listed=$("$playtest" list) || { echo "list failed"; exit 1; }
while IFS= read -r line; do
    if [[ $line =~ \"stage\":([0-9]+),.*\"template\":\"([^\"]+)\",\"script\":\"([^\"]+)\",\"source\":\"([^\"]+)\" ]]; then
        for file in "${BASH_REMATCH[2]}" "${BASH_REMATCH[4]}"; do
            [[ -f $file ]] || { echo "stage ${BASH_REMATCH[1]}: there is no $file"; failures=$((failures + 1)); }
        done
    else
        echo "No script or source: $line"
        failures=$((failures + 1))
    fi
done <<<"$listed"

# Stage 3's script is set on a piece's part, and stage 76's lies on an object below the root.
for expected in '"stage":3,.*"script":"Seesaw","source":"src/stages/numbered/seesaw.cpp"' \
    '"stage":76,.*"script":"Stage76","source":"src/stages/numbered/stage76.cpp"'; do
    grep -q "$expected" <<<"$listed" || { echo "Not listed: $expected"; failures=$((failures + 1)); }
done
exit $((failures > 0))
