#!/usr/bin/env bash
# Usage, on an X display: play_in_window.sh PROGRAM FOLDER WxH [X Y EVENT]...
# Starts the game on the data in FOLDER, clicks each pixel until the game has reported that analytics event,
# and asks the game to quit.
set -euo pipefail
program=$1 folder=$2 size=$3
shift 3

RUBBLELINE_NO_MESSAGE_BOX=1 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$program" --data-dir "$folder" --size "$size" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Rubbleline)

while (($#)); do
  deadline=$((SECONDS + 120))
  until grep -qs "\"$3" "$folder/analytics.jsonl"; do
    kill -0 "$pid"
    ((SECONDS < deadline)) || { echo "No click at $1,$2 led to $3" >&2 && exit 1; }
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
  done
  shift 3
done
kill -TERM "$pid"
wait "$pid"
