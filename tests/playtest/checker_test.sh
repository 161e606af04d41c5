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
# Two markers that stand together may be taken in either order. A lid under the prop disarms the stone that lands on
# it, so the prop must wait for the lid to go; its marker says so only when it waits for the lid's tap.
lid='s/^  - {name: Spare.*/  - {name: Lid_removeHurt, use: prop, at: [0, 3.3], extent: [2, 0.6, 1], tap: 1.2, shoot: true, SwitchCalls: {whenOn: {hide: Lid_removeHurt}}, model: [{box: [2, 0.6, 1], color: amber}]}/;'
lid+=' s/name: Stone,/& HurtObjectController: {CanBreak: true},/; s/\[\[1, Prop\]\]/[[1, Lid_removeHurt], [2, Prop]]/'
expect 1 "$lid; s/hints: \[Prop\]/hints: [Prop, Lid_removeHurt]/" \
    'rule 5 (stages/case.yaml:12): route "win" fails with its taps made where and when their hint markers stand, in the order 2, 1 (NONE)'
expect 0 "$lid; s/hints: \[Prop\]/hints: [Lid_removeHurt, {on: Prop, step: 2}]/; s/Lid_removeHurt}}/Lid_removeHurt}, hintStep: 2}/" \
    '"ok":true'
# Readability: an amber box that nothing heeds, a drawing wider than what takes the shot, a body parked in the floor,
# and a hint marker whose step never comes.
expect 1 's/^  - {name: Spare.*/  - {name: Spare, at: [4, 2], model: [{box: [1.5, 1.5, 1], color: amber}]}/' \
    'rule 8 (stages/case.yaml): "Spare" is drawn amber, but a shot at pixel'
expect 0 's/^  - {name: Spare.*/  - {name: Spare, at: [4, 2], layer: Destroyable, BoxCollider: {size: [1.5, 1.5, 1]}, model: [{box: [1.5, 1.5, 1], color: amber}]}/' \
    '"ok":true'
expect 1 's/model: \[{box: \[2, 2, 1\]/model: [{box: [3.5, 2, 1]/' \
    '% of what is drawn of Prop (0.00, 5.00, 0.00) does not take a shot, such as pixel'
expect 1 's/^  - {name: Spare.*/  - {name: Spare, at: [4, 0.2], RigidBody: {kinematic: true}, BoxCollider: {}}/' \
    'rule 8 (stages/case.yaml): Floor (0.00, -0.50, 0.00) rests 0.30 m deep in Spare (4.00, 0.20, 0.00)'
expect 1 's/hints: \[Prop\]/hints: [Prop, {on: Spare, step: 2}]/' \
    'rule 5 (stages/case.yaml): the hint marker HintMarker2 never shows on route "win"'
expect 1 's/^Stage: {}/DeadSoundManual: {}/' 'rule 6 (stages/case.yaml): an error is logged on route "win": DeadSoundManual on'
# A slip in the template is one finding, alone, at its line.
expect 1 's/use: target/use: targte/' '"findings":["stages/case.yaml:8: unknown piece "targte"; the nearest is "target""]'
expect 1 's/use: target,/use: target, loot: maybe,/' '"findings":["stages/case.yaml:8: "loot" is yes or no: expected true or false, found "maybe""]'
expect 1 's/^Stage: {}/&\nAudioSource: {sound: Audio\/SE\/Bang}/' '"findings":["stages/case.yaml:4: there is no sound "Audio/SE/Bang""]'
expect 1 's/^Stage: {}/&\nStone: {}/' 'needs "_wall", which is not set"]'
# A file of nothing but comments, and taps that no run could make.
expect 1 's/^[^#].*//' '"findings":["stages/case.yaml:1: the file holds only comments"]'
expect 1 's/\[\[1, Prop\]\]/[[-0.5, Prop]]/' "stages/case.yaml:12: a tap comes from 0 s to the run's end at 60 s, not at -0.5 s"
expect 1 's/\[\[1, Prop\]\]/[[1, Prop], [75, Prop]]/' "stages/case.yaml:12: a tap comes from 0 s to the run's end at 60 s, not at 75 s"
# A huge value is one finding that quotes its start, and sorting the findings does not overflow the stack.
expect 1 "s/size: \[40, 1, 10\]/size: [40, 1, $(printf '9%.0s' {1..50000})]/" \
    'stages/case.yaml:5: expected a finite number, found "9999999999999999999999999999999999999999..." (50000 characters)'
expect 1 "s/size: \[40, 1, 10\]/size: \"$(printf '(%.0s' {1..100000})\$x\"/" \
    'stages/case.yaml:5: in "((((((((((((((((((((((((((((((((((((((((..." (100002 characters): it is nested too deeply'

# A timed tap, whose marker shows only at its moment.
sound=$(dirname "$0")/walker.yaml
expect 0 '' '"ok":true'
# He runs by in a moment, which leaves no time to be late.
expect 1 's/speed: 2/speed: 8/; s/2.5, Prop/0.55, Prop/' \
    'rule 2 (stages/case.yaml:16): route "win" fails with tap 1 ("Prop") alone off by +0.06 s'
# A tap keyed to him follows him when he comes later, and its leeway counts from its cue.
keyed='s/\[-6, 0\]/[-9, 0]/g; s/\[2.5, Prop\]/[{when: {watched: Enemy, at: [-1.5, 1], size: [1, 4, 4]}, after: 0.3}, Prop]/'
expect 0 "$keyed" '"ok":true'
expect 1 "$keyed; s/after: 0.3/after: 0.65/" 'rule 2 (stages/case.yaml:16): route "win" ends in NONE on seed 2 with its taps off by +0.12 s'
expect 1 "$keyed; s/after: 0.3/after: -1/" 'stages/case.yaml:16: a tap cannot come before its cue'
expect 1 "$keyed; s/after: 0.3/after: 61/" "stages/case.yaml:16: a tap so long after its cue comes after the run's end"
expect 1 "$keyed; s/size: \[1, 4, 4\]/size: [1, -4, 4]/" "stages/case.yaml:16: a cue's box is more than 0 on every axis"
expect 1 's/size: 1.6/size: 0/' 'stages/case.yaml:14: "size" is more than 0, not 0'
# A marker that stands from the start tells the player to tap before he comes.
expect 1 's/^hints: .*/hints: [Prop]/' \
    'rule 5 (stages/case.yaml:16): route "win" fails with tap 1 ("Prop") made at 0.05 s (NONE)'
exit "$failures"
