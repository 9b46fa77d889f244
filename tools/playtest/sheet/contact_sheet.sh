#!/usr/bin/env bash
# Draws every screen at three shapes and montages each shape's pictures into one labelled sheet.
#
#   tools/playtest/sheet/contact_sheet.sh [FOLDER]    (default: build/contact-sheet)
#
# Each *.playtest script here runs once per shape in its own folder; its pictures take their order from the
# script and their label from their file name, so adding a screen is adding its `shot` line. A script's
# launch options stand on its lines that begin with "#!", and a line "#! save" seeds its data folder with
# cards (see seed_save below).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=$(realpath -m "${1:-$root/build/contact-sheet}")
shapes=("540x1170 540x1170" "720x1280 720x1280" "1200x1600 1200x1600 --dpi 160")
font=/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf

"$root/run" playtest --help >/dev/null
playtest=$root/build/$([[ -n ${RUBBLELINE_SANITIZE:-} ]] && echo sanitize || echo release)/playtest

# Owns every card at a level between 1 and 3, so that the cards panel shows faces and balloons, and the
# extra wagon and extra level cards at their top level, so that bonuses show.
seed_save() {
  local data=$1
  "$playtest" --data-dir "$data" --seen-introductions - <<<"wait 3" >/dev/null
  local cards="" kind level
  for kind in $(seq 0 11); do
    level=$((kind % 3 + 1))
    ((kind == 8 || kind == 9)) && level=5
    cards+="${cards:+,}{\"elementType\": $kind, \"level\": $level}"
  done
  sed -i "s/\"inventorySaveData\": \[\]/\"inventorySaveData\": [$cards]/" "$data/GameData.json"
}

# One shape: each script in its own folder, then the sheet.
draw_shape() {
  local name=$1 size=$2 script folder options pictures
  local extra=("${@:3}")
  for script in "$here"/*.playtest; do
    folder=$out/$name/$(basename "$script" .playtest)
    rm -rf "$folder" && mkdir -p "$folder/data"
    read -ra options <<<"$(sed -n 's/^#! \(--.*\)/\1/p' "$script" | tr '\n' ' ')"
    if grep -q '^#! save' "$script"; then seed_save "$folder/data"; fi
    if ! (cd "$folder" && "$playtest" --size "$size" "${extra[@]}" --data-dir data "${options[@]}" "$script" \
      >log.jsonl 2>log.txt); then
      echo "$name: $(basename "$script") stopped early, and its pictures so far are on the sheet: $(tail -1 "$folder/log.txt")" >&2
    fi
  done
  mapfile -t pictures < <(cd "$out/$name" && ls -tr -- */*.png)
  (cd "$out/$name" && montage -font "$font" -pointsize 18 -label '%d/%t' "${pictures[@]}" -tile 8x \
    -geometry 360x+6+6 -background '#ddd' "$out/$name.png")
  echo "$out/$name.png" >&2
}

mkdir -p "$out"
for shape in "${shapes[@]}"; do
  # shellcheck disable=SC2086 # A shape is its name, size and options.
  draw_shape $shape &
done
wait
