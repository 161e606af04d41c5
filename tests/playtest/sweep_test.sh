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

# The villain passes under the stone in about a second, so the window closes on both sides within the span.
summary=$("$playtest" sweep "$walker" --seconds -1.5:1.5 --step 0.1 | grep '"wins"')
if [[ $summary =~ \"wins\":\[\[[0-9.]+,[0-9.]+\]\],\"early\":([0-9.]+),\"late\":([0-9.]+) ]]; then
    for margin in "${BASH_REMATCH[@]:1}"; do
        awk -v m="$margin" 'BEGIN { exit !(m > 0.2 && m < 1.2) }' || fail "A margin of $margin s is not the window's: $summary"
    done
else
    fail "Expected one window round the route's moment: $summary"
fi

exit "$failures"
