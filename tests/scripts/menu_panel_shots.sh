#!/usr/bin/env bash
# Every panel of the menu, reached by pointer, on empty records and on the records of a game played to the
# end (every level open and played with three stars and a best time, every skin, puzzle piece, goat, hidden
# star and award, an upgrade on), on a 1280x720, a 2340x1080 and a 1024x768 screen. The runs fail on any
# logged error or on a button that cannot be pressed where it shows. Set SHOTS=DIR to keep the pictures:
# DIR/empty-1280x720/main.png and so on.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
shots=${SHOTS:-$work/shots}
mkdir -p "$work/home"

# The records of a finished game, as `store` lines.
complete_records() {
    local n i
    echo "store TotalFruitsCollected 12345"
    for n in $(seq 1 30); do
        echo "store Level${n}Unlocked 1"
        echo "store Level${n}BestTime 38.25"
        echo "store Level${n}BestFruits 63"
        echo "store Level${n}TotalFruits 64"
        echo "store Level${n}BestStars 3"
        echo "store Level${n}_HiddenStar_0 1"
    done
    echo "store TotalHiddenStarsCollected 30"
    for i in $(seq 0 29); do echo "store PuzzlePiece$i 1"; done
    for i in $(seq 0 6); do echo "store Goat$i 1"; done
    for i in 1 2 3; do echo "store SkinPurchased$i 1"; done
    echo "store SelectedSkin 2"
    for name in Puzzle1 Puzzle5 Puzzle15 Puzzle30 Hidden1 Hidden5 Hidden15 Hidden25 Hidden30 Timed5 Timed15 \
        Timed30 Timed60 Timed90 Goats1 Goats4 Goats7 levelsComplete5 levelsComplete15 levelsComplete20 \
        levelsComplete25 AllLevelsComplete AllAchievementsComplete; do
        echo "store Achievement_$name 1"
    done
    # One upgrade at most is on at a time.
    echo "store FruitMagnet 1"
}

# The road through the panels, a shot of each once it has settled.
visit() {
    local to=$1
    cat <<SCRIPT
open MainMenu
wait 120
shot $to/main.png
click Canvas/Menu/Main/Boards/SettingsButton
wait 150
shot $to/settings.png
click Canvas/Menu/Settings/Back
wait 150
click Canvas/Menu/Main/Start/Play
wait 150
shot $to/levels.png
click Canvas/Menu/LevelList/Content/LevelList/Scroll/Content/Level1
wait 150
shot $to/skins.png
click Canvas/Menu/Skins/Content/SkinPanel/UpgradesButton
wait 30
shot $to/upgrades.png
click Canvas/Menu/Skins/Content/SkinPanel/Upgrades/Close
wait 10
click Canvas/Menu/Skins/Back
wait 150
click Canvas/Menu/LevelList/AchievementsButton
wait 180
shot $to/awards.png
click Canvas/Menu/Achievements/Back
wait 150
click Canvas/Menu/Main/Boards/GoatsButton
wait 150
shot $to/goats.png
click Canvas/Menu/Goats/Back
wait 150
click Canvas/Menu/Main/Boards/GoalsButton
wait 150
shot $to/goals.png
click Canvas/Menu/Goals/Back
wait 150
click Canvas/Menu/Main/Corners/Tip
wait 10
shot $to/tip.png
click Canvas/TipPanel/Board/Close
wait 10
click Canvas/Menu/Main/Corners/Erase
wait 10
shot $to/erase.png
click Canvas/Confirm/Board/No
wait 10
SCRIPT
    # The note is offered once every puzzle piece is found.
    [ "$2" = complete ] && printf 'click Canvas/Menu/Main/Corners/Thanks\nwait 10\nshot %s/note.png\n' "$to"
    return 0
}

for records in empty complete; do
    for size in 1280x720 2340x1080 1024x768; do
        to=$shots/$records-$size
        mkdir -p "$to"
        rm -rf "$work/records"
        # The records are written by a run of their own, so that the game that shows them starts on them, as
        # it does on a device where they were played.
        if [ "$records" = complete ]; then
            complete_records > "$work/seed.txt"
            play_kept "$work/seed.txt" || fail "writing the records: $(said)"
        fi
        visit "$to" "$records" > "$work/visit.txt"
        env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
            "$build/fernfoot-tool" run "$work/visit.txt" --size "$size" --save "$work/records" \
            > "$work/out" 2>&1 || fail "$records records at $size: $(said)"
        for panel in main settings levels skins upgrades awards goats goals tip erase; do
            [ -s "$to/$panel.png" ] || fail "no shot of $panel on $records records at $size"
        done
    done
done

finish menu_panel_shots
