#!/usr/bin/env bash
# A stage with a rope, a blast, fragments and a ragdoll ends in the same state in every process, drawn or not, and
# with its colliders outlined or not.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

final_state() {
    "$playtest" run --stage 94 --route win --sloppy --screen 270x480 "$@" | grep -o '"hash":"[0-9a-f]*"'
}

plain=$(final_state --seed 7)
drawn=$(final_state --seed 7 --frames "$folder")
outlined=$(final_state --seed 7 --strip "$folder/strip.png" --colliders)
other=$(final_state --seed 8)
echo "plain $plain, drawn $drawn, with colliders $outlined, another seed $other"
[[ $plain == "$drawn" && $plain == "$outlined" && $plain != "$other" ]]
