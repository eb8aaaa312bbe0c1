#!/usr/bin/env bash
# Vorak's arena played through the real input path, keys only, with the first skin, no upgrade and the
# three-health difficulty chosen on the menu. The fight: the first form charges wall to wall and is bitten
# three times in each stun from the floor beside it (the dinosaur waits out each charge on a corner ledge);
# the second form is bitten in its pauses, and when it leaps the dinosaur runs under it and jumps its
# shockwave. Beaten without a hit, the switch raises the gates and the dinosaur walks out. A second run
# stands still in the arena and is beaten.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

play() {
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
        "$build/fernfoot-tool" run "$1" > "$work/out" 2>&1
}
mkdir -p "$work/home"
# Scripts name a scene file by its path; ctest runs them from the build folder.
arena="$(cd "$(dirname "$0")/../scenes" && pwd)/boss-arena.yaml"

cat > "$work/fight.txt" <<'SCRIPT'
open MainMenu
wait 120
# the three-health difficulty, chosen on the menu
click Canvas/Menu/Main/Difficulty/Hard
wait 10
open ARENA
wait 60
expect health = 3
# into the arena, past the checkpoint and through the entry area, which shuts the gates behind
key down d
wait 165
key up d
# up onto the left ledge, out of the way of its charge
key down a
wait 6
key down space
wait 12
key up space
wait 14
key up a
# it charges under the ledge into the wall: drop off the ledge's far end and bite it while it is stunned
wait 90
key down d
wait 30
key up d
wait 20
key down a
wait 8
key up a
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# up onto the ledge before it comes round, let it charge past, then after it to the other wall
wait 10
key down space
wait 12
key up space
wait 177
key down d
wait 153
key up d
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# up onto the ledge before it comes round, let it charge past, then after it to the other wall
wait 10
key down space
wait 12
key up space
wait 138
key down a
wait 153
key up a
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# up onto the ledge before it comes round, let it charge past, then after it to the other wall
wait 10
key down space
wait 12
key up space
wait 138
key down d
wait 153
key up d
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# up onto the ledge before it comes round, let it charge past, then after it to the other wall
wait 10
key down space
wait 12
key up space
wait 138
key down a
wait 153
key up a
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# up onto the ledge before it comes round, let it charge past, then after it to the other wall
wait 10
key down space
wait 12
key up space
wait 138
key down d
wait 153
key up d
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# the second form: wait out the rock rain, close in, jump its landing's shockwave and bite it three times
wait 36
key down a
wait 39
key up a
wait 20
key down space
wait 10
key up space
wait 38
key down a
wait 18
key up a
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# it crouches to leap at the dinosaur: step back, run under it, jump its shockwave, bite it from behind
key down d
wait 7
key up d
wait 12
key down a
wait 37
key up a
wait 6
key down space
wait 10
key up space
wait 38
key down d
wait 11
key up d
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
# and the same the other way
key down a
wait 7
key up a
wait 25
key down d
wait 37
key up d
wait 6
key down space
wait 10
key up space
wait 38
key down a
wait 9
key up a
key down k
wait 3
key up k
wait 20
key down k
wait 3
key up k
wait 20
expect health = 3
# beaten: stand where the switch will show, and when the gates have risen walk out past the right gate
key down a
wait 19
key up a
wait 300
expect x < 33.2
key down d
wait 150
expect x > 51
expect health = 3
# the fight and the way out took between 45 and 120 s
expect timer > 45
expect timer < 120
# on to the goal
wait 60
key up d
wait 120
SCRIPT
sed -i "s|^open ARENA$|open $arena|" "$work/fight.txt"
play "$work/fight.txt" || fail "the fight: $(said)"

cat > "$work/still.txt" <<'SCRIPT'
open MainMenu
wait 120
click Canvas/Menu/Main/Difficulty/Hard
wait 10
open ARENA
wait 60
# into the middle of the arena, then not a key more
key down d
wait 210
key up d
wait 1800
expect health = 0
SCRIPT
sed -i "s|^open ARENA$|open $arena|" "$work/still.txt"
play "$work/still.txt" || fail "standing still: $(said)"

finish boss_fight
