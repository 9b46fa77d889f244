#!/usr/bin/env bash
# Usage, on an X display: click_in_window.sh PROGRAM FOLDER X Y
# Starts the program on the data in FOLDER, clicks that pixel once, waits until the window shows
# FOLDER/expected.png, and asks the program to quit.
set -euo pipefail
program=$1 folder=$2 x=$3 y=$4
most_differing_pixels=300

SDL_VIDEODRIVER=x11 "$program" --data-dir "$folder" --size 540x1170 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Rubbleline)

await() {
  local deadline=$((SECONDS + 90))
  until import -window "$window" "$folder/window.png" && "$1"; do
    kill -0 "$pid"
    ((SECONDS < deadline)) || { echo "The window never $1" >&2 && exit 1; }
    sleep 0.2
  done
}
showed_something() { (($(identify -format %k "$folder/window.png") > 1)); }
showed_the_picture() {
  local differing
  differing=$(compare -metric AE -fuzz 5% "$folder/window.png" "$folder/expected.png" null: 2>&1 || true)
  [[ $differing =~ ^[0-9]+$ ]] && ((differing <= most_differing_pixels))
}

await showed_something
# A control takes no press in its first half second on the screen; a player's eye waits for it too.
sleep 1
xdotool mousemove --window "$window" "$x" "$y" click 1
await showed_the_picture
kill -TERM "$pid"
wait "$pid"
