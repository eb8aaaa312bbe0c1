#!/usr/bin/env bash
# The jump timing check: a glide over a pit with room either side of its press passes; one pressed on the
# last frame that still leaves the edge, whose press 3 frames later drops into the pit, is named; a route
# that does more than press keys after the scene opens is refused.
set -uo pipefail
build=$1
scenes=$(cd "$(dirname "$0")/../scenes" && pwd)
source "$(dirname "$0")/lib/checks.sh"
tool="$build/fernfoot-tool"
export SDL_AUDIODRIVER=dummy

# route PRESS-FRAME: runs right from the start and holds the jump into a glide from that frame on; from 161
# on it is too late, and the dinosaur runs off the edge.
route() {
    printf 'open %s\nwait 30\nkey down d\nwait %s\nkey down space\nwait 60\nkey up space\nwait 90\n' \
        "$scenes/timing-pit.yaml" "$1"
}

route 140 > "$work/loose.txt"
"$tool" timing "$work/loose.txt" > "$work/out" 2>&1 ||
    fail "a jump with room to spare was named: $(grep -v '^info' "$work/out")"
grep -q "^timing: 1 jumps from the ground, 0 moved press(es)" "$work/out" || fail "the loose jump: $(grep timing: "$work/out")"

route 160 > "$work/tight.txt"
"$tool" timing "$work/tight.txt" > "$work/out" 2>&1 && fail "a jump on the last frame passed"
grep -q "pressed 3 frames later: it falls (on 19 health, the route on 20)" "$work/out" &&
    ! grep -q "pressed 3 frames earlier" "$work/out" || fail "the tight jump: $(grep timing: "$work/out")"

printf 'open %s\nwait 30\nkey down d\nwait 10\nfall\nwait 10\n' "$scenes/timing-pit.yaml" > "$work/wrong.txt"
"$tool" timing "$work/wrong.txt" > "$work/out" 2>&1 && fail "a route that falls by hand was timed"
grep -qF "wrong.txt:5: after the scene opens a route for timing holds only keys, waits and checks" "$work/out" ||
    fail "the wrong line: $(grep -v '^info' "$work/out")"

finish jump_timing
