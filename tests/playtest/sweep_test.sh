#!/usr/bin/env bash
# sweep measures a timing window on both sides, and check holds each tap to a person's timing and to its hint marker.
set -uo pipefail
playtest=$1
walker=$(dirname "$0")/walker.yaml
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# The villain passes under the stone in about a second, so the window closes on both sides within the span.
summary=$("$playtest" sweep "$walker" --seconds -1.5:1.5 --step 0.1 | grep '"wins"')
if [[ $summary =~ \"wins\":\[\[[0-9.]+,[0-9.]+\]\],\"early\":([0-9.]+),\"late\":([0-9.]+) ]]; then
    for margin in "${BASH_REMATCH[@]:1}"; do
        [[ $margin > 0.2 && $margin < 1.2 ]] || fail "A margin of $margin s is not that of the window: $summary"
    done
else
    fail "Expected one window round the route's moment: $summary"
fi

expect() { # exit status, sed edit, text of the result
    sed -e "$2" "$walker" >"$folder/case.yaml"
    local result status
    result=$("$playtest" check "$folder/case.yaml")
    status=$?
    [[ $status -eq $1 && ${result//\\/} == *"$3"* ]] && return
    fail "After '$2', expected status $1 and: $3"$'\n'"Got status $status and: $result"
}

expect 0 '' '"ok":true'
# He runs by in a moment, which leaves no time to be late.
expect 1 's/speed: 2/speed: 8/; s/2.5, Prop/0.55, Prop/' 'rule 2 (stages/case.yaml:16): route "win" fails with tap 1 ("Prop") alone off by +0.06 s'
# A marker that stands from the start tells the player to tap before he comes.
expect 1 's/^hints: .*/hints: [Prop]/' 'rule 5 (stages/case.yaml:16): route "win" fails with tap 1 ("Prop") made at 0.05 s (NONE)'
exit "$failures"
