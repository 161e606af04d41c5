#!/usr/bin/env bash
# Plays position 1 of the real program with real mouse clicks. It needs a display: run it under xvfb-run.
set -euo pipefail
game=$1
playtest=$2
folder=$(mktemp -d)
log=$folder/log
trap 'jobs -p | xargs -r kill; rm -rf "$folder"' EXIT

await() { # what it is, then a command that succeeds once it has happened
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.4
    done
    echo "Gave up waiting for $1. The game's log:"
    cat "$log"
    exit 1
}

click_until_logged() { # x, y, text
    grep -q "$3" "$log" && return
    xdotool mousemove --window "$window" "$1" "$2" click 1
    return 1
}

cd /
ALSOFT_DRIVERS=null "$game" --verbose --save-dir "$folder/save" 2>"$log" &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name Quendrix)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <("$playtest" run --stage 1 --route win --trace --screen "${WIDTH}x$HEIGHT" |
    sed -n 's/.*"tap":.* at pixel \([0-9]*\) \([0-9]*\) .*/\1 \2/p')

# The same spot serves for the start overlay, the tutorial and the shot.
await "the first shot" click_until_logged "$x" "$y" "ON Touch type 1"
await "the win" grep -q "Lv_1_Clear" "$log"

kill -TERM "$pid"
wait "$pid"
if grep '^error' "$log"; then exit 1; fi

# A new run of the game goes on from the position that this one saved.
[[ $("$playtest" campaign --to 2 --save-dir "$folder/save") == '{"position":2,"outcome":"WIN"'* ]]
