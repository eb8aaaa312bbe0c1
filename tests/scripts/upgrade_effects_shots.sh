#!/usr/bin/env bash
# Each upgrade switched on the way a player does it, through its saved choice and the upgrades panel of the
# menu, then shown at work on the upgrade test ground: the magnet pulling fruits in, the extra-large pound's
# blast, a thrown fossil breaking a crate and a stone block, the droppings and their cloud; then the jeep
# boost taken in the jeep. The runs fail on any logged error or a missed expectation. Set SHOTS=DIR to keep
# the pictures: DIR/magnet-1.png and so on.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/checks.sh
source "$here/lib/checks.sh"
# Test scenes are opened by their path from the top of the source tree.
cd "$here/../.."
shots=${SHOTS:-$work/shots}
mkdir -p "$shots" "$work/home"

# The menu road to the upgrades panel, whose switches hand the saved choices on to the levels.
to_upgrades_panel() {
    cat <<SCRIPT
open MainMenu
wait 120
click Canvas/Menu/Main/Start/Play
wait 150
click Canvas/Menu/LevelList/Content/LevelList/Scroll/Content/Level1
wait 150
click Canvas/Menu/Skins/Content/SkinPanel/UpgradesButton
wait 30
SCRIPT
}

# Only the named upgrade on.
choose() {
    local name
    for name in FruitMagnet XlGroundPound FossilFurry DinoDroppings; do
        if [ "$name" = "$1" ]; then echo "store $name 1"; else echo "store $name 0"; fi
    done
    to_upgrades_panel
    [ "$1" = none ] && return
    echo "open tests/scenes/upgrade-effects.yaml"
    echo "wait 150"
}

{
    choose FruitMagnet
    cat <<SCRIPT
shot $shots/magnet-0.png
key down a
wait 8
key up a
wait 14
shot $shots/magnet-1.png
wait 90
expect fruits = 3
shot $shots/magnet-2.png
SCRIPT
    choose XlGroundPound
    cat <<SCRIPT
key down space
wait 14
key up space
wait 4
key down k
wait 2
key up k
wait 14
shot $shots/xl-1.png
wait 8
shot $shots/xl-2.png
wait 60
shot $shots/xl-3.png
SCRIPT
    choose FossilFurry
    cat <<SCRIPT
key down k
wait 2
key up k
wait 2
shot $shots/fossil-1.png
wait 8
shot $shots/fossil-2.png
wait 30
key down a
wait 2
key up a
wait 20
key down k
wait 2
key up k
wait 5
shot $shots/fossil-3.png
wait 12
shot $shots/fossil-4.png
wait 60
SCRIPT
    choose DinoDroppings
    cat <<SCRIPT
wait 10
shot $shots/droppings-1.png
wait 50
shot $shots/droppings-2.png
key down space
wait 20
key up space
wait 4
shot $shots/droppings-3.png
wait 10
shot $shots/droppings-4.png
wait 30
shot $shots/droppings-5.png
SCRIPT
    choose none
    cat <<SCRIPT
open tests/scenes/jeep.yaml
wait 150
shot $shots/jeep-0.png
key down d
wait 60
key up d
wait 40
key down a
wait 18
shot $shots/jeep-1.png
key up a
key down d
wait 40
shot $shots/jeep-2.png
key up d
SCRIPT
} > "$work/script.txt"

env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
    "$build/fernfoot-tool" run "$work/script.txt" --size 1280x720 > "$work/out" 2>&1 || fail "the run: $(said)"
grep -q '^error' "$work/out" && fail "errors logged: $(said)"
for shot in magnet-0 magnet-1 magnet-2 xl-1 xl-2 xl-3 fossil-1 fossil-2 fossil-3 fossil-4 droppings-1 \
    droppings-2 droppings-3 droppings-4 droppings-5 jeep-0 jeep-1 jeep-2; do
    [ -s "$shots/$shot.png" ] || fail "no shot $shot"
done

finish upgrade_effects_shots
