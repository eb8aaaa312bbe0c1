#!/usr/bin/env bash
# Buying a level in the running menu, by pointer, on a campaign of six levels (tests/scenes/more-levels)
# and a 1280x720 screen: with 50 fruit in the bank, level 2 (35) is tapped three times in a row and bought
# once; its lock pulses, breaks and the list shows it open. Level 3 (25) is then more than the bank holds and
# is refused. After a restart level 2 is still open and the bank holds 15. Shots are taken during and after
# the lock's break; set SHOTS=DIR to keep them.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
campaign=$(dirname "$0")/../scenes/more-levels
shots=${SHOTS:-$work}
mkdir -p "$shots"

# The cards' middles on this screen: levels 2 and 3 in the middle and at the end of the first row.
card2="640 343"
card3="933 343"

play_campaign() {
    mkdir -p "$work/home"
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
        "$build/fernfoot-tool" run "$1" --save "$work/records" --assets "$campaign" > "$work/out" 2>&1
}

cat > "$work/buy.txt" <<SCRIPT
store TotalFruitsCollected 50
open MainMenu
wait 120
click Canvas/Menu/Main/Start/Play
wait 150
shot $shots/unlock-0-before.png
# three quick taps on level 2's card: one payment
touch down 0 $card2
touch up 0
wait 1
touch down 0 $card2
touch up 0
wait 1
touch down 0 $card2
touch up 0
expect saved TotalFruitsCollected = 15
expect saved Level2Unlocked = 1
wait 6
shot $shots/unlock-1-pulse.png
wait 30
shot $shots/unlock-2-breaking.png
wait 30
shot $shots/unlock-3-broken.png
wait 60
shot $shots/unlock-4-open.png
expect saved TotalFruitsCollected = 15
# too dear: refused, with the message on the card
touch down 0 $card3
touch up 0
wait 30
shot $shots/unlock-5-refused.png
expect saved TotalFruitsCollected = 15
click Canvas/Menu/LevelList/Back
wait 180
click Canvas/Menu/Main/Corners/Quit
wait 10
SCRIPT
play_campaign "$work/buy.txt" || fail "buying level 2: $(said)"
[ -z "$(saved Level3Unlocked)" ] || fail "level 3 was written as $(saved Level3Unlocked)"

cat > "$work/look.txt" <<SCRIPT
expect saved TotalFruitsCollected = 15
expect saved Level2Unlocked = 1
open MainMenu
wait 120
click Canvas/Menu/Main/Start/Play
wait 150
shot $shots/unlock-6-after-restart.png
# the bought level opens to the skin panel, whose play starts it
touch down 0 $card2
touch up 0
wait 150
click Canvas/Menu/Skins/Content/SkinPanel/Play
wait 2
expect scene Level 2
SCRIPT
play_campaign "$work/look.txt" || fail "after a restart: $(said)"

finish menu_unlocks_a_level
