#!/usr/bin/env bash
# The route search finds a way over a step and past a crate to the goal, and `run` replays what it wrote
# key for key to the same goal; a plan that cannot be met fails, says where it got stuck and writes nothing.
set -uo pipefail
build=$1
scenes=$(cd "$(dirname "$0")/../scenes" && pwd)
source "$(dirname "$0")/lib/checks.sh"
tool="$build/fernfoot-tool"
export SDL_AUDIODRIVER=dummy

cat > "$work/plan.txt" <<PLAN
open $scenes/route-step.yaml
wait 30
via 10 2.5 1.5
goal
wait 30
expect health > 0
PLAN
"$tool" route "$work/plan.txt" "$work/route.txt" > "$work/found" 2>&1 || fail "no route found: $(grep -v '^info' "$work/found")"
grep -q "to the goal, with 0 fall(s)" "$work/found" || fail "the route falls: $(grep route: "$work/found")"
grep -q "^# via 10 2.5" "$work/route.txt" || fail "the route does not mark its point"
"$tool" run "$work/route.txt" > "$work/replay" 2>&1 || fail "the route does not replay: $(grep -v '^info' "$work/replay")"

# A goat's rescue holds the dinosaur still for its whole cutscene: the search waits it out and goes on.
cat > "$work/goat.txt" <<PLAN
open $scenes/route-goat.yaml
wait 30
via 20 1 2
goal
expect saved Goat0 = 1
PLAN
"$tool" route "$work/goat.txt" "$work/goat-route.txt" > "$work/goat" 2>&1 || fail "no route past the goat: $(grep route: "$work/goat")"
"$tool" run "$work/goat-route.txt" > "$work/goat-replay" 2>&1 || fail "the route past the goat does not replay: $(grep -v '^info' "$work/goat-replay")"

# A hit that no move escapes costs a heart, not the search: it goes on from there to the goal.
cat > "$work/hurt.txt" <<PLAN
open $scenes/route-hurt.yaml
wait 30
goal
PLAN
"$tool" route "$work/hurt.txt" "$work/hurt-route.txt" > "$work/hurt" 2>&1 || fail "a hit ends the search: $(grep route: "$work/hurt")"
"$tool" run "$work/hurt-route.txt" > "$work/hurt-replay" 2>&1 || fail "the route past the hit does not replay: $(grep -v '^info' "$work/hurt-replay")"

# Lines of the plan's own between its points are played as written, keys released first, and the search
# goes on from where they leave the dinosaur.
cat > "$work/played.txt" <<PLAN
open $scenes/route-step.yaml
wait 30
via 10 2.5 1.5
play wait 20
play key down a
play wait 30
play key up a
goal
PLAN
"$tool" route "$work/played.txt" "$work/played-route.txt" > "$work/played" 2>&1 || fail "no route with lines of its own: $(grep route: "$work/played")"
grep -q "^key down a$" "$work/played-route.txt" || fail "the plan's own lines are not in the route"
"$tool" run "$work/played-route.txt" > "$work/played-replay" 2>&1 || fail "the route with lines of its own does not replay: $(grep -v '^info' "$work/played-replay")"

# A fall the plan plays on purpose, once the step is passed, is no fault of the search: it does not steer
# away from the point, and from the respawn at the start it goes on to the goal.
cat > "$work/fall.txt" <<PLAN
open $scenes/route-step.yaml
wait 30
via 10 2.5 1.5
play fall
play wait 75
play expect x < 1
goal
PLAN
"$tool" route "$work/fall.txt" "$work/fall-route.txt" > "$work/fell" 2>&1 || fail "a planned fall ends the search: $(grep route: "$work/fell")"
grep -q "^fall$" "$work/fall-route.txt" || fail "the planned fall is not in the route"
"$tool" run "$work/fall-route.txt" > "$work/fall-replay" 2>&1 || fail "the route with a fall does not replay: $(grep -v '^info' "$work/fall-replay")"

# A point inside the ground can never be passed.
cat > "$work/stuck.txt" <<PLAN
open $scenes/route-step.yaml
via 40 -2 0.5
goal
PLAN
if "$tool" route "$work/stuck.txt" "$work/none.txt" > "$work/stuck" 2>&1; then fail "an impossible plan was met"; fi
grep -q "route: stuck at" "$work/stuck" || fail "a stuck search does not say where"
[ ! -e "$work/none.txt" ] || fail "a failed search wrote a route"
finish "route search"
