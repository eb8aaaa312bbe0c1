#!/usr/bin/env bash
# The fruit of a run through level 1 is still in the bank when the game starts again: one run plays the
# level to its goal with the keyboard and waits through the results, a second run on the same records looks.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
routes=$(dirname "$0")/../routes

play_kept "$routes/level-01-fast.txt" || fail "the run to the goal: $(said)"

cat > "$work/look.txt" <<'SCRIPT'
# the game starts again on the kept records
wait 30
expect saved Level1BestTime < 40
expect saved Level1LastFruits > 50
expect saved TotalFruitsCollected > 50
SCRIPT
play_kept "$work/look.txt" || fail "after a restart: $(said)"

finish first_steps_bank
