#!/usr/bin/env bash
# The cutscene test scenes played off screen through the real input path, with pictures of each: Tobble freed
# and its dialogue read to the end with Space (1280x720), cut short by holding the skip ring with a finger and
# read by gamepad (1024x768), and the end-game sequence skipped with one tap. Throughout, the dinosaur stays
# where it stopped and the level timer holds; afterwards Space is a jump again.
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
cd "$(dirname "$0")/../.."

play() { # NAME SIZE: plays $work/NAME.txt; its output goes to $work/NAME.out
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work" \
        "$build/fernfoot-tool" run "$work/$1.txt" --size "$2" > "$work/$1.out" 2>&1 ||
        fail "$1: $(grep -v '^info' "$work/$1.out" | tail -3)"
}
shot_taken() { [ -s "$work/$1" ] || fail "no picture $1"; }

# Walks into the cage, tries to walk on during the cutscene and checks that nothing moved meanwhile.
free_tobble() {
    cat <<SCRIPT
open tests/scenes/cutscene-caged.yaml
wait 90
key down d
wait 70
key up d
wait 30
expect x < 10.8
expect timer < 3
key down d
wait 60
key up d
expect x < 10.8
expect timer < 3
SCRIPT
}
presses() { # N DOWN UP: N presses of the advance input, each followed by a short wait
    for _ in $(seq "$1"); do printf '%s\nwait 2\n%s\nwait 8\n' "$2" "$3"; done
}
space_jumps() {
    printf 'wait 20\nexpect y < 1\nkey down space\nwait 10\nkey up space\nexpect y > 1.6\n'
}

{
    free_tobble
    echo "shot $work/caged-typing.png"
    presses 6 "key down space" "key up space"
    echo "shot $work/caged-read.png"
    space_jumps
} > "$work/caged-keys.txt"
play caged-keys 1280x720
shot_taken caged-typing.png
shot_taken caged-read.png

# The skip ring's middle on a 1024x768 screen: 70 layout units in from the top right, past the safe margin.
{
    free_tobble
    printf 'touch down 0 940 67\nwait 60\nshot %s\nwait 65\ntouch up 0\n' "$work/caged-holding.png"
    echo "shot $work/caged-skipped.png"
    space_jumps
} > "$work/caged-skip.txt"
play caged-skip 1024x768
shot_taken caged-holding.png

{
    printf 'pad add\n'
    free_tobble
    presses 6 "pad down south" "pad up south"
    space_jumps
} > "$work/caged-pad.txt"
play caged-pad 1024x768

{
    cat <<SCRIPT
open tests/scenes/cutscene-endgame.yaml
wait 90
key down d
wait 85
key up d
wait 90
shot $work/ending-talk.png
expect timer < 3.5
wait 60
expect timer < 3.5
touch down 0 940 67
wait 3
touch up 0
SCRIPT
    echo "shot $work/ending-skipped.png"
    space_jumps
} > "$work/ending-tap.txt"
play ending-tap 1024x768
shot_taken ending-talk.png

finish cutscenes
