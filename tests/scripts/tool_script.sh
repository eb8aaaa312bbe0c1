#!/usr/bin/env bash
# Scripts: what a good one can look at, how a wrong line is reported (before anything runs), and that a run
# leaves the player's records alone.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

run() { # script file, options...
    local script=$1
    shift
    env SDL_VIDEODRIVER=offscreen HOME="$work/home" XDG_DATA_HOME="$work/home" \
        "$build/fernfoot-tool" run "$script" "$@" > "$work/out" 2>&1
}

mkdir "$work/home"
cat > "$work/good.txt" <<SCRIPT
# the start scene, the dinosaur on its feet, the run's numbers
expect scene Level 1
wait 60
expect grounded
expect not gliding
expect not wallsliding
expect health = 20
expect health >= 20
expect health <= 20
expect fruits = 0
expect saved Level1TotalFruits > 40
expect x >= 5.99
expect x <= 6.01
touch down 0 320 180
touch move 0 400 180
touch down 1 100 100
touch up 1
touch up 0 410 190
wait 1
print
shot $work/shot.png
# records written by the script: a whole number as an integer, any other as a float
store Level9BestFruits 12
store Level9BestTime 61.5
expect saved Level9BestFruits = 12
expect saved Level9BestTime = 61.5
SCRIPT
if run "$work/good.txt" --size 640x360 --save "$work/records"; then
    grep -qE '^scene=Level 1 x=6\.00 y=[0-9.]+ health=20 fruits=0 timer=[0-9.]+$' "$work/out" ||
        fail "print said: $(cat "$work/out")"
    [ "$(identify -format '%w %h' "$work/shot.png")" = "640 360" ] || fail "the shot is not 640x360"
else
    fail "the good script: $(cat "$work/out")"
fi
[ -d "$work/records" ] || fail "--save did not make its folder"
grep -qx 'i Level9BestFruits 12' "$work/records/records" && grep -qx 'f Level9BestTime 61.5' "$work/records/records" ||
    fail "store kept: $(grep Level9 "$work/records/records")"
[ -z "$(find "$work/home" -type f)" ] || fail "a run wrote records at home: $(find "$work/home" -type f)"

# A failed expectation fails the run but the script goes on.
printf 'wait 5\nexpect health = 3\nexpect scene MainMenu\nexpect saved Nowhere = 1\nprint\n' > "$work/expect.txt"
run "$work/expect.txt" && fail "failed expectations passed"
grep -qF "expect.txt:2: expected health = 3, found 20" "$work/out" || fail "health: $(cat "$work/out")"
grep -qF "expect.txt:3: expected scene 'MainMenu', found 'Level 1'" "$work/out" || fail "scene: $(cat "$work/out")"
grep -qF "expect.txt:4: expected saved Nowhere = 1, but no number is saved as Nowhere" "$work/out" ||
    fail "saved: $(cat "$work/out")"
grep -q '^scene=' "$work/out" || fail "the script stopped at the first failed expectation"

# A fall goes the way of a pit's: a heart lost and the dinosaur gone at once, back at the respawn point (here
# the start's) a second later; with no dinosaur there is nothing to fall.
cat > "$work/fall.txt" <<SCRIPT
wait 60
key down d
wait 40
key up d
expect x > 8
fall
wait 1
expect health = 19
expect x > 0
wait 60
expect health = 19
expect x >= 5.99
expect x <= 6.01
open MainMenu
wait 10
fall
SCRIPT
run "$work/fall.txt" && fail "a fall with no dinosaur passed"
[ "$(grep -c '^.*fall.txt:[0-9]*: ' "$work/out")" -eq 2 ] &&
    grep -qF "fall.txt:9: expected x > 0, but the game has no x now" "$work/out" &&
    grep -qF "fall.txt:16: there is no player to fall" "$work/out" || fail "the fall: $(grep -v '^info' "$work/out")"

# Every wrong line is named with what is wrong, and none of the script runs.
wrong=(
    "jump now|unknown command 'jump'"
    "wait|wait is: wait FRAMES"
    "wait 1.5|is not a number of frames"
    "key down Space|no key is called 'Space'"
    "key press d|key is: key down|up NAME"
    "touch down 0 2000 10|off the 1280x720 screen"
    "touch move 3 10 10|finger 3 is not down"
    "touch up 4|finger 4 is not down"
    "pad down south|no pad is plugged in"
    "pad stick 0 1.5|from -1 to 1"
    "pad remove|no pad is plugged in"
    "expect x >> 3|not one of < > = <= >="
    "expect saved Level1BestTime >> 3|not one of < > = <= >="
    "expect saved Level1BestTime|expect saved KEY"
    "expect speed > 3|nothing called 'speed'"
    "expect y > high|'high' is not a number"
    "expect not flying|'flying' is not grounded, gliding or wallsliding"
    "open Level 99|no scene named 'Level 99'"
    "print now|print is: print"
    "fall twice|fall is: fall"
    "store Level1BestTime|store is: store KEY NUMBER"
    "store TotalFruitsCollected lots|'lots' is not a number"
    "store TotalFruitsCollected 99999999999|'99999999999' is not a number"
)
{
    echo "shot $work/never.png"
    for entry in "${wrong[@]}"; do echo "${entry%%|*}"; done
} > "$work/wrong.txt"
run "$work/wrong.txt" && fail "a script with wrong lines ran"
for i in "${!wrong[@]}"; do
    entry=${wrong[$i]}
    grep -F "wrong.txt:$((i + 2)): " "$work/out" | grep -qF -- "${entry#*|}" ||
        fail "line '${entry%%|*}': expected '${entry#*|}' in: $(grep -F "wrong.txt:$((i + 2)):" "$work/out")"
done
[ ! -e "$work/never.png" ] || fail "a script with wrong lines was played"

# The command line itself.
status=0
"$build/fernfoot-tool" run "$work/good.txt" --size big > "$work/out" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -qF -- "--size wants WIDTHxHEIGHT" "$work/out" || fail "--size big: $(cat "$work/out")"

finish tool_script
