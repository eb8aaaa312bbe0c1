#!/usr/bin/env bash
# A new player's first visit by pointer alone, on a 1280x720 screen: from the menu through the level list and
# the skin panel into First Steps, played to its goal with fingers, then from the results back to the list
# and into the settings, where every slider is dragged, and out by Quit. A second run on the same records
# looks that the fruit, the best time and each setting were kept. Saving up for a skin and buying it is
# menu_buys_a_skin.sh.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
routes=$(dirname "$0")/../routes

{
    cat <<'SCRIPT'
open MainMenu
wait 120
click Canvas/Menu/Main/Start/Play
wait 150
click Canvas/Menu/LevelList/Content/LevelList/Scroll/Content/Level1
wait 150
click Canvas/Menu/Skins/Content/SkinPanel/Play
expect scene Level 1
SCRIPT
    # The level starts on the same frame as when it is opened outright, so the finger route plays as it is.
    sed '1,/^open Level 1$/d' "$routes/first-steps-touch.txt"
    cat <<'SCRIPT'
# the results' buttons are up by now
click Canvas/EndLevel/Panel/Buttons/Levels
wait 150
expect scene MainMenu
click Canvas/Menu/LevelList/SettingsButton
wait 150
# the sliders' tracks run from x 527 to 913; each knob is dragged to a new place
# music from full to half
touch down 0 910 260
wait 2
touch move 0 720 260
wait 2
touch up 0
wait 10
# effects from full to a quarter
touch down 0 910 347
wait 2
touch move 0 620 347
wait 2
touch up 0
wait 10
# the stick's dead zone from none to 0.25
touch down 0 527 433
wait 2
touch move 0 720 433
wait 2
touch up 0
wait 10
# camera zoom from 8.5 to about 9.8
touch down 0 720 520
wait 2
touch move 0 850 520
wait 2
touch up 0
wait 10
# render scale from full to about half
touch down 0 910 607
wait 2
touch move 0 620 607
wait 2
touch up 0
wait 10
# leaving the board keeps the volumes; the main panel slides in and pops its buttons
click Canvas/Menu/Settings/Back
wait 180
click Canvas/Menu/Main/Corners/Quit
wait 10
SCRIPT
} > "$work/visit.txt"
play_kept "$work/visit.txt" || fail "the first visit: $(said)"

cat > "$work/look.txt" <<'SCRIPT'
# the game starts again on the kept records
wait 30
expect saved TotalFruitsCollected > 50
expect saved Level1BestTime < 40
expect saved MusicVolume > 0.4
expect saved MusicVolume < 0.6
expect saved SFXVolume > 0.15
expect saved SFXVolume < 0.35
expect saved JoystickDeadZone > 0.2
expect saved JoystickDeadZone < 0.3
expect saved CameraSlider > 9.3
expect saved CameraSlider < 10.3
expect saved RenderScale > 0.4
expect saved RenderScale < 0.55
SCRIPT
play_kept "$work/look.txt" || fail "after a restart: $(said)"

finish menu_by_pointer
