#!/usr/bin/env bash
# Processor time of `check` for each stage, each in its own process: the median, the 90th percentile, the most, and how
# many take more than 3 s. Usage: check_times.sh PLAYTEST [JOBS]
set -euo pipefail
playtest=$1
jobs=${2:-4}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" list | sed -n 's/.*"stage":\([0-9]*\).*/\1/p' >"$folder/stages"
# Bash's own `time` counts the processor time of the check and of the copies of the game that it waits for.
export playtest folder
xargs -P "$jobs" -I{} bash -c 'TIMEFORMAT="%U %S"
    { time "$playtest" check --stage {} >/dev/null 2>&1 || echo {} >>"$folder/failed"; } 2>"$folder/{}.time"' \
    <"$folder/stages"
[[ -s $folder/failed ]] && echo "check fails on templates $(sort -n "$folder/failed" | paste -sd ' ')"

for file in "$folder"/*.time; do
    stage=$(basename "$file" .time)
    awk -v stage="$stage" '{ printf "%.2f %s\n", $1 + $2, stage }' "$file"
done | sort -n | awk '
    { total[NR] = $1; stage[NR] = $2; if ($1 > 3) over++ }
    END {
        printf "check, processor seconds a stage (user and system), %d stages: median %.2f, 90th percentile %.2f, most %.2f (template %s); %d over 3 s\n",
            NR, total[int((NR + 1) / 2)], total[int(NR * 0.9)], total[NR], stage[NR], over
    }'
