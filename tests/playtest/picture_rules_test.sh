#!/usr/bin/env bash
# Each rule of the picture, broken in a copy of a real stage that keeps them all: the checker must name it.
set -uo pipefail
playtest=$1
sound=$(dirname "$0")/../../assets/stages/Stage_23.yaml
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

expect() { # exit status, sed edit, text of the result
    sed -e "$2" "$sound" >"$folder/case.yaml"
    local result status
    result=$("$playtest" check --seeds 0 "$folder/case.yaml")
    status=$?
    [[ $status -eq $1 && ${result//\\/} == *"$3"* ]] && return
    echo "After '$2', expected status $1 and: $3"$'\n'"Got status $status and: $result"
    failures=$((failures + 1))
}

objects='/^objects:/a\'
expect 0 '' '"ok":true'
# In sight: someone stands cut by the left edge, or beyond it, and stays there.
expect 1 "$objects"'  - {name: Onlooker, use: bystander, at: [-5.7, 0]}' \
    'rule 9 (stages/case.yaml): at 750x1334, in the first frame of play: only 57% of the person to spare "Onlooker" is in the picture and clear of the display, and it is not within 1 s; the most of the rest is beyond the left edge'
expect 1 "$objects"'  - {name: Onlooker, use: bystander, at: [-14, 0]}' \
    'rule 9 (stages/case.yaml): at 750x1334: the person to spare "Onlooker" starts out of sight (beyond the left edge) and never comes wholly into the picture'
# ... even far beyond it, where no margin of the picture reaches.
expect 1 "$objects"'  - {name: Onlooker, use: bystander, at: [-40, 0]}' \
    'rule 9 (stages/case.yaml): at 750x1334: the person to spare "Onlooker" starts out of sight (beyond the left edge) and never comes wholly into the picture'
# The death is seen: a hoarding stands in front of the whole beat.
expect 1 "$objects"'  - {name: Hoarding, at: [0, 0, -3.5], model: [{box: [12, 5, 0.2], base: true, color: wood}]}' \
    'the death of the villain "Enemy" is not seen'
# Big enough: the camera takes in far more than the action.
expect 1 's/width: 10.6, height: 14/width: 30/' \
    'rule 9 (stages/case.yaml): at 750x1334: the villain "Enemy" would stand 64 px tall'
# In sight: the camera moved aside cuts the villain's label before the start.
expect 1 's/centre: \[0, 6\]/centre: [1.9, 6]/' \
    'rule 9 (stages/case.yaml): at 750x1334, before the start: only 73% of the TARGET label, the label of "Enemy", is in the picture'
# Apart: a second target beside the first, and a man stowed inside a crate.
expect 1 "$objects"'  - {name: Twin, use: target, at: [-2.7, 0]}' 'the TARGET labels, the label of "Twin" and the label of "Enemy", overlap'
# ... labels that only butt against each other, and a label that hides an onlooker standing behind its man.
expect 1 "$objects"'  - {name: Twin, use: target, at: [-0.4, 0]}' \
    'the TARGET labels, the label of "Twin" and the label of "Enemy", stand less than 15 px apart'
expect 1 "$objects"'  - {name: Onlooker, use: bystander, at: [-3.2, 0, 5]}' \
    'before the start: the TARGET label, the label of "Enemy", covers 100% of the person to spare "Onlooker"'
expect 1 "$objects"'  - {name: Stowaway, use: bystander, at: [-2.2, 0.2, 2.8]}' 'a person is drawn inside something: Stowaway/'
# Nothing but backdrop under the display: a banner across the top.
expect 1 "$objects"'  - {name: Banner, at: [0, 15.2], model: [{box: [16, 1.2, 0.2], color: wood}]}' \
    'as play begins: "Banner" lies under the display'"'"'s ShopButton, Icon, SettingsButton'
# Red is for what kills.
expect 1 "$objects"'  - {name: Chest, at: [1.8, 0.5, 2.8], BoxCollider: {}, model: [{box: 1, color: red}]}' \
    '"Chest" is drawn red, at pixel'
# What is shot is wanted whole at its tap: a lever on the left edge, shot first.
expect 1 "$objects"'  - {name: Lever, use: lever, at: [-5.2, 0, 2.6]}
s/taps: \[\[1.6, Line\]\], expect: WIN/taps: [[0.4, Lever], [1.6, Line]], expect: WIN/' \
    'at 750x1334, at tap 1: only 98% of "Lever" is in the picture and clear of the display; the most of the rest is beyond the left edge'
# The end is in the picture: the dead villain is carried out of it after his death.
expect 1 's/  - {name: Enemy, use: target, at: \[-3.2, 0\], rotate: \[0, 150, 0\], loot: true,/&  PositionTween: {by: [12, 0, 0], delay: 3.2, duration: 0.3},/' \
    'at 750x1334, at the outcome: only 0% of the villain "Enemy" is in the picture'

# What moves, followed through the whole run.
# A kinematic box slides through the villain as he walks.
expect 1 "$objects"'  - {name: Slider, at: [3.2, 1.4, 0], model: [{box: 0.8, color: wood}], BoxCollider: {}, RigidBody: {kinematic: true}, PathTween: {points: [[-3.2, 1.4]], speed: 2, autoPlay: true}}' \
    'a person passes through something, for 0.2 s at least: Slider ('
# A crate falls through a shelf whose layer it does not meet.
expect 1 "$objects"'  - {name: Shelf, at: [0.8, 3, 2.6], layer: Rope, model: [{box: [2, 0.2, 1.2], color: wood}], BoxCollider: {}}\
  - {name: Sinker, at: [0.8, 5, 2.6], layer: Fragment, model: [{box: 0.8, color: wood}], BoxCollider: {}, RigidBody: {}}' \
    'passes through Shelf (0.80, 3.00, 2.60)'
# A drum is hidden where it stands, with nothing to mark it.
expect 1 "$objects"'  - {name: Keg, use: barrel, body: kinematic, at: [1.2, 0.85, 2.6], PositionTween: {by: [0, 0.01, 0], duration: 1, onFinished: {hide: .}}}' \
    'Keg (1.20, 0.86, 2.60) stops being drawn inside the picture, with no burst, fragments, smoke or fade where it was'
# Blasts tell the truth: as the villain dies a fireball goes up around an onlooker, who lives; around a charge, which
# stays whole; and with a ball that kills far beyond the fire.
boom='  - {name: Boom, use: explosion, at: [-4, 1.2, -1.6], active: false}'
limp='s/speed: 1.6}}/speed: 1.6}, whenLimp: {show: Boom}}/'
expect 1 "$objects$boom"'\
  - {name: Onlooker, use: bystander, at: [-4, 0, -1.6], rotate: [0, 160, 0]}
'"$limp" 'rule 10 (stages/case.yaml): on route "win", at 750x1334, at 2.3 s: the person to spare "Onlooker" is drawn inside the fireball of Boom'
expect 1 "$objects$boom"'\
  - {name: Spare, use: tnt, at: [-4, 0.7, -1.6], shoot: false}
'"$limp" 'the charge "Spare" is drawn inside the fireball of Boom (-4.00, 1.20, -1.60), 0.5 m from its middle'
expect 1 "$objects${boom%\}}, objects: [{use: blast_zone, radius: 6, active: true}]}"$'\n'"$limp" \
    'm from its middle, but what kills in it reaches 6.0 m on average'
# The dead read as dead: his hips held fast where he stood, he dies and stays on his feet.
expect 1 's/loot: true,/loot: true, set: {Hips: {RigidBody: {freeze: all}}},/' \
    'rule 10 (stages/case.yaml): at 750x1334, at 2.3 s: the villain "Enemy" dies and still stands upright 1 s after'
# Amber is a family of shades: a gold chest that a shot does nothing to looks shootable, and so does one of a yellow
# that no palette name gives; a bronze one does not.
for paint in gold '"#F2D21B"'; do
    expect 1 "$objects"'  - {name: Chest, at: [1.8, 0.5, 2.8], BoxCollider: {}, model: [{box: 1, color: '"$paint"'}]}' \
        'rule 8 (stages/case.yaml): "Chest" is drawn amber, but a shot at pixel'
done
expect 0 "$objects"'  - {name: Chest, at: [1.8, 0.5, 2.8], BoxCollider: {}, model: [{box: 1, color: bronze}]}' '"ok":true'
exit "$failures"
