#!/usr/bin/env bash
# The check holds every level to the rules levels keep: a level that keeps them passes, and one that breaks
# each once is reported for each, by its file, with an exit status of 1.
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
rules=$(cd "$(dirname "$0")/../scenes/level-rules" && pwd)

status=0
"$build/fernfoot-tool" check --assets "$rules" > "$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "levels/rules-kept.yaml:" "$work/out" && fail "the level that keeps the rules is faulted: $(grep rules-kept "$work/out")"

while IFS= read -r fault; do
    grep -qF "levels/rules-broken.yaml: $fault" "$work/out" || fail "not reported: $fault"
done <<FAULTS
a level has one start, not 2
a level has one goal, not 0
'BuriedCrate' at (2.0, -2.0) is inside the ground
'Checkpoint' at (14.5, 2.0) has no ground beneath it
'Snort' at (17.5,
a fall between x = 14.0 and 19.0 never ends
no camera zone covers the checkpoint at (32.5, 2)
hidden star 'StarB' says it is in level 1, not 2
hidden stars 'StarA' and 'StarB' share the id 1
puzzle piece 0 is placed in levels/rules-kept.yaml already
FAULTS
[ "$failures" -eq 0 ] || grep -v '^info' "$work/out"
finish "level rules"
