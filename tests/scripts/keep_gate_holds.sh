#!/usr/bin/env bash
# The keep's gate in the last level holds for a game with one goat still caged: played by keys along the
# level's fast route as far as the tunnel, with goat 6 never freed, the dinosaur runs at the gate, jumps at
# it again and again (wall jumps up its barrier), and glides at it from a run; it never gets past the
# barrier or over it, and the gate says why.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
route="$(dirname "$0")/../routes/level-30-fast.txt"

# The route as far as its point before the gate, from records with six goats free.
sed -n '1,/^# via 134 /p' "$route" | sed 's/^store Goat6 1$/store Goat6 0/' > "$work/gate.txt"
grep -q '^store Goat6 0$' "$work/gate.txt" || fail "the route no longer starts from stored goats"
cat >> "$work/gate.txt" <<'SCRIPT'
wait 1
key up a
key up d
key up k
key up space
wait 10
expect x < 137
# straight at the gate
key down d
wait 90
expect x < 138.4
# jumps at it, and jumps again off it, holding towards it
key down space
wait 12
key up space
wait 8
key down space
wait 12
key up space
wait 8
key down space
wait 12
key up space
wait 8
key down space
wait 12
key up space
wait 8
key down space
wait 12
key up space
wait 40
expect x < 138.4
expect y < 7
key up d
# back down the tunnel, then a running leap held into a glide
key down a
wait 60
key up a
key down d
wait 30
key down space
wait 90
key up space
wait 30
expect x < 138.4
key up d
print
SCRIPT
play_kept "$work/gate.txt" || fail "the gate: $(said)"
grep -q "Not all goats collected. Barrier remains." "$work/out" || fail "the gate did not say why it holds"
grep -q "All goats collected" "$work/out" && fail "the gate opened for six goats"
[ "$(saved Goat6)" = "0" ] || fail "goat 6 was freed on the way"
finish keep_gate_holds
