#!/usr/bin/env bash
# The virtual pad reaches the dinosaur through SDL as a real one would: plugged in before the first frame,
# and plugged in while the level is already running.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

play() { # name, script
    printf '%s\n' "$2" > "$work/$1.txt"
    SDL_VIDEODRIVER=offscreen "$build/fernfoot-tool" run "$work/$1.txt" > "$work/$1.out" 2>&1 || {
        echo "FAIL: $1"
        sed 's/^/    /' "$work/$1.out"
        failures=$((failures + 1))
    }
}

# The dinosaur appears at x 6 on flat ground whose top is at y 1, and runs about 9 units a second. Unplugged
# with the stick held, it stops.
play from-the-start '
pad add
wait 60
expect grounded
pad stick 1 0
wait 30
expect x > 9
pad stick 0 0
pad down south
wait 15
expect not grounded
expect y > 4
pad up south
wait 60
expect grounded'

play added-later '
wait 120
expect x = 6
pad add
wait 5
pad stick -1 0
wait 30
expect x < 3
pad stick 0 0
wait 10
pad down south
wait 15
expect y > 4
pad up south
wait 60
expect grounded
expect x < 2
pad stick 1 0
wait 10
expect x > 2
pad remove
wait 40
expect x < 5'

[ "$failures" -eq 0 ] && echo "tool_pad: all checks passed"
exit $((failures > 0))
