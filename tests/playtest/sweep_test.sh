#!/usr/bin/env bash
# sweep measures a timing window on both sides.
set -uo pipefail
playtest=$1
walker=$(dirname "$0")/walker.yaml
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# The villain passes under the stone in about a second, so the window closes on both sides within the span. A tap
# keyed to him, who now comes 1.5 s later, is moved from the moment of its cue instead.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
sed -e 's/\[-6, 0\]/[-9, 0]/g' \
    -e 's/\[2.5, Prop\]/[{when: {watched: Enemy, at: [-1.5, 1], size: [1, 4, 4]}, after: 0.3}, Prop]/' \
    "$walker" >"$folder/keyed.yaml"
for stage in "$walker" "$folder/keyed.yaml"; do
    summary=$("$playtest" sweep "$stage" --seconds -1.5:1.5 --step 0.1 | grep '"wins"')
    if [[ $summary =~ \"wins\":\[\[[0-9.]+,[0-9.]+\]\],\"early\":([0-9.]+),\"late\":([0-9.]+) ]]; then
        for margin in "${BASH_REMATCH[@]:1}"; do
            awk -v m="$margin" 'BEGIN { exit !(m > 0.2 && m < 1.2) }' || fail "A margin of $margin s is not the window's: $summary"
        done
    else
        fail "Expected one window round the route's moment: $summary"
    fi
done

exit "$failures"
