#!/usr/bin/env bash
# The checker must pass a sound stage, and name the rule and the place for each way of breaking it.
set -uo pipefail
playtest=$1
sound=$(dirname "$0")/stage.yaml
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

expect() { # exit status, sed edit, text of the result
    sed -e "$2" "$sound" >"$folder/case.yaml"
    local result status
    result=$("$playtest" check "$folder/case.yaml")
    status=$?
    [[ $status -eq $1 && ${result//\\/} == *"$3"* ]] && return
    echo "After '$2', expected status $1 and: $3"$'\n'"Got status $status and: $result"
    failures=$((failures + 1))
}

expect 0 '' '"ok":true'
expect 1 's/layer: Hurt/layer: Default/' 'rule 1 (stages/case.yaml:12): route "win" ends in NONE'
expect 1 's/size: \[2, 2, 1\]/size: [0.8, 2, 1]/' 'rule 2 (stages/case.yaml:12): the tap area of "Prop" is'
expect 1 's/centre: \[0, 5\]/centre: [30, 5]/' 'rule 2 (stages/case.yaml:12): the tap area of "Prop" is 0 x 0 px'
# The stone vanishes just after a punctual tap has brought it down.
expect 1 's/name: Stone,/& AutoDestroy: {duration: 2.4},/' 'rule 2 (stages/case.yaml:12): route "win" ends in NONE on seed 2'
expect 1 's/^  - {name: Spare.*/  - {layer: Hurt, at: [20, 1], BoxCollider: {trigger: true}, PositionTween: {by: [-20, 0], duration: 40}}/' \
    'rule 3 (stages/case.yaml): left alone, it is won'
expect 1 '$ a\  lose: {taps: [], expect: LOSE}' 'rule 3 (stages/case.yaml:13): route "lose" ends in NONE, not LOSE'
expect 1 's/hints: \[Prop\]/hints: [Enemy]/' 'rule 5 (stages/case.yaml:12): no hint marker'
expect 1 's/^Stage: {}/DeadSoundManual: {}/' 'rule 6 (stages/case.yaml): an error is logged on route "win": DeadSoundManual on'
# A slip in the template is one finding, alone, at its line.
expect 1 's/use: target/use: targte/' '"findings":["stages/case.yaml:8: unknown piece "targte"; the nearest is "target""]'
expect 1 's/use: target,/use: target, loot: maybe,/' '"findings":["stages/case.yaml:8: "loot" is yes or no: expected true or false, found "maybe""]'
expect 1 's/^Stage: {}/&\nAudioSource: {sound: Audio\/SE\/Bang}/' '"findings":["stages/case.yaml:4: there is no sound "Audio/SE/Bang""]'
expect 1 's/^Stage: {}/&\nStone: {}/' 'needs "_wall", which is not set"]'
exit "$failures"
