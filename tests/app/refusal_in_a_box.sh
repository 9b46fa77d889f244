#!/usr/bin/env bash
# Usage, on an X display: refusal_in_a_box.sh PROGRAM PICTURE [OPTION]...
# Starts the program with those options, waits for the message box that says why it cannot start, saves a
# picture of the screen, presses Return over the box, and exits as the program does.
set -euo pipefail
program=$1 picture=$2
shift 2
title='"Rubbleline cannot start"'

SDL_VIDEODRIVER=x11 "$program" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 60))
until box=$(xwininfo -root -tree | grep -F "$title"); do
  kill -0 "$pid" 2>/dev/null || { echo "It ended without a box" >&2 && exit 2; }
  ((SECONDS < deadline)) || { echo "No box came up" >&2 && exit 2; }
  sleep 0.2
done
# A line of the tree ends in "WIDTHxHEIGHT+X+Y  +X+Y".
read -r width height x y < <(sed -E 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/' <<<"$box")
sleep 0.5
import -window root "$picture"
xdotool mousemove $((x + width / 2)) $((y + height / 2)) key Return
trap - EXIT
wait "$pid"
