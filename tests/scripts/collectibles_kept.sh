#!/usr/bin/env bash
# A hidden star, a puzzle piece and a goat are on disk the moment they are touched: one run walks through all
# three and is then killed mid-level, with no chance to save on its way out; a second run on the same records
# finds them and shows them on the menu's boards (set SHOTS=DIR to keep the pictures).
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
shots=${SHOTS:-$work/shots}
mkdir -p "$work/home" "$shots"
scenes=$(cd "$(dirname "$0")/../scenes" && pwd)

cat > "$work/walk.txt" <<SCRIPT
open $scenes/collect-three.yaml
wait 90
key down d
wait 150
key up d
# Far longer than the kill takes to come: unhindered, the tool plays thousands of frames a second.
wait 216000
wait 216000
wait 216000
SCRIPT
env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
    "$build/fernfoot-tool" run "$work/walk.txt" --save "$work/records" > "$work/out" 2>&1 &
game=$!
all_kept() {
    [ -f "$work/records/records" ] && [ "$(saved Goat3)" = 1 ] && [ "$(saved PuzzlePiece0)" = 1 ] &&
        [ "$(saved Level1_HiddenStar_0)" = 1 ]
}
for _ in $(seq 1 600); do
    all_kept && break
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2> /dev/null; then
    kill -9 "$game"
    wait "$game" 2> /dev/null || true
else
    fail "the walk ended by itself before it could be killed: $(said)"
fi
for key in Goat3 PuzzlePiece0 Level1_HiddenStar_0; do
    [ "$(saved "$key")" = 1 ] || fail "$key was not saved at the touch"
done

cat > "$work/look.txt" <<SCRIPT
expect saved Goat3 = 1
expect saved PuzzlePiece0 = 1
expect saved Level1_HiddenStar_0 = 1
expect saved TotalHiddenStarsCollected = 1
open MainMenu
wait 120
click Canvas/Menu/Main/Boards/GoatsButton
wait 150
shot $shots/goats.png
click Canvas/Menu/Goats/Back
wait 150
click Canvas/Menu/Main/Start/Play
wait 150
shot $shots/levels.png
click Canvas/Menu/LevelList/AchievementsButton
wait 180
shot $shots/awards.png
click Canvas/Menu/Achievements/Back
wait 150
click Canvas/Menu/Main/Boards/GoalsButton
wait 150
shot $shots/goals.png
SCRIPT
play_kept "$work/look.txt" || fail "the records after the kill: $(said)"
for panel in goats levels awards goals; do
    [ -s "$shots/$panel.png" ] || fail "no shot of the $panel"
done

finish collectibles_kept
